// Talk bubbles over general cards: the talk service derives an event from each response about
// a general, five seconds apart at least; the event reaches the cards showing him whose chance
// test passes the event's rate; the bubble carries a line of that event for him or for any
// general, only one bubble shows at a time and it goes after 1.5 s.

#include "GeneralsFixture.h"

#include <deque>

#include "framework/guide/RobotScript.h"
#include "net/RequestWrapper.h"
#include "protocol/generals/GeneralUpdate.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Intensify.h"
#include "protocol/items/OrdnanceBag.h"

namespace tk::test {
namespace {

using com::varn::generals::GeneralTalk;
using com::varn::io::ResponseWrapper;
using com::varn::robot::IRobotUpdater;
using com::varn::robot::RobotOperationType;
using com::varn::robot::RobotScript;
namespace msg = com::varn::messages;

// Training talks at rate 40: one line for any general, one for general 2 only. The values of a
// row may come as numbers or as text holding one; a row whose rate is no number is left out.
constexpr const char* kTalk = R"({"talk": [
  {"event": 1, "generalId": 0, "generalInfo": "上阵!", "rate": 90},
  {"event": "10", "generalId": 0, "generalInfo": "练得好!", "rate": "40"},
  {"event": 10, "generalId": 2, "generalInfo": "<b>再来</b>", "rate": 40},
  {"event": 10, "generalId": 0, "generalInfo": "坏行", "rate": "many"}
]})";

class GeneralTalkTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        RobotScript::instance().setRandom([this](int min, int max) {
            EXPECT_FALSE(draws.empty()) << "an unexpected draw from " << min << " to " << max;
            if (draws.empty()) return min;
            const int next = draws.front();
            draws.pop_front();
            EXPECT_TRUE(next >= min && next <= max) << next << " outside " << min << ".." << max;
            lastRange = {min, max};
            return next;
        });
        RobotScript::clock.install(&gameClock);
    }
    // The 100 draws of one chance test: all far below any rate's bound, or none below it.
    void passing() { draws.insert(draws.end(), 100, 0); }
    void failing() { draws.insert(draws.end(), 100, 1000); }
    GeneralsListScript* openList() {
        roster({general(1, 0, "关羽"), general(2, 1, "张飞")});
        auto* list = listOf(host(60099));
        settle(list);
        return list;
    }
    // The line of the bubble over the card of that general; none without a bubble.
    std::optional<std::string> bubbleOver(GeneralsListScript* list, int generalId) {
        auto* card = list->findGeneralListItem(generalId);
        auto* talk = card ? card->node().getComponentInChildren<GeneralTalk>() : nullptr;
        if (!talk || !talk->node().activeInHierarchy() || !talk->labelTalk) return std::nullopt;
        return talk->labelTalk->text;
    }
    void TearDown() override {
        RobotScript::clock.reset();
        GeneralsTest::TearDown();
    }
    // The game clock at `seconds` since the start.
    void at(double seconds) { gameClock.step(seconds - gameClock.time()); }
    std::deque<int> draws;
    std::pair<int, int> lastRange{0, 0};
    platform::Clock gameClock;
};

// A receiver that writes down what it is told.
struct Listener final : IRobotUpdater {
    explicit Listener(std::int32_t id) : id(id) {}
    std::int32_t getRobotGeneralId() const override { return id; }
    void UpdateGeneral(RobotOperationType type, std::int32_t generalId) override { told.push_back({type, generalId}); }
    std::int32_t id;
    std::vector<std::pair<RobotOperationType, std::int32_t>> told;
};

