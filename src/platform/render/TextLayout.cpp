/*
 * Turns UTF-8 text with colour tags into positioned lines made of single-colour runs. layoutText
 * parses the text once into coloured code points, then lays them out at one font size; in shrink
 * mode it repeats the layout at smaller sizes until the result fits or the minimum is reached.
 * Line breaking yields indices into the parsed characters, and the runs are built from those
 * indices afterwards. Both steps take character widths from the same function, so run positions
 * agree with the widths that decided the breaks.
 */
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

// Slack for rounding in summed widths and heights; without it, text exactly as wide as its limit
// could wrap or shrink.
constexpr float kEps = 1e-3f;

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// "[rrggbb]" at `i`: the colour, keeping the alpha of `base`.
bool colourTag(const std::u32string& s, std::size_t i, Color base, Color& out) {
    if (i + 8 > s.size() || s[i] != '[' || s[i + 7] != ']') return false;
    int v[6];
    for (int k = 0; k < 6; ++k) {
        v[k] = hexValue(s[i + 1 + k]);
        if (v[k] < 0) return false;
    }
    // Written only once all six digits have parsed, so a failed tag leaves `out` untouched.
    // "[ff8000]" gives 1, 128/255 and 0.
    out = {(v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
           base.a};
    return true;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

// A piece that is kept on one line unless it is too wide for a line by itself. The range is half
// open and indexes the whole character list given to Breaker, not an offset from the paragraph's
// start.
struct Unit {
    std::size_t begin = 0, end = 0;  // in the paragraph's characters
    float width = 0;
    bool space = false;
};

// Greedy line breaker. It keeps references, so the characters, style and measurer must outlive it.
// run() moves the lines out and is meant to be called once; width() does not depend on them and
// stays usable afterwards.
class Breaker {
public:
    Breaker(const std::vector<StyledChar>& chars, float size, const TextStyle& style,
            const GlyphMeasurer& measurer)
        : m_chars(chars), m_size(size), m_style(style), m_measurer(measurer) {}

    std::vector<std::vector<std::size_t>> run() {
        std::size_t start = 0;
        // Runs one step past the end so that the last paragraph is closed too. "a\n" therefore
        // gives two lines, the second one empty.
        for (std::size_t i = 0; i <= m_chars.size(); ++i) {
            if (i == m_chars.size() || m_chars[i].code == '\n') {
                paragraph(start, i);
                start = i + 1;
            }
        }
        return std::move(m_lines);
    }

    // The spacing is added after every character, so a line's width includes it after the last one
    // as well.
    float width(std::size_t i) const {
        return m_measurer.advance(m_chars[i].code, m_size) + m_style.spacingX;
    }

private:
    // Spaces wait in `pending` until another word joins the line, so a wrap drops them. With 10
    // per character and a limit of 50, "aaa bbb" needs 30 + 10 + 30 = 70: the line ends after
    // "aaa", the space is discarded and "bbb" starts the next line.
    void paragraph(std::size_t begin, std::size_t end) {
        const std::vector<Unit> units = split(begin, end);
        std::vector<std::size_t> line;
        float lineW = 0;
        std::vector<std::size_t> pending;  // spaces waiting for the next word
        float pendingW = 0;
        bool continuation = false;
        const float limit = m_style.lineWidth;

        auto finish = [&] {
            m_lines.push_back(std::move(line));
            line.clear();
            lineW = 0;
            pending.clear();
            pendingW = 0;
            // Set by wrapping only, so spaces typed at the start of a paragraph survive while
            // those after a wrap do not.
            continuation = true;
        };
        auto place = [&](const Unit& u) {
            for (std::size_t k : pending) line.push_back(k);
            lineW += pendingW;
            pending.clear();
            pendingW = 0;
            if (limit > 0 && u.width > limit + kEps && line.empty()) {
                // A word longer than the line is cut where it reaches the edge.
                for (std::size_t k = u.begin; k < u.end; ++k) {
                    const float w = width(k);
                    // The check for an empty line puts at least one character on each line, even
                    // one wider than the limit. Seven characters of 10 at a limit of 30 are cut
                    // into 3, 3 and 1; the last line stays open for the words that follow.
                    if (!line.empty() && lineW + w > limit + kEps) finish();
                    line.push_back(k);
                    lineW += w;
                }
                return;
            }
            for (std::size_t k = u.begin; k < u.end; ++k) line.push_back(k);
            lineW += u.width;
        };

        for (const Unit& u : units) {
            if (u.space) {
                if (line.empty() && continuation) continue;  // no spaces at a wrapped line's start
                for (std::size_t k = u.begin; k < u.end; ++k) pending.push_back(k);
                pendingW += u.width;
                continue;
            }
            if (limit > 0 && !line.empty() && lineW + pendingW + u.width > limit + kEps) finish();
            place(u);
        }
        // Trailing spaces of a paragraph's last line are kept only when the line
        // does not wrap, so that measured text matches what was typed.
        if (limit <= 0) {
            for (std::size_t k : pending) line.push_back(k);
        }
        // Also reached for an empty paragraph, which is how blank lines keep their height.
        m_lines.push_back(std::move(line));
    }

    std::vector<Unit> split(std::size_t begin, std::size_t end) const {
        std::vector<Unit> units;
        std::size_t i = begin;
        while (i < end) {
            const char32_t c = m_chars[i].code;
            Unit u;
            u.begin = i;
            if (isSpace(c)) {
                u.space = true;
                ++i;
            } else if (isCjk(c)) {
                ++i;
            } else {
                while (i < end && !isSpace(m_chars[i].code) && !isCjk(m_chars[i].code)) ++i;
            }
            u.end = i;
            for (std::size_t k = u.begin; k < u.end; ++k) u.width += width(k);

            // Glues a unit to its neighbour where a break would strand punctuation: "中，文" becomes
            // "中，" and "文", and "（中" stays whole. The previous unit grows in place, so several
            // marks in a row chain together. A space between them prevents the gluing.
            if (!u.space && !units.empty() && !units.back().space) {
                Unit& prev = units.back();
                const bool closes = isLineStartForbidden(m_chars[u.begin].code);
                const bool opens = isLineEndForbidden(m_chars[prev.end - 1].code);
                if (closes || opens) {
                    prev.end = u.end;
                    prev.width += u.width;
                    continue;
                }
            }
            units.push_back(u);
        }
        return units;
    }

    const std::vector<StyledChar>& m_chars;
    float m_size;
    const TextStyle& m_style;
    const GlyphMeasurer& m_measurer;
    std::vector<std::vector<std::size_t>> m_lines;
};

TextLayoutResult layoutAt(const std::vector<StyledChar>& chars, float size, const TextStyle& style,
                          const GlyphMeasurer& measurer) {
    TextLayoutResult result;
    result.fontSize = size;
    if (chars.empty()) return result;

    Breaker breaker(chars, size, style, measurer);
    const auto lines = breaker.run();
    const float lineStep = size + style.spacingY;
    std::size_t keep = lines.size();
    if (style.maxLines > 0) keep = std::min<std::size_t>(keep, style.maxLines);
    if (style.maxHeight > 0 && lineStep > 0) {
        // Solves n * size + (n - 1) * spacing <= maxHeight for n. With size 20, spacing 4 and
        // height 70, 74 / 24 gives 3 lines, which take 68. At least one line is kept, however low
        // the box.
        const auto fit = static_cast<std::size_t>(
            std::max(1.0f, std::floor((style.maxHeight + style.spacingY + kEps) / lineStep)));
        keep = std::min(keep, fit);
    }
    // fits() counts dropped lines as a failure, so shrinking goes on until every line is kept or
    // the minimum size is reached.
    result.truncated = keep < lines.size();

    for (std::size_t li = 0; li < keep; ++li) {
        TextLine line;
        const float y = static_cast<float>(li) * lineStep;
        float x = 0;
        std::u32string run;
        Color runColor;
        float runX = 0;
        auto flush = [&] {
            if (!run.empty()) line.runs.push_back({encodeUtf8(run), runColor, runX, y});
            run.clear();
        };
        for (std::size_t k : lines[li]) {
            const StyledChar& sc = chars[k];
            // A run ends where the colour changes, and runX remembers where the new one starts. A
            // red "ab" followed by a plain "c" gives two runs, the second at the combined width of
            // "a" and "b".
            if (run.empty() || !(sc.color == runColor)) {
                flush();
                runColor = sc.color;
                runX = x;
            }
            run.push_back(sc.code);
            x += breaker.width(k);
        }
        flush();
        line.width = x;
        result.width = std::max(result.width, x);
        result.lines.push_back(std::move(line));
    }
    const auto n = static_cast<float>(result.lines.size());
    result.height = n * size + std::max(0.0f, n - 1) * style.spacingY;
    return result;
}

// The wrap width takes precedence over maxWidth, and a limit of zero or less means none. The width
// is checked even for wrapped text, since a single character can be wider than the line.
bool fits(const TextLayoutResult& r, const TextStyle& style) {
    if (r.truncated) return false;
    const float widthLimit = style.lineWidth > 0 ? style.lineWidth : style.maxWidth;
    if (widthLimit > 0 && r.width > widthLimit + kEps) return false;
    return style.maxHeight <= 0 || r.height <= style.maxHeight + kEps;
}

}  // namespace

float FixedMeasurer::advance(char32_t codePoint, float fontSize) const {
    return (isCjk(codePoint) ? m_full : m_half) * fontSize;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    decodeUtf8(text, out);
    return out;
}

// The lead byte gives the sequence length and the smallest value that length may encode. The bytes
// E4 B8 AD become 4, then 0x138, then U+4E2D. Malformed input never fails: it yields replacement
// characters.
void decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (n & 0x3F);
        }
        // Refuses cut-off sequences, overlong forms (C0 80 gives 0, below its minimum of 0x80),
        // surrogates and values past the Unicode range. Only one byte is skipped, so a valid
        // character right after the bad byte is still found.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    encodeUtf8(text, out);
    return out;
}

