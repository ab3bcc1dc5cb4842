/*
 * Keeps quests of mixed types in one list and hands observers a sorted copy holding just the type
 * selected by navipaneIndex. List, single-quest and progress messages all find an existing entry
 * by quest ID and change it in place, or add or remove one, then sort the full list again.
 * CallUpdateAll then rebuilds the shown copy, records in sendFlag whether it was empty, and passes
 * it to the observers. The daily counters and the latest notice travel separately through
 * CallUpdate.
 */
#include "data/cache/TaskManager.h"

#include "data/cache/CacheHooks.h"
#include "protocol/items/Quest.h"

#include <algorithm>

namespace com::varn::data::cache::task {

namespace {

std::unique_ptr<TaskManager>& taskManagerSlot() {
    static std::unique_ptr<TaskManager> s;
    return s;
}

// The type tag is checked first, which is what makes the static_cast valid; a null item or another
// item type gives null.
TaskItem* asTask(const ItemPtr& item) {
    return item && item->GetUpdateItemType() == UpdateItemType::Task ? static_cast<TaskItem*>(item.get()) : nullptr;
}

void tellGuide(const messages::QuestResponse& quest) {
    if (CacheHooks::guide != nullptr) CacheHooks::guide->setTask(quest.QuestID(), quest.QuestState());
}

// Turns the three-way result into the less-than test that stable_sort expects; entries that
// compare as 0 keep their relative order.
bool before(const ItemPtr& a, const ItemPtr& b) {
    if (!a || !b) return false;
    return TaskManager::SortByName(*a, *b) < 0;
}

}  // namespace

// An identity test, not an ordering: 0 means the same quest ID, and -1 means anything else,
// including a missing Response. Sorting goes through SortByName instead.
int TaskItem::CompareTo(const IUpdateItem& other) const {
    if (other.GetUpdateItemType() != UpdateItemType::Task) return -1;
    const auto& o = static_cast<const TaskItem&>(other);
    if (!o.Response || !Response) return -1;
    return o.Response->QuestID() == Response->QuestID() ? 0 : -1;
}

TaskManager& TaskManager::instance() {
    auto& s = taskManagerSlot();
    if (!s) s.reset(new TaskManager());
    return *s;
}

// Destroys the previous object, so a reference obtained earlier from instance() must not be used
// afterwards.
void TaskManager::resetInstance() { taskManagerSlot().reset(new TaskManager()); }

// Despite the name, orders by higher QuestState first, then by lower QuestID. For example, (state
// 1, ID 3), (state 2, ID 7), (state 2, ID 5) become IDs 5, 7, 3.
int TaskManager::SortByName(const IUpdateItem& _a, const IUpdateItem& _b) {
    auto* a = dynamic_cast<const TaskItem*>(&_a);
    auto* b = dynamic_cast<const TaskItem*>(&_b);
    if (!a || !b || !a->Response || !b->Response) return 0;
    const auto& qa = *a->Response;
    const auto& qb = *b->Response;
    if (qa.QuestState() != qb.QuestState()) return qa.QuestState() > qb.QuestState() ? -1 : 1;
    if (qa.QuestID() != qb.QuestID()) return qa.QuestID() < qb.QuestID() ? -1 : 1;
    return 0;
}

// Builds a new list on each call, but its entries are shared with the full list. No match gives
// null rather than an empty list, and CallUpdateAll derives sendFlag from that.
ItemListPtr TaskManager::findTaskListByType(std::int32_t type) const {
    auto out = std::make_shared<ItemList>();
    for (const ItemPtr& item : *items)
        if (auto* t = asTask(item); t && t->Response && t->Response->QuestType() == type) out->push_back(item);
    if (out->empty()) return nullptr;
    std::stable_sort(out->begin(), out->end(), before);
    return out;
}

void TaskManager::CallUpdateAll() {
    ItemListPtr shown = findTaskListByType(navipaneIndex);
    sendFlag = shown == nullptr;
    // Iterates over a copy because a callback may register or unregister observers; the
    // IsRegistered check skips those removed during the pass.
    const std::vector<IUpdater*> pass = listeners;
    for (IUpdater* l : pass)
        if (IsRegistered(l)) l->UpdateItemList(shown);
}

void TaskManager::regist(IUpdater* listner) {
    if (listner == nullptr || IsRegistered(listner)) return;
    listeners.push_back(listner);
    // The new observer gets the shown list; then every observer is told the daily info and
    // the latest notice.
    listner->UpdateItemList(findTaskListByType(navipaneIndex));
    CallUpdate(taskInfo, UpdateType::Update);
    CallUpdate(taskNotifyItem, UpdateType::Update);
}

// Returns the flag CallUpdateAll has just set: true when the newly selected type has no quests.
bool TaskManager::OnSwitch(std::int32_t index) {
    navipaneIndex = index;
    CallUpdateAll();
    CallUpdate(taskInfo, UpdateType::Update);
    return sendFlag;
}

std::shared_ptr<TaskItem> TaskManager::GetTaskItemById(std::int32_t questId) const {
    for (const ItemPtr& item : *items)
        if (auto* t = asTask(item); t && t->Response && t->Response->QuestID() == questId)
            return std::static_pointer_cast<TaskItem>(item);
    return nullptr;
}

std::shared_ptr<messages::QuestResponse> TaskManager::GetTaskById(std::int32_t questId) const {
    auto item = GetTaskItemById(questId);
    return item ? item->Response : nullptr;
}

void TaskManager::sortAll() { std::stable_sort(items->begin(), items->end(), before); }

void TaskManager::ensureInfo() {
    if (!taskInfo) taskInfo = std::make_shared<TaskInfoItem>();
}

void TaskManager::setResponse(std::shared_ptr<messages::QuestListResponse> list) {
    if (!list) return;
    // Kept for every list type, since UpdateQuestInfo later reads its counters; taskInfo takes
    // them here only from a daily list.
    resp = list;
    ensureInfo();
    if (list->Type() == TASK_Daily) {
        taskInfo->times = list->Times();
        taskInfo->maxTimes = list->MaxTimes();
        taskInfo->neendGold = list->NeendGold();
        taskInfo->refeshGold = list->RefeshGold();
    }
    // Stands in for an absent quest list, so InitQuestList still runs and observers are still
    // updated.
    static const std::vector<std::shared_ptr<messages::QuestResponse>> none;
    InitQuestList(list->QuestResponseList() ? *list->QuestResponseList() : none);
    CallUpdate(taskInfo, UpdateType::Update);
}

// Fills an empty manager from scratch, otherwise merges: known IDs get the new Response, unknown
// ones are appended, and quests not named in questList stay.
void TaskManager::InitQuestList(const std::vector<std::shared_ptr<messages::QuestResponse>>& questList) {
    const bool wasEmpty = items->empty();
    auto fresh = std::make_shared<ItemList>();
    for (const auto& quest : questList) {
        if (!quest) continue;
        if (wasEmpty) {
            fresh->push_back(std::make_shared<TaskItem>(quest));
        } else if (auto item = GetTaskItemById(quest->QuestID())) {
            item->Response = quest;
        } else {
            items->push_back(std::make_shared<TaskItem>(quest));
        }
        tellGuide(*quest);
    }
    if (wasEmpty) items = fresh;
    sortAll();
    CallUpdateAll();
}

void TaskManager::AddQuest(std::shared_ptr<messages::QuestResponse> response) {
    if (!response) return;
    if (auto item = GetTaskItemById(response->QuestID())) item->Response = response;
    else Add(std::make_shared<TaskItem>(response));
    sortAll();
}

void TaskManager::UpdateQuest(std::shared_ptr<messages::QuestResponse> response) {
    if (!response) return;
    AddQuest(std::move(response));
    CallUpdateAll();
}

void TaskManager::RemoveQuest(const std::shared_ptr<messages::QuestResponse>& response) {
    if (!response) return;
    if (auto item = GetTaskItemById(response->QuestID())) Remove(item);
}

void TaskManager::UpdateQuestInfo(const messages::QuestProgressResponse& response) {
    auto item = GetTaskItemById(response.QuestID());
    if (!item) return;
    if (response.Type() == 0) {
        // Response needs no null check here, because GetTaskItemById matches only entries that
        // have one.
        item->Response->setQuestState(response.QuestState());
        item->Response->setQuestTargetProgressDesc(response.QuestTargetProgressDesc());
        sortAll();
        CallUpdateAll();
        if (CacheHooks::guide != nullptr) CacheHooks::guide->setTask(response.QuestID(), response.QuestState());
    } else if (response.Type() == 1) {
        Remove(item);
        if (taskInfo && resp) {
            taskInfo->times = resp->Times();
            taskInfo->neendGold = resp->NeendGold();
            CallUpdate(taskInfo, UpdateType::Update);
        }
    }
    // Runs after the Type branches, so for a country quest the message's own counters replace
    // those just restored from resp.
    if (response.QuestType() == TASK_Country) {
        ensureInfo();
        taskInfo->times = response.Times();
        taskInfo->neendGold = response.NeendGold();
        CallUpdate(taskInfo, UpdateType::Update);
    }
}

void TaskManager::setNotifyResponse(std::shared_ptr<messages::QuestNotifyResponse> notice) {
    if (!taskNotifyItem) taskNotifyItem = std::make_shared<TaskNotifyItem>();
    taskNotifyItem->NotifyResponse = std::move(notice);
    CallUpdate(taskNotifyItem, UpdateType::Update);
}

// The info, notice and last list are dropped before Clear, so observers reached through it no
// longer find the old session's values.
void TaskManager::ClearSession() {
    taskInfo.reset();
    taskNotifyItem.reset();
    resp.reset();
    Clear();
}

}  // namespace com::varn::data::cache::task
