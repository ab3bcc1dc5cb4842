// The rows of responses 61 to 252 through the real dispatcher: the simple screen rows as one
// table, the rows that branch or write the caches case by case, the table against the
// response-id table, and the war map's event responses through the response adapter.

#include "HandlerRowTables.h"

#include "data/cache/FriendManager.h"
#include "data/cache/MessageManager.h"
#include "dispatch/Handlers.h"
#include "dispatch/ResponseAdapter.h"
#include "net/ResponseProtocolManager.h"
#include "platform/core/Log.h"
#include "protocol/Registry.h"
#include "framework/dialog/TipScript.h"
#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Hint.h"

#include <functional>
#include <set>

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::MessageManager;

// One template serves all the screen ids: a single node with the RowScreen component. The class
// name in the text must equal the name under which SetUp registers RowScreen, and the prefab rows
// refer to the template by its path, "test/RowScreen".
constexpr const char* kRowScreenTemplate = R"({"name": "RowScreen", "components": [{"class": "RowScreen"}]})";

// The ids the dispatcher drops at once, after the common steps.
const std::set<int> kDropped = {7,   8,   9,   16,  17,  18,  19,  23,  24,  25,  28,  32,  47,  60,  76,
                                77,  85,  86,  87,  91,  99,  103, 121, 138, 139, 142, 145, 148, 162, 163,
                                166, 167, 168, 169, 175, 187, 212, 213, 214, 215, 216, 217, 218, 219, 235};

// Counts the lines that contain the needle, not its occurrences: each comparison is a bool that
// adds 0 or 1. A short needle also counts longer messages, so "tryParse error" matches a "tryParse
// errorcast failure" line too. The tests use this to show that the one error logged is the
// expected one.
std::size_t count(const platform::LogCapture& log, const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : log.lines()) n += line.find(needle) != std::string::npos;
    return n;
}

// Puts the whole capture into one text for the message of a failed assertion. GoogleTest evaluates
// what is streamed into an assertion only when it fails, so a passing check does not pay for it.
std::string joined(const platform::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines()) out += line + "\n";
    return out;
}

// Builds a struct from its name as text, which lets the row table name classes without their
// types. The result is only known as the base class; a test that has to fill fields uses the typed
// maker below instead.
std::shared_ptr<protocol::TBase> create(const std::string& shortName) {
    return protocol::createStruct("com.varn.messages." + shortName);
}

// The war map's side of the response adapter, showing or not; records the ids it is given.
class FakeWarMap : public com::varn::io::IWarMapAdapter {
public:
    bool showing = true;
    // Ids in the order in which the adapter reported them. They are kept as int so that a failed
    // comparison prints numbers; the byte type of the parameter would print as characters.
    std::vector<int> marked;
    bool inView() override { return showing; }
    // Records the id and does nothing else. The queued response is left where it is, so the
    // dispatcher still finds it at the next drain.
    void setGetResponseType(std::uint8_t id) override { marked.push_back(id); }
};

// Fixture for the rows. A test loads screens with show(), sends a struct with run() and compares
// the returned call log. All the screens are RowScreen objects that write to the one log
// screenCalls, so the log also gives the order of calls across screens. What the rows read or
// write is mostly static state, which is why SetUp and TearDown reset so much by hand.
class Rows61To252Test : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // The RowScreen settings are static and shared by all its instances, so they outlive a
        // test. Each test starts from the values given here and not from what the one before it
        // left.
        RowScreen::calls = &screenCalls;
        RowScreen::lastArg = nullptr;
        RowScreen::hasPanels = true;
        RowScreen::isSelf = false;
        RowScreen::cdTimeValue = 0;
        RowScreen::strongholdId = 0;
        RowScreen::endPointState = false;
        RowScreen::cityFallPlaying = false;
        RowScreen::shownStoreItem = nullptr;
        // The message store is a singleton. Messages left from another test would break the check
        // that exactly four are kept.
        MessageManager::resetInstance();
        // A map that shows but never takes its events: the dispatcher dequeues them first.
        com::varn::io::ResponseAdapter::warMap.install(&warMap);
        com::varn::data::cache::FriendManager::resetInstance();
        // The component class, the screen template and the manager template are all in place
        // before SceneManager::Instance() is called below, and the parser is then taken from the
        // manager's own node.
        app->classes().add<RowScreen>("RowScreen");
        app->writeAsset("templates/test/RowScreen.json", kRowScreenTemplate);
        app->writeAsset("templates/Prefabs/Manager.json", dispatcherManagerTemplate());
        manager = SceneManager::Instance();
        parser = manager->node().getComponent<ResponseParser>();
        std::vector<std::shared_ptr<ScenePrefabItem>> rows;
        // Every reachable id gets a prefab row on the same template. The fourth value is false
        // here, so a closed screen is not kept hidden in memory; the test for hidden screens
        // replaces the rows with a set where it is true for 60401.
        for (int id : kRowScreens) rows.push_back(makeRow({id, 2, false, false, true}, "test/RowScreen"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    }
    void TearDown() override {
        RowScreen::calls = nullptr;
        RowScreen::shownStoreItem = nullptr;
        // The adapter slot points at warMap, a member of this fixture object. GoogleTest destroys
        // the object after TearDown, so the slot has to be emptied first or it would point at a
        // dead object.
        com::varn::io::ResponseAdapter::warMap.reset();
        // Static as well: a case for response 245 puts an announcement struct here, and a later
        // test must not find it.
        com::varn::manager::targets::IAnnouncementViewer2::mResponse = nullptr;
        DispatchTest::TearDown();
    }
    // Loads the screens in the given order. The ASSERT leaves only this helper when a load fails;
    // the calling test is marked as failed but runs on.
    void show(const std::vector<int>& ids) {
        for (int id : ids) ASSERT_NE(manager->loadScene(id), nullptr) << id;
        // Drops calls logged while the screens were loading. run() clears the log too, but a test
        // that fills the queue directly and drains it depends on this.
        screenCalls.clear();
    }
    // True when the manager has a viewer for the id. That means loaded, not visible: a screen kept
    // hidden in memory has a viewer as well.
    bool isOpen(int id) const { return manager->getSceneViewer(id) != nullptr; }
    // Closes all the ids of kRowScreens, whether open or not, and then runs one frame so that the
    // removal is over before new screens are loaded. Calls logged on the way are cleared.
    void closeAll() {
        for (int id : kRowScreens) manager->RemoveScene(id);
        app->step(0.01);
        screenCalls.clear();
    }
    // Sends one response and returns a copy of the calls it caused. The drain empties the whole
    // queue, so a response queued earlier would add its calls too. The pointer is moved into the
    // queue; a test that looks at the struct afterwards has to keep a shared_ptr of its own.
    std::vector<std::string> run(std::int16_t id, std::shared_ptr<protocol::TBase> s) {
        screenCalls.clear();
        push(id, std::move(s));
        drain();
        return screenCalls;
    }

    FakeWarMap warMap;
};

