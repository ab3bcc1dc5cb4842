// Responses 122 to 186: the team dungeon list, function notices, strategies, awards, chat, the world
// collection, icons, announcements, the through-dungeon, payments, recruitment, hints, friends,
// the expedition, mini games, the king war, group battles and the standings.

#include "data/cache/FriendManager.h"
#include "protocol/rules/ScreenIds.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/MessageManager.h"
#include "dispatch/HandlerRows.h"
#include "framework/targets/PveTargets.h"
#include "framework/targets/PvpTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/SocialTargets.h"
#include "framework/targets/CountryTargets.h"
#include "framework/targets/LoginTargets.h"
#include "framework/dialog/DialogManager.h"
#include "game/FunctionManager.h"
#include "net/RequestFactory.h"
#include "protocol/account/Payment.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/account/Social.h"
#include "protocol/generals/Adviser.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/generals/Strategy.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/GuideOperation.h"
#include "protocol/items/Hint.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/items/Turnplate.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/DungeonWar.h"
#include "protocol/pve/Expedition.h"
#include "protocol/pve/MapItems.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/PickPeach.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/pvp/LaneBattle.h"
#include "protocol/pvp/Standings.h"
#include "protocol/pvp/WorldCollect.h"
#include "protocol/rules/pvp/StandingsRules.h"
#include "protocol/rules/generals/RosterRules.h"
#include "protocol/rules/items/NoticeRules.h"
#include "protocol/rules/pve/BossFightRules.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace com::varn::io::handlers {

namespace {

using com::varn::data::cache::FriendManager;
using com::varn::data::cache::MessageManager;
using com::varn::data::cache::MessageType;
using com::varn::data::cache::general::GeneralManager;
using com::varn::data::function::FunctionManager;
using com::varn::manager::dialog::DialogManager;
namespace rules = ::protocol::rules::generals;


// Hands one notice to FunctionManager and looks up no screen. The cast throws on a null or
// wrong-class struct, so setResponse gets a valid pointer.
void onOprationNotifyResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::OprationNotifyResponse>(response);
    FunctionManager::instance().setResponse(s);
}

// The list goes over whole, in one setResponses call, instead of entry by entry through the
// single-notice path above.
void onOprationNotifyListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::OprationNotifyListResponse>(response);
    FunctionManager::instance().setResponses(s);
}

// 126: one strategy changed: merged into the cached list, or the whole list asked for first.
void onPlayerStrategyResponse(ResponseParser&, const Struct& response) {
    // The cast comes first, so a wrong struct fails the row before the cache or the screen is
    // touched.
    auto s = as<msg::PlayerStrategyResponse>(response);
    // Null while the strategy screen is closed; the merge below still runs then, and just the last
    // step is skipped.
    auto* v = find<tg::IStrategyViewScript>(screens::kStrategyViewScript);
    const auto& cached = GameCache::playerStrategy;
    // With no cached struct there is nothing to merge into. The entry in s is not kept and the
    // screen is not told; onPlayerStrategyListResponse fills the cache when a list arrives.
    if (!cached) {
        RequestFactory::SendPlayerStrategyRequest(0, 0, 0);
        return;
    }
    // The cached struct can come without a list. An empty one is stored in the struct itself, so
    // the dereference below is valid and the new entry lands in the cache.
    if (!cached->ListStrategy())
        cached->setListStrategy(std::make_shared<std::vector<std::shared_ptr<msg::PlayerStrategyResponse>>>());
    // A reference, not a copy: the replacement or append below changes the cached list in place.
    auto& list = *cached->ListStrategy();
    // Matches by Strategy_id and skips null entries. With cached ids 3 and 7, an incoming 7
    // replaces the second entry where it stands, while an incoming 9 is appended as the third.
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const auto& e) { return e && e->Strategy_id() == s->Strategy_id(); });
    if (same != list.end())
        *same = s;
    else
        list.push_back(s);
    // Told after the merge, so a screen that reads the cache during this call finds the new entry
    // there.
    if (v) v->AddPlayerStrategy(s);
}

// 127: the new list replaces the cached struct outright. Entries merged earlier by response 126
// remain only if this list carries them too.
void onPlayerStrategyListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerStrategyListResponse>(response);
    // Stored even when the screen is closed, because response 126 needs a cached struct to merge
    // into.
    GameCache::playerStrategy = s;
    if (auto* v = find<tg::IStrategyViewScript>(screens::kStrategyViewScript)) v->UpdatePlayerStrategyList(s, true);
}

