/*
 * Runs the arena screen: a strip of player cards, a fight log, the reward countdown and the
 * player's own figures. Requests go out through RequestFactory; a ranking answer enters at
 * setResponse, which keeps it and redraws through SetViewInfo and OnUpdateOffset. The kept
 * response is also working state: the second ticker lowers its reward time, and its log list is
 * emptied once shown. Gold, challenge count and cooldown arrive separately, through the
 * registrations made in _OnStart and taken back in _OnDestroy.
 */
#include "pvp/arena/ArenaViewScript.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/targets/SocialTargets.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/ui/Controls.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/pvp/Arena.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/pvp/StandingsRules.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::pvp::arena {

using com::varn::data::cache::CDTimeItem;
using com::varn::data::cache::CDTimeManager;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::io::RequestFactory;
using manager::SceneManager;
using manager::Utils;

namespace {

using com::varn::manager::setPlayerText;

using com::oru::data::constFormat;
using com::oru::data::constText;


std::int32_t ownUserId() { return PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id)); }

// Does nothing when there is no scene manager or when the loaded scene is not a profile viewer.
void openProfile(std::int32_t userId) {
    SceneManager* sm = SceneManager::Instance();
    if (auto* profile = sm ? dynamic_cast<manager::targets::IPlayerViewer*>(sm->loadScene(screens::kPlayerViewer))
                           : nullptr)
        profile->setUserID(userId);
}

}  // namespace

// ---- a card ---------------------------------------------------------------------------------

void ArenaPlayerInfoScript::Init(platform::Color color) {
    // The texts need a response, but the colour below is applied either way.
    // SetBackgroundColoyByOfficial calls this for each card after every strip update, so the texts
    // are rewritten along with the bands.
    if (response) {
        setPlayerText(labelName, response->Name().value_or(""));
        setPlayerText(labelLevel, constFormat(kLevelText, {std::to_string(response->Lvl())}));
        setPlayerText(labelRank, std::to_string(response->Ranking_id()));
        if (platform::ui::Sprite* icon = spriteHeadIcon.get())
            Utils::ChangeGeneralSpriteIcon(*icon, std::to_string(response->Icon()));
        setPlayerText(labelOfficel, response->Official().value_or(""));
        // A player does not challenge himself: his own card offers no challenge.
        Utils::SetActive(buttonFight.get(), response->User_id() != ownUserId());
    }
    if (platform::ui::Sprite* back = spriteBackground.get()) back->setColor(color);
    m_officialColor = color;
}

void ArenaPlayerInfoScript::SetPlayerInfo(std::shared_ptr<messages::PlayerInfoResponse> value, platform::Color color) {
    setResponse(std::move(value));
    Init(color);
}

void ArenaPlayerInfoScript::OnPressFight() {
    if (!response) return;
    SceneManager* sm = SceneManager::Instance();
    // The count is tested before the card's owner, so a player with no challenges left gets that
    // tip even on his own card. Both cases return before the request, whether or not a scene
    // manager is there to show the tip.
    if (PropertyAsInt32(PlayerManager::instance().GetProperty(Property::challenge_num)) == 0) {
        if (sm) sm->AddTips(constText(kNoChallengeText));
        return;
    }
    if (response->User_id() == ownUserId()) {
        if (sm) sm->AddTips(constText(kOwnCardText));
        return;
    }
    // The rank sent is the one held by this card, which may be older than the player's present
    // rank.
    RequestFactory::SendRankingRequest(kChallenge, response->User_id(), response->Ranking_id());
}

void ArenaPlayerInfoScript::OnPressGeneralInfo() {
    if (response && response->User_id() != ownUserId()) openProfile(response->User_id());
}

// ---- a log line -----------------------------------------------------------------------------

void ArenaFightInfoScript::setResponse(std::shared_ptr<messages::RankingFightLogResponse> value) {
    response = std::move(value);
    Init();
}

void ArenaFightInfoScript::Init() {
    if (!response) return;
    setPlayerText(labelText, constFormat(protocol::rules::pvp::rankingFightLogTextId(*response),
                                         {response->Target_name().value_or("")}));
}

