/*
 * Drives two views fed by the server: the activity list, requested on start and rebuilt whole for
 * each response, and the activity quests, taken from the task cache or requested when it has no
 * list. In both, the view creates a row per item under its grid and gives the row a reference back
 * to itself, through which the row passes presses up. The quest view also takes updates of single
 * items. It keeps one current row, whose quest decides the detail texts and the reward button.
 */
#include "commerce/ActivityViews.h"

#include <algorithm>

#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/rules/items/EventRules.h"
#include "protocol/items/Activity.h"
#include "protocol/items/Quest.h"

namespace com::varn::commerce {

namespace cache = com::varn::data::cache;
using cache::task::TaskItem;
using cache::task::TaskManager;
using com::varn::io::RequestFactory;
using com::varn::manager::Utils;

namespace {

void setLabel(const platform::ComponentRef<platform::ui::Label>& label, const std::optional<std::string>& text) {
    if (label) label->setText(text.value_or(""));
}

std::shared_ptr<messages::QuestResponse> activityQuestOf(const cache::ItemPtr& item) {
    // The item's kind has to be checked before the static_cast, which does no check of its own.
    // Tasks of another quest type give null too, so both update methods of the quest view ignore
    // them.
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::Task) return nullptr;
    auto quest = static_cast<TaskItem*>(item.get())->Response;
    return quest && quest->QuestType() == TaskManager::TASK_Activity ? quest : nullptr;
}

}  // namespace

// ---- the activity list ----

void ActiveteInfoScript::setResponse(std::shared_ptr<messages::ActivityResponse> value) {
    // The value is stored before the null test, so after a null response OnSend() has nothing to
    // join.
    response = std::move(value);
    if (!response) return;
    setLabel(labelActiveName, response->ActivityName());
    setLabel(labelActiveTime, response->DateTime());
    setLabel(labelActiveInfo, response->Details());
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(response->Icon()));
    if (labelTip) {
        // A state the text list has no entry for shows no state text.
        const auto states = com::oru::data::ConstDict::Instance().GetArray(kStateTexts);
        // The state is an index into the text list: with three texts, states 0 to 2 show one and
        // state 3 gives an empty label.
        const std::size_t state = response->State();
        labelTip->setText(states && state < states->size() ? (*states)[state] : std::string());
    }
    Utils::SetActive(button.get(), protocol::rules::items::activityHasJoinButton(*response));
}

void ActiveteInfoScript::OnSend() {
    if (response && mParnt) mParnt->Join(*response);
}

void ActiveteListViewScript::_OnStart() {
    SceneViewer::_OnStart();
    // Join() uses the same request with an activity's id, while kQuery asks for the list itself.
    RequestFactory::SendActivityRequest(kQuery);
}

void ActiveteListViewScript::setResponse(std::shared_ptr<messages::ListActivityResponse> value) {
    response = std::move(value);
    // A later list replaces the earlier one rather than adding a second set of the same rows.
    for (auto& ref : rows)
        if (ActiveteInfoScript* row = ref.get()) row->node().destroyNow();
    rows.clear();
    if (!grid) return;
    std::vector<platform::Node*> made;
    if (response && response->ListActivity())
        for (const auto& activity : *response->ListActivity()) {
            if (!activity) continue;
            auto* row = Utils::getInst<ActiveteInfoScript>(Utils::LoadResource(prefabItem), &grid->node());
            if (!row) continue;
            // The row is not in the vector yet, so the first one is Activity0, and skipped entries
            // leave no gap in the numbering.
            row->node().setName("Activity" + std::to_string(rows.size()));
            row->mParnt = this;
            row->setResponse(activity);
            rows.emplace_back(row);
            made.push_back(&row->node());
        }
    // The rows get their grid places before the slide is set up on them.
    grid->reposition();
    Utils::TweenInScreen(made, false, kSlideFromY, kSlideSeconds, kSlideDelayStep);
}

void ActiveteListViewScript::Join(const messages::ActivityResponse& activity) {
    // The id is read before OnBack() closes the list, because the activity passed in is one that a
    // row of this list holds.
    RequestFactory::SendActivityRequest(activity.ActivityId());
    OnBack();
}

