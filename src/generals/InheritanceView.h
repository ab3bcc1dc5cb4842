#pragma once
// Inheritance: one general (side A) passes his growth on to another (side B), picked from the
// generals list. The server previews each side's values before, after an ordinary and after
// a perfect inheritance; the player chooses the kind and confirms, and after the result the
// screen takes no more input. Confirming needs the chosen target named by the last preview.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/cache/GeneralManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralsListScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class GeneralInheritAttributeResponse;
class GeneralInheritResponse;
class GeneralResponse;
class InheritResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

// One side: the general's card and two columns of five values (level, power, skill, magic,
// trial name): before, and after the inheritance of the chosen kind.
class InheritanceGeneralAttribute : public platform::Component {
    TK_MESSAGES(InheritanceGeneralAttribute, platform::Component) {
        t.on("EndAttribute", &InheritanceGeneralAttribute::EndAttribute);
    }

    using Values = std::shared_ptr<messages::GeneralInheritAttributeResponse>;
    using LabelRef = platform::ComponentRef<com::varn::manager::LabelStopwatch>;

    static constexpr int kCardTemplate = 5000;
    static constexpr std::size_t kRows = 5;

    // Template fields.
    std::vector<LabelRef> labelGeneralAttributs_old;
    std::vector<LabelRef> labelGeneralAttributs_new;
    platform::NodeRef transGeneral;
    bool IsTaker = false;

    std::int32_t GeneralId() const { return m_generalId; }
    void setGeneralId(std::int32_t id);
    const std::shared_ptr<messages::GeneralResponse>& general() const { return m_general; }
    const std::shared_ptr<messages::GeneralInheritResponse>& Response() const { return m_response; }
    void setResponse(std::shared_ptr<messages::GeneralInheritResponse> response);
    int InheritanceType() const { return m_inheritanceType; }
    void setInheritanceType(int kind);
    void StartInheritance(int kind);
    void EndAttribute(com::varn::manager::LabelStopwatch* label);
    GeneralListItemViewScript* selectionGeneral() const;
    // The general of a relayed cache change, when it is this side's.
    void updateGeneral(const std::shared_ptr<messages::GeneralResponse>& general);

protected:
    void awake() override;

private:
    void removeCard();
    void show(const std::vector<LabelRef>& column, const Values& values);
    void step(const std::vector<LabelRef>& column, const Values& values);
    void clear(const std::vector<LabelRef>& column);
    Values newValues(int kind) const;

    std::int32_t m_generalId = 0;
    int m_inheritanceType = 2;
    std::shared_ptr<messages::GeneralResponse> m_general;
    std::shared_ptr<messages::GeneralInheritResponse> m_response;
    platform::ComponentRef<GeneralListItemViewScript> m_card;
};

class InheritanceViewScript : public com::varn::manager::SceneViewer,
                              public com::varn::manager::targets::IInheritanceViewScript {
    TK_MESSAGES(InheritanceViewScript, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &InheritanceViewScript::OnActivateGeneral);
        t.on("UpdateGeneral", &InheritanceViewScript::UpdateGeneral);
        t.on("OnIntensify", &InheritanceViewScript::OnIntensify);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kRatioTextId = 1003;
    static constexpr int kTooHighTextId = 10231;
    static constexpr int kNoKindTextId = 10232;
    static constexpr int kEffectTemplate = 42000;
    static constexpr int kPerform = 1;
    static constexpr int kServerRatio = 2;
    static constexpr int kPerfect = 3;

    // Template fields.
    platform::ComponentRef<InheritanceGeneralAttribute> iGeneralA;
    platform::ComponentRef<InheritanceGeneralAttribute> iGeneralB;
    platform::ComponentRef<platform::ui::Label> labelTip;
    platform::ComponentRef<platform::ui::Label> labelSider;
    platform::ComponentRef<platform::ui::Slider> slider_inheritance;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonInheritance;
    std::vector<platform::ComponentRef<platform::ui::UICheckbox>> buttonChecks;

    bool IsHasInheritance() const { return m_isHasInheritance; }
    int inheritanceType() const { return m_inheritanceType; }
    const std::shared_ptr<messages::InheritResponse>& preview() const { return m_response; }

    void setGeneralId(std::int32_t id) override;
    void setResponse(std::shared_ptr<messages::InheritResponse> value) override;
    void OnActivateGeneral(GeneralPtr general);
    void UpdateGeneral(std::shared_ptr<com::varn::data::cache::general::GeneralItem> item);
    void OnIntensify(int keyEvent);

private:
    GeneralsListScript* genrealList();
    void showTip(bool on);
    void showRatio(int percent, float bar);
    void setConfirm(bool enabled);
    void onPreview(const std::shared_ptr<messages::InheritResponse>& preview);
    void onResult();

    bool m_isHasInheritance = false;
    int m_inheritanceType = kServerRatio;
    std::shared_ptr<messages::InheritResponse> m_response;
    platform::ComponentRef<GeneralsListScript> m_list;
};

}  // namespace com::varn::generals
