/*
 * Runs the sign-up, information and betting screens of the king war and the fight-log rows they
 * share with the match log. Replies come in through setResponse, and button handlers send requests
 * or redraw from what was kept. The information screen is the most stateful: it merges replies for
 * its tabs into one kept response, so returning to a tab can draw without asking again, and one
 * label, one grid and one panel serve all tabs. Its kind must be set before a tab is chosen, since
 * requests carry it.
 */
#include "pvp/kingwar/KingWarViews.h"

#include <algorithm>

#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ScrollView.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/kingwar/KingWarText.h"

namespace com::varn::pvp::kingwar {

// ---- the fight-log row ----------------------------------------------------------------------

void KingItemFightLogScript::setResponse(const std::shared_ptr<messages::KingsFightLogResponse>& value) {
    if (!value) return;
    setPlayerText(LabelChangCi, value->Fight_name().value_or(""));
    setPlayerText(LabelDuiShou, constFormat(kFightersText, {value->User_name().value_or(""), value->Target_name().value_or("")}));
    // A state other than 0 or 1 leaves the result label as the template has it.
    if (value->State() == 0)
        setPlayerText(LabelJieGuo, constText(kFirstWonText));
    else if (value->State() == 1)
        setPlayerText(LabelJieGuo, constText(kSecondWonText));
    fight_id = value->Fight_id();
}

void KingItemFightLogScript::OnFight() {
    // An id of 0 means there is no fight to replay, so nothing is sent.
    if (fight_id != 0) RequestFactory::sendInquiresFightRequest(fight_id, 0);
}

// Rows are destroyed at once and not later, because fillRows lays out the grid in the same call
// and old nodes would still take up places. A reference whose row is already gone is simply
// dropped.
void KingItemFightLogScript::clearRows(Rows& rows) {
    for (auto& ref : rows)
        if (KingItemFightLogScript* row = ref.get()) row->node().destroyNow();
    rows.clear();
}

// Replaces whatever rows holds, so calling it twice does not double the list. With newestFirst the
// logs are walked from the end, which puts the last entry on top.
void KingItemFightLogScript::fillRows(Rows& rows, platform::ui::Grid& grid, const LogList& logs, bool newestFirst) {
    clearRows(rows);
    const auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kFightLogRow);
    const auto add = [&](const std::shared_ptr<messages::KingsFightLogResponse>& log) {
        platform::Node* row = Utils::getInst(tmpl, &grid.node());
        if (!row) return;
        if (auto* script = row->getComponent<KingItemFightLogScript>()) {
            script->setResponse(log);
            rows.emplace_back(script);
        }
    };
    if (newestFirst)
        std::for_each(logs.rbegin(), logs.rend(), add);
    else
        std::for_each(logs.begin(), logs.end(), add);
    // One layout pass after all rows are in place is enough.
    grid.reposition();
}

// ---- sign-up --------------------------------------------------------------------------------

void KingSignUpViewScript::buttonOff(int textId) {
    switchButton(buttonSignUp, false);
    setPlayerText(labelSignUp, constText(textId));
}

void KingSignUpViewScript::setResponse(std::shared_ptr<messages::KingsFightResponse> value) {
    if (!value) return;
    response = std::move(value);
    const messages::KingsFightResponse& r = *response;
    setPlayerText(labelTitle, r.Title().value_or(""));
    // The __isset flags tell a field that was sent from one that merely reads as 0. Without them a
    // reply lacking a type would be treated as type 0, the sign-up case.
    if (r.__isset.resType) {
        if (r.ResType() == 0) {
            setPlayerText(labelTip1, constText(kSignUpTip));
            if (r.__isset.state) {
                if (r.State() == 1) buttonOff(kSignedText);
                if (r.State() == 2) buttonOff(kClosedText);
            }
        } else if (r.ResType() == 2 && r.State() == 0) {
            buttonOff(kRewardTakenText);
        } else if (r.ResType() == 12) {
            // Type 12 takes away the sign-up button and the first tip, while the title and the
            // second tip are still filled.
            if (buttonSignUp) Utils::SetActive(&buttonSignUp->node(), false);
            if (labelTip1) Utils::SetActive(&labelTip1->node(), false);
        }
    }
    setPlayerText(labelTip2, r.Content().value_or(""));
}