// 128: an award menu entry used up.
void onAwardDeleteResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::AwardDeleteResponse>(response);
    auto& awards = GameCache::awards;
    // Finds the first non-null entry of the same Award_type, so one response removes at most one
    // entry even if the type occurs twice.
    auto same = std::find_if(awards.begin(), awards.end(),
                             [&](const auto& a) { return a && a->Award_type() == s->Award_type(); });
    // An unknown type leaves the list unchanged; erasing the end iterator would be undefined
    // behaviour.
    if (same != awards.end()) awards.erase(same);
    // Comes after the erase so that the button is refreshed against the shortened list. It also
    // runs when nothing matched.
    resetAwardButton();
    if (auto* v = find<tg::IAwardsViewScript>(screens::kAwards)) v->Init(0);
}

void onChatResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ChatResponse>(response);
    // The hooks pointer is tested first; without hooks the chat line is dropped, as this row keeps
    // no copy.
    if (auto* h = ResponseParser::hooks()) h->chatResponse(s);
}

void onBossFightPeopleNumberResponse(ResponseParser&, const Struct& response) {
    // The manager gets the screen id, the struct, the view's setter and the cache slot in one
    // call, instead of this row finding the view itself. The cast is an argument of that call, so
    // without a manager the struct is not even checked.
    if (auto* m = manager())
        m->openWithRecord(screens::kBossFight, as<msg::BossFightPeopleNumberResponse>(response),
                          &tg::IBossFightViewScript::setBossFightPeopleNumber, &GameCache::bossFightPeopleNumberResponse);
}

void onWorldCollectResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::WorldCollectResponse>(response);
    // The conquer screen has no fixed id here: findConquer asks the manager for the current one.
    // The result is null, and the response dropped, when that screen is not open or lacks this
    // interface.
    if (auto* v = findConquer<tg::IConquerMapView>()) v->setCollectResponse(s);
}

void onWorldCollectListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::WorldCollectListResponse>(response);
    // The class check has already run, so a wrong struct fails the row in this mode as well; a
    // valid list is simply ignored.
    if (GameCache::IsIOSChkMode) return;
    if (auto* v = findConquer<tg::IConquerMapView>()) v->setResponses(s);
}

void onIconListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::IconListResponse>(response);
    // A response without a list does nothing. Otherwise each non-null icon makes the same hook
    // call, in list order, that response 136 makes for its single icon.
    if (const auto& icons = s->IconList()) {
        auto* h = ResponseParser::hooks();
        for (const auto& icon : *icons)
            if (icon && h) h->setFunctionStateByOnline(icon->State(), icon->Operation_id());
    }
}

void onIconResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::IconResponse>(response);
    // The state goes first and the id second, as the hook declares them. Both are integers, so a
    // swap could compile unnoticed.
    if (auto* h = ResponseParser::hooks()) h->setFunctionStateByOnline(s->State(), s->Operation_id());
}

// 141: updates the through-dungeon screen that response 140 opens. If the screen has been closed
// meanwhile, the response is dropped and nothing is cached.
void onThroughDungeonGeneralResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ThroughDungeonGeneralResponse>(response);
    if (auto* v = find<tg::ITollgateViewScript>(screens::kThroughDungeon)) v->setTollgateResponse(s);
}

// 143: reaches the same screen as response 141 but through its own setter, and likewise does not
// open it.
void onThroughFightListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ThroughFightListResponse>(response);
    if (auto* v = find<tg::ITollgateViewScript>(screens::kThroughDungeon)) v->setTollgateFightList(s);
}

void onYeePayResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::YeePayResponse>(response);
    // Content is optional; a reply without it still opens the message, with an empty text.
    DialogManager::instance().OpenMessage(s->Content().value_or(""), "");
}

void onPlayerRecruitGeneralResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerRecruitGeneralResponse>(response);
    // The rule decides from the struct which of two flows asked for the general. The tavern offer
    // is cached and shown on an open screen; the exchange answer opens its screen and is not
    // cached here.
    switch (rules::recruitAnswerTarget(*s)) {
    case rules::RecruitAnswerTarget::TavernOffer:
        // Cached before the screen lookup, so the offer is kept even if the recruit screen is
        // closed.
        GameCache::RecruitGeneralList = s;
        if (auto* v = find<tg::IGeneralRecruitViewScript>(screens::kGeneralRecruitViewScript)) v->setResponse(s);
        break;
    case rules::RecruitAnswerTarget::ExchangeScreen:
        if (auto* v = open<tg::IRecruitViewScript>(screens::kRecruitViewScript)) v->setExchangeResponse(s);
        break;
    }
}

void onFunctionHintResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::FunctionHintResponse>(response);
    // Single hints and hint lists both go to MessageManager under AITip; the argument type picks
    // the overload.
    MessageManager::instance().acceptMessage(MessageType::AITip, s);
}

void onFunctionHintListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::FunctionHintListResponse>(response);
    // MessageManager takes base-class pointers, so the list is rebuilt with that element type. The
    // pointers are copied and the hints themselves stay shared.
    std::vector<std::shared_ptr<protocol::TBase>> list;
    // A missing list leaves the vector empty, and acceptMessage is still called with it.
    if (const auto& items = s->ListHint()) list.assign(items->begin(), items->end());
    MessageManager::instance().acceptMessage(MessageType::AITip, list);
}

void onQueryPlayerGeneralDetailResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::QueryPlayerGeneralDetailResponse>(response);
    // Shares its target with response 152, which delivers the player's details. Neither row opens
    // the screen, so a late answer does not bring it back.
    if (auto* v = find<tg::IPlayerViewer>(screens::kPlayerViewer)) v->UpdatePlayerGeneral(s);
}

void onFriendResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::FriendResponse>(response);
    FriendManager::instance().setResponse(s);
}

void onMyFriendsResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::MyFriendsResponse>(response);
    // Dereferencing needs no null test, because the cast either returns a valid pointer or throws.
    FriendManager::instance().ApplyMyFriends(*s);
}

// 156: the expedition boss on the boss-fight screen: its menu built from the struct first.
void onExpeditionResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ExpeditionResponse>(response);
    // The expedition uses the boss-fight interface under a screen id of its own, kExpeditionFight,
    // so it is separate from the kBossFight screen of response 131.
    auto* v = open<tg::IBossFightViewScript>(screens::kExpeditionFight);
    if (!v) return;
    // The flag and the menu are set before setExpedition, so that the screen has both in place
    // when the expedition data arrives. Keep this order when adding a step.
    v->setIsWorldBoss(true);
    v->setBossFightMenu(protocol::rules::pve::bossMenuFromExpedition(*s));
    v->setExpedition(s);
}

void onExpeditionFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ExpeditionFightResponse>(response);
    // Unlike response 156, the fight and its result look for an open screen only. Once the player
    // has left it, both are dropped.
    if (auto* v = find<tg::IBossFightViewScript>(screens::kExpeditionFight)) v->setExpeditionFight(s);
}

void onExpeditionFightResultResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ExpeditionFightResultResponse>(response);
    if (auto* v = find<tg::IBossFightViewScript>(screens::kExpeditionFight)) v->setExpeditionFightResult(s);
}

void onGeneralPeirasmosResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::GeneralPeirasmosResponse>(response);
    // Goes to the general store and not to a screen, so it takes effect whichever screen is open.
    GeneralManager::instance().UpdateGeneralPeirasmos(s);
}

void onPickPeachResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PickPeachResponse>(response);
    // The screen may be open under its review variant's id. Looking up the plain id in review mode
    // would miss it and lose the response.
    if (auto* v = find<tg::IHuaRongDaoViewScript>(reviewed(screens::kHuaRongDaoViewScript))) v->setResponse(s);
}

void onTurnplateRankingListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::TurnplateRankingListResponse>(response);
    // Type 0 goes to the turntable itself and any other type to the ranking screen. The else
    // belongs to this test, so a type 2 list with the ranking screen closed is dropped, not handed
    // to the turntable.
    if (s->Ranking_type() != 0) {
        if (auto* v = find<tg::ITurntableRankViewScript>(screens::kTurntableRankViewScript)) v->setResponse(s);
    } else if (auto* v = find<tg::ITurntableViewScript>(screens::kTurntableViewScript)) {
        v->setRankListResponse(s);
    }
}

// 170: checked for its class and dropped.
void onKingsFightLogResponse(ResponseParser&, const Struct& response) { as<msg::KingsFightLogResponse>(response); }

// 171: checked for its class and dropped.
void onKingsFightTableResponse(ResponseParser&, const Struct& response) { as<msg::KingsFightTableResponse>(response); }

// 172: checked for its class and dropped.
void onKingsResponse(ResponseParser&, const Struct& response) { as<msg::KingsResponse>(response); }

