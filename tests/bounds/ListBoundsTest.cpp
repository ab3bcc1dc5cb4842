// Every list a screen draws stays bounded while the screen is open. The set swept is derived from
// the client itself: every response id of the response-id table whose dispatcher row is set and
// whose struct carries a list, set or map (tests/bounds/HostileLists.h says which lists and how
// long). For each, the real client over the demo's data opens the screen the row fills (or the
// screen that draws what the row leaves in a cache), the response comes through the client's frame
// decoder and its queue with every list at the decoder's caps, and then:
// - the next frame is drawn within a second of the response's arrival, and no frame of the
//   half second after it takes longer;
// - the client's memory stays under 200 MiB above where it rested before the response was built
//   (the response itself included: the decoder holds a frame to 128 MiB).
// The same screens are then given the response with every text as long as a frame can carry
// (up to the decoder's 4 MiB a string): the same bounds hold.
// The sanitizers' build runs the same code several times slower and with shadow memory and a
// quarantine: there the bounds are wider (see kTimeBound, kMemoryBoundMiB).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bounds/HostileLists.h"
#include "dispatch/HandlerRows.h"
#include "dispatch/ResponseParser.h"
#include "layout/DemoClient.h"
#include "net/QueueCache.h"
#include "protocol/rules/ScreenIds.h"
#include "support/TimeBudget.h"
#include "testserver/TestServer.h"

