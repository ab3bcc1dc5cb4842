#pragma once
// What the SDL backend reuses from frame to frame, so that once its buffers have grown to what a
// frame needs, drawing allocates nothing; and the row fill of its polygons.

#include <SDL.h>

#include <span>
#include <string>
#include <vector>

#include "platform/render/SdlRenderer.h"

namespace platform::render {

struct SdlRenderer::Scratch {
    std::vector<SDL_Rect> rows;          // a polygon's rows
    std::vector<SDL_FRect> upper, lower;  // a placeholder's bevel
    std::vector<Uint32> below;           // what lies under a soft clip window's band
    std::u32string chars;                // a string's code points
    std::string piece;                   // the part of a string one face draws
    std::string key;                     // a text texture's cache key
};

// The pixels whose centres a convex polygon covers, as rows one pixel high, cut to a screen of
// width x height; `rows` is emptied first.
void polygonRows(std::span<const SDL_FPoint> pts, int width, int height, std::vector<SDL_Rect>& rows);

}  // namespace platform::render
