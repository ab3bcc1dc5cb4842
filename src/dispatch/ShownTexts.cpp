/*
 * Shortens over-long texts inside a decoded response, in place, before handlers and screens read
 * them. boundShownTexts finds the concrete message type; a few types are handled right there, the
 * others go through textsOf to an overload of texts. Such an overload cuts the struct's own fields
 * with cut and passes nested parts and list entries to their overloads, so one call walks the
 * message down to its leaves. An overload must be declared above the code that calls it, which is
 * why leaf structs come before the structs that hold them. No state is kept between calls.
 */
#include "dispatch/ShownTexts.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/account/CityEconomy.h"
#include "protocol/account/Confirmation.h"
#include "protocol/account/CustomerService.h"
#include "protocol/account/Payment.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Session.h"
#include "protocol/account/Social.h"
#include "protocol/country/Clan.h"
#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/country/ClanRanking.h"
#include "protocol/generals/Adviser.h"
#include "protocol/generals/Harem.h"
#include "protocol/generals/UniqueSkill.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/Hint.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/items/SoulStone.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/DungeonWar.h"
#include "protocol/pve/Expedition.h"
#include "protocol/pve/MapItems.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/pvp/Standings.h"
#include "protocol/pvp/WorldCollect.h"
#include "protocol/rules/account/ShownText.h"

