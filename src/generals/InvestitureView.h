#pragma once
// Investiture: titles conferred on a general. For the chosen general the screen shows the
// current title and the next one, and his specialty attribute against the value the next title
// needs; once it is reached the next title can be conferred. Two buttons lead to the ways of
// raising the attribute: the secret manuals and culture.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/PvpTargets.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class GeneralResponse;
class InvestitureResponse;
}  // namespace com::varn::messages

namespace com::varn::generals {

// One title: the general's name and level, the title and its icon.
class InvestitureGeneralItemScript : public platform::Component {
    TK_MESSAGES(InvestitureGeneralItemScript, platform::Component) {}

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using ResponsePtr = std::shared_ptr<messages::InvestitureResponse>;

    static constexpr int kLevelTextId = 10005;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelInvestiture;
    platform::ComponentRef<platform::ui::Label> labelGeneralName;
    platform::ComponentRef<platform::ui::Label> labelGeneralLv;
    platform::ComponentRef<platform::ui::Sprite> spriteNextIcon;

    const ResponsePtr& IResponse() const { return iResponse; }
    void setIResponse(ResponsePtr value) { iResponse = std::move(value); }
    // The general's own title and icon.
    void setCurrentGeneralInfomation(const GeneralPtr& general);
    // The next title of the answer.
    void SetGeneralInfo(const GeneralPtr& general, ResponsePtr response);
    const std::string& shownIcon() const { return tempGeneralIcon; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void showGeneral(const messages::GeneralResponse& general);
    void showIcon(const std::string& name);
    void replay();

    ResponsePtr iResponse;
    std::string tempGeneralIcon;
    platform::ComponentRef<platform::tween::TweenAlpha> tweenAlpha;
};

class InvestitureViewSript : public com::varn::manager::SceneViewer,
                             public com::varn::manager::targets::IInvestitureViewSript,
                             public com::varn::data::cache::IGeneralUpdater {
    TK_MESSAGES(InvestitureViewSript, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &InvestitureViewSript::OnActivateGeneral);
        t.on("OnOperation", &InvestitureViewSript::OnOperation);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    using ResponsePtr = std::shared_ptr<messages::InvestitureResponse>;

    static constexpr float kHighLightSeconds = 4;
    static constexpr int kValueTextId = 1005;
    static constexpr int kPowerTextId = 3001;
    static constexpr int kMagicTextId = 3002;
    static constexpr int kSkillTextId = 3003;
    static constexpr const char* kCanConfer = "10288";
    static constexpr const char* kCannotConfer = "10296";

    // Template fields.
    platform::ComponentRef<platform::ui::Slider> sliderGeneralAttribute;
    platform::ComponentRef<platform::ui::Label> labelGeneralAttribute;
    platform::ComponentRef<platform::ui::Label> labelAttributeYou;
    platform::ComponentRef<platform::ui::Sprite> spriteButtonBackground;
    platform::ComponentRef<platform::tween::TweenAlpha> tweenInvestiture;
    platform::NodeRef buttonToMi;
    platform::ComponentRef<InvestitureGeneralItemScript> currentInvestiture;
    platform::ComponentRef<InvestitureGeneralItemScript> nextInvestiture;

    // The share of the bar; none without a target.
    static float share(std::int32_t value, std::int32_t target);

    void setResponse(ResponsePtr value) override;
    void OnActivateGeneral(GeneralPtr general);
    void OnOperation(int key);
    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    std::int32_t attributeData() const { return m_attributeData; }
    std::int32_t targetValue() const { return m_targetValue; }

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr&) override {}

protected:
    void _OnStart() override;

private:
    void drawProgress(const messages::InvestitureResponse& response);

    GeneralPtr m_currentGeneral;
    ResponsePtr iResponse;
    // The last answer for each general while the screen lives.
    std::map<std::int32_t, ResponsePtr> lInvestiture;
    std::int32_t m_attributeData = 0;
    std::int32_t m_targetValue = 0;
};

}  // namespace com::varn::generals
