/*
 * Draws the knockout table in the mode the server's answer calls for, and the player's record of
 * fights. The table's setResponse stores the answer, sets the title and hands over to groups,
 * matches or champion; matches passes its list to a list component, which fills the match rows.
 * Buttons arrive as messages by name and become requests, opened profiles or screen changes. The
 * table either hides itself while the record is asked for, or opens the record directly and
 * closes. Rows of the record and of the champion's fights are destroyed before new ones are built.
 */
#include "pvp/cross/CrossTable.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "pvp/cross/Countdown.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/pvp/CrossServerRules.h"
#include "pvp/cross/CrossText.h"
#include "pvp/kingwar/KingWarViews.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ScenePrefabManager.h"

namespace com::varn::pvp::cross {

namespace {

// The profile of a player named on the table; an id equal to the player's own (32-bit) id
// opens nothing.
void openProfile(std::int64_t userId) {
    if (userId != data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id)))
        openCrossProfile(userId);
}

// A decided match shows a fight only when its state names a winner.
bool watchable(const messages::NewCrossServerKingsFightTableResponse& match) {
    // An undecided match passes whatever its state is. A finished one needs state 1 or 2, so
    // finished with state 0 gives false.
    return !match.IsFinish() || match.State() == 1 || match.State() == 2;
}

// Gives null both for an index past the end and for an empty reference, so a template with labels
// for two groups simply goes without the third.
template <class T>
T* at(const std::vector<platform::ComponentRef<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

// ---- a match row ----------------------------------------------------------------------------

void BattleCrossFightTableItemScript::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightTableResponse> value) {
    // The value is stored even when it is null, and that null is what makes OnFight and
    // OnSelectionPlayer do nothing on an empty slot.
    response = std::move(value);
    if (!response) {
        colourBackgrounds(successColorS, successColorS);
        kingwar::switchButton(buttonBet, false);
        setPlayerText(labelButtonName, constText(kEmptyText));
        setPlayerText(labelPlayerName, constText(kEmptyText));
        // The name takes the button label's colour, so the two placeholder texts look alike.
        if (labelButtonName && labelPlayerName) labelPlayerName->setColor(labelButtonName->color);
        return;
    }
    const auto& m = *response;
    drawFighters(m.User_icon(), m.Target_user_icon(), m.User_name().value_or(""), m.Target_name().value_or(""));
    // An undecided match has no result to draw, so the step that sets the bet button from the
    // result is passed over.
    if (!m.IsFinish()) return;
    // A decided match without a winner has no fight to watch.
    kingwar::switchButton(buttonBet, drawResult(m.State()));
}

void BattleCrossFightTableItemScript::OnFight() {
    // The match itself is checked here, not the state of the button, so the message sends nothing
    // for an empty slot or for a finished match without a winner.
    if (response && watchable(*response))
        RequestFactory::SendNewCrossServerKingsFightRequest16(kWatch, response->War_zone(), response->Against_id());
}

void BattleCrossFightTableItemScript::OnSelectionPlayer(int keyEvent) {
    // Key 1 picks the first fighter; any other value picks the target.
    if (response) openProfile(keyEvent == 1 ? response->User_id() : response->Target_user_id());
}

void BattleCrossFightTableListScript::setFightTableList(
    const std::shared_ptr<std::vector<std::shared_ptr<messages::NewCrossServerKingsFightTableResponse>>>& list) {
    // Without a list the rows keep what they showed before.
    if (!list) return;
    // A missing match is an empty slot, drawn as such.
    kingwar::fillMatchRows(battlePlayers, *list, true, [this](BattleCrossFightTableItemScript& row, const auto& match) {
        row.MParent = MParnt;
        row.setResponse(match);
    });
}

// ---- the table ------------------------------------------------------------------------------

std::string BattleCrossFightTableViewScript::GetDataByLong(std::int64_t ms) {
    const auto date = protocol::rules::pvp::nextWarDate(ms);
    // Month and day are not padded: month 3 and day 5 give "3月5日". No date gives an empty text.
    return date ? std::to_string(date->month) + "月" + std::to_string(date->day) + "日" : std::string();
}

// A null answer is ignored and the last one stays. The stored answer is read again later by
// ShowKing and by the record button, so it must be set before the mode is drawn.
void BattleCrossFightTableViewScript::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightTableListResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    setPlayerText(labelTitle, r.Title().value_or(""));
    // matches dereferences the match list and champion the king without a check of their own, so
    // knockoutView must pick those modes just when these parts are present.
    switch (protocol::rules::pvp::knockoutView(r)) {
    case protocol::rules::pvp::KnockoutView::Groups: groups(r); break;
    case protocol::rules::pvp::KnockoutView::Matches: matches(r); break;
    case protocol::rules::pvp::KnockoutView::Champion: champion(r); break;
    case protocol::rules::pvp::KnockoutView::TitleOnly: break;
    }
}

