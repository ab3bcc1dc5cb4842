/*
 * Shows the cached quests of one type as rows, with tabs to change the type and a bar for the
 * daily refresh. TaskManager's navipaneIndex is the shared state that says which type is shown:
 * the tabs, the bar and the update filter all read it. Presses only send requests; changes come
 * back from the cache through UpdateItemList, which replaces all rows, or UpdateItem, which
 * touches one row or the bar. When the cache holds no list for a type, the screen asks the server
 * for it.
 */
#include "commerce/TaskViewScript.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/ItemsTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Quest.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/QuestRules.h"

namespace com::varn::commerce {

namespace cache = com::varn::data::cache;
using cache::task::TaskInfoItem;
using cache::task::TaskItem;
using cache::task::TaskManager;
using com::varn::io::RequestFactory;
using com::varn::manager::Color_;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

namespace {

// The item type under which the detail popup shows a reward item.
constexpr std::uint8_t kRewardItemType = 255;

using com::oru::data::constText;

// Puts the amount in place of "{0}" in the text: if the text were "Gold {0}", 50 would give "Gold
// 50 ". The trailing space separates it from the next reward in questRewardText.
std::string filled(int id, std::int64_t amount) { return Utils::replace(constText(id), "{0}", std::to_string(amount)) + " "; }

// Gives null for anything that is not a quest item. The type test is what makes the unchecked cast
// valid, so it has to come first.
std::shared_ptr<com::varn::messages::QuestResponse> questOf(const cache::ItemPtr& item) {
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::Task) return nullptr;
    return static_cast<TaskItem*>(item.get())->Response;
}

}  // namespace

std::string questRewardText(const com::varn::messages::QuestResponse& q) {
    std::string out;
    for (const auto& reward : protocol::rules::items::questRewardTexts(q)) out += filled(reward.textId, reward.amount);
    return out;
}

// ---- one row ----------------------------------------------------------------------------

void TaskListItemViewScript::setResponse(std::shared_ptr<com::varn::messages::QuestResponse> quest) {
    response = std::move(quest);
    Init();
}

// Redraws the whole row from response, so it can be repeated after any change. Without a quest it
// returns and leaves the widgets as last drawn.
void TaskListItemViewScript::Init() {
    if (!response) return;
    const bool finished = response->QuestState() == kFinished;
    if (labelTaskOperation) labelTaskOperation->setText(constText(finished ? kClaimText : kGoText));
    Utils::SetActive(btnDown.get(), false);
    // A finished quest has this button for its claim and no quick finish. An unfinished one has
    // the quick finish, and this button only if the rules give it a place to go.
    Utils::SetActive(btnUp.get(), finished || protocol::rules::items::questHasGoButton(*response));
    Utils::SetActive(btnFinish.get(), !finished);

    // An unknown quality is drawn, and kept, as the first.
    const std::uint8_t trait = protocol::rules::items::normaliseQuestTrait(*response);
    if (labelTitle) {
        labelTitle->setText(response->QuestName().value_or(std::string{}));
        labelTitle->setColor(Color_::GetTraitColor(trait));
    }
    if (labelDesc)
        labelDesc->setText(response->QuestDesc().value_or(std::string{}) +
                           response->QuestTargetProgressDesc().value_or(std::string{}));

    const std::string reward = questRewardText(*response);
    const bool hasItem = response->ItemID() != 0;
    Utils::SetActive(T1.get(), hasItem);
    Utils::SetActive(T2.get(), !hasItem);
    const auto& detail = response->ItemDetailResponse();
    // An item id does not prove that its detail is there, so the name, quality colour and icon are
    // read only when both are.
    if (hasItem && detail) {
        if (labelAwardItemName) {
            labelAwardItemName->setText(detail->GoodsName().value_or(std::string{}));
            labelAwardItemName->setColor(Color_::GetTraitColor(detail->Trait()));
        }
        if (labelAward) labelAward->setText(reward);
        if (itemIcon) itemIcon->setSpriteName(std::to_string(detail->IconID()));
    } else if (labelAward2) {
        labelAward2->setText(reward);
    }
}

// One button with two meanings, chosen by the same state test that picks its text in Init. A claim
// returns early, so the screen stays open and the row waits for the cache to report the change.
void TaskListItemViewScript::OnPressTaskOperation() {
    if (!response) return;
    if (response->QuestState() == kFinished) {
        RequestFactory::GetQuestRequest(questop::kClaim, response->QuestType(), response->QuestID());
        return;
    }
    if (SceneManager* sm = SceneManager::Instance()) sm->GetTaskGuide(response->QuestTarget().value_or(std::string{}));
    // Comes last: the quest's target has to be read and handed to the guide before the screen, and
    // this row with it, goes away.
    if (TaskViewScript* screen = parentViewer.get()) screen->OnBack();
}

