// Responses 187 to 252: plunder, the bloody battle, star stones, country screens, the live country-war
// map, the cross-server war, exclusive equipment and levels, the adviser altar, announcements,
// payments, war drums and soul stones.

#include "data/cache/GameCache.h"
#include "protocol/rules/ScreenIds.h"
#include "data/cache/PlayerManager.h"
#include "dispatch/HandlerRows.h"
#include "framework/targets/PveTargets.h"
#include "framework/targets/PvpTargets.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"
#include "framework/targets/SocialTargets.h"
#include "framework/targets/CountryTargets.h"
#include "framework/targets/LoginTargets.h"
#include "framework/targets/FrameworkTargets.h"
#include "framework/SceneViewer.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Payment.h"
#include "protocol/account/PublicCall.h"
#include "protocol/account/Social.h"
#include "protocol/account/Store.h"
#include "protocol/country/Clan.h"
#include "protocol/country/ClanFight.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"
#include "protocol/country/ClanKnowledge.h"
#include "protocol/country/ClanNotice.h"
#include "protocol/country/ClanRanking.h"
#include "protocol/country/OpenWorldMap.h"
#include "protocol/generals/ArmyUnits.h"
#include "protocol/generals/StarStone.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/items/Refining.h"
#include "protocol/items/SoulStone.h"
#include "protocol/items/Turnplate.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/Doors.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/CountryDungeon.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/rules/generals/StarStoneRules.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace com::varn::io::handlers {

namespace {

// Delivers server responses 188 to 252 to the screens, caches and follow-up requests they concern.
// addRowsFrom187To252 ties each number to a handler; the handler turns the generic Struct into its
// message class and passes the record on. The handlers differ mainly in what happens when the
// wanted screen is not found: many drop the answer, some open the screen, and a few leave the
// record in GameCache. The country-war handlers share the kWarMap screen, and of these only
// onClanFightMapResponse asks the manager to bring it up, so updates that arrive while the map is
// closed mostly have no effect.
constexpr int kFightDrumResponse = 248;
// In seconds. Used for another player's map when the plunder map screen is not there to supply its
// own cooldown.
constexpr int kPlunderDefaultCdTime = 60;
// The one ActivityId that onActivityStartResponse acts on.
constexpr int kCountryWarActivity = 6;

using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using com::varn::manager::SceneViewer;
namespace rules = ::protocol::rules::generals;


// 189: one player's plunder map; another player's shows the map's cooldown, or 60 s.
void onPlayerNewPlunderMapResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerNewPlunderMapResponse>(response);
    auto* v = open<tg::IPlunderPlayerViewer>(screens::kPlunderPlayerViewer);
    if (!v) return;
    // Type 0 marks the player's own map, which gets no cooldown here. The flag has to be set
    // first, because the branch below reads it back through IsSelf.
    v->setIsSelf(s->Type() == 0);
    if (!v->IsSelf()) {
        auto* map = find<tg::IPlunderMapView>(screens::kPlunderMapView);
        v->setCdTime(map ? map->cdTime() : kPlunderDefaultCdTime);
    }
    // The record goes in last, when the self flag and the cooldown are already on the view, so a
    // view that draws from setResponse has both at hand.
    v->setResponse(s);
}

// A checkpoint change is a partial update for a menu that is already up. Without the menu it is
// dropped and not cached; the cached record changes only through RespType 1 of
// onBloodyBattleResponse.
void onBloodyBattleCheckpointResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BloodyBattleCheckpointResponse>(response);
    if (auto* v = find<tg::IPve3MenuView>(screens::kBloodyBattleMenu)) v->updateMenuItem(s);
}

// This goes through open, not find, so an embattle answer can bring up the fight screen by itself,
// while a RespType 3 update below needs the screen to be there already.
void onBloodyBattleEmbattleResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BloodyBattleEmbattleResponse>(response);
    if (auto* v = open<tg::IPve3FightView>(screens::kBloodyFight)) v->setEmbattleResponse(s);
}

