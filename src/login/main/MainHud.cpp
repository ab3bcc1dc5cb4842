/*
 * Keeps the shared part of the main HUD in step with the caches. onEnable registers the object
 * with the task, player, cool-down and per-second sources, and onDisable leaves them again. In
 * between, changes come in through UpdatePlayerProperty, UpdateItem, UpdateItemList and OnUpdate
 * and are written straight to the labels. The latest quest notice is held both here and in
 * GameCache, so a press handled by OnTask finds it even in a HUD that has not received one itself.
 * Derived screens join in through virtual methods for hints, chat, cool-downs and the task screen.
 */
#include "login/main/MainHud.h"

#include <algorithm>
#include <cmath>

#include "data/cache/CDTimeManager.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/iTweenGroup.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "protocol/items/Quest.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::manager::mainui {

using com::oru::data::ConstDict;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::PropertyAsInt64;
using com::varn::data::cache::PropertyAsText;
using com::varn::data::cache::UpdateItemType;
using com::varn::data::cache::task::TaskItem;
using com::varn::data::cache::task::TaskManager;
using com::varn::data::cache::task::TaskNotifyItem;
using com::varn::data::function::FunctionManager;

// onEnable and onDisable both walk this array, which keeps the registrations paired. A new
// property needs an entry here, a larger array size and a case in UpdatePlayerProperty, whose
// default branch ignores it silently.
const std::array<Property, 18> MainHud::kProperties = {
    Property::userName,  Property::icon,          Property::playerLevel, Property::officer_name, Property::gold,
    Property::money,     Property::vipLvl,        Property::exp,         Property::expNextLevel, Property::fight_capacity,
    Property::game_year, Property::population,    Property::area,        Property::recruit_money, Property::exploit,
    Property::token,     Property::clan,          Property::clan_office};

namespace {

using com::varn::manager::setText;

double asDouble(const PropertyValue& v) { return static_cast<double>(PropertyAsInt64(&v)); }

// Activity quests in the list (or in the cache) with a reward ready.
bool hasReadyActivityQuest(const ItemListPtr& items) {
    // A missing list counts as nothing ready. Entries that are not a TaskItem, null ones included,
    // are passed over by the cast below.
    if (!items) return false;
    for (const auto& item : *items) {
        auto* task = dynamic_cast<TaskItem*>(item.get());
        if (task && task->Response && task->Response->QuestType() == TaskManager::TASK_Activity &&
            task->Response->QuestState() == MainHud::kQuestReady)
            return true;
    }
    return false;
}

}  // namespace

int MainHud::hostId() const {
    // The screen the HUD sits on (its table row's id), not the HUD's own component row.
    const SceneViewer* host = ParentViewer();
    // baseId brings a screen opened under a mode's own id back to its table row, so callers can
    // compare the result with row ids.
    return host ? screens::baseId(host->SceneId()) : 0;
}

void MainHud::ensureTemplate() {
    // A property can arrive before InitComponentData has run, so the text is fetched on first
    // need. While it is still empty, the next update asks again.
    if (!S_Templete1) S_Templete1 = ConstDict::Instance().Get(kExpFormatText);
}

void MainHud::InitComponentData() {
    ComponentViewer::InitComponentData();
    S_Templete1 = ConstDict::Instance().Get(kExpFormatText);
}

// The sources are handed a plain this pointer, so each registration made here needs its
// counterpart in onDisable.
void MainHud::onEnable() {
    TaskManager::instance().regist(this);
    registHints();
    auto& players = PlayerManager::instance();
    for (Property p : kProperties) players.Regist(p, this, true);
    // Without a scene manager or its ticker OnUpdate is not registered, and the status line then
    // changes only when one of its properties arrives.
    if (SceneManager::HasInstance())
        if (auto* ticker = SceneManager::Instance()->SecondUpdater()) ticker->Regist(this);
    com::varn::data::cache::CDTimeManager::instance().regist(this);
    registChat();
    TaskManager::instance().navipaneIndex = TaskManager::TASK_Activity;
    FunctionManager::instance().setLastFunctionUpdater(this);
}