namespace tk::test::bounds {
namespace {

using nlohmann::json;
// The work a frame costs is measured as the process's processor time, not the wall clock, so that
// other programs sharing the machine (a parallel test run) do not count against the bound.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    // Processor time consumed by a process never runs backwards, so the difference of two now()
    // readings is never negative. Standard chrono clocks carry this flag, and the type follows
    // their shape so that time_point arithmetic works on it.
    static constexpr bool is_steady = true;
    // The reading sums the processor time of all threads of the process: work moved to another
    // thread still counts against a bound, while time spent asleep or waiting does not.
    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        // Both parts convert to the nanosecond duration without loss, so 2 s and 5 ns become
        // 2000000005.
        return time_point(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
    }
};

// Bounds both the frames up to the response's arrival on screen and the slowest frame after it.
// The figure is compared with processor time from Clock, not with elapsed time.
constexpr auto kTimeBound = budget(std::chrono::seconds(1));
#ifdef TK_SANITIZED
// In MiB, while the sizes read from /proc are in KiB, so deliver() multiplies by 1024 before
// comparing: 600 becomes 614400.
constexpr long kMemoryBoundMiB = 600;
#else
// 200 MiB is compared as 204800 KiB: growth of 204799 KiB passes and growth of 204800 KiB fails,
// as the comparison is strict.
constexpr long kMemoryBoundMiB = 200;
#endif

// The table in cases() fills this struct by position, so the order of the fields is part of its
// meaning: a field added or moved here needs the same change in each row.
struct Case {
    // The key into swept(). The test checks that it is there before deliver() looks it up with
    // at().
    std::int16_t id = 0;
    // Used in test names and printed messages. The class name handed to the response builders
    // comes from swept(), so a misspelling here changes what is reported and not what is sent.
    const char* what = "";
    // Screens the row fills, opened with the demo's answers before the list comes.
    std::vector<int> open;
    // The fields that route the response to its screen.
    json patch = json::object();
    // Screens opened after it, which draw what it left in the caches.
    std::vector<int> then;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.id << " " << c.what; }

// The cases, one or more per response id swept.
const std::vector<Case>& cases() {
    // Built on the first call. A row with screens before its patch has them open when the response
    // arrives; a row with screens after it opens them once the response has been handled; a row
    // with neither is measured over what the fixture already shows. An empty patch is spelled
    // json::object() because {} in that place would make a null value, not an empty object.
    // StoreListResponse is the row with a real patch, setting list_type to 1.
    static const std::vector<Case> all = {
        {3, "ServerListResponse", {screens::kPlayerList, screens::kServerList}, json::object(), {}},
        {6, "EnterGameResponse", {}, json::object(), {}},
        {10, "GeneralResponse", {}, json::object(), {screens::kCulture}},
        {11, "GeneralListResponse", {}, json::object(), {screens::kCulture}},
        {12, "PlayerBagResponse", {screens::kPackage}, json::object(), {}},
        {13, "EquipmentIntensifyResponse", {}, json::object(), {screens::kPackage}},
        {14, "PlayerKnowledgeResponse", {screens::kKnowledge}, json::object(), {}},
        {20, "PlayerBagItemsUpdateListResponse", {}, json::object(), {screens::kPackage}},
        {22, "BagResponse", {}, json::object(), {screens::kPackage}},
        {26, "PlayerFightResponse", {}, json::object(), {}},
        {30, "PlayerCityResponse", {}, json::object(), {}},
        {33, "CDTimeListResponse", {}, json::object(), {}},
        {34, "RecruitGeneralResponse", {}, json::object(), {screens::kCulture}},
        {36, "EmbattleListResponse", {screens::kMatrix}, json::object(), {}},
        {38, "UpdatePLayerAttributeListResponse", {}, json::object(), {}},
        {42, "LegionFightResponse", {screens::kLegionFight}, json::object(), {}},
        {43, "DungeonModelResponse", {screens::kDungeonGeneral5, screens::kNewConquerMap}, json::object(), {}},
        {44, "DungeonMapResponse", {screens::kNewConquerMap}, json::object(), {}},
        {45, "DungeonGeneralModelResponse", {}, json::object(), {}},  // no template opens 60220
        {46, "DungeonGeneralListResponse", {screens::kDungeonGeneral5}, json::object(), {}},
        {48, "Player_GVE_InfoListResponse", {screens::kGroup}, json::object(), {}},
        {49, "Player_GVE_InfoResponse", {screens::kGroup}, json::object(), {}},
        {52, "PlayerTrainResponse", {screens::kTrain}, json::object(), {}},
        {53, "PlayerTrainListResponse", {screens::kTrain}, json::object(), {}},
        {54, "DungeonFightResponse", {screens::kDungeonAutoFight, screens::kDungeonAutoFightHero}, json::object(), {}},
        {57, "QuestResponse", {}, json::object(), {screens::kTask}},
        {59, "QuestListResponse", {}, json::object(), {screens::kTask}},
        {61, "RankingResponse", {screens::kArenaViewScript}, json::object(), {}},
        {63, "HeroRankingResponse", {screens::kArenaHeroesScript}, json::object(), {}},
        {64, "ItemSynthesizeMaterialResponse", {}, json::object(), {}},
        {65, "BossDungeonGeneralListResponse", {screens::kHeroLevel}, json::object(), {}},
        {66, "BossDungeonGeneralResponse", {screens::kHeroLevel}, json::object(), {}},
        {67, "DungeonGeneralResponse", {screens::kDungeonGeneral5}, json::object(), {}},
        {69, "OrdnanceBagResponse", {screens::kExclusiveOrdnanceViewScript, screens::kWeiPaiPackageViewScript, screens::kWeiPaiViewScript}, json::object(), {}},
        {70, "PlayerOrdnanceBagResponse", {screens::kWaiPaiItemListScript, screens::kWaiPaiItemScreen, screens::kWeiPaiPackageViewScript}, json::object(), {}},
        {72, "ListExchangeOrdnanceResponse", {screens::kWeiPaiViewScript1}, json::object(), {}},
        {73, "ListDeletePlayerOrdnanceResponse", {screens::kWeiPaiPackageViewScript, screens::kWeiPaiViewScript}, json::object(), {}},
        {74, "PlayerYiJianOrdnanceBagResponse", {screens::kWeiPaiViewScript}, json::object(), {}},
        {78, "ListActivityResponse", {screens::kActiveteList}, json::object(), {}},
        {80, "BossFightResponse", {screens::kBossFight}, json::object(), {}},
        {81, "ListPlayerBossFightResponse", {screens::kBossFight}, json::object(), {}},
        {90, "ShortMsgListResponse", {}, json::object(), {screens::kShortMsg}},
        {92, "MapItemsListResponse", {screens::kMaterialCollection}, json::object(), {}},
        {93, "AwardMenuListResponse", {}, json::object(), {}},
        {95, "HaremListResponse", {screens::kHouGong}, json::object(), {}},
        {97, "HaremOperateListResponse", {screens::kHouGong}, json::object(), {}},
        {98, "AwardBoxListRensponse", {screens::kDungeonGeneral5, screens::kNewConquerMap, screens::kReward}, json::object(), {}},
        {101, "BossFightSynopsisListResponse", {screens::kBossFight}, json::object(), {}},
        {102, "UpdateGeneralAttributeListResponse", {}, json::object(), {screens::kCulture}},
        {104, "UniqueSkillResponse", {screens::kUniqueSkillGroup}, json::object(), {}},
        {105, "UniqueSkillGroupResponse", {screens::kUniqueSkillGroup}, json::object(), {}},
        {106, "UniqueSkillListResponse", {screens::kUniqueSkillGroup}, json::object(), {}},
        {107, "ServiceProblemListResponse", {screens::kCustomerServiceViewScript}, json::object(), {}},
        {108, "UpdateGeneralPropertyResponse", {}, json::object(), {screens::kCulture}},
        {109, "UpdateGeneralPropertyListResponse", {}, json::object(), {screens::kCulture}},
        {111, "UIHintListResponse", {screens::kFirstVip, screens::kGeneralRecruitViewScript, screens::kQianDaoViewScript}, json::object(), {}},
        {112, "StoreResponse", {screens::kCountryAffairs, screens::kShopItemInfomationView, screens::kShopView}, json::object(), {}},
        {113, "StoreListResponse", {screens::kShopViewScriptMain}, {{"list_type", 1}}, {}},
        {115, "QianDaoResponse", {screens::kQianDaoViewScript}, json::object(), {}},
        {117, "PersonsDungeonPlayersListResponse", {screens::kPeopleVierScript}, json::object(), {}},
        {122, "DungeonWarListResponse", {screens::kPropleDungeonListScript}, json::object(), {}},
        {123, "PersonsDungeonListResponse", {screens::kPeopleVierScript}, json::object(), {}},
        {125, "OprationNotifyListResponse", {}, json::object(), {}},
        {126, "PlayerStrategyResponse", {screens::kStrategyViewScript}, json::object(), {}},
        {127, "PlayerStrategyListResponse", {screens::kStrategyViewScript}, json::object(), {}},
        {129, "PlayerMapItemsResponse", {screens::kMaterialDetailViewScript}, json::object(), {}},
        {133, "WorldCollectListResponse", {}, json::object(), {}},
        {134, "WorldMapInfluenceResponse", {screens::kCountyIntroduceViewScript}, json::object(), {}},
        {135, "IconListResponse", {}, json::object(), {}},
        {137, "SystemAnnouncesResponse", {screens::kAnnouncement}, json::object(), {}},
        {140, "ThroughDungeonGeneralListResponse", {screens::kThroughDungeon}, json::object(), {}},
        {143, "ThroughFightListResponse", {screens::kThroughDungeon}, json::object(), {}},
        {146, "PayRecordListResponse", {screens::kPayLogViewer}, json::object(), {}},
        {147, "PlayerRecruitGeneralResponse", {screens::kGeneralRecruitViewScript, screens::kRecruitViewScript}, json::object(), {}},
        {150, "FunctionHintListResponse", {}, json::object(), {}},
        {151, "QueryPlayerGeneralDetailResponse", {screens::kPlayerViewer}, json::object(), {}},
        {152, "QueryPlayerDetailResponse", {screens::kPlayerViewer}, json::object(), {}},
        {154, "MyFriendsResponse", {screens::kChat}, json::object(), {}},
        {155, "ExpeditionMenuResponse", {screens::kWorldMenuViewer}, json::object(), {}},
        {158, "ExpeditionFightResultResponse", {screens::kExpeditionFight}, json::object(), {}},
        {160, "RollDiceResponse", {screens::kTouZiViewScript}, json::object(), {}},
        {164, "TurnplateResponse", {screens::kTurntableViewScript}, json::object(), {}},
        {165, "TurnplateRankingListResponse", {screens::kTurntableRankViewScript, screens::kTurntableViewScript}, json::object(), {}},
        {173, "KingsFightResponse", {screens::kCrossKingsChampion, screens::kCrossKingsMatchTable, screens::kCrossKingsSignUp}, json::object(), {}},
        {176, "FirstPayGeneralListResponse", {screens::kGeneralListAttributeViewScript}, json::object(), {}},
        {179, "ExclusiveOrdnanceTrainResponse", {screens::kExclusiveOrdnanceViewScript}, json::object(), {}},
        {181, "GVGFightResponse", {screens::kGvgSceneView}, json::object(), {}},
        {182, "GVGActionResponse", {screens::kGvgSceneView}, json::object(), {}},
        {183, "TopTypeResponse", {screens::kCountryAffairs, screens::kStanding}, json::object(), {}},
        {184, "TopResponse", {screens::kStanding}, json::object(), {}},
        {186, "ArmyAdviserListResponse", {screens::kAdviser4View}, json::object(), {}},
        {188, "NewPlunderResponse", {screens::kPlunderEntrance}, json::object(), {}},
        {189, "PlayerNewPlunderMapResponse", {screens::kPlunderMapView, screens::kPlunderPlayerViewer}, json::object(), {}},
        {190, "NewPlunderPlayerResponse", {screens::kPlunderMapView}, json::object(), {}},
        {193, "BloodyBattleResponse", {screens::kBloodyBattleMenu, screens::kBloodyFight}, json::object(), {}},
        {194, "BloodyBattleEmbattleListResponse", {}, json::object(), {}},
        {195, "PlayerStarBagResponse", {screens::kGeneralStarSynthesisViewer, screens::kGeneralStarUpgradeViewer}, json::object(), {}},
        {196, "StarDetailResponse", {screens::kGeneralStarUpgradeViewer}, json::object(), {}},
        {197, "StarBagResponse", {screens::kGeneralStarSynthesisViewer, screens::kGeneralStarUpgradeViewer}, json::object(), {}},
        {198, "MorrowAwardListResponse", {}, json::object(), {}},
        {199, "ActiveDegreeResponse", {screens::kDialySceneView}, json::object(), {}},
        {200, "TurntableResponse", {screens::kTurntableAwardScript}, json::object(), {}},
        {201, "ClanResponse", {screens::kCountry, screens::kCountryAffairs}, json::object(), {}},
        {202, "ClanInviteListResponse", {screens::kCountryEntrance}, json::object(), {}},
        {203, "ClanListResponse", {screens::kCountry, screens::kCountryAffairs, screens::kCountryEntrance}, json::object(), {}},
        {204, "ClanRankingListResponse", {screens::kOfficerArenaViewer}, json::object(), {}},
        {206, "ClanVoteListResponse", {screens::kCountryElectionViewer}, json::object(), {}},
        {207, "PlayerClanKnowledgeResponse", {screens::kCountryAffairs}, json::object(), {}},
        {210, "ClanKnowledgeSpeedResponse", {screens::kCountryAffairs}, json::object(), {}},
        {220, "ClanFightEnterInterfaceResponse", {screens::kCountryFightNoticeViewer}, json::object(), {}},
        {221, "ClanFightPointResponse", {screens::kWarMap}, json::object(), {}},
        {222, "ClanFightWaytResponse", {screens::kWarMap}, json::object(), {}},
        {223, "ClanFightMapResponse", {screens::kWarMap}, json::object(), {}},
        {225, "ClanFightPlayerBuffListResponse", {screens::kWarMap}, json::object(), {}},
        {227, "EquipmentWashResponse", {}, json::object(), {screens::kPackage}},
        {228, "ClanFightResponse", {screens::kWarMap}, json::object(), {}},
        {229, "ClanFightResponse2", {screens::kCountryCensusViewer, screens::kCountryFightScreen60901, screens::kCountryFightScreen60905}, json::object(), {}},
        {230, "NewCrossServerKingsResponse", {screens::kCrossEntry, screens::kCrossFightTable, screens::kCrossRecord}, json::object(), {}},
        {231, "OpenWorldMapResponse", {screens::kCountryBaYeViewer}, json::object(), {}},
        {232, "KillNumRankListResponse", {screens::kStandingWorldScript}, json::object(), {}},
        {233, "PlayerDebrisBagResponse", {screens::kExclusiveEquipmentViewScript}, json::object(), {}},
        {234, "SpecialEquipmentPanelResponse", {screens::kExclusiveEquipmentViewScript}, json::object(), {}},
        {236, "PrivateListStoreResponse", {screens::kExclusiveEquipmentViewScript}, json::object(), {}},
        {239, "DoorsSweepResponse", {screens::kExclusiveLevel}, json::object(), {}},
        {240, "PublicResponse", {screens::kGeneralFire}, json::object(), {}},
        {243, "MiningMainResponse", {screens::kAdviserAltarResourceViewer}, json::object(), {}},
        {244, "MiningLogsResponse", {screens::kAdviserAltarResourceViewer}, json::object(), {}},
        {245, "ClanNoticeListResponse", {screens::kAnnouncement}, json::object(), {}},
        {246, "NationMapResponse", {screens::kCountryDungeon}, json::object(), {}},
        {248, "FightDrumAllResponse", {screens::kFightDrum}, json::object(), {}},
        {249, "PlayerLivingStoneBagResponse", {screens::kSoulStonePackageViewScript}, json::object(), {}},
        {250, "LivingStoneShopResponse", {screens::kSoulStoneExchangeView}, json::object(), {}},
        {251, "LivingStoneUpgradeListResponse", {screens::kSoulStoneExchangeView}, json::object(), {}},
    };
    // The reference stays valid until the program ends, so GoogleTest and the set check can both
    // walk the same table.
    return all;
}

// ---- the set swept ----

struct Swept {
    // Repeats the map key, so that the builders can be handed a Swept alone.
    std::int16_t id;
    // Taken from the fixture and passed to both builders; also named when a response turns out to
    // have no case.
    std::string className;
    // The demo's fields for this response. The builders receive it through a const reference, so
    // the list pass leaves it intact for the text pass.
    json fixture;
};

// Every response id with a dispatcher row whose struct carries a list.
const std::map<std::int16_t, Swept>& swept() {
    // The lambda runs once, on the first call, and later calls share the finished map. Parsing the
    // fixtures is therefore not repeated for each parameterised test, nor counted inside a
    // measured frame.
    static const std::map<std::int16_t, Swept> all = [] {
        std::map<std::int16_t, Swept> out;
        const auto& rows = com::varn::io::handlers::rows();
        for (const auto& f : testserver::responseFixtures()) {
            // The range test comes first and short-circuits, so the row lookup is reached just for
            // ids from kFirstId to kLastId. An id in range whose row is empty is skipped as well.
            if (f.id < com::varn::io::ResponseParser::kFirstId || f.id > com::varn::io::ResponseParser::kLastId || !rows.at(f.id))
                continue;
            // Going through text gives an independent nlohmann::json value, whatever JSON type the
            // fixture itself holds.
            json fixture = json::parse(f.fields.dump());
            // The class name is copied and the parsed fields are moved, as they are not needed
            // after this line. Should two fixtures share an id, emplace keeps the first.
            if (hasList(fixture)) out.emplace(f.id, Swept{f.id, f.className, std::move(fixture)});
        }
        return out;
    }();
    return all;
}

// Compares the handwritten table with the derived set in both directions. A response that gains a
// list, or a dispatcher row, fails here until it gets a case, and a case whose response loses its
// list fails too.
TEST(ListBoundsSet, EveryResponseThatCarriesAListHasACaseAndEveryCaseSuchAResponse) {
    // A set, because one id may have several cases and needs to be covered just once.
    std::set<std::int16_t> covered;
    for (const Case& c : cases()) {
        // EXPECT and not ASSERT, so that one run names each mismatch instead of stopping at the
        // first.
        EXPECT_TRUE(swept().count(c.id)) << c.id << " (" << c.what << ") carries no list or has no row";
        covered.insert(c.id);
    }
    // The reverse direction: if a fixture with id 300 were swept and no row carried 300, its id
    // and class name would be printed here.
    for (const auto& [id, s] : swept()) EXPECT_TRUE(covered.count(id)) << id << " " << s.className << " carries a list and has no case";
}

// ---- the sweep ----

long statusKiB(const std::string& key) {
    // Reads one figure from the kernel's status text. The key must include the colon, as it is
    // matched at the start of a line and cut off before parsing: "VmRSS:   123456 kB" leaves "
    // 123456 kB", where stol skips the blanks, stops at the unit and gives 123456.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    // Reached when no line starts with the key or the file could not be read; a real size is never
    // negative.
    return -1;
}

// Turns a duration into fractional seconds for the printed report, so 1500000000 ns becomes 1.5.
// The bounds themselves are compared as durations.
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The response built by `build` delivered to the screens the case opened, and the bounds checked.
class ListBounds : public layout::DemoClientTest<::testing::TestWithParam<Case>> {
protected:
    // Called twice by one test over the same open screens, with a builder for each kind of
    // payload. An ASSERT in here leaves this function and not the test body, so a list response
    // that cannot be built does not keep the text pass from running.
    template <class Build>
    void deliver(const char* kind, Build build) {
        const Case& c = GetParam();
        auto& queue = com::varn::io::ResponseParser::queue();
        // Read before the response is built, so its own memory counts as growth. The second pass
        // takes a new reading, which includes whatever the first pass left behind.
        const long resting = statusKiB("VmRSS:");
        HostileResponse hostile = build(swept().at(c.id), queue.responseTable());
        // The builder reports failure as text. Going on would measure a response that was never
        // made.
        ASSERT_EQ(hostile.error, "");
        { std::ofstream("/proc/self/clear_refs") << "5"; }  // the peak counts from here

        // From here the queue holds the payload; the counts and the frame size stay in hostile for
        // the report.
        queue.enqueueResponse(std::move(hostile.wrapper));
        // Lets go of anything the move left in the wrapper, so that the test does not keep the
        // payload in memory while the client's use is measured.
        hostile.wrapper = {};
        // Taken after the response is queued, so the cost of building and enqueuing it stays out
        // of the frame times.
        const auto arrived = Clock::now();
        // Steps until the queue is empty; the limit of 30 keeps a queue that never drains from
        // hanging the test.
        for (int frames = 0; queue.ResponseCount() > 0 && frames < 30; ++frames) client.app->step();
        // One more frame, to draw what the last handled response changed. The time covers the
        // steps together: if the queue empties on the second step, first is the cost of three
        // frames.
        client.app->step();
        const auto first = Clock::now() - arrived;

        // The braces matter: a duration declared without them would start with an indeterminate
        // value and spoil the maximum.
        Clock::duration slowest{};
        // Steps the client once and keeps the highest cost so far in slowest, which it shares with
        // the loop over the later screens.
        auto frame = [&] {
            const auto start = Clock::now();
            client.app->step();
            slowest = std::max(slowest, Clock::now() - start);
        };
        for (int screen : c.then) {
            const auto start = Clock::now();
            // Opened after the response was handled, so the screen has to build itself from the
            // caches at their fullest. The text pass loads the same screens again.
            client.manager->loadScene(screen);
            frame();
            frame();
            // Opening is judged as a whole and not by frame: a load of 0.3 s with frames of 0.4 s
            // and 0.2 s gives 0.9 s, though no single frame took more than 0.4 s.
            slowest = std::max(slowest, Clock::now() - start);
            // A screen that failed to open would cost almost nothing and pass the bounds, so its
            // presence is checked. EXPECT lets the remaining screens be tried.
            EXPECT_NE(client.manager->getSceneViewer(screen), nullptr) << screen << " did not open";
        }
        // Half a second of the client's own time, counted in kFrame steps. The number of frames is
        // the same however slowly each one runs.
        for (double t = 0; t < 0.5; t += TestApp::kFrame) frame();
        // VmHWM is the highest resident size since it was last reset. Writing "5" to clear_refs
        // after the build reset it to the size at that moment, so a passing peak during the build
        // is left out while the finished response, still in memory then, is included.
        const long peak = statusKiB("VmHWM:");

        std::string counts;
        // Joins the counts with commas and no leading one: 3 and 5 give "3,5".
        for (auto n : hostile.counts) counts += (counts.empty() ? "" : ",") + std::to_string(n);
        // Printed before the checks, so the figures appear for passing cases as well. Frame bytes
        // are divided by 1048576 and the KiB growth by 1024 to give MiB, the latter dropping the
        // fraction; the growth carries its sign.
        std::printf("[sweep] %d %s: %s %s, frame %.1f MiB; first frame %.3f s, slowest %.3f s; peak %+ld MiB\n", c.id,
                    c.what, kind, counts.c_str(), static_cast<double>(hostile.frameBytes) / (1 << 20), seconds(first),
                    seconds(slowest), (peak - resting) / 1024);
        EXPECT_LT(first, kTimeBound) << kind << ": the next frame after the response";
        EXPECT_LT(slowest, kTimeBound) << kind << ": the slowest frame after it";
        // Compared in KiB, so growth just over the bound is not hidden by rounding to MiB.
        EXPECT_LT(peak - resting, kMemoryBoundMiB * 1024)
            << kind << ": peak " << peak / 1024 << " MiB, resting " << resting / 1024 << " MiB";
    }
};

// The lists at their caps, then, to the same screens, the texts at theirs.
TEST_P(ListBounds, TheNextFrameComesWithinASecondAndMemoryStaysBounded) {
    const Case& c = GetParam();
    // Guards the at() lookup in deliver(), which would throw for an id outside the set.
    ASSERT_TRUE(swept().count(c.id)) << c.id << " is not swept";
    // The screens are opened and settled before the first memory reading, so their own cost is in
    // the resting size and not in the growth.
    for (int screen : c.open) ASSERT_NE(openSettled(screen), nullptr) << screen << " did not open";
    // The builder gets the queue's own response table, the one the running client uses, along with
    // the case's routing patch.
    deliver("lists", [&](const Swept& s, const com::oru::data::ResponseProtocolManager& table) {
        return hostileResponse(s.id, s.className, s.fixture, c.patch, table);
    });
    // The screens still hold what the list pass left in them, so the long texts arrive on top of
    // that state and not in a fresh client.
    deliver("texts of", [&](const Swept& s, const com::oru::data::ResponseProtocolManager& table) {
        return longTextResponse(s.id, s.className, s.fixture, c.patch, table);
    });
}

// GoogleTest accepts letters, digits and underscores in a parameter name and requires each name to
// be unique in the suite.
INSTANTIATE_TEST_SUITE_P(Responses, ListBounds, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = "R" + std::to_string(info.param.id) + "_";
    // The cast is needed because isalnum is undefined for a negative char. Anything that is not a
    // letter or digit becomes an underscore.
    for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    // The index keeps names apart when one id has several cases; the first row becomes
    // R3_ServerListResponse_0.
    return name + "_" + std::to_string(info.index);
});

}  // namespace
}  // namespace tk::test::bounds
