// The SDL backend's 3D placeholder figures: a shadow at the feet, a body, a head and a
// marker pointing the way the figure faces, in the figure's colour blended toward the fog.
// Each part is a convex polygon filled as one batch of one-pixel rows, cut to the screen.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlScratch.h"

namespace platform::render {

namespace {

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

constexpr int kEllipseSteps = 24;

std::array<SDL_FPoint, kEllipseSteps> ellipse(float cx, float cy, float rx, float ry) {
    std::array<SDL_FPoint, kEllipseSteps> pts{};
    for (int i = 0; i < kEllipseSteps; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(kEllipseSteps) * 6.2831853f;
        pts[static_cast<std::size_t>(i)] = {cx + rx * std::cos(a), cy + ry * std::sin(a)};
    }
    return pts;
}

}  // namespace

void polygonRows(std::span<const SDL_FPoint> pts, int width, int height, std::vector<SDL_Rect>& rows) {
    rows.clear();
    if (pts.size() < 3) return;
    float top = pts[0].y, bottom = pts[0].y;
    for (const SDL_FPoint& p : pts) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The rows whose centre line the polygon crosses, on the screen.
    const int first = static_cast<int>(std::max(0.0f, std::ceil(top - 0.5f)));
    const int last = static_cast<int>(std::min(static_cast<float>(height), std::ceil(bottom - 0.5f)));
    for (int y = first; y < last; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const SDL_FPoint& a = pts[i];
            const SDL_FPoint& b = pts[(i + 1) % pts.size()];
            // Only an edge with one end on each side of the centre line meets it (so a.y != b.y).
            if ((a.y <= cy) == (b.y <= cy)) continue;
            const float x = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        // The pixels whose centres lie between the two crossings.
        const int x0 = static_cast<int>(std::max(0.0f, std::ceil(left - 0.5f)));
        const int x1 = static_cast<int>(std::min(static_cast<float>(width), std::ceil(right - 0.5f)));
        if (x1 > x0) rows.push_back({x0, y, x1 - x0, 1});
    }
}

void SdlRenderer::fillPolygon(std::span<const SDL_FPoint> pts, Color color) {
    if (color.a <= 0) return;
    std::vector<SDL_Rect>& rows = m_scratch->rows;
    polygonRows(pts, m_width, m_height, rows);
    if (rows.empty()) return;
    const Uint8 alpha = toByte(color.a);
    SDL_SetRenderDrawBlendMode(m_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, toByte(color.r), toByte(color.g), toByte(color.b), alpha);
    SDL_RenderFillRects(m_renderer, rows.data(), static_cast<int>(rows.size()));
}

void SdlRenderer::drawFigures(const std::vector<FigureCommand>& figures) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    for (const FigureCommand& f : figures) {
        const Rect& b = f.bounds;
        if (b.w <= 0 || b.h <= 0 || f.alpha <= 0) continue;
        const float cx = b.x + b.w / 2, feet = b.bottom();
        const float chestY = b.y + b.h * 0.5f;
        // Everything a figure draws lies within its marker's reach of the chest, its shadow and
        // its box: one wholly off the screen is left out.
        const float reach = b.w * 0.75f;
        const Rect extent{cx - reach, std::min(b.y, chestY - reach), 2 * reach,
                          std::max(feet + b.w * 0.2f, chestY + reach) - std::min(b.y, chestY - reach)};
        if (extent.right() <= 0 || extent.bottom() <= 0 || extent.x >= static_cast<float>(m_width) ||
            extent.y >= static_cast<float>(m_height))
            continue;
        const Color body = mix({f.color.r, f.color.g, f.color.b, f.alpha}, f.fogColor, f.fog);
        const Color dark = mix({body.r * 0.45f, body.g * 0.45f, body.b * 0.45f, f.alpha}, f.fogColor, f.fog);
        // A flat figure (a ring, a rune, an aura: wider than tall) is a disc of its size, with
        // neither body nor facing.
        if (b.w > b.h) {
            fillPolygon(ellipse(cx, b.y + b.h / 2, b.w / 2, b.h / 2), body);
            continue;
        }

        fillPolygon(ellipse(cx, feet, b.w * 0.65f, b.w * 0.2f), {0, 0, 0, 0.35f * f.alpha});
        // Legs and torso: a trapezoid narrowing to the shoulders.
        const float shoulders = b.y + b.h * 0.3f;
        const SDL_FPoint torso[] = {
            {b.x + b.w * 0.12f, feet}, {b.right() - b.w * 0.12f, feet}, {b.right(), shoulders}, {b.x, shoulders}};
        fillPolygon(torso, body);
        const SDL_FPoint band[] = {
            {b.x, shoulders}, {b.right(), shoulders}, {b.right(), shoulders + b.h * 0.06f}, {b.x, shoulders + b.h * 0.06f}};
        fillPolygon(band, dark);
        const float headR = std::min(b.w * 0.38f, b.h * 0.14f);
        fillPolygon(ellipse(cx, shoulders - headR, headR, headR), body);
        // The facing marker from the chest.
        const float a = f.facingOnScreen * 3.14159265f / 180.0f;
        const SDL_FPoint marker[] = {
            {cx + std::cos(a) * reach, chestY + std::sin(a) * reach},
            {cx + std::cos(a + 1.9f) * b.w * 0.2f, chestY + std::sin(a + 1.9f) * b.w * 0.2f},
            {cx + std::cos(a - 1.9f) * b.w * 0.2f, chestY + std::sin(a - 1.9f) * b.w * 0.2f}};
        fillPolygon(marker, dark);
    }
}

}  // namespace platform::render
