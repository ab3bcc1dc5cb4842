/*
 * Drives the king-war bracket with its match rows, the fight list of a match, the history, the
 * champion screen and the replay rows, and defines the helpers that open the information and
 * profile screens. Replies arrive through setResponse or SetMbInfo, which store what later clicks
 * need and redraw the labels. A click then turns that stored state into a request or another
 * screen. The kind of tournament is handed from the reply to the list, to its rows and on to the
 * screens they open, because the requests carry it.
 */
#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ScrollView.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/kingwar/KingWarText.h"
#include "pvp/kingwar/KingWarViews.h"

namespace com::varn::pvp::kingwar {

namespace {

std::int32_t ownUserId() {
    return data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id));
}

// Gives null when there is no scene manager, when no screen comes back, or when the screen is not
// a T, since dynamic_cast yields null for the last two. Callers therefore test the pointer before
// using it.
template <class T>
T* openScreen(int id) {
    SceneManager* sm = SceneManager::Instance();
    return sm ? dynamic_cast<T*>(sm->loadScene(id)) : nullptr;
}

}  // namespace

// The kind has to be set before the tab, because setResType sends the tab's request at once and
// that request carries the kind.
void openInfo(std::uint8_t kind, int tab) {
    if (auto* info = openScreen<KingWarInfoViewScript>(screens::kKingsInfo)) {
        info->setKings_fight_type(kind);
        info->setResType(tab);
    }
}

void makeDraggable(platform::Node& node) {
    auto* box = node.getComponent<platform::ui::BoxCollider>();
    if (!box) box = &node.addComponent<platform::ui::BoxCollider>();
    // Runs for an existing collider too, so the touch area follows the widgets when the text has
    // changed. Callers set the text first.
    box->fitToWidgets();
    if (!node.getComponent<platform::ui::DragContents>()) node.addComponent<platform::ui::DragContents>();
}

// An id of 0 stands for no player and does nothing. For the player's own id no profile opens, and
// an ownTip of 0 keeps even the tip away, which is how the match rows call it.
void openProfile(std::int32_t userId, int ownTip) {
    if (userId == 0) return;
    if (userId == ownUserId()) {
        if (ownTip != 0)
            if (SceneManager* sm = SceneManager::Instance()) sm->AddTips(constText(ownTip));
        return;
    }
    if (auto* profile = openScreen<manager::targets::IPlayerViewer>(screens::kPlayerViewer)) profile->setUserID(userId);
}

// ---- a match row ----------------------------------------------------------------------------

void KingWarRankItemScript::setResponse(std::shared_ptr<messages::KingsFightTableResponse> value) {
    if (!value) return;
    response = std::move(value);
    const messages::KingsFightTableResponse& m = *response;
    drawFighters(m.User_icon(), m.Target_user_icon(), m.User_name().value_or(""), m.Target_name().value_or(""));
    // An open match shows both names in green and enables the button only while IsBet is 1. With 2
    // the button is off and carries the bet-placed text; any other value leaves it off with the
    // usual text. A finished match gets its result drawn and an enabled button, which then leads
    // to the fight log.
    if (!m.IsFinish()) {
        setColor(labelPlayerName, kGreen);
        setColor(labelTargetName, kGreen);
        switchButton(buttonBet, m.IsBet() == 1);
        setPlayerText(labelButtonName, constText(m.IsBet() == 2 ? kBetPlacedText : kOpenText));
        return;
    }
    drawResult(m.State());
    switchButton(buttonBet, true);
}

// Uses the same two facts as setResponse to decide what the button does: a finished match opens
// its fights, an open one with IsBet 1 opens the bet screen, and anything else is ignored.
void KingWarRankItemScript::OnFight() {
    if (!response) return;
    if (response->IsFinish()) {
        if (auto* log = openScreen<KingWarFightLogViewScript>(screens::kKingsFightLog)) log->Kings_fight_type = Kings_fight_type;
        // The reply to this request fills the log screen. The row sends it itself, so the screen
        // only needs to be given the kind.
        RequestFactory::SendKingsFightRequest(KingWarFightLogViewScript::kMatchLogs, response->Against_id(), 0, 0,
                                              Kings_fight_type);
    } else if (response->IsBet() == 1) {
        if (auto* bet = openScreen<KingWarBetViewScript>(screens::kKingWarBetViewScript)) {
            // Comes before the request below, which puts the bet screen's own kind into the
            // message.
            bet->setKings_fight_type(Kings_fight_type);
            bet->SendKingsFightRequest(response->Against_id(), response->User_id());
        }
    }
}

void KingWarRankItemScript::OnSelectionPlayer(int k) {
    if (response) openProfile(k == 1 ? response->User_id() : response->Target_user_id(), 0);
}

