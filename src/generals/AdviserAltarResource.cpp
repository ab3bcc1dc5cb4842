/*
 * Shows the altar's mines, asks the server for a fresh overview at a fixed interval and runs the
 * countdowns through the shared CDTimeManager cache. An overview enters through setResponse, which
 * fills the labels and buttons and writes the countdowns to the cache; UpdateItem takes cooldown
 * items and carries their time to the clocks, the mine records and the open detail view. Buttons
 * and mines are matched by position, so _OnAwake must have sorted and numbered the buttons first.
 * The fight log is a separate panel that takes data only while it is open.
 */
#include "generals/AdviserAltarResource.h"

#include <algorithm>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/tables/HelpTables.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/PveTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/AdviserRules.h"

namespace com::varn::generals {

namespace rules = protocol::rules::generals;
using data::cache::CDTimeItem;
using data::cache::CDTimeManager;
using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using manager::SceneManager;

namespace {

constexpr std::uint8_t kOverviewType = 0;
constexpr std::uint8_t kLogType = 3;
// Belongs to the fight request, not the mining request, so sharing the value 0 with kOverviewType
// is no clash.
constexpr std::uint8_t kReplayType = 0;
constexpr int kOpenLog = 2;
constexpr int kAskLog = 1;
// Positions in labelInfo; the labels in the template must stand in this order.
enum Info : std::size_t {
    kStealCount = 0,
    kRobClock = 1,
    kTodayMoney = 2,
    kTodayItem = 3,
    kTokens = 4,
    kStealClock = 5,
    kIncome = 6,
    kHelp = 7,
    kStatus = 8,
};


platform::ui::Label* info(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i) {
    // A short list or an unset label gives null, which setInfo skips, so a template may leave
    // labels out.
    return i < labels.size() ? labels[i].get() : nullptr;
}

void setInfo(const std::vector<platform::ComponentRef<platform::ui::Label>>& labels, std::size_t i, const std::string& text) {
    if (auto* l = info(labels, i)) l->setText(text);
}

void sendMining(std::uint8_t type) { com::varn::io::RequestFactory::SendMiningRequest(type, 0, 0); }

// The id under which a mine's countdown is cached. Writing, matching and removal all go through it
// and must agree.
std::int32_t mineRecordId(const messages::MiningResponse& mine) { return mine.Id(); }

}  // namespace

// ---- log rows --------------------------------------------------------------------------

void ResourceFightLogItem::SetFightLog(const std::string& text, std::int32_t id) {
    // Kept for OnFight, which asks for the replay of this fight.
    fightId = id;
    if (label) label->setText(text);
}

void ResourceFightLogItem::OnFight() { com::varn::io::RequestFactory::sendInquiresFightRequest(fightId, kReplayType); }

// ---- log panel -------------------------------------------------------------------------

void ResourceFightLog::setIsOpen(bool value) {
    // Opening a panel that is already open sends no second request.
    if (value == isOpen) return;
    isOpen = value;
    // Closing through here changes only the flag; OnClose is what hides the panel and its rows.
    if (!value) return;
    node().setActive(true);
    sendMining(kLogType);
}

void ResourceFightLog::setResponse(std::shared_ptr<messages::MiningLogsResponse> value) {
    response = std::move(value);
    // Counts only the lines that exist, so rows have no gaps: a line, a null and a line fill rows
    // 0 and 1.
    std::size_t shown = 0;
    if (response && response->Logs())
        for (const auto& line : *response->Logs())
            if (line) GetFightLog(*line, shown++);
    // Rows of a longer earlier log stay as they were until the panel is closed.
    if (gridFightLog) gridFightLog->requestReposition();
}

void ResourceFightLog::GetFightLog(const messages::MiningFightLogResponse& line, std::size_t index) {
    ResourceFightLogItem* row = index < fightLogs.size() ? fightLogs[index].get() : nullptr;
    if (!row) {
        // The first row doubles as the template for further rows. With no first row nothing can be
        // cloned and the line is dropped.
        ResourceFightLogItem* first = fightLogs.empty() ? nullptr : fightLogs.front().get();
        platform::App* app = node().scene().app();
        platform::Node* parent = gridFightLog ? &gridFightLog->node() : nullptr;
        platform::Node* copy = first && app && parent ? app->templates().clone(first->node(), parent) : nullptr;
        row = copy ? copy->getComponent<ResourceFightLogItem>() : nullptr;
        if (!row) return;
        copy->setName("Log" + std::to_string(index));
        // A clone fills an empty slot in the list or is appended: with three rows, index 3 adds a
        // fourth named "Log3".
        if (index < fightLogs.size())
            fightLogs[index] = platform::ComponentRef<ResourceFightLogItem>(row);
        else
            fightLogs.emplace_back(row);
    }
    row->SetFightLog(rules::mineLogLine(line.At_type(), line.IsSuccess(), line.Target_name().value_or("")), line.Fight_id());
    // Needed for reused rows too, since OnClose deactivates them.
    row->node().setActive(true);
}

void ResourceFightLog::OnClose() {
    isOpen = false;
    node().setActive(false);
    // Rows are hidden, not destroyed, so the next log reuses them and no leftover line shows.
    for (auto& row : fightLogs)
        if (row) row->node().setActive(false);
}

// ---- screen ----------------------------------------------------------------------------

void AdviserAltarResourceViewer::_OnAwake() {
    SceneViewer::_OnAwake();
    // Stays hidden until an overview shows that the player owns a mine.
    if (platform::Node* tip = tranSelfTip.get()) tip->setActive(false);
    bResources.clear();
    if (platform::Node* parent = tranResources.get()) {
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            platform::Node* child = parent->child(i);
            auto* button = child ? child->getComponent<manager::UIButtonEventScript>() : nullptr;
            // Children without a button are passed over and use up no number.
            if (!button) continue;
            if (!button->labelButtonName)
                button->labelButtonName = platform::ComponentRef<platform::ui::Label>(child->getComponentInChildren<platform::ui::Label>(true));
            // Blank until the first overview brings the mine's text.
            if (button->labelButtonName) button->labelButtonName->setText("");
            bResources.emplace_back(button);
        }
    }
    // Numbered in the string order of their names: "1", "10", "2" are mines 1, 2 and 3.
    std::stable_sort(bResources.begin(), bResources.end(), [](const auto& a, const auto& b) {
        return a->node().name() < b->node().name();
    });
    // Counted from 1 to suit OnSelection, which reads mine n - 1.
    for (std::size_t i = 0; i < bResources.size(); ++i) bResources[i]->keyEvent = static_cast<int>(i + 1);
}