// 193: the bloody battle: back to the menu, into a fight, or a fight update.
void onBloodyBattleResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::BloodyBattleResponse>(response);
    switch (s->RespType()) {
    case 1:
        // The menu is loaded without being handed a record, so the cache is the only place this
        // handler leaves the answer. It must be stored before loadScene, or a menu that reads it
        // while loading would get the previous battle.
        GameCache::BloodyBattle = s;
        if (auto* m = manager()) {
            // The fight screen goes before the menu is loaded, so the two bloody battle screens do
            // not stay up together.
            if (m->getSceneViewer(screens::kBloodyFight)) m->RemoveScene(screens::kBloodyFight);
            m->loadScene(screens::kBloodyBattleMenu);
        }
        break;
    case 2:
        // The reverse of case 1: the menu goes first, then the fight opens and gets the record
        // directly. Nothing is cached on this path.
        if (auto* m = manager()) m->RemoveScene(screens::kBloodyBattleMenu);
        if (auto* v = open<tg::IPve3FightView>(screens::kBloodyFight)) v->setResponse(s);
        break;
    case 3:
        // An update uses find, so one that arrives after the player has left the fight is dropped
        // instead of reopening the screen.
        if (auto* v = find<tg::IPve3FightView>(screens::kBloodyFight)) v->setResponse(s);
        break;
    default:
        break;
    }
}

// 194: checked for its class and dropped.
void onBloodyBattleEmbattleListResponse(ResponseParser&, const Struct& response) {
    as<msg::BloodyBattleEmbattleListResponse>(response);
}

// The star list goes to at most one of two screens. Both are looked up first, and starBagTarget
// chooses from the two presence flags alone, so the content of the record plays no part in the
// choice.
void onPlayerStarBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerStarBagResponse>(response);
    auto* synthesis = find<tg::IGeneralStarSynthesisViewer>(screens::kGeneralStarSynthesisViewer);
    auto* upgrade = find<tg::IGeneralStarUpgradeViewer>(screens::kGeneralStarUpgradeViewer);
    switch (rules::starBagTarget(synthesis != nullptr, upgrade != nullptr)) {
    // The pointers are used here without a null test. This relies on starBagTarget naming a screen
    // only when its flag was true; a change to that rule must keep to this.
    case rules::StarBagTarget::SynthesisScreen: synthesis->setStarList(s); break;
    case rules::StarBagTarget::UpgradeScreen: upgrade->setStarList(s); break;
    case rules::StarBagTarget::Dropped: break;
    }
}

void onStarDetailResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::StarDetailResponse>(response);
    if (auto* v = find<tg::IGeneralStarUpgradeViewer>(screens::kGeneralStarUpgradeViewer)) v->setStarDetail(s);
}

// Unlike onPlayerStarBagResponse, this may serve both screens. starEntryTargets looks at the
// record as well as the two presence flags, and gives a separate yes or no for each screen.
void onStarBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::StarBagResponse>(response);
    auto* synthesis = find<tg::IGeneralStarSynthesisViewer>(screens::kGeneralStarSynthesisViewer);
    auto* upgrade = find<tg::IGeneralStarUpgradeViewer>(screens::kGeneralStarUpgradeViewer);
    const auto to = rules::starEntryTargets(*s, synthesis != nullptr, upgrade != nullptr);
    // As with the star list, a yes for a screen that was not found would dereference null, so the
    // rule must take the flags into account.
    if (to.synthesisScreen) synthesis->setStarBag(s);
    if (to.upgradeScreen) upgrade->setStarBag(s);
}

void onMorrowAwardListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::MorrowAwardListResponse>(response);
    // No screen is told about the new list. It replaces the previous record in the cache and is
    // seen by whatever reads the cache next.
    GameCache::MorrowAward = s;
}

void onActiveDegreeResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ActiveDegreeResponse>(response);
    // The daily activity comes up with its answer: opened when closed, shown again when kept hidden.
    if (auto* v = open<tg::IDialySceneView>(screens::kDialySceneView)) v->setResponse(s);
}

// One country's record can refresh the country screen and the affairs screen. The lookups are
// independent, so either, both or neither may take it.
void onClanResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanResponse>(response);
    if (auto* v = find<tg::ICountryViewer>(screens::kCountry)) v->UpdateCountryResponse(s);
    if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) v->UpdateCountryResponse(s);
}