// ---- the activity quests ----

void WonderfulActivityItemScript::setResponse(std::shared_ptr<messages::QuestResponse> value) {
    response = std::move(value);
    // An empty radio root marks a check box that is not wired yet, so a later response for the
    // same row just changes the name. The root is the row's parent, which puts the rows of one
    // grid in one radio group.
    if (checkBox && !checkBox->radioButtonRoot) {
        if (platform::Node* parent = node().parent()) checkBox->radioButtonRoot = parent->ref();
        checkBox->eventReceiver = node().ref();
        checkBox->functionName = "OnSelectActive";
    }
    if (response) setLabel(labelActivityName, response->QuestName());
}

void WonderfulActivityItemScript::setIsFirst(bool first) {
    if (checkBox) checkBox->Set(first, false);
    // The view is told by a direct call, so the first selection does not depend on the check box
    // sending its message.
    if (first && mView) mView->OnSelectActive(this);
}

void WonderfulActivityItemScript::OnSelectActive(bool isChecked) {
    // In a radio group the row that loses the check can report as well; dropping that report keeps
    // it from selecting itself again.
    if (isChecked && mView) mView->OnSelectActive(this);
}

// Remembers where the template put the detail panel and its clip range, before a quest is shown.
// OnSelectActive() puts both back, so a panel scrolled for one quest starts from its original
// place for the next.
void WonderfulActivityViewScript::_OnAwake() {
    if (platform::ui::Panel* panel = panelCunrrentActivity.get()) {
        const platform::Vec3 p = panel->node().localPosition();
        panelPoss_x = p.x;
        panelPoss_y = p.y;
        panelPoss_z = p.z;
        const auto clip = panel->clipRange();
        panelClip_x = clip.x;
        panelClip_y = clip.y;
        // The clip's w and h go into the z and w fields, the order in which setClipRange() is
        // given them back.
        panelClip_z = clip.w;
        panelClip_w = clip.h;
    }
}

void WonderfulActivityViewScript::_OnStart() {
    SceneViewer::_OnStart();
    TaskManager& tasks = TaskManager::instance();
    tasks.navipaneIndex = TaskManager::TASK_Activity;
    // A cached list is drawn at once; otherwise the view stays empty until UpdateItemList() or
    // UpdateItem() brings quests.
    if (auto cached = tasks.findTaskListByType(TaskManager::TASK_Activity))
        UpdateItemList(cached);
    else
        RequestFactory::GetQuestRequest(0, TaskManager::TASK_Activity, 0);
}

void WonderfulActivityViewScript::_OnDestroy() {
    TaskManager::instance().navipaneIndex = 0;
    SceneViewer::_OnDestroy();
}

void WonderfulActivityViewScript::Clear() {
    for (auto& ref : activityList)
        if (WonderfulActivityItemScript* row = ref.get()) row->node().destroyNow();
    activityList.clear();
    // The current row is one of those just destroyed, so the selection goes with them.
    currentActivity = {};
}

WonderfulActivityItemScript* WonderfulActivityViewScript::AddActivityByTask(
    const std::shared_ptr<messages::QuestResponse>& quest) {
    if (!grid || !quest) return nullptr;
    auto* row = Utils::getInst<WonderfulActivityItemScript>(Utils::LoadResource(prefabItem), &grid->node());
    if (!row) return nullptr;
    row->node().setName(std::to_string(activityList.size()));
    row->mView = this;
    row->setResponse(quest);
    activityList.emplace_back(row);
    // The row is already in the list here, so a size of 1 means it is the first. With three
    // quests, row 0 is selected and rows 1 and 2 just have their boxes cleared. The view reference
    // and the quest must be set before this, since selecting reads the row's quest.
    row->setIsFirst(activityList.size() == 1);
    return row;
}