void ArenaFightInfoScript::OnPressBattle() {
    if (response) RequestFactory::sendInquiresFightRequest(response->Fight_id(), 0);
}

// ---- the screen -----------------------------------------------------------------------------

std::string ArenaViewScript::CardName(std::int32_t rank) {
    // A larger rank number gives a smaller name: rank 1 becomes 2147483646 and rank 5 becomes
    // 2147483642. Sorted by name, the worst rank comes first, the same direction as the sort in
    // OnUpdateOffset. Clamping at 0 keeps the difference within ten digits, and the zero padding
    // makes text order equal number order.
    char name[16];
    std::snprintf(name, sizeof name, "%010lld", static_cast<long long>(INT_MAX) - std::max(rank, 0));
    return name;
}

std::string ArenaViewScript::LogLineName(std::int64_t made) {
    // Counts down from the largest 64-bit value, so a later line sorts before an earlier one: 0
    // ends in 807 and 1 ends in 806. That value has 19 digits, which is the padded width and fits
    // the buffer with its terminator.
    char name[24];
    std::snprintf(name, sizeof name, "%019lld", static_cast<long long>(LLONG_MAX - std::max<std::int64_t>(made, 0)));
    return name;
}

void ArenaViewScript::_OnStart() {
    SceneViewer::_OnStart();
    auto& task = GameCache::cachedSceneInfoFromTask;
    // A pending task target that names this screen has been reached, so it is dropped; one that
    // names another screen stays.
    if (task && !task->empty() && task->front() == screens::kArenaViewScript) task.reset();
    RequestFactory::SendRankingRequest(kQuery, 0, 0);
    CDTimeManager::instance().regist(this);
    auto& players = PlayerManager::instance();
    players.Regist(Property::gold, this, true);
    players.Regist(Property::ranking_id, this, true);
    players.Regist(Property::challenge_num, this, true);
}

void ArenaViewScript::_OnDestroy() {
    // Each registration handed out this object's address, so all of them are withdrawn before the
    // base class tears the screen down. The ticker exists only if a response came, and may already
    // be gone, hence the check.
    CDTimeManager::instance().unregist(this);
    auto& players = PlayerManager::instance();
    players.Unregist(Property::gold, this);
    players.Unregist(Property::ranking_id, this);
    players.Unregist(Property::challenge_num, this);
    if (auto* ticker = m_ticker.get()) ticker->Unregist(this);
    SceneViewer::_OnDestroy();
}

void ArenaViewScript::setResponse(std::shared_ptr<messages::RankingResponse> value) {
    if (!value) return;
    response = std::move(value);
    // isInitView is 0 before anything has arrived, 1 when the first response was drawn before the
    // screen came to the front, and 2 once it has been there. Later responses leave it at 2.
    if (isInitView == 0) isInitView = 1;
    // The countdown starts with the first response, also when the screen came to the front
    // before it arrived.
    if (!m_ticker) {
        SceneManager* sm = SceneManager::Instance();
        if (auto* ticker = sm ? sm->SecondUpdater() : nullptr) {
            m_ticker = ticker;
            ticker->Regist(this);
        }
    }
    SetViewInfo(*response);
}

void ArenaViewScript::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    // In state 1 the response has only just been drawn, so the first arrival at the front skips
    // the redraw. Each later one redraws, with the reward time as the ticker has left it.
    if (response && isInitView == 2) SetViewInfo(*response);
    isInitView = 2;
}

void ArenaViewScript::OnBack() {
    SceneViewer::OnBack();
    RequestFactory::SendRankingRequest(kLeave, 0, 0);
}

void ArenaViewScript::OnNum() { RequestFactory::SendRankingRequest(kChallengeCount, 0, 0); }

void ArenaViewScript::OnHeroesList() {
    if (SceneManager* sm = SceneManager::Instance()) sm->loadScene(screens::kArenaHeroesScript);
}