// 203: the list of the countries; the affairs screen takes the player's own.
void onClanListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanListResponse>(response);
    // The entrance screen is not given the list; if it is up, it is told to go back before the
    // other screens are filled.
    if (auto* v = find<tg::ICountryEntranceView>(screens::kCountryEntrance)) v->OnBack();
    if (auto* v = find<tg::ICountryViewer>(screens::kCountry)) v->setClanList(s);
    auto* affairs = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs);
    // What follows serves the affairs screen alone. The list is optional in the record, so it is
    // tested here, before the loop dereferences it.
    if (!affairs || !s->ClanList()) return;
    // The player's own country comes from the property cache and not from this response, so the
    // cached clan must be current for the right entry to be found. With clan 2 and a list of
    // countries 1, 2 and 3, the second entry goes to the affairs screen and the loop ends.
    const auto clan = PropertyAsInt32(PlayerManager::instance().GetProperty(Property::clan));
    for (const auto& c : *s->ClanList()) {
        // Null entries are passed over. When no id matches, the affairs screen is not called at
        // all.
        if (c && c->Clan_id() == clan) {
            affairs->UpdateCountryResponse(c);
            break;
        }
    }
}

// Responses 207 to 210 take the same path: find the affairs screen, then ask it for its technology
// part. That part can be null while the screen itself is up, so it needs its own test; in both
// cases the answer is dropped.
void onPlayerClanKnowledgeResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerClanKnowledgeResponse>(response);
    if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) {
        if (auto* p = v->countryTechnology()) p->setResponse(s);
    }
}

void onClanKnowledgeUpgradeResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanKnowledgeUpgradeResponse>(response);
    if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) {
        if (auto* p = v->countryTechnology()) p->setUpgradeResponse(s);
    }
}

void onClanKnowledgeRDResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanKnowledgeRDResponse>(response);
    if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) {
        if (auto* p = v->countryTechnology()) p->setRDResponse(s);
    }
}

void onClanKnowledgeSpeedResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanKnowledgeSpeedResponse>(response);
    if (auto* v = find<tg::ICountryAffairsViewer>(screens::kCountryAffairs)) {
        if (auto* p = v->countryTechnology()) p->setSpeedResponse(s);
    }
}

void onActivityStartResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ActivityStartResponse>(response);
    // Starts of other activities are ignored here, whatever screens are up.
    if (s->ActivityId() != kCountryWarActivity) return;
    // The start message brings nothing to draw. A war map that is up asks the server for the fight
    // again; with the map closed no request is sent.
    if (auto* m = manager(); m && m->getSceneViewer(screens::kWarMap))
        RequestFactory::SendClanFightRequest(0, 0, 0, 0);
}

// A point update, like the way update in 222, is meant for a map that is already up. Neither is
// cached, so with the map closed both are lost.
void onClanFightPointResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightPointResponse>(response);
    if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) v->setPointResponse(s);
}

void onClanFightWaytResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightWaytResponse>(response);
    if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) v->setWaytResponse(s);
}

// 223: the war map data; stored for the map, which it then opens, when the map is closed.
void onClanFightMapResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightMapResponse>(response);
    // A map that is already up takes the record directly, and the early return leaves the cached
    // copy untouched.
    if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) {
        v->setMapResponse(s);
        return;
    }
    // AddLockScene gets only the scene id, so the record has to be in the cache before the map is
    // asked for. The other way round, a map that loads at once could read an older record or none.
    GameCache::setFightMapResponse(s);
    if (auto* m = manager()) m->AddLockScene(screens::kWarMap, 0);
}

void onClanFightPlayerBuffResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightPlayerBuffResponse>(response);
    // A Re_type of 100 belongs to the skill screen alone: if that screen is closed, the answer
    // does not fall through to the map, because the else is tied to this test. Any other value
    // goes to the map's FightMain part, which may be null.
    if (s->Re_type() == 100) {
        if (auto* v = find<tg::ICountryFightSkillViewer>(screens::kCountryFightSkill)) v->setBuffResponse(s);
    } else if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) {
        if (auto* main = v->FightMain()) main->setBuffResponse(s);
    }
}

