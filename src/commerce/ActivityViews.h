#pragma once
// The server's current events: the activity list (screens::kActiveteList), one row per timed
// activity with its dates, details and state, and a join button on the ones that can be joined;
// and the activity quests (screens::kWonderfulActivity), the cached quests of the activity type,
// one selected at a time with its description, its progress and a button to claim its reward.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/core/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class ActivityResponse;
class ListActivityResponse;
class QuestResponse;
}  // namespace com::varn::messages

namespace com::varn::commerce {

class ActiveteListViewScript;
class WonderfulActivityViewScript;

// One activity of the list.
class ActiveteInfoScript : public platform::Component {
    TK_MESSAGES(ActiveteInfoScript, platform::Component) { t.on("OnSend", &ActiveteInfoScript::OnSend); }

    static constexpr int kStateTexts = 100002;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTip;
    platform::ComponentRef<platform::ui::Label> labelActiveName;
    platform::ComponentRef<platform::ui::Label> labelActiveTime;
    platform::ComponentRef<platform::ui::Label> labelActiveInfo;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::NodeRef button;
    platform::ComponentRef<ActiveteListViewScript> mParnt;

    const std::shared_ptr<messages::ActivityResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ActivityResponse> value);
    // The join button.
    void OnSend();

private:
    std::shared_ptr<messages::ActivityResponse> response;
};

class ActiveteListViewScript : public manager::SceneViewer, public manager::targets::IActiveteListViewScript {
    TK_MESSAGES(ActiveteListViewScript, manager::SceneViewer) {}

    static constexpr std::uint8_t kQuery = 0;
    static constexpr float kSlideFromY = -600;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;

    // Template fields.
    std::string prefabItem = "Prefabs/commerce/ActiveteInfo";
    platform::ComponentRef<platform::ui::Grid> grid;

    std::vector<platform::ComponentRef<ActiveteInfoScript>> rows;

    const std::shared_ptr<messages::ListActivityResponse>& Response() const { return response; }
    // A list from the server replaces the rows shown.
    void setResponse(std::shared_ptr<messages::ListActivityResponse> value) override;
    // Joins a row's activity and closes the list.
    void Join(const messages::ActivityResponse& activity);

protected:
    void _OnStart() override;

private:
    std::shared_ptr<messages::ListActivityResponse> response;
};

// One activity quest: its name and the check box that selects it.
class WonderfulActivityItemScript : public platform::Component {
    TK_MESSAGES(WonderfulActivityItemScript, platform::Component) {
        t.on("OnSelectActive", &WonderfulActivityItemScript::OnSelectActive);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    platform::ComponentRef<platform::ui::Label> labelActivityName;

    platform::ComponentRef<WonderfulActivityViewScript> mView;

    const std::shared_ptr<messages::QuestResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::QuestResponse> value);
    void setIsFirst(bool first);
    // The check box's change.
    void OnSelectActive(bool isChecked);

private:
    std::shared_ptr<messages::QuestResponse> response;
};

class WonderfulActivityViewScript : public manager::SceneViewer, public com::varn::data::cache::ITaskUpdater {
    TK_MESSAGES(WonderfulActivityViewScript, manager::SceneViewer) {
        t.on("OnAcceptReward", &WonderfulActivityViewScript::OnAcceptReward);
    }

    static constexpr std::uint8_t kClaimable = 2;

    // Template fields.
    std::string prefabItem = "Prefabs/commerce/WonderfulActivityItem";
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Label> labelActivityTitle;
    platform::ComponentRef<platform::ui::Label> labelActivityInfo;
    platform::ComponentRef<platform::ui::Label> labelActivityReward;
    platform::ComponentRef<platform::ui::Panel> panelCunrrentActivity;
    platform::NodeRef objReward;

    std::vector<platform::ComponentRef<WonderfulActivityItemScript>> activityList;
    platform::ComponentRef<WonderfulActivityItemScript> currentActivity;
    float panelPoss_x = 0, panelPoss_y = 0, panelPoss_z = 0;
    float panelClip_x = 0, panelClip_y = 0, panelClip_z = 0, panelClip_w = 0;

    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    // Shows a quest's texts and its claim button; none empties them.
    void OnSelectActive(WonderfulActivityItemScript* row);
    void OnAcceptReward();
    WonderfulActivityItemScript* AddActivityByTask(const std::shared_ptr<messages::QuestResponse>& quest);
    void SetAcceptButtonByQuestState(std::uint8_t state);
    void Clear();

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
};

}  // namespace com::varn::commerce