// 173: the king war: the sign-up or rank screen by progress, then the screen of the reply type.
void onKingsFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::KingsFightResponse>(response);
    // Picks between the two screen sets below: type 0 uses the kKings ids, any other type the
    // kCrossKings ids.
    const bool first = s->Kings_fight_type() == 0;
    // Progress is read only when the server sent it, so an absent field is not taken for a real
    // value. This step and the switch below are independent: type 1 with progress 2 and ResType 9
    // opens kCrossKingsSignUp, then also updates the history screen if that is open.
    if (s->__isset.fight_propress) {
        const auto progress = s->Fight_propress();
        // Progress 1 and 2 open the sign-up screen, 3 to 6 the match table. A value outside these,
        // such as 0 or 7, opens nothing here.
        if (progress == 1 || progress == 2) {
            if (auto* v = open<tg::IKingSignUpViewScript>(first ? screens::kKingsSignUp : screens::kCrossKingsSignUp))
                v->setResponse(s);
        } else if (progress >= 3 && progress <= 6) {
            if (auto* v =
                    open<tg::IKingWarRankViewScript>(first ? screens::kKingsMatchTable : screens::kCrossKingsMatchTable))
                v->setResponse(s);
        }
    }
    // Runs whether or not progress was set. Of these cases only 8 opens a screen; the others
    // update one that is already open, under an id shared by both war types.
    switch (s->ResType()) {
    case 2:
    case 3:
    case 4:
    case 5:
        if (auto* v = find<tg::IKingWarInfoViewScript>(screens::kKingsInfo)) v->setResponse(s);
        break;
    case 8:
        if (auto* v =
                open<tg::IKingChampionViewScript>(first ? screens::kKingsChampion : screens::kCrossKingsChampion)) {
            // The war type is set before the champion data, so the view knows which war it shows
            // when SetMbInfo runs.
            v->setKings_fight_type(s->Kings_fight_type());
            v->SetMbInfo(s->KingsMoBaiResponse(), s->Title());
        }
        break;
    case 9:
        if (auto* v = find<tg::IKingHistoryViewScript>(screens::kKingsHistory)) v->setResponse(s);
        break;
    case 13:
        if (auto* v = find<tg::IKingWarFightLogViewScript>(screens::kKingsFightLog))
            v->setResponse(s->KingsFightLogList());
        break;
    // For any other reply type, the progress step above is all the response does.
    default:
        break;
    }
}

void onFirstPayGeneralListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::FirstPayGeneralListResponse>(response);
    // The view gets just the list of generals, not the response, so other fields of the struct do
    // not reach it.
    if (auto* v = open<tg::IGeneralListAttributeViewScript>(screens::kGeneralListAttributeViewScript))
        v->setgenerals(s->GeneralList());
}

void onSkipHintResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::SkipHintResponse>(response);
    // The else belongs to this test: an event hint whose dialog cannot be opened is dropped and
    // does not fall through to the activity cache.
    if (protocol::rules::items::skipHintAction(*s) == protocol::rules::items::SkipHintAction::EventDialog) {
        if (auto* v = open<tg::IDialogEventViewScript>(screens::kDialogEventViewScript)) v->setResponse(s);
    } else if (auto* h = ResponseParser::hooks()) {
        h->activityResponse(s);
    }
}

void onExclusiveOrdnanceTrainResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ExclusiveOrdnanceTrainResponse>(response);
    // Opens the screen or brings it forward, so a training reply shows up even if the player has
    // moved elsewhere.
    if (auto* v = open<tg::IExclusiveOrdnanceViewScript>(screens::kExclusiveOrdnanceViewScript)) v->setExclusiveResponse(s);
}

// 180 to 182 carry the objects, fights and actions of a group battle. Each has its own setter on
// the same open screen; nothing is stored here, so what arrives while it is closed is lost to it.
void onGVGObjectResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::GVGObjectResponse>(response);
    if (auto* v = find<tg::IGvgSceneView>(screens::kGvgSceneView)) v->setObjectResponse(s);
}

void onGVGFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::GVGFightResponse>(response);
    if (auto* v = find<tg::IGvgSceneView>(screens::kGvgSceneView)) v->setFightResponse(s);
}

void onGVGActionResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::GVGActionResponse>(response);
    if (auto* v = find<tg::IGvgSceneView>(screens::kGvgSceneView)) v->setActionResponse(s);
}

void onTopTypeResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::TopTypeResponse>(response);
    // The rule returns a screen id, but only kCountryAffairs is tested; every other result goes to
    // the standings screen. Neither is opened here, whereas response 184 opens the standings.
    if (protocol::rules::pvp::topTypeScreen(*s) == screens::kCountryAffairs) {
        if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) v->setTopResponse(s);
    } else if (auto* v = find<tg::IStandingViewScript>(screens::kStanding)) {
        v->setTopResponse(s);
    }
}

}  // namespace

