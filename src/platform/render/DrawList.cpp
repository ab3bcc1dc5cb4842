#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform::render {

Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(x, o.x);
    const float t = std::max(y, o.y);
    const float r = std::min(right(), o.right());
    const float b = std::min(bottom(), o.bottom());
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

const FigureCommand* DrawList::findFigure(std::string_view path) const {
    for (const auto& f : figures)
        if (f.node == path) return &f;
    return nullptr;
}

}  // namespace platform::render