// With the map up, the list goes to its FightMain part and the cache is left alone. With the map
// closed, the list waits in GameCache, much as the map data of 223 does, so an answer that comes
// ahead of the map is kept.
void onClanFightPlayerBuffListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightPlayerBuffListResponse>(response);
    if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) {
        if (auto* main = v->FightMain()) main->setBuffListResponse(s);
    } else {
        GameCache::setFightBuffList(s);
    }
}

void onClanFightPlayerSelfResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightPlayerSelfResponse>(response);
    if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) v->setPlayerSelfResponse(s);
}

// Needs no screen lookup, since the parser itself takes the result. This is the one handler in
// this group that uses its parser argument.
void onEquipmentWashResponse(ResponseParser& parser, const Struct& response) {
    auto s = as<msg::EquipmentWashResponse>(response);
    parser.XiLianInfo(s);
}

void onClanFightResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightResponse>(response);
    if (auto* v = find<tg::ICountryFightMapViewer>(screens::kWarMap)) v->addResponse(s);
}

// 229: an event of the live country war, by its type.
void onClanFightResponse2(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanFightResponse2>(response);
    // Looked up once for all types. Each type handled below needs the map in some way, so with the
    // map closed the event changes no screen.
    auto* map = find<tg::ICountryFightMapViewer>(screens::kWarMap);
    switch (s->Type()) {
    case 1:
        if (map) map->setFightDateResponse(s->FightResponse());
        break;
    case 2:
        if (map) map->setPointInsideResponse(s->ClanfightPointInsideResponse());
        break;
    case 3: {
        const auto& fight = part(s->MonsterFightResponse(), "MonsterFightResponse");
        // The fight and its seat are dereferenced below without a further test, so part must not
        // hand back null. The string names the wanted part.
        const auto& seat = part(fight->FightSeat(), "FightSeat");
        // Fight data passes only for a seat that is a point, and only when that point is the
        // stronghold the map reports for the player. With CurrentPlayerStrongholdId 7, a fight at
        // SeatId 12 is dropped, while one at SeatId 7 goes on to the war viewer if that is up.
        if (!seat->IsPoint() || !map || map->CurrentPlayerStrongholdId() != seat->SeatId()) break;
        if (auto* war = find<tg::ICountryFightWarViewer>(screens::kCountryFightWarViewer)) war->setFightData2(fight);
        break;
    }
    case 4:
        if (map) map->setPointPlayerNum(s->PointPeopleList());
        break;
    case 5: {
        if (!map) break;
        const auto& award = part(s->EndAward(), "EndAward");
        // A won war's award waits only while a main city's fall is playing, whose end shows
        // it; a war decided otherwise shows its census at once.
        auto* war = dynamic_cast<tg::ICountryFightMapWar*>(map);
        // All three conditions must hold for the award to wait. Clan_id 3 during a city's fall is
        // put aside through setTempAwardResponse; Clan_id 0 at the same moment goes straight on to
        // the census. A map that does not implement ICountryFightMapWar gives a null war and so
        // never delays the award.
        if (award->Clan_id() != 0 && war && war->CityFallPlaying()) {
            map->setTempAwardResponse(award);
            break;
        }
        // The screens of the running war are removed before the census opens, so that none of them
        // is left over it. The map, kWarMap, is not in the list and is not removed here.
        if (auto* m = manager()) {
            for (int id : {screens::kCountryFightScreen60901, screens::kCountryFightWarViewer, screens::kCountryFightScreen60905,
                           screens::kCountryFightScreen60906, screens::kCountryFightSkill, screens::kCountryFightScreen60909})
                m->RemoveScene(id);
        }
        // The census is opened even when there was no manager to clear the other screens, and the
        // award is dropped only if the census itself cannot be had.
        if (auto* census = open<tg::ICountryCensusViewer>(screens::kCountryCensusViewer)) census->setResponse(award);
        break;
    }
    default:
        break;
    }
}

