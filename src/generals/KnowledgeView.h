#pragma once
// The knowledge screens: the list of the player's knowledge entries with their levels, one
// level up at a time while an entry stays below the level of the city building of type 5, and
// the detail screen of one entry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionNotify.h"
#include "platform/core/Handle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/tween/Tweens.h"

namespace com::varn::messages {
class KnowledgeResponse;
class PlayerKnowledgeResponse;
class PlayerKnowledgeUpgradeResponse;
}  // namespace com::varn::messages


namespace com::varn::generals {

class KnowledgeViewScript;

// One row: name, level, icon, the feature hook and the upgrade button, grey while the entry
// may not be raised.
class KnowledgeItemScript : public platform::Component {
    TK_MESSAGES(KnowledgeItemScript, platform::Component) {
        t.on("OnInfomation", &KnowledgeItemScript::OnInfomation);
        t.on("OnUpgrade", &KnowledgeItemScript::OnUpgrade);
        t.on("EndPositionAnimation", &KnowledgeItemScript::EndPositionAnimation);
    }

    using EntryPtr = std::shared_ptr<messages::KnowledgeResponse>;
    static constexpr int kFunctionIdBase = 81000000;
    static constexpr int kCannotRaiseTextId = 50010;
    static constexpr float kLevelUpSeconds = 0.3f;
    static constexpr float kLevelUpRise = 20;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> lableName;
    platform::ComponentRef<platform::ui::Label> labelLevel;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<com::varn::manager::guide::FunctionNotify> notify;
    platform::ComponentRef<platform::ui::Label> labelLevelUp;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btn;

    const EntryPtr& Response() const { return response; }
    void setResponse(EntryPtr value);
    bool IsCanUpgrade() const { return mIsCanUpgrade; }
    void setIsCanUpgrade(bool value);

    void Init();
    void OnInfomation();
    void OnUpgrade();
    // A floating level-up copy above the level label.
    void addLevelUpEffect();
    void EndPositionAnimation(platform::tween::Tweener* tweener);

private:
    EntryPtr response;
    bool mIsCanUpgrade = true;
    bool m_spsCollected = false;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> sps;
};

// Screen screens::kKnowledge (its review variant in review mode).
class KnowledgeViewScript : public com::varn::manager::SceneViewer, public com::varn::manager::targets::IKnowledgeView {
    TK_MESSAGES(KnowledgeViewScript, com::varn::manager::SceneViewer) {}

    static constexpr std::uint8_t kBuildingType = 5;
    static constexpr float kSlideFrom = -900;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kSlideStagger = 0.03f;

    // Template fields.
    std::string itemPrefab = "Prefabs/generals/knowledge/KnowledgeItem";
    platform::ComponentRef<platform::ui::ScrollView> draggablePanel;
    platform::ComponentRef<platform::ui::Table> table;

    void setKnowledges(std::shared_ptr<messages::PlayerKnowledgeResponse> value) override;
    void setKnowledge(std::shared_ptr<messages::PlayerKnowledgeUpgradeResponse> value) override;
    const std::shared_ptr<messages::PlayerKnowledgeResponse>& Knowledges() const { return knowledges; }

    void Init();
    void UpdateSingle(const messages::PlayerKnowledgeUpgradeResponse& upgrade);
    void OnClear();
    std::vector<KnowledgeItemScript*> rows() const;
    int BuildLevel() const { return buildLevel; }

protected:
    void _OnStart() override;

private:
    bool m_built = false;
    std::vector<platform::ComponentRef<KnowledgeItemScript>> items;
    int buildLevel = 0;
    std::shared_ptr<messages::PlayerKnowledgeResponse> knowledges;
    std::shared_ptr<messages::PlayerKnowledgeUpgradeResponse> knowledge;
};

// Screen screens::kKnowledgeInfo: one entry's name, level, effect, required level and cost.
class KnowledgeInfoViewScript : public com::varn::manager::SceneViewer {
    TK_MESSAGES(KnowledgeInfoViewScript, com::varn::manager::SceneViewer) {}

    // Template fields: [0] name, [1] level, [2] effect, [3] required level, [4] cost.
    std::vector<platform::ComponentRef<platform::ui::Label>> labels;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    const std::shared_ptr<messages::KnowledgeResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::KnowledgeResponse> value);
    void Init();

private:
    std::shared_ptr<messages::KnowledgeResponse> response;
};

}  // namespace com::varn::generals
