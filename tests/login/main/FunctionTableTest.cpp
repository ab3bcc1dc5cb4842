// The function table: loading and its errors, lookups, the last function from
// the server's notices, and what every event id opens or sends.

#include "MainFixture.h"

#include "platform/core/Log.h"
#include "protocol/items/GuideOperation.h"

namespace tk::test {
namespace {

using com::varn::data::function::FunctionItemPtr;
using com::varn::data::function::ILastFunctionUpdater;
using com::varn::messages::OprationNotifyListResponse;
using com::varn::messages::OprationNotifyResponse;

// State and sequence are single bytes in the message, so callers must stay within 0 to 255. State
// 1 marks a notice as current and 0 as not.
std::shared_ptr<OprationNotifyResponse> note(int id, int state, int sequence) {
    auto n = std::make_shared<OprationNotifyResponse>();
    n->setOpration_id(id);
    n->setState(static_cast<std::uint8_t>(state));
    n->setSequence(static_cast<std::uint8_t>(sequence));
    return n;
}

// Keeps every call in order, so the tests can check both the latest entry and how often the
// manager spoke.
struct Listener : ILastFunctionUpdater {
    std::vector<int> told;  // event ids, 0 for none
    void UpdateLastFunction(const FunctionItemPtr& entry) override { told.push_back(entry ? entry->Event : 0); }
};

// The manager is fetched anew on each use because some tests reset the instance, which would leave
// a stored reference dangling.
class FunctionTableTest : public MainTest {
protected:
    FunctionManager& fm() { return FunctionManager::instance(); }
};

TEST_F(FunctionTableTest, ReadsNumbersFromTextAndOptionalKeys) {
    // Loading happens at the first lookup, so the text only has to be in place before getFunctions
    // is called.
    table = R"({"function": [
      {"type": "6", "eventId": "61001", "icon": "-7", "notify": 5, "scene": "60061", "description": "挑战", "reward": "元宝", "level": "30"},
      {"type": 6, "eventId": 61002, "icon": 12, "notify": 0, "scene": 0, "description": "无"},
      {"type": 6, "eventId": 61001, "icon": 13, "notify": 0, "scene": 60099, "description": "second of the same id"}
    ]})";
    // Entries keep their table order, and type "6" as text lands in the same group as the number
    // 6. The repeated event id stays in the list, so there are three entries, though a lookup by
    // event finds only the first.
    const auto list = fm().getFunctions(6);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Icon, -7);
    EXPECT_EQ(list[0]->Reward.value_or("none"), "元宝");
    EXPECT_EQ(list[0]->LimitLevel, 30);
    EXPECT_FALSE(list[1]->Reward.has_value());
    // A missing level reads as 0, so such an entry has no level limit, while a missing reward
    // stays distinct from an empty text.
    EXPECT_EQ(list[1]->LimitLevel, 0);
    EXPECT_EQ(fm().getSceneIdByEvent(61001), 60061) << "the first entry of an event id wins";
    EXPECT_EQ(fm().getSceneIdByEvent(12345), 0);
    EXPECT_TRUE(fm().getFunctions(9).empty());
    EXPECT_EQ(list[0]->ToString(), "FunctionItem:type=6 event=61001 SceneId=60061 Notify=5 Desc=挑战 Reward=元宝");
}