// 230: the cross-server war, by its type.
void onNewCrossServerKingsResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::NewCrossServerKingsResponse>(response);
    // Type chooses both the screen and the member of the response that is read, so a new type
    // needs its own case with a matching pair. Unknown types are ignored.
    switch (s->Type()) {
    case 1:
        if (auto* v = findOrOpen<tg::ICrossServerWar1ViewScript>(screens::kCrossEntry))
            v->setResponse(s->NewCrossServerKingsFightResponse());
        break;
    case 2:
        if (auto* v = open<tg::IBattleCrossFightTableViewScript>(screens::kCrossFightTable))
            v->setResponse(s->NewCrossServerKingsFightTableResponse());
        break;
    case 3:
    case 4:
        // Types 3 and 4 share one record screen and differ in the list they show: type 3 takes
        // ListFightLog, type 4 takes ListAgainst.
        if (auto* v = open<tg::IBattleCrossRecordSelfScript>(screens::kCrossRecord)) {
            // This is a static member, shared by every instance and kept after the screen is gone.
            // It is set before setListLog so that a view which checks it while taking the list
            // finds the kind that matches.
            tg::IBattleCrossRecordSelfScript::typeFight = s->Type();
            v->setListLog(s->Type() == 3 ? s->ListFightLog() : s->ListAgainst());
        }
        break;
    case 5:
        // Types 5, 6, 8 and 9 all feed this one screen, each through its own setter. Each can also
        // bring it up, so none depends on another having arrived first to have a screen to fill.
        if (auto* v = findOrOpen<tg::ICrossServerWar2ViewScript>(screens::kCrossWeedOut))
            v->setResponse(s->FightWeedOut());
        break;
    case 6:
        if (auto* v = findOrOpen<tg::ICrossServerWar2ViewScript>(screens::kCrossWeedOut))
            v->setWeedOutResponse(s->WeeOutResult());
        break;
    case 7:
        if (auto* v = findOrOpen<tg::ICrossServerWar4ViewScript>(screens::kCrossScoreRank))
            v->setScoreResponse(s->ScoreRankResponse());
        break;
    case 8:
        if (auto* v = findOrOpen<tg::ICrossServerWar2ViewScript>(screens::kCrossWeedOut))
            v->setScoreResponse(s->FightResultConfirmResponse());
        break;
    case 9:
        if (auto* v = findOrOpen<tg::ICrossServerWar2ViewScript>(screens::kCrossWeedOut))
            v->setRefightResponse(s->RefreshFoeResponse());
        break;
    default:
        break;
    }
}

void onOpenWorldMapResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::OpenWorldMapResponse>(response);
    // This viewer has first claim on the world map. When it is up, the conquer map is neither
    // loaded nor updated.
    if (auto* v = find<tg::ICountryBaYeViewer>(screens::kCountryBaYeViewer)) {
        v->setResponse(s);
        return;
    }
    auto* m = manager();
    // The manager decides which scene is the conquer map at the moment, so the id is asked for and
    // not fixed here. Without a manager, or when the loaded scene does not implement
    // IConquerMapView, v is null and the answer is dropped.
    if (auto* v = m ? dynamic_cast<tg::IConquerMapView*>(m->loadScene(m->ConquerSceneId())) : nullptr)
        v->setWorldMapResponse(s);
}

// Responses 233, 234 and 236 each fill one part of the same equipment screen through a separate
// setter. None of them opens it.
void onPlayerDebrisBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerDebrisBagResponse>(response);
    if (auto* v = find<tg::IExclusiveEquipmentViewScript>(screens::kExclusiveEquipmentViewScript)) v->setPDebrisBagResponse(s);
}

void onSpecialEquipmentPanelResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::SpecialEquipmentPanelResponse>(response);
    if (auto* v = find<tg::IExclusiveEquipmentViewScript>(screens::kExclusiveEquipmentViewScript)) v->setEEquipmentResponse(s);
}

void onPrivateListStoreResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PrivateListStoreResponse>(response);
    if (auto* v = find<tg::IExclusiveEquipmentViewScript>(screens::kExclusiveEquipmentViewScript)) v->setPStoreResponse(s);
}

// The sweep result goes to the same screen as the doors map of 237. That row may open the screen;
// this handler does not.
void onDoorsSweepResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::DoorsSweepResponse>(response);
    if (auto* v = find<tg::IExclusiveLevel>(screens::kExclusiveLevel)) v->setDsResponse(s);
}