TEST_F(GeneralTalkTest, ACardSpeaksWhenItsDrawPassesAndOneBubbleShowsAtATime) {
    app->writeAsset("json/Talk.json", kTalk);
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(RobotScript::instance().GeneralTalkByEvent(RobotOperationType::General_Train_T, 2), std::nullopt)
        << "no line before the first event loads the table";

    failing();
    RobotScript::instance().AddGeneralEventToTrain(2);
    EXPECT_EQ(bubbleOver(list, 2), std::nullopt);

    passing();
    draws.push_back(1);  // the second of the lines for general 2
    RobotScript::instance().AddGeneralEventToTrain(2);
    EXPECT_EQ(bubbleOver(list, 2), "<b>再来</b>") << "shown as it stands, without mark-up";
    auto* bubble = list->findGeneralListItem(2)->node().getComponentInChildren<GeneralTalk>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->labelTalk->markup);
    EXPECT_EQ(bubbleOver(list, 1), std::nullopt) << "only the card of the event's general speaks";

    passing();  // passes, but a bubble is up already
    RobotScript::instance().AddGeneralEventToTrain(1);
    EXPECT_EQ(bubbleOver(list, 1), std::nullopt);

    app->advance(1.6);
    EXPECT_EQ(bubbleOver(list, 2), std::nullopt) << "the bubble goes after 1.5 s";
    passing();
    draws.push_back(0);  // general 1 has only the line for any general
    RobotScript::instance().AddGeneralEventToTrain(1);
    EXPECT_EQ(bubbleOver(list, 1), "练得好!");
    EXPECT_TRUE(draws.empty());
}

TEST_F(GeneralTalkTest, TheBuiltInTableGivesTrainedGeneralsALine) {
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    passing();
    draws.push_back(0);
    RobotScript::instance().AddGeneralEventToTrain(1);
    const auto line = bubbleOver(list, 1);
    ASSERT_TRUE(line.has_value());
    EXPECT_FALSE(line->empty());
}

// 100 draws from 0 to 1000 pass when more than r of them are below 10 x r: a draw at the bound
// is not below it, and exactly r below is not more than r. Rates 0 and 100 never pass.
TEST_F(GeneralTalkTest, TheChanceTestCountsDrawsBelowTenTimesTheRate) {
    struct Case {
        int rate;
        int below, at;  // draws just below 10 x rate, draws at it; the rest are 1000
        bool passes;
    };
    const Case cases[] = {
        {0, 100, 0, false},  {100, 100, 0, false}, {1, 2, 98, true},  {1, 1, 99, false}, {50, 51, 49, true},
        {50, 50, 50, false}, {50, 50, 0, false},   {99, 100, 0, true}, {99, 99, 1, false}, {255, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << ", " << c.below << " below, " << c.at << " at the bound");
        const int bound = std::min(10 * c.rate, 1001);
        draws.clear();
        draws.insert(draws.end(), c.below, std::max(bound - 1, 0));
        draws.insert(draws.end(), c.at, std::min(bound, 1000));
        draws.insert(draws.end(), 100 - c.below - c.at, 1000);
        EXPECT_EQ(RobotScript::instance().passes(static_cast<std::uint8_t>(c.rate)), c.passes);
        EXPECT_TRUE(draws.empty()) << "a test draws 100 times";
        EXPECT_EQ(lastRange, (std::pair<int, int>{0, 1000}));
    }
}

