// The rows of responses 61 to 252 through the real dispatcher: for each simple row, the struct in
// and the screen call out, with and without the screen open; the other rows case by case.

#include "RowScreen.h"

#include "protocol/account/CityEconomy.h"
#include "protocol/account/CustomerService.h"
#include "protocol/account/Payment.h"
#include "protocol/account/PlayerInspection.h"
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
#include "protocol/generals/Adviser.h"
#include "protocol/generals/ArmyUnits.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/generals/Harem.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/generals/StarStone.h"
#include "protocol/generals/Strategy.h"
#include "protocol/generals/UniqueSkill.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/GuideOperation.h"
#include "protocol/items/Hint.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/items/OrdnanceOperation.h"
#include "protocol/items/QianDao.h"
#include "protocol/items/Quest.h"
#include "protocol/items/Refining.h"
#include "protocol/items/SoulStone.h"
#include "protocol/items/Synthesis.h"
#include "protocol/items/Turnplate.h"
#include "protocol/pve/AltarMine.h"
#include "protocol/pve/BloodyBattle.h"
#include "protocol/pve/BossFight.h"
#include "protocol/pve/Doors.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/DungeonWar.h"
#include "protocol/pve/Expedition.h"
#include "protocol/pve/HeroDungeon.h"
#include "protocol/pve/MapItems.h"
#include "protocol/pve/PersonsDungeon.h"
#include "protocol/pve/PickPeach.h"
#include "protocol/pve/ThroughDungeon.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/CountryDungeon.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/pvp/LaneBattle.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/pvp/Standings.h"
#include "protocol/pvp/WorldCollect.h"

