// Talk bubbles over general cards: an event for a general reaches the cards showing him when
// the draw passes the event's rate; the bubble carries a line of that event for him or for any
// general, only one bubble shows at a time and it goes after 1.5 s.

#include "GeneralsFixture.h"

#include <deque>

#include "framework/guide/RobotScript.h"

namespace tk::test {
namespace {

using com::varn::generals::GeneralTalk;
using com::varn::robot::RobotOperationType;
using com::varn::robot::RobotScript;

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
            return next;
        });
    }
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
    std::deque<int> draws;
};

TEST_F(GeneralTalkTest, ACardSpeaksWhenItsDrawPassesAndOneBubbleShowsAtATime) {
    app->writeAsset("json/Talk.json", kTalk);
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(RobotScript::instance().GeneralTalkByEvent(RobotOperationType::General_Train_T, 2), std::nullopt)
        << "no line before the first event loads the table";

    draws = {41};  // above the rate: silent
    RobotScript::instance().AddGeneralEventToTrain(2);
    EXPECT_EQ(bubbleOver(list, 2), std::nullopt);

    draws = {40, 1};  // at the rate, then the second of the lines for general 2
    RobotScript::instance().AddGeneralEventToTrain(2);
    draws = {0};
    EXPECT_EQ(bubbleOver(list, 2), "<b>再来</b>") << "shown as it stands, without mark-up";
    auto* bubble = list->findGeneralListItem(2)->node().getComponentInChildren<GeneralTalk>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->labelTalk->markup);
    EXPECT_EQ(bubbleOver(list, 1), std::nullopt) << "only the card of the event's general speaks";

    draws = {1};  // passes, but a bubble is up already
    RobotScript::instance().AddGeneralEventToTrain(1);
    EXPECT_EQ(bubbleOver(list, 1), std::nullopt);

    app->advance(1.6);
    EXPECT_EQ(bubbleOver(list, 2), std::nullopt) << "the bubble goes after 1.5 s";
    draws = {10, 0};  // general 1 has only the line for any general
    RobotScript::instance().AddGeneralEventToTrain(1);
    EXPECT_EQ(bubbleOver(list, 1), "练得好!");
    EXPECT_TRUE(draws.empty());
}

TEST_F(GeneralTalkTest, TheBuiltInTableGivesTrainedGeneralsALine) {
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    draws = {1, 0};
    RobotScript::instance().AddGeneralEventToTrain(1);
    const auto line = bubbleOver(list, 1);
    ASSERT_TRUE(line.has_value());
    EXPECT_FALSE(line->empty());
}

TEST_F(GeneralTalkTest, TheRateIsThePercentChanceOfOneDraw) {
    struct Case {
        int rate, draw;
        bool passes;
    };
    const Case cases[] = {{0, 1, false}, {1, 1, true}, {1, 2, false}, {50, 50, true}, {50, 51, false}, {100, 100, true}, {255, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " draw " << c.draw);
        draws = {c.draw};
        EXPECT_EQ(RobotScript::instance().passes(static_cast<std::uint8_t>(c.rate)), c.passes);
    }
}

TEST_F(GeneralTalkTest, NoTableNoEventAndCardsOutOfTheTalkStaySilent) {
    // An empty "Talk" text: every rate is 0, so nothing speaks and there is no line.
    app->writeAsset("json/Talk.json", "");
    auto* list = openList();
    ASSERT_NE(list, nullptr);
    draws = {1};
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
