// The soul stone screen with two worn stones that reach the two-stone bonus and two bag stacks,
// drawn through the SDL backend and compared with its golden picture. TK_UPDATE_GOLDEN=1 writes
// the picture instead.

#include "SoulStoneFixture.h"

#include <filesystem>

#include "support/Golden.h"

namespace tk::test {
namespace {

class SoulStoneGoldenTest : public SoulStoneTest {};

TEST_F(SoulStoneGoldenTest, TwoWornStonesAndTheBag) {
    ASSERT_EQ(drawWithFonts(), "");

    addGeneral(7);
    addGeneral(9);
    open();
    reply(bag({{1, stone(1, 1, 6, 180)}, {2, stone(2, 5, 5, 150)}}, {{3, stone(3, 3, 3, 60)}, {1, stone(4, 4, 5, 140)}},
              20, 0));
    app->stepFrames(3);

    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_ITEMS_GOLDEN_DIR) / "soul_stones.png"), "");
}

}  // namespace
}  // namespace tk::test
