#pragma once
// A box that touches hit, in its node's local units. Switched on and off with
// the component's enabled flag.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform::ui {

class BoxCollider : public Component {
    TK_MESSAGES(BoxCollider, Component) {}

    // Template fields.
    Vec3 center;
    Vec3 size{1, 1, 0};

    // Fits the box to the widgets of its node and below (in the node's units).
    // Keeps the box when there are none. Returns whether it changed.
    bool fitToWidgets();
    // Scales the box about its centre.
    void enlarge(float factor);
    // Whether a world point lies in the box, in x and y.
    bool containsWorld(Vec3 world) const;
};

// Adds a collider fitted to the node's widgets (or returns the one it has, refitted).
BoxCollider& addFittedCollider(Node& node);

}  // namespace platform::ui
