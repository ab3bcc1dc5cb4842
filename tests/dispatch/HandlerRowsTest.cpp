// The handler rows of responses 2 to 59: which open screen each reaches, what it stores in the
// caches and which further requests it queues.

#include "DispatchFixture.h"

#include "protocol/account/CityEconomy.h"
#include "protocol/account/Confirmation.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/account/Session.h"
#include "protocol/generals/Culture.h"
#include "protocol/generals/Embattle.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/generals/Training.h"
#include "protocol/items/Bag.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/pve/GroupDungeon.h"
#include "protocol/pvp/LegionFight.h"

#include <functional>

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::general::GeneralManager;
using com::varn::data::cache::package::PackageManager;
namespace msg = com::varn::messages;

// Every screen id a row of this range may reach.
const std::initializer_list<int> kScreens = {50101, 150101, 60030, 160030, 50124, 60624, 50110, 50104, 60010, 160010,
                                             60005, 60007, 60072, 60004, 60059, 69220, 60220, 60014, 60009, 60003,
                                             60037, 60217, 60216, 60067, 60016, 60002, 60502, 50107};

// Base of the tests below. A test opens screens, pushes response structs, drains them, and then
// reads screenCalls, takeRequests(), hooks or the GameCache statics. GameCache is global state, so
// a test that loops over cases sets again, in each pass, the values its rows depend on.
class HandlerRowsTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // A test that opens a further screen needs its id in kScreens, since this is the list the
        // fixture is started with. The base SetUp has to run first.
        start(kScreens);
    }
    // ASSERT_NE in a helper returns from the helper alone: if a screen fails to load, the
    // remaining ids stay closed, the test is marked failed, and its body still runs on. The
    // printed id tells which screen it was.
    void openAll(const std::vector<int>& ids) {
        for (int id : ids) ASSERT_NE(manager->loadScene(id), nullptr) << id;
    }
    // Asks the manager at the moment of the call, so the answer reflects a response only once
    // drain() has run.
    bool isOpen(int id) const { return manager->getSceneViewer(id) != nullptr; }
};

// Builds a default response and lets the caller set the fields that matter. T cannot be deduced
// from a lambda and is named at each call; the `auto&` parameter of the lambda then becomes T&.
template <class T>
std::shared_ptr<T> handlerRowsTestMake(const std::function<void(T&)>& fill = {}) {
    auto s = std::make_shared<T>();
    // The default argument is an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (fill) fill(*s);
    return s;
}