// Makes a struct and lets the caller fill it in place. T must be written out at the call, because
// the lambdas passed here take auto& and cannot tell the compiler which struct is meant.
template <class T>
std::shared_ptr<T> handlerRows61To252TestMake(const std::function<void(T&)>& fill = {}) {
    auto s = std::make_shared<T>();
    // Without an argument fill is an empty std::function, and calling an empty one throws, hence
    // the test. The struct then keeps its default values.
    if (fill) fill(*s);
    return s;
}

// Runs each row up to twice: with its screens open, where the log must match exactly, and, for a
// row that does not open a screen, with everything closed, where the log must be empty. The trace
// names id, class and mode, since several ids occur twice.
TEST_F(Rows61To252Test, ScreenRowsReachTheScreenOfTheirIdOnlyWhenItIsOpenOrTheRowOpensIt) {
    for (const auto& row : screenRows()) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.className + (row.review ? " (review)" : ""));
        closeAll();
        // Set before the screens load and before the response is handled, so that both happen in
        // the mode of the row.
        GameCache::IsIOSChkMode = row.review;
        auto s = create(row.className);
        ASSERT_NE(s, nullptr);
        show(row.shown);
        // Cleared after loading, so a pointer from the row before or from a screen's start cannot
        // pass for the argument of this response.
        RowScreen::lastArg = nullptr;
        EXPECT_EQ(run(row.id, s), row.calls);
        if (row.sameStruct) {
            // The address can be compared because s still holds the struct: run() was given a copy
            // of the shared_ptr.
            EXPECT_EQ(RowScreen::lastArg, s.get());
        }
        // The screens of a find row shut: nothing happens.
        closeAll();
        if (!row.opens) {
            EXPECT_TRUE(run(row.id, create(row.className)).empty());
        }
    }
    // The flag is static and would otherwise carry the mode of the last row into later code.
    GameCache::IsIOSChkMode = false;
}

// Holds three lists against each other: the handler rows, the response-id table and kDropped. For
// each id in the parser's range there is either a row and a class, or neither and an entry in
// kDropped. For 61 both lookups must succeed, for 7 both must give null. A newly handled id
// therefore has to be added to both tables and taken out of kDropped.
TEST_F(Rows61To252Test, TheHandlerTableHasARowForEveryIdOfTheResponseTableButTheDroppedOnes) {
    com::oru::data::ResponseProtocolManager table;
    std::string error;
    ASSERT_TRUE(table.loadBuiltin(&error)) << error;
    const auto& rows = com::varn::io::handlers::rows();
    for (int id = ResponseParser::kFirstId; id <= ResponseParser::kLastId; ++id) {
        SCOPED_TRACE(id);
        const bool hasRow = rows.at(static_cast<std::int16_t>(id)) != nullptr;
        EXPECT_EQ(hasRow, !kDropped.count(id));
        EXPECT_EQ(hasRow, table.InstanceProtocol(id) != nullptr) << "the response table and the handler table disagree";
    }
    // Asking for an id without a row must give null and not throw.
    EXPECT_EQ(rows.at(1), nullptr);
    EXPECT_EQ(rows.at(253), nullptr);
    // A dropped id goes before the class check: a struct of any class passes without a line.
    show({50130, 60803});
    // The capture starts after the screens are loaded, so the lines counted come from the dropped
    // ids alone. ServerResponse serves for all of them because no cast is tried before the drop.
    platform::LogCapture log;
    for (int id : kDropped) push(static_cast<std::int16_t>(id), handlerRows61To252TestMake<msg::ServerResponse>());
    drain();
    EXPECT_EQ(count(log, "tryParse"), 0u) << joined(log);
    EXPECT_TRUE(screenCalls.empty());
}

