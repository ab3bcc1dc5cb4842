#pragma once
// The SDL2 backend: draws a draw list into a window or into an offscreen
// surface (the software renderer; needs no display), which can be read back
// and written to PNG. Soft clip edges show on the offscreen surface; a
// window clips hard. Nobody looks at an offscreen surface until it is read, so
// it keeps the last list presented and draws it only then. The window can be
// resized by the player; resize() takes the new size.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::render {

class FontLibrary;

class SdlRenderer final : public Renderer {
public:
    // `fonts` may be null (texts are then left out); it must outlive the renderer.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, const FontLibrary* fonts,
                                                        std::string* error);
    static std::unique_ptr<SdlRenderer> createWindow(const std::string& title, int width, int height,
                                                     const FontLibrary* fonts, std::string* error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void present(const DrawList& list) override;
    // Offscreen: every list is drawn as it is presented, as a window draws it, instead of when
    // the pixels are read (to time drawn frames).
    void setDrawEveryFrame(bool on) { m_drawEveryFrame = on; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // A window takes the size of its drawing area now (the arguments are what the window
    // reported; the drawing area may differ on a high-density display); an offscreen surface
    // is made anew at `width` x `height`. False, with the size unchanged, when it cannot be.
    bool resize(int width, int height, std::string* error = nullptr);
    // What the last frame drew.
    Image readPixels();
    bool writePng(const std::string& path, std::string* error);
    // Frames drawn so far (offscreen: the frames that were read).
    std::uint64_t framesDrawn() const { return m_frame; }

private:
    // Buffers reused from frame to frame (SdlScratch.h).
    struct Scratch;

    SdlRenderer();

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
    };

    void draw(const DrawList& list);
    void drawCommand(const DrawCommand& c);
    void drawPlaceholder(const DrawCommand& c);
    // The 3D placeholder figures, drawn before the commands (SdlFigures.cpp).
    void drawFigures(const std::vector<FigureCommand>& figures);
    void fillPolygon(std::span<const SDL_FPoint> pts, Color color);
    // Draws commands that share a clip window; on the offscreen surface the
    // window's soft edges fade what the commands drew into what lay below.
    void drawClipped(const std::vector<DrawCommand>& cmds, std::size_t begin, std::size_t end);
    void fill(const Rect& dst, float angle, Color color);
    // Unturned rectangles of one colour in one batch.
    void fillRects(Color color, const std::vector<SDL_FRect>& rects);
    void drawText(const DrawCommand& c);
    void drawRuns(const DrawCommand& c, float dx, float dy, const Color* override);
    void drawString(const std::string& utf8, float fontSize, float x, float y, Color color);
    void drawCaption(const DrawCommand& c, Color body);
    SDL_Texture* imageTexture(const Image& image, DrawMode mode);
    CachedTexture* textTexture(const std::string& text, int pixels, bool fallback);
    void evict();
    // The white texture and every cached texture belong to the SDL renderer they were made by.
    void dropTextures();

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_white = nullptr;
    const FontLibrary* m_fonts = nullptr;
    bool m_videoStarted = false;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_frame = 0;
    // Offscreen: the list presented and not drawn yet.
    DrawList m_pending;
    bool m_hasPending = false;
    bool m_drawEveryFrame = false;
    std::unordered_map<std::uint64_t, CachedTexture> m_images;
    std::unordered_map<std::string, CachedTexture> m_texts;
    std::unique_ptr<Scratch> m_scratch;
};

// Draws one list offscreen at its own size and writes it to a PNG file.
bool renderToPng(const DrawList& list, const FontLibrary* fonts, const std::string& path,
                 std::string* error);

}  // namespace platform::render