void ArenaViewScript::Send(std::uint8_t type, std::int32_t targetId, std::int32_t targetRank) {
    RequestFactory::SendRankingRequest(type, targetId, targetRank);
}

// Picks one of four texts by the time left: 0 seconds takes text 0, 200000 takes text 1 (48 hours
// or more), 100000 takes text 2 (25 hours or more), and 3600 fills the duration into text 3.
std::string ArenaViewScript::SetRewardTime(std::int32_t seconds) {
    // The texts are looked up once. A missing array is remembered as an empty list, and every
    // index then gives an empty string.
    if (!mTempleteTimeStringList) {
        auto list = com::oru::data::ConstDict::Instance().GetArray(kTimeTexts);
        mTempleteTimeStringList = list ? *list : std::vector<std::string>{};
    }
    const auto& texts = *mTempleteTimeStringList;
    const auto at = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    if (seconds < 1) return at(0);
    if (seconds >= 172800) return at(1);
    if (seconds >= 90000) return at(2);
    return platform::lang::formatComposite(at(3), {Utils::GetDurationTimeString(seconds)});
}

// Uses the award_info kept by SetViewInfo, so a tick rebuilds only the time part. SetViewInfo must
// therefore set award_info before it calls this.
void ArenaViewScript::writeRankLine(std::int32_t seconds) {
    setPlayerText(labelRankInfo, constFormat(kRankLineText, {award_info, SetRewardTime(seconds)}));
}

void ArenaViewScript::SetViewInfo(messages::RankingResponse& r) {
    award_info = constFormat(kRewardText, {Utils::GetValString(r.Award_money(), kValueThreshold),
                                      Utils::GetValString(r.Award_prestige(), kValueThreshold),
                                      r.Award_msg().value_or("")});
    writeRankLine(r.Rewards_time());
    setPlayerText(labelPlayerRank, std::to_string(r.Ranking_id()));

    if (const auto& logs = r.RankingFightList(); logs && !logs->empty()) {
        const auto lineTemplate = Utils::LoadResource(prfabsFightLog);
        // Walks the list from its end so that its first entry is added last and gets the smallest
        // name. With entries A and B, B takes count 0 and A takes count 1, so A sorts ahead of B.
        for (auto it = logs->rbegin(); it != logs->rend(); ++it) {
            if (!*it || !gridFight) continue;
            auto* line = Utils::getInst<ArenaFightInfoScript>(lineTemplate, &gridFight->node());
            if (!line) continue;
            line->setResponse(*it);
            line->node().setName(LogLineName(fightLogConut));
            ++fightLogConut;
            fightLogList.emplace_back(line);
            // The front of fightLogList is the line added longest ago, so the cap drops the oldest
            // ones. The counter keeps rising regardless, and names do not repeat after a removal.
            while (fightLogList.size() > kMaxLogLines) {
                if (ArenaFightInfoScript* first = fightLogList.front().get()) first->node().destroyNow();
                fightLogList.erase(fightLogList.begin());
            }
        }
        // A later redraw of the same response adds no line twice.
        logs->clear();
        if (gridFight) gridFight->reposition();
    }
    OnUpdateOffset(r);
}

void ArenaViewScript::OnUpdate() {
    // At 1 the value drops to 0 and the final text is written; the next tick stops here, so the
    // time never goes below zero.
    if (!response || response->Rewards_time() < 1) return;
    // The label follows the value it is lowered to, so that the count ends on the text of no
    // time left rather than on one second.
    response->setRewards_time(response->Rewards_time() - 1);
    writeRankLine(response->Rewards_time());
}

// The entry must not be null; the callers filter that out. The new card is not yet in playerList,
// so the caller has to add it, and its colour comes later from SetBackgroundColoyByOfficial.
ArenaPlayerInfoScript* ArenaViewScript::AddPlayer(const std::shared_ptr<messages::PlayerInfoResponse>& entry) {
    if (!grid) return nullptr;
    auto* card = Utils::getInst<ArenaPlayerInfoScript>(Utils::LoadResource(prfabsPlayer), &grid->node());
    if (!card) return nullptr;
    card->node().setName(CardName(entry->Ranking_id()));
    card->setResponse(entry);
    // All cards name the screen's node as their radio root, which makes their checkboxes one
    // group.
    if (auto* check = card->node().getComponentInChildren<platform::ui::UICheckbox>(true))
        check->radioButtonRoot = node().ref();
    return card;
}