// Each response about a general stands for one event, derived from the response and the cell
// the cache still holds; the cache: general 5 on cell 3, general 6 on assist cell 10.
TEST_F(GeneralTalkTest, ResponsesStandForTheirEvents) {
    app->writeAsset("json/Talk.json", R"({"talk": [
      {"event": 0, "generalId": 0, "generalInfo": "NULL", "rate": 50}, {"event": 1, "generalId": 0, "generalInfo": "on", "rate": 50},
      {"event": 2, "generalId": 0, "generalInfo": "off", "rate": 50}, {"event": 4, "generalId": 0, "generalInfo": "ordnance", "rate": 50},
      {"event": 6, "generalId": 0, "generalInfo": "worn", "rate": 50}, {"event": 7, "generalId": 0, "generalInfo": "taken off", "rate": 50},
      {"event": 8, "generalId": 0, "generalInfo": "intensified", "rate": 50}, {"event": 9, "generalId": 0, "generalInfo": "manual", "rate": 50}]})");
    roster({general(5, 3), general(6, 10)});
    auto bag = [](int generalId, int container, int nums) {
        auto r = std::make_shared<msg::BagResponse>();
        r->setGeneralID(generalId);
        r->setContainerType(static_cast<std::uint8_t>(container));
        r->setNums(static_cast<std::int16_t>(nums));
        return r;
    };
    auto attribute = [](int generalId, int id, int value) {
        auto r = std::make_shared<msg::UpdateGeneralAttributeResponse>();
        r->setGeneral_id(generalId);
        r->setAttribute_id(static_cast<std::uint8_t>(id));
        r->setAttribute_value(value);
        return r;
    };
    auto intensify = [&](int generalId) {
        auto r = std::make_shared<msg::EquipmentIntensifyResponse>();
        r->setBagResponse(bag(generalId, 0, 1));
        return r;
    };
    auto ordnance = [](int generalId, int container) {
        auto r = std::make_shared<msg::OrdnanceBagResponse>();
        r->setGeneralId(generalId);
        r->setContainerType(static_cast<std::uint8_t>(container));
        return r;
    };
    auto property = [](int generalId, std::optional<std::vector<std::pair<std::uint8_t, std::int32_t>>> attributes) {
        auto r = std::make_shared<msg::UpdateGeneralPropertyResponse>();
        r->setGeneral_id(generalId);
        if (attributes) {
            auto map = std::make_shared<protocol::OrderedMap<std::uint8_t, std::int32_t>>();
            for (const auto& [k, v] : *attributes) map->insert_or_assign(k, v);
            r->setAttributeMap(map);
        }
        return r;
    };
    using T = RobotOperationType;
    struct Case {
        const char* what;
        ResponseWrapper response;
        std::optional<T> event;  // for general 5 or 6, whichever the response names
    };
    const Case cases[] = {
        {"an intensified item worn by a general", {13, intensify(5)}, T::General_Bag_Equipment},
        {"an intensify without its item", {13, std::make_shared<msg::EquipmentIntensifyResponse>()}, std::nullopt},
        {"a worn item arriving", {22, bag(5, 1, 1)}, T::General_Add_Bag},
        {"a worn item arriving with count 0", {22, bag(5, 1, 0)}, T::General_Remove_Bag},
        {"a bag slot", {22, bag(5, 0, 1)}, std::nullopt},
        {"another container", {22, bag(5, 2, 1)}, std::nullopt},
        {"a worn item without general", {22, bag(0, 1, 1)}, std::nullopt},
        {"a general placed on cell 0", {41, attribute(6, 20, 0)}, T::General_To_Cell},
        {"a general placed on cell 8", {41, attribute(6, 20, 8)}, T::General_To_Cell},
        {"a grid general leaving for cell 9", {41, attribute(5, 20, 9)}, T::General_Un_Cell},
        {"a grid general leaving for cell -1", {41, attribute(5, 20, -1)}, T::General_Un_Cell},
        {"an assist general moving to another assist cell", {41, attribute(6, 20, 11)}, T::NULL_},
        {"a general not in the cache leaving", {41, attribute(7, 20, 255)}, std::nullopt},
        {"power potential", {41, attribute(5, 34, 20)}, T::General_Use_MiJi},
        {"skill potential", {41, attribute(5, 36, 20)}, T::General_Use_MiJi},
        {"another attribute", {41, attribute(5, 1, 20)}, T::NULL_},
        {"an attribute without a type", {41, attribute(5, 40, 20)}, T::NULL_},
        {"an ordnance piece put on a general", {69, ordnance(5, 2)}, T::General_Add_Ordnance},
        {"an ordnance piece in the bag", {69, ordnance(5, 1)}, std::nullopt},
        {"a deleted ordnance piece", {71, std::make_shared<msg::DeletePlayerOrdnanceResponse>()}, std::nullopt},
        {"magic potential among other properties", {108, property(6, {{{1, 5}, {35, 40}}})}, T::General_Use_MiJi},
        {"properties without potential", {108, property(6, {{{1, 5}, {40, 2}}})}, std::nullopt},
        {"properties without attributes", {108, property(6, std::nullopt)}, std::nullopt},
        {"another response of a known class", {10, general(5, 3)}, std::nullopt},
        {"a response id of another class", {22, attribute(5, 20, 0)}, std::nullopt},
    };
    Listener five(5), six(6);
    RobotScript::instance().regist(&five, false);
    RobotScript::instance().regist(&six, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at(gameClock.time() + 10);
        five.told.clear();
        six.told.clear();
        passing();
        RobotScript::instance().OperationByResponseWrapper(c.response);
        std::vector<std::pair<T, std::int32_t>> told = five.told;
        told.insert(told.end(), six.told.begin(), six.told.end());
        if (c.event) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].first, *c.event);
            EXPECT_TRUE(draws.empty());
        } else {
            EXPECT_TRUE(told.empty());
            draws.clear();
        }
    }
}

