// The SDL backend's 3D placeholder figures: a shadow at the feet, a body, a head and a
// marker pointing the way the figure faces, in the figure's colour blended toward the fog.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/SdlRenderer.h"

namespace platform::render {

namespace {

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color sdlColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// A convex polygon as a triangle fan.
void fillPolygon(SDL_Renderer* r, const std::vector<SDL_FPoint>& pts, Color color) {
    if (pts.size() < 3) return;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    const SDL_Color c = sdlColor(color);
    for (const auto& p : pts) verts.push_back({p, c, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

std::vector<SDL_FPoint> ellipse(float cx, float cy, float rx, float ry, int steps = 24) {
    std::vector<SDL_FPoint> pts;
    for (int i = 0; i < steps; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(steps) * 6.2831853f;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

}  // namespace

void SdlRenderer::drawFigures(const std::vector<FigureCommand>& figures) {
    for (const FigureCommand& f : figures) {
        const Rect& b = f.bounds;
        if (b.w <= 0 || b.h <= 0 || f.alpha <= 0) continue;
        const Color body = mix({f.color.r, f.color.g, f.color.b, f.alpha}, f.fogColor, f.fog);
        const Color dark = mix({body.r * 0.45f, body.g * 0.45f, body.b * 0.45f, f.alpha}, f.fogColor, f.fog);
        const float cx = b.x + b.w / 2, feet = b.bottom();

        fillPolygon(m_renderer, ellipse(cx, feet, b.w * 0.65f, b.w * 0.2f), {0, 0, 0, 0.35f * f.alpha});
        // Legs and torso: a trapezoid narrowing to the shoulders.
        const float shoulders = b.y + b.h * 0.3f;
        fillPolygon(m_renderer,
                    {{b.x + b.w * 0.12f, feet}, {b.right() - b.w * 0.12f, feet}, {b.right(), shoulders},
                     {b.x, shoulders}},
                    body);
        fillPolygon(m_renderer, {{b.x, shoulders}, {b.right(), shoulders}, {b.right(), shoulders + b.h * 0.06f},
                                 {b.x, shoulders + b.h * 0.06f}},
                    dark);
        const float headR = std::min(b.w * 0.38f, b.h * 0.14f);
        fillPolygon(m_renderer, ellipse(cx, shoulders - headR, headR, headR), body);
        // The facing marker from the chest.
        const float a = f.facingOnScreen * 3.14159265f / 180.0f;
        const float len = b.w * 0.75f, chestY = b.y + b.h * 0.5f;
        const SDL_FPoint tip{cx + std::cos(a) * len, chestY + std::sin(a) * len};
        const SDL_FPoint l{cx + std::cos(a + 1.9f) * b.w * 0.2f, chestY + std::sin(a + 1.9f) * b.w * 0.2f};
        const SDL_FPoint r{cx + std::cos(a - 1.9f) * b.w * 0.2f, chestY + std::sin(a - 1.9f) * b.w * 0.2f};
        fillPolygon(m_renderer, {tip, l, r}, dark);
    }
}

}  // namespace platform::render