// Every row with an empty struct of its class, then with a struct of another class: nothing
// crashes, a cast failure is logged and dropped, and the drain goes on to the next response.
TEST_F(Rows61To252Test, EveryRowTakesAnEmptyStructAndRefusesAStructOfAnotherClass) {
    // Each id gets three responses in one drain: its own struct with default values, a
    // ServerResponse that does not fit the row, and a PayResponse under 247. The first must log no
    // error, the second exactly one, and the third must still arrive in the cache, which shows
    // that a refused struct does not stop the queue.
    com::oru::data::ResponseProtocolManager table;
    ASSERT_TRUE(table.loadBuiltin());
    // Some rows do more when a certain screen is open. With these loaded, the default structs also
    // run through those branches.
    show({50112, 60803, 50130, 60047, 60618, 60636, 60600, 60602, 60069});
    for (int id = 61; id <= ResponseParser::kLastId; ++id) {
        auto s = table.InstanceProtocol(id);
        // An id without a class in the response table is a dropped one, and the test above covers
        // it.
        if (!s) continue;
        SCOPED_TRACE(id);
        platform::LogCapture log;
        push(static_cast<std::int16_t>(id), s);
        push(static_cast<std::int16_t>(id), handlerRows61To252TestMake<msg::ServerResponse>());
        push(247, handlerRows61To252TestMake<msg::PayResponse>());
        drain();
        // This shorter text also matches the cast failure line. Both counts being 1 means that the
        // cast failure is the only error, so the struct of the right class passed without one.
        EXPECT_EQ(count(log, "tryParse error"), 1u) << joined(log);
        EXPECT_EQ(count(log, "tryParse errorcast failure"), 1u) << joined(log);
        EXPECT_NE(GameCache::payResponse, nullptr);
        // Emptied so that the check for the next id cannot pass on this id's PayResponse.
        GameCache::payResponse = nullptr;
    }
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

// List fields hold a shared pointer to a vector of shared pointers. T has to be named at the call
// because it cannot be deduced from a braced list. The structs are shared with the caller, not
// copied.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> listOf(std::vector<std::shared_ptr<T>> items) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

// The type is what the award rows match on; the id is a mark that tells an old entry from a new
// one of the same type.
std::shared_ptr<msg::AwardMenuResponse> award(std::uint8_t type, std::int32_t id) {
    return handlerRows61To252TestMake<msg::AwardMenuResponse>([&](auto& a) {
        a.setAward_type(type);
        a.setOpration_id(id);
    });
}

// Shows the award cache as "type:id" texts in cache order, so award(2, 5) reads "2:5" and one
// comparison checks content, order and length together.
std::vector<std::string> awardsNow() {
    std::vector<std::string> out;
    for (const auto& a : GameCache::awards)
        out.push_back(std::to_string(+a->Award_type()) + ":" + std::to_string(a->Opration_id()));
    return out;
}

// The rows that branch, build or write a cache: the state before, the screens shown, the
// struct, the calls out and what the caches hold after.
struct BranchCase {
    const char* name;
    std::int16_t id;
    // A function rather than a finished struct, because it runs after the state is reset and the
    // screens are up. Each run gets an unused struct, which matters for rows that store or change
    // what they are given.
    std::function<std::shared_ptr<protocol::TBase>()> make;
    // Often lists more screens than the row should use. The three cases of 113 that show 60072,
    // 60044 and 60227 together expect a call on one of them, so a call on either of the others
    // fails.
    std::vector<int> shown;
    std::vector<std::string> calls;
    // Runs after the reset and before the screens load. It sets up the cache or flag that the
    // branch depends on; left out, it is empty and skipped.
    std::function<void()> before = {};
    // Checks caches and open screens once the response is handled, for effects that leave nothing
    // in the call log.
    std::function<void()> after = {};
};

TEST_F(Rows61To252Test, BranchingRowsTakeTheirBranchAndWriteTheirCaches) {
    using Strategy = msg::PlayerStrategyResponse;
    // The id is what row 126 searches for, and the name shows which struct is in the list
    // afterwards. The cases copy this lambda with [=], so it can be used inside their own
    // functions.
    auto strategy = [](std::int32_t id, const char* name) {
        return handlerRows61To252TestMake<Strategy>([&](auto& s) {
            s.setStrategy_id(id);
            s.setStrategy_name(name);
        });
    };
    const std::vector<BranchCase> cases = {
        {"75 tip on a closed screen",
         75,
         [] {
             // The hint names 60045, which this case does not show. The response has to pass
             // without any call.
             return handlerRows61To252TestMake<msg::UIHintResponse>([](auto& s) {
                 s.setUiID(60045);
                 s.setWarningContent("x");
             });
         },
         {},
         {}},
        {"79 boss menu, screen open",
         79,
         [] { return handlerRows61To252TestMake<msg::BossFightMenuResponse>(); },
         {50112},
         {"50112 setBossFightMenu set"},
         {},
         [] { EXPECT_EQ(GameCache::bossFightMenuResponse, nullptr); }},
        {"79 boss menu, screen closed",
         79,
         [] { return handlerRows61To252TestMake<msg::BossFightMenuResponse>(); },
         {},
         {},
         {},
         [] { EXPECT_NE(GameCache::bossFightMenuResponse, nullptr); }},
        {"80 boss fight to both panels",
         80,
         [] { return handlerRows61To252TestMake<msg::BossFightResponse>([](auto& s) { s.setBoss_hp(70); }); },
         {50112},
         {"50112 setResponse set", "50112 setRealHP 70", "50112 SetHp 1"}},
        {"93 empty award list keeps the cache",
         93,
         [] { return handlerRows61To252TestMake<msg::AwardMenuListResponse>(); },
         {},
         {},
         [] { GameCache::awards = {award(1, 1)}; },
         [] { EXPECT_EQ(awardsNow(), (std::vector<std::string>{"1:1"})); }},
        {"93 award list replaces the cache",
         93,
         [] {
             // Types 2 and 3 come in while the cache holds type 1. The result has just the two new
             // entries, so the list replaces the cache and does not merge with it.
             return handlerRows61To252TestMake<msg::AwardMenuListResponse>([](auto& s) {
                 s.setAwardMenuList(listOf<msg::AwardMenuResponse>({award(2, 5), award(3, 6)}));
             });
         },
         {},
         {},
         [] { GameCache::awards = {award(1, 1)}; },
         [] {
             EXPECT_EQ(awardsNow(), (std::vector<std::string>{"2:5", "3:6"}));
         }},
        {"110 new award type appended",
         110,
         [] { return award(4, 9); },
         {},
         {},
         [] { GameCache::awards = {award(1, 1)}; },
         [] {
             // Type 4 is not in the cache yet, so the award goes to the end and the old entry
             // stays first.
             EXPECT_EQ(awardsNow(), (std::vector<std::string>{"1:1", "4:9"}));
         }},
        {"110 first of two of the same type replaced",
         110,
         [] { return award(1, 9); },
         {},
         {},
         [] {
             // Two entries of type 1 with ids 1 and 2. The incoming award has type 1 and id 9 and
             // takes the place of the first one; the second keeps its id 2.
             GameCache::awards = {award(1, 1), award(1, 2)};
         },
         [] {
             EXPECT_EQ(awardsNow(), (std::vector<std::string>{"1:9", "1:2"}));
         }},
        {"128 first of two of the same type removed, award screen refreshed",
         128,
         [] { return handlerRows61To252TestMake<msg::AwardDeleteResponse>([](auto& s) { s.setAward_type(1); }); },
         {60060},
         {"60060 Init 0"},
         [] {
             // An entry of type 2 stands first, so removing by position would take the wrong one.
             // The first entry of type 1 goes and the second stays, which leaves "2:3" and "1:2".
             GameCache::awards = {award(2, 3), award(1, 1), award(1, 2)};
         },
         [] {
             EXPECT_EQ(awardsNow(), (std::vector<std::string>{"2:3", "1:2"}));
         }},
        {"98 box list of -1 backs out, then opens the reward list",
         98,
         [] { return handlerRows61To252TestMake<msg::AwardBoxListRensponse>([](auto& s) { s.setDungeonMapID(-1); }); },
         {69220, 60059},
         {"69220 OnBack", "60059 OnBack", "60043 setAwardLis null"}},
        {"98 box list of a map",
         98,
         [] { return handlerRows61To252TestMake<msg::AwardBoxListRensponse>([](auto& s) { s.setDungeonMapID(3); }); },
         {69220, 60059},
         {"69220 setRewardResponse set"}},
        {"112 country store item",
         112,
         [] { return handlerRows61To252TestMake<msg::StoreResponse>([](auto& s) { s.setConsume_type(3); }); },
         {60803, 60227},
         {"60803 setUpdateSingle set"}},
        {"112 item kept only",
         112,
         [] { return handlerRows61To252TestMake<msg::StoreResponse>([](auto& s) { s.setConsume_type(127); }); },
         {60803, 60227, 60228},
         {},
         {},
         [] { EXPECT_NE(GameCache::cacheStoreResponse, nullptr); }},
        {"112 shop item and the detail showing it",
         112,
         [] {
             // Instance 7 is also the item the detail screen shows, so the shop and the detail
             // screen are both updated, the shop first.
             return handlerRows61To252TestMake<msg::StoreResponse>([](auto& s) {
                 s.setConsume_type(1);
                 s.setInstanceID(7);
             });
         },
         {60227, 60228},
         {"60227 setUpdateSingle set", "60228 setResponse set"},
         [] { RowScreen::shownStoreItem = handlerRows61To252TestMake<msg::StoreResponse>([](auto& s) { s.setInstanceID(7); }); }},
        {"112 detail showing another item",
         112,
         [] {
             // The detail screen shows item 8 and the response carries 7, so the detail must be
             // left alone although it is open.
             return handlerRows61To252TestMake<msg::StoreResponse>([](auto& s) {
                 s.setConsume_type(1);
                 s.setInstanceID(7);
             });
         },
         {60227, 60228},
         {"60227 setUpdateSingle set"},
         [] { RowScreen::shownStoreItem = handlerRows61To252TestMake<msg::StoreResponse>([](auto& s) { s.setInstanceID(8); }); }},
        {"113 list 4",
         113,
         [] { return handlerRows61To252TestMake<msg::StoreListResponse>([](auto& s) { s.setList_type(4); }); },
         {60072, 60044, 60227},
         {"60072 setResponse set"}},
        {"113 list 1",
         113,
         [] { return handlerRows61To252TestMake<msg::StoreListResponse>([](auto& s) { s.setList_type(1); }); },
         {60072, 60044, 60227},
         {"60044 setResponse set"}},
        {"113 list 0 with the bag's store open",
         113,
         [] { return handlerRows61To252TestMake<msg::StoreListResponse>([](auto& s) { s.setList_type(0); }); },
         {60044, 60227},
         {"60044 setResponse set"}},
        {"113 list 0 without it",
         113,
         [] { return handlerRows61To252TestMake<msg::StoreListResponse>([](auto& s) { s.setList_type(0); }); },
         {60072, 60227},
         {"60227 setResponse set"}},
        {"113 list 9",
         113,
         [] { return handlerRows61To252TestMake<msg::StoreListResponse>([](auto& s) { s.setList_type(9); }); },
         {60803, 60227},
         {"60803 setResponse set"}},
        {"113 other list",
         113,
         [] { return handlerRows61To252TestMake<msg::StoreListResponse>([](auto& s) { s.setList_type(2); }); },
         {60072, 60044, 60227},
         {"60227 setResponse set"}},
        {"126 one strategy before the list asks for it",
         126,
         [] { return handlerRows61To252TestMake<Strategy>(); },
         {60049},
         {},
         {},
         [] { EXPECT_EQ(GameCache::playerStrategy, nullptr); }},
        {"126 known strategy replaced in place",
         126,
         [=] { return strategy(2, "new"); },
         {60049},
         {"60049 AddPlayerStrategy set"},
         [=] {
             // The cached list has ids 1 and 2. The struct sent has id 2 and the name "new", so it
             // must land at index 1 while the list keeps its length.
             GameCache::playerStrategy = handlerRows61To252TestMake<msg::PlayerStrategyListResponse>([&](auto& l) {
                 l.setListStrategy(listOf<Strategy>({strategy(1, "a"), strategy(2, "b")}));
             });
         },
         [] {
             const auto& list = *GameCache::playerStrategy->ListStrategy();
             // Guards the index below. Inside a lambda the ASSERT leaves only the lambda, and the
             // loop goes on with the next case.
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[1]->Strategy_name(), "new");
         }},
        {"126 new strategy appended",
         126,
         [=] { return strategy(3, "c"); },
         {},
         {},
         [=] {
             // Only id 1 is cached and id 3 comes in, so the list grows from one entry to two.
             GameCache::playerStrategy = handlerRows61To252TestMake<msg::PlayerStrategyListResponse>(
                 [&](auto& l) { l.setListStrategy(listOf<Strategy>({strategy(1, "a")})); });
         },
         [] { EXPECT_EQ(GameCache::playerStrategy->ListStrategy()->size(), 2u); }},
        {"131 people number, screen closed",
         131,
         [] { return handlerRows61To252TestMake<msg::BossFightPeopleNumberResponse>(); },
         {},
         {},
         {},
         [] { EXPECT_NE(GameCache::bossFightPeopleNumberResponse, nullptr); }},
        {"133 world collection in review mode",
         133,
         [] { return handlerRows61To252TestMake<msg::WorldCollectListResponse>(); },
         {150110},
         {},
         [] { GameCache::IsIOSChkMode = true; }},
        {"147 recruit list with 60017 closed",
         147,
         [] { return handlerRows61To252TestMake<msg::PlayerRecruitGeneralResponse>([](auto& s) { s.setType(4); }); },
         {},
         {},
         {},
         [] { EXPECT_NE(GameCache::RecruitGeneralList, nullptr); }},
        {"147 exchange opens its screen",
         147,
         [] { return handlerRows61To252TestMake<msg::PlayerRecruitGeneralResponse>([](auto& s) { s.setType(5); }); },
         {60017},
         {"60083 setExchangeResponse set"},
         {},
         [] { EXPECT_EQ(GameCache::RecruitGeneralList, nullptr); }},
        {"147 of type 8 opens the exchange screen too",
         147,
         [] { return handlerRows61To252TestMake<msg::PlayerRecruitGeneralResponse>([](auto& s) { s.setType(8); }); },
         {60017},
         {"60083 setExchangeResponse set"},
         {},
         [] { EXPECT_EQ(GameCache::RecruitGeneralList, nullptr); }},
        {"147 of type 255 reads as 255, not as a negative type",
         147,
         [] { return handlerRows61To252TestMake<msg::PlayerRecruitGeneralResponse>([](auto& s) { s.setType(255); }); },
         {60017},
         {"60083 setExchangeResponse set"},
         {},
         [] { EXPECT_EQ(GameCache::RecruitGeneralList, nullptr); }},
        {"156 expedition builds the boss menu first",
         156,
         [] {
             // No screen is shown beforehand, so the row has to open 50122 itself. The order of
             // the three calls is checked: the boss flag, then the menu, then the expedition.
             return handlerRows61To252TestMake<msg::ExpeditionResponse>([](auto& s) {
                 s.setName("董卓");
                 s.setHp(5);
             });
         },
         {},
         {"50122 setIsWorldBoss 1", "50122 setBossFightMenu set", "50122 setExpedition set"}},
        {"165 ranking 0 to the turntable",
         165,
         [] { return handlerRows61To252TestMake<msg::TurnplateRankingListResponse>(); },
         {60094, 60095},
         {"60094 setRankListResponse set"}},
        {"165 other ranking to the ranking screen",
         165,
         [] { return handlerRows61To252TestMake<msg::TurnplateRankingListResponse>([](auto& s) { s.setRanking_type(1); }); },
         {60094, 60095},
         {"60095 setResponse set"}},
        {"173 no progress, log list",
         173,
         [] { return handlerRows61To252TestMake<msg::KingsFightResponse>([](auto& s) { s.setResType(13); }); },
         {60116},
         {"60116 setResponse null"}},
        {"173 cross-server sign-up, then info",
         173,
         [] {
             // One response causes two steps. Fight type 1 with progress 2 brings up 60210, which
             // the case does not show beforehand, and response type 3 then reaches the open 60111.
             return handlerRows61To252TestMake<msg::KingsFightResponse>([](auto& s) {
                 s.setKings_fight_type(1);
                 s.setFight_propress(2);
                 s.setResType(3);
             });
         },
         {60111},
         {"60210 setResponse set", "60111 setResponse set"}},
        {"173 progress 7 opens nothing, champion opens",
         173,
         [] {
             // Progress 7 adds no call. Response type 8 opens 60115, which first gets the fight
             // type, 0 by default, and then the title.
             return handlerRows61To252TestMake<msg::KingsFightResponse>([](auto& s) {
                 s.setFight_propress(7);
                 s.setResType(8);
                 s.setTitle("王");
             });
         },
         {},
         {"60115 setKings_fight_type 0", "60115 SetMbInfo null 王"}},
        {"183 country tops",
         183,
         [] { return handlerRows61To252TestMake<msg::TopTypeResponse>([](auto& s) { s.setType(13); }); },
         {60803, 60203},
         {"60803 setTopResponse set"}},
        {"183 other tops",
         183,
         [] { return handlerRows61To252TestMake<msg::TopTypeResponse>([](auto& s) { s.setType(12); }); },
         {60803, 60203},
         {"60203 setTopResponse set"}},
        {"189 own plunder map",
         189,
         [] { return handlerRows61To252TestMake<msg::PlayerNewPlunderMapResponse>(); },
         {},
         {"60231 setIsSelf 1", "60231 setResponse set"}},
        {"189 another's map with the plunder map closed",
         189,
         [] { return handlerRows61To252TestMake<msg::PlayerNewPlunderMapResponse>([](auto& s) { s.setType(1); }); },
         {},
         {"60231 setIsSelf 0", "60231 setCdTime 60", "60231 setResponse set"}},
        {"193 back to the menu closes the fight",
         193,
         [] { return handlerRows61To252TestMake<msg::BloodyBattleResponse>([](auto& s) { s.setRespType(1); }); },
         {50127},
         {},
         {},
         [this] {
             // The fight screen was open before the response. It must be gone now and 60501 open
             // instead, though the row calls nothing on either; the response itself is kept in the
             // cache.
             EXPECT_NE(GameCache::BloodyBattle, nullptr);
             EXPECT_FALSE(isOpen(50127));
             EXPECT_TRUE(isOpen(60501));
         }},
        {"193 update with the fight closed",
         193,
         [] { return handlerRows61To252TestMake<msg::BloodyBattleResponse>([](auto& s) { s.setRespType(3); }); },
         {},
         {}},
        {"195 synthesis open",
         195,
         [] { return handlerRows61To252TestMake<msg::PlayerStarBagResponse>(); },
         {60600, 60602},
         {"60600 setStarList set"}},
        {"195 synthesis closed",
         195,
         [] { return handlerRows61To252TestMake<msg::PlayerStarBagResponse>(); },
         {60602},
         {"60602 setStarList set"}},
        {"197 bag of no general to both",
         197,
         [] { return handlerRows61To252TestMake<msg::StarBagResponse>(); },
         {60600, 60602},
         {"60600 setStarBag set", "60602 setStarBag set"}},
        {"197 bag of a general to the upgrade screen",
         197,
         [] { return handlerRows61To252TestMake<msg::StarBagResponse>([](auto& s) { s.setGeneral_id(3); }); },
         {60600, 60602},
         {"60602 setStarBag set"}},
        {"203 player's country not listed",
         203,
         [] {
             // The player belongs to clan 3 and the list names only clan 2. The invite screen goes
             // back and 60800 gets the list, while 60803, open as well, gets no call.
             return handlerRows61To252TestMake<msg::ClanListResponse>([](auto& s) {
                 s.setClanList(listOf<msg::ClanResponse>({handlerRows61To252TestMake<msg::ClanResponse>([](auto& c) { c.setClan_id(2); })}));
             });
         },
         {60810, 60800, 60803},
         {"60810 OnBack", "60800 setClanList set"},
         [] {
             // Set in the before step because the loop resets the game state ahead of it. The
             // value is written as a 32-bit integer to give the property a definite type.
             com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::clan,
                                                                           std::int32_t{3});
         }},
        {"203 player's country to the affairs screen",
         203,
         [] {
             // This list does contain clan 3, the player's own, so 60803 is updated and nothing
             // else is called.
             return handlerRows61To252TestMake<msg::ClanListResponse>([](auto& s) {
                 s.setClanList(listOf<msg::ClanResponse>({handlerRows61To252TestMake<msg::ClanResponse>([](auto& c) { c.setClan_id(3); })}));
             });
         },
         {60803},
         {"60803 UpdateCountryResponse set"},
         [] {
             com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::clan,
                                                                           std::int32_t{3});
         }},
        {"223 map closed: stored",
         223,
         [] { return handlerRows61To252TestMake<msg::ClanFightMapResponse>(); },
         {},
         {},
         {},
         [] { EXPECT_NE(GameCache::FightMapResponse(), nullptr); }},
        {"223 map open",
         223,
         [] { return handlerRows61To252TestMake<msg::ClanFightMapResponse>(); },
         {50130},
         {"50130 setMapResponse set"},
         {},
         [] { EXPECT_EQ(GameCache::FightMapResponse(), nullptr); }},
        {"224 skill buff",
         224,
         [] { return handlerRows61To252TestMake<msg::ClanFightPlayerBuffResponse>([](auto& s) { s.setRe_type(100); }); },
         {60907, 50130},
         {"60907 setBuffResponse set"}},
        {"224 war buff to the map's HUD",
         224,
         [] { return handlerRows61To252TestMake<msg::ClanFightPlayerBuffResponse>([](auto& s) { s.setRe_type(1); }); },
         {60907, 50130},
         {"50130 setBuffResponse set"}},
        {"225 buff list, map closed: stored",
         225,
         [] { return handlerRows61To252TestMake<msg::ClanFightPlayerBuffListResponse>(); },
         {},
         {},
         {},
         [] { EXPECT_NE(GameCache::FightBuffList(), nullptr); }},
        {"229 people counts to the map",
         229,
         [] {
             // The type says which part of the struct the row reads. With 4 it is the people list,
             // which goes to the map.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(4);
                 s.setPointPeopleList(handlerRows61To252TestMake<msg::ClanFightPointPeopleListResponse>());
             });
         },
         {50130},
         {"50130 setPointPlayerNum set"}},
        {"229 of a type outside 1 to 5 changes nothing",
         229,
         [] {
             // The end award is filled in, yet type 6 is outside the range the row handles. The
             // type decides, not the part that happens to be present.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(6);
                 s.setEndAward(handlerRows61To252TestMake<msg::ClanFightEndAwardResponse>());
             });
         },
         {50130, 60904},
         {}},
        {"229 monster fight for another stronghold",
         229,
         [] {
             // The fight is at stronghold seat 4 and the screen stands at stronghold 5, so the
             // data must not reach the fight screen although it is open.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(3);
                 s.setMonsterFightResponse(handlerRows61To252TestMake<msg::ClanFightSimpleFightDataResponse>([](auto& f) {
                     f.setFightSeat(handlerRows61To252TestMake<msg::ClanFightSeatResponse>([](auto& seat) {
                         seat.setIsPoint(true);
                         seat.setSeatId(4);
                     }));
                 }));
             });
         },
         {50130, 60904},
         {},
         [] { RowScreen::strongholdId = 5; }},
        {"229 monster fight for the player's stronghold",
         229,
         [] {
             // Same event with seat 5, which equals the stronghold id of the screen, so the fight
             // data is handed on.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(3);
                 s.setMonsterFightResponse(handlerRows61To252TestMake<msg::ClanFightSimpleFightDataResponse>([](auto& f) {
                     f.setFightSeat(handlerRows61To252TestMake<msg::ClanFightSeatResponse>([](auto& seat) {
                         seat.setIsPoint(true);
                         seat.setSeatId(5);
                     }));
                 }));
             });
         },
         {50130, 60904},
         {"60904 setFightData2 set"},
         [] { RowScreen::strongholdId = 5; }},
        {"229 end with a country award parks it on the map while a city falls",
         229,
         [] {
             // The award has a clan id and a city is falling, so the map keeps the award for later
             // and 60908 is not opened.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(5);
                 s.setEndAward(handlerRows61To252TestMake<msg::ClanFightEndAwardResponse>([](auto& a) { a.setClan_id(2); }));
             });
         },
         {50130, 60904},
         {"50130 setTempAwardResponse set"},
         [] { RowScreen::cityFallPlaying = true; }},
        {"229 end with a country award and no city falling opens the census",
         229,
         [] {
             // The loop does not reset cityFallPlaying and the case above turned it on, so this
             // case turns it off itself. The same award now goes straight to 60908.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(5);
                 s.setEndAward(handlerRows61To252TestMake<msg::ClanFightEndAwardResponse>([](auto& a) { a.setClan_id(2); }));
             });
         },
         {50130, 60904},
         {"60908 setResponse set"},
         [] { RowScreen::cityFallPlaying = false; }},
        {"229 end without a country closes the war screens and opens the census",
         229,
         [] {
             // The award keeps its default clan id. 60904 and 60907 are closed, the map 50130
             // stays open and 60908 comes up.
             return handlerRows61To252TestMake<msg::ClanFightResponse2>([](auto& s) {
                 s.setType(5);
                 s.setEndAward(handlerRows61To252TestMake<msg::ClanFightEndAwardResponse>());
             });
         },
         {50130, 60904, 60907},
         {"60908 setResponse set"},
         {},
         [this] {
             EXPECT_FALSE(isOpen(60904));
             EXPECT_FALSE(isOpen(60907));
             EXPECT_TRUE(isOpen(50130));
         }},
        {"230 own fight records",
         230,
         [] { return handlerRows61To252TestMake<msg::NewCrossServerKingsResponse>([](auto& s) { s.setType(3); }); },
         {},
         {"60913 setListLog null"},
         {},
         [] { EXPECT_EQ(com::varn::manager::targets::IBattleCrossRecordSelfScript::typeFight, 3); }},
        {"230 type 10 opens nothing",
         230,
         [] { return handlerRows61To252TestMake<msg::NewCrossServerKingsResponse>([](auto& s) { s.setType(10); }); },
         {},
         {}},
        {"245 notices with nothing shown before", 245, [] { return handlerRows61To252TestMake<msg::ClanNoticeListResponse>(); }, {}, {}},
        {"245 notices kept on the last announcements",
         245,
         [] { return handlerRows61To252TestMake<msg::ClanNoticeListResponse>(); },
         {},
         {},
         [] { com::varn::manager::targets::IAnnouncementViewer2::mResponse = handlerRows61To252TestMake<msg::SystemAnnouncesResponse>(); },
         [] { EXPECT_NE(com::varn::manager::targets::IAnnouncementViewer2::mResponse->ClanNoticeList(), nullptr); }},
        {"246 nation map stored with the dungeon screen open",
         246,
         [] { return handlerRows61To252TestMake<msg::NationMapResponse>(); },
         {69638},
         {"69638 setMapResponse set"},
         {},
         [] { EXPECT_NE(GameCache::NationMap(), nullptr); }},
        {"250 soul stone shop",
         250,
         [] { return handlerRows61To252TestMake<msg::LivingStoneShopResponse>(); },
         {60642},
         {"60642 OpenType 1 set null"}},
        {"251 soul stone upgrades",
         251,
         [] { return handlerRows61To252TestMake<msg::LivingStoneUpgradeListResponse>(); },
         {60642},
         {"60642 OpenType 0 null set"}},
    };
    // Each case goes through the same steps: close the screens, reset the state, run before, load
    // the screens, send the struct, run after. The trace carries the case name, since many cases
    // share an id.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        resetGameState();
        MessageManager::resetInstance();
        // The reset of the game state comes first, so the hooks, the connection and the queue are
        // installed again here, before anything is pushed. The request factory has a queue slot of
        // its own that takes the same queue.
        ResponseParser::dispatchHooks.install(&hooks);
        ResponseParser::connection.install(quietClient.get());
        ResponseParser::requestQueue.install(&queue);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        RowScreen::strongholdId = 0;
        RowScreen::shownStoreItem = nullptr;
        com::varn::manager::targets::IAnnouncementViewer2::mResponse = nullptr;
        // Comes after all the resets, which would wipe what it sets, and before show(), so that a
        // case in review mode loads its screens in that mode.
        if (c.before) c.before();
        show(c.shown);
        EXPECT_EQ(run(c.id, c.make()), c.calls);
        if (c.after) c.after();
        // The review case for 133 turns the flag on. It is turned off here so that the next case
        // begins in normal mode.
        GameCache::IsIOSChkMode = false;
    }
}