// Mining results and the logs of 244 update the screen that also takes 243, and are dropped when
// it is not up.
void onMiningResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::MiningResponse>(response);
    if (auto* v = find<tg::IAdviserAltarResourceViewer>(screens::kAdviserAltarResourceViewer)) v->setMResponse(s);
}

void onMiningLogsResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::MiningLogsResponse>(response);
    if (auto* v = find<tg::IAdviserAltarResourceViewer>(screens::kAdviserAltarResourceViewer)) v->setLogResponse(s);
}

void onClanNoticeListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::ClanNoticeListResponse>(response);
    // With the announcement screen closed, the list goes into the record still held in the static
    // mResponse, which then carries the newer notices. If no such record is held, the list is
    // dropped.
    if (auto* v = find<tg::IAnnouncementViewer2>(screens::kAnnouncement))
        v->setCountryResponse(s);
    else if (const auto& last = tg::IAnnouncementViewer2::mResponse)
        last->setClanNoticeList(s);
}

void onNationMapResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::NationMapResponse>(response);
    // The map is cached before any screen is involved, so it is kept even when there is no manager
    // to open the dungeon.
    GameCache::setNationMap(s);
    // The setter is passed as a member pointer together with the record, so this handler never
    // holds the view and the delivery is left to the manager.
    if (auto* m = manager()) m->openWithRecord(screens::kCountryDungeon, s, &tg::ICountryDungeonView::setMapResponse);
}

void onPayResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PayResponse>(response);
    // Kept in the cache only; no screen is told.
    GameCache::payResponse = s;
}

void onFightDrumAllResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::FightDrumAllResponse>(response);
    // A handler is not given its own response number, so the constant repeats the 248 of its row
    // in the table. The two must be changed together.
    platform::Log::debug("Receive->Type->" + std::to_string(kFightDrumResponse));
    if (auto* v = find<tg::IFightDrumPanel>(screens::kFightDrum)) v->SetData(s);
}

void onPlayerLivingStoneBagResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::PlayerLivingStoneBagResponse>(response);
    if (auto* v = find<tg::ISoulStonePackageViewScript>(screens::kSoulStonePackageViewScript)) v->InitItem(s);
}

void onLivingStoneShopResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::LivingStoneShopResponse>(response);
    // Shop and merge share one screen. The first argument selects the page and the record goes in
    // the slot of that page: the shop fills the second argument, the upgrade list of 251 fills the
    // third, and the other is null.
    if (auto* v = find<tg::ISoulStoneExchangeView>(screens::kSoulStoneExchangeView))
        v->OpenType(tg::ISoulStoneExchangeView::Exchange, s, nullptr);
}

void onLivingStoneUpgradeListResponse(ResponseParser&, const Struct& response) {
    auto s = as<msg::LivingStoneUpgradeListResponse>(response);
    if (auto* v = find<tg::ISoulStoneExchangeView>(screens::kSoulStoneExchangeView))
        v->OpenType(tg::ISoulStoneExchangeView::Merge, nullptr, s);
}

// 252: checked for its class and dropped.
void onLivingStoneBagResponse(ResponseParser&, const Struct& response) { as<msg::LivingStoneBagResponse>(response); }

}  // namespace

