/*
 * Drives cards from a clipped, scrolling list towards a slot with simulated touches and checks
 * where they end up. Each test first calls build(), which fills the pointers the rest relies on
 * and sets the axes the list scrolls along. drag() then plays a whole gesture, one frame per
 * movement, and the test reads the card's parent, position and scale. The direction of the gesture
 * against the scroll axis decides whether the list moves or the card is picked up.
 */
#include <gtest/gtest.h>

#include "framework/widgets/DragDropItems.h"
#include "framework/widgets/WidgetsFixture.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace tk::test {
namespace {

using com::varn::manager::DraggableItem;
using com::varn::manager::DroppableItem;
using platform::ui::Vec2;

// A clipped list of three cards in a grid, a slot to drop on and the drag root.
class DragDropTest : public WidgetsTest {
protected:
    // scrollScale selects the axes: {1, 0, 0} scrolls sideways only, {1, 1, 0} both ways, which
    // leaves no direction free for picking up.
    void build(platform::Vec3 scrollScale) {
        platform::Node& list = root->createChild("List");
        list.setLocalPosition({0, 150, 0});
        auto& panel = list.addComponent<platform::ui::Panel>();
        panel.setClipping(platform::ui::Clipping::SoftClip);
        panel.setClipRange({0, 0, 400, 120});
        scroll = &list.addComponent<platform::ui::ScrollView>();
        scroll->scale = scrollScale;
        platform::Node& g = list.createChild("Grid");
        grid = &g.addComponent<platform::ui::Grid>();
        grid->cellWidth = 120;
        grid->sorted = true;
        for (int i = 0; i < 3; ++i) {
            platform::Node& card = g.createChild("Card" + std::to_string(i));
            card.setLocalScale({100, 100, 1});
            card.addComponent<platform::ui::Sprite>().spriteName = "card";
            card.addComponent<platform::ui::BoxCollider>();
            card.addComponent<platform::ui::DragContents>();
            cards[i] = &card.addComponent<DraggableItem>();
        }
        platform::Node& s = root->createChild("Slot");
        // The slot's box reaches from y -275 to -125 and the list's window from 90 to 210, so a
        // release over the slot is not over the list as well.
        s.setLocalPosition({0, -200, 0});
        s.addComponent<platform::ui::BoxCollider>().size = {150, 150, 0};
        slot = &s.addComponent<DroppableItem>();
        root->createChild("DragRoot").addComponent<platform::ui::UIDragRoot>();
        t.stepFrames(2);
    }
    // Presses on the card, moves by (dx, dy) pixels in small steps, releases at `end`.
    void drag(const platform::Node& card, Vec2 d, const Vec2* end = nullptr) {
        Vec2 p = ui->screenPointOf(card);
        ui->pressAt(1, p);
        t.step();
        for (int i = 1; i <= 4; ++i) {
            // With d = {-60, 8} the touch passes (-15, 2), (-30, 4), (-45, 6) and (-60, 8), each
            // with a frame of its own, so the direction shows before the gesture ends.
            ui->moveTo(1, {p.x + d.x * i / 4, p.y + d.y * i / 4});
            t.step();
        }
        const Vec2 at = end ? *end : Vec2{p.x + d.x, p.y + d.y};
        if (end) {
            // The jump to `end` gets its own frame, so the touch is already there when it is
            // released.
            ui->moveTo(1, at);
            t.step();
        }
        ui->releaseAt(1, at);
        t.step();
    }

    platform::ui::ScrollView* scroll = nullptr;
    platform::ui::Grid* grid = nullptr;
    DraggableItem* cards[3] = {};
    DroppableItem* slot = nullptr;
};

TEST_F(DragDropTest, AlongTheScrollDirectionTheListScrollsAcrossItPicksUp) {
    build({1, 0, 0});
    platform::Node& card = cards[1]->node();
    const platform::Vec3 home = card.localPosition();
    const float listX = scroll->node().localPosition().x;
    drag(card, {-60, 8});  // mostly horizontal
    EXPECT_EQ(card.parent(), &grid->node());
    EXPECT_EQ(card.localPosition(), home);
    EXPECT_LT(scroll->node().localPosition().x, listX) << "the list scrolled";

    // Waits between the gestures so that the second does not begin while the list may still be
    // moving from the first.
    t.advance(2.0);
    const Vec2 slotPoint = ui->screenPointOf(slot->node());
    drag(card, {4, -60}, &slotPoint);  // across: picked up and dropped on the slot
    EXPECT_EQ(card.parent(), &slot->node());
    EXPECT_EQ(card.localPosition().z, 0.0f);
    EXPECT_EQ(card.localScale(), (platform::Vec3{100, 100, 1})) << "back to its own size";
}

TEST_F(DragDropTest, AReleaseWithoutASlotReturnsTheItemAndRelaysTheList) {
    build({1, 0, 0});
    platform::Node& card = cards[0]->node();
    const platform::Vec3 home = card.localPosition();
    const Vec2 nowhere{20, 20};
    drag(card, {0, -80}, &nowhere);
    EXPECT_EQ(card.parent(), &grid->node());
    EXPECT_EQ(card.localPosition(), home);
    // A card whose collider stayed off after the drag could not be pressed again.
    EXPECT_TRUE(card.getComponent<platform::ui::BoxCollider>()->enabled());
}

TEST_F(DragDropTest, APanelScrollingBothWaysNeedsALongPressAndSkippedItemsStay) {
    build({1, 1, 0});
    platform::Node& card = cards[2]->node();
    EXPECT_FALSE(cards[2]->isDraggableNow());
    const Vec2 slotPoint = ui->screenPointOf(slot->node());
    drag(card, {0, -80}, &slotPoint);
    EXPECT_EQ(card.parent(), &grid->node()) << "not draggable without a long press";

    // The long press stands in for the missing free direction: the same card that refused the drag
    // above now reports itself draggable.
    cards[2]->OnLongPress();
    EXPECT_TRUE(cards[2]->isDraggableNow());
    EXPECT_FALSE(cards[2]->dragContentsOn());

    cards[0]->setSkipDragSelf(true);
    slot->setSkipDragSelf(false);
    const platform::Vec3 before = cards[0]->node().localPosition();
    drag(cards[0]->node(), {0, -80}, &slotPoint);
    EXPECT_EQ(cards[0]->node().parent(), &grid->node());
    // The position is local to the grid, so it holds even if the list itself scrolls under the
    // gesture.
    EXPECT_EQ(cards[0]->node().localPosition().y, before.y);
}

}  // namespace
}  // namespace tk::test
