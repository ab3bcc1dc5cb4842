#pragma once
// Drag and drop, and centring a scroll panel on a child.

#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

// A basic drag-and-drop item. Dragged, it moves under the UI's drag root (its
// collider off so that the drop finds what lies below); released, it offers
// itself to the widget under the finger and, unless it placed itself there,
// returns to its start parent, whose grid or table lays it out again.
// Subclasses hook in at each step.
class DragDropItem : public Component {
    TK_MESSAGES(DragDropItem, Component) {
        t.on("OnPress", &DragDropItem::OnPress);
        t.on("OnDrag", &DragDropItem::OnDrag);
    }

    Node* startParent() const { return m_startParent.get(); }
    bool isDragging() const { return m_dragging; }

    void OnPress(bool down);
    void OnDrag(std::shared_ptr<Vec2> delta);

    // Whether a first movement in this direction (normalised) drags the item even inside a
    // scroll panel that would otherwise take the touch over. No by default.
    virtual bool takesDrag(Vec2 direction) const { return false; }

protected:
    virtual void onDragDropStart() {}
    virtual void onDragDropMove(Vec2 delta) {}
    // Released over `surface` (the widget under the finger, none over nothing), still under
    // the drag root: true when the item has placed itself, false to go back to its start
    // parent.
    virtual bool onDragDropDrop(Node* surface) { return false; }
    // After the item is placed or back under its start parent.
    virtual void onDragDropRelease() {}

private:
    void startDrag();
    NodeRef m_startParent;
    Vec3 m_startPosition;
    bool m_dragging = false;
};

// Registers its node as the UI's drag root when it starts.
class UIDragRoot : public Component {
    TK_MESSAGES(UIDragRoot, Component) {}

protected:
    void start() override;
};

// On the content of a scroll panel: after a drag, springs the panel so that
// the child nearest the window's centre sits in the centre.
class UICenterOnChild : public Component {
    TK_MESSAGES(UICenterOnChild, Component) {}

    // Template fields.
    float springStrength = 8;

    std::function<void()> onFinished;

    // Centres on the nearest child now (by a spring); returns it.
    Node* recenter();
    // Centres on a given child.
    void centerOn(Node& child);
    Node* centeredObject() const { return m_centered.get(); }

protected:
    void start() override;

private:
    NodeRef m_centered;
};

}  // namespace platform::ui
