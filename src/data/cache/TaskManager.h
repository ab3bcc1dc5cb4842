#pragma once
// The player's quests of every type in one list; observers see only the quests of the type
// the quest screen shows, sorted. Also keeps the daily quest info and the latest quest notice,
// and tells the tutorial engine every quest state it learns.

#include "data/cache/IManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace com::varn::messages {
class QuestResponse;
class QuestListResponse;
class QuestProgressResponse;
class QuestNotifyResponse;
}  // namespace com::varn::messages

namespace com::varn::data::cache::task {

using cache::ITaskUpdater;

class TaskItem : public IUpdateItem {
public:
    explicit TaskItem(std::shared_ptr<messages::QuestResponse> response) : Response(std::move(response)) {}
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::Task; }
    int CompareTo(const IUpdateItem& other) const override;

    std::shared_ptr<messages::QuestResponse> Response;
};

class TaskInfoItem : public IUpdateItem {
public:
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::TaskInfo; }
    int CompareTo(const IUpdateItem&) const override { return 0; }

    std::int32_t times = 0;
    std::int32_t maxTimes = 0;
    std::int32_t neendGold = 0;
    std::int32_t refeshGold = 0;
};

class TaskNotifyItem : public IUpdateItem {
public:
    UpdateItemType GetUpdateItemType() const override { return UpdateItemType::TaskNotify; }
    int CompareTo(const IUpdateItem&) const override { return 0; }

    std::shared_ptr<messages::QuestNotifyResponse> NotifyResponse;
};

class TaskManager : public IManager {
public:
    static constexpr std::uint8_t TASK_Main = 0;
    static constexpr std::uint8_t TASK_Secondary = 1;
    static constexpr std::uint8_t TASK_Daily = 2;
    static constexpr std::uint8_t TASK_Country = 3;
    static constexpr std::uint8_t TASK_VIP = 7;
    static constexpr std::uint8_t TASK_Activity = 8;

    static TaskManager& instance();
    static void resetInstance();

    void regist(IUpdater* listner) override;

    // Response 59.
    void setResponse(std::shared_ptr<messages::QuestListResponse> list);
    const std::shared_ptr<messages::QuestListResponse>& Response() const { return resp; }
    // Response 62.
    void setNotifyResponse(std::shared_ptr<messages::QuestNotifyResponse> notice);

    void UpdateQuest(std::shared_ptr<messages::QuestResponse> response);
    void UpdateQuestInfo(const messages::QuestProgressResponse& response);
    bool OnSwitch(std::int32_t index);
    // Null when there is no quest of that type.
    ItemListPtr findTaskListByType(std::int32_t type) const;
    std::shared_ptr<TaskItem> GetTaskItemById(std::int32_t questId) const;
    std::shared_ptr<messages::QuestResponse> GetTaskById(std::int32_t questId) const;
    void InitQuestList(const std::vector<std::shared_ptr<messages::QuestResponse>>& questList);
    void AddQuest(std::shared_ptr<messages::QuestResponse> response);
    void RemoveQuest(const std::shared_ptr<messages::QuestResponse>& response);
    static int SortByName(const IUpdateItem& _a, const IUpdateItem& _b);

    std::int32_t navipaneIndex = 0;
    const std::shared_ptr<TaskInfoItem>& TaskInfo() const { return taskInfo; }
    const std::shared_ptr<TaskNotifyItem>& TaskNotify() const { return taskNotifyItem; }
    bool SendFlag() const { return sendFlag; }

    // The return to the login screen: quests, daily info, notice and last list go; the tab
    // stays; observers get the (now empty) list of the shown type.
    void ClearSession();

protected:
    void CallUpdateAll() override;

private:
    TaskManager() = default;
    void sortAll();
    void ensureInfo();

    std::shared_ptr<TaskInfoItem> taskInfo;
    std::shared_ptr<TaskNotifyItem> taskNotifyItem;
    std::shared_ptr<messages::QuestListResponse> resp;
    bool sendFlag = true;
};

}  // namespace com::varn::data::cache::task