void TaskListItemViewScript::OnPressTaskRapidCompletion() {
    if (!response) return;
    // Only asks; the row is not marked finished here.
    RequestFactory::GetQuestRequest(questop::kFinishNow, response->QuestType(), response->QuestID());
}

void TaskListItemViewScript::OnPressDetail() {
    if (!response) return;
    SceneManager* sm = SceneManager::Instance();
    auto* popup = sm ? sm->loadScene<manager::targets::IItemDetailView>(screens::kItemDetail) : nullptr;
    if (!popup) return;
    popup->setItemType(kRewardItemType);
    popup->setItemDetail(response->ItemDetailResponse());
}

// ---- the refresh bar --------------------------------------------------------------------

void TaskInfoUpdateScript::OnPressUpdateTask() {
    // The bar sends no request itself. The message name must match the one TaskViewScript
    // registers in TK_MESSAGES, where the handler asks for the refresh.
    if (platform::Node* to = receiver.get()) platform::sendMessage(*to, "OnPressUpdateTaskLv");
}

void TaskInfoUpdateScript::SetTime(int times) {
    time = times;
    drawTimes();
}

void TaskInfoUpdateScript::SetMaxTime(int times) {
    maxTime = times;
    drawTimes();
}

void TaskInfoUpdateScript::SetGold(int gold) {
    if (!labelUpdateGold) return;
    // A price of 20 is shown as "(20元宝)".
    std::string text = "(";
    text += std::to_string(gold);
    text += "元宝)";
    labelUpdateGold->setText(text);
}

void TaskInfoUpdateScript::drawTimes() {
    // Both setters redraw the whole text from the stored pair, so they may come in either order: 3
    // of 10 reads "3 / 10".
    if (labelTaskNum) labelTaskNum->setText(std::to_string(time) + " / " + std::to_string(maxTime));
}

// ---- the screen -------------------------------------------------------------------------

void TaskViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // Whoever opens the screen may have set this index beforehand, as the tracker panel does with
    // its quest's type.
    const int type = TaskManager::instance().navipaneIndex;
    drawTabs();
    drawUpdateBar();
    // Only a null list counts as missing; a cached list with no quests in it is not asked for
    // again.
    if (!HasTask(type)) RequestFactory::GetQuestRequest(questop::kList, static_cast<std::uint8_t>(type), 0);
}

void TaskViewScript::_OnDestroy() {
    // The index outlives the screen, so it is put back to main; otherwise the next opening would
    // start on the tab last used.
    TaskManager::instance().navipaneIndex = TaskManager::TASK_Main;
    SceneViewer::_OnDestroy();
}

cache::ItemListPtr TaskViewScript::HasTask(int type) const { return TaskManager::instance().findTaskListByType(type); }

void TaskViewScript::OnSwitch(int index) {
    const int type = protocol::rules::items::questTypeForTab(index);
    TaskManager& tasks = TaskManager::instance();
    if (type == tasks.navipaneIndex) return;
    // True means the cache has nothing for the new type. The tabs are drawn after this call
    // because drawTabs reads the index from the manager.
    const bool none = tasks.OnSwitch(type);
    drawTabs();
    if (!none) return;
    // Takes the former type's rows away while the new list is on its way.
    Clear();
    RequestFactory::GetQuestRequest(questop::kList, static_cast<std::uint8_t>(type), 0);
}

void TaskViewScript::OnPressUpdateTaskLv() { RequestFactory::GetQuestRequest(questop::kRefreshDaily, TaskManager::TASK_Daily, 0); }

void TaskViewScript::OnBack() {
    SceneViewer::OnBack();
    if (SceneManager* sm = SceneManager::Instance()) sm->BackScene();
}

void TaskViewScript::Clear() {
    for (auto& ref : taskList)
        if (TaskListItemViewScript* row = ref.get()) {
            row->node().setActive(false);
            row->node().destroyNow();
        }
    taskList.clear();
    if (grid) grid->reposition();
    if (platform::ui::Panel* panel = dragPanel.get()) {
        // The clip centre and the panel's position are reset together, so that the next list does
        // not open at the old scroll offset.
        panel->clipCenter.x = 0;
        panel->clipCenter.y = 0;
        panel->node().setLocalPosition({0, 0, 0});
    }
}