TEST_F(FunctionTableTest, BadTableLoadsNothingAndIsRetried) {
    const std::string good = R"({"function": [{"type": 1, "eventId": 5, "icon": 1, "notify": 0, "scene": 60005, "description": "d"}]})";
    // Each text breaks one rule: icon 40000 exceeds a signed 16-bit number, type 256 exceeds a
    // byte, "5x" is only partly a number, one entry lacks its scene, 5.5 is not whole, one has the
    // wrong top key, and the last is not JSON. A single bad entry rejects the whole table.
    for (const char* bad : {
             R"({"function": [{"type": 1, "eventId": 5, "icon": 40000, "notify": 0, "scene": 1, "description": "d"}]})",
             R"({"function": [{"type": 256, "eventId": 5, "icon": 1, "notify": 0, "scene": 1, "description": "d"}]})",
             R"({"function": [{"type": 1, "eventId": "5x", "icon": 1, "notify": 0, "scene": 1, "description": "d"}]})",
             R"({"function": [{"type": 1, "eventId": 5, "icon": 1, "notify": 0, "description": "d"}]})",
             R"({"function": [{"type": 1, "eventId": 5.5, "icon": 1, "notify": 0, "scene": 1, "description": "d"}]})",
             R"({"functions": []})", R"(not json)"}) {
        // A new instance is needed for each text, because a table that has loaded is kept. The
        // text source goes with the old instance and is set again.
        FunctionManager::resetInstance();
        table = bad;
        // The source reads the fixture's table at the time of the call, so assigning the good text
        // later is enough to change what the next load sees.
        fm().setTextSource([this] { return std::optional<std::string>(table); });
        EXPECT_TRUE(fm().getFunctions(1).empty()) << bad;
        EXPECT_FALSE(fm().isLoad()) << bad;
        table = good;
        EXPECT_EQ(fm().getSceneIdByEvent(5), 60005) << "the next lookup loads again: " << bad;
    }
    FunctionManager::resetInstance();
    // No text at all is a third case beside good and bad: the lookup gives null and nothing is
    // marked as loaded. Flipping the flag makes the same source deliver, and the next lookup
    // succeeds.
    bool present = false;
    fm().setTextSource([&] { return present ? std::optional<std::string>(good) : std::nullopt; });
    EXPECT_EQ(fm().getFunction(5), nullptr) << "no table text yet";
    present = true;
    EXPECT_NE(fm().getFunction(5), nullptr);
}

// A downloaded table that is no table gives way to the built-in one, with one line.
TEST_F(FunctionTableTest, AnUnusableDownloadedTableFallsBackToTheBuiltInOne) {
    const std::string builtin = R"({"function": [{"type": 1, "eventId": 5, "icon": 1, "notify": 0, "scene": 60005, "description": "d"}]})";
    // The cases go from text that isn't JSON, through JSON of the wrong shape, to brackets nested
    // 100000 deep, which could exhaust the stack of a recursive parser.
    const std::string cases[] = {
        "not json",
        R"(["a list"])",
        R"({"function": {"type": 1}})",
        R"({"function": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}",
    };
    for (const auto& bad : cases) {
        // Only the start of the text is traced, since the nested case is over 200000 characters
        // long.
        SCOPED_TRACE(bad.substr(0, 30));
        FunctionManager::resetInstance();
        // The second source supplies the built-in table and is used once the first one's text
        // proves unusable.
        fm().setTextSource([&] { return std::optional<std::string>(bad); },
                           [&] { return std::optional<std::string>(builtin); });
        // Capturing starts before the first lookup, because that lookup does the loading and
        // writes the line. The second lookup is there to show that the failure isn't reported
        // again.
        platform::LogCapture log;
        EXPECT_EQ(fm().getSceneIdByEvent(5), 60005);
        EXPECT_EQ(fm().getFunctions(1).size(), 1u);
        EXPECT_TRUE(fm().isLoad());
        ASSERT_EQ(log.lines().size(), 1u) << "one line, not one per lookup";
        EXPECT_NE(log.lines()[0].find("the built-in table is used"), std::string::npos) << log.lines()[0];
    }
}