// ---- a bracket component --------------------------------------------------------------------

void KingWarRankListScript::setFightTableList(
    const std::shared_ptr<std::vector<std::shared_ptr<messages::KingsFightTableResponse>>>& list) {
    if (!list) return;
    // A missing match hides its row like a row past the list.
    fillMatchRows(rankPlayers, *list, false, [this](KingWarRankItemScript& row, const auto& match) {
        row.Kings_fight_type = Kings_fight_type;
        row.setResponse(match);
    });
}

// ---- the bracket screen ---------------------------------------------------------------------

void KingWarRankViewScript::setResponse(std::shared_ptr<messages::KingsFightResponse> value) {
    if (!value) return;
    response = std::move(value);
    const messages::KingsFightResponse& r = *response;
    const std::uint8_t round = r.Fight_propress();
    bool choose = false;
    if (KingWarRankListScript* current = kR.get()) {
        if (current->Fight_propress == round) {
            current->setFightTableList(r.KingsFightList());
            current->Kings_fight_type = r.Kings_fight_type();
        } else {
            current->node().destroyNow();
            // Drops the reference to the destroyed component, so that nothing below or in the next
            // reply works on it.
            kR = {};
            choose = true;
        }
    } else {
        choose = true;
    }
    setPlayerText(labelTitle, r.Title().value_or(""));
    if (choose && round >= kFirstRound && round <= kLastRound) {
        // Rounds have consecutive component ids, and each kind shifts the whole block by
        // kKindComponentStep. For the second round of kind 1 this gives kFirstRoundComponent + 1 +
        // kKindComponentStep.
        const int id = kFirstRoundComponent + (round - kFirstRound) + kKindComponentStep * r.Kings_fight_type();
        const auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
        if (platform::Node* made = Utils::getInst(tmpl, &node()))
            if (auto* list = made->getComponent<KingWarRankListScript>()) {
                kR = list;
                // Set before the list is filled, because setFightTableList copies it into the
                // rows.
                list->Kings_fight_type = r.Kings_fight_type();
                list->setFightTableList(r.KingsFightList());
                // Remembers the round this component was made for; the next reply compares against
                // it to decide between refilling and replacing.
                list->Fight_propress = round;
            }
    }
    if (platform::ui::Label* tip = labelTip.get()) {
        const bool shown = r.State() != kFinalState;
        if (shown) setPlayerText(labelTip, r.Content().value_or(""));
        // Switches the label's parent rather than the label, so everything under that node
        // disappears together in the final state.
        if (platform::Node* parent = tip->node().parent()) Utils::SetActive(parent, shown);
    }
}

void KingWarRankViewScript::OnOperation(int k) {
    if (!response) return;
    if (k >= 2 && k <= 5) {
        openInfo(response->Kings_fight_type(), k);
    } else if (k == 6) {
        // Flips between 0 and 1 before the text and the request are made, so both speak of the new
        // half. Going from 0 to 1 shows the second-half text and asks for type kFirstHalf + 1.
        m_half = (m_half + 1) % 2;
        setPlayerText(labelRank, constText(m_half == 1 ? kSecondHalfText : kFirstHalfText));
        RequestFactory::SendKingsFightRequest(static_cast<std::uint8_t>(kFirstHalf + m_half), 0, 0, 0,
                                              response->Kings_fight_type());
    }
}

// ---- the fights of a match ------------------------------------------------------------------

void KingWarFightLogViewScript::setResponse(std::shared_ptr<LogList> value) {
    // Clearing comes before the checks, so an empty or null reply leaves an empty screen and not
    // the fights of the previous match.
    KingItemFightLogScript::clearRows(listInfos);
    if (!value || value->empty() || !grid) return;
    KingItemFightLogScript::fillRows(listInfos, *grid, *value, false);
}

void KingWarFightLogViewScript::OnBack() {
    KingItemFightLogScript::clearRows(listInfos);
    SceneViewer::OnBack();
}

void KingWarFightLogViewScript::setAgainst_id(std::int32_t againstId) {
    RequestFactory::SendKingsFightRequest(kMatchLogs, againstId, 0, 0, Kings_fight_type);
}

// ---- history --------------------------------------------------------------------------------

void KingHistoryViewScript::setKings_fight_type(std::uint8_t value) {
    KingWarTop::setKings_fight_type(value);
    RequestFactory::SendKingsFightRequest(kHistory, 0, 0, 0, value);
}

