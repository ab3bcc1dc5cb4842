/*
 * Keeps a touch box in its node's local units, fits it to the widgets below and tests world points
 * against it.
 */
#include "platform/ui/BoxCollider.h"

#include "platform/core/Node.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

bool BoxCollider::fitToWidgets() {
    const Bounds b = subtreeBounds(node(), node());
    if (!b.valid) return false;
    // Only x and y are fitted; z keeps its values. Bounds from -10 to 30 in x give a centre of 10
    // and a width of 40.
    center = {(b.minX + b.maxX) * 0.5f, (b.minY + b.maxY) * 0.5f, center.z};
    size = {b.width(), b.height(), size.z};
    return true;
}

void BoxCollider::enlarge(float factor) { size = {size.x * factor, size.y * factor, size.z}; }

bool BoxCollider::containsWorld(Vec3 world) const {
    // Testing in local space makes the node's own transform count. Points on the edge are inside.
    const Vec3 p = node().inverseTransformPoint(world);
    return p.x >= center.x - size.x * 0.5f && p.x <= center.x + size.x * 0.5f &&
           p.y >= center.y - size.y * 0.5f && p.y <= center.y + size.y * 0.5f;
}

BoxCollider& addFittedCollider(Node& node) {
    BoxCollider* c = node.getComponent<BoxCollider>();
    if (!c) c = &node.addComponent<BoxCollider>();
    c->fitToWidgets();
    return *c;
}

}  // namespace platform::ui