TEST_F(FunctionTableTest, LastFunctionFollowsTheCurrentNoticeWithTheLowestSequence) {
    Listener listener;
    // Registering a listener calls it immediately, so it never has to ask for the present state.
    // Without notices the manager falls back to entry 60035.
    fm().setLastFunctionUpdater(&listener);
    EXPECT_EQ(listener.told, std::vector<int>{60035}) << "told at once; no notices yet";

    auto list = std::make_shared<OprationNotifyListResponse>();
    // 30001 has the lowest sequence but isn't current, so it is skipped. Of the two current ones,
    // 20001 with sequence 3 comes before 70002 with 5.
    list->setOprationNotifyList(std::make_shared<std::vector<std::shared_ptr<OprationNotifyResponse>>>(
        std::vector<std::shared_ptr<OprationNotifyResponse>>{note(30001, 0, 1), note(70002, 1, 5), note(20001, 1, 3)}));
    fm().setResponses(list);
    EXPECT_EQ(listener.told.back(), 20001);

    // With 20001 no longer current, 70002 is the only candidate left. The count stays at 3 because
    // a notice with a known id takes the old one's place.
    fm().setResponse(note(20001, 0, 3));  // replaces the notice of that id
    EXPECT_EQ(listener.told.back(), 70002);
    EXPECT_EQ(fm().oprations()->size(), 3u);

    // Sequence 0 puts this notice first. The manager doesn't move on to 70002 when the table has
    // no such entry; it reports none, which the listener records as 0.
    fm().setResponse(note(99999, 1, 0));  // current, but no entry has that id
    EXPECT_EQ(listener.told.back(), 0);

    // Null removes the listener. The four calls so far were 60035, 20001, 70002 and 0, so a fifth
    // would mean the update still reached it. Registering again delivers the state that was
    // missed.
    fm().setLastFunctionUpdater(nullptr);
    fm().setResponse(note(99999, 0, 0));
    EXPECT_EQ(listener.told.size(), 4u) << "no listener, nobody told";
    fm().setLastFunctionUpdater(&listener);
    EXPECT_EQ(listener.told.back(), 70002);
}

TEST_F(FunctionTableTest, LastFunctionsPoolDropsOneEntry) {
    table = R"({"function": [
      {"type": 4, "eventId": 60035, "icon": 1, "notify": 0, "scene": 1, "description": "a"},
      {"type": 4, "eventId": 90001, "icon": 1, "notify": 0, "scene": 1, "description": "b"},
      {"type": 4, "eventId": 40003, "icon": 1, "notify": 0, "scene": 1, "description": "c"}]})";
    // Reduces the entries to their event ids, so a failed comparison prints readable numbers.
    auto events = [](const std::vector<FunctionItemPtr>& l) {
        std::vector<int> out;
        for (const auto& f : l) out.push_back(f->Event);
        return out;
    };
    // Without notices, the fallback 60035 is the entry left out of the pool.
    EXPECT_EQ(events(fm().getLastFunctions()), (std::vector<int>{90001, 40003})) << "only the first match goes";
    // A current notice changes which entry is left out: 60035 returns and 90001 goes, while the
    // noticed 40003 itself stays in.
    fm().setResponse(note(40003, 1, 0));
    EXPECT_EQ(events(fm().getLastFunctions()), (std::vector<int>{60035, 40003}));
}