// Returns null, and adds nothing to taskList, when the grid, the quest or the prefab's instance is
// missing. Quest 1203 becomes the row "Task1203". The grid is not laid out here: the caller does
// that once, after its last row.
TaskListItemViewScript* TaskViewScript::addRow(const std::shared_ptr<com::varn::messages::QuestResponse>& quest) {
    if (!grid || !quest) return nullptr;
    auto* row = Utils::getInst<TaskListItemViewScript>(Utils::LoadResource(prefabItem), &grid->node());
    if (!row) return nullptr;
    row->node().setName("Task" + std::to_string(quest->QuestID()));
    row->setResponse(quest);
    row->parentViewer = this;
    taskList.emplace_back(row);
    return row;
}

// Replaces all rows with the given list; a null list leaves the screen empty. The quest type is
// not compared here, unlike in UpdateItem, so the list has to be of the shown type already.
void TaskViewScript::UpdateItemList(const cache::ItemListPtr& items) {
    Clear();
    if (!items) return;
    for (const auto& item : *items)
        if (auto quest = questOf(item)) addRow(quest);
    if (grid) grid->reposition();
    std::vector<platform::Node*> rows;
    // Taken from taskList after the layout, so the slide-in covers just the rows that were really
    // made.
    for (auto& ref : taskList)
        if (TaskListItemViewScript* row = ref.get()) rows.push_back(&row->node());
    Utils::TweenInScreen(rows, true, kSlideFromX, kSlideSeconds, kSlideDelayStep);
}

void TaskViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    // Handled before questOf, which would turn this item into null and lose the update.
    if (item && item->GetUpdateItemType() == cache::UpdateItemType::TaskInfo) {
        drawUpdateBar();
        return;
    }
    auto quest = questOf(item);
    // A quest of the other type has no row on this tab; the cache keeps it for when its tab is
    // chosen.
    if (!quest || quest->QuestType() != TaskManager::instance().navipaneIndex) return;
    const auto same = [&](const platform::ComponentRef<TaskListItemViewScript>& ref) {
        return ref.get() && ref->Response() && ref->Response()->QuestID() == quest->QuestID();
    };
    switch (type) {
    case cache::UpdateType::Add:
        addRow(quest);
        if (grid) grid->reposition();
        break;
    case cache::UpdateType::Remove: {
        auto found = std::find_if(taskList.begin(), taskList.end(), same);
        if (found == taskList.end()) return;
        // The node is destroyed while the list still refers to it; erasing the entry first would
        // lose the way to the row.
        if (TaskListItemViewScript* row = found->get()) row->node().destroyNow();
        taskList.erase(found);
        if (grid) grid->reposition();
        break;
    }
    case cache::UpdateType::Update: {
        auto found = std::find_if(taskList.begin(), taskList.end(), same);
        // Redraws in place, so the order of the rows is kept. A quest without a row is left out,
        // not added.
        if (found != taskList.end()) (*found)->setResponse(quest);
        break;
    }
    }
}

void TaskViewScript::drawTabs() {
    // The shown type's tab is the pressed one: it takes no touch.
    const bool main = TaskManager::instance().navipaneIndex == TaskManager::TASK_Main;
    // Exactly one of the two is shown as chosen: any type other than main marks the daily tab.
    for (auto [tab, shown] : {std::pair{tabMain.get(), main}, std::pair{tabDaily.get(), !main}}) {
        if (!tab) continue;
        if (auto* events = tab->getComponent<manager::UIButtonEventScript>()) events->setState(!shown);
        Utils::SetActive(tab->findChild("Mark"), shown);
    }
}

// The cache's daily numbers go to the refresh bar, shown on the daily tab only.
void TaskViewScript::drawUpdateBar() {
    TaskInfoUpdateScript* bar = updateBar.get();
    if (!bar) return;
    // Done before the numbers are tested, so the bar appears or hides with the tab even when the
    // cache has no daily info yet.
    Utils::SetActive(&bar->node(), TaskManager::instance().navipaneIndex == TaskManager::TASK_Daily);
    const auto& info = TaskManager::instance().TaskInfo();
    if (!info) return;
    bar->SetTime(info->times);
    bar->SetMaxTime(info->maxTimes);
    bar->SetGold(info->refeshGold);
}

}  // namespace com::varn::commerce