void AdviserAltarResourceViewer::_OnStart() {
    SceneViewer::_OnStart();
    PlayerManager::instance().Regist(Property::token, this, true);
    // Lets _OnDestroy undo the registration only if it was made.
    propertyRegistered = true;
    loopExecute = true;
    // With a delay of 0 the first round also fetches the first overview.
    invokeRepeating("OnResetSendMsg", 0, kPollSeconds, [this] {
        if (loopExecute) OnResetSendMsg();
    });
    scrollHelp();
}

void AdviserAltarResourceViewer::scrollHelp() {
    platform::ui::Label* help = info(labelInfo, kHelp);
    if (!help) return;
    // The text must be set before the tween is prepared, because the scroll distance depends on
    // its width.
    help->setText(com::varn::data::MixedRule::MixedRuleManager::instance().GetContentById(kHelpTextId).value_or(""));
    auto* tween = help->node().getComponent<platform::tween::TweenPosition>();
    if (!tween) return;
    const platform::Vec3 at = help->node().localPosition();
    // Moves left by the text's width plus a margin: from x 300 with a width of 500 the target is
    // -200 less kHelpScrollExtra. Height and depth stay.
    tween->to = platform::Vec3{at.x - manager::Utils::LabelWidth(*help) - kHelpScrollExtra, at.y, at.z};
    tween->setEnabled(true);
}

void AdviserAltarResourceViewer::_OnDestroy() {
    // The cache outlives the screen, so its countdowns are taken out here while the response that
    // lists the mines is still held.
    ClearCd();
    if (propertyRegistered) PlayerManager::instance().Unregist(Property::token, this);
    propertyRegistered = false;
    loopExecute = false;
    SceneViewer::_OnDestroy();
}

void AdviserAltarResourceViewer::OnResetSendMsg() { sendMining(kOverviewType); }

void AdviserAltarResourceViewer::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::token) setInfo(labelInfo, kTokens, std::to_string(data::cache::PropertyAsInt64(&value)));
}