// Updates the strip in one of three ways: the first list builds it, a risen player makes it slide
// to the new cards, and anything else refills the cards in place. An empty list leaves both the
// cards and the remembered rank as they were.
void ArenaViewScript::OnUpdateOffset(const messages::RankingResponse& r) {
    const auto& entries = r.PlayerList();
    if (!entries || entries->empty()) return;
    const auto live = [](const platform::ComponentRef<ArenaPlayerInfoScript>& ref) { return ref.get() != nullptr; };
    // The code below dereferences the references without checking them, so those to destroyed
    // cards must go first.
    std::erase_if(playerList, [&](const auto& ref) { return !live(ref); });

    if (!hasPlayerList) {
        hasPlayerList = true;
        for (const auto& entry : *entries)
            if (entry)
                if (ArenaPlayerInfoScript* card = AddPlayer(entry)) playerList.emplace_back(card);
        if (grid) grid->reposition();
    } else if (r.Ranking_id() < ranking_id && entries->size() >= kStripCards && r.Ranking_id() >= kSlideFromRank) {
        std::vector<std::shared_ptr<messages::PlayerInfoResponse>> unmatched;
        for (const auto& entry : *entries) {
            if (!entry) continue;
            auto card = std::find_if(playerList.begin(), playerList.end(), [&](const auto& ref) {
                // Cards are matched by user, not by place. A player already shown keeps his card
                // and gets the new data only if his rank changed; the others wait in unmatched.
                return ref->Response() && ref->Response()->User_id() == entry->User_id();
            });
            if (card == playerList.end())
                unmatched.push_back(entry);
            else if ((*card)->Response()->Ranking_id() != entry->Ranking_id())
                (*card)->setResponse(entry);
        }
        if (!unmatched.empty() && !playerList.empty()) {
            // Taken before cards are added and sorted, because afterwards another card may be at
            // the front. It anchors the whole row: card 0 stands at x0 and card 2 at x0 + 2 *
            // kCardSpacing.
            const float x0 = playerList.front()->node().localPosition().x;
            for (const auto& entry : unmatched)
                if (ArenaPlayerInfoScript* card = AddPlayer(entry)) playerList.emplace_back(card);
            const auto rankOf = [](const platform::ComponentRef<ArenaPlayerInfoScript>& ref) {
                return ref->Response() ? ref->Response()->Ranking_id() : 0;
            };
            // Orders the cards from the largest rank number to the smallest, so 50, 40, 30 run
            // left to right. Old cards that are to be trimmed must end up at the front, where
            // ResetPlayerList removes them.
            std::stable_sort(playerList.begin(), playerList.end(),
                             [&](const auto& a, const auto& b) { return rankOf(a) > rankOf(b); });
            for (std::size_t i = 0; i < playerList.size(); ++i) {
                platform::Node& n = playerList[i]->node();
                const platform::Vec3 p = n.localPosition();
                n.setLocalPosition({x0 + kCardSpacing * static_cast<float>(i), p.y, p.z});
            }
            // The number of cards beyond a full strip. A full strip that gains two cards gives n =
            // 2, and the panel springs two card widths to the left; with no surplus it stays where
            // it is.
            const auto n = static_cast<int>(playerList.size()) - static_cast<int>(kStripCards);
            if (n >= 1)
                if (platform::ui::ScrollView* panel = panelDrag.get()) {
                    const platform::Vec3 p = panel->node().localPosition();
                    panel->springTo({p.x - kCardSpacing * static_cast<float>(n), p.y, p.z}, n == 2 ? 3.0f : 5.0f);
                }
            // The surplus cards are kept until the delay has passed, so that they are still there
            // while the panel slides. This branch does not reposition the grid, since the places
            // were set by hand above.
            invoke("ResetPlayerList", kTrimDelay, [this] { ResetPlayerList(); });
        }
    } else {
        // i counts usable entries, not positions in the list. Three entries of which one is null
        // end with i = 2, so a strip of four cards loses its last two.
        std::size_t i = 0;
        for (const auto& entry : *entries) {
            if (!entry) continue;
            if (i < playerList.size())
                playerList[i]->setResponse(entry);
            else if (ArenaPlayerInfoScript* card = AddPlayer(entry))
                playerList.emplace_back(card);
            ++i;
        }
        // Cards beyond the new entries would show players who have left the strip.
        while (playerList.size() > i) {
            if (ArenaPlayerInfoScript* card = playerList.back().get()) card->node().destroyNow();
            playerList.pop_back();
        }
        if (grid) grid->reposition();
    }
    SetBackgroundColoyByOfficial();
    // Stored last, because the choice of branch above compares the new rank with the previous one.
    ranking_id = r.Ranking_id();
}

