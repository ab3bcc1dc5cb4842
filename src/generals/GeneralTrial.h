#pragma once
// The general trial: one of the player's generals climbs a ladder of stages, each adding troops
// and skill attack; entering the next stage costs feat. The current and the next stage stand
// side by side; when the server answers with the general's new trial record the next stage
// moves into the current place.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneViewer.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Handle.h"
#include "platform/ui/Label.h"

namespace com::varn::messages {
class GeneralResponse;
class GeneralPeirasmosResponse;
}  // namespace com::varn::messages

namespace platform::tween {
class Tweener;
}

namespace com::varn::generals {

class GeneralListItemViewScript;
class ShiLianViewScript;

// One stage of the ladder: its name, the troops and the skill attack it adds, and for the
// current stage one of five effects chosen by its stage id.
class ShiLianItemScript : public platform::Component {
    TK_MESSAGES(ShiLianItemScript, platform::Component) {}

    static constexpr int kNextStage = 9999;
    static constexpr int kEffectTemplateBase = 40051;
    static constexpr int kEffectCount = 5;
    static constexpr int kAddHpTextId = 3204;
    static constexpr int kAddSkillTextId = 3210;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelAddHp;
    platform::ComponentRef<platform::ui::Label> labelAddHp1;

    // The effect template of a stage id (any id, negative ones included).
    static int effectTemplate(int stageId);

    void SetShiLianInfo(const std::string& name, int addHp, int shilianType, bool isCurrent, ShiLianViewScript* mp,
                        int addHp1);
    ShiLianViewScript* MParne() const;
    void setMParne(ShiLianViewScript* value);
    bool IsCurrent() const { return isCurrent; }
    void setIsCurrent(bool value) { isCurrent = value; }
    int ShiLianType() const { return shiLianType; }
    void setShiLianType(int value) { shiLianType = value; }
    std::int32_t GeneralId() const { return generalId; }
    void setGeneralId(std::int32_t value) { generalId = value; }
    platform::Node* effect() const { return m_effect.get(); }

private:
    platform::ComponentRef<platform::Component> m_parent;
    bool isCurrent = false;
    int shiLianType = -1;  // no stage shown yet, so the first stage always gets its effect
    std::int32_t generalId = 0;
    platform::NodeRef m_effect;
};

class ShiLianViewScript : public com::varn::manager::SceneViewer,
                          public com::varn::data::cache::IGeneralUpdater,
                          public com::varn::data::cache::PlayerPropertyUpdater {
    TK_MESSAGES(ShiLianViewScript, com::varn::manager::SceneViewer) {
        t.on("OnActivateGeneral", &ShiLianViewScript::OnActivateGeneral);
        t.on("OnSpurt", &ShiLianViewScript::OnSpurt);
        t.on("OnGetFeat", &ShiLianViewScript::OnGetFeat);
    }

    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kStageTemplate = 40050;
    static constexpr int kAdvanceEffectTemplate = 40056;
    static constexpr int kCardTemplate = 5000;
    static constexpr int kFeatShortTextId = 10451;
    static constexpr int kGetFeatHighLight = 20130906;
    static constexpr float kHighLightSeconds = 5;
    static constexpr float kAdvanceDelay = 0.8f;
    static constexpr float kMoveDelay = 1.0f;
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kDestroyCurrentDelay = 0.05f;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelGold;
    platform::NodeRef GeneralShiLian;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonShiLian;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonUpgrade;
    platform::ComponentRef<platform::ui::Label> labelShiLianInfo;
    std::vector<platform::NodeRef> transShiLian;  // [0] the current stage's place, [1] the next one's
    platform::NodeRef buttonGetFeat;
    platform::NodeRef ShiLianParnt;
    platform::NodeRef transGeneral;

    const GeneralPtr& Response() const { return response; }
    void setResponse(GeneralPtr general);
    void OnActivateGeneral(GeneralPtr general);
    // Keys 1 and 2 try the next stage; a key above 2 opens the dice game, where feat is won.
    void OnSpurt(int keyEvent);
    void OnGetFeat();
    void Init();

    bool advancing() const { return tempGeneral != nullptr; }
    ShiLianItemScript* currentS() const { return m_currentS.get(); }
    ShiLianItemScript* nextS() const { return m_nextS.get(); }
    GeneralListItemViewScript* selectionGeneral() const;

    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void UpdatePlayerProperty(com::varn::data::cache::Property p,
                              const com::varn::data::cache::PropertyValue& value) override;

protected:
    void _OnStart() override;
    void _OnEable() override;
    void _OnDisable() override {}
    void _OnDestroy() override;

private:
    ShiLianItemScript* makeItem(std::size_t place);
    void dropItem(platform::ComponentRef<ShiLianItemScript>& item);
    void dropPendingAdvance();
    void advanceStep();
    void moveStep();
    void moveEnded(platform::tween::Tweener& tween);

    GeneralPtr response;
    GeneralPtr tempGeneral;
    // The trial record last drawn: the cache replaces the general's record in place, so the
    // skill attack the old record promised is read from here during an advance.
    std::shared_ptr<messages::GeneralPeirasmosResponse> m_shown;
    platform::ComponentRef<ShiLianItemScript> m_currentS;
    platform::ComponentRef<ShiLianItemScript> m_nextS;
    platform::ComponentRef<GeneralListItemViewScript> m_selectionGeneral;
    platform::NodeRef m_advanceEffect;
    std::vector<std::pair<const char*, int>> m_events;
};

}  // namespace com::varn::generals
