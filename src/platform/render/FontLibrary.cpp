/*
 * Finds the font files on the system, opens one SDL_ttf face per file and pixel size, and answers
 * which face draws a code point and how far it moves the pen. Until open() has succeeded there is
 * no path, so face() gives null and advance() works from estimates. The const lookups fill mutable
 * caches without a lock, so calls must not overlap between threads. Faces handed out remain the
 * library's own and die with it.
 */
#include "platform/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform::render {

namespace {
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 512;

// Rounds to the nearest whole size, then clamps: 15.6 gives 16, while 0.3 rounds to 0 and is
// raised to 1. The floor keeps advance() from dividing by zero.
int pixels(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), kMinPixels, kMaxPixels);
}

// With the error_code overload a path that cannot be examined counts as not found instead of
// throwing. An empty string means that none matched.
std::string firstExisting(const std::vector<std::string>& paths) {
    std::error_code ec;
    for (const auto& p : paths)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}
}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Faces have to be closed before TTF_Quit(). Null entries are remembered failures from face().
    for (auto& [key, font] : m_faces)
        if (font) TTF_CloseFont(font);
    if (m_ttfStarted) TTF_Quit();
}

std::vector<std::string> FontLibrary::defaultCjkPaths() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
            "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};
}

std::vector<std::string> FontLibrary::defaultFallbackPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
}

bool FontLibrary::open(std::string* error) {
    return open(defaultCjkPaths(), defaultFallbackPaths(), error);
}

bool FontLibrary::open(const std::vector<std::string>& cjkPaths,
                       const std::vector<std::string>& fallbackPaths, std::string* error) {
    const std::string cjk = firstExisting(cjkPaths);
    if (cjk.empty()) {
        std::string looked;
        for (const auto& p : cjkPaths) looked += (looked.empty() ? "" : ", ") + p;
        if (error)
            *error = "no CJK font found (looked for " + looked +
                     "); install the package fonts-wqy-microhei";
        return false;
    }
    // The flag pairs one TTF_Init() with the one TTF_Quit() in the destructor, however often
    // open() is called.
    if (!m_ttfStarted) {
        if (TTF_Init() != 0) {
            if (error) *error = std::string("cannot start the font engine: ") + TTF_GetError();
            return false;
        }
        m_ttfStarted = true;
    }
    // The face must really open, not just exist.
    TTF_Font* probe = TTF_OpenFontIndex(cjk.c_str(), 16, 0);
    if (!probe) {
        if (error) *error = "cannot open the CJK font " + cjk + ": " + TTF_GetError();
        return false;
    }
    TTF_CloseFont(probe);
    // Stored only after the probe has opened, so a failed call leaves the earlier paths as they
    // were.
    m_cjkPath = cjk;
    m_fallbackPath = firstExisting(fallbackPaths);
    if (m_fallbackPath.empty()) Log::warning("FontLibrary: no fallback font found; CJK face only");
    return true;
}

TTF_Font* FontLibrary::face(bool fallback, int pixelSize) const {
    const std::string& path = fallback ? m_fallbackPath : m_cjkPath;
    if (path.empty()) return nullptr;
    const auto key = std::make_pair(fallback, pixelSize);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f) Log::error("FontLibrary: cannot open " + path + ": " + TTF_GetError());
    // A failure is cached as null too, so a size that cannot be opened is tried and logged once,
    // not for every glyph.
    m_faces.emplace(key, f);
    return f;
}

TTF_Font* FontLibrary::faceFor(char32_t codePoint, int pixelSize) const {
    TTF_Font* cjk = face(false, pixelSize);
    auto it = m_faceKind.find(codePoint);
    if (it == m_faceKind.end()) {
        // Which face has a glyph does not depend on the size.
        TTF_Font* fb = face(true, pixelSize);
        const int kind = cjk && TTF_GlyphIsProvided32(cjk, codePoint) ? 0
                         : fb && TTF_GlyphIsProvided32(fb, codePoint) ? 1
                                                                       : 2;
        it = m_faceKind.emplace(codePoint, kind).first;
    }
    return it->second == 1 ? face(true, pixelSize) : cjk;
}

float FontLibrary::advance(char32_t codePoint, float fontSize) const {
    if (fontSize <= 0) return 0;
    const int px = pixels(fontSize);
    // The size takes the low 16 bits, which 512 fits easily, and the code point the bits above:
    // 'A' (65) at 16 px gives 65 * 65536 + 16 = 4259856.
    const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint64_t>(px);
    auto it = m_advances.find(key);
    float adv = 0;
    if (it != m_advances.end()) {
        adv = it->second;
    } else {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
        TTF_Font* f = faceFor(codePoint, px);
        // Without metrics the width is estimated: a full em for CJK, half an em for the rest. The
        // estimate is cached like a measured value.
        if (f && TTF_GlyphMetrics32(f, codePoint, &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
        else adv = isCjk(codePoint) ? static_cast<float>(px) : px * 0.5f;
        m_advances.emplace(key, adv);
    }
    // Measured at whole pixels, scaled back to the size asked for.
    return adv * fontSize / static_cast<float>(px);
}

// The returned advances are dropped; the call matters for the caches it fills and the faces it
// opens on the way.
void FontLibrary::warm(std::string_view utf8Characters, int pixelSize) const {
    for (char32_t c : decodeUtf8(utf8Characters)) advance(c, static_cast<float>(pixelSize));
}

}  // namespace platform::render