void BattleCrossFightTableViewScript::groups(const messages::NewCrossServerKingsFightTableListResponse& r) {
    const auto& list = r.KonckoutMatch();
    // Up to three groups, as many as the server sent.
    for (std::size_t i = 0; list && i < std::min<std::size_t>(list->size(), 3); ++i) {
        const auto& group = (*list)[i];
        // A group without a win or a loss is passed over and its labels stay untouched. 0 wins and
        // 1 loss is drawn, 0 and 0 is not.
        if (!group || (group->Win_num() <= 0 && group->Fail_num() <= 0)) continue;
        if (i < KonckoutMatchLogs.size()) show(KonckoutMatchLogs[i], true);
        if (auto* win = at(winNums, i)) win->setText(std::to_string(group->Win_num()));
        if (auto* lose = at(loseNums, i)) lose->setText(std::to_string(group->Fail_num()));
        // The lowest label is the required number followed by the promotion text. Without a
        // promotion text it keeps its earlier content.
        if (group->Promoted())
            if (auto* lowest = at(labelLowests, i)) lowest->setText(group->Require_num().value_or("") + *group->Promoted());
    }
}

void BattleCrossFightTableViewScript::matches(const messages::NewCrossServerKingsFightTableListResponse& r) {
    const auto& list = r.ListTable();
    show(btnFightLogSelf, true);
    if (labelBattleTitle) {
        Utils::SetActive(&labelBattleTitle->node(), true);
        setPlayerText(labelBattleTitle, r.Fight_times().value_or(""));
    }
    setPlayerText(labelTimeTile, r.NextGameMsg().value_or(""));
    // An answer without a time leaves fightTimeValue as it stands, and the countdown below is then
    // started from the value held.
    if (r.__isset.nextGameTime) {
        if (labelTime) Utils::SetActive(&labelTime->node(), true);
        fightTimeValue = static_cast<std::int32_t>(r.NextGameTime());
    }
    startCountdown(*this, fightTimeValue, [this] { UpdateCountryFightTime(); });

    const std::size_t n = list->size();
    int component = 0;
    // The list prefabs are numbered on from kOneMatch: 1 match loads 72047, 2 load 72048, 4 load
    // 72049 and 8 load 72050. These counts load a new list even when one is held.
    switch (n) {
    case 1: component = kOneMatch; break;
    case 2: component = kOneMatch + 1; break;
    case 4: component = kOneMatch + 2; break;
    case 8: component = kOneMatch + 3; break;
    // Three matches with no list held load 72049, the list for four. With a list held, component
    // stays 0 and that list is filled again.
    default:
        // Another count uses the list held; a screen without one takes the smallest that fits.
        if (!battleCrossFightTableList) component = n <= 1 ? kOneMatch : n <= 2 ? kOneMatch + 1 : n <= 4 ? kOneMatch + 2 : kOneMatch + 3;
        break;
    }
    // The old list is destroyed and its reference cleared before the new one is made. If the
    // prefab or its component is missing, no list is held and the fill below is skipped.
    if (component != 0) {
        if (BattleCrossFightTableListScript* old = battleCrossFightTableList.get()) old->node().destroyNow();
        battleCrossFightTableList = {};
        const auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(component);
        if (platform::Node* made = Utils::getInst(tmpl, &node()))
            if (auto* made_list = made->getComponent<BattleCrossFightTableListScript>()) {
                // The parent must be set before setFightTableList runs, because the fill copies it
                // into the rows.
                made_list->MParnt = this;
                battleCrossFightTableList = made_list;
            }
    }
    if (BattleCrossFightTableListScript* held = battleCrossFightTableList.get()) held->setFightTableList(list);
}