void WonderfulActivityViewScript::UpdateItemList(const cache::ItemListPtr& items) {
    Clear();
    // Empties the texts and hides the reward button first, so a list without activity quests does
    // not leave the old details standing.
    OnSelectActive(nullptr);
    if (items)
        for (const auto& item : *items)
            if (auto quest = activityQuestOf(item)) AddActivityByTask(quest);
    if (grid) grid->reposition();
}

void WonderfulActivityViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    auto quest = activityQuestOf(item);
    if (!quest) return;
    // Rows are matched by quest id, not by pointer, because an update may bring a new response
    // object for the same quest.
    const auto found = std::find_if(activityList.begin(), activityList.end(), [&](const auto& ref) {
        return ref.get() && ref->Response() && ref->Response()->QuestID() == quest->QuestID();
    });
    switch (type) {
    case cache::UpdateType::Add:
        AddActivityByTask(quest);
        if (grid) grid->reposition();
        break;
    case cache::UpdateType::Update:
        if (found == activityList.end()) return;
        (*found)->setResponse(quest);
        // The details are a copy of the quest's texts and state, so a change to the selected quest
        // has to be shown again.
        if (found->get() == currentActivity.get()) OnSelectActive(found->get());
        break;
    case cache::UpdateType::Remove: {
        if (found == activityList.end()) return;
        // Only the removal of the selected quest moves the selection, to the first row left.
        const bool selected = found->get() == currentActivity.get();
        // Whether the row was selected is worked out before it is destroyed, and the details are
        // emptied while it still exists.
        if (selected) OnSelectActive(nullptr);
        (*found)->node().destroyNow();
        activityList.erase(found);
        if (grid) grid->reposition();
        // After the erase, front() is the first remaining row: removing selected row 0 of three
        // selects the former row 1.
        if (selected && !activityList.empty() && activityList.front()) activityList.front()->setIsFirst(true);
        break;
    }
    }
}

void WonderfulActivityViewScript::OnSelectActive(WonderfulActivityItemScript* row) {
    const auto* quest = row ? row->Response().get() : nullptr;
    const std::optional<std::string> none;
    setLabel(labelActivityTitle, quest ? quest->QuestName() : none);
    setLabel(labelActivityInfo, quest ? quest->QuestDesc() : none);
    setLabel(labelActivityReward, quest ? quest->QuestTargetProgressDesc() : none);
    if (platform::ui::Panel* panel = panelCunrrentActivity.get()) {
        panel->node().setLocalPosition({panelPoss_x, panelPoss_y, panelPoss_z});
        panel->setClipRange({panelClip_x, panelClip_y, panelClip_z, panelClip_w});
    }
    // The collider is fitted to the label's text, so this comes after the reward text is set.
    if (labelActivityReward && quest) platform::ui::addFittedCollider(labelActivityReward->node());
    currentActivity = row ? platform::ComponentRef<WonderfulActivityItemScript>(row) : platform::ComponentRef<WonderfulActivityItemScript>{};
    // No quest counts as state 0, which hides the button.
    SetAcceptButtonByQuestState(quest ? quest->QuestState() : 0);
}

// State 0 hides the button, kClaimable shows it enabled, and other states show it disabled.
void WonderfulActivityViewScript::SetAcceptButtonByQuestState(std::uint8_t state) {
    platform::Node* button = objReward.get();
    if (!button) return;
    button->setActive(state != 0);
    if (state == 0) return;
    if (auto* events = button->getComponent<manager::UIButtonEventScript>()) {
        events->setState(state == kClaimable);
        events->setEnable(state == kClaimable);
    }
}

void WonderfulActivityViewScript::OnAcceptReward() {
    WonderfulActivityItemScript* row = currentActivity.get();
    const auto* quest = row ? row->Response().get() : nullptr;
    // The state is tested again at the press, so a quest that is not claimable sends no request.
    if (!quest || quest->QuestState() != kClaimable) return;
    // A first argument of 1 with the quest's id claims the reward; _OnStart() passes 0 for both to
    // fetch the quests.
    RequestFactory::GetQuestRequest(1, TaskManager::TASK_Activity, quest->QuestID());
}

}  // namespace com::varn::commerce