void KingSignUpViewScript::OnKingOperation(int k) {
    if (!response) return;
    const std::uint8_t kind = response->Kings_fight_type();
    if (k == 2) {
        openInfo(kind, 2);
    } else if (k == 1) {
        // The kept reply decides what button 1 does: type 12 opens tab 3, and type 0 signs up only
        // in state 0, since states 1 and 2 have already turned the button off in setResponse.
        if (response->ResType() == 12)
            openInfo(kind, 3);
        else if (response->ResType() == 0 && response->State() == 0)
            RequestFactory::SendKingsFightRequest(1, 0, 0, 0, kind);
    }
}

void KingSignUpViewScript::OpenKingInfo() {
    if (platform::Node* info = objKingInfo.get()) Utils::SetActive(info, true);
}

void KingSignUpViewScript::CloseKingInfo() {
    if (platform::Node* info = objKingInfo.get()) Utils::SetActive(info, false);
}

// ---- information ----------------------------------------------------------------------------

void KingWarInfoViewScript::_OnAwake() {
    SceneViewer::_OnAwake();
    if (platform::ui::Panel* panel = panelInfo.get()) {
        // Records the panel's untouched position and clip region; OnOperation restores them on
        // each tab change, so the scroll offset of one tab does not carry over to the next.
        panelInitPoint = panel->node().localPosition();
        panelInitClipCenter = panel->clipCenter;
        panelInitClipSize = panel->clipSize;
    }
}

void KingWarInfoViewScript::setKings_fight_type(std::uint8_t value) {
    KingWarTop::setKings_fight_type(value);
    setPlayerText(labelTitle, constText(value == 0 ? kTitleText : kCrossTitleText));
}

void KingWarInfoViewScript::send(int reqType) {
    RequestFactory::SendKingsFightRequest(static_cast<std::uint8_t>(reqType), 0, 0, 0, kings_fight_type);
}

void KingWarInfoViewScript::setResType(int t) {
    // Stored before the checkbox is ticked, so an OnOperation call for the same tab returns at its
    // first test and sends no second request.
    resType = t;
    // Tab kFirstTab maps to checkbox 0. A tab without a checkbox ticks nothing, but its request is
    // still sent.
    const int index = t - kFirstTab;
    if (index >= 0 && static_cast<std::size_t>(index) < checkBoxs.size())
        if (platform::ui::UICheckbox* box = checkBoxs[static_cast<std::size_t>(index)].get()) box->Set(true, false);
    send(t);
}

void KingWarInfoViewScript::Clear() {
    if (labelKingSignUpReward) Utils::SetActive(&labelKingSignUpReward->node(), false);
    KingItemFightLogScript::clearRows(listInfos);
}

void KingWarInfoViewScript::dragSetUp() {
    platform::ui::Label* area = labelKingSignUpReward.get();
    if (!area) return;
    Utils::SetActive(&area->node(), true);
    makeDraggable(area->node());
}

// Takes away the drag handle and the collider but leaves the label visible, ready for text that
// needs no dragging.
void KingWarInfoViewScript::dragLoss() {
    platform::ui::Label* area = labelKingSignUpReward.get();
    if (!area) return;
    Utils::SetActive(&area->node(), true);
    if (auto* drag = area->node().getComponent<platform::ui::DragContents>()) drag->destroyNow();
    if (auto* box = area->node().getComponent<platform::ui::BoxCollider>()) box->destroyNow();
}

void KingWarInfoViewScript::OnOperation(int k) {
    if (k == resType) return;
    resType = k;
    // Must run before Clear: dragLoss switches the label on and Clear switches it off again. The
    // other way round, the old tab's text would stay visible until the new data arrives.
    dragLoss();
    if (platform::ui::Panel* panel = panelInfo.get()) {
        panel->node().setLocalPosition(panelInitPoint);
        panel->clipCenter = panelInitClipCenter;
        panel->clipSize = panelInitClipSize;
    }
    Clear();
    // Each tab draws from stored data when its field has already been received and asks the server
    // only otherwise. A field that came empty counts as received, so it is not requested again.
    switch (k) {
    case 2:
        if (IsHasKingSingUpRewardTips) {
            setPlayerText(labelKingSignUpReward, *IsHasKingSingUpRewardTips);
            // Needed because Clear has just hidden the label.
            if (labelKingSignUpReward) Utils::SetActive(&labelKingSignUpReward->node(), true);
        } else {
            send(2);
        }
        break;
    case 3:
        if (response && response->__isset.kingsFightLogList) drawLogs(); else send(3);
        break;
    case 4:
        if (response && response->__isset.betList) drawBets(); else send(4);
        break;
    case 5:
        if (response && response->__isset.bodyValueList) drawBodies(); else send(5);
        break;
    default: break;
    }
}

