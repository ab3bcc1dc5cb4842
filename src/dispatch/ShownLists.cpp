/*
 * Shortens the lists of a decoded response before handlers and screens see them. boundShownLists
 * tries the listed message types one after another through heads, which casts and, on a match,
 * hands the getters to cutLists; that applies cutShownList to each list and logs those that were
 * too long. crossKings does the same for a message whose lists also sit in nested parts. No state
 * is kept here: the response itself is changed, so whoever holds it afterwards sees the shortened
 * lists.
 */
#include "dispatch/ShownLists.h"

#include <string>

#include "platform/core/Log.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/CustomerService.h"
#include "protocol/account/Payment.h"
#include "protocol/account/PlayerInspection.h"
#include "protocol/account/Session.h"
#include "protocol/account/Store.h"
#include "protocol/country/Clan.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/country/ClanRanking.h"
#include "protocol/generals/Adviser.h"
#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/generals/StarStone.h"
#include "protocol/generals/UniqueSkill.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/items/Quest.h"
#include "protocol/items/SoulStone.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/DungeonWar.h"
#include "protocol/pve/Expedition.h"
#include "protocol/pve/MapItems.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/pvp/Standings.h"
#include "protocol/rules/account/ShownList.h"

namespace com::varn::io {

namespace {

namespace msg = ::com::varn::messages;
using protocol::rules::account::cutShownList;
using protocol::rules::account::kMaxShownListEntries;

// Cuts the lists of s that the getters return, with a line for each list cut.
template <class S, class... Get>
void cutLists(S& s, Get... get) {
    // cutShownList returns the length a list had if it cut it and 0 otherwise, so a list within
    // the bound logs nothing. The cut works through the getter's result and no setter follows, so
    // a getter passed here must lead to the message's own list, not to a copy of its entries. The
    // lambda is generic because the element type differs from list to list; the fold after it
    // calls it once per getter, in the order given.
    auto one = [&](const auto& list) {
        if (const std::size_t had = cutShownList(list))
            platform::Log::warning(std::string(S::kClassName) + ": a list of " + std::to_string(had) +
                                   " entries, the first " + std::to_string(kMaxShownListEntries) + " kept");
    };
    (one((s.*get)()), ...);
}

// Cuts the response's drawn lists when it is an S; whether it was one.
template <class S, class... Get>
bool heads(protocol::TBase& response, Get... get) {
    // The pointer form of dynamic_cast gives null for another type, where the reference form would
    // throw. It also matches a class derived from S.
    auto* s = dynamic_cast<S*>(&response);
    if (!s) return false;
    cutLists(*s, get...);
    // True means that the type matched, not that something was cut; it ends the search in
    // boundShownLists even when the lists were short.
    return true;
}

// The cross-server kings' answer: its own lists and those of the parts its screens draw.
bool crossKings(protocol::TBase& response) {
    // heads can't serve here: its getters all belong to one object, while this message also keeps
    // lists inside parts that have types of their own.
    auto* s = dynamic_cast<msg::NewCrossServerKingsResponse*>(&response);
    if (!s) return false;
    cutLists(*s, &msg::NewCrossServerKingsResponse::ListFightLog, &msg::NewCrossServerKingsResponse::ListAgainst);
    // Each part is optional. A null one is passed over and the next is still tried, so an answer
    // carrying just FightWeedOut has its PlayerList cut and the other parts skipped.
    if (const auto& p = s->NewCrossServerKingsFightResponse())
        cutLists(*p, &msg::NewCrossServerKingsFightResponse::HonorPlayerList,
                 &msg::NewCrossServerKingsFightResponse::ListTrophy);
    // The getter's name has no List in it, but the part's type does, and the member pointers must
    // name the type.
    if (const auto& p = s->NewCrossServerKingsFightTableResponse())
        cutLists(*p, &msg::NewCrossServerKingsFightTableListResponse::ListTable,
                 &msg::NewCrossServerKingsFightTableListResponse::KonckoutMatch,
                 &msg::NewCrossServerKingsFightTableListResponse::ChampionListFightLog);
    if (const auto& p = s->FightWeedOut()) cutLists(*p, &msg::NewCrossServerKingsFightWeedOutResponse::PlayerList);
    // This part has a PlayerList separate from the one in FightWeedOut, so each needs its own cut;
    // the class name in the warning tells them apart.
    if (const auto& p = s->WeeOutResult())
        cutLists(*p, &msg::NewCrossServerKingsFightWeedOutResultResponse::ListFightLog,
                 &msg::NewCrossServerKingsFightWeedOutResultResponse::PlayerList);
    if (const auto& p = s->ScoreRankResponse())
        cutLists(*p, &msg::NewCrossScoreRankResponse::PlayerRankList, &msg::NewCrossScoreRankResponse::LogList);
    // Also reached when no part is present, so that the chain in boundShownLists stops at the
    // matching type.
    return true;
}

}  // namespace

// The || chain stops at the first type that matches, so at most one entry works on a response, and
// a type not listed falls through the casts unchanged. Because dynamic_cast accepts derived
// classes too, a base class placed before its derived class would take the derived one's
// responses. A new message with a drawn list needs an entry here that names each list getter to
// bound. Among unrelated types the order changes just the number of casts tried. The caller has no
// use for the result, so it is discarded.
void boundShownLists(protocol::TBase& r) {
    (void)(heads<msg::ServerListResponse>(r, &msg::ServerListResponse::HasLoginServerResponseList,
                                          &msg::ServerListResponse::NewServerResponseList,
                                          &msg::ServerListResponse::RoleList) ||
           heads<msg::PlayerKnowledgeResponse>(r, &msg::PlayerKnowledgeResponse::PlayerKnowledge) ||
           heads<msg::CDTimeListResponse>(r, &msg::CDTimeListResponse::CdTimeResponseList) ||
           heads<msg::DungeonFightResponse>(r, &msg::DungeonFightResponse::ListAward) ||
           heads<msg::DungeonMapResponse>(r, &msg::DungeonMapResponse::DungeonModelResponseList) ||
           heads<msg::QuestListResponse>(r, &msg::QuestListResponse::QuestResponseList) ||
           heads<msg::RankingResponse>(r, &msg::RankingResponse::PlayerList, &msg::RankingResponse::RankingFightList) ||
           heads<msg::HeroRankingResponse>(r, &msg::HeroRankingResponse::PlayerList) ||
           heads<msg::ListExchangeOrdnanceResponse>(r, &msg::ListExchangeOrdnanceResponse::ListOrdnance) ||
           heads<msg::ListActivityResponse>(r, &msg::ListActivityResponse::ListActivity) ||
           heads<msg::MapItemsListResponse>(r, &msg::MapItemsListResponse::ListItems) ||
           heads<msg::UniqueSkillListResponse>(r, &msg::UniqueSkillListResponse::UniqueSkillGroupList) ||
           heads<msg::ServiceProblemListResponse>(r, &msg::ServiceProblemListResponse::ServiceProblemList) ||
           heads<msg::StoreListResponse>(r, &msg::StoreListResponse::ListStore) ||
           heads<msg::DungeonWarListResponse>(r, &msg::DungeonWarListResponse::ListDungeonWar) ||
           heads<msg::PersonsDungeonListResponse>(r, &msg::PersonsDungeonListResponse::ListPersonsDungeon) ||
           heads<msg::ThroughFightListResponse>(r, &msg::ThroughFightListResponse::ThroughFightResponseList,
                                                &msg::ThroughFightListResponse::ThroughDungeonGeneralResponseList) ||
           heads<msg::PayRecordListResponse>(r, &msg::PayRecordListResponse::PayRecordList) ||
           heads<msg::QueryPlayerDetailResponse>(r, &msg::QueryPlayerDetailResponse::GeneralList,
                                                 &msg::QueryPlayerDetailResponse::Equipment_buff) ||
           heads<msg::ExpeditionMenuResponse>(r, &msg::ExpeditionMenuResponse::FriendList) ||
           heads<msg::FirstPayGeneralListResponse>(r, &msg::FirstPayGeneralListResponse::GeneralList) ||
           heads<msg::TopTypeResponse>(r, &msg::TopTypeResponse::Top) ||
           heads<msg::TopResponse>(r, &msg::TopResponse::Top) ||
           heads<msg::ArmyAdviserListResponse>(r, &msg::ArmyAdviserListResponse::ArmyAdviserList) ||
           heads<msg::PlayerNewPlunderMapResponse>(r, &msg::PlayerNewPlunderMapResponse::Plunder_resource,
                                                   &msg::PlayerNewPlunderMapResponse::Equipment_buff) ||
           heads<msg::BloodyBattleResponse>(r, &msg::BloodyBattleResponse::BloodyBattleCheckpointResponse,
                                            &msg::BloodyBattleResponse::PlayerEmbattleList,
                                            &msg::BloodyBattleResponse::MonsterEmbattleList) ||
           heads<msg::PlayerStarBagResponse>(r, &msg::PlayerStarBagResponse::PlayerStarBag) ||
           heads<msg::ActiveDegreeResponse>(r, &msg::ActiveDegreeResponse::ActiveMsgResponseList,
                                            &msg::ActiveDegreeResponse::ActiveAwardList) ||
           heads<msg::ClanResponse>(r, &msg::ClanResponse::OfficerList) ||
           heads<msg::ClanRankingListResponse>(r, &msg::ClanRankingListResponse::ListRanking) ||
           heads<msg::ClanVoteListResponse>(r, &msg::ClanVoteListResponse::OfficerList) ||
           heads<msg::ClanFightMapResponse>(r, &msg::ClanFightMapResponse::ClanFightMapPointList,
                                            &msg::ClanFightMapResponse::ClanFightWayList) ||
           crossKings(r) ||
           heads<msg::KillNumRankListResponse>(r, &msg::KillNumRankListResponse::KillNumList) ||
           heads<msg::PlayerLivingStoneBagResponse>(r, &msg::PlayerLivingStoneBagResponse::PlayerLivingStoneBag,
                                                    &msg::PlayerLivingStoneBagResponse::GeneralList,
                                                    &msg::PlayerLivingStoneBagResponse::LivingStoneOnBody) ||
           heads<msg::LivingStoneShopResponse>(r, &msg::LivingStoneShopResponse::LivingStoneShopList) ||
           heads<msg::LivingStoneUpgradeListResponse>(r, &msg::LivingStoneUpgradeListResponse::LivingStoneUpgradeList));
}

}  // namespace com::varn::io