// A row that reads a part the struct lacks is logged and dropped; the drain goes on.
TEST_F(Rows61To252Test, AWarEventWithoutThePartItsTypeReadsIsLoggedAndDropped) {
    // Types 3 and 5 read the monster fight and the end award, and neither is filled in here. For
    // each type there must be one log line and no call, and the PayResponse behind it must still
    // be stored.
    show({50130, 60904});
    for (std::uint8_t type : {3, 5}) {
        // The plus turns the byte into an int; otherwise the trace would print it as a character.
        SCOPED_TRACE(+type);
        platform::LogCapture log;
        push(229, handlerRows61To252TestMake<msg::ClanFightResponse2>([&](auto& s) { s.setType(type); }));
        push(247, handlerRows61To252TestMake<msg::PayResponse>());
        drain();
        EXPECT_EQ(count(log, "tryParse errormissing part"), 1u) << joined(log);
        EXPECT_TRUE(screenCalls.empty());
        // Matters for type 5, which closes this screen when an end award names no country. It is
        // still open, so the row stopped before it closed anything.
        EXPECT_TRUE(isOpen(60904));
        EXPECT_NE(GameCache::payResponse, nullptr);
        GameCache::payResponse = nullptr;
    }
}

TEST_F(Rows61To252Test, RowsThatQueueRequests) {
    // 126 before any strategy list: the whole list is asked for.
    run(126, handlerRows61To252TestMake<msg::PlayerStrategyResponse>());
    // Taking the requests also empties the record, so each check below sees only what was queued
    // since the one before.
    EXPECT_EQ(takeRequests(), (std::vector<std::int16_t>{62}));
    // 211: the country war started while its map shows, and not otherwise.
    run(211, handlerRows61To252TestMake<msg::ActivityStartResponse>([](auto& s) { s.setActivityId(6); }));
    EXPECT_TRUE(takeRequests().empty());
    // The request needs both conditions. Activity 6 without the map queued nothing above, activity
    // 5 with the map must queue nothing either, and activity 6 with the map queues request 96.
    show({50130});
    run(211, handlerRows61To252TestMake<msg::ActivityStartResponse>([](auto& s) { s.setActivityId(5); }));
    EXPECT_TRUE(takeRequests().empty());
    run(211, handlerRows61To252TestMake<msg::ActivityStartResponse>([](auto& s) { s.setActivityId(6); }));
    EXPECT_EQ(takeRequests(), (std::vector<std::int16_t>{96}));
}

