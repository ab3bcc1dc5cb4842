/*
 * Turns a DrawList into SDL calls, on a window or on an offscreen software surface that can be
 * read back. A frame clears the target, draws the figures, then the commands in list order on top,
 * presents, and finally evicts textures that have gone unused. Image and text textures are cached
 * between frames and belong to the current SDL renderer, so they go before it does. The buffers in
 * m_scratch are shared by the drawing methods: finish with one before calling a method that
 * refills it.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlScratch.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace platform::render {

namespace {

constexpr std::uint64_t kEvictAfterFrames = 120;
constexpr int kMinWindowWidth = 480;
constexpr int kMinWindowHeight = 320;

// Clamps before rounding, so tints above 1 saturate instead of wrapping: 0.5 gives 128, 1.7 gives
// 255.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void setSdlError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// RGBA32 names the byte order r, g, b, a on any machine, which matches Rgba, and the pitch is
// width * 4 because Image rows have no padding. The caller owns the texture.
SDL_Texture* makeTexture(SDL_Renderer* r, const Image& image) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width(), image.height());
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, image.data(), image.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_FRect toSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Whether anything of an unturned rectangle lies on a screen of width x height.
bool onScreen(const Rect& r, int width, int height) {
    return r.right() > 0 && r.bottom() > 0 && r.x < static_cast<float>(width) && r.y < static_cast<float>(height);
}

}  // namespace

SdlRenderer::SdlRenderer() : m_scratch(std::make_unique<Scratch>()) {}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, const FontLibrary* fonts,
                                                          std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "offscreen size must be positive";
        return nullptr;
    }
    // An early return below destroys the half-built renderer, and the destructor checks each
    // handle before releasing it. The font library is only borrowed and must outlive the renderer.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->m_fonts = fonts;
    r->m_width = width;
    r->m_height = height;
    r->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->m_surface) {
        setSdlError(error, "cannot create the offscreen surface");
        return nullptr;
    }
    r->m_renderer = SDL_CreateSoftwareRenderer(r->m_surface);
    if (!r->m_renderer) {
        setSdlError(error, "cannot create the software renderer");
        return nullptr;
    }
    // One white pixel, stretched and tinted, serves for turned fills, since SDL's own rectangle
    // fills cannot be rotated.
    Image white(1, 1, {255, 255, 255, 255});
    r->m_white = makeTexture(r->m_renderer, white);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createWindow(const std::string& title, int width, int height,
                                                       const FontLibrary* fonts, std::string* error) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // Input methods show their candidates, and long compositions arrive whole.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        setSdlError(error, "cannot start SDL video");
        return nullptr;
    }
    // Set only once the subsystem has started, so that the destructor quits just what was begun
    // here.
    r->m_videoStarted = true;
    r->m_fonts = fonts;
    r->m_width = width;
    r->m_height = height;
    r->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!r->m_window) {
        setSdlError(error, "cannot open the window");
        return nullptr;
    }
    // Half the size the screens are laid out for keeps every label readable.
    SDL_SetWindowMinimumSize(r->m_window, kMinWindowWidth, kMinWindowHeight);
    // Tries a renderer that waits for the display's refresh first and falls back to software
    // drawing.
    r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!r->m_renderer) r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->m_renderer) {
        setSdlError(error, "cannot create a renderer for the window");
        return nullptr;
    }
    Image white(1, 1, {255, 255, 255, 255});
    r->m_white = makeTexture(r->m_renderer, white);
    return r;
}

// The order matters: textures before their renderer, and the renderer before the surface or window
// it draws into.
SdlRenderer::~SdlRenderer() {
    dropTextures();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The white pixel goes too, and fill() draws nothing without it. Whoever wants to keep drawing
// must make it again, as resize() does.
void SdlRenderer::dropTextures() {
    for (auto& [id, t] : m_images) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : m_texts) SDL_DestroyTexture(t.texture);
    m_images.clear();
    m_texts.clear();
    if (m_white) SDL_DestroyTexture(m_white);
    m_white = nullptr;
}

// For a window the arguments count only when SDL cannot report the output size, which may differ
// from the window's size on high-density displays. Offscreen, the new surface and renderer are
// both built before the old ones are touched, so a failure leaves the renderer working at its old
// size.
bool SdlRenderer::resize(int width, int height, std::string* error) {
    if (m_window) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
            w = width;
            h = height;
        }
        if (w <= 0 || h <= 0) {
            if (error) *error = "window size must be positive";
            return false;
        }
        m_width = w;
        m_height = h;
        return true;
    }
    if (width <= 0 || height <= 0) {
        if (error) *error = "offscreen size must be positive";
        return false;
    }
    // An unchanged size returns early and so keeps the cached textures.
    if (width == m_width && height == m_height) return true;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        setSdlError(error, "cannot create the offscreen surface");
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        setSdlError(error, "cannot create the software renderer");
        SDL_FreeSurface(surface);
        return false;
    }
    // The cached textures belong to the old renderer and cannot be used with the new one, so
    // images and texts are uploaded again as they are next drawn.
    dropTextures();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
    m_surface = surface;
    m_renderer = renderer;
    m_width = width;
    m_height = height;
    Image white(1, 1, {255, 255, 255, 255});
    m_white = makeTexture(m_renderer, white);
    return true;
}

void SdlRenderer::present(const DrawList& list) {
    // Offscreen, only the latest list is kept, and readPixels() draws it. After three calls and
    // one read just the third list is drawn, and the frame counter has moved by one.
    if (m_surface && !m_drawEveryFrame) {
        m_pending = list;
        m_hasPending = true;
        return;
    }
    draw(list);
}

void SdlRenderer::draw(const DrawList& list) {
    // Counted up before drawing, so that textures used now are stamped with this frame's number
    // and survive evict() below.
    ++m_frame;
    const Color c = list.clearColor;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(m_renderer);
    drawFigures(list.figures);
    const auto& cmds = list.commands;
    // No step in the loop header: one branch moves past a single command, the other past a whole
    // group.
    for (std::size_t i = 0; i < cmds.size();) {
        const DrawCommand& cmd = cmds[i];
        if (!cmd.clipped) {
            // What lies wholly off the screen is left out (a text's runs may reach past its box).
            if (cmd.kind == DrawKind::Text || cmd.angle != 0 || onScreen(cmd.dst, m_width, m_height)) {
                SDL_RenderSetClipRect(m_renderer, nullptr);
                drawCommand(cmd);
            }
            ++i;
            continue;
        }
        // Consecutive commands of one clip window are drawn together.
        std::size_t end = i + 1;
        // Only neighbours are joined, because drawing order must hold: windows A, A, B, A make
        // three groups. For soft edges the group is also the unit of fading, so overlapping
        // commands are mixed with the background once rather than one by one.
        while (end < cmds.size() && cmds[end].clipped && cmds[end].clip == cmd.clip &&
               cmds[end].softnessX == cmd.softnessX && cmds[end].softnessY == cmd.softnessY)
            ++end;
        drawClipped(cmds, i, end);
        i = end;
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderPresent(m_renderer);
    // Runs after the last use of the frame's textures, so none is destroyed while a command still
    // needs it.
    evict();
}

// Draws commands begin to end - 1, which must share one clip window and softness, since only the
// first one's values are read.
void SdlRenderer::drawClipped(const std::vector<DrawCommand>& cmds, std::size_t begin, std::size_t end) {
    const DrawCommand& first = cmds[begin];
    const SDL_Rect clip{static_cast<int>(std::floor(first.clip.x)), static_cast<int>(std::floor(first.clip.y)),
                        static_cast<int>(std::ceil(first.clip.w)), static_cast<int>(std::ceil(first.clip.h))};
    if (clip.w <= 0 || clip.h <= 0) return;
    // Fading needs direct access to the pixels, which only the offscreen surface gives. In a
    // window the edge stays hard.
    const bool soft = m_surface && (first.softnessX > 0 || first.softnessY > 0);
    SDL_Rect area{};
    const SDL_Rect screen{0, 0, m_width, m_height};
    std::vector<Uint32>& before = m_scratch->below;
    before.clear();
    if (soft && SDL_IntersectRect(&clip, &screen, &area)) {
        // Soft edges: what lay under the band is kept and mixed back in.
        SDL_RenderFlush(m_renderer);
        before.resize(static_cast<std::size_t>(area.w) * area.h);
        SDL_LockSurface(m_surface);
        // Copied row by row because the surface's pitch may be larger than the visible width.
        for (int y = 0; y < area.h; ++y)
            std::memcpy(&before[static_cast<std::size_t>(y) * area.w],
                        static_cast<const Uint8*>(m_surface->pixels) + (area.y + y) * m_surface->pitch + area.x * 4,
                        static_cast<std::size_t>(area.w) * 4);
        SDL_UnlockSurface(m_surface);
    }
    SDL_RenderSetClipRect(m_renderer, &clip);
    for (std::size_t k = begin; k < end; ++k) drawCommand(cmds[k]);
    // An empty buffer means that there is no softness or that the window lies off the screen, so
    // nothing needs mixing.
    if (before.empty()) return;
    SDL_RenderFlush(m_renderer);
    const float sx = first.softnessX, sy = first.softnessY;
    // Rises from 0 at the edge to 1 at `soft` pixels inside. A softness of 0 gives 1, which turns
    // off fading on that axis and avoids a division by zero. With softness 10, a pixel centre 2.5
    // inside gets 0.25, so a channel at 40 before and 200 after drawing ends at 40 + 160 * 0.25 =
    // 80.
    auto ramp = [](float inside, float soft) { return soft > 0 ? std::min(1.0f, inside / soft) : 1.0f; };
    SDL_LockSurface(m_surface);
    for (int y = 0; y < area.h; ++y) {
        const float py = static_cast<float>(area.y + y) + 0.5f;
        const float fy = ramp(std::min(py - first.clip.y, first.clip.bottom() - py), sy);
        auto* row = reinterpret_cast<Uint8*>(static_cast<Uint8*>(m_surface->pixels) + (area.y + y) * m_surface->pitch) +
                    area.x * 4;
        const auto* old = reinterpret_cast<const Uint8*>(&before[static_cast<std::size_t>(y) * area.w]);
        for (int x = 0; x < area.w; ++x) {
            const float px = static_cast<float>(area.x + x) + 0.5f;
            // The two axes multiply, so corners fade more than sides: 0.5 on both gives 0.25.
            const float f = fy * ramp(std::min(px - first.clip.x, first.clip.right() - px), sx);
            if (f >= 1) continue;
            for (int ch = 0; ch < 4; ++ch) {
                const float a = old[x * 4 + ch], b = row[x * 4 + ch];
                // The factor can be negative where rounding the window down took in a pixel whose
                // centre lies just outside it; such a pixel keeps its old value.
                row[x * 4 + ch] = static_cast<Uint8>(std::lround(a + (b - a) * std::max(0.0f, f)));
            }
        }
    }
    SDL_UnlockSurface(m_surface);
}

// Upright boxes use SDL's rectangle fill; turned ones stretch the white pixel over the box, tint
// it and rotate it.
void SdlRenderer::fill(const Rect& dst, float angle, Color color) {
    if (!m_white || color.a <= 0) return;
    if (angle == 0) {
        // An opaque fill is a plain copy of its colour: blending it would change nothing.
        const Uint8 alpha = channel(color.a);
        SDL_SetRenderDrawBlendMode(m_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(m_renderer, channel(color.r), channel(color.g), channel(color.b), alpha);
        const SDL_FRect d = toSdl(dst);
        SDL_RenderFillRectF(m_renderer, &d);
        return;
    }
    SDL_SetTextureColorMod(m_white, channel(color.r), channel(color.g), channel(color.b));
    SDL_SetTextureAlphaMod(m_white, channel(color.a));
    const SDL_FRect d = toSdl(dst);
    // The angle is in degrees, clockwise, and the null centre means turning about the middle of
    // the box.
    SDL_RenderCopyExF(m_renderer, m_white, nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::drawCommand(const DrawCommand& c) {
    switch (c.kind) {
        case DrawKind::Fill:
            fill(c.dst, c.angle, c.color);
            break;
        case DrawKind::Image: {
            // A command without a usable picture draws nothing, not even a placeholder.
            if (!c.image || c.image->empty()) break;
            SDL_Texture* t = imageTexture(*c.image, c.mode);
            if (!t) break;
            // The tint stays on the cached texture, so it is set before each copy; otherwise the
            // last command that used the picture would colour this one.
            SDL_SetTextureColorMod(t, channel(c.color.r), channel(c.color.g), channel(c.color.b));
            SDL_SetTextureAlphaMod(t, channel(c.color.a));
            const SDL_FRect d = toSdl(c.dst);
            // The source is at least one pixel on each side, so a very thin region still has
            // something to stretch.
            const SDL_Rect s{static_cast<int>(c.src.x), static_cast<int>(c.src.y),
                             std::max(1, static_cast<int>(std::lround(c.src.w))),
                             std::max(1, static_cast<int>(std::lround(c.src.h)))};
            // The software renderer clips only unrotated copies.
            if (c.angle == 0) SDL_RenderCopyF(m_renderer, t, &s, &d);
            else SDL_RenderCopyExF(m_renderer, t, &s, &d, c.angle, nullptr, SDL_FLIP_NONE);
            break;
        }
        case DrawKind::Placeholder:
            drawPlaceholder(c);
            break;
        case DrawKind::Text:
            drawText(c);
            break;
    }
}

// Stands in for a picture: a filled box, a bevel, then an optional caption and sprite name. Grey
// mode is worked out on the colour here, as there is no texture to convert.
void SdlRenderer::drawPlaceholder(const DrawCommand& c) {
    Color body = c.color;
    if (c.mode == DrawMode::Gray) {
        const float l = body.r * 0.299f + body.g * 0.587f + body.b * 0.114f;
        body = {l, l, l, body.a};
    }
    fill(c.dst, c.angle, body);
    // A box turned half round (a mirrored picture) stands as it did: it keeps its bevel and its
    // caption, which read the right way round.
    const bool upright = c.angle == 0 || std::fabs(std::fabs(c.angle) - 180.0f) < 1e-3f;
    // The bevel: light above and left, dark below and right (the other way round for a sunk
    // icon), as wide as the kind asks and at most a quarter of the box.
    int width = 2;
    if (c.placeholder == PlaceholderKind::Button) width = 3;
    if (c.placeholder == PlaceholderKind::Background) width = 1;
    // A button 10 wide and 40 high gets min(3, 10 / 4) = 2. A box under 4 pixels on its short side
    // gets 0 and so no bevel.
    width = std::min(width, static_cast<int>(std::min(c.dst.w, c.dst.h) / 4));
    if (upright && width >= 1) {
        const Color light{body.r + (1 - body.r) * 0.5f, body.g + (1 - body.g) * 0.5f, body.b + (1 - body.b) * 0.5f, body.a};
        const Color dark{body.r * 0.45f, body.g * 0.45f, body.b * 0.45f, body.a};
        const bool sunk = c.placeholder == PlaceholderKind::Icon;
        // The bevel's rings do not overlap: each colour is drawn in one batch.
        std::vector<SDL_FRect>& upper = m_scratch->upper;
        std::vector<SDL_FRect>& lower = m_scratch->lower;
        upper.clear();
        lower.clear();
        for (int i = 0; i < width; ++i) {
            const float k = static_cast<float>(i);
            const Rect r{c.dst.x + k, c.dst.y + k, c.dst.w - 2 * k, c.dst.h - 2 * k};
            // The bottom row takes both its corners and the other strips stop short of them. On a
            // 10 x 10 ring that is 10 + 9 lower and 9 + 8 upper pixels, exactly the 36 of the
            // outline. An overlap would show in translucent colours, which would blend twice
            // there.
            lower.push_back({r.x, r.bottom() - 1, r.w, 1});
            lower.push_back({r.right() - 1, r.y, 1, r.h - 1});
            upper.push_back({r.x, r.y, r.w - 1, 1});
            upper.push_back({r.x, r.y + 1, 1, r.h - 2});
        }
        fillRects(sunk ? light : dark, lower);
        fillRects(sunk ? dark : light, upper);
    }
    if (!c.caption.empty() && m_fonts && upright && c.dst.h >= 8 && c.dst.w >= 8) drawCaption(c, body);
    if (c.showName && !c.name.empty() && m_fonts && c.dst.h >= 6) {
        // The sprite's name, small, in the box's top left corner, kept inside the box.
        const float size = std::min(12.0f, std::floor(c.dst.h * 0.6f));
        SDL_Rect old;
        // An empty rectangle here means that no clipping is set. Otherwise the name is held inside
        // both the box and the current window, and the old clip is put back afterwards because
        // drawClipped() sets it only once for its whole group.
        SDL_RenderGetClipRect(m_renderer, &old);
        SDL_Rect box{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                     static_cast<int>(c.dst.h)};
        SDL_Rect inter = box;
        if (!SDL_RectEmpty(&old) && !SDL_IntersectRect(&old, &box, &inter)) return;
        SDL_RenderSetClipRect(m_renderer, &inter);
        drawString(c.name, size, c.dst.x + 2, c.dst.y + 1, {0, 0, 0, body.a * 0.8f});
        SDL_RenderSetClipRect(m_renderer, SDL_RectEmpty(&old) ? nullptr : &old);
    }
}

void SdlRenderer::drawCaption(const DrawCommand& c, Color body) {
    // Centred in the box, as large as fits on one line (at most 18 px, at least 8 px); a caption
    // too long for the box is cut at its edge.
    decodeUtf8(c.caption, m_scratch->chars);
    // The caption's width in ems, measured at 16 px, so that width at any size is unit * size.
    // Four full-width characters in a 60 x 30 box give min(18, 15) = 15 by height and 56 / 4 = 14
    // by width, so 14 is used. The shared character buffer is read to the end here, before
    // drawString() refills it.
    float unit = 0;
    for (char32_t ch : m_scratch->chars) unit += m_fonts->advance(ch, 16.0f) / 16.0f;
    float size = std::min(18.0f, std::floor(c.dst.h * 0.5f));
    if (unit > 0) size = std::min(size, std::floor((c.dst.w - 4) / unit));
    // The lower limit comes last and so wins over the fit, which is why a long caption can be
    // wider than its box.
    size = std::max(size, 8.0f);
    const float width = unit * size;
    SDL_Rect old;
    SDL_RenderGetClipRect(m_renderer, &old);
    SDL_Rect box{static_cast<int>(c.dst.x), static_cast<int>(c.dst.y), static_cast<int>(c.dst.w),
                 static_cast<int>(c.dst.h)};
    SDL_Rect inter = box;
    if (!SDL_RectEmpty(&old) && !SDL_IntersectRect(&old, &box, &inter)) return;
    SDL_RenderSetClipRect(m_renderer, &inter);
    // Never starts less than 2 px from the left edge, so a caption that is too long keeps its
    // beginning and loses its end.
    const float x = c.dst.x + std::max(2.0f, (c.dst.w - width) * 0.5f);
    const float y = c.dst.y + (c.dst.h - size) * 0.5f;
    // Dark words on a light box, light words on a dark one.
    const float light = body.r * 0.299f + body.g * 0.587f + body.b * 0.114f;
    // The ink takes over the body's alpha, so the caption fades with its box.
    const Color ink = light < 0.45f ? Color{0.96f, 0.93f, 0.86f, body.a} : Color{0.12f, 0.1f, 0.08f, body.a};
    drawString(c.caption, size, x, y, ink);
    SDL_RenderSetClipRect(m_renderer, SDL_RectEmpty(&old) ? nullptr : &old);
}

// The effect copies go down first and the text itself last, on top of them.
void SdlRenderer::drawText(const DrawCommand& c) {
    if (!m_fonts || c.fontSize <= 0) return;
    const float d = c.effectDistance;
    if (c.effect == TextEffect::Shadow) {
        drawRuns(c, d, d, &c.effectColor);
    } else if (c.effect == TextEffect::Outline) {
        // Eight shifted copies, four along the axes and four diagonal, make the outline. Each
        // costs another pass over the runs but no new textures, since they differ only in tint and
        // place.
        for (auto [ox, oy] : {std::pair{-d, 0.0f}, {d, 0.0f}, {0.0f, -d}, {0.0f, d}, {-d, -d}, {d, d}, {-d, d}, {d, -d}})
            drawRuns(c, ox, oy, &c.effectColor);
    }
    drawRuns(c, 0, 0, nullptr);
}

void SdlRenderer::drawRuns(const DrawCommand& c, float dx, float dy, const Color* override) {
    for (const TextRun& run : c.runs) {
        Color col = override ? *override : run.color;
        col.a *= c.color.a;
        if (!override) {
            col.r *= c.color.r, col.g *= c.color.g, col.b *= c.color.b;
        } else {
            col.a *= run.color.a;
        }
        drawString(run.text, c.fontSize, c.dst.x + run.x + dx, c.dst.y + run.y + dy, col);
    }
}

// Draws one line with its left edge at x and a line height of fontSize from y down. It uses
// m_fonts without a check, so callers test that first.
void SdlRenderer::drawString(const std::string& utf8, float fontSize, float x, float y, Color color) {
    // Must match the rounding and limits in FontLibrary, so that glyphs are drawn at the pixel
    // size their advances were measured at.
    const int px = std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
    std::u32string& chars = m_scratch->chars;
    decodeUtf8(utf8, chars);
    // Split into pieces that one face draws; each piece is placed at its own advance.
    std::size_t i = 0;
    float penX = x;
    while (i < chars.size()) {
        TTF_Font* face = m_fonts->faceFor(chars[i], px);
        std::size_t j = i + 1;
        while (j < chars.size() && m_fonts->faceFor(chars[j], px) == face) ++j;
        // The pen moves by the measured advances, not by the texture's width, so a piece that
        // cannot be drawn leaves a gap and the text after it keeps its place.
        float pieceW = 0;
        for (std::size_t k = i; k < j; ++k) pieceW += m_fonts->advance(chars[k], fontSize);
        if (face) {
            const bool fallback = face != m_fonts->cjkFace(px);
            encodeUtf8(std::u32string_view(chars).substr(i, j - i), m_scratch->piece);
            // Text textures are white and get their colour here, so one texture serves a string in
            // any colour, its shadow and outline included.
            if (CachedTexture* t = textTexture(m_scratch->piece, px, fallback)) {
                SDL_SetTextureColorMod(t->texture, channel(color.r), channel(color.g), channel(color.b));
                SDL_SetTextureAlphaMod(t->texture, channel(color.a));
                // Scales from the whole pixel size back to the size asked for: 15.6 is drawn at 16
                // and shrunk by 0.975.
                const float k = fontSize / static_cast<float>(px);
                const float h = static_cast<float>(t->h) * k;
                // The texture is as high as the face's line, often more than the font size, so it
                // is centred on the line: 20 high at size 16 starts 2 above y.
                const SDL_FRect d{penX, y + (fontSize - h) * 0.5f, static_cast<float>(t->w) * k, h};
                SDL_RenderCopyF(m_renderer, t->texture, nullptr, &d);
            }
        }
        penX += pieceW;
        i = j;
    }
}

// Sets colour and blending once for the whole list, which must not overlap itself if the colour is
// translucent.
void SdlRenderer::fillRects(Color color, const std::vector<SDL_FRect>& rects) {
    if (color.a <= 0 || rects.empty()) return;
    const Uint8 alpha = channel(color.a);
    SDL_SetRenderDrawBlendMode(m_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, channel(color.r), channel(color.g), channel(color.b), alpha);
    SDL_RenderFillRectsF(m_renderer, rects.data(), static_cast<int>(rects.size()));
}

SDL_Texture* SdlRenderer::imageTexture(const Image& image, DrawMode mode) {
    // Doubling the id leaves the lowest bit for the grey form: id 7 gives 14 in colour and 15 in
    // grey. A changed picture has a new id, so its old texture is not found again and ages out
    // through evict().
    const std::uint64_t key = image.id() * 2 + (mode == DrawMode::Gray ? 1 : 0);
    auto it = m_images.find(key);
    if (it != m_images.end()) {
        it->second.lastFrame = m_frame;
        return it->second.texture;
    }
    // The grey copy is made only on a miss and is gone once it has been uploaded.
    SDL_Texture* t = mode == DrawMode::Gray ? makeTexture(m_renderer, image.grayscale())
                                            : makeTexture(m_renderer, image);
    if (!t) {
        Log::error(std::string("SdlRenderer: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    m_images[key] = {t, image.width(), image.height(), m_frame};
    return t;
}

// Returns the cached texture of one piece of text, or null if it cannot be made. The cache keeps
// ownership, so use the result within the frame and do not hold on to it.
SdlRenderer::CachedTexture* SdlRenderer::textTexture(const std::string& text, int pixels, bool fallback) {
    std::string& key = m_scratch->key;
    key.clear();
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, pixels).ptr;
    // Size, face and text make up the key: "OK" at 16 px in the CJK face is "16c:OK". The letter
    // ends the number, so text that begins with digits cannot be mistaken for part of the size.
    key.append(digits, end).append(fallback ? "f:" : "c:").append(text);
    auto it = m_texts.find(key);
    if (it != m_texts.end()) {
        it->second.lastFrame = m_frame;
        return &it->second;
    }
    TTF_Font* face = nullptr;
    const std::u32string chars = decodeUtf8(text);  // a new texture: its drawing costs far more
    // The first character decides the face for the whole text, which holds because drawString()
    // passes pieces that share one face.
    if (!chars.empty()) face = m_fonts->faceFor(chars.front(), pixels);
    if (!face) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    // A failure is not cached, so the same text is tried again the next time it is drawn.
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, s);
    // The size is read before the surface that holds it is freed.
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto [pos, inserted] = m_texts.emplace(key, CachedTexture{t, w, h, m_frame});
    return &pos->second;
}

void SdlRenderer::evict() {
    // The counter is unsigned, so subtracting in the first 120 frames would wrap to a huge number
    // and evict everything.
    if (m_frame < kEvictAfterFrames) return;
    const std::uint64_t oldest = m_frame - kEvictAfterFrames;
    for (auto it = m_images.begin(); it != m_images.end();) {
        // At frame 500 the limit is 380: a texture last used in frame 379 goes, one used in frame
        // 380 stays.
        if (it->second.lastFrame < oldest) {
            SDL_DestroyTexture(it->second.texture);
            it = m_images.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        if (it->second.lastFrame < oldest) {
            SDL_DestroyTexture(it->second.texture);
            it = m_texts.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws a held-back list first. Reading again without a new present() draws nothing and returns
// the same pixels. If SDL cannot read them, the error is logged and a picture of the full size is
// still returned.
Image SdlRenderer::readPixels() {
    if (m_hasPending) {
        m_hasPending = false;
        draw(m_pending);
    }
    Image out(m_width, m_height);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), m_width * 4) != 0)
        Log::error(std::string("SdlRenderer: cannot read pixels: ") + SDL_GetError());
    return out;
}

bool SdlRenderer::writePng(const std::string& path, std::string* error) {
    return savePng(path, readPixels(), error);
}

// Uses a renderer for this one picture. present() may only store the list; the read inside
// writePng() then draws it, so both calls are needed and in this order.
bool renderToPng(const DrawList& list, const FontLibrary* fonts, const std::string& path, std::string* error) {
    auto r = SdlRenderer::createOffscreen(list.width, list.height, fonts, error);
    if (!r) return false;
    r->present(list);
    return r->writePng(path, error);
}

}  // namespace platform::render