// What each event does: the screen its table entry names (below 60000 behind a
// loading overlay) and then the fixed action of the listed ids.
TEST_F(FunctionTableTest, EveryEventOpensItsScreenOrRunsItsAction) {
    // Scenes 59999 and 60000 sit on either side of the limit for the loading overlay. Events
    // missing from this table, such as 90002, can only run their fixed action.
    table = R"({"function": [
      {"type": 5, "eventId": 1, "icon": 1, "notify": 0, "scene": 60000, "description": "opened"},
      {"type": 5, "eventId": 2, "icon": 1, "notify": 0, "scene": 59999, "description": "behind a lock"},
      {"type": 5, "eventId": 3, "icon": 1, "notify": 0, "scene": 60220, "description": "a point's enemy generals"},
      {"type": 5, "eventId": 60022, "icon": 1, "notify": 0, "scene": 60022, "description": "review variant"},
      {"type": 5, "eventId": 90101, "icon": 1, "notify": 0, "scene": 60999, "description": "country"},
      {"type": 5, "eventId": 90001, "icon": 1, "notify": 0, "scene": 60001, "description": "awards"}]})";
    // Opens holds the logged screen calls in order and requests the ids of the messages sent. Both
    // are compared in full, so an unexpected extra action fails the case too.
    struct Case {
        const char* name;
        int event;
        std::function<void()> setup;
        std::vector<std::string> opens;
        std::vector<std::int16_t> requests;
    };
    // The recharge cases separate two conditions: 60075 opens with vip quest 40000 even after
    // paying 10, and with quest 7 when nothing was paid, while quest 7 with 10 paid gives 60076.
    // Review mode adds 100000 to the screen id, as in 60022 to 160022. Awards shows that the
    // table's screen opens before the fixed one.
    const std::vector<Case> cases = {
        {"scene 60000", 1, [] {}, {"load 60000"}, {}},
        {"scene 59999", 2, [] {}, {"lock 59999 0"}, {}},
        {"scene 60220 names the point's enemy generals", 3, [] {}, {"load 69220"}, {}},
        {"60022 in review mode", 60022, [] { GameCache::IsIOSChkMode = true; }, {"load 160022"}, {}},
        {"60022", 60022, [] {}, {"load 60022"}, {}},
        {"country without one", 90101, [] { set(Property::clan, std::int32_t{0}); }, {"load 60810"}, {}},
        {"country", 90101, [] { set(Property::clan, std::int32_t{2}); }, {"load 60800"}, {}},
        {"awards after its own scene", 90001, [] {}, {"load 60001", "load 60060"}, {}},
        {"recharge in review", 90002, [] { GameCache::IsIOSChkMode = true; }, {"load 160076"}, {}},
        {"recharge, vip quest 40000", 90002,
         [] { set(Property::vip_quest_id, std::int32_t{40000}); set(Property::pay_gold, std::int32_t{10}); }, {"load 60075"}, {}},
        {"recharge, nothing paid", 90002,
         [] { set(Property::vip_quest_id, std::int32_t{7}); set(Property::pay_gold, std::int32_t{0}); }, {"load 60075"}, {}},
        {"recharge, paid", 90002,
         [] { set(Property::vip_quest_id, std::int32_t{7}); set(Property::pay_gold, std::int32_t{10}); }, {"load 60076"}, {}},
        {"nothing", 90003, [] {}, {}, {}},
        {"locked", 90004, [] {}, {"locked"}, {}},
        {"collect all", 90005, [] {}, {}, {65}},
        {"plunder", 90006, [] {}, {}, {87}},
        {"announcements", 90007, [] {}, {"load 60069"}, {}},
        {"through dungeon", 90102, [] {}, {}, {67}},
        {"bloody battle", 90103, [] {}, {}, {88}},
        {"doors", 60620, [] {}, {}, {100}},
        {"user centre 1", 99901, [] {}, {"center 1001"}, {}},
        {"user centre 2", 99902, [] {}, {"center 1002"}, {}},
        {"unknown", 424242, [] {}, {}, {}},
    };
    for (const auto& c : cases) {
        // The setups leave review mode and player properties behind, so each case starts from a
        // reset. The setup has to come after it or its values would be lost, and the text source
        // is installed again for the same reason.
        resetState();
        fm().setTextSource([this] { return std::optional<std::string>(table); });
        // Drops anything the reset logged, so that only the event's own calls are compared.
        takeLog();
        c.setup();
        fm().OnFunction(c.event);
        EXPECT_EQ(takeLog(), c.opens) << c.name;
        std::vector<std::int16_t> ids;
        for (const auto& r : sent()) ids.push_back(r.id);
        EXPECT_EQ(ids, c.requests) << c.name;
    }
}

TEST_F(FunctionTableTest, FixedRequestsCarryTheirFields) {
    fm().OnFunction(90005);
    fm().OnFunction(90102);
    fm().OnFunction(60620);
    const auto got = sent();
    ASSERT_EQ(got.size(), 3u);
    // The default of -1 makes a missing field fail the comparison instead of throwing. The last
    // request is compared as a whole object, so extra fields would fail there as well.
    EXPECT_EQ(got[0].fields.value("collectType", -1), 1);
    EXPECT_EQ(got[1].fields.value("type", -1), 1);
    EXPECT_EQ(got[1].fields.value("dungeonId", -1), 20000);
    EXPECT_EQ(got[2].fields, nlohmann::json::parse(R"({"type":0})"));
}

