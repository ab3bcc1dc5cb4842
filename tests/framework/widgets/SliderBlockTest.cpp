/*
 * Checks how a slider cut into blocks clamps its block count, spaces its dividers, shows them as
 * the fill grows and lets a background strip follow the value. The fixture builds the bar's nodes
 * by hand, and the tests read the results back from those nodes and sprites.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/UISliderBlock.h"
#include "framework/widgets/WidgetsFixture.h"

namespace tk::test {
namespace {

using com::varn::manager::UISliderBlock;

class SliderBlockTest : public WidgetsTest {
protected:
    // The fill's x scale of 300 is the width that the dividers are spread over. The largest block
    // count, 15, needs 14 of them, one fewer than blocks.
    UISliderBlock& bar() {
        platform::Node& n = root->createChild("Bar");
        auto& b = n.addComponent<UISliderBlock>();
        platform::Node& fg = n.createChild("Fore");
        fg.setLocalScale({300, 20, 1});
        b.spriteForceground = &fg.addComponent<platform::ui::Sprite>();
        b.spriteBackground = &n.createChild("Back").addComponent<platform::ui::Sprite>();
        for (int i = 0; i < 14; ++i) {
            platform::Node& d = n.createChild("Div" + std::to_string(i));
            d.setLocalPosition({0, 2, -1});
            b.allBlocks.emplace_back(&d.addComponent<platform::ui::Sprite>());
        }
        return b;
    }
    std::vector<bool> shown(UISliderBlock& b) {
        std::vector<bool> out;
        for (auto* d : b.blocks()) out.push_back(d->node().activeSelf());
        return out;
    }
};

TEST_F(SliderBlockTest, BlockSizeIsClampedAndLaysOutTheDividers) {
    UISliderBlock& b = bar();
    b.setBlockSize(20);
    EXPECT_EQ(b.BlockSize(), 15);
    EXPECT_EQ(b.blocks().size(), 14u);
    b.setBlockSize(1);
    EXPECT_EQ(b.BlockSize(), 3);
    ASSERT_EQ(b.blocks().size(), 2u);
    EXPECT_FALSE(b.allBlocks[2]->node().activeSelf());
    // Three blocks over 300 are 100 wide, so the second divider lands at x = 2 * 100 = 200; y and
    // z stay as bar() set them.
    EXPECT_EQ(b.blocks()[1]->node().localPosition(), (platform::Vec3{200, 2, -1}));
}

TEST_F(SliderBlockTest, DividersShowInsideTheFillAndTheColourTurnsRed) {
    UISliderBlock& b = bar();
    b.setBlockSize(10);
    struct Case {
        float v;
        int dividers;
        const char* sprite;
    };
    // With ten blocks, one divider more than the full blocks shows: 0.34 fills three and shows
    // four, 0 still shows one, and 1.0 stops at the nine there are. The sprite changes between
    // 0.34 and 0.35.
    const Case cases[] = {{0.55f, 6, "1200336"}, {0.05f, 1, "1200337"}, {0.0f, 1, "1200337"},
                          {0.34f, 4, "1200337"}, {0.35f, 4, "1200336"}, {1.0f, 9, "1200336"}};
    for (const Case& c : cases) {
        b.setValue(c.v);
        EXPECT_EQ(b.shownDividers(), c.dividers) << c.v;
        std::vector<bool> expected(9, false);
        for (int i = 0; i < c.dividers; ++i) expected[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(shown(b), expected) << c.v;
        EXPECT_EQ(b.spriteForceground->spriteName, c.sprite) << c.v;
        EXPECT_FLOAT_EQ(b.spriteForceground->fillAmount, c.v);
    }
}

TEST_F(SliderBlockTest, BackgroundTrailsTheValue) {
    UISliderBlock& b = bar();
    b.setBlockSize(5);
    b.setBackgroundValue(1);
    b.setValue(0.5f);
    t.step(0.1);
    const float first = b.backgroundValue();
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.5f);
    b.setValue(0.5f);  // the same value: the strip keeps moving
    t.advance(5.0);
    EXPECT_NEAR(b.backgroundValue(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace tk::test
