/*
 * Checks two unrelated widget helpers against a simulated clock: covers made of tiles that grow
 * and shrink, and the recentring of a scroll panel on one of its children. The fixture registers
 * the component classes and keeps one inactive tile as the prefab for the covers that cover()
 * creates. The cover tests start playback, move the clock and read tile scales. The recentring
 * tests build a clipped panel with its scroll view by hand, run a frame, then compare the panel's
 * position before and after.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/widgets/TileCover.h"
#include "framework/widgets/UICenter.h"
#include "framework/widgets/WidgetClasses.h"
#include "framework/widgets/WidgetsFixture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UIClasses.h"

namespace tk::test {
namespace {

using namespace com::varn::manager;

class CoverAndCentreTest : public WidgetsTest {
protected:
    CoverAndCentreTest() {
        platform::ui::registerUIClasses(t.classes());
        platform::tween::registerTweenClasses(t.classes());
        framework::registerWidgetClasses(t.classes());
        tile = &root->createChild("Tile");
        tile->addComponent<platform::ui::Sprite>().spriteName = "tile";
        tile->addComponent<platform::tween::TweenScale>();
        tile->setActive(false);
    }
    template <class T>
    T& cover() {
        platform::Node& n = root->createChild("Cover");
        // The node stays inactive until the prefab is assigned, so the component is never active
        // without its tile.
        n.setActive(false);
        auto& c = n.addComponent<T>();
        c.prefab = tile;
        n.setActive(true);
        return c;
    }
    platform::Node* tile = nullptr;
};

TEST_F(CoverAndCentreTest, GridTilesGrowThenShrinkByThemselves) {
    auto& rects = cover<TRects>();
    EXPECT_EQ(rects.Screen.x, 1280.0f);
    EXPECT_EQ(rects.Screen.y, 800.0f);
    rects.PlayForward();  // builds the tiles first
    // The 1280 by 800 screen is cut into tiles of 256 by 200, so 5 columns times 4 rows give 20.
    // Eight bands fit diagonals over that grid: 5 + 4 - 1 = 8.
    ASSERT_EQ(rects.Items().size(), 20u);
    EXPECT_EQ(rects.Items().front().Value, 1);
    EXPECT_EQ(rects.Items().front().Index, 0);
    EXPECT_EQ(rects.Items().back().Value, 8);
    std::set<int> bands;
    for (const auto& item : rects.Items()) bands.insert(item.Value);
    EXPECT_EQ(bands.size(), 8u);
    platform::Node& first = rects.Items().front().scale->node();
    // Tiles are placed by their centres from a corner of the screen: -640 + 128 = -512 and -400 +
    // 100 = -300.
    EXPECT_EQ(first.localPosition(), (platform::Vec3{-512, -300, -1}));
    t.advance(0.4);
    EXPECT_EQ(first.localScale(), (platform::Vec3{256, 200, 1}));
    // The clock reads 1.9 s here, still within the wait, and 2.9 s at the last check, when the
    // tile is gone.
    t.advance(1.5);
    EXPECT_EQ(first.localScale(), (platform::Vec3{256, 200, 1})) << "waiting";
    t.advance(1.0);
    EXPECT_EQ(first.localScale(), (platform::Vec3{0, 0, 1})) << "shrunk after the wait";

    auto& empty = cover<TLines>();
    empty.xSize = 0;
    empty.PlayForward();
    EXPECT_TRUE(empty.Items().empty());
}

TEST_F(CoverAndCentreTest, StepPlayGrowsBandAfterBand) {
    auto& rects = cover<TRects>();
    // A 2 by 2 grid gives tiles 640 wide in three bands, the middle one holding two tiles.
    rects.xSize = 2;
    rects.ySize = 2;
    rects.isStepBy = true;
    rects.waitTime = 0.5f;
    rects.PlayForward();
    auto scaleOfBand = [&](int band) {
        for (const auto& item : rects.Items())
            if (item.Value == band) return item.scale->node().localScale().x;
        // -1 marks a band that does not exist, which keeps it apart from a band that has not grown
        // yet and has scale 0.
        return -1.0f;
    };
    t.advance(0.4);
    EXPECT_EQ(scaleOfBand(1), 640.0f);
    EXPECT_EQ(scaleOfBand(2), 0.0f);
    t.advance(0.9);
    EXPECT_EQ(scaleOfBand(2), 640.0f);
    EXPECT_EQ(scaleOfBand(3), 0.0f);
    t.advance(0.9);
    EXPECT_EQ(scaleOfBand(3), 640.0f);
}

TEST_F(CoverAndCentreTest, RecenterBringsTheChildToTheMiddleOnTheScrollAxisOnly) {
    platform::Node& list = root->createChild("List");
    auto& panel = list.addComponent<platform::ui::Panel>();
    panel.setClipping(platform::ui::Clipping::SoftClip);
    panel.setClipRange({0, 0, 300, 200});
    auto& sv = list.addComponent<platform::ui::ScrollView>();
    sv.scale = {0, 1, 0};
    platform::Node& row = list.createChild("Row");
    // The row is off centre on both axes, so a recentring that ignored the scroll axis would also
    // shift the list in x.
    row.setLocalPosition({50, -260, 0});
    row.setLocalScale({100, 40, 1});
    row.addComponent<platform::ui::Sprite>();
    t.step();

    UICenter::Recenter(&row, false, false);
    EXPECT_EQ(list.localPosition().x, 0.0f) << "a vertical panel keeps its x";
    EXPECT_NEAR(row.position().y, 0.0f, 0.01f) << "the row sits in the middle";

    const platform::Vec3 before = list.localPosition();
    UICenter::Recenter(&row, false, false);
    EXPECT_EQ(list.localPosition(), before) << "already centred: no move";

    // This node is not under the list, so recentring on it has to leave the list alone.
    platform::Node& loose = root->createChild("Loose");
    UICenter::Recenter(&loose, true, true);
    EXPECT_EQ(list.localPosition(), before);
}

TEST_F(CoverAndCentreTest, ASpringRecenterKeptInBoundsNeverMovesTheAxisThePanelDoesNotScroll) {
    // A horizontal map whose row of places is lower than its clip.
    platform::Node& map = root->createChild("Map");
    auto& panel = map.addComponent<platform::ui::Panel>();
    panel.setClipping(platform::ui::Clipping::SoftClip);
    panel.setClipRange({0, 0, 400, 300});
    auto& sv = map.addComponent<platform::ui::ScrollView>();
    sv.scale = {1, 0, 0};
    platform::Node* places[3];
    for (int i = 0; i < 3; ++i) {
        places[i] = &map.createChild("Place" + std::to_string(i));
        // The places stand at x -300, 0 and 300 and are 120 wide, so they span 720 units against a
        // clip of 400. Their y of 40 would tempt a vertical correction.
        places[i]->setLocalPosition({-300.0f + 300.0f * static_cast<float>(i), 40, 0});
        places[i]->setLocalScale({120, 60, 1});
        places[i]->addComponent<platform::ui::Sprite>();
    }
    t.step();
    UICenter::Recenter(places[2], true, true);
    t.advance(3.0);
    EXPECT_EQ(map.localPosition().y, 0.0f) << "the map keeps its height";
    EXPECT_LT(map.localPosition().x, 0.0f) << "it scrolls towards the last place";
}

}  // namespace
}  // namespace tk::test