void MainHud::onDisable() {
    TaskManager::instance().unregist(this);
    unregistHints();
    auto& players = PlayerManager::instance();
    for (Property p : kProperties) players.Unregist(p, this);
    if (SceneManager::HasInstance())
        if (auto* ticker = SceneManager::Instance()->SecondUpdater()) ticker->Unregist(this);
    com::varn::data::cache::CDTimeManager::instance().unregist(this);
    unregistChat();
    auto& functions = FunctionManager::instance();
    // The manager holds one updater at a time. If another HUD was enabled before this one is
    // disabled, it has already taken the place, and clearing without this check would cut it off.
    if (functions.LastFunctionUpdater() == this) functions.setLastFunctionUpdater(nullptr);
}

void MainHud::UpdatePlayerProperty(Property p, const PropertyValue& value) {
    ensureTemplate();
    const std::string text = PropertyAsText(&value);
    const std::int64_t number = PropertyAsInt64(&value);
    const std::string shortText = Utils::GetValString(number, 999999);
    switch (p) {
        case Property::exploit: setText(labelJunGong, shortText); break;
        case Property::userName: setText(labelPlayerName, text); break;
        case Property::money:
            setText(labelMoney, shortText);
            setText(labelTongQian, shortText);
            break;
        case Property::gold: setText(labelGold, shortText); break;
        case Property::vipLvl: setText(labelVipLevel, text); break;
        case Property::token: setText(labelJunLing, text); break;
        case Property::playerLevel:
            setText(labelPlayerLevel, text);
            setText(labelLV, text);
            setText(labelJW, text);
            break;
        case Property::clan:
            // Both limits must hold: clan 2 picks the third name, while clan 4, or clan 3 with a
            // list of three names, leaves the label as it was.
            if (number >= 0 && number <= 3) {
                auto names = ConstDict::Instance().GetArray(kCountryNamesText);
                if (names && static_cast<std::size_t>(number) < names->size())
                    setText(labelGJ, (*names)[static_cast<std::size_t>(number)]);
            }
            break;
        case Property::exp:
            exp = asDouble(value);
            // exp and expNextLevel arrive separately. Each case draws only once the other value is
            // not 0, so the bar is not built from half a pair.
            if (expMax != 0) refreshExp();
            break;
        case Property::expNextLevel:
            expMax = static_cast<double>(static_cast<float>(asDouble(value)));
            if (exp != 0) refreshExp();
            break;
        case Property::game_year:
            // The new value is shown at once, but lastUpdateIndex stays put, so the rotation goes
            // on from its own place. Population and area do the same with slots 1 and 2.
            playerStates[0] = text;
            setPlayerState(0);
            break;
        case Property::population:
            playerStates[1] = text;
            setPlayerState(1);
            break;
        case Property::area:
            playerStates[2] = text;
            setPlayerState(2);
            break;
        case Property::fight_capacity: setText(labelPlayerFightPower, Utils::GetValString(number, 99999999)); break;
        case Property::officer_name: setText(labelGZ, text); break;
        case Property::recruit_money: setText(labelYuShi, shortText); break;
        case Property::clan_office: setText(labelZW, text); break;
        case Property::icon:
            if (spritePlayerIcon) spritePlayerIcon->setSpriteName(text);
            break;
        default: break;
    }
}

