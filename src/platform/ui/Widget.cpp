/*
 * Turns a widget's pivot into a rectangle of one local unit, carries it through the node
 * transforms into another node's units and merges such rectangles over a subtree. Rectangles are
 * worked out anew on each call, and the owning panel and root are found by climbing the parents.
 */
#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/core/ComponentCast.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"

namespace platform::ui {

// The first point replaces the zero fields, so (0, 0) does not stretch the box.
void Bounds::add(float x, float y) {
    if (!valid) {
        minX = maxX = x;
        minY = maxY = y;
        valid = true;
        return;
    }
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
}

Pivot Widget::pivotKind() const {
    // The field is a plain int, so a code outside 0 to 8 falls back to the centre.
    return pivot >= 0 && pivot <= 8 ? static_cast<Pivot>(pivot) : Pivot::Center;
}

Vec2 Widget::size() const {
    const Vec3 s = node().localScale();
    return {s.x, s.y};
}

void Widget::setSize(Vec2 s) {
    const Vec3 old = node().localScale();
    node().setLocalScale({s.x, s.y, old.z});
}

// Column and row of the pivot shift a unit square, y up: TopLeft (0) spans x 0 to 1 and y -1 to 0,
// BottomRight (8) x -1 to 0 and y 0 to 1.
Bounds Widget::localRect() const {
    const int p = static_cast<int>(pivotKind());
    const float px = static_cast<float>(p % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float py = static_cast<float>(p / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    Bounds b;
    b.add(-px, py - 1);
    b.add(1 - px, py);
    return b;
}

Panel* Widget::panel() const {
    for (const Node* n = &node(); n; n = n->parent())
        if (auto* p = n->getComponent<Panel>()) return p;
    return nullptr;
}

UIRoot* Widget::root() const {
    for (const Node* n = &node(); n; n = n->parent())
        if (auto* r = cachedComponent<UIRoot>(*n)) return r;
    return nullptr;
}

Bounds transformBounds(const Node& node, const Bounds& local, const Node& relativeTo) {
    Bounds out;
    if (!local.valid) return out;
    const float xs[2] = {local.minX, local.maxX};
    const float ys[2] = {local.minY, local.maxY};
    // Under rotation any corner can become an extreme, so all four are transformed.
    for (float x : xs) {
        for (float y : ys) {
            const Vec3 p = relativeTo.inverseTransformPoint(node.transformPoint({x, y, 0}));
            out.add(p.x, p.y);
        }
    }
    return out;
}

namespace {
void collectBounds(const Node& relativeTo, const Node& n, bool includeInactive, Bounds& out) {
    if (!includeInactive && !n.activeInHierarchy()) return;
    n.forEachComponent<Widget>([&](const Widget& w) {
        const Bounds b = transformBounds(n, w.localRect(), relativeTo);
        // An invalid rectangle would add its zero corners to the result.
        if (!b.valid) return;
        out.add(b.minX, b.minY);
        out.add(b.maxX, b.maxY);
    });
    for (std::size_t i = 0; i < n.childCount(); ++i) collectBounds(relativeTo, *n.child(i), includeInactive, out);
}
}  // namespace

Bounds subtreeBounds(const Node& relativeTo, const Node& subtree, bool includeInactive) {
    Bounds out;
    collectBounds(relativeTo, subtree, includeInactive, out);
    return out;
}

}  // namespace platform::ui