// Only records the rows; a handler runs later, when its response arrives. Handlers share one
// signature, so the compiler does not notice a number paired with the wrong one, and the class
// named in its as call must fit the message sent under that number. The numbers are not
// contiguous: 212 to 219 and 235 get no row here.
void addRowsFrom187To252(HandlerTable& table) {
    // toScreen covers answers that need no more than a message class, a view interface and a
    // screen id, all fixed at compile time. Once an answer needs a cache, a condition or a second
    // screen, it gets a handler of its own.
    table.set(188, toScreen<msg::NewPlunderResponse, tg::IPlunderEntranceViewer,
                            screens::kPlunderEntrance, Reach::Opened>);
    table.set(189, onPlayerNewPlunderMapResponse);
    table.set(190, toScreen<msg::NewPlunderPlayerResponse, tg::IPlunderMapView,
                            screens::kPlunderMapView, Reach::Opened>);
    table.set(191, onBloodyBattleCheckpointResponse);
    table.set(192, onBloodyBattleEmbattleResponse);
    table.set(193, onBloodyBattleResponse);
    table.set(194, onBloodyBattleEmbattleListResponse);
    table.set(195, onPlayerStarBagResponse);
    table.set(196, onStarDetailResponse);
    table.set(197, onStarBagResponse);
    table.set(198, onMorrowAwardListResponse);
    table.set(199, onActiveDegreeResponse);
    // Without a Reach argument the default of toScreen applies, here and for 238, 241 and 243.
    table.set(200, toScreen<msg::TurntableResponse, tg::ITurntableAwardScript, screens::kTurntableAwardScript>);
    table.set(201, onClanResponse);
    table.set(202, toScreen<msg::ClanInviteListResponse, tg::ICountryEntranceView,
                            screens::kCountryEntrance, Reach::ShownOrOpened>);
    table.set(203, onClanListResponse);
    table.set(204, toScreen<msg::ClanRankingListResponse, tg::IOfficerArenaViewer,
                            screens::kOfficerArenaViewer, Reach::ShownOrOpened>);
    table.set(205, toScreen<msg::ClanRankingDetailResponse, tg::IOfficerArenaPlayerViewer,
                            screens::kOfficerArenaPlayerViewer, Reach::ShownOrOpened>);
    table.set(206, toScreen<msg::ClanVoteListResponse, tg::ICountryElectionViewer,
                            screens::kCountryElectionViewer, Reach::Opened>);
    table.set(207, onPlayerClanKnowledgeResponse);
    table.set(208, onClanKnowledgeUpgradeResponse);
    table.set(209, onClanKnowledgeRDResponse);
    table.set(210, onClanKnowledgeSpeedResponse);
    table.set(211, onActivityStartResponse);
    table.set(220, toScreen<msg::ClanFightEnterInterfaceResponse, tg::ICountryFightNoticeViewer,
                            screens::kCountryFightNoticeViewer, Reach::Opened>);
    table.set(221, onClanFightPointResponse);
    table.set(222, onClanFightWaytResponse);
    table.set(223, onClanFightMapResponse);
    table.set(224, onClanFightPlayerBuffResponse);
    table.set(225, onClanFightPlayerBuffListResponse);
    table.set(226, onClanFightPlayerSelfResponse);
    table.set(227, onEquipmentWashResponse);
    table.set(228, onClanFightResponse);
    table.set(229, onClanFightResponse2);
    table.set(230, onNewCrossServerKingsResponse);
    table.set(231, onOpenWorldMapResponse);
    table.set(232, toScreen<msg::KillNumRankListResponse, tg::IStandingWorldScript,
                            screens::kStandingWorldScript, Reach::Opened>);
    table.set(233, onPlayerDebrisBagResponse);
    table.set(234, onSpecialEquipmentPanelResponse);
    table.set(236, onPrivateListStoreResponse);
    table.set(237, toScreen<msg::DoorsMapResponse, tg::IExclusiveLevel,
                            screens::kExclusiveLevel, Reach::ShownOrOpened>);
    table.set(238, toScreen<msg::DoorsMonsterResponse, tg::IExclusiveLevelSelect, screens::kExclusiveLevelSelect>);
    table.set(239, onDoorsSweepResponse);
    table.set(240, toScreen<msg::PublicResponse, tg::IGeneralFireViewer, screens::kGeneralFire, Reach::Opened>);
    table.set(241, toScreen<msg::ArmyUnitsResponse, tg::IAdviserAltarViewer, screens::kAdviserAltarViewer>);
    table.set(242, onMiningResponse);
    table.set(243, toScreen<msg::MiningMainResponse, tg::IAdviserAltarResourceViewer,
                            screens::kAdviserAltarResourceViewer>);
    table.set(244, onMiningLogsResponse);
    table.set(245, onClanNoticeListResponse);
    table.set(246, onNationMapResponse);
    table.set(247, onPayResponse);
    table.set(248, onFightDrumAllResponse);
    table.set(249, onPlayerLivingStoneBagResponse);
    table.set(250, onLivingStoneShopResponse);
    table.set(251, onLivingStoneUpgradeListResponse);
    // Like 194, this answer is dropped, but the row stays so that its class is still checked.
    table.set(252, onLivingStoneBagResponse);
}

}  // namespace com::varn::io::handlers
