#pragma once
// Fonts through SDL2_ttf: a CJK face (WenQuanYi Micro Hei from the system)
// and a Latin fallback for what the CJK face lacks. Faces are opened per pixel
// size on demand; advances are cached.

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

class FontLibrary final : public GlyphMeasurer {
public:
    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Where the CJK face and the fallback are looked for, in order.
    static std::vector<std::string> defaultCjkPaths();
    static std::vector<std::string> defaultFallbackPaths();

    // Opens the first CJK face and fallback that exist. Without a CJK face this
    // fails with a message that says what was looked for and how to fix it.
    bool open(std::string* error);
    bool open(const std::vector<std::string>& cjkPaths,
              const std::vector<std::string>& fallbackPaths, std::string* error);
    bool isOpen() const { return !m_cjkPath.empty(); }
    const std::string& cjkPath() const { return m_cjkPath; }
    const std::string& fallbackPath() const { return m_fallbackPath; }

    float advance(char32_t codePoint, float fontSize) const override;

    // The face that draws `codePoint` at `pixelSize`: the CJK face when it has
    // the glyph, else the fallback, else the CJK face (which shows its box).
    TTF_Font* faceFor(char32_t codePoint, int pixelSize) const;
    TTF_Font* cjkFace(int pixelSize) const { return face(false, pixelSize); }

    // Fills the glyph cache for a character set at a size (start-up warm-up).
    void warm(std::string_view utf8Characters, int pixelSize) const override;

private:
    TTF_Font* face(bool fallback, int pixelSize) const;

    std::string m_cjkPath;
    std::string m_fallbackPath;
    bool m_ttfStarted = false;
    mutable std::map<std::pair<bool, int>, TTF_Font*> m_faces;
    mutable std::unordered_map<std::uint64_t, float> m_advances;
    mutable std::unordered_map<char32_t, int> m_faceKind;  // 0 CJK face, 1 fallback, 2 neither
};

}  // namespace platform::render