void KingHistoryViewScript::setResponse(std::shared_ptr<messages::KingsFightResponse> value) {
    if (!value || !value->KingsList() || value->KingsList()->empty()) return;
    const auto& kings = *value->KingsList();
    std::string lines;
    // Walks the list from its end, so the last entry becomes the top line. Entries 1:A and 2:B
    // give "2:B" above "1:A". Null entries are skipped without leaving a blank line.
    for (auto it = kings.rbegin(); it != kings.rend(); ++it) {
        if (!*it) continue;
        if (!lines.empty()) lines += "\n";
        lines += (*it)->Fight_times().value_or("") + ":" + (*it)->User_name().value_or("");
    }
    setPlayerText(labelHistory, lines);
    if (platform::ui::Label* label = labelHistory.get(); label && kings.size() >= kDragFrom) makeDraggable(label->node());
}

// ---- the champion ---------------------------------------------------------------------------

void KingChampionViewScript::SetMbInfo(std::shared_ptr<messages::KingsMoBaiResponse> info,
                                       const std::optional<std::string>& title) {
    if (!info) return;
    const messages::KingsMoBaiResponse& m = *info;
    // Both ids are kept for OnOperation, which worships the champion or opens either profile long
    // after this reply is gone.
    championId = m.User_id();
    runnerUpId = m.Secend_user_id();
    setPlayerText(labelTitle, title.value_or(""));
    setPlayerText(labelChampionName, m.User_name().value_or(""));
    setPlayerText(labelRunnerUpName, m.Secend_user_name().value_or(""));
    setPlayerText(labelMb1Num, constFormat(kWorshipsText, {std::to_string(m.Mobai_times())}));
    setPlayerText(labelViewTips, m.Award_str().value_or(""));
    if (spriteChampionIcon && spriteRunnerUpIcon) {
        spriteChampionIcon->setSpriteName(std::to_string(m.Icon()));
        spriteRunnerUpIcon->setSpriteName(std::to_string(m.Secend_icon()));
    }
    if (textureChampionIcon && textureRunnerUpIcon) {
        // Each portrait keeps its own material: a redraw only changes the picture it shows.
        const auto show = [](platform::ui::Texture& portrait, std::int32_t icon) {
            const std::string path = "Login/Player-" + std::to_string(icon);
            // A picture that cannot be loaded leaves the portrait as it was. Icon 3 looks for
            // "Login/Player-3".
            if (!Utils::LoadTextureAsResource(path)) return;
            portrait.shader = manager::Param::ShaderNames[0];
            portrait.texturePath = path;
        };
        show(*textureChampionIcon, m.Icon());
        show(*textureRunnerUpIcon, m.Secend_icon());
    }
    if (!m.IsCan()) {
        switchButton(buttonMB, false);
        setPlayerText(labelButton, constText(kWorshippedText));
    }
}

void KingChampionViewScript::profile(std::int32_t userId) { openProfile(userId, kOwnProfileText); }

void KingChampionViewScript::OnOperation(int k) {
    switch (k) {
    case 1: RequestFactory::SendKingsFightRequest(kWorship, 0, championId, 0, kings_fight_type); break;
    case 3:
        if (auto* history = openScreen<KingHistoryViewScript>(screens::kKingsHistory))
            history->setKings_fight_type(kings_fight_type);
        break;
    case 4: openInfo(kings_fight_type, kInfoLogTab); break;
    case 5: profile(championId); break;
    case 6: profile(runnerUpId); break;
    default: break;
    }
}

// ---- the reigning cross-server king's fights ------------------------------------------------

void KingFightLogItem::setResponse(std::shared_ptr<messages::NewCrossServerKingsFightLogResponse> value) {
    if (!value) return;
    response = std::move(value);
    // Names the king's opponent, whichever side the king fought on. With king 7, a fight of 7
    // against 9 and one of 9 against 7 both show the name of 9. kingLongId must be set before this
    // call.
    setPlayerText(mLabelTargetName, response->User_id() != kingLongId ? response->User_name().value_or("")
                                                                  : response->Target_name().value_or(""));
    setPlayerText(mLabelFightName, response->Fight_name().value_or(""));
}

void KingFightLogItem::OnLookLog() {
    if (!response) return;
    RequestFactory::SendNewCrossServerKingsFightRequest(kReplay, -1, -1, response->Fight_id(), -1, std::nullopt);
    SceneManager* sm = SceneManager::Instance();
    // The table is hidden and the result lock set only when that screen is found; otherwise the
    // replay request goes out alone.
    if (manager::SceneViewer* table = sm ? sm->getSceneViewer(screens::kCrossFightTable) : nullptr) {
        Utils::SetActive(&table->node(), false);
        GameCache::IsLockFightResult = true;
    }
}

}  // namespace com::varn::pvp::kingwar