void ArenaViewScript::ResetPlayerList() {
    // Dead references are dropped first so that the size counts living cards only. If a refill has
    // shortened the strip in the meantime, the loop finds nothing to remove.
    std::erase_if(playerList, [](const auto& ref) { return ref.get() == nullptr; });
    while (playerList.size() > kStripCards) {
        if (ArenaPlayerInfoScript* card = playerList.front().get()) {
            Utils::SetActive(&card->node(), false);
            card->node().destroyNow();
        }
        playerList.erase(playerList.begin());
    }
}

// Gives neighbouring cards with the same title one colour and switches between two colours where
// the title changes. Titles A, A, B, own, B, C give first, first, second, own, second, first. The
// references must be live, which OnUpdateOffset ensures.
void ArenaViewScript::SetBackgroundColoyByOfficial() {
    if (playerList.empty()) return;
    const auto officialOf = [](const ArenaPlayerInfoScript& card) {
        return card.Response() ? card.Response()->Official().value_or("") : std::string();
    };
    const std::int32_t own = ownUserId();
    std::string previous = officialOf(*playerList.front());
    platform::Color current = kFirstBand;
    int counter = 0;
    for (const auto& ref : playerList) {
        ArenaPlayerInfoScript& card = *ref;
        if (card.Response() && card.Response()->User_id() == own) {
            // The own card leaves previous and counter alone, so it neither starts a band nor
            // breaks the one around it.
            card.Init(kOwnCard);
            continue;
        }
        const std::string title = officialOf(card);
        // The counter keeps the first coloured card in the first band even when the own card leads
        // the strip and has a different title.
        if (counter != 0 && title != previous) current = current == kFirstBand ? kSecondBand : kFirstBand;
        card.Init(current);
        previous = title;
        ++counter;
    }
}

void ArenaViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::gold)
        setPlayerText(labelPlayerGold, std::to_string(data::cache::PropertyAsInt64(&value)));
    else if (p == Property::challenge_num)
        setPlayerText(labelPlayerFightNum, std::to_string(data::cache::PropertyAsInt64(&value)));
}

// Returns true when the item is the arena's cooldown, even if there is no CDItem to show it.
// UpdateItemList relies on this to stop at the first match.
bool ArenaViewScript::takeCoolDown(const data::cache::ItemPtr& item) {
    if (!item || item->GetUpdateItemType() != data::cache::UpdateItemType::CDTime) return false;
    const auto* cd = dynamic_cast<const CDTimeItem*>(item.get());
    if (!cd || !cd->Response || cd->Response->Type() != kArenaCoolDown) return false;
    if (manager::CDListItemViewScript* row = CDItem.get()) row->setResponse(cd->Response);
    return true;
}

void ArenaViewScript::UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType) { takeCoolDown(item); }

void ArenaViewScript::UpdateItemList(const data::cache::ItemListPtr& items) {
    if (!items) return;
    for (const auto& item : *items)
        if (takeCoolDown(item)) return;
}

}  // namespace com::varn::pvp::arena