// Rows that hand the struct to an open screen: with the screens of `open` shown, the response
// reaches exactly `calls`; opening screens the row does not name changes nothing.
TEST_F(HandlerRowsTest, ScreenRowsReachTheScreenOfTheirId) {
    // One row of the table. `make` is a factory and not a finished struct, so the response is
    // built when its case runs.
    struct Case {
        const char* name;
        std::int16_t id;
        std::function<std::shared_ptr<protocol::TBase>()> make;
        std::vector<int> open;
        // The expected recordings in order; an empty list claims that no open screen is reached.
        std::vector<std::string> calls;
        bool review = false;
        // Lets a row leave out the last value: `review` is false unless the row ends in true.
        Case(const char* n, std::int16_t i, std::function<std::shared_ptr<protocol::TBase>()> m, std::vector<int> o,
             std::vector<std::string> c, bool r = false)
            : name(n), id(i), make(std::move(m)), open(std::move(o)), calls(std::move(c)), review(r) {}
    };
    // Several rows work as pairs that show which screen wins. Response 54 with 60217 and 60216
    // open yields just "60217 FResponse"; with 60216 alone, that screen gets it. Response 53 keeps
    // 60003 and 60037 both open and picks by type: 9 goes to 60037, 1 to 60003. Response 3 picks
    // by resType: 0 reaches 60030 if it is open, 1 opens 50124 by itself, and 2 reaches neither
    // although both are open.
    const std::vector<Case> cases = {
        {"server to login screen", 2, [] { return handlerRowsTestMake<msg::ServerResponse>(); }, {50101}, {"50101 SResponse"}},
        // The screen stack folds a review id onto its screen.
        {"server, review login screen", 2, [] { return handlerRowsTestMake<msg::ServerResponse>(); }, {150101}, {"50101 SResponse"}, true},
        {"server list", 3, [] { return handlerRowsTestMake<msg::ServerListResponse>([](auto& s) { s.setResType(0); }); }, {60030, 50124}, {"60030 ServerList"}},
        {"server list not open", 3, [] { return handlerRowsTestMake<msg::ServerListResponse>([](auto& s) { s.setResType(0); }); }, {}, {}},
        {"role list opens its screen", 3, [] { return handlerRowsTestMake<msg::ServerListResponse>([](auto& s) { s.setResType(1); }); }, {}, {"50124 ServerList"}},
        {"server list of another type", 3, [] { return handlerRowsTestMake<msg::ServerListResponse>([](auto& s) { s.setResType(2); }); }, {60030, 50124}, {}},
        {"account e-mail state", 4, [] { return handlerRowsTestMake<msg::AccountResponse>([](auto& s) { s.setRespType(1); }); }, {60624}, {"60624 Account"}},
        {"knowledge list", 14, [] { return handlerRowsTestMake<msg::PlayerKnowledgeResponse>(); }, {60010}, {"60010 Knowledges"}},
        {"knowledge, review", 14, [] { return handlerRowsTestMake<msg::PlayerKnowledgeResponse>(); }, {160010}, {"60010 Knowledges"}, true},
        {"knowledge upgrade", 15, [] { return handlerRowsTestMake<msg::PlayerKnowledgeUpgradeResponse>(); }, {60010}, {"60010 Knowledge"}},
        {"help tip to the conquest map only", 27,
         [] { return handlerRowsTestMake<msg::WarningResponse>([](auto& s) { s.setType(6); s.setWarningContent("tip"); }); },
         {50110, 50104}, {"50110 AddHelpMM tip"}},
        {"help tip to the dungeon screen", 27,
         [] { return handlerRowsTestMake<msg::WarningResponse>([](auto& s) { s.setType(6); s.setWarningContent("tip"); }); },
         {50104}, {"50104 AddHelpMM tip"}},
        {"reward popup", 27,
         [] { return handlerRowsTestMake<msg::WarningResponse>([](auto& s) { s.setType(99); s.setWarningContent("金币x5"); }); },
         {}, {"60502 RewardName []", "60502 RewardDesc [金币x5]"}},
        {"formation", 36, [] { return handlerRowsTestMake<msg::EmbattleListResponse>(); }, {60005}, {"60005 EmbattleList"}},
        {"bag cell unlocked", 39, [] { return handlerRowsTestMake<msg::BagOpenCellResponse>(); }, {60007, 60072}, {"60007 UpdateUnLock", "60072 UpdateUnLock"}},
        {"wash points", 40, [] { return handlerRowsTestMake<msg::PlayerWashPointResponse>(); }, {60004}, {"60004 UpdateView"}},
        {"dungeon model", 43, [] { return handlerRowsTestMake<msg::DungeonModelResponse>(); }, {60059, 69220},
         {"60059 UpdateDungeonModel", "69220 UpdateDungeonModelResponse"}},
        {"dungeon map", 44, [] { return handlerRowsTestMake<msg::DungeonMapResponse>(); }, {60059}, {"60059 DungeonMap"}},
        {"point mode", 45, [] { return handlerRowsTestMake<msg::DungeonGeneralModelResponse>(); }, {60220, 69220}, {"60220 PointMode"}},
        {"dungeon generals", 46, [] { return handlerRowsTestMake<msg::DungeonGeneralListResponse>(); }, {60220, 69220}, {"69220 DungeonGeneralList"}},
        {"group info", 49, [] { return handlerRowsTestMake<msg::Player_GVE_InfoResponse>(); }, {60014}, {"60014 ListInfo"}},
        {"group dissolved by the leader", 50,
         [] { return handlerRowsTestMake<msg::GVE_DissolutionResponse>([](auto& s) { s.setInstance_id(5); s.setType(1); }); },
         {60014}, {"60014 Dissolution 5 leader"}},
        {"group dissolved otherwise", 50,
         [] { return handlerRowsTestMake<msg::GVE_DissolutionResponse>([](auto& s) { s.setInstance_id(5); s.setType(2); }); },
         {60014}, {"60014 Dissolution 5 member"}},
        {"levy", 51, [] { return handlerRowsTestMake<msg::CollectResponse>(); }, {60009}, {"60009 Collect"}},
        {"training", 52, [] { return handlerRowsTestMake<msg::PlayerTrainResponse>(); }, {60003}, {"60003 Train"}},
        {"quick training list", 53, [] { return handlerRowsTestMake<msg::PlayerTrainListResponse>([](auto& s) { s.setType(9); }); },
         {60003, 60037}, {"60037 TrainSquart"}},
        {"training list", 53, [] { return handlerRowsTestMake<msg::PlayerTrainListResponse>([](auto& s) { s.setType(1); }); },
         {60003, 60037}, {"60003 Trains"}},
        {"auto fight, both open", 54, [] { return handlerRowsTestMake<msg::DungeonFightResponse>(); }, {60217, 60216}, {"60217 FResponse"}},
        {"auto fight, second screen", 54, [] { return handlerRowsTestMake<msg::DungeonFightResponse>(); }, {60216}, {"60216 FResponse"}},
        {"conscription", 55, [] { return handlerRowsTestMake<msg::ConscriptResponse>(); }, {60067}, {"60067 Conscript"}},
        {"granary", 56,
         [] {
             // Five different numbers, so that two swapped arguments would show in the recorded
             // text "3.0 10 20 7 2". The multiple arrives as a floating value, hence 3.0 for the 3
             // set here.
             return handlerRowsTestMake<msg::FoodResponse>([](auto& s) {
                 s.setMultiple(3);
                 s.setTradeVolume(10);
                 s.setMaxTradeVolume(20);
                 s.setApplanet(7);
                 s.setMarket(2);
             });
         },
         {60016}, {"60016 initInfo 3.0 10 20 7 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Screens left from the case before would otherwise still be open and could receive this
        // response as well.
        manager->ClearAllScene();
        // Set on each pass, so the true of a review row does not carry over into the next case.
        GameCache::IsIOSChkMode = c.review;
        openAll(c.open);
        // Cleared after the screens are open, so that the comparison covers what the response
        // causes and nothing recorded while opening.
        screenCalls.clear();
        push(c.id, c.make());
        drain();
        // Compares the whole vector: a missing call, an extra one or a different order fails the
        // case.
        EXPECT_EQ(screenCalls, c.calls);
    }
}

// The platform SDK as the caches see it: the YSDK channel.
struct YsdkChannel : com::varn::data::cache::ICacheSdk {
    bool LogData() override { return false; }
    std::int32_t Publisher() override { return 1062; }
    // This channel answers what the caches ask but records nothing; the double that records
    // reports is RoleLog further down.
    void enterUI(std::int32_t, const Pairs&) override {}
    void setJobConfig(const std::string&) override {}
};

// The steps build on each other. The server list must be seen closed before the YSDK step opens
// it, and the name stored by the first account response is what the last step expects to find
// unchanged.
TEST_F(HandlerRowsTest, LoginChainRowsStoreTheSessionValues) {
    push(2, handlerRowsTestMake<msg::ServerResponse>([](auto& s) { s.setServer_id(9); }));
    drain();
    EXPECT_EQ(GameCache::server_id, 9);
    EXPECT_FALSE(isOpen(60030)) << "the server list opens only for an old YSDK account";

    YsdkChannel ysdk;
    // The hook gets a pointer to a local object, so it has to be reset before `ysdk` goes out of
    // scope.
    com::varn::data::cache::CacheHooks::sdk.install(&ysdk);
    // The second of the two conditions for opening the list; the channel installed above is the
    // first.
    GameCache::hasOldAccount = true;
    push(2, handlerRowsTestMake<msg::ServerResponse>());
    drain();
    EXPECT_TRUE(isOpen(60030));
    com::varn::data::cache::CacheHooks::sdk.reset();

    // An accepted account: kept for the session; the name is remembered, the password only
    // through the protected store (none installed here), never in the plain store.
    push(4, handlerRowsTestMake<msg::AccountResponse>([](auto& s) {
        s.setUserName("liubei");
        s.setPassword("pw-secret");
        s.setRespType(0);
    }));
    // Created after the push and before the drain, so the capture covers the handling of the
    // response.
    platform::LogCapture log;
    drain();
    EXPECT_EQ(GameCache::userName, "liubei");
    EXPECT_EQ(GameCache::userPassword, "pw-secret");
    // The password has to reach the session cache, yet no captured line may contain it.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("pw-secret"), std::string::npos) << line;

    // With the HTTP account service the response does not replace the session's account.
    com::oru::data::SDKInfo::instance().setLoginType(5);
    push(4, handlerRowsTestMake<msg::AccountResponse>([](auto& s) {
        // A name different from the stored one, so that an overwrite would be visible in the check
        // below.
        s.setUserName("caocao");
        s.setRespType(0);
    }));
    drain();
    EXPECT_EQ(GameCache::userName, "liubei");
}

// Runs response 5 against addresses that must be refused. Each case expects the same outcome:
// login screen open, queue reset, and no request sent.
TEST_F(HandlerRowsTest, LoginWithABadChosenServerGoesBackToTheLoginScreen) {
    com::varn::io::SocketClientOptions options;
    // The test drives the client by hand and needs no connection, since each address here has to
    // be refused.
    options.manualWorker = true;
    // Separate from the fixture's `queue`, which is installed as the request queue below. Declared
    // before `client`, it is also destroyed after it.
    QueueCache ownQueue;
    com::varn::io::SocketClient client(ownQueue, options);
    ResponseParser::connection.install(&client);
    ResponseParser::requestQueue.install(&queue);
    struct Case {
        const char* name;
        // False leaves GameCache::sResponse null, the state in which no server was picked.
        bool chosen;
        // nullopt means that the hook offers no address at all, which differs from an address that
        // cannot be parsed.
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {"no chosen server", false, std::nullopt}, {"port missing", true, "10.1.2.3:"},
        {"port too large", true, "10.1.2.3:70000"}, {"port not a number", true, "10.1.2.3:80x"},
        {"port zero", true, "10.1.2.3:0"},          {"no host", true, ":5000"},
        {"two colons", true, "a:1:2"},              {"no port", true, "10.1.2.3"},
    };
    // Selects the review login screen, which is why the check below asks for 150101 and not 50101.
    GameCache::IsIOSChkMode = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->ClearAllScene();
        calls.clear();
        // The result is dropped on purpose: the call empties the list, so the later check sees the
        // requests of this case alone.
        takeRequests();
        GameCache::sResponse = c.chosen ? handlerRowsTestMake<msg::ServerResponse>([](auto& s) {
            s.setRemote_host("127.0.0.1");
            s.setRemote_port(4000);
        })
                                        : nullptr;
        hooks.gameUrl = c.url;
        push(5, handlerRowsTestMake<msg::LoginResponse>([](auto& s) {
            s.setServerId(3);
            s.setSessionId(77);
        }));
        drain();
        EXPECT_TRUE(isOpen(150101)) << "the review login screen";
        // Searched for anywhere in the list: other recorded calls may come before or after the
        // reset.
        EXPECT_NE(std::find(calls.begin(), calls.end(), "queue reset"), calls.end());
        EXPECT_EQ(takeRequests(), std::vector<std::int16_t>{}) << "no enter-game request";
        // The first case has no server to look at. In the others the stored port must still be
        // 4000, so a refused address leaves no trace in the chosen server.
        if (GameCache::sResponse) {
            EXPECT_EQ(GameCache::sResponse->Remote_port(), 4000);
        }
    }
}

// The role log of the platform SDK: records the log kind of each report.
struct RoleLog : com::varn::data::cache::ICacheSdk {
    std::vector<std::int32_t> kinds;
    bool LogData() override { return true; }
    std::int32_t Publisher() override { return 0; }
    void enterUI(std::int32_t uiType, const Pairs& values) override {
        // Keeps the first value of each report with uiType 1000, in order of arrival. The
        // emptiness check comes first because front() on an empty container is undefined. std::get
        // throws if that first value is not an int32.
        if (uiType == 1000 && !values.empty()) kinds.push_back(std::get<std::int32_t>(values.front().second));
    }
    void setJobConfig(const std::string&) override {}
};

// Pushes responses 5 and 6 together and checks the entry into the game, including records that
// lack parts.
TEST_F(HandlerRowsTest, GameEntryMarksTheFirstRoleAndSendsTheRoleLogs) {
    struct Case {
        bool createdRole;
        std::int32_t guideId;
        bool firstRole;
        std::vector<std::int32_t> logs;
        bool player;  // a record without its resources and attributes
        std::vector<std::string> missing;
    };
    // The first two cases differ in createdRole alone: a new role logs 2 and then 1, an existing
    // one just 1, yet both count as first role. The third changes the guide id to 120 and
    // firstRole turns false, so the mark follows the guide id and not the created flag.
    const Case cases[] = {
        {true, 200, true, {2, 1}, false, {"no player record"}},
        {false, 200, true, {1}, false, {"no player record"}},
        {false, 120, false, {1}, true, {"no playerResources", "no playerAttribute"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guideId);
        // A new object per case starts with an empty `kinds`. It lives for one pass of the loop,
        // so the hook is reset at the end of the body.
        RoleLog roleLog;
        com::varn::data::cache::CacheHooks::sdk.install(&roleLog);
        // The check for three hook calls below counts per case and would otherwise add up over the
        // loop.
        hooks.calls.clear();
        // Opened beforehand so that its closing can be observed at the end.
        openAll({50110});
        GameCache::IsCreateNewRole = c.createdRole;
        // A well-formed server is needed here, because response 5 with a bad one goes back to the
        // login screen and never asks to enter the game.
        GameCache::sResponse = handlerRowsTestMake<msg::ServerResponse>([](auto& s) {
            s.setRemote_host("127.0.0.1");
            s.setRemote_port(4000);
        });
        push(5, handlerRowsTestMake<msg::LoginResponse>([](auto& s) { s.setServerId(3); }));
        push(6, handlerRowsTestMake<msg::EnterGameResponse>([&](auto& s) {
            s.setOpration_id(c.guideId);
            // Without this the response carries no player at all. With it the player has an id and
            // nothing more, which gives two log messages in place of one.
            if (c.player) s.setPlayer(handlerRowsTestMake<msg::PlayerResponse>([](auto& p) { p.setUser_id(1001); }));
        }));
        platform::LogCapture log;
        drain();
        // The flag moves: the parser takes over the value and the global is cleared, so a later
        // login does not count as a new role again.
        EXPECT_EQ(parser->isCreateNewRole, c.createdRole);
        EXPECT_FALSE(GameCache::IsCreateNewRole);
        EXPECT_EQ(GameCache::IsFirstRole, c.firstRole);
        EXPECT_EQ(roleLog.kinds, c.logs);
        for (const auto& what : c.missing) EXPECT_TRUE(log.contains(what)) << what << " is logged, not fatal";
        // The loop does not reset playerUserid, so the one case with a record stands last; a case
        // after it that expects 0 could find 1001 still stored.
        EXPECT_EQ(GameCache::playerUserid, c.player ? 1001 : 0);
        EXPECT_EQ(hooks.without("talk").size(), 3u) << "the tutorial still starts";
        EXPECT_EQ(takeRequests(), (std::vector<std::int16_t>{6, 12}));
        EXPECT_FALSE(isOpen(50110)) << "the conquest map is closed to open again behind the loading overlay";
        com::varn::data::cache::CacheHooks::sdk.reset();
    }
}

// One pushed response has to store the general and also queue three requests. The vector
// comparison fixes their order as well as their number.
TEST_F(HandlerRowsTest, GeneralListAsksForCityQuestsAndPaymentsInThatOrder) {
    auto list = handlerRowsTestMake<msg::GeneralListResponse>([](auto& s) {
        auto generals = std::make_shared<std::vector<std::shared_ptr<msg::GeneralResponse>>>();
        generals->push_back(handlerRowsTestMake<msg::GeneralResponse>([](auto& g) { g.setGeneral_id(101); }));
        s.setGeneralList(generals);
    });
    push(11, list);
    drain();
    EXPECT_NE(GeneralManager::instance().GetGeneralById(101), nullptr);
    EXPECT_EQ(takeRequests(), (std::vector<std::int16_t>{24, 38, 104}));
}

TEST_F(HandlerRowsTest, RecruitAddsOrRemovesOnlyOnSuccess) {
    struct Case {
        // `recruit` true adds the general carried in the response, false removes the one named by
        // its id.
        bool recruit, success;
        bool has101, has102;
    };
    // General 101 is there at the start and 102 is not. A successful recruit ends with both, a
    // successful removal with neither, and either kind without success leaves 101 alone.
    const Case cases[] = {{true, true, true, true}, {false, true, false, false}, {true, false, true, false},
                          {false, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.recruit) + std::to_string(c.success));
        // Without this, 102 from the first case would still be stored and the three later cases
        // would fail.
        GeneralManager::resetInstance();
        // Pushed before response 34 and handled in the same drain, so 101 is in place when the
        // recruit row runs.
        push(11, handlerRowsTestMake<msg::GeneralListResponse>([](auto& s) {
            auto generals = std::make_shared<std::vector<std::shared_ptr<msg::GeneralResponse>>>();
            generals->push_back(handlerRowsTestMake<msg::GeneralResponse>([](auto& g) { g.setGeneral_id(101); }));
            s.setGeneralList(generals);
        }));
        push(34, handlerRowsTestMake<msg::RecruitGeneralResponse>([&](auto& s) {
            s.setIsRecruit(c.recruit);
            s.setIsSuccess(c.success);
            // The two ids differ on purpose: 101 names the general to remove and 102 is the one to
            // add, so a row that used the wrong field would be caught.
            s.setGeneral_id(101);
            s.setGeneral(handlerRowsTestMake<msg::GeneralResponse>([](auto& g) { g.setGeneral_id(102); }));
        }));
        drain();
        EXPECT_EQ(GeneralManager::instance().GetGeneralById(101) != nullptr, c.has101);
        EXPECT_EQ(GeneralManager::instance().GetGeneralById(102) != nullptr, c.has102);
    }
}

TEST_F(HandlerRowsTest, BuildingChangesMergeIntoTheStoredCityOnly) {
    openAll({60002});
    // Captures by copy, so type and level are held in the lambda that fills the struct.
    auto building = [](std::uint8_t type, std::int32_t level) {
        return handlerRowsTestMake<msg::ConstructResponse>([=](auto& s) {
            s.setConstructType(type);
            s.setLevel(level);
        });
    };
    // Arrives while no city is stored: it is dropped, not kept for later and not turned into a
    // city of its own.
    push(29, building(1, 5));
    drain();
    EXPECT_TRUE(screenCalls.empty()) << "before any city, not even the screen hears of it";
    EXPECT_FALSE(GameCache::playerCities);

    auto city = handlerRowsTestMake<msg::PlayerCityResponse>([&](auto& s) {
        // Type 2 appears twice, with levels 1 and 9, to show which of the two a change replaces.
        s.setConstructResponseList(std::make_shared<std::vector<std::shared_ptr<msg::ConstructResponse>>>(
            std::vector<std::shared_ptr<msg::ConstructResponse>>{building(1, 1), building(2, 1), building(2, 9)}));
    });
    push(30, city);
    push(29, building(2, 4));
    // The city has no building of type 7. The change is not appended, so the list stays at three,
    // but the open screen is still told; that is the second of the two recorded calls.
    push(29, building(7, 3));
    drain();
    // The cache holds the very struct that was pushed, so the merge can be read through `city`.
    // The assertion stops the test before the list is used if that does not hold.
    ASSERT_EQ(GameCache::playerCities, city);
    const auto& list = *city->ConstructResponseList();
    // Has to be an ASSERT, because the next lines index up to 2.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Level(), 1);
    EXPECT_EQ(list[1]->Level(), 4) << "the first building of the type is replaced";
    EXPECT_EQ(list[2]->Level(), 9);
    EXPECT_EQ(screenCalls, (std::vector<std::string>{"60002 Construct", "60002 Construct"}));
}

// One drain handles responses 39, 42, 48, 26, 44, 43 and 27 in a row, and the checks follow
// together at the end.
TEST_F(HandlerRowsTest, CacheAndRequestRows) {
    // 39: the unlocked bag cells.
    push(39, handlerRowsTestMake<msg::BagOpenCellResponse>([](auto& s) { s.setIndex(36); }));
    // 42 and 48 store the struct for the screen they open.
    auto legion = handlerRowsTestMake<msg::LegionFightResponse>();
    push(42, legion);
    auto gve = handlerRowsTestMake<msg::Player_GVE_InfoListResponse>();
    push(48, gve);
    // 26 hands the fight record to the manager's fight routing, which keeps it for the battle overlay.
    auto fight = handlerRowsTestMake<msg::PlayerFightResponse>();
    push(26, fight);
    auto dungeonMap = handlerRowsTestMake<msg::DungeonMapResponse>();
    push(44, dungeonMap);
    push(43, handlerRowsTestMake<msg::DungeonModelResponse>());
    // 27 of type 6 with neither screen open waits among the pending help tips.
    push(27, handlerRowsTestMake<msg::WarningResponse>([](auto& s) {
        s.setType(6);
        s.setWarningContent("later");
    }));
    drain();
    EXPECT_EQ(PackageManager::PlayerBagUnLoackMaxNum, 36);
    // Compares pointers: the cache must keep the struct that arrived, not one with equal content.
    // The same holds for the group list, fight record and dungeon map below.
    EXPECT_EQ(GameCache::legionFightResponse, legion);
    EXPECT_TRUE(isOpen(50107));
    EXPECT_EQ(GameCache::gveInfoResponse, gve);
    EXPECT_TRUE(isOpen(60014));
    EXPECT_EQ(GameCache::fightResp, fight);
    EXPECT_EQ(GameCache::dungeonMapResponse, dungeonMap);
    EXPECT_EQ(manager->LoadingType(), 9) << "the battle overlay";
    EXPECT_EQ(hooks.without("talk"), (std::vector<std::string>{"help tip later"}));
    // Covers all seven rows at once: together they queue the single request 65, so an additional
    // request from any of them fails here.
    EXPECT_EQ(takeRequests(), (std::vector<std::int16_t>{65}));
}

// Type 2 stands for a warning with no route of its own, unlike type 6, the help tip, and type 99,
// the reward popup. It must become exactly one notice and touch neither a screen nor a hook other
// than "talk".
TEST_F(HandlerRowsTest, OtherWarningsGoToTheDialogQueue) {
    push(27, handlerRowsTestMake<msg::WarningResponse>([](auto& s) {
        s.setType(2);
        s.setWarningContent("注意");
    }));
    drain();
    EXPECT_EQ(com::varn::manager::dialog::DialogManager::instance().notices().size(), 1u);
    EXPECT_TRUE(screenCalls.empty());
    EXPECT_TRUE(hooks.without("talk").empty());
}

}  // namespace
}  // namespace tk::test