namespace com::varn::io {

namespace {

namespace msg = ::com::varn::messages;
using Text = std::optional<std::string>;
using protocol::rules::account::cutShownText;
using protocol::rules::account::kMaxShownTextBytes;

// S is deduced from the object, the getter and the setter alike, so all three must name the same
// class. A getter inherited from a base class would make the deduction conflict. A mismatched pair
// of fields, on the other hand, compiles and would copy one text over another, so check both names
// when adding a line.
template <class S>
void cut(S& s, const Text& (S::*get)() const, void (S::*set)(Text)) {
    const Text& text = (s.*get)();
    // The limit is counted in bytes, not characters, and a text of exactly kMaxShownTextBytes
    // stays as it is. An absent text stays absent and the setter is not called for it. The
    // shortened text is complete before the setter starts, which matters because text may refer to
    // the very storage the setter replaces.
    if (text && text->size() > kMaxShownTextBytes) (s.*set)(cutShownText(*text));
}

// Calls f on the entries themselves, not on copies: the shared pointers lead to mutable objects,
// so a cut made by f lands in the message. f is called many times and is therefore not forwarded.
template <class S, class F>
void each(const std::shared_ptr<std::vector<std::shared_ptr<S>>>& list, F&& f) {
    // A null list counts as having no entries, and a null entry is skipped, so the functions
    // passed in can take a plain reference.
    if (!list) return;
    for (const auto& item : *list)
        if (item) f(*item);
}

// Serves two routes: a notice list that arrives as its own response and one carried inside a
// system announcement. A field added here is bounded on both.
void clanNotices(msg::ClanNoticeListResponse& c) {
    cut(c, &msg::ClanNoticeListResponse::Name, &msg::ClanNoticeListResponse::setName);
    each(c.NoticeList(), [](msg::ClanNoticeResponse& n) {
        cut(n, &msg::ClanNoticeResponse::Content, &msg::ClanNoticeResponse::setContent);
        cut(n, &msg::ClanNoticeResponse::Time, &msg::ClanNoticeResponse::setTime);
    });
}

// friendEntry, shortMessage and server have names of their own so that they can be handed to each
// directly. The name texts is overloaded, and a template parameter can't be deduced from an
// overloaded name, so those calls are wrapped in lambdas.
void friendEntry(msg::FriendResponse& f) { cut(f, &msg::FriendResponse::UserName, &msg::FriendResponse::setUserName); }

void shortMessage(msg::ShortMsgResponse& m) {
    cut(m, &msg::ShortMsgResponse::MsgContent, &msg::ShortMsgResponse::setMsgContent);
}

void server(msg::ServerResponse& s) { cut(s, &msg::ServerResponse::Server_name, &msg::ServerResponse::setServer_name); }

// The entries here are bare strings, without a getter and setter, so the loop takes them by
// non-const reference and assigns the shortened text back into the message's own vector.
void cutAll(const std::shared_ptr<std::vector<std::string>>& list) {
    if (!list) return;
    for (std::string& text : *list)
        if (text.size() > kMaxShownTextBytes) text = cutShownText(text);
}

// The texts of the structs below that a screen draws: names, titles, descriptions, slogans
// and log lines of rankings, dungeons, shops, events, the plunder and the countries.
void texts(msg::ResourceResponse& s) {
    cut(s, &msg::ResourceResponse::Resource, &msg::ResourceResponse::setResource);
}

// The lambda's parameter type selects the overload for the entries. It must match the list's
// element type, since each passes the entry on by reference.
void texts(msg::ResourceListResponse& s) {
    each(s.ListResponse(), [](msg::ResourceResponse& e) { texts(e); });
}

// The nested part may be missing, and it is tested before it is dereferenced; the same pattern is
// used for the other single parts below. Lists need no such test, because each makes it.
void texts(msg::DungeonModelResponse& s) {
    cut(s, &msg::DungeonModelResponse::DungeonMapName, &msg::DungeonModelResponse::setDungeonMapName);
    cut(s, &msg::DungeonModelResponse::StateDesc, &msg::DungeonModelResponse::setStateDesc);
    if (const auto& p = s.Resource()) texts(*p);
}

// Three names belong to the map itself and the rest to its models. The walk goes from the map to
// each model and from there to the model's Resource part, so a long resource text two levels down
// is still reached.
void texts(msg::DungeonMapResponse& s) {
    cut(s, &msg::DungeonMapResponse::CurrentDungeoNname, &msg::DungeonMapResponse::setCurrentDungeoNname);
    cut(s, &msg::DungeonMapResponse::LastDungeonName, &msg::DungeonMapResponse::setLastDungeonName);
    cut(s, &msg::DungeonMapResponse::NextDungeonName, &msg::DungeonMapResponse::setNextDungeonName);
    each(s.DungeonModelResponseList(), [](msg::DungeonModelResponse& e) { texts(e); });
}

// The cuts in one overload don't depend on each other, so their order is free; QuestTarget may as
// well follow the resource list as precede it.
void texts(msg::DungeonGeneralModelResponse& s) {
    cut(s, &msg::DungeonGeneralModelResponse::GeneralName, &msg::DungeonGeneralModelResponse::setGeneralName);
    cut(s, &msg::DungeonGeneralModelResponse::GeneralDesc, &msg::DungeonGeneralModelResponse::setGeneralDesc);
    cut(s, &msg::DungeonGeneralModelResponse::ItemName, &msg::DungeonGeneralModelResponse::setItemName);
    cut(s, &msg::DungeonGeneralModelResponse::ItemRate, &msg::DungeonGeneralModelResponse::setItemRate);
    each(s.ResourceResponseList(), [](msg::ResourceResponse& e) { texts(e); });
    cut(s, &msg::DungeonGeneralModelResponse::QuestTarget, &msg::DungeonGeneralModelResponse::setQuestTarget);
}

// Has no text of its own to cut and just leads on to the model. Without this step the names and
// descriptions of the generals in DungeonGeneralListResponse would not be reached.
void texts(msg::DungeonGeneralResponse& s) {
    if (const auto& p = s.DungeonGeneralModelResponse()) texts(*p);
}

void texts(msg::AwardBoxRensponse& s) {
    if (const auto& p = s.ResourceList()) texts(*p);
}

// Middle link of the award route: DungeonGeneralListResponse leads to its AwardBoxList, that to
// each box, and the box to its ResourceList part. A null at one of these links ends that branch
// alone; the other boxes are still walked.
void texts(msg::AwardBoxListRensponse& s) {
    each(s.AwardBoxRensponseList(), [](msg::AwardBoxRensponse& e) { texts(e); });
}

void texts(msg::DungeonGeneralListResponse& s) {
    cut(s, &msg::DungeonGeneralListResponse::DungeonName, &msg::DungeonGeneralListResponse::setDungeonName);
    each(s.DungeonGeneralResponseList(), [](msg::DungeonGeneralResponse& e) { texts(e); });
    if (const auto& p = s.AwardBoxList()) texts(*p);
}

// boundShownLists has already shortened ListAward when parse gets here, so the walk covers at most
// kMaxShownListEntries awards. The same holds for the other lists that are bounded there.
void texts(msg::DungeonFightResponse& s) {
    cut(s, &msg::DungeonFightResponse::Fight_describe, &msg::DungeonFightResponse::setFight_describe);
    cut(s, &msg::DungeonFightResponse::AttackerName, &msg::DungeonFightResponse::setAttackerName);
    cut(s, &msg::DungeonFightResponse::TargetName, &msg::DungeonFightResponse::setTargetName);
    cut(s, &msg::DungeonFightResponse::ItemName, &msg::DungeonFightResponse::setItemName);
    each(s.ListAward(), [](msg::ResourceResponse& e) { texts(e); });
}

void texts(msg::CDTimeResponse& s) {
    cut(s, &msg::CDTimeResponse::Name, &msg::CDTimeResponse::setName);
    cut(s, &msg::CDTimeResponse::Desc, &msg::CDTimeResponse::setDesc);
}

// Shared by the entries of RankingResponse and HeroRankingResponse, so a change here acts on both
// rankings.
void texts(msg::PlayerInfoResponse& s) {
    cut(s, &msg::PlayerInfoResponse::Name, &msg::PlayerInfoResponse::setName);
    cut(s, &msg::PlayerInfoResponse::Official, &msg::PlayerInfoResponse::setOfficial);
}

void texts(msg::RankingFightLogResponse& s) {
    cut(s, &msg::RankingFightLogResponse::Target_name, &msg::RankingFightLogResponse::setTarget_name);
}

// Mixes the three shapes a message can have: an optional part, lists of two different entry types,
// and texts of its own. The latter are cut even when the part and both lists are missing.
void texts(msg::RankingResponse& s) {
    if (const auto& p = s.CdTime()) texts(*p);
    each(s.PlayerList(), [](msg::PlayerInfoResponse& e) { texts(e); });
    each(s.RankingFightList(), [](msg::RankingFightLogResponse& e) { texts(e); });
    cut(s, &msg::RankingResponse::Official, &msg::RankingResponse::setOfficial);
    cut(s, &msg::RankingResponse::Next_official, &msg::RankingResponse::setNext_official);
    cut(s, &msg::RankingResponse::Award_msg, &msg::RankingResponse::setAward_msg);
}

void texts(msg::HeroRankingResponse& s) {
    each(s.PlayerList(), [](msg::PlayerInfoResponse& e) { texts(e); });
}

void texts(msg::ExchangeOrdnanceResponse& s) {
    cut(s, &msg::ExchangeOrdnanceResponse::Name, &msg::ExchangeOrdnanceResponse::setName);
    cut(s, &msg::ExchangeOrdnanceResponse::Description, &msg::ExchangeOrdnanceResponse::setDescription);
}

void texts(msg::ListExchangeOrdnanceResponse& s) {
    each(s.ListOrdnance(), [](msg::ExchangeOrdnanceResponse& e) { texts(e); });
}

// DateTime is an optional string in this message, so it gets the same byte limit as a name and is
// not parsed as a date. Time in the clan notices and FightTime in the clan fight table are treated
// alike.
void texts(msg::ActivityResponse& s) {
    cut(s, &msg::ActivityResponse::ActivityName, &msg::ActivityResponse::setActivityName);
    cut(s, &msg::ActivityResponse::DateTime, &msg::ActivityResponse::setDateTime);
    cut(s, &msg::ActivityResponse::Details, &msg::ActivityResponse::setDetails);
}

void texts(msg::ListActivityResponse& s) {
    each(s.ListActivity(), [](msg::ActivityResponse& e) { texts(e); });
}

void texts(msg::MapItemsResponse& s) {
    cut(s, &msg::MapItemsResponse::Name, &msg::MapItemsResponse::setName);
    cut(s, &msg::MapItemsResponse::Description, &msg::MapItemsResponse::setDescription);
}

// Influence_info is a text of the list message itself, not of an entry, so it is cut once and also
// when ListItems is empty.
void texts(msg::MapItemsListResponse& s) {
    each(s.ListItems(), [](msg::MapItemsResponse& e) { texts(e); });
    cut(s, &msg::MapItemsListResponse::Influence_info, &msg::MapItemsListResponse::setInfluence_info);
}

void texts(msg::HaremResponse& s) {
    cut(s, &msg::HaremResponse::Name, &msg::HaremResponse::setName);
    cut(s, &msg::HaremResponse::Message, &msg::HaremResponse::setMessage);
}

// Type1 and Type2 are texts beside the list and are cut on their own, whatever the entries hold.
void texts(msg::HaremListResponse& s) {
    each(s.HaremList(), [](msg::HaremResponse& e) { texts(e); });
    cut(s, &msg::HaremListResponse::Type1, &msg::HaremListResponse::setType1);
    cut(s, &msg::HaremListResponse::Type2, &msg::HaremListResponse::setType2);
}

void texts(msg::BossFightMenuResponse& s) {
    cut(s, &msg::BossFightMenuResponse::BossName, &msg::BossFightMenuResponse::setBossName);
}

void texts(msg::PlayerBossFightResponse& s) {
    cut(s, &msg::PlayerBossFightResponse::Signals, &msg::PlayerBossFightResponse::setSignals);
}

// A synopsis contributes just its optional PlayerBossFight part, whose Signals text is the leaf of
// this route.
void texts(msg::BossFightSynopsisResponse& s) {
    if (const auto& p = s.PlayerBossFight()) texts(*p);
}

// BossResponse is a single part and SynopsisList a list, hence the null test for one and each for
// the other.
void texts(msg::BossFightSynopsisListResponse& s) {
    if (const auto& p = s.BossResponse()) texts(*p);
    each(s.SynopsisList(), [](msg::BossFightSynopsisResponse& e) { texts(e); });
}

void texts(msg::UniqueSkillResponse& s) {
    cut(s, &msg::UniqueSkillResponse::Skill_name, &msg::UniqueSkillResponse::setSkill_name);
    cut(s, &msg::UniqueSkillResponse::StrategyName, &msg::UniqueSkillResponse::setStrategyName);
}

// Groups nest skills, so the walk from UniqueSkillListResponse has three levels: the intro on the
// list, the name on each group, then the name and strategy name on each skill. A group with no
// skills still has its own name cut.
void texts(msg::UniqueSkillGroupResponse& s) {
    cut(s, &msg::UniqueSkillGroupResponse::Skill_group_name, &msg::UniqueSkillGroupResponse::setSkill_group_name);
    each(s.SkillList(), [](msg::UniqueSkillResponse& e) { texts(e); });
}

void texts(msg::UniqueSkillListResponse& s) {
    each(s.UniqueSkillGroupList(), [](msg::UniqueSkillGroupResponse& e) { texts(e); });
    cut(s, &msg::UniqueSkillListResponse::UniqueSkillIntro, &msg::UniqueSkillListResponse::setUniqueSkillIntro);
}

void texts(msg::PersonsDungeonPlayersResponse& s) {
    cut(s, &msg::PersonsDungeonPlayersResponse::User_name, &msg::PersonsDungeonPlayersResponse::setUser_name);
}

void texts(msg::PersonsDungeonPlayersListResponse& s) {
    each(s.ListPlayer(), [](msg::PersonsDungeonPlayersResponse& e) { texts(e); });
}

void texts(msg::DungeonWarResponse& s) {
    cut(s, &msg::DungeonWarResponse::Dungeon_name, &msg::DungeonWarResponse::setDungeon_name);
}

void texts(msg::DungeonWarListResponse& s) {
    each(s.ListDungeonWar(), [](msg::DungeonWarResponse& e) { texts(e); });
}

// Items is one text here despite its plural name, so it goes through cut; a real list of strings
// would need cutAll.
void texts(msg::PersonsDungeonResponse& s) {
    cut(s, &msg::PersonsDungeonResponse::Dungeon_name, &msg::PersonsDungeonResponse::setDungeon_name);
    cut(s, &msg::PersonsDungeonResponse::User_name, &msg::PersonsDungeonResponse::setUser_name);
    cut(s, &msg::PersonsDungeonResponse::Items, &msg::PersonsDungeonResponse::setItems);
}

void texts(msg::PersonsDungeonListResponse& s) {
    each(s.ListPersonsDungeon(), [](msg::PersonsDungeonResponse& e) { texts(e); });
}

void texts(msg::WorldMapInfluenceResponse& s) {
    cut(s, &msg::WorldMapInfluenceResponse::Map_influence, &msg::WorldMapInfluenceResponse::setMap_influence);
    cut(s, &msg::WorldMapInfluenceResponse::Influence_info, &msg::WorldMapInfluenceResponse::setInfluence_info);
    if (const auto& p = s.Resource()) texts(*p);
}

// Reached by three routes: from ThroughDungeonGeneralListResponse, from the optional part of a
// ThroughFightResponse, and straight from the second list of ThroughFightListResponse.
void texts(msg::ThroughDungeonGeneralResponse& s) {
    cut(s, &msg::ThroughDungeonGeneralResponse::GeneralName, &msg::ThroughDungeonGeneralResponse::setGeneralName);
}

void texts(msg::ThroughDungeonGeneralListResponse& s) {
    cut(s, &msg::ThroughDungeonGeneralListResponse::CurrentDungeonMapName, &msg::ThroughDungeonGeneralListResponse::setCurrentDungeonMapName);
    each(s.ThroughDungeonGeneralResponseList(), [](msg::ThroughDungeonGeneralResponse& e) { texts(e); });
    cut(s, &msg::ThroughDungeonGeneralListResponse::DropItem, &msg::ThroughDungeonGeneralListResponse::setDropItem);
}

void texts(msg::ThroughFightResponse& s) {
    cut(s, &msg::ThroughFightResponse::ItemName, &msg::ThroughFightResponse::setItemName);
    if (const auto& p = s.ThroughDungeonGeneralResponse()) texts(*p);
}

// The two lists are independent: generals in the second one are cut even if the first is missing,
// and each fight in the first one brings its own general along.
void texts(msg::ThroughFightListResponse& s) {
    each(s.ThroughFightResponseList(), [](msg::ThroughFightResponse& e) { texts(e); });
    each(s.ThroughDungeonGeneralResponseList(), [](msg::ThroughDungeonGeneralResponse& e) { texts(e); });
}

// The two passes bound this message in both directions: boundShownLists limits how many records
// stay, and this limits how long each record is.
void texts(msg::PayRecordListResponse& s) {
    cutAll(s.PayRecordList());
}

// Makes the same cut as friendEntry, but as an overload that the expedition menu can call. A
// further friend text to bound has to be added in both places.
void texts(msg::FriendResponse& s) {
    cut(s, &msg::FriendResponse::UserName, &msg::FriendResponse::setUserName);
}

void texts(msg::ExpeditionMenuResponse& s) {
    cut(s, &msg::ExpeditionMenuResponse::Name, &msg::ExpeditionMenuResponse::setName);
    cut(s, &msg::ExpeditionMenuResponse::Intro, &msg::ExpeditionMenuResponse::setIntro);
    if (const auto& p = s.Resource()) texts(*p);
    each(s.FriendList(), [](msg::FriendResponse& e) { texts(e); });
}

void texts(msg::BossFightRankingResponse& s) {
    cut(s, &msg::BossFightRankingResponse::Name, &msg::BossFightRankingResponse::setName);
}

// The two awards and the player's own ranking are separate parts, each tested by itself, so a
// result with just one of the awards is handled like one with both.
void texts(msg::ExpeditionFightResultResponse& s) {
    each(s.Fight_ranking(), [](msg::BossFightRankingResponse& e) { texts(e); });
    if (const auto& p = s.Fail_award()) texts(*p);
    if (const auto& p = s.Win_award()) texts(*p);
    if (const auto& p = s.Self_ranking()) texts(*p);
}

void texts(msg::TopPlayerResponse& s) {
    cut(s, &msg::TopPlayerResponse::Top_name, &msg::TopPlayerResponse::setTop_name);
    cut(s, &msg::TopPlayerResponse::User_name, &msg::TopPlayerResponse::setUser_name);
}

// Serves a TopTypeResponse that arrives alone as well as those inside a TopResponse. Type_value is
// a text too, whatever it spells, and gets the same limit.
void texts(msg::TopTypeResponse& s) {
    cut(s, &msg::TopTypeResponse::Type_name, &msg::TopTypeResponse::setType_name);
    cut(s, &msg::TopTypeResponse::Type_value, &msg::TopTypeResponse::setType_value);
    each(s.Top(), [](msg::TopPlayerResponse& e) { texts(e); });
}

// Top has another meaning at each level: here its entries are TopTypeResponse, and there they are
// TopPlayerResponse. The lambda parameter types keep the two apart.
void texts(msg::TopResponse& s) {
    each(s.Top(), [](msg::TopTypeResponse& e) { texts(e); });
}

void texts(msg::ArmyAdviserConditionResponse& s) {
    cut(s, &msg::ArmyAdviserConditionResponse::Name, &msg::ArmyAdviserConditionResponse::setName);
    cut(s, &msg::ArmyAdviserConditionResponse::FindMap, &msg::ArmyAdviserConditionResponse::setFindMap);
}

void texts(msg::ArmyAdviserSkillResponse& s) {
    cut(s, &msg::ArmyAdviserSkillResponse::Name, &msg::ArmyAdviserSkillResponse::setName);
    cut(s, &msg::ArmyAdviserSkillResponse::Description, &msg::ArmyAdviserSkillResponse::setDescription);
}

// Each adviser fans out into conditions and skills, so a response with 2 advisers of 3 skills each
// has 6 skill names checked besides those of the advisers.
void texts(msg::ArmyAdviserResponse& s) {
    cut(s, &msg::ArmyAdviserResponse::Name, &msg::ArmyAdviserResponse::setName);
    cut(s, &msg::ArmyAdviserResponse::Description, &msg::ArmyAdviserResponse::setDescription);
    each(s.ConditionList(), [](msg::ArmyAdviserConditionResponse& e) { texts(e); });
    each(s.SkillList(), [](msg::ArmyAdviserSkillResponse& e) { texts(e); });
}

void texts(msg::ArmyAdviserListResponse& s) {
    each(s.ArmyAdviserList(), [](msg::ArmyAdviserResponse& e) { texts(e); });
}

void texts(msg::BannerResponse& s) {
    cut(s, &msg::BannerResponse::Banner_flag, &msg::BannerResponse::setBanner_flag);
    cut(s, &msg::BannerResponse::Banner_name, &msg::BannerResponse::setBanner_name);
}

// Banner_name is a text of this struct and is cut apart from the name inside the Banner part; the
// current and the next banner go through the same overload. Plunder_log holds bare strings, so
// cutAll takes it.
void texts(msg::NewPlunderResponse& s) {
    cut(s, &msg::NewPlunderResponse::Slogan, &msg::NewPlunderResponse::setSlogan);
    cut(s, &msg::NewPlunderResponse::Banner_name, &msg::NewPlunderResponse::setBanner_name);
    cutAll(s.Plunder_log());
    if (const auto& p = s.Banner()) texts(*p);
    if (const auto& p = s.Next_banner()) texts(*p);
}

// Banner_name and Slogan sit directly on this message, so no banner part has to be walked.
void texts(msg::PlayerNewPlunderMapResponse& s) {
    cut(s, &msg::PlayerNewPlunderMapResponse::Name, &msg::PlayerNewPlunderMapResponse::setName);
    cut(s, &msg::PlayerNewPlunderMapResponse::Banner_name, &msg::PlayerNewPlunderMapResponse::setBanner_name);
    cut(s, &msg::PlayerNewPlunderMapResponse::Slogan, &msg::PlayerNewPlunderMapResponse::setSlogan);
    each(s.Plunder_resource(), [](msg::ResourceResponse& e) { texts(e); });
}

void texts(msg::WorldCollectResponse& s) {
    cut(s, &msg::WorldCollectResponse::Banner_name, &msg::WorldCollectResponse::setBanner_name);
}

// The entries of DungeonPlunder carry banner names of their own, which are cut separately from the
// player's Banner_name.
void texts(msg::NewPlunderPlayerResponse& s) {
    cut(s, &msg::NewPlunderPlayerResponse::Name, &msg::NewPlunderPlayerResponse::setName);
    each(s.DungeonPlunder(), [](msg::WorldCollectResponse& e) { texts(e); });
    cut(s, &msg::NewPlunderPlayerResponse::Banner_name, &msg::NewPlunderPlayerResponse::setBanner_name);
}

void texts(msg::BloodyBattleCheckpointResponse& s) {
    cut(s, &msg::BloodyBattleCheckpointResponse::CheckpointName, &msg::BloodyBattleCheckpointResponse::setCheckpointName);
    cut(s, &msg::BloodyBattleCheckpointResponse::Unlock_desc, &msg::BloodyBattleCheckpointResponse::setUnlock_desc);
}

void texts(msg::BloodyBattleEmbattleResponse& s) {
    cut(s, &msg::BloodyBattleEmbattleResponse::General_name, &msg::BloodyBattleEmbattleResponse::setGeneral_name);
}

// One entry of the monster side: it has a description and a name of its own and also a list of
// embattled generals, each with a further name.
void texts(msg::BloodyBattleEmbattleListResponse& s) {
    each(s.MonsterEmbattleResponseList(), [](msg::BloodyBattleEmbattleResponse& e) { texts(e); });
    cut(s, &msg::BloodyBattleEmbattleListResponse::GeneralDesc, &msg::BloodyBattleEmbattleListResponse::setGeneralDesc);
    cut(s, &msg::BloodyBattleEmbattleListResponse::General_name, &msg::BloodyBattleEmbattleListResponse::setGeneral_name);
}

// The two embattle lists differ in depth. Player entries are single generals, while a monster
// entry is itself a list message, so its generals lie one level lower and need the overload for
// BloodyBattleEmbattleListResponse.
void texts(msg::BloodyBattleResponse& s) {
    each(s.BloodyBattleCheckpointResponse(), [](msg::BloodyBattleCheckpointResponse& e) { texts(e); });
    cut(s, &msg::BloodyBattleResponse::CheckPointName, &msg::BloodyBattleResponse::setCheckPointName);
    each(s.PlayerEmbattleList(), [](msg::BloodyBattleEmbattleResponse& e) { texts(e); });
    each(s.MonsterEmbattleList(), [](msg::BloodyBattleEmbattleListResponse& e) { texts(e); });
    if (const auto& p = s.Resource()) texts(*p);
}

void texts(msg::ActiveMsgResponse& s) {
    cut(s, &msg::ActiveMsgResponse::Active_name, &msg::ActiveMsgResponse::setActive_name);
    cut(s, &msg::ActiveMsgResponse::ProgressDesc, &msg::ActiveMsgResponse::setProgressDesc);
    cut(s, &msg::ActiveMsgResponse::QuestTarget, &msg::ActiveMsgResponse::setQuestTarget);
}

void texts(msg::ActiveAwardResponse& s) {
    each(s.ListAward(), [](msg::ResourceResponse& e) { texts(e); });
}

// An award can come in ActiveAwardList or as the single ActiveAwardResponse part. Both end in the
// same overload, which walks the resources of the award.
void texts(msg::ActiveDegreeResponse& s) {
    each(s.ActiveMsgResponseList(), [](msg::ActiveMsgResponse& e) { texts(e); });
    each(s.ActiveAwardList(), [](msg::ActiveAwardResponse& e) { texts(e); });
    if (const auto& p = s.ActiveAwardResponse()) texts(*p);
}

void texts(msg::ClanRankingResponse& s) {
    cut(s, &msg::ClanRankingResponse::Name, &msg::ClanRankingResponse::setName);
    cut(s, &msg::ClanRankingResponse::PlayerName, &msg::ClanRankingResponse::setPlayerName);
}

void texts(msg::ClanRankingListResponse& s) {
    each(s.ListRanking(), [](msg::ClanRankingResponse& e) { texts(e); });
    cut(s, &msg::ClanRankingListResponse::Award_msg, &msg::ClanRankingListResponse::setAward_msg);
}

// Officer_name and Officer_name2 are separate fields, and each needs its own line; cutting one
// does nothing for the other.
void texts(msg::ClanOfficerResponse& s) {
    cut(s, &msg::ClanOfficerResponse::User_name, &msg::ClanOfficerResponse::setUser_name);
    cut(s, &msg::ClanOfficerResponse::Officer_name, &msg::ClanOfficerResponse::setOfficer_name);
    cut(s, &msg::ClanOfficerResponse::Manifesto, &msg::ClanOfficerResponse::setManifesto);
    cut(s, &msg::ClanOfficerResponse::Officer_name2, &msg::ClanOfficerResponse::setOfficer_name2);
}

void texts(msg::ClanVoteListResponse& s) {
    each(s.OfficerList(), [](msg::ClanOfficerResponse& e) { texts(e); });
}

void texts(msg::ClanFightTableResponse& s) {
    cut(s, &msg::ClanFightTableResponse::FightTime, &msg::ClanFightTableResponse::setFightTime);
}

// The title, description, button and state texts stand on the message itself, while the fight
// times lie in its table entries. All are plain display strings to this code.
void texts(msg::ClanFightEnterInterfaceResponse& s) {
    cut(s, &msg::ClanFightEnterInterfaceResponse::Title, &msg::ClanFightEnterInterfaceResponse::setTitle);
    each(s.ClanFightTableResponseList(), [](msg::ClanFightTableResponse& e) { texts(e); });
    cut(s, &msg::ClanFightEnterInterfaceResponse::ClanFightDesc, &msg::ClanFightEnterInterfaceResponse::setClanFightDesc);
    cut(s, &msg::ClanFightEnterInterfaceResponse::ButtonDesc, &msg::ClanFightEnterInterfaceResponse::setButtonDesc);
    cut(s, &msg::ClanFightEnterInterfaceResponse::StateName, &msg::ClanFightEnterInterfaceResponse::setStateName);
}

void texts(msg::KillNumRankResponse& s) {
    cut(s, &msg::KillNumRankResponse::UserName, &msg::KillNumRankResponse::setUserName);
}

void texts(msg::KillNumRankListResponse& s) {
    each(s.KillNumList(), [](msg::KillNumRankResponse& e) { texts(e); });
}

// Three independent texts per mine: an absent Owner_name stays absent and does not keep Name or
// Signals from being cut.
void texts(msg::MiningResponse& s) {
    cut(s, &msg::MiningResponse::Name, &msg::MiningResponse::setName);
    cut(s, &msg::MiningResponse::Owner_name, &msg::MiningResponse::setOwner_name);
    cut(s, &msg::MiningResponse::Signals, &msg::MiningResponse::setSignals);
}

void texts(msg::MiningMainResponse& s) {
    each(s.MiningList(), [](msg::MiningResponse& e) { texts(e); });
}

void texts(msg::LivingStoneGoodsResponse& s) {
    cut(s, &msg::LivingStoneGoodsResponse::Name, &msg::LivingStoneGoodsResponse::setName);
    cut(s, &msg::LivingStoneGoodsResponse::Description, &msg::LivingStoneGoodsResponse::setDescription);
}

void texts(msg::LivingStoneShopResponse& s) {
    each(s.LivingStoneShopList(), [](msg::LivingStoneGoodsResponse& e) { texts(e); });
}

// Bounds the stones of the upgrade list; the goods of the shop have a struct and an overload of
// their own above.
void texts(msg::LivingStoneDetailResponse& s) {
    cut(s, &msg::LivingStoneDetailResponse::Stone_name, &msg::LivingStoneDetailResponse::setStone_name);
    cut(s, &msg::LivingStoneDetailResponse::Description, &msg::LivingStoneDetailResponse::setDescription);
}

void texts(msg::LivingStoneUpgradeListResponse& s) {
    each(s.LivingStoneUpgradeList(), [](msg::LivingStoneDetailResponse& e) { texts(e); });
}

// Cuts the response's texts when it is an S; whether it was one.
template <class S>
bool textsOf(protocol::TBase& response) {
    // This template must stay below the overloads: they live in this namespace, not in that of the
    // messages, so argument-dependent lookup would not find one declared later. The result tells
    // whether the type matched, even if no text was too long, and so ends the chain in
    // boundShownTexts.
    auto* s = dynamic_cast<S*>(&response);
    if (s) texts(*s);
    return s != nullptr;
}

}  // namespace

// Takes the first branch whose cast succeeds, so one response is handled by at most one of them.
// The last branch goes through textsOf in an || chain that stops in the same way, and a type found
// nowhere is left unchanged. dynamic_cast also accepts derived classes, so a base class must not
// come before its derived class. To bound a new message, write its overload of texts and add its
// type to that chain.
void boundShownTexts(protocol::TBase& response) {
    if (auto* chat = dynamic_cast<msg::ChatResponse*>(&response)) {
        cut(*chat, &msg::ChatResponse::Content, &msg::ChatResponse::setContent);
        cut(*chat, &msg::ChatResponse::LinkText, &msg::ChatResponse::setLinkText);
    } else if (auto* one = dynamic_cast<msg::FriendResponse*>(&response)) {
        friendEntry(*one);
    } else if (auto* friends = dynamic_cast<msg::MyFriendsResponse*>(&response)) {
        // Both lists hold the same entry type, so the one function serves them; a null list does
        // not keep the other from being walked.
        each(friends->FriendList(), friendEntry);
        each(friends->BrackFriendList(), friendEntry);
    } else if (auto* message = dynamic_cast<msg::ShortMsgResponse*>(&response)) {
        shortMessage(*message);
    } else if (auto* inbox = dynamic_cast<msg::ShortMsgListResponse*>(&response)) {
        each(inbox->ShortMsgResponseList(), shortMessage);
    } else if (auto* warning = dynamic_cast<msg::WarningResponse*>(&response)) {
        cut(*warning, &msg::WarningResponse::WarningContent, &msg::WarningResponse::setWarningContent);
    } else if (auto* board = dynamic_cast<msg::SystemAnnouncesResponse*>(&response)) {
        // The two lists are JSON texts: their announcements are cut as the screen reads them.
        cut(*board, &msg::SystemAnnouncesResponse::Content, &msg::SystemAnnouncesResponse::setContent);
        // The notice list inside an announcement is optional and gets the same treatment as one
        // that arrives as its own response.
        if (const auto& clan = board->ClanNoticeList()) clanNotices(*clan);
    } else if (auto* clan = dynamic_cast<msg::ClanNoticeListResponse*>(&response)) {
        clanNotices(*clan);
    } else if (auto* reports = dynamic_cast<msg::ServiceProblemListResponse*>(&response)) {
        // These entries are handled in place, as no other message here holds them: nickname,
        // problem and reply are cut separately, and a problem without a reply keeps it absent.
        each(reports->ServiceProblemList(), [](msg::ServiceProblemResponse& r) {
            cut(r, &msg::ServiceProblemResponse::NickName, &msg::ServiceProblemResponse::setNickName);
            cut(r, &msg::ServiceProblemResponse::Problem_desc, &msg::ServiceProblemResponse::setProblem_desc);
            cut(r, &msg::ServiceProblemResponse::Problem_reply, &msg::ServiceProblemResponse::setProblem_reply);
        });
    } else if (auto* hint = dynamic_cast<msg::SkipHintResponse*>(&response)) {
        cut(*hint, &msg::SkipHintResponse::Title, &msg::SkipHintResponse::setTitle);
        cut(*hint, &msg::SkipHintResponse::Content, &msg::SkipHintResponse::setContent);
        cut(*hint, &msg::SkipHintResponse::ButtonName, &msg::SkipHintResponse::setButtonName);
        cut(*hint, &msg::SkipHintResponse::General_name, &msg::SkipHintResponse::setGeneral_name);
    } else if (auto* tip = dynamic_cast<msg::UIHintResponse*>(&response)) {
        cut(*tip, &msg::UIHintResponse::WarningContent, &msg::UIHintResponse::setWarningContent);
    } else if (auto* named = dynamic_cast<msg::ServerResponse*>(&response)) {
        server(*named);
    } else if (auto* servers = dynamic_cast<msg::ServerListResponse*>(&response)) {
        // A server may appear in both lists. If both point to the same object, the second visit
        // finds its name already within the limit, provided cutShownText keeps to it, and the role
        // names are cut apart from the server names.
        each(servers->HasLoginServerResponseList(), server);
        each(servers->NewServerResponseList(), server);
        each(servers->RoleList(), [](msg::ServerRole& r) { cut(r, &msg::ServerRole::UserName, &msg::ServerRole::setUserName); });
    } else if (auto* entered = dynamic_cast<msg::EnterGameResponse*>(&response)) {
        // Player may be missing from the answer; when it is there, UserName is the one text
        // bounded on it.
        if (const auto& player = entered->Player()) cut(*player, &msg::PlayerResponse::UserName, &msg::PlayerResponse::setUserName);
    } else {
        (void)(textsOf<msg::DungeonMapResponse>(response) ||
               textsOf<msg::DungeonGeneralListResponse>(response) ||
               textsOf<msg::DungeonFightResponse>(response) ||
               textsOf<msg::RankingResponse>(response) ||
               textsOf<msg::HeroRankingResponse>(response) ||
               textsOf<msg::ListExchangeOrdnanceResponse>(response) ||
               textsOf<msg::ListActivityResponse>(response) ||
               textsOf<msg::MapItemsListResponse>(response) ||
               textsOf<msg::HaremListResponse>(response) ||
               textsOf<msg::BossFightSynopsisListResponse>(response) ||
               textsOf<msg::UniqueSkillListResponse>(response) ||
               textsOf<msg::PersonsDungeonPlayersListResponse>(response) ||
               textsOf<msg::DungeonWarListResponse>(response) ||
               textsOf<msg::PersonsDungeonListResponse>(response) ||
               textsOf<msg::WorldMapInfluenceResponse>(response) ||
               textsOf<msg::ThroughDungeonGeneralListResponse>(response) ||
               textsOf<msg::ThroughFightListResponse>(response) ||
               textsOf<msg::PayRecordListResponse>(response) ||
               textsOf<msg::ExpeditionMenuResponse>(response) ||
               textsOf<msg::ExpeditionFightResultResponse>(response) ||
               textsOf<msg::TopTypeResponse>(response) ||
               textsOf<msg::TopResponse>(response) ||
               textsOf<msg::ArmyAdviserListResponse>(response) ||
               textsOf<msg::NewPlunderResponse>(response) ||
               textsOf<msg::PlayerNewPlunderMapResponse>(response) ||
               textsOf<msg::NewPlunderPlayerResponse>(response) ||
               textsOf<msg::BloodyBattleResponse>(response) ||
               textsOf<msg::ActiveDegreeResponse>(response) ||
               textsOf<msg::ClanRankingListResponse>(response) ||
               textsOf<msg::ClanVoteListResponse>(response) ||
               textsOf<msg::ClanFightEnterInterfaceResponse>(response) ||
               textsOf<msg::KillNumRankListResponse>(response) ||
               textsOf<msg::MiningMainResponse>(response) ||
               textsOf<msg::LivingStoneShopResponse>(response) ||
               textsOf<msg::LivingStoneUpgradeListResponse>(response));
    }
}

}  // namespace com::varn::io