manager::targets::IMineDetailViewer* AdviserAltarResourceViewer::detail() const {
    // Null when no detail view is set or when the screen is of another kind; callers test for it.
    return dynamic_cast<manager::targets::IMineDetailViewer*>(MineDetail.get());
}

void AdviserAltarResourceViewer::setMineDetail(manager::SceneViewer* value) {
    MineDetail = platform::ComponentRef<manager::SceneViewer>(value);
}

void AdviserAltarResourceViewer::SetCdTime(std::int32_t cdId, std::int32_t cdTime, std::uint8_t cdType) {
    auto& cache = CDTimeManager::instance();
    // An existing record is reused and keeps its state. Only a new one gets the id and state 1,
    // while time and type are written in both cases.
    auto record = cache.GetCDTimeResonseById(cdId, cdType);
    if (!record) {
        record = std::make_shared<messages::CDTimeResponse>();
        record->setId(cdId);
        record->setState(1);
    }
    record->setCdTime(cdTime);
    record->setType(cdType);
    cache.UpdateClientCDTime(record);
}

void AdviserAltarResourceViewer::setResponse(std::shared_ptr<messages::MiningMainResponse> value) {
    // A null answer keeps the last overview.
    if (!value) return;
    response = std::move(value);
    setInfo(labelInfo, kStealCount, std::to_string(response->Steal_count()));
    setInfo(labelInfo, kTodayMoney, std::to_string(response->Today_money()));
    setInfo(labelInfo, kTodayItem, std::to_string(response->Today_item()));
    setInfo(labelInfo, kIncome, std::to_string(response->Base_money()) + "/分");
    // A level outside the four known ones shows no status and keeps the sprite as it is.
    const auto status = rules::mineStatusText(response->Image());
    setInfo(labelInfo, kStatus, status ? std::string(*status) : std::string());
    if (status && spriteReource)
        spriteReource->setSpriteName(std::to_string(static_cast<std::int64_t>(response->Image()) + kResourceSpriteBase));
    const auto& mines = response->MiningList();
    // Only pairs of button and mine are handled: ten mines with eight buttons fill eight.
    const std::size_t count = mines ? std::min(mines->size(), bResources.size()) : 0;
    bool ownMine = false;
    for (std::size_t n = 0; n < count; ++n) {
        const auto& mine = (*mines)[n];
        // A null entry still uses up its position, so later mines stay on their own buttons.
        if (!mine) continue;
        if (auto& button = bResources[n]; button && button->labelButtonName)
            button->labelButtonName->setText(mine->Signals().value_or(""));
        SetCdTime(mineRecordId(*mine), mine->Remain(), kMineCdType);
        // There is one tip node, so if several mines belong to the player it ends up on the last
        // of them.
        if (mine->Owner_id() == GameCache::playerUserid && bResources[n]) {
            if (platform::Node* tip = tranSelfTip.get()) {
                tip->setParent(&bResources[n]->node(), false);
                tip->setLocalPosition({0, 0, 0});
            }
            ownMine = true;
        }
    }
    // Hides the tip again once an overview lists no mine of the player's.
    if (platform::Node* tip = tranSelfTip.get()) tip->setActive(ownMine);
    // Both clocks are stored under the player's id; the type alone keeps them apart.
    SetCdTime(GameCache::playerUserid, response->Cd1(), kRobCdType);
    SetCdTime(GameCache::playerUserid, response->Cd2(), kStealCdType);
}

void AdviserAltarResourceViewer::setMResponse(std::shared_ptr<messages::MiningResponse> value) {
    if (!response || !value || !response->MiningList()) return;
    for (auto& mine : *response->MiningList()) {
        if (!mine || mine->Id() != value->Id()) continue;
        // The loop variable is a reference, so this replaces the entry in the overview itself and
        // a later OnSelection opens the new state. An id that is not in the list changes nothing.
        mine = value;
        SetCdTime(mineRecordId(*value), value->Remain(), kMineCdType);
        return;
    }
}

void AdviserAltarResourceViewer::setLogResponse(std::shared_ptr<messages::MiningLogsResponse> value) {
    // An answer that arrives after the panel was closed is dropped.
    if (fightLog && fightLog->IsOpen()) fightLog->setResponse(std::move(value));
}