namespace tk::test {
namespace {

// The rows that hand the struct, or one field of it, to one screen (or a few): the id, the
// class, the screens shown, the calls, review mode, whether the struct itself is handed on, and
// whether the row opens a screen.
struct ScreenRow {
    // Response id pushed to the dispatcher together with a struct of className. An id may stand in
    // the table twice: 65, 66, 67, 94 to 97 and 161 each have one row for normal mode and one for
    // review mode. The test closes all the screens before each row, so the two are independent
    // runs and the place of a row in the table does not matter.
    std::int16_t id;
    // Short name without the package. The test's create() puts "com.varn.messages." in front and
    // asks the protocol registry for the struct, so the spelling must be the registered one; the
    // compiler cannot check it. A null struct ends the whole test at that row, and the rows below
    // it are then not run.
    const char* className;
    // Scene ids loaded before the response is pushed. An empty list means that the row has to open
    // its screen by itself, so such a row also has opens set to true. Each id used here has to be
    // in kRowScreens as well: the fixture makes prefab rows from that list, and closeAll walks the
    // same list to shut the screens again before the next row.
    std::vector<int> shown;
    // The full call log expected from one response. It is compared as a whole vector, so an extra
    // call, a missing one or another order fails the row. An entry reads screen id, method,
    // argument, as in "60047 DelPersonsDungeonResponse 0". In review rows the text keeps the
    // ordinary id: screen 160022 is shown, yet the entry starts with 60022.
    std::vector<std::string> calls;
    // Value given to GameCache::IsIOSChkMode before the screens are loaded and the response is
    // pushed. In the rows where it is true, the shown id is the ordinary one plus 100000: response
    // 65 looks for 60022 in normal mode and for 160022 in review mode. A row with the wrong
    // pairing would find no open screen and log nothing.
    bool review;
    // When true, the last argument a screen received must be the very object that was pushed. The
    // test compares addresses, so a copy with equal fields would fail. Rows 88, 120 and 176 have
    // it false because their calls carry no argument, a number and a null, and there is no struct
    // address to compare.
    bool sameStruct;
    // Decides whether the row gets a second run. When false, the same response is sent again with
    // all the screens closed and must cause no call at all. When true, that run is left out,
    // because the row would load its screen and make the call anyway. Rows 202, 204, 205 and 237
    // set it and still list a screen in shown, so their expected calls are those made with that
    // screen already up.
    bool opens;
};

// Gives the table that the screen-row test walks. To add a row, keep the order of the members of
// ScreenRow: id, class name, screens shown, calls, then review, sameStruct and opens. The last
// three are plain bools side by side, so two of them swapped still compile and merely test
// something else. A response that branches on its fields or leaves something in a cache does not
// fit here, since the row's struct is always sent with its default values; it belongs among the
// branch cases.
const std::vector<ScreenRow>& screenRows() {
    // Built on the first call and kept until the program ends. As an example, row 201 shows 60800
    // and 60803 and expects one call on each, 60800 first, both with the pushed struct. After that
    // both screens are closed, a fresh ClanResponse is sent, and because opens is false the log
    // has to stay empty.
    static const std::vector<ScreenRow> rows = {
        {63, "HeroRankingResponse", {60024}, {"60024 setresponse set"}, false, true, false},
        {65, "BossDungeonGeneralListResponse", {60022}, {"60022 setBossDungeonListResponse set"}, false, true, false},
        {65, "BossDungeonGeneralListResponse", {160022}, {"60022 setBossDungeonListResponse set"}, true, true, false},
        {66, "BossDungeonGeneralResponse", {60022}, {"60022 setBossDungeonResponse set"}, false, true, false},
        {66, "BossDungeonGeneralResponse", {160022}, {"60022 setBossDungeonResponse set"}, true, true, false},
        {67, "DungeonGeneralResponse", {69220}, {"69220 UpdateDungeonGeneral set"}, false, true, false},
        {67, "DungeonGeneralResponse", {169220}, {"69220 UpdateDungeonGeneral set"}, true, true, false},
        {68,
         "OrdnanceBusinessmanResponse",
         {50111},
         {"50111 UpdateOrdnanceBusinessmanResponse set"},
         false,
         true,
         false},
        {72, "ListExchangeOrdnanceResponse", {60027}, {"60027 setResponse set"}, false, true, false},
        {74, "PlayerYiJianOrdnanceBagResponse", {50111}, {"50111 setYiJianReResponse set"}, false, true, false},
        {78, "ListActivityResponse", {60029}, {"60029 setResponse set"}, false, true, false},
        {81, "ListPlayerBossFightResponse", {50112}, {"50112 setListPlayerBossFight set"}, false, true, false},
        {82, "BossFightResultResponse", {50112}, {"50112 setPlayerBossFightResult set"}, false, true, false},
        {83, "PlayerBossFightHarmResponse", {50112}, {"50112 setPlayerBossfightharm set"}, false, true, false},
        {84, "PlayerBossFightResponse", {50112}, {"50112 setbossPlayerResponse set"}, false, true, false},
        {88, "BossFightTheEndResponse", {50112}, {"50112 AddBossResultTips none"}, false, false, false},
        {92, "MapItemsListResponse", {60031}, {"60031 setResponse set"}, false, true, false},
        {94, "HaremResponse", {60035}, {"60035 setHarmRes set"}, false, true, false},
        {94, "HaremResponse", {160035}, {"60035 setHarmRes set"}, true, true, false},
        {95, "HaremListResponse", {60035}, {"60035 setResponse set"}, false, true, false},
        {95, "HaremListResponse", {160035}, {"60035 setResponse set"}, true, true, false},
        {96, "HaremOperateResponse", {60035}, {"60035 setOperateResponse set"}, false, true, false},
        {96, "HaremOperateResponse", {160035}, {"60035 setOperateResponse set"}, true, true, false},
        {97, "HaremOperateListResponse", {60035}, {"60035 setOperateListResponse set"}, false, true, false},
        {97, "HaremOperateListResponse", {160035}, {"60035 setOperateListResponse set"}, true, true, false},
        {100, "CureWaterResponse", {60034}, {"60034 setResponse set"}, false, true, false},
        {107, "ServiceProblemListResponse", {60042}, {"60042 setResponse set"}, false, true, false},
        {114, "StoreUpdateResponse", {60044}, {"60044 DelShopItem set"}, false, true, false},
        {115, "QianDaoResponse", {60045}, {"60045 setResponse set"}, false, true, false},
        {116, "PersonsDungeonPlayersResponse", {60047}, {"60047 setPlayerResponse set"}, false, true, false},
        {117, "PersonsDungeonPlayersListResponse", {60047}, {"60047 setplayerListResponse set"}, false, true, false},
        {118,
         "PersonsDungeonUpdateNumberResponse",
         {60047},
         {"60047 setDungeonUpdateNumberResponse set"},
         false,
         true,
         false},
        {119, "PersonsDungeonResponse", {60047}, {"60047 UpdatePersonsDungeonResponse set"}, false, true, false},
        {120, "PersonsDungeonDeleteResponse", {60047}, {"60047 DelPersonsDungeonResponse 0"}, false, false, false},
        {122, "DungeonWarListResponse", {60048}, {"60048 setResponse set"}, false, true, false},
        {123, "PersonsDungeonListResponse", {}, {"60047 setResponse set"}, false, true, true},
        {129, "PlayerMapItemsResponse", {}, {"60052 setResponse set"}, false, true, true},
        // The conquest map's rows reach the conquer screen as the one interface the map implements.
        {132, "WorldCollectResponse", {50110}, {"50110 setCollectResponse set"}, false, true, false},
        {133, "WorldCollectListResponse", {50110}, {"50110 setResponses set"}, false, true, false},
        {134, "WorldMapInfluenceResponse", {}, {"60058 setResponse set"}, false, true, true},
        {137, "SystemAnnouncesResponse", {}, {"60069 setResponse set"}, false, true, true},
        {140, "ThroughDungeonGeneralListResponse", {}, {"60071 setResponse set"}, false, true, true},
        {141, "ThroughDungeonGeneralResponse", {60071}, {"60071 setTollgateResponse set"}, false, true, false},
        {143, "ThroughFightListResponse", {60071}, {"60071 setTollgateFightList set"}, false, true, false},
        {146, "PayRecordListResponse", {60082}, {"60082 setResponse set"}, false, true, false},
        {151, "QueryPlayerGeneralDetailResponse", {60085}, {"60085 UpdatePlayerGeneral set"}, false, true, false},
        {152, "QueryPlayerDetailResponse", {60085}, {"60085 setResponse set"}, false, true, false},
        {155, "ExpeditionMenuResponse", {60088}, {"60088 setResponse set"}, false, true, false},
        {157, "ExpeditionFightResponse", {50122}, {"50122 setExpeditionFight set"}, false, true, false},
        {158, "ExpeditionFightResultResponse", {50122}, {"50122 setExpeditionFightResult set"}, false, true, false},
        {160, "RollDiceResponse", {60090}, {"60090 setResponse set"}, false, true, false},
        {161, "PickPeachResponse", {60091}, {"60091 setResponse set"}, false, true, false},
        {161, "PickPeachResponse", {160091}, {"60091 setResponse set"}, true, true, false},
        {164, "TurnplateResponse", {60094}, {"60094 setResponse set"}, false, true, false},
        {174, "BetMsgResponse", {60112}, {"60112 setResponse set"}, false, true, false},
        {176, "FirstPayGeneralListResponse", {}, {"60041 setgenerals null"}, false, false, true},
        {178, "InheritResponse", {60118}, {"60118 setResponse set"}, false, true, false},
        {179, "ExclusiveOrdnanceTrainResponse", {}, {"60202 setExclusiveResponse set"}, false, true, true},
        {180, "GVGObjectResponse", {50123}, {"50123 setObjectResponse set"}, false, true, false},
        {181, "GVGFightResponse", {50123}, {"50123 setFightResponse set"}, false, true, false},
        {182, "GVGActionResponse", {50123}, {"50123 setActionResponse set"}, false, true, false},
        {184, "TopResponse", {}, {"60203 setResponse set"}, false, true, true},
        {185, "InvestitureResponse", {60204}, {"60204 setResponse set"}, false, true, false},
        {186, "ArmyAdviserListResponse", {60221}, {"60221 setResponse set"}, false, true, false},
        {188, "NewPlunderResponse", {}, {"60230 setResponse set"}, false, true, true},
        {190, "NewPlunderPlayerResponse", {}, {"60232 setResponse set"}, false, true, true},
        {191, "BloodyBattleCheckpointResponse", {60501}, {"60501 updateMenuItem set"}, false, true, false},
        {192, "BloodyBattleEmbattleResponse", {}, {"50127 setEmbattleResponse set"}, false, true, true},
        {196, "StarDetailResponse", {60602}, {"60602 setStarDetail set"}, false, true, false},
        {199, "ActiveDegreeResponse", {}, {"60401 setResponse set"}, false, true, true},
        {200, "TurntableResponse", {60096}, {"60096 setResponse set"}, false, true, false},
        {201,
         "ClanResponse",
         {60800, 60803},
         {"60800 UpdateCountryResponse set", "60803 UpdateCountryResponse set"},
         false,
         true,
         false},
        {202, "ClanInviteListResponse", {60810}, {"60810 setResponse set"}, false, true, true},
        {204, "ClanRankingListResponse", {60801}, {"60801 setResponse set"}, false, true, true},
        {205, "ClanRankingDetailResponse", {60802}, {"60802 setResponse set"}, false, true, true},
        {206, "ClanVoteListResponse", {}, {"60805 setResponse set"}, false, true, true},
        {207, "PlayerClanKnowledgeResponse", {60803}, {"60803 setResponse set"}, false, true, false},
        {208, "ClanKnowledgeUpgradeResponse", {60803}, {"60803 setUpgradeResponse set"}, false, true, false},
        {209, "ClanKnowledgeRDResponse", {60803}, {"60803 setRDResponse set"}, false, true, false},
        {210, "ClanKnowledgeSpeedResponse", {60803}, {"60803 setSpeedResponse set"}, false, true, false},
        {220, "ClanFightEnterInterfaceResponse", {}, {"60900 setResponse set"}, false, true, true},
        {221, "ClanFightPointResponse", {50130}, {"50130 setPointResponse set"}, false, true, false},
        {222, "ClanFightWaytResponse", {50130}, {"50130 setWaytResponse set"}, false, true, false},
        {226, "ClanFightPlayerSelfResponse", {50130}, {"50130 setPlayerSelfResponse set"}, false, true, false},
        {228, "ClanFightResponse", {50130}, {"50130 addResponse set"}, false, true, false},
        {231, "OpenWorldMapResponse", {}, {"50110 setWorldMapResponse set"}, false, true, true},
        {232, "KillNumRankListResponse", {}, {"60242 setResponse set"}, false, true, true},
        {233, "PlayerDebrisBagResponse", {60618}, {"60618 setPDebrisBagResponse set"}, false, true, false},
        {234, "SpecialEquipmentPanelResponse", {60618}, {"60618 setEEquipmentResponse set"}, false, true, false},
        {236, "PrivateListStoreResponse", {60618}, {"60618 setPStoreResponse set"}, false, true, false},
        {237, "DoorsMapResponse", {60620}, {"60620 setResponse set"}, false, true, true},
        {238, "DoorsMonsterResponse", {60622}, {"60622 setResponse set"}, false, true, false},
        {239, "DoorsSweepResponse", {60620}, {"60620 setDsResponse set"}, false, true, false},
        {240, "PublicResponse", {}, {"60638 setResponse set"}, false, true, true},
        {241, "ArmyUnitsResponse", {60635}, {"60635 setResponse set"}, false, true, false},
        {242, "MiningResponse", {60636}, {"60636 setMResponse set"}, false, true, false},
        {243, "MiningMainResponse", {60636}, {"60636 setResponse set"}, false, true, false},
        {244, "MiningLogsResponse", {60636}, {"60636 setLogResponse set"}, false, true, false},
        {249, "PlayerLivingStoneBagResponse", {60641}, {"60641 InitItem set"}, false, true, false},
    };
    // The vector is static, so the reference stays valid after the return and the caller can loop
    // over the rows without copying their strings and vectors.
    return rows;
}

// Every screen id a row of this range may reach.
const std::vector<int> kRowScreens = {
    50104, 50109, 50110, 50111, 50112, 50122, 50123, 50127, 50130,  60017,  60022,  60024,  60025,  60027, 60029, 60031,
    60034, 60035, 60040, 60041, 60042, 60043, 60044, 60045, 60047,  60048,  60049,  60052,  60058,  60059, 60060, 60069,
    60071, 60072, 60075, 60076, 60082, 60083, 60085, 60088, 60090,  60091,  60094,  60095,  60096,  60110, 60111, 60112,
    60113, 60114, 60115, 60116, 60117, 60118, 60202, 60203, 60204,  60210,  60213,  60215,  60221,  60227, 60228, 60230,
    60231, 60232, 60242, 60401, 60501, 60600, 60602, 60611, 60612,  60614,  60618,  60620,  60622,  60635, 60636, 60638,
    60640, 60641, 60642, 60650, 60651, 60800, 60801, 60802, 60803,  60805,  60810,  60811,  60900,  60901, 60904, 60905,
    60906, 60907, 60908, 60909, 60912, 60913, 69220, 69638, 160022, 160035, 160040, 160076, 160091, 169220};

}  // namespace
}  // namespace tk::test
