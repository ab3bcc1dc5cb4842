/*
 * Decides for each touch whether it scrolls the surrounding panel or picks the item up, and
 * carries a picked item to a slot or back home. OnPress records the home position, OnDrag makes
 * the choice and moves the item, and the release runs endDrag, which calls Drop and, without a
 * slot, Back. mIsDragging marks a picked-up item; mPanelPressed means the panel was sent a press
 * and still needs its release.
 */
#include "framework/widgets/DragDropItems.h"

#include <cmath>

#include "framework/Utils.h"
#include "platform/core/Message.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace com::varn::manager {
namespace {

// Climbs from the node itself to the nearest UIRoot; null when there is none, which callers must
// expect.
platform::ui::UISystem* systemOf(const platform::Node& n) {
    for (const platform::Node* p = &n; p; p = p->parent())
        if (auto* r = p->getComponent<platform::ui::UIRoot>()) return r->system();
    return nullptr;
}

void checkParentBelow(platform::Node& n) { n.broadcastMessage("CheckParent"); }

constexpr float kPickedZ = -40;

}  // namespace

void DraggableItem::start() {
    mParent = node().parent();
    mPosition = node().localPosition();
    // A widget's size is its scale: the press and pick-up enlarge that size.
    mScale = node().localScale();
    dragPanelContents = node().getComponent<platform::ui::DragContents>();
    btnEvent = node().getComponent<UIButtonEventScript>();
    // The touches come to the item; it hands the scrolling ones to the panel itself.
    if (dragPanelContents) dragPanelContents->setEnabled(false);
    mIsDraggable = isDraggable();
}

platform::ui::ScrollView* DraggableItem::scrollView() const {
    return dragPanelContents ? dragPanelContents->scrollView() : nullptr;
}

// An item outside a panel can be dragged at once. In a panel with scale 1 on both axes every
// direction scrolls, so this gives false and only a long press allows a pick-up; with scale (1, 0)
// it gives true.
bool DraggableItem::isDraggable() const {
    const platform::ui::ScrollView* sv = scrollView();
    if (!sv) return true;
    return !(sv->scale.x == 1 && sv->scale.y == 1);
}

void DraggableItem::setDragContents(bool on) {
    mDragContentsOn = on;
    // A panel that got the press must also get its release, or it would go on treating the touch
    // as its own.
    if (!on && mPanelPressed) {
        if (auto* sv = scrollView()) sv->press(false);
        mPanelPressed = false;
    }
}

void DraggableItem::setCollider(bool enable) {
    if (auto* c = node().getComponent<platform::ui::BoxCollider>()) c->setEnabled(enable);
}

void DraggableItem::OnPress(bool isPressed) {
    if (skipDragSelf) return;
    if (isPressed) {
        if (isPressScale) node().setLocalScale(pickedScale());
        // Read at each press because a layout may have moved the item since start; Back returns it
        // here.
        mPosition = node().localPosition();
        if (mIsDraggable) mIsDragging = false;
        if (auto* sv = scrollView(); sv && mDragContentsOn) {
            sv->press(true);
            mPanelPressed = true;
        }
        return;
    }
    node().setLocalScale(mScale);
    if (mPanelPressed) {
        if (auto* sv = scrollView()) sv->press(false);
        mPanelPressed = false;
    }
    if (mIsDragging) endDrag();
    // OnDrag and OnLongPress change this flag for the current touch only, so it is worked out
    // afresh for the next one.
    mIsDraggable = isDraggable();
}

// Skips the direction test in OnDrag and releases the panel. The pick-up itself happens with the
// next OnDrag, since mIsDragging is still false.
void DraggableItem::OnLongPress() {
    if (skipDragSelf) return;
    mIsDraggable = true;
    mIsLongPress = true;
    setDragContents(false);
    mIsDragging = false;
    node().setLocalScale(pickedScale());
}