void KingWarInfoViewScript::setResponse(std::shared_ptr<messages::KingsFightResponse> value) {
    if (!value) return;
    // The first reply becomes the store for all tabs. Later ones only add the list that belongs to
    // their type, so a reply for one tab cannot wipe the data of another.
    if (!response) response = value;
    messages::KingsFightResponse& kept = *response;
    const messages::KingsFightResponse& r = *value;
    if (r.__isset.state) kept.setState(r.State());
    switch (r.ResType()) {
    case 2:
        if (r.__isset.content) IsHasKingSingUpRewardTips = r.Content().value_or("");
        break;
    case 3:
        if (r.__isset.kingsFightLogList) kept.setKingsFightLogList(r.KingsFightLogList());
        break;
    case 4:
        if (r.__isset.betList) kept.setBetList(r.BetList());
        break;
    case 5:
        if (r.__isset.bodyValueList) kept.setBodyValueList(r.BodyValueList());
        break;
    default: break;
    }
    // A reply for a tab the player has left is stored but not drawn. If tab 4 is chosen before the
    // logs of tab 3 arrive, tab 4 stays on screen, and going back to 3 draws the logs without a
    // request.
    if (r.ResType() != resType) return;
    switch (resType) {
    case 2: drawTips(true); break;
    case 3: drawLogs(); break;
    case 4: drawBets(); break;
    case 5: drawBodies(); break;
    default: break;
    }
}

void KingWarInfoViewScript::drawTips(bool withDrag) {
    if (IsHasKingSingUpRewardTips && withDrag) {
        setPlayerText(labelKingSignUpReward, *IsHasKingSingUpRewardTips);
        dragSetUp();
    } else {
        setPlayerText(labelKingSignUpReward, "");
        dragLoss();
    }
}

void KingWarInfoViewScript::drawLogs() {
    // A later reply for the shown tab replaces the rows rather than adding a second set.
    KingItemFightLogScript::clearRows(listInfos);
    const auto& logs = response ? response->KingsFightLogList() : nullptr;
    if (!logs || !LGrid) {
        setPlayerText(labelKingSignUpReward, "");
        dragLoss();
        return;
    }
    // Passes true to list the last fight first, unlike the match log screen, which keeps the order
    // of the reply.
    KingItemFightLogScript::fillRows(listInfos, *LGrid, *logs, true);
}

// Joins the bets from last to first with a blank line between them. A null or empty list shows the
// no-bets text instead.
void KingWarInfoViewScript::drawBets() {
    const auto& bets = response ? response->BetList() : nullptr;
    if (bets && !bets->empty()) {
        std::string joined;
        for (auto it = bets->rbegin(); it != bets->rend(); ++it) {
            if (!joined.empty()) joined += "\n\n";
            joined += *it;
        }
        setPlayerText(labelKingSignUpReward, joined);
        if (labelKingSignUpReward) Utils::SetActive(&labelKingSignUpReward->node(), true);
    } else {
        setPlayerText(labelKingSignUpReward, constText(kNoBetsText));
        dragLoss();
    }
}

void KingWarInfoViewScript::drawBodies() {
    if (response && response->__isset.bodyValueList && response->BodyValueList()) {
        std::string joined;
        // These lines keep the order of the reply, unlike the bets.
        for (const auto& line : *response->BodyValueList()) {
            if (!joined.empty()) joined += "\n\n";
            joined += line;
        }
        setPlayerText(labelKingSignUpReward, joined);
        dragSetUp();
    } else {
        setPlayerText(labelKingSignUpReward, "");
        dragLoss();
    }
}

// ---- bets -----------------------------------------------------------------------------------

