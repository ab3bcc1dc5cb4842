#pragma once
// The base of everything the UI draws. A widget's size is its node's local
// scale in UI units; its rectangle sits around the node's origin by its pivot.
// The colour's alpha times the owning panel's alpha is what shows.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/render/DrawList.h"

namespace platform::ui {

struct Vec2 {
    float x = 0, y = 0;
    constexpr bool operator==(const Vec2&) const = default;
};

// Nine positions, top left to bottom right, as template codes 0 to 8.
enum class Pivot { TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A rectangle in some node's local units, y up.
struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool valid = false;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    Vec3 center() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0}; }
    void add(float x, float y);
};

class Panel;
class UIRoot;
class DrawContext;

class Widget : public Component {
    TK_MESSAGES(Widget, Component) {
        t.on("CheckParent", &Widget::checkParent);
    }

    // Template fields.
    int depth = 0;
    Color color;
    int pivot = static_cast<int>(Pivot::Center);

    void setDepth(int d) { depth = d; }
    void setColor(Color c) { color = c; }
    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }
    Pivot pivotKind() const;
    void setPivot(Pivot p) { pivot = static_cast<int>(p); }

    // Size in the parent's units: the node's scale.
    Vec2 size() const;
    void setSize(Vec2 s);

    // The widget's rectangle in its own local units (a unit square by the pivot
    // for most widgets; labels measure their text).
    virtual Bounds localRect() const;

    // The panel that draws this widget: the nearest one above it.
    Panel* panel() const;
    UIRoot* root() const;

    // Called by the UI's draw pass: add this widget's commands.
    virtual void fill(DrawContext& ctx) const {}
    // Whether everything fill() adds lies within the screen quad of localRect(), so that a
    // widget wholly outside its clip window need not be filled at all.
    virtual bool drawsWithinRect() const { return false; }

    // Re-attachment after a re-parent happens on every draw; the message is
    // answered so that callers may send it.
    void checkParent() {}
};

// The rectangle of a node's widgets, relative to `relativeTo`, in its units.
// With `includeInactive` false, inactive nodes are left out.
Bounds subtreeBounds(const Node& relativeTo, const Node& subtree, bool includeInactive = false);

// A rectangle of `node`'s local units in `relativeTo`'s local units.
Bounds transformBounds(const Node& node, const Bounds& local, const Node& relativeTo);

}  // namespace platform::ui