TEST_F(Rows61To252Test, MessagesHintsIconsChatAndActivitiesReachTheirStores) {
    const auto withId = [](std::int64_t id) {
        return handlerRows61To252TestMake<msg::ShortMsgResponse>([id](auto& s) { s.setMsgID(id); });
    };
    run(89, withId(1));
    // Both messages of the list are added one by one after the single one from 89. With the hint
    // from 149 that makes 1 + 2 + 1 = 4.
    run(90, handlerRows61To252TestMake<msg::ShortMsgListResponse>([&](auto& s) {
            s.setShortMsgResponseList(listOf<msg::ShortMsgResponse>({withId(2), withId(3)}));
        }));
    run(149, handlerRows61To252TestMake<msg::FunctionHintResponse>());
    const auto& kept = MessageManager::instance().messages();
    ASSERT_EQ(kept.size(), 4u);
    // Index 0 is the single message, index 2 the last one of the list and index 3 the hint, so the
    // store keeps the order of arrival and gives hints a type of their own.
    EXPECT_EQ(kept[0]->type, com::varn::data::cache::MessageType::ShortMessage);
    EXPECT_EQ(kept[2]->type, com::varn::data::cache::MessageType::ShortMessage);
    EXPECT_EQ(kept[3]->type, com::varn::data::cache::MessageType::AITip);
    // Forgets the hook calls of the rows above, so that the comparison below starts with the
    // icons.
    hooks.calls.clear();
    // An icon list must call the hook once per icon, in list order, with state and operation id:
    // first 1 and 7, then 2 and 8. The single icon from 136 takes the same path with 3 and 9.
    run(135, handlerRows61To252TestMake<msg::IconListResponse>([](auto& s) {
            s.setIconList(listOf<msg::IconResponse>({handlerRows61To252TestMake<msg::IconResponse>([](auto& i) {
                                                         i.setState(1);
                                                         i.setOperation_id(7);
                                                     }),
                                                     handlerRows61To252TestMake<msg::IconResponse>([](auto& i) {
                                                         i.setState(2);
                                                         i.setOperation_id(8);
                                                     })}));
        }));
    run(136, handlerRows61To252TestMake<msg::IconResponse>([](auto& i) {
            i.setState(3);
            i.setOperation_id(9);
        }));
    run(130, handlerRows61To252TestMake<msg::ChatResponse>());
    run(177, handlerRows61To252TestMake<msg::SkipHintResponse>([](auto& s) { s.setType(2); }));
    // Entries named "talk" are left out of the comparison. The last entry, "activity", comes from
    // response 177 with type 2.
    EXPECT_EQ(hooks.without("talk"), (std::vector<std::string>{"function state 1 7", "function state 2 8",
                                                               "function state 3 9", "chat", "activity"}));
    // 177 of type 10 opens the event dialog instead.
    EXPECT_EQ(run(177, handlerRows61To252TestMake<msg::SkipHintResponse>([](auto& s) { s.setType(10); })),
              (std::vector<std::string>{"60117 setResponse set"}));
}