std::string KingWarBetViewScript::PriceEndTips(std::int32_t m) {
    std::string out;
    if (m >= 10000) {
        out = std::to_string(m / 10000) + "亿";
        m %= 10000;
        if (m == 0) return out;
    }
    return out + std::to_string(m) + "万";
}

void KingWarBetViewScript::setInfo(std::size_t i, const std::string& value) {
    // Values beyond the labels the template provides are dropped, so a shorter template still
    // works.
    if (i < labelInfos.size()) setPlayerText(labelInfos[i], value);
}

void KingWarBetViewScript::setResponse(std::shared_ptr<messages::BetMsgResponse> value) {
    if (!value) return;
    response = std::move(value);
    const messages::BetMsgResponse& r = *response;
    setInfo(0, r.User_name().value_or(""));
    setInfo(1, constFormat(kLevelText, {std::to_string(r.User_level())}));
    setInfo(2, constFormat(kPowerText, {std::to_string(r.User_fighting_capacity())}));
    setInfo(3, constFormat(kBodyText, {PriceEndTips(r.Body_price())}));
    setInfo(4, r.Target_name().value_or(""));
    setInfo(5, constFormat(kLevelText, {std::to_string(r.Target_level())}));
    setInfo(6, constFormat(kPowerText, {std::to_string(r.Target_fighting_capacity())}));
    setInfo(7, constFormat(kBodyText, {PriceEndTips(r.Target_body_price())}));
    setInfo(8, Utils::GetValString(r.Bet_money_one(), kValueThreshold));
    setInfo(9, Utils::GetValString(r.Bet_money_two(), kValueThreshold));
    setInfo(10, Utils::GetValString(r.Bet_money_three(), kValueThreshold));
    against_id = r.Against_id();
    // Preselects the first stake and the first fighter, so the confirm button has a complete bet
    // even if nothing else is pressed. These fields must be set before showChoice, which reads
    // them.
    bet_money = r.Bet_money_one();
    bet_user_id = r.User_id();
    playerServerId = r.User_server_id();
    setPlayerText(labelMoney, "我的铜钱：" + std::to_string(data::cache::PropertyAsInt64(
                                               data::cache::PlayerManager::instance().GetProperty(data::cache::Property::money))));
    showChoice();
}

void KingWarBetViewScript::showChoice() {
    if (!response) return;
    const messages::BetMsgResponse& r = *response;
    // Compares the user id together with the server id: with id 5 on server 1 facing id 5 on
    // server 2, the user id alone would name the first fighter for both choices.
    const std::string fighter = bet_user_id == r.User_id() && playerServerId == r.User_server_id() ? r.User_name().value_or("")
                                                                                                     : r.Target_name().value_or("");
    setPlayerText(labelChoice, "押 " + fighter + " 胜，押注" + Utils::GetValString(bet_money, kValueThreshold) + "铜钱");
}

// Buttons 1 to 3 pick the stake and 4 and 5 the fighter, each leaving the other choice as it was,
// after which the summary line is redrawn. Button 9 sends the bet and closes the screen; other
// numbers change nothing.
void KingWarBetViewScript::OnBetOperation(int k) {
    if (!response) return;
    const messages::BetMsgResponse& r = *response;
    switch (k) {
    case 1: bet_money = r.Bet_money_one(); break;
    case 2: bet_money = r.Bet_money_two(); break;
    case 3: bet_money = r.Bet_money_three(); break;
    case 4:
        bet_user_id = r.User_id();
        playerServerId = r.User_server_id();
        break;
    case 5:
        bet_user_id = r.Target_user_id();
        playerServerId = r.Target_user_server_id();
        break;
    case 9:
        RequestFactory::SendKingsFightRequest(kBet, against_id, bet_user_id, bet_money, kings_fight_type, playerServerId);
        OnBack();
        return;
    default: return;
    }
    showChoice();
}

// Asks for the data of one match; the reply comes back through setResponse and fills the screen.
// The kind must be set beforehand, as it goes into this request.
void KingWarBetViewScript::SendKingsFightRequest(std::int32_t againstId, std::int32_t fighterId) {
    RequestFactory::SendKingsFightRequest(kAskBet, againstId, fighterId, 0, kings_fight_type);
}

}  // namespace com::varn::pvp::kingwar