void AdviserAltarResourceViewer::GetCdTime(std::int32_t t, int, platform::ui::Label* label) {
    if (!label) return;
    label->setText(rules::mineClock(t));
    // Green means the wait is over: 0 is green, 1 is still red.
    label->setColor(t < 1 ? manager::Color_::GetColor(0, 255, 0) : manager::Color_::GetColor(255, 0, 0));
}

void AdviserAltarResourceViewer::UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType) {
    const auto* cd = item ? dynamic_cast<const CDTimeItem*>(item.get()) : nullptr;
    if (!cd || !cd->Response || !cd->IsPrivate()) return;
    const auto& record = *cd->Response;
    const std::int32_t t = record.CdTime();
    // Type and id are tested together, because a mine's id could equal a player's id.
    if (record.Type() == kRobCdType && record.Id() == GameCache::playerUserid) {
        GetCdTime(t, 0, info(labelInfo, kRobClock));
        // The open detail view allows the action as soon as its clock reaches 0, without waiting
        // for the next overview.
        if (auto* d = detail()) d->SetCanFight1(t == 0);
    } else if (record.Type() == kStealCdType && record.Id() == GameCache::playerUserid) {
        GetCdTime(t, 0, info(labelInfo, kStealClock));
        if (auto* d = detail()) d->SetCanFight2(t == 0);
    } else if (record.Type() == kMineCdType && response) {
        if (const auto& mines = response->MiningList())
            for (const auto& mine : *mines) {
                if (!mine || mineRecordId(*mine) != record.Id()) continue;
                mine->setRemain(t);
                // When the time runs out the owner's name is blanked locally, ahead of the next
                // overview.
                if (t < 1) mine->setOwner_name("");
            }
        auto* d = detail();
        // Only the mine on show moves the detail clock: with mine 4 open, a tick of mine 7 changes
        // just the record in the list.
        if (d && d->Response() && mineRecordId(*d->Response()) == record.Id()) GetCdTime(t, 0, d->countdownLabel());
    }
}

// List updates are ignored; the clocks follow single items.
void AdviserAltarResourceViewer::UpdateItemList(const data::cache::ItemListPtr&) {}

void AdviserAltarResourceViewer::OnSelection(int n) {
    if (!response || !response->MiningList()) return;
    const auto& mines = *response->MiningList();
    // A button past the mines of the overview opens nothing.
    if (n < 1 || static_cast<std::size_t>(n) > mines.size() || !mines[static_cast<std::size_t>(n - 1)]) return;
    const auto& mine = mines[static_cast<std::size_t>(n - 1)];
    SceneManager* sm = SceneManager::Live();
    manager::SceneViewer* opened = sm ? sm->loadScene(screens::kMineDetail) : nullptr;
    auto* d = dynamic_cast<manager::targets::IMineDetailViewer*>(opened);
    if (!d) return;
    // From here on UpdateItem reaches this detail view.
    setMineDetail(opened);
    d->setResponse(mine);
    d->setIsActiveTime(response->InTime() == 1);
    // Starting values come from the overview; UpdateItem changes them as the two clocks run.
    d->SetCanFight1(response->Cd1() == 0);
    d->SetCanFight2(response->Cd2() == 0);
    // Read from the cache, the same source that UpdateItem passes on, so the first time shown
    // agrees with later ticks.
    if (auto record = CDTimeManager::instance().GetCDTimeResonseById(mineRecordId(*mine), kMineCdType))
        GetCdTime(record->CdTime(), 0, d->countdownLabel());
}

void AdviserAltarResourceViewer::OnFunction(int keyEvent) {
    if (keyEvent == kOpenLog) {
        // Opening the panel sends the log request itself, so none is sent here.
        if (fightLog) fightLog->setIsOpen(true);
    } else if (keyEvent == kAskLog) {
        // Asks for the log without opening the panel; setLogResponse uses the answer only if the
        // panel is open.
        sendMining(kLogType);
    }
}

void AdviserAltarResourceViewer::ClearCd() {
    auto& cache = CDTimeManager::instance();
    // Must name the same pairs of id and type that setResponse wrote. The player's two are removed
    // even if no overview ever came.
    cache.RemoveCDTime(GameCache::playerUserid, kRobCdType);
    cache.RemoveCDTime(GameCache::playerUserid, kStealCdType);
    if (!response || !response->MiningList()) return;
    for (const auto& mine : *response->MiningList())
        if (mine) cache.RemoveCDTime(mineRecordId(*mine), kMineCdType);
}

}  // namespace com::varn::generals