void BattleCrossFightTableViewScript::champion(const messages::NewCrossServerKingsFightTableListResponse& r) {
    const auto& king = *r.KingUser();
    // This replaces the title that setResponse has just written from the answer.
    setPlayerText(labelTitle, constText(kChampionTitle));
    show(kingUser, true);
    // These labels belong to the matches mode, which may have been shown on the same screen
    // before.
    for (platform::ui::Label* hidden : {labelTimeTile.get(), labelTime.get(), labelBattleTitle.get()})
        if (hidden) Utils::SetActive(&hidden->node(), false);
    setPlayerText(kingName, king.UserName().value_or(""));
    setPlayerText(fightingCapacity, std::to_string(king.Fighting_capacity()));
    setPlayerText(activityNum, constText(kChampionLabel));
    setPlayerText(nextTime, constFormat(kNextEventText, {GetDataByLong(r.NextActiviTime())}));
    if (platform::ui::Texture* portrait = kingUserIcon.get()) {
        // The portrait keeps its one material; only the picture changes.
        const std::string path = "Login/Player-" + std::to_string(king.Icon());
        portrait->shader = manager::Param::ShaderNames[0];
        // A picture that can't be loaded leaves an empty path instead of the name of a missing
        // one.
        portrait->texturePath = Utils::LoadTextureAsResource(path) ? path : "";
    }
    // A later answer replaces the champion's fights rather than adding them again.
    for (auto& ref : kingRows)
        if (kingwar::KingFightLogItem* row = ref.get()) row->node().destroyNow();
    kingRows.clear();
    // The old rows are gone by now, so an answer without fights leaves the champion with an empty
    // grid.
    if (!r.ChampionListFightLog() || !kingFightGrid) return;
    const auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kChampionRow);
    for (const auto& log : *r.ChampionListFightLog()) {
        // kingLongId belongs to the row class and not to a single row, so it is in place before
        // the row is made and given its log.
        kingwar::KingFightLogItem::kingLongId = king.User_id();
        auto* row = Utils::getInst<kingwar::KingFightLogItem>(tmpl, &kingFightGrid->node());
        if (!row) continue;
        row->setResponse(log);
        row->MParent = this;
        kingRows.emplace_back(row);
    }
    kingFightGrid->reposition();
}

void BattleCrossFightTableViewScript::UpdateCountryFightTime() {
    // The remaining time is clamped for display, so a value of -1 is written as 0.
    tickCountdown(*this, fightTimeValue, labelTime, [](std::int32_t s) { return Utils::GetDurationTimeString(std::max(s, 0)); });
}

void BattleCrossFightTableViewScript::OnClick(int keyEvent) {
    SceneManager* sm = SceneManager::Instance();
    switch (keyEvent) {
    case 0: OnBack(); break;
    case 1: openHelp(com::oru::data::ScenePrefabManager::Instance().GetItem(screens::kHelpText)); break;
    case 2:
        // The table is hidden here and not closed, so that the record's OnExit can show it again.
        RequestFactory::SendNewCrossServerKingsFightRequest(kOwnRecord, -1, -1, -1, -1, std::nullopt);
        Utils::SetActive(&node(), false);
        break;
    case 3: {
        // The record is loaded before this screen closes, because its list and counts are copied
        // from the table's own answer and labels.
        auto* record = sm ? dynamic_cast<BattleCrossRecordSelfScript*>(sm->loadScene(screens::kCrossRecord)) : nullptr;
        if (!record) break;
        const auto& groups = response ? response->KonckoutMatch() : nullptr;
        // Index 2 is the third group. With fewer groups, or an empty third one, null is passed and
        // setListLog leaves the record as it is.
        record->setListLog(groups && groups->size() > 2 && (*groups)[2] ? (*groups)[2]->ListFightLog() : nullptr);
        // The counts are copied after setListLog, since that call writes or blanks the same two
        // labels in modes 3 and 4.
        if (record->winNum && at(winNums, 2)) record->winNum->setText(winNums[2]->text);
        if (record->loseNum && at(loseNums, 2)) record->loseNum->setText(loseNums[2]->text);
        OnBack();
        break;
    }
    default: break;
    }
}

void BattleCrossFightTableViewScript::OnExit() {
    showAgain(screens::kCrossEntry);
    OnBack();
    if (SceneManager* sm = SceneManager::Instance()) sm->RemoveScene(screens::kCrossEntry);
}

void BattleCrossFightTableViewScript::ShowKing() {
    // openProfile does the final check, so a champion who looks at himself opens nothing.
    if (response && response->KingUser()) openProfile(response->KingUser()->User_id());
}

// ---- the own record -------------------------------------------------------------------------

std::string BattleCrossRecordSelfScript::ResultText(std::uint8_t state) {
    // A state other than 1 or 2 gives an empty text.
    if (state == 1) return constText(kWinText);
    if (state == 2) return constText(kLossText);
    return {};
}

// Sends the fight's id with the other ids left at -1. The result is true once the request is sent,
// even if the parent screen is gone and nothing is closed.
bool RecordRow::replay(std::uint8_t type) {
    if (!response) return false;
    RequestFactory::SendNewCrossServerKingsFightRequest(type, -1, -1, response->Fight_id(), -1, std::nullopt);
    if (BattleCrossRecordSelfScript* record = MParnt.get()) record->OnBack();
    return true;
}