void MainHud::refreshExp() {
    // expMax is not 0 whenever this runs with a meaningful ratio; a zero maximum shows an
    // empty bar rather than dividing by zero.
    const float ratio = expMax != 0 ? static_cast<float>(exp / expMax) : 0.0f;
    // With exp 250 and expMax 1000 both sliders go to 0.25, and the text gets "250" for {0} and
    // "1000" for {1}. The casts to long long below keep std::to_string from adding decimals.
    if (sliderExp) sliderExp->setValue(ratio);
    if (sliderExp2) sliderExp2->setValue(ratio);
    const std::string keys[] = {"{0}", "{1}"};
    const std::string values[] = {std::to_string(static_cast<long long>(exp)),
                                  std::to_string(static_cast<long long>(expMax))};
    setText(labelJY, Utils::replace(S_Templete1.value_or(""), keys, values));
}

// An index outside 0 to 2 stands for the clock. Resetting the counter gives the page just shown
// its full time, whether it came from the rotation or from a new value.
void MainHud::setPlayerState(int index) {
    if (index >= 0 && index <= 2) setText(labelPlayerState, playerStates[static_cast<std::size_t>(index)]);
    else setText(labelPlayerState, Utils::getCurrentTimeHHMMSS());
    lastUpdateDateTime = 0;
    showStatePage(index);
}

void MainHud::showStatePage(int index) {
    // Year, population, area, then the clock: four turns.
    std::string dots;
    // Index 1 gives ○●○○; the clamp makes a larger index fill the last dot.
    for (int i = 0; i < 4; ++i) dots += i == std::clamp(index, 0, 3) ? "●" : "○";
    setText(labelStatePage, dots);
}

void MainHud::OnUpdate() {
    // The counter is compared before it is incremented. With updateDateTime at 20, the ticks that
    // find 0 to 19 leave the page alone, and the 21st turns it and setPlayerState starts again
    // from 0.
    if (lastUpdateDateTime++ >= updateDateTime) {
        lastUpdateIndex = lastUpdateIndex >= 3 ? 0 : lastUpdateIndex + 1;
        setPlayerState(lastUpdateIndex);
    }
    // The clock page is rewritten on each tick; otherwise the time would stand still until the
    // page turns.
    if (lastUpdateIndex == 3) {
        setText(labelPlayerState, Utils::getCurrentTimeHHMMSS());
        showStatePage(3);
    }
}

void MainHud::UpdateItem(const ItemPtr& item, UpdateType type) {
    if (!item) return;
    switch (item->GetUpdateItemType()) {
        case UpdateItemType::Task: {
            auto* task = dynamic_cast<TaskItem*>(item.get());
            IFunctionNotify* notice = notifyOf(notifyWonderfulActivity());
            if (!task || !task->Response || !notice || task->Response->QuestType() != TaskManager::TASK_Activity) return;
            if (type == UpdateType::Remove) {
                // A quest that goes away does not put out the mark while the cache still lists
                // another ready one.
                if (hasReadyActivityQuest(TaskManager::instance().findTaskListByType(TaskManager::TASK_Activity)))
                    notice->SetState(3, 0, true);
                else
                    notice->CloseHightLight();
            } else if (task->Response->QuestState() == kQuestReady) {
                notice->SetState(3, 0, true);
            }
            return;
        }
        case UpdateItemType::TaskNotify:
            if (type != UpdateType::Update) return;
            if (auto* n = dynamic_cast<TaskNotifyItem*>(item.get()); n && n->NotifyResponse) updateTask(n->NotifyResponse);
            return;
        case UpdateItemType::CDTime:
            onCoolDown(item);
            return;
        default:
            return;
    }
}

void MainHud::UpdateItemList(const ItemListPtr& items) {
    IFunctionNotify* notice = notifyOf(notifyWonderfulActivity());
    // A list can light the mark but does not put it out; that is left to the removal of a quest in
    // UpdateItem.
    if (notice && hasReadyActivityQuest(items)) notice->SetState(3, 0, true);
}