TEST_F(Rows61To252Test, HintRowsReachTheScreenTheirIdNames) {
    show({60045, 60043});
    auto* tipScreen = manager->getSceneViewer(60045);
    // Names an open screen but carries no warning text, so no tip may be queued for it.
    run(75, handlerRows61To252TestMake<msg::UIHintResponse>([](auto& s) { s.setUiID(60045); }));
    EXPECT_TRUE(com::varn::manager::dialog::TipQueue::of(*tipScreen).tipMessages.empty());
    run(75, handlerRows61To252TestMake<msg::UIHintResponse>([](auto& s) {
            s.setUiID(60045);
            s.setWarningContent("小心");
            s.setIndex(2);
        }));
    const auto& tips = com::varn::manager::dialog::TipQueue::of(*tipScreen).tipMessages;
    // Ends the test when the count is wrong, before the first tip is read.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].label, "小心");
    EXPECT_EQ(tips[0].index, 2);

    // The list names 50104, which is not open here. The row writes 60043 into the struct it was
    // given, and the test keeps the pointer in order to read the id afterwards.
    auto hints = handlerRows61To252TestMake<msg::UIHintListResponse>([](auto& s) {
        s.setUiID(50104);
        // The first toast shows at once, the others wait their turn.
        s.setUiHintList(listOf<msg::UIHintResponse>(
            {handlerRows61To252TestMake<msg::UIHintResponse>(), handlerRows61To252TestMake<msg::UIHintResponse>(), handlerRows61To252TestMake<msg::UIHintResponse>()}));
    });
    run(111, hints);
    EXPECT_EQ(hints->UiID(), 60043);
    // Three hints are sent and the first does not wait, so some must still be queued on 60043.
    EXPECT_GT(manager->getSceneViewer(60043)->queuedHints(), 0u);
}

