#pragma once
// Cards and items that the player picks up out of a list and drops on slots.
// Inside a scrolling panel a drag along the scroll direction scrolls the
// list and a drag across it picks the item up. The item makes that decision
// itself: it takes its touches from the panel and hands the scrolling ones
// on while its drag-contents part is on.

#include "framework/widgets/UIButtonEventScript.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace com::varn::manager {

class DraggableItem : public platform::Component {
    TK_MESSAGES(DraggableItem, platform::Component) {
        t.on("OnPress", &DraggableItem::OnPress);
        t.on("OnDrag", &DraggableItem::OnDrag);
        t.on("OnLongPress", &DraggableItem::OnLongPress);
    }

    // Template fields.
    float distance = 5;
    bool isPressScale = false;

    bool IsDragging() const { return mIsDragging; }
    bool isDraggableNow() const { return mIsDraggable; }
    void setSkipDragSelf(bool skip) { skipDragSelf = skip; }
    // Whether the panel follows this touch (the drag-contents part is on).
    bool dragContentsOn() const { return mDragContentsOn; }

    bool isDraggable() const;
    void OnPress(bool isPressed);
    void OnDrag(std::shared_ptr<platform::ui::Vec2> delta);
    void OnLongPress();
    void setCollider(bool enable);

    virtual void onDragMove() {}
    virtual void Drop();
    virtual void beginDrag() {}
    virtual void endDrag();
    virtual void Back();

protected:
    void start() override;
    platform::ui::ScrollView* scrollView() const;
    void setDragContents(bool on);
    platform::Vec3 pickedScale() const { return {mScale.x * 1.5f, mScale.y * 1.5f, mScale.z}; }

    platform::NodeRef mParent;
    platform::Vec3 mPosition;
    platform::Vec3 mScale{1, 1, 1};
    platform::ComponentRef<platform::ui::DragContents> dragPanelContents;
    platform::ComponentRef<UIButtonEventScript> btnEvent;
    bool mIsDragging = false;
    bool mIsDraggable = false;
    bool mIsLongPress = false;
    bool skipDragSelf = false;

private:
    bool mDragContentsOn = true;
    bool mPanelPressed = false;
};

class DroppableItem : public platform::Component {
    TK_MESSAGES(DroppableItem, platform::Component) { t.on("OnDrop", &DroppableItem::OnDrop); }

    void setSkipDragSelf(bool skip) { skipDragSelf = skip; }

    virtual void OnDrop(platform::Node* go);
    virtual void doDrop(DraggableItem* dragItem);

protected:
    bool skipDragSelf = false;
};

}  // namespace com::varn::manager
