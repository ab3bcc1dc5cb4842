/*
 * Computes which part of the atlas goes to which part of the screen for one sprite, without
 * drawing anything. spriteQuads picks the case from the shape and the sprite's borders and returns
 * matching destination and source rectangles; for filled shapes it takes the destination from
 * filledRect and cuts the source to agree. Empty rectangles never reach the result, which may
 * therefore be empty.
 */
#include "platform/render/SpriteGeometry.h"

#include <algorithm>

namespace platform::render {

Rect filledRect(const Rect& dst, const SpriteShape& shape) {
    if (shape.type != SpriteType::Filled) return dst;
    // With x = 10, width 200 and a fill of 0.25, the result is 50 wide at x = 10, or at x = 160
    // when inverted.
    const float f = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    Rect r = dst;
    if (shape.fillDirection == FillDirection::Horizontal) {
        r.w = dst.w * f;
        if (shape.invertFill) r.x = dst.right() - r.w;
    } else {
        // Screen y grows downwards: a vertical fill grows from the bottom up.
        r.h = dst.h * f;
        r.y = shape.invertFill ? dst.y : dst.bottom() - r.h;
    }
    return r;
}

std::vector<SpriteQuad> spriteQuads(const Rect& dst, const SpriteData& sprite, const SpriteShape& shape) {
    const Rect src{static_cast<float>(sprite.x), static_cast<float>(sprite.y),
                   static_cast<float>(sprite.width), static_cast<float>(sprite.height)};
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return {};

    if (shape.type == SpriteType::Filled) {
        const Rect d = filledRect(dst, shape);
        if (d.w <= 0 || d.h <= 0) return {};
        Rect s = src;
        if (shape.fillDirection == FillDirection::Horizontal) {
            // The source shrinks by the same ratio as the destination, so the art is revealed and
            // not squeezed: a quarter fill of a 64 pixel source shows 16 pixels. The side kept
            // must match the one filledRect keeps.
            s.w = src.w * d.w / dst.w;
            if (shape.invertFill) s.x = src.right() - s.w;
        } else {
            s.h = src.h * d.h / dst.h;
            if (!shape.invertFill) s.y = src.bottom() - s.h;
        }
        return {{d, s}};
    }
    if (shape.type == SpriteType::Simple || !sprite.hasBorder()) return {{dst, src}};

    // Sliced: corners keep their size, edges stretch one way, the centre both.
    float l = sprite.borderLeft * shape.borderScale, r = sprite.borderRight * shape.borderScale;
    float t = sprite.borderTop * shape.borderScale, b = sprite.borderBottom * shape.borderScale;
    // Borders that do not fit are scaled down together, so they never overlap: 30 and 10 in a
    // width of 20 become 15 and 5, and the empty centre is skipped below. Each axis is handled on
    // its own.
    if (l + r > dst.w && l + r > 0) {
        const float k = dst.w / (l + r);
        l *= k, r *= k;
    }
    if (t + b > dst.h && t + b > 0) {
        const float k = dst.h / (t + b);
        t *= k, b *= k;
    }
    const float dx[4] = {dst.x, dst.x + l, dst.right() - r, dst.right()};
    const float dy[4] = {dst.y, dst.y + t, dst.bottom() - b, dst.bottom()};
    // Source cuts use the unscaled borders: borderScale changes a border's size on screen, not the
    // art it shows.
    const float sx[4] = {src.x, src.x + sprite.borderLeft, src.right() - sprite.borderRight, src.right()};
    const float sy[4] = {src.y, src.y + sprite.borderTop, src.bottom() - sprite.borderBottom, src.bottom()};
    std::vector<SpriteQuad> quads;
    quads.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            const Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            if (d.w > 0 && d.h > 0 && s.w > 0 && s.h > 0) quads.push_back({d, s});
        }
    }
    return quads;
}

}  // namespace platform::render