TEST_F(Rows61To252Test, WarEventsGoToTheMapWhileItShowsAndAreDroppedOtherwise) {
    auto event = [] { return ResponseWrapper(228, handlerRows61To252TestMake<msg::ClanFightResponse>()); };
    // The map shows: 228 is marked for it, and one the dispatcher dequeues first reaches it.
    show({50130});
    // The adapter acts while the response is being queued, so the mark is checked before any
    // drain. The fake map does not take the event, so it is still in the queue and the drain hands
    // it to screen 50130.
    queue.enqueueResponse(event());
    EXPECT_EQ(warMap.marked, (std::vector<int>{228}));
    EXPECT_EQ(queue.ResponseCount(), 1);
    drain();
    EXPECT_EQ(screenCalls, (std::vector<std::string>{"50130 addResponse set"}));
    // It does not show: every queued 228 goes, the others stay.
    warMap.showing = false;
    // A response that is no war event, queued first. The count of 1 after two more events is this
    // one, which shows that both events were removed and nothing else was.
    push(61, handlerRows61To252TestMake<msg::RankingResponse>());
    queue.enqueueResponse(event());
    queue.enqueueResponse(event());
    EXPECT_EQ(queue.ResponseCount(), 1);
    // No map adapter at all: dropped with one log line.
    com::varn::io::ResponseAdapter::warMap.reset();
    platform::LogCapture log;
    queue.enqueueResponse(event());
    // Still the response 61 from above; the event queued without an adapter was not kept.
    EXPECT_EQ(queue.ResponseCount(), 1);
    EXPECT_EQ(count(log, "no war map adapter"), 1u) << joined(log);
    // The map was told of the first event only, not of those that came while it was hidden or
    // after its adapter had gone.
    EXPECT_EQ(warMap.marked.size(), 1u);
}