// Response-driven events are five seconds apart at least; the ones in between are dropped, a
// training event in between is raised and does not move the mark. An event for no general (an
// item intensified in the bag) reaches no card, not even one without a general.
TEST_F(GeneralTalkTest, ResponsesFiveSecondsApartAtLeastAndTrainingEventsAtAnyTime) {
    app->writeAsset("json/Talk.json", kTalk);
    roster({general(5, 3)});
    Listener five(5), none(0);
    RobotScript::instance().regist(&five, false);
    RobotScript::instance().regist(&five, false);
    RobotScript::instance().regist(&none, false);
    auto placed = [] {
        auto r = std::make_shared<msg::UpdateGeneralAttributeResponse>();
        r->setGeneral_id(5);
        r->setAttribute_id(20);
        r->setAttribute_value(2);
        return ResponseWrapper(41, r);
    };
    at(5);  // not more than 0 + 5 s
    RobotScript::instance().OperationByResponseWrapper(placed());
    EXPECT_TRUE(five.told.empty());
    at(6);
    passing();
    RobotScript::instance().OperationByResponseWrapper(placed());
    ASSERT_EQ(five.told.size(), 1u) << "a card registered twice is told once";
    at(8);
    RobotScript::instance().OperationByResponseWrapper(placed());
    at(10);
    passing();
    RobotScript::instance().AddGeneralEventToTrain(5);
    at(11);
    RobotScript::instance().OperationByResponseWrapper(placed());
    EXPECT_EQ(five.told.size(), 2u) << "dropped until more than 5 s after the last response's event";
    at(11.5);
    passing();
    RobotScript::instance().OperationByResponseWrapper(placed());
    EXPECT_EQ(five.told, (std::vector<std::pair<RobotOperationType, std::int32_t>>{
                             {RobotOperationType::General_To_Cell, 5},
                             {RobotOperationType::General_Train_T, 5},
                             {RobotOperationType::General_To_Cell, 5}}));

    auto intensified = std::make_shared<msg::EquipmentIntensifyResponse>();
    intensified->setBagResponse(std::make_shared<msg::BagResponse>());
    at(20);
    RobotScript::instance().OperationByResponseWrapper({13, intensified});
    EXPECT_TRUE(none.told.empty());
    EXPECT_TRUE(draws.empty());

    RobotScript::instance().unregist(&five);
    EXPECT_FALSE(RobotScript::instance().isRegistered(&five));
    at(30);
    RobotScript::instance().OperationByResponseWrapper(placed());
    EXPECT_EQ(five.told.size(), 3u);
}

