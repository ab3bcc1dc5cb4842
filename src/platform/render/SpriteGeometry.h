#pragma once
// The pieces a sprite draws: one quad when simple, nine when sliced, a cut
// quad when filled. Destinations in screen pixels; sources in atlas pixels.

#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/DrawList.h"

namespace platform::render {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical };

struct SpriteQuad {
    Rect dst;
    Rect src;
};

struct SpriteShape {
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;  // 0..1, filled sprites only
    bool invertFill = false;  // fill from the right (horizontal) or the top (vertical)
    float borderScale = 1;  // screen pixels per atlas pixel of a sliced border
};

std::vector<SpriteQuad> spriteQuads(const Rect& dst, const SpriteData& sprite, const SpriteShape& shape);

// The part of `dst` that a filled shape covers (for sprites without art).
Rect filledRect(const Rect& dst, const SpriteShape& shape);

}  // namespace platform::render