void DraggableItem::OnDrag(std::shared_ptr<platform::ui::Vec2> delta) {
    if (skipDragSelf || !delta) return;
    platform::ui::UISystem* sys = systemOf(node());
    if (sys && sys->currentTouchId() < -1) return;  // a mouse button other than the first
    if (!mIsDraggable) {
        if (auto* sv = scrollView(); sv && mPanelPressed) sv->drag({delta->x, delta->y, 0});
        return;
    }
    if (mIsDragging) {
        node().setLocalPosition(node().localPosition() + platform::Vec3{delta->x, delta->y, 0});
        onDragMove();
        return;
    }
    if (!mIsLongPress) {
        if (platform::ui::ScrollView* sv = scrollView()) {
            const float ax = std::fabs(delta->x), ay = std::fabs(delta->y);
            bool scroll = false;
            // With scale.x 1 and distance 5, a move of (8, 6) scrolls because 6 < 8, and (1, 4)
            // scrolls because 4 < 5, while (3, 9) passes both tests and picks the item up.
            if (sv->scale.x == 1) scroll = ay < distance || ay < ax;
            else if (sv->scale.y == 1) scroll = ax < distance || ay > ax;
            if (scroll) {
                // Settles the choice: later moves of this touch go to the panel until the release.
                mIsDraggable = false;
                if (mPanelPressed) sv->drag({delta->x, delta->y, 0});
                return;
            }
            setDragContents(false);
        }
    }
    // Pick-up.
    if (btnEvent) btnEvent->setEnable(false);
    // With its collider off the item can't be hit itself, so the hit that Drop reads can be the
    // slot beneath it.
    setCollider(false);
    mIsDragging = true;
    // Called before the change of parent, so an override still finds the item in its original
    // place.
    beginDrag();
    if (platform::Node* dragRoot = sys ? sys->dragRoot() : nullptr) node().setParent(dragRoot, true);
    platform::Vec3 p = node().localPosition();
    // Set after the change of parent because the local z counts from the new parent; Drop puts it
    // back to 0 on a slot.
    node().setLocalPosition({p.x, p.y, kPickedZ});
    node().setLocalScale(pickedScale());
    checkParentBelow(node());
}

// Restores collider, button and scale before Drop decides where the item goes. mIsDragging stays
// set, and doDrop relies on it; Back clears it.
void DraggableItem::endDrag() {
    if (skipDragSelf) return;
    setCollider(true);
    mIsLongPress = false;
    mDragContentsOn = true;
    if (btnEvent) btnEvent->setEnable(true);
    node().setLocalScale(mScale);
    Drop();
    checkParentBelow(node());
}

void DraggableItem::Drop() {
    if (skipDragSelf) return;
    platform::ui::UISystem* sys = systemOf(node());
    platform::Node* hit = sys ? sys->lastHit() : nullptr;
    // The slot component must be on the hit node itself; a hit on a child of a slot sends the item
    // back.
    DroppableItem* slot = hit ? hit->getComponent<DroppableItem>() : nullptr;
    if (!slot) {
        Back();
        return;
    }
    node().setParent(&slot->node(), true);
    platform::Vec3 p = node().localPosition();
    node().setLocalPosition({p.x, p.y, 0});
}

void DraggableItem::Back() {
    setCollider(true);
    if (platform::Node* p = mParent.get()) node().setParent(p, false);
    mIsDragging = false;
    mIsLongPress = false;
    mDragContentsOn = true;
    // mPosition is local to the original parent, so it is applied only after the item is back
    // under it.
    node().setLocalPosition(mPosition);
    node().setLocalScale(mScale);
    // A grid is preferred to a table; its layout may then move the item from the restored
    // position.
    if (auto* grid = Utils::findParent<platform::ui::Grid>(node(), 2))
        grid->reposition();
    else if (auto* table = Utils::findParent<platform::ui::Table>(node(), 2))
        table->reposition();
    checkParentBelow(node());
}

void DroppableItem::OnDrop(platform::Node* go) {
    if (skipDragSelf) return;
    if (go)
        if (auto* item = go->getComponent<DraggableItem>()) doDrop(item);
    // Sent even when nothing usable was dropped, but not when skipDragSelf is set.
    node().broadcastMessage("CheckParent");
}

void DroppableItem::doDrop(DraggableItem* dragItem) {
    // Only an item that was picked up lands here, not one whose touch scrolled its list.
    if (skipDragSelf || !dragItem || !dragItem->IsDragging()) return;
    dragItem->node().setParent(&node(), true);
}

}  // namespace com::varn::manager
