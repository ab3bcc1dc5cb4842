#pragma once
// The label text engine: colour markup, our own CJK line breaking, shrink to
// fit and the processed (printed) size. Works in font pixels: a font of size
// N has lines N high; widths come from a GlyphMeasurer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform::render {

class GlyphMeasurer {
public:
    virtual ~GlyphMeasurer() = default;
    // Horizontal advance of one code point at a font size, in pixels.
    virtual float advance(char32_t codePoint, float fontSize) const = 0;
    // Prepares a character set at a size before labels need it (a font's glyph cache);
    // nothing for measurers without one.
    virtual void warm(std::string_view /*utf8Characters*/, int /*pixelSize*/) const {}
};

// Every code point is `fullWidth` × size wide when CJK, else `halfWidth` × size.
// Exact and font-free: layout tests and headless measuring use it.
class FixedMeasurer final : public GlyphMeasurer {
public:
    explicit FixedMeasurer(float fullWidth = 1.0f, float halfWidth = 0.5f)
        : m_full(fullWidth), m_half(halfWidth) {}
    float advance(char32_t codePoint, float fontSize) const override;

private:
    float m_full;
    float m_half;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

bool isCjk(char32_t c);
// Characters that may not begin a line (closing punctuation) or end one (opening).
bool isLineStartForbidden(char32_t c);
bool isLineEndForbidden(char32_t c);

struct StyledChar {
    char32_t code = 0;
    Color color;
};

// Splits "[rrggbb]…[-]" colour markup (nested, hex in either case) from the
// text. A "[-]" with nothing open is dropped; any other bracket stays text.
// With `markup` false (text a player wrote) the tags are taken out all the same
// and every character keeps the base colour: codes are never drawn as text.
std::vector<StyledChar> parseMarkup(std::string_view text, Color base, bool markup);
// The text without its markup.
std::string stripMarkup(std::string_view text);

enum class Overflow {
    Clamp,   // lines past the box height or line count are dropped
    Shrink,  // the font shrinks until the text fits the box
};

struct TextStyle {
    float fontSize = 16;
    Color color;
    bool markup = true;
    float lineWidth = 0;  // wrap width in pixels; 0 wraps only at "\n"
    int maxLines = 0;     // 0: no limit
    float maxHeight = 0;  // box height for Shrink and Clamp; 0: no limit
    float maxWidth = 0;   // box width that Shrink fits unwrapped text into; 0: no limit
    float spacingX = 0;   // extra pixels after each character
    float spacingY = 0;   // extra pixels between lines
    Overflow overflow = Overflow::Clamp;
    float minFontSize = 1;
};

struct TextLine {
    std::vector<TextRun> runs;  // runs' x from the line start, y from the text top
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float fontSize = 0;  // size used, after any shrinking
    float width = 0;     // printed size: widest line by the height of all lines
    float height = 0;
    bool truncated = false;  // some text did not fit and was dropped
    int lineCount() const { return static_cast<int>(lines.size()); }
};

TextLayoutResult layoutText(std::string_view text, const TextStyle& style,
                            const GlyphMeasurer& measurer);

}  // namespace platform::render
