// The line-up overlay before a fight lights the star row of each general it shows.

#include "GeneralsFixture.h"

#include "framework/LoadingViews.h"
#include "game/GeneralWidgets.h"

namespace tk::test {
namespace {

using com::varn::generals::GeneralStar;
using com::varn::manager::loadingFightPlayerItem;

// Two places are filled side by side, one with stars and one without, so the test covers both the
// building of a row and its absence.
TEST_F(GeneralsTest, TheLineUpOverlayLightsTheStarRowOfItsGenerals) {
    auto& root = app->scene().createRoot("LineUp");
    auto& item = root.addComponent<loadingFightPlayerItem>();
    auto& stars = root.createChild("Stars");
    stars.createChild("0");
    stars.createChild("1");
    item.starTrans = stars.ref();
    item.InitView();

    // The last argument is the star count: 3 has to build a row under child 0, and 0 has to leave
    // child 1 bare.
    item.SetGeneralIcon(0, 101, platform::Color{1, 1, 1, 1}, 3);
    item.SetGeneralIcon(1, 102, platform::Color{1, 1, 1, 1}, 0);
    auto* row = stars.child(0)->getComponentInChildren<GeneralStar>(true);
    ASSERT_NE(row, nullptr) << "the row of template 8106 under the general's place";
    EXPECT_EQ(row->star, 3);
    EXPECT_TRUE(row->node().activeSelf());
    // A star counts as lit when its node is active and its sprite is 10210, so a hidden star does
    // not add to the 3.
    int lit = 0;
    for (auto& s : row->stars)
        if (s && s->node().activeSelf() && s->spriteName == "10210") ++lit;
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(stars.child(1)->getComponentInChildren<GeneralStar>(true), nullptr) << "no stars, no row";
}

}  // namespace
}  // namespace tk::test