void MainHud::updateTask(const std::shared_ptr<com::varn::messages::QuestNotifyResponse>& notice) {
    // In world mode MainUI blanks the tracker, so a notice is dropped there before it can refill
    // the labels or replace the stored one.
    if (GameCache::IsWorldMap || !notice) return;
    taskResponse = notice;
    GameCache::taskResponse = notice;
    setText(labelTaskName, notice->QuestName().value_or(""));
    platform::Node* stateNode = labelTaskState ? &labelTaskState->node() : nullptr;
    if (stateNode) {
        // Taken once, before the first pulse. Read again in mid-pulse, a label of size 26 caught
        // at 28 would pass for the size at rest, and the next pulse would take it to about 30.
        if (!m_taskStateRest) m_taskStateRest = stateNode->localScale();
        if (auto* old = stateNode->getComponentExact<platform::tween::TweenScale>()) {
            old->setEnabled(false);
            old->destroy();
        }
        // Stopping the old pulse leaves the label at the size of that moment, so the rest size is
        // put back before a new pulse may start.
        stateNode->setLocalScale(*m_taskStateRest);
    }
    IFunctionNotify* trackerNotice = notifyOf(taskNotify.get());
    if (notice->QuestState() == kQuestReady) {
        setText(labelTaskState, ConstDict::Instance().Get(kTaskDoneText));
        if (stateNode) {
            auto& pulse = stateNode->addComponent<platform::tween::TweenScale>();
            // The label's own size to a thirteenth more, as 26 to 28 on a label of size 26.
            const platform::Vec3 rest = *m_taskStateRest;
            pulse.from = rest;
            pulse.to = {rest.x * 28 / 26, rest.y * 28 / 26, rest.z};
            pulse.duration = 0.4f;
            pulse.style = static_cast<int>(platform::tween::Style::PingPong);
            pulse.play(true);
        }
        if (changesTaskIcon() && spriteTaskIcon) spriteTaskIcon->setSpriteName("1200503");
        if (trackerNotice) trackerNotice->SetState(3, 0, true);
    } else {
        setText(labelTaskState, ConstDict::Instance().Get(kTaskOpenText));
        if (changesTaskIcon() && spriteTaskIcon) spriteTaskIcon->setSpriteName("1200356");
        if (trackerNotice) trackerNotice->CloseHightLight();
    }
    // Kept so that MainUI::ShowIcon can refill the labels after world mode has emptied them.
    GameCache::taskName = labelTaskName ? labelTaskName->text : std::string();
    GameCache::taskState = labelTaskState ? labelTaskState->text : std::string();
}

void MainHud::OnTask() {
    if (GameCache::IsWorldMap) return;
    // A HUD that has seen no notice yet takes over the one in the cache.
    if (!taskResponse) taskResponse = GameCache::taskResponse;
    if (!taskResponse) return;
    if (taskResponse->QuestState() == kQuestReady) {
        com::varn::io::RequestFactory::GetQuestRequest(1, taskResponse->QuestType(), taskResponse->QuestID());
        if (auto* guide = com::varn::data::cache::CacheHooks::guide.get()) guide->setTask(taskResponse->QuestID(), 3);
        if (itgTask) itgTask->OnStart(true);
    } else {
        openTaskScreen(taskResponse->QuestType());
    }
}

void MainHud::openDetail() {
    // An earlier close leaves EndCloseDetail as the finish call. If it were kept, the panel would
    // be hidden again as soon as the opening tween ended.
    if (tweenScale) tweenScale->callWhenFinished.clear();
    Utils::SetActive(parentPlayerDetail.get(), true);
    if (tweenScale) tweenScale->playForward();
}

void MainHud::closeDetail() {
    if (!tweenScale) {
        EndCloseDetail();
        return;
    }
    tweenScale->eventReceiver = node().ref();
    // The panel has to stay active while the tween runs back, so hiding it is left to this
    // message. The string must match the name registered in TK_MESSAGES.
    tweenScale->callWhenFinished = "EndCloseDetail";
    tweenScale->playReverse();
}

void MainHud::EndCloseDetail() { Utils::SetActive(parentPlayerDetail.get(), false); }

}  // namespace com::varn::manager::mainui
