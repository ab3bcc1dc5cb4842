/*
 * Checks the shift of 100000 between a screen's own id and its id in review mode, in both
 * directions, and pins the numbers of several screens. inMode applies the shift and baseId takes
 * it off again, so the two are tested as a pair.
 */
#include "protocol/rules/ScreenIds.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenIds, ReviewRuleMovesUpAndBack) {
    static_assert(screens::reviewId(screens::kLogin) == 150101);
    const struct {
        int32_t id;
        bool review;
        int32_t opens;
    } cases[] = {{screens::kLogin, true, 150101},    {screens::kLogin, false, 50101},
                 {screens::kServerList, true, 160030}, {screens::kServerList, false, 60030},
                 {1020, true, 101020},                 {1020, false, 1020}};
    for (const auto& c : cases) {
        EXPECT_EQ(screens::inMode(c.id, c.review), c.opens) << c.id << " " << c.review;
        // 60030 becomes 160030 in review mode and comes back as 60030; outside it the id passes
        // through both calls unchanged.
        EXPECT_EQ(screens::baseId(screens::inMode(c.id, c.review)), c.id) << c.id << " " << c.review;
    }
}

// The limit itself counts as a plain id: 100000 stays, while 100001 loses the offset.
TEST(ScreenIds, BaseIdKeepsIdsUpToTheOffset) {
    EXPECT_EQ(screens::baseId(100000), 100000);
    EXPECT_EQ(screens::baseId(100001), 1);
    EXPECT_EQ(screens::baseId(0), 0);
    EXPECT_EQ(screens::baseId(169220), screens::kDungeonGeneral5);
}

// The ids the screen table claims twice keep their documented owners.
TEST(ScreenIds, MovedClassesHaveTheirOwnIds) {
    EXPECT_EQ(screens::kShop, 60072);
    EXPECT_EQ(screens::kNewPackageBag, screens::kShop) << "one id, told apart by the screen table";
    EXPECT_EQ(screens::kDungeonMap, 60220);
    EXPECT_EQ(screens::kDungeonGeneral5, 69220);
    EXPECT_EQ(screens::kGeneralFire, 60638);
    EXPECT_EQ(screens::kCountryDungeon, 69638);
    EXPECT_EQ(screens::kGuideClick, 50004);
    EXPECT_EQ(screens::kGuideMovie, 59004);
}

}  // namespace
