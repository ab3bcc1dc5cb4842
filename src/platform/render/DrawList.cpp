/*
 * Supplies the rectangle overlap, the placeholder kinds and colours, and the lookups for a frame's
 * draw list; the lookups scan in list order and return pointers into its vectors, valid only until
 * those are cleared or grow.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform::render {

Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(x, o.x);
    const float t = std::max(y, o.y);
    const float r = std::min(right(), o.right());
    const float b = std::min(bottom(), o.bottom());
    // Without this test, rectangles that are apart would give a negative size: x from 0 to 10
    // against 20 to 25 has l = 20 and r = 10. Touching edges also count as no overlap.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

const DrawCommand* DrawList::find(std::string_view name) const {
    for (const auto& c : commands)
        if (c.name == name) return &c;
    return nullptr;
}

const DrawCommand* DrawList::findByNode(std::string_view path) const {
    for (const auto& c : commands)
        if (c.node == path) return &c;
    return nullptr;
}

std::optional<PlaceholderKind> parsePlaceholderKind(std::string_view name) {
    if (name == "frame") return PlaceholderKind::Frame;
    if (name == "button") return PlaceholderKind::Button;
    if (name == "icon") return PlaceholderKind::Icon;
    if (name == "background") return PlaceholderKind::Background;
    return std::nullopt;
}

Color placeholderColor(PlaceholderKind kind) {
    switch (kind) {
        case PlaceholderKind::Button: return {1.0f, 0.86f, 0.62f, 1};
        case PlaceholderKind::Icon: return {0.62f, 0.86f, 0.88f, 1};
        case PlaceholderKind::Background: return {0.78f, 0.80f, 0.84f, 1};
        // Frame shares the return after the switch.
        case PlaceholderKind::Frame: break;
    }
    return {0.90f, 0.88f, 0.84f, 1};
}

const FigureCommand* DrawList::findFigure(std::string_view path) const {
    for (const auto& f : figures)
        if (f.node == path) return &f;
    return nullptr;
}

}  // namespace platform::render
