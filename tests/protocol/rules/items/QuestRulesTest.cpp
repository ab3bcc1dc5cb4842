// Quests.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/QuestRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

TEST(QuestRequest, CarriesAllThreeFields) {
    EXPECT_EQ(wireHex(*makeQuestRequest(0, 8, 0)), "03000100" "03000208" "08000300000000" "00");
    // Only tab 1 maps to type 0; the other tabs tried, 0 included, give type 2.
    EXPECT_EQ(questTypeForTab(1), 0);
    EXPECT_EQ(questTypeForTab(2), 2);
    EXPECT_EQ(questTypeForTab(0), 2);
}

// Traits 1 and 5 are kept, while 0 and everything tried from 6 upwards become 1.
TEST(QuestReadings, TraitIsNormalisedInTheStruct) {
    const struct {
        uint8_t trait, shown;
    } cases[] = {{0, 1}, {1, 1}, {5, 5}, {6, 1}, {7, 1}, {255, 1}};
    for (const auto& c : cases) {
        QuestResponse quest;
        quest.setQuestTrait(c.trait);
        EXPECT_EQ(normaliseQuestTrait(quest), c.shown) << int(c.trait);
        // The call above also writes the result back into the quest, so later readers of the
        // struct see the corrected trait.
        EXPECT_EQ(quest.QuestTrait(), c.shown);
    }
}

TEST(QuestReadings, RewardsInRowOrder) {
    QuestResponse quest;
    EXPECT_TRUE(questRewardTexts(quest).empty());
    quest.setMoney(100);
    quest.setToken(2);
    quest.setExploit(5);
    // A negative amount gets no row, just like a reward that was never set.
    quest.setGold(-1);
    quest.setGeneral_exp(30);
    auto rewards = questRewardTexts(quest);
    // The rows follow a fixed order of exploit, money, general experience and token, independent
    // of the order of the setters.
    const int32_t ids[] = {2203, 2201, 2219, 2205};
    const int32_t amounts[] = {5, 100, 30, 2};
    // Both expected arrays have four entries, so a longer result must stop the test before the
    // loop indexes them.
    ASSERT_EQ(rewards.size(), 4u);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i].textId, ids[i]) << i;
        EXPECT_EQ(rewards[i].amount, amounts[i]) << i;
    }
}

// State 2 hides the button whatever the target. Otherwise the part before '#' decides: "0" and
// "0#12" lead nowhere, but "05" does, so looking at the first character alone would be wrong.
TEST(QuestReadings, GoButton) {
    const struct {
        uint8_t state;
        std::optional<std::string> target;
        bool button;
    } cases[] = {{1, "60005#3", true}, {1, "0", false}, {1, "0#12", false},
                 {2, "60005", false},  {0, "60005", true}, {1, "05", true}};
    for (const auto& c : cases) {
        QuestResponse quest;
        quest.setQuestState(c.state);
        if (c.target) quest.setQuestTarget(c.target);
        EXPECT_EQ(questHasGoButton(quest), c.button) << c.target.value_or("") << "/" << int(c.state);
    }
}

} // namespace