void BattleCrossRecordSelfItemTop::setResponce(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value) {
    response = std::move(value);
    if (!response) return;
    const auto& l = *response;
    setPlayerText(labelFightName, l.Fight_name().value_or(""));
    setPlayerText(labelUserName, constFormat(kFightersText, {l.User_name().value_or(""), l.Target_name().value_or("")}));
    // The own id is read through the parent, so MParnt must be set before this call; without a
    // parent it counts as 0.
    const std::int64_t own = MParnt ? MParnt->userLongId : 0;
    std::uint8_t shown = l.State();
    // The logged state is seen from the first fighter. When the player is the target it is turned
    // round: a logged 2 is shown as 1, a win, and a logged 1 as 2, a loss.
    if (l.User_id() != own && l.Target_user_id() == own) shown = l.State() == 2 ? 1 : 2;
    setPlayerText(labelResult, BattleCrossRecordSelfScript::ResultText(shown));
}

void BattleCrossRecordSelfItemTop::ShowFightLog() {
    // The lock is set when a replay was really asked for; a row without a fight leaves it alone.
    if (replay(kReplay)) GameCache::IsLockFightResult = true;
}

void BattleCrossRecordSelfItemScript::setResponce(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value) {
    response = std::move(value);
    if (!response) return;
    // The plain row names just the target and shows the state as logged, without turning it round.
    setPlayerText(labelUserName, response->Target_name().value_or(""));
    setPlayerText(labelResult, BattleCrossRecordSelfScript::ResultText(response->State()));
}

void BattleCrossRecordSelfItemScript::ShowFightLog() { replay(kReplay); }

void BattleCrossRecordSelfScript::setListLog(std::shared_ptr<CrossLogList> value) {
    // A null list keeps the current rows and counts.
    if (!value) return;
    listLog = std::move(value);
    // The own id is set before the rows are built, because the logged rows compare the fighters
    // with it.
    userLongId = ownLongId();
    // A later list replaces the rows rather than adding a second set.
    for (auto& ref : rows)
        if (platform::Node* row = ref.get()) row->destroyNow();
    rows.clear();
    const std::uint8_t mode = typeFight;
    // Mode 3 counts results for the own player. A missing log or an outcome that is neither win
    // nor loss adds to neither count: two wins, one loss and one missing log show 2 and 1.
    if (mode == 3) {
        int wins = 0, losses = 0;
        for (const auto& l : *listLog) {
            if (!l) continue;
            const auto outcome = protocol::rules::pvp::fightOutcomeFor(*l, userLongId);
            wins += outcome == protocol::rules::pvp::FightOutcome::Win;
            losses += outcome == protocol::rules::pvp::FightOutcome::Loss;
        }
        setPlayerText(winNum, std::to_string(wins));
        setPlayerText(loseNum, std::to_string(losses));
        setPlayerText(topTitle, constText(kRecordTitle));
        setPlayerText(menuTitle, constText(kLogsTitle));
    } else if (mode == 4) {
        // Mode 4 lists opponents, so the counts are blanked.
        setPlayerText(winNum, "");
        setPlayerText(loseNum, "");
        setPlayerText(menuTitle, constText(kOpponentsTitle));
    }
    if (!grid) return;
    const bool logged = mode == 3 || mode == 4;
    // Prefab and row component go together: kRow is searched for the Top component, kPlainRow for
    // the plain one.
    const auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(logged ? kRow : kPlainRow);
    for (const auto& l : *listLog) {
        platform::Node* row = Utils::getInst(tmpl, &grid->node());
        if (!row) continue;
        // The node is remembered before its component is looked up, so a row without the component
        // is also destroyed with the next list.
        rows.push_back(row->ref());
        if (logged) {
            if (auto* item = row->getComponent<BattleCrossRecordSelfItemTop>()) {
                // The parent comes first, since setResponce reads the own id from it.
                item->MParnt = this;
                item->setResponce(l);
            }
        } else if (auto* item = row->getComponent<BattleCrossRecordSelfItemScript>()) {
            item->MParnt = this;
            item->setResponce(l);
        }
    }
    grid->reposition();
}

void BattleCrossRecordSelfScript::OnExit() {
    // This brings back a table that its record button hid. If the table was closed instead,
    // showAgain finds no screen and does nothing.
    showAgain(screens::kCrossFightTable);
    OnBack();
}

}  // namespace com::varn::pvp::cross
