// Knowledge, strategies and unique skills.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/generals/DevelopmentRules.h"

namespace {

using namespace protocol::rules::generals;
using namespace com::varn::messages;
using rules_test::fromWire;
using rules_test::wireHex;

// The level is set even when it is left at its default of 0, so the rows always carry one.
std::shared_ptr<KnowledgeResponse> knowledge(int32_t id, uint8_t type, int16_t lvl = 0) {
    auto k = std::make_shared<KnowledgeResponse>();
    k->setId(id);
    k->setType(type);
    k->setLvl(lvl);
    return k;
}

// A request without fields still encodes to the closing 00 byte, and neither request reports a
// type byte.
TEST(Knowledge, RequestsAndNoLoadingType) {
    auto list = makePlayerKnowledgeRequest();
    EXPECT_EQ(wireHex(*list), "00");
    EXPECT_EQ(list->requestTypeByte(), std::nullopt);
    auto up = makePlayerKnowledgeUpgradeRequest(7);
    EXPECT_EQ(wireHex(*up), "08000100000007" "00");
    EXPECT_EQ(up->requestTypeByte(), std::nullopt);
}

// Rows are matched by type, not id. The answer with id 99 and type 4 finds index 1, the first of
// two rows of that type, while id 1 with type 9 finds nothing although a row with id 1 exists. An
// answer without knowledge also finds none.
TEST(Knowledge, UpgradeReplacesTheRowOfTheSameType) {
    std::vector<std::shared_ptr<KnowledgeResponse>> rows{knowledge(1, 3), knowledge(2, 4), knowledge(3, 4)};
    PlayerKnowledgeUpgradeResponse answer;
    EXPECT_EQ(knowledgeRowForUpgrade(rows, answer), std::nullopt);
    answer.setKnowledge(knowledge(99, 4));  // a new id, a known type
    EXPECT_EQ(knowledgeRowForUpgrade(rows, answer), 1u);
    answer.setKnowledge(knowledge(1, 9));
    EXPECT_EQ(knowledgeRowForUpgrade(rows, answer), std::nullopt);
}

// The comparison is strict: level 4 under a building of 5 may rise, level 5 may not. The pair 300
// and 9999 goes beyond what one byte holds.
TEST(Knowledge, RaiseWhileBelowTheBuildingLevel) {
    EXPECT_TRUE(knowledgeMayRaise(*knowledge(1, 1, 4), 5));
    EXPECT_FALSE(knowledgeMayRaise(*knowledge(1, 1, 5), 5));
    EXPECT_TRUE(knowledgeMayRaise(*knowledge(1, 1, 300), 9999));
}

TEST(Strategy, RequestCarriesAllThreeFields) {
    EXPECT_EQ(wireHex(*makePlayerStrategyRequest(0, 0, 0)), "03000100" "08000200000000" "08000300000000" "00");
}

// The value for all groups is written as ff under its own field header, so it differs from leaving
// the field out.
TEST(UniqueSkill, AllGroupsTravelsAsAPresentByte) {
    EXPECT_EQ(wireHex(*makeUniqueSkillRequest(0, kAllSkillGroups)), "03000100" "030002ff" "00");
}

// Only light types 1 and 3 react to a touch; 0 behaves like 2 and does nothing.
TEST(UniqueSkill, TouchByLightType) {
    const struct {
        uint8_t lightType;
        SkillPointTouch touch;
    } cases[] = {{1, SkillPointTouch::LockedTip}, {2, SkillPointTouch::Nothing},
                 {3, SkillPointTouch::Activate},  {0, SkillPointTouch::Nothing}};
    for (const auto& c : cases) {
        UniqueSkillResponse point;
        point.setLightType(c.lightType);
        EXPECT_EQ(skillPointTouch(point), c.touch) << int(c.lightType);
    }
}

TEST(UniqueSkill, DescriptionFollowsThePresenceFlags) {
    // Stands in for the attribute name lookup: key 1 gets the first name and any other key the
    // second.
    auto name = [](uint8_t key) { return key == 1 ? std::string("武力") : std::string("法术"); };
    // attributeMap {1: 5, 2: 12} and strategyName: the bonuses win, in map order.
    auto both = fromWire<UniqueSkillResponse>("0d0005" "0308" "00000002" "01" "00000005" "02" "0000000c"
                                              "0b0007" "00000003" "616263" "00");
    // Ends the test here if decoding failed, because the result is dereferenced next.
    ASSERT_TRUE(both);
    EXPECT_EQ(skillPointDescription(*both, name), "+5武力+12法术");

    // The map is present with zero entries and the name "abc" is also sent. The empty map still
    // wins, so the text is empty rather than falling back to the name.
    auto emptyMap = fromWire<UniqueSkillResponse>("0d0005" "0308" "00000000" "0b0007" "00000003" "616263" "00");
    ASSERT_TRUE(emptyMap);
    EXPECT_EQ(skillPointDescription(*emptyMap, name), "");

    // Built without a map, so the strategy name is used; with neither field set the description is
    // empty, not an error.
    UniqueSkillResponse strategy;
    strategy.setStrategyName(std::string("火计"));
    EXPECT_EQ(skillPointDescription(strategy, name), "火计");
    EXPECT_EQ(skillPointDescription(UniqueSkillResponse{}, name), "");
}

} // namespace