TEST_F(Rows61To252Test, TheDispatcherInstallsTheAdapterOnItsQueueAndTakesItBackWhenItGoes) {
    EXPECT_NE(queue.Adapter(), nullptr);
    // Destroys the manager's node together with the parser on it; neither may be used after this.
    // The queue lives on, so the parser has to take its adapter out or the queue would keep
    // calling a dead object.
    manager->node().destroyNow();
    app->step(0.01);
    EXPECT_EQ(queue.Adapter(), nullptr);
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

// A row that opens its screen also shows one that the screen stack keeps hidden in memory.
TEST_F(Rows61To252Test, AnOpeningRowShowsItsScreenKeptHiddenInMemory) {
    std::vector<std::shared_ptr<ScenePrefabItem>> rows;
    // The same rows as in SetUp, except that 60401 is marked to stay in memory when closed. They
    // are replaced before the test loads any screen.
    for (int id : kRowScreens) rows.push_back(makeRow({id, 2, false, id == 60401, true}, "test/RowScreen"));
    com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
    // Another screen stays up, so the stack does not show the hidden one again by itself.
    show({60401, 60029});
    manager->RemoveScene(60401);
    app->step(0.01);
    auto* kept = manager->getSceneViewer(60401);
    // The closed screen still has a viewer, but its node is inactive. Both are checked first,
    // because otherwise the test would pass on a screen that was really removed or never hidden.
    ASSERT_NE(kept, nullptr);
    ASSERT_FALSE(kept->node().activeSelf());
    EXPECT_EQ(run(199, create("ActiveDegreeResponse")), (std::vector<std::string>{"60401 setResponse set"}));
    // Looks at the object found before the response: the hidden screen itself must be active
    // again, and a second copy beside it would not do.
    EXPECT_TRUE(kept->node().activeSelf());
}

// The rows that write a cache or a GameCache slot: what the cache holds after the struct.
TEST_F(Rows61To252Test, CacheRowsWriteTheirCaches) {
    using com::varn::data::cache::CDTimeManager;
    using com::varn::data::cache::FriendManager;
    using com::varn::data::cache::PlayerManager;
    using com::varn::data::cache::Property;

    // The countdown travels inside the ranking response. Type and id together form the key under
    // which the cache must hold this same object; the lookup takes the id first, so 11 and then 4.
    auto cd = handlerRows61To252TestMake<msg::CDTimeResponse>([](auto& c) {
        c.setType(4);
        c.setId(11);
    });
    show({50109});
    EXPECT_EQ(run(61, handlerRows61To252TestMake<msg::RankingResponse>([&](auto& s) { s.setCdTime(cd); })),
              (std::vector<std::string>{"50109 setResponse set"}));
    EXPECT_EQ(CDTimeManager::instance().GetCDTimeResonseById(11, 4), cd);

    auto morrow = handlerRows61To252TestMake<msg::MorrowAwardListResponse>();
    run(198, morrow);
    EXPECT_EQ(GameCache::MorrowAward, morrow);
    auto pay = handlerRows61To252TestMake<msg::PayResponse>();
    run(247, pay);
    EXPECT_EQ(GameCache::payResponse, pay);

    // Friend 42 is stored here and is also needed for the last check of the test.
    run(153, handlerRows61To252TestMake<msg::FriendResponse>([](auto& f) {
            f.setFriendType(0);
            f.setUser_id(42);
        }));
    EXPECT_NE(FriendManager::instance().GetFriendByUserId(42), nullptr);
    // 154 with only the fans count: the lists stay.
    run(154, handlerRows61To252TestMake<msg::MyFriendsResponse>([](auto& s) { s.setFansNum(9); }));
    EXPECT_EQ(com::varn::data::cache::PropertyAsInt32(PlayerManager::instance().GetProperty(Property::fansNum)), 9);
    // The friend from 153 is still there, so a response whose lists are not set changes the fans
    // count to 9 without clearing the stored friends.
    EXPECT_NE(FriendManager::instance().GetFriendByUserId(42), nullptr);
}

}  // namespace
}  // namespace tk::test