TEST_F(FunctionTableTest, WorldCitySwitchFlipsTheModeAndAsksForTheOtherMap) {
    // The switch flips whatever mode it finds, so the expected order of requests only holds when
    // starting outside world mode.
    ASSERT_FALSE(GameCache::IsWorldMap);
    fm().OnFunction(90201);
    EXPECT_TRUE(GameCache::IsWorldMap);
    EXPECT_TRUE(GameCache::IsShowYun);
    // Cleared between the two switches, so the second one has to set it again itself instead of
    // passing on the first one's value.
    GameCache::IsShowYun = false;
    fm().OnFunction(90201);
    EXPECT_FALSE(GameCache::IsWorldMap);
    EXPECT_TRUE(GameCache::IsShowYun);
    const auto got = sent();
    // Type 1 asks for the world map and type 2 for the conquest map, each sent after the flip to
    // the mode it belongs to.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, 6);
    EXPECT_EQ(got[0].fields.value("type", -1), 1);
    EXPECT_EQ(got[1].fields.value("type", -1), 2);
}

// The client's own scene hook opens through the scene manager: a row opens, an id without a
// row shows nothing.
TEST_F(FunctionTableTest, ClientSceneOpensThroughTheScreenTable) {
    // Without the fixture's hook the client's own one runs, so screens really open and can be
    // looked up as viewers instead of appearing in the log.
    com::varn::manager::mainui::MainHooks::sceneSeam.reset();
    table = R"({"function": [
      {"type": 5, "eventId": 1, "icon": 1, "notify": 0, "scene": 60000, "description": "no row"},
      {"type": 5, "eventId": 2, "icon": 1, "notify": 0, "scene": 69998, "description": "fixture row"}]})";
    // Only 69998 gets a row. Event 1 still resolves to scene 60000 through the function table, so
    // its missing viewer comes from the screen table alone.
    std::vector<std::shared_ptr<ScenePrefabItem>> rows{makeRow({69998, 1})};
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    fm().OnFunction(1);
    EXPECT_EQ(sm->getSceneViewer(60000), nullptr);
    fm().OnFunction(2);
    EXPECT_NE(sm->getSceneViewer(69998), nullptr);
}

// A target the server names (an adviser's find button, a hint) resolves like a quest target:
// the shared id of a moved screen opens the screen it means.
TEST_F(FunctionTableTest, ServerTargetsOpenTheScreenTheyMean) {
    com::varn::manager::mainui::MainHooks::sceneSeam.reset();
    // 60220 has no row under its own id, so it can only open through 69220. 69072 has none either
    // and must stay unknown, although 60072 has one.
    std::vector<std::shared_ptr<ScenePrefabItem>> rows{makeRow({69220, 1}), makeRow({60072, 1})};
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    const struct {
        int named;
        bool known;
        int opens;  // 0 for nothing
    } cases[] = {{60220, true, 69220}, {69220, true, 69220}, {60072, true, 60072}, {69072, false, 0}, {424242, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // A screen left open by the previous case would otherwise pass for one opened by this one.
        sm->ClearAllScene();
        EXPECT_EQ(fm().isKnownTarget(c.named), c.known);
        EXPECT_EQ(FunctionManager::openKnownScreen(c.named), c.known);
        // All four ids are checked each time, so opening a second screen or the wrong one fails.
        // With opens at 0 none may be found, and for 60220 the viewer must stand under 69220 only.
        for (int id : {60220, 69220, 60072, 69072}) EXPECT_EQ(sm->getSceneViewer(id) != nullptr, id == c.opens) << id;
    }
    // A feature of the function table is a target, but no screen to open.
    sm->ClearAllScene();
    // The two calls differ here: being known covers functions and screens, while opening accepts
    // screens only. The function must not be run as a substitute, so the awards screen stays
    // closed.
    EXPECT_TRUE(fm().isKnownTarget(90001));
    EXPECT_FALSE(FunctionManager::openKnownScreen(90001));
    EXPECT_EQ(sm->getSceneViewer(screens::kAwards), nullptr);
}

}  // namespace
}  // namespace tk::test