void encodeUtf8(std::u32string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

// Decides both the width class in FixedMeasurer and where lines may break: next to any of these
// characters, except where the punctuation rules forbid it. Curly quotes and the long dash lie
// outside these ranges and count as word characters.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // extension planes
}

bool isLineStartForbidden(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"，。、；：？！）」』】》〉〕］｝”’…—·．％,.;:!?)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool isLineEndForbidden(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Colour tags nest: each one pushes a colour and "[-]" returns to the one before; a surplus "[-]"
// is swallowed. Tags are removed whatever `markup` says; the flag only decides whether their
// colours apply. A bracket that starts no valid tag stays as text.
std::vector<StyledChar> parseMarkup(std::string_view text, Color base, bool markup) {
    const std::u32string s = decodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(s.size());
    std::vector<Color> stack;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Dropped so that "\r\n" counts as a single line break.
        if (s[i] == '\r') continue;
        if (s[i] == '[') {
            Color c;
            if (colourTag(s, i, base, c)) {
                stack.push_back(c);
                // Together with the loop's own step this skips the tag's eight characters.
                i += 7;
                continue;
            }
            if (i + 2 < s.size() && s[i + 1] == '-' && s[i + 2] == ']') {
                if (!stack.empty()) stack.pop_back();
                i += 2;
                continue;
            }
        }
        out.push_back({s[i], !markup || stack.empty() ? base : stack.back()});
    }
    return out;
}

