#pragma once
// A draggable panel over a clipping panel (on the same node). Dragging moves
// the node and shifts the clip range back, so the window stays put and the
// content moves under it. Released, it keeps its momentum and springs back
// within the content bounds. Children with DragContents forward their drags.

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Panel;

// Moves a node's local position toward a target, exponentially with a
// strength, on unscaled time; stops close to it and reports.
class SpringPosition : public Component {
    TK_MESSAGES(SpringPosition, Component) {}

    Vec3 target;
    float strength = 10;
    std::function<void()> onFinished;
    // How the node moves; by default its local position is set.
    std::function<void(Vec3 delta)> mover;

    // Starts (or retargets) the spring on a node.
    static SpringPosition& begin(Node& node, Vec3 target, float strength);

protected:
    void update() override;
};

class ScrollView : public Component {
    TK_MESSAGES(ScrollView, Component) {}

    // Template fields.
    Vec3 scale{0, 1, 0};         // movement per axis; 0 locks the axis
    float momentumAmount = 35;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool dragEnabled = true;
    float springStrength = 13;

    Panel* panel() const;

    // The content's bounds in the panel's units: the widgets below, or a fixed box.
    Bounds bounds() const;
    void setFixedBounds(Bounds b) { m_fixed = b; }
    void clearFixedBounds() { m_fixed.reset(); }
    bool shouldMove() const;

    // Moves the content by an offset (panel units); the clip window stays.
    void moveRelative(Vec3 offset);
    // Puts the content back inside the window, at once or by a spring.
    // Returns whether it had to move.
    bool restrictWithinBounds(bool instant);
    // Back to where the panel was when it woke (or was last saved).
    void resetPosition();
    void savePosition();

    // Springs the panel to a local position; momentum stops.
    void springTo(Vec3 localPosition, float strength, std::function<void()> onFinished = {});

    bool isMoving() const;
    Vec3 momentum() const { return m_momentum; }
    void setMomentum(Vec3 m) { m_momentum = m; }

    // Called when a touch that dragged the panel lets go.
    std::function<void()> onDragFinished;

    // Input: the touch began or ended on this panel or a child forwarding to it.
    void press(bool down);
    // Input: a drag of `delta` UI units.
    void drag(Vec3 delta);

protected:
    void awake() override { savePosition(); }
    void update() override;

private:
    std::optional<Bounds> m_fixed;
    Vec3 m_momentum;
    Vec3 m_startPosition;
    Vec3 m_startClip;
    bool m_pressed = false;
};

// On a child of a scroll view: the child's drags scroll the view.
class DragContents : public Component {
    TK_MESSAGES(DragContents, Component) {}

    ComponentRef<ScrollView> draggablePanel;  // the nearest above when unset

    ScrollView* scrollView() const;
};

}  // namespace platform::ui
