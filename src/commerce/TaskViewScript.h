#pragma once
// The quest screen (screens::kTask): the cached quests of one type, main or daily, chosen by
// its two tabs. Each row shows the quest with its reward and one operation button: claim a
// finished quest, otherwise go where the quest is done. Rows are named "Task<quest id>". The
// server owns every quest; the screen sends one request per action and redraws from the quest
// cache.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "platform/core/Component.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "framework/widgets/UIButtonEventScript.h"

namespace com::varn::messages {
class QuestResponse;
}

namespace com::varn::commerce {

class TaskViewScript;

// The quest request's operations.
namespace questop {
inline constexpr std::uint8_t kList = 0;
inline constexpr std::uint8_t kClaim = 1;
inline constexpr std::uint8_t kRefreshDaily = 2;
inline constexpr std::uint8_t kFinishNow = 3;
}  // namespace questop

// The reward line of a quest: each paid amount in its text, in the fixed order.
std::string questRewardText(const com::varn::messages::QuestResponse& quest);

// One quest row.
class TaskListItemViewScript : public platform::Component {
    TK_MESSAGES(TaskListItemViewScript, platform::Component) {
        t.on("OnPressTaskOperation", &TaskListItemViewScript::OnPressTaskOperation);
        t.on("OnPressTaskRapidCompletion", &TaskListItemViewScript::OnPressTaskRapidCompletion);
        t.on("OnPressDetail", &TaskListItemViewScript::OnPressDetail);
    }

    static constexpr int kClaimText = 10481;
    static constexpr int kGoText = 10482;
    static constexpr std::uint8_t kFinished = 2;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelTitle;
    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelAwardItemName;
    platform::ComponentRef<platform::ui::Label> labelAward;
    platform::ComponentRef<platform::ui::Label> labelAward2;
    platform::NodeRef btnUp;
    platform::NodeRef btnDown;
    // The quick finish: a finished quest waits only for its claim, so it has none.
    platform::NodeRef btnFinish;
    platform::ComponentRef<platform::ui::Label> labelTaskOperation;
    platform::NodeRef T1;
    platform::NodeRef T2;
    platform::ComponentRef<platform::ui::Sprite> itemIcon;

    platform::ComponentRef<TaskViewScript> parentViewer;

    // The cache's own quest object: setting it redraws.
    const std::shared_ptr<com::varn::messages::QuestResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<com::varn::messages::QuestResponse> quest);
    void Init();

    void OnPressTaskOperation();
    void OnPressTaskRapidCompletion();
    void OnPressDetail();

private:
    std::shared_ptr<com::varn::messages::QuestResponse> response;
};

// The daily refresh bar: the refreshes used and allowed, the price of one, and the button.
class TaskInfoUpdateScript : public platform::Component {
    TK_MESSAGES(TaskInfoUpdateScript, platform::Component) {
        t.on("OnPressUpdateTask", &TaskInfoUpdateScript::OnPressUpdateTask);
    }

    platform::ComponentRef<platform::ui::Label> labelTaskNum;
    platform::ComponentRef<platform::ui::Label> labelUpdateGold;
    platform::NodeRef receiver;
    int time = 0;
    int maxTime = 0;

    void OnPressUpdateTask();
    void SetTime(int times);
    void SetMaxTime(int times);
    void SetGold(int gold);

private:
    void drawTimes();
};

class TaskViewScript : public manager::SceneViewer, public com::varn::data::cache::ITaskUpdater {
    TK_MESSAGES(TaskViewScript, manager::SceneViewer) {
        t.on("OnPressUpdateTaskLv", &TaskViewScript::OnPressUpdateTaskLv);
    }

    static constexpr float kSlideFromX = 1600;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSlideDelayStep = 0.1f;

    // Template fields.
    std::string prefabItem = "Prefabs/commerce/TaskListItem";
    platform::ComponentRef<platform::ui::Grid> grid;
    platform::ComponentRef<platform::ui::Panel> dragPanel;
    // The tab buttons by quest type (main, daily): the shown type's takes no touch and shows its
    // child "Mark", the frame of the chosen tab.
    platform::NodeRef tabMain;
    platform::NodeRef tabDaily;
    platform::ComponentRef<TaskInfoUpdateScript> updateBar;

    std::vector<platform::ComponentRef<TaskListItemViewScript>> taskList;

    // The tab bar's event.
    void OnSwitch(int index) override;
    void OnPressUpdateTaskLv();
    void UpdateItem(const com::varn::data::cache::ItemPtr& item, com::varn::data::cache::UpdateType type) override;
    void UpdateItemList(const com::varn::data::cache::ItemListPtr& items) override;
    void Clear();
    com::varn::data::cache::ItemListPtr HasTask(int type) const;
    void OnBack() override;

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    TaskListItemViewScript* addRow(const std::shared_ptr<com::varn::messages::QuestResponse>& quest);
    void drawTabs();
    void drawUpdateBar();
};

}  // namespace com::varn::commerce