// Uses the same parser as the layout, so both agree on what is a tag; the colours are thrown away.
std::string stripMarkup(std::string_view text) {
    std::u32string plain;
    for (const StyledChar& c : parseMarkup(text, Color{}, true)) plain.push_back(c.code);
    return encodeUtf8(plain);
}

TextLayoutResult layoutText(std::string_view text, const TextStyle& style,
                            const GlyphMeasurer& measurer) {
    const std::vector<StyledChar> chars = parseMarkup(text, style.color, style.markup);
    // Sizes come from scales that code (and data) set: keep them in a sane range.
    constexpr float kMaxFontSize = 1024;
    // NaN and infinity become 0, because clamping would let NaN through.
    float size = std::isfinite(style.fontSize) ? std::clamp(style.fontSize, 0.0f, kMaxFontSize) : 0.0f;
    TextLayoutResult r = layoutAt(chars, size, style, measurer);
    if (style.overflow != Overflow::Shrink) return r;
    const float minSize = std::max(style.minFontSize, 1.0f);
    // Tries every step because wrapping changes with the size. From 14.5 with a minimum of 12 it
    // tries 13.5, 12.5 and 12. Text that does not fit even then is returned at the minimum size,
    // and a size already below the minimum is not raised.
    while (!fits(r, style) && size > minSize) {
        size = std::max(minSize, size - 1);
        r = layoutAt(chars, size, style, measurer);
    }
    return r;
}

}  // namespace platform::render