// The rows of one event stand together and form its group; the line for a general is picked
// from his own rows and the rows for any general.
TEST_F(GeneralTalkTest, TalkRowsAreGroupedByEvent) {
    struct Case {
        const char* what;
        const char* rows;
        RobotOperationType type;
        std::int32_t generalId;
        std::vector<std::string> lines;  // in the order a pick numbers them
    };
    const Case cases[] = {
        {"a single row", R"([{"event": 9, "generalId": 0, "generalInfo": "A", "rate": 50}])", RobotOperationType::General_Use_MiJi, 3, {"A"}},
        {"the last row starting a new event",
         R"([{"event": 1, "generalId": 0, "generalInfo": "A", "rate": 50}, {"event": 1, "generalId": 0, "generalInfo": "B", "rate": 50},
             {"event": 2, "generalId": 0, "generalInfo": "C", "rate": 50}])",
         RobotOperationType::General_Un_Cell, 3, {"C"}},
        {"the group before it",
         R"([{"event": 1, "generalId": 0, "generalInfo": "A", "rate": 50}, {"event": 1, "generalId": 0, "generalInfo": "B", "rate": 50},
             {"event": 2, "generalId": 0, "generalInfo": "C", "rate": 50}])",
         RobotOperationType::General_To_Cell, 3, {"A", "B"}},
        {"a general's own rows mixed with the rows for any general",
         R"([{"event": 10, "generalId": 3, "generalInfo": "own", "rate": 50}, {"event": 10, "generalId": 0, "generalInfo": "any", "rate": 50},
             {"event": 10, "generalId": 4, "generalInfo": "other", "rate": 50}])",
         RobotOperationType::General_Train_T, 3, {"own", "any"}},
        {"only another general's rows", R"([{"event": 10, "generalId": 4, "generalInfo": "other", "rate": 50}])",
         RobotOperationType::General_Train_T, 3, {}},
        {"an event number that names no event",
         R"([{"event": 42, "generalId": 0, "generalInfo": "X", "rate": 50}, {"event": "0", "generalId": "0", "generalInfo": "Y", "rate": "50"}])",
         RobotOperationType::NULL_, 3, {"X", "Y"}},
        {"a second group of a stored event",
         R"([{"event": 1, "generalId": 0, "generalInfo": "A", "rate": 50}, {"event": 2, "generalId": 0, "generalInfo": "B", "rate": 50},
             {"event": 1, "generalId": 0, "generalInfo": "C", "rate": 50}])",
         RobotOperationType::General_To_Cell, 3, {"A", "C"}},
        {"rows that do not parse left out of their group",
         R"([{"event": 1, "generalId": 0, "generalInfo": "A", "rate": 50}, {"event": 1, "generalId": 0, "generalInfo": "B", "rate": 256},
             {"event": 1, "generalId": "x", "generalInfo": "C", "rate": 50}, {"event": 1, "generalId": 0, "rate": 50},
             {"event": 1, "generalId": 0, "generalInfo": "D", "rate": 50}])",
         RobotOperationType::General_To_Cell, 3, {"A", "D"}},
        {"an event without rows", R"([{"event": 1, "generalId": 0, "generalInfo": "A", "rate": 50}])", RobotOperationType::General_Add_Bag, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RobotScript::instance().reset();
        RobotScript::instance().setRandom([this](int min, int max) {
            lastRange = {min, max};
            return max;
        });
        app->writeAsset("json/Talk.json", std::string(R"({"talk": )") + c.rows + "}");
        RobotScript::instance().AddGeneralEventToTrain(3);  // the first event loads the table
        const auto line = RobotScript::instance().GeneralTalkByEvent(c.type, c.generalId);
        if (c.lines.empty()) {
            EXPECT_EQ(line, std::nullopt);
            continue;
        }
        EXPECT_EQ(line, c.lines.back());
        EXPECT_EQ(lastRange, (std::pair<int, int>{0, static_cast<int>(c.lines.size()) - 1}));
    }
}

TEST_F(GeneralTalkTest, NoTableNoEventAndCardsOutOfTheTalkStaySilent) {
    // An empty "Talk" text: every rate is 0, so nothing speaks and there is no line.
    app->writeAsset("json/Talk.json", "");
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    passing();  // draws that would pass any rate but 0
    RobotScript::instance().AddGeneralEventToTrain(2);
    EXPECT_EQ(bubbleOver(list, 2), std::nullopt);
    EXPECT_EQ(RobotScript::instance().GeneralTalkByEvent(RobotOperationType::General_Train_T, 2), std::nullopt);

    // A card taken out of the talk is not asked, and a destroyed card is forgotten.
    auto* card = list->findGeneralListItem(2);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(RobotScript::instance().isRegistered(card));
    card->setIsActivateGeneralRoot(false);
    EXPECT_FALSE(RobotScript::instance().isRegistered(card));
    auto* other = list->findGeneralListItem(1);
    ASSERT_TRUE(RobotScript::instance().isRegistered(other));
    other->node().destroyNow();
    EXPECT_FALSE(RobotScript::instance().isRegistered(other));
}

}  // namespace
}  // namespace tk::test