// Ids that get no row here, such as 138, 139 or 142, are left untouched, and the table answers
// null for an id without a handler. A new response in this range needs its own set call.
void addRowsFrom122To186(HandlerTable& table) {
    // Without a Reach argument toScreen uses Shown: the list updates an open screen and is dropped
    // otherwise.
    table.set(122, toScreen<msg::DungeonWarListResponse, tg::IPropleDungeonListScript,
                            screens::kPropleDungeonListScript>);
    // Reach::Opened makes the response itself bring up the screen, so no earlier step has to open
    // it.
    table.set(123, toScreen<msg::PersonsDungeonListResponse, tg::IPeopleVierScript,
                            screens::kPeopleVierScript, Reach::Opened>);
    table.set(124, onOprationNotifyResponse);
    table.set(125, onOprationNotifyListResponse);
    table.set(126, onPlayerStrategyResponse);
    table.set(127, onPlayerStrategyListResponse);
    table.set(128, onAwardDeleteResponse);
    table.set(129, toScreen<msg::PlayerMapItemsResponse, tg::IMaterialDetailViewScript,
                            screens::kMaterialDetailViewScript, Reach::Opened>);
    table.set(130, onChatResponse);
    table.set(131, onBossFightPeopleNumberResponse);
    table.set(132, onWorldCollectResponse);
    table.set(133, onWorldCollectListResponse);
    table.set(134, toScreen<msg::WorldMapInfluenceResponse, tg::ICountyIntroduceViewScript,
                            screens::kCountyIntroduceViewScript, Reach::Opened>);
    table.set(135, onIconListResponse);
    table.set(136, onIconResponse);
    table.set(137, toScreen<msg::SystemAnnouncesResponse, tg::IAnnouncementViewer2,
                            screens::kAnnouncement, Reach::Opened>);
    table.set(140, toScreen<msg::ThroughDungeonGeneralListResponse, tg::ITollgateViewScript,
                            screens::kThroughDungeon, Reach::Opened>);
    table.set(141, onThroughDungeonGeneralResponse);
    table.set(143, onThroughFightListResponse);
    table.set(144, onYeePayResponse);
    // The compiler checks that the view accepts this struct, but not that the struct belongs to
    // the id. A wrong pairing shows up at run time, as a cast failure on each such response.
    table.set(146, toScreen<msg::PayRecordListResponse, tg::IPayLogViewer, screens::kPayLogViewer>);
    table.set(147, onPlayerRecruitGeneralResponse);
    table.set(149, onFunctionHintResponse);
    table.set(150, onFunctionHintListResponse);
    table.set(151, onQueryPlayerGeneralDetailResponse);
    table.set(152, toScreen<msg::QueryPlayerDetailResponse, tg::IPlayerViewer, screens::kPlayerViewer>);
    table.set(153, onFriendResponse);
    table.set(154, onMyFriendsResponse);
    table.set(155, toScreen<msg::ExpeditionMenuResponse, tg::IWorldMenuViewer, screens::kWorldMenuViewer>);
    table.set(156, onExpeditionResponse);
    table.set(157, onExpeditionFightResponse);
    table.set(158, onExpeditionFightResultResponse);
    table.set(159, onGeneralPeirasmosResponse);
    table.set(160, toScreen<msg::RollDiceResponse, tg::ITouZiViewScript, screens::kTouZiViewScript>);
    table.set(161, onPickPeachResponse);
    table.set(164, toScreen<msg::TurnplateResponse, tg::ITurntableViewScript, screens::kTurntableViewScript>);
    table.set(165, onTurnplateRankingListResponse);
    table.set(170, onKingsFightLogResponse);
    table.set(171, onKingsFightTableResponse);
    table.set(172, onKingsResponse);
    table.set(173, onKingsFightResponse);
    table.set(174, toScreen<msg::BetMsgResponse, tg::IKingWarBetViewScript, screens::kKingWarBetViewScript>);
    table.set(176, onFirstPayGeneralListResponse);
    table.set(177, onSkipHintResponse);
    table.set(178, toScreen<msg::InheritResponse, tg::IInheritanceViewScript, screens::kInheritanceViewScript>);
    table.set(179, onExclusiveOrdnanceTrainResponse);
    table.set(180, onGVGObjectResponse);
    table.set(181, onGVGFightResponse);
    table.set(182, onGVGActionResponse);
    table.set(183, onTopTypeResponse);
    // Opens the screen that response 183 merely looks for, so top types arriving before it is open
    // do not reach the standings.
    table.set(184, toScreen<msg::TopResponse, tg::IStandingViewScript, screens::kStanding, Reach::Opened>);
    table.set(185, toScreen<msg::InvestitureResponse, tg::IInvestitureViewSript, screens::kInvestitureViewSript>);
    table.set(186, toScreen<msg::ArmyAdviserListResponse, tg::IAdviser4View, screens::kAdviser4View>);
}

}  // namespace com::varn::io::handlers
