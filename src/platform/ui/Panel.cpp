/*
 * Computes a panel's clip window in its own units and tests content and points against it.
 * clipBounds() supplies the window to both the constraint offset and the visibility test, so the
 * two agree on its edges.
 */
#include "platform/ui/Panel.h"

#include <limits>

namespace platform::ui {

void Panel::setClipRange(Range r) {
    clipCenter = {r.x, r.y, 0};
    clipSize = {r.w, r.h, 0};
}

void Panel::resetClipOffset() { clipCenter = {0, 0, 0}; }

Bounds Panel::clipBounds() const {
    Bounds b;
    if (!clips()) {
        // A quarter of the largest float keeps the width and height of this box, half the maximum,
        // from overflowing.
        constexpr float kBig = std::numeric_limits<float>::max() / 4;
        b.add(-kBig, -kBig);
        b.add(kBig, kBig);
        return b;
    }
    b.add(clipCenter.x - clipSize.x * 0.5f, clipCenter.y - clipSize.y * 0.5f);
    b.add(clipCenter.x + clipSize.x * 0.5f, clipCenter.y + clipSize.y * 0.5f);
    return b;
}

Vec3 Panel::calculateConstrainOffset(const Bounds& content) const {
    if (!clips() || !content.valid) return {};
    const Bounds clip = clipBounds();
    auto axis = [](float cmin, float cmax, float wmin, float wmax) {
        // Content smaller than the window: keep its top (or left) edge inside.
        if (cmax - cmin <= wmax - wmin) {
            if (cmin < wmin) return wmin - cmin;
            if (cmax > wmax) return wmax - cmax;
            return 0.0f;
        }
        // Larger content must cover the window: content 5 to 105 over window 0 to 60 moves by -5,
        // closing the gap at the low edge.
        if (cmin > wmin) return wmin - cmin;
        if (cmax < wmax) return wmax - cmax;
        return 0.0f;
    };
    float dx = axis(content.minX, content.maxX, clip.minX, clip.maxX);
    // Vertically, content taller than the window sticks to the window's top.
    float dy = 0;
    if (content.height() <= clip.height()) {
        if (content.maxY > clip.maxY) dy = clip.maxY - content.maxY;
        else if (content.minY < clip.minY) dy = clip.minY - content.minY;
    } else {
        // Content from -150 to -20 in a window from -100 to 0 moves up by 20, so its top meets the
        // window's.
        if (content.maxY < clip.maxY) dy = clip.maxY - content.maxY;
        else if (content.minY > clip.minY) dy = clip.minY - content.minY;
    }
    return {dx, dy, 0};
}

bool Panel::isVisible(Vec3 world) const {
    if (!clips()) return true;
    // The clip range is in local units, so the point is converted first; z is ignored and the
    // edges count as inside.
    const Vec3 p = node().inverseTransformPoint(world);
    const Bounds b = clipBounds();
    return p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY;
}

}  // namespace platform::ui
