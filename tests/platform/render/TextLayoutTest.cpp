#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/TextLayout.h"

using namespace platform;
using namespace platform::render;

namespace {

// CJK characters 1 em wide, others half an em: exact widths, no font needed.
const FixedMeasurer kMeasure;

std::vector<std::string> lineTexts(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& line : r.lines) {
        std::string s;
        for (const auto& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

TextLayoutResult wrap(const std::string& text, float fontSize, float width) {
    TextStyle style;
    style.fontSize = fontSize;
    style.lineWidth = width;
    return layoutText(text, style, kMeasure);
}

}  // namespace

TEST(TextMarkup, NestedColoursAndPlainText) {
    const Color base{1, 1, 1, 0.5f};
    auto chars = parseMarkup("a[ff0000]b[00FF00]c[-]d[-]e", base, true);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(chars[2].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(chars[3].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(chars[4].color, base);
}

// Text a player wrote keeps the label's colour: the codes in it colour nothing.
TEST(TextMarkup, WithMarkupOffCodesColourNothing) {
    const Color base{1, 1, 1, 1};
    const auto chars = parseMarkup("[ff0000]林远[-]", base, false);
    ASSERT_EQ(chars.size(), 2u);
    for (const auto& c : chars) EXPECT_EQ(c.color, base);
}

TEST(TextMarkup, MalformedTagsStayTextAndMarkupCanBeSwitchedOff) {
    struct Case {
        const char* text;
        bool markup;
        const char* plain;
    } cases[] = {
        {"[ff00zz]x", true, "[ff00zz]x"},
        {"[ff00]x", true, "[ff00]x"},
        {"x[-]y", true, "xy"},  // nothing open: dropped
        {"[abcdef", true, "[abcdef"},
        {"[ff0000]red[-]", false, "red"},  // a player's codes are taken out, never drawn
        {"[b]bold[/b]", true, "[b]bold[/b]"},
    };
    for (const auto& c : cases) {
        std::u32string plain;
        for (const auto& sc : parseMarkup(c.text, Color{}, c.markup)) plain.push_back(sc.code);
        EXPECT_EQ(encodeUtf8(plain), c.plain) << c.text;
    }
}

TEST(TextMarkup, RunsFollowColourChanges) {
    TextStyle style;
    style.fontSize = 10;
    auto r = layoutText("[ff0000]攻击[-]+50", style, kMeasure);
    ASSERT_EQ(r.lineCount(), 1);
    ASSERT_EQ(r.lines[0].runs.size(), 2u);
    EXPECT_EQ(r.lines[0].runs[0].text, "攻击");
    EXPECT_EQ(r.lines[0].runs[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(r.lines[0].runs[1].text, "+50");
    EXPECT_FLOAT_EQ(r.lines[0].runs[1].x, 20);
    EXPECT_FLOAT_EQ(r.width, 35);
}

TEST(TextWrap, MixedChineseAndLatinAtAWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        // Chinese breaks between any two characters.
        {"一二三四五六", 40, {"一二三四", "五六"}},
        // A Latin word stays whole and moves to the next line.
        {"获得VIP奖励", 30, {"获得", "VIP奖", "励"}},
        // Spaces are break points and vanish at the break.
        {"hello world", 30, {"hello", "world"}},
        // Closing punctuation never starts a line; it takes the last character along.
        {"一二三，四", 30, {"一二", "三，四"}},
        // Opening punctuation never ends a line.
        {"一二《三》", 30, {"一二", "《三》"}},
        // A word longer than the line is cut where it reaches the edge.
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        // Explicit breaks always break; the empty line between stays.
        {"一\n\n二", 100, {"一", "", "二"}},
        // No width: only "\n" breaks.
        {"一二三四五六七八", 0, {"一二三四五六七八"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lineTexts(wrap(c.text, 10, c.width)), c.lines) << c.text << " at " << c.width;
    }
}

TEST(TextWrap, ColourSurvivesALineBreak) {
    auto r = wrap("[00ff00]一二三[-]四", 10, 20);
    ASSERT_EQ(r.lineCount(), 2);
    EXPECT_EQ(r.lines[1].runs[0].text, "三");
    EXPECT_EQ(r.lines[1].runs[0].color, (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(r.lines[1].runs[0].y, 10);
    EXPECT_EQ(r.lines[1].runs[1].text, "四");
    EXPECT_EQ(r.lines[1].runs[1].color, (Color{}));
}

TEST(TextSize, EmptyAndNewlineOnlyTexts) {
    struct Case {
        const char* text;
        int lines;
        float width, height;
    } cases[] = {
        {"", 0, 0, 0},
        {"\n", 2, 0, 20},
        {"\n\n", 3, 0, 30},
        {"[ff0000][-]", 0, 0, 0},  // markup alone prints nothing
        {"ab", 1, 10, 10},
    };
    for (const auto& c : cases) {
        auto r = wrap(c.text, 10, 0);
        EXPECT_EQ(r.lineCount(), c.lines) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(r.width, c.width) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(r.height, c.height) << '"' << c.text << '"';
    }
}

TEST(TextSize, LineSpacingAndMaxLines) {
    TextStyle style;
    style.fontSize = 10;
    style.spacingY = 4;
    style.lineWidth = 20;
    auto r = layoutText("一二三四五六", style, kMeasure);
    EXPECT_EQ(r.lineCount(), 3);
    EXPECT_FLOAT_EQ(r.height, 38);
    style.maxLines = 2;
    r = layoutText("一二三四五六", style, kMeasure);
    EXPECT_EQ(r.lineCount(), 2);
    EXPECT_TRUE(r.truncated);
    EXPECT_FLOAT_EQ(r.height, 24);
}

TEST(TextShrink, ShrinksUntilTheTextFitsTheBox) {
    TextStyle style;
    style.fontSize = 20;
    style.overflow = Overflow::Shrink;
    style.maxWidth = 50;  // unwrapped: fit the width
    auto r = layoutText("一二三四五", style, kMeasure);
    EXPECT_FLOAT_EQ(r.fontSize, 10);
    EXPECT_FLOAT_EQ(r.width, 50);

    style.maxWidth = 0;
    style.lineWidth = 40;  // wrapped: fit the height
    style.maxHeight = 20;
    r = layoutText("一二三四五六七八", style, kMeasure);
    EXPECT_LE(r.height, 20.0f);
    EXPECT_FALSE(r.truncated);
    EXPECT_FLOAT_EQ(r.fontSize, 10);  // 4 per line, 2 lines of 10

    // Text that fits keeps its size; the minimum size is a floor.
    style.maxHeight = 100;
    EXPECT_FLOAT_EQ(layoutText("一", style, kMeasure).fontSize, 20);
    style.maxHeight = 1;
    style.minFontSize = 8;
    EXPECT_FLOAT_EQ(layoutText("一二三四五六七八", style, kMeasure).fontSize, 8);
}

TEST(TextShrink, SizesOutOfRangeAreTamed) {
    TextStyle style;
    style.overflow = Overflow::Shrink;
    style.maxHeight = 10;
    style.lineWidth = 100;
    for (float size : {1e30f, -5.0f, std::nanf(""), 0.0f}) {
        style.fontSize = size;
        const auto r = layoutText("一二三", style, kMeasure);  // finishes, and quickly
        EXPECT_LE(r.fontSize, 1024) << size;
        EXPECT_TRUE(std::isfinite(r.height)) << size;
    }
}

TEST(TextUtf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xE4\xB8"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
    EXPECT_EQ(decodeUtf8("中文"), U"中文");
    EXPECT_EQ(encodeUtf8(U"中a😀"), "中a😀");
}
