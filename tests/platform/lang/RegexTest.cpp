#include "platform/lang/Regex.h"

#include <gtest/gtest.h>

using namespace platform::lang;

TEST(Regex, AllDigits) {
    struct Case { const char* text; bool expected; };
    for (const Case& c : {Case{"0", true}, Case{"123456", true}, Case{"", false},
                          Case{"12a", false}, Case{" 12", false}, Case{"-1", false},
                          Case{"1.2", false}, Case{"127.0.0.1", false}}) {
        EXPECT_EQ(isAllDigits(c.text), c.expected) << c.text;
    }
}

TEST(Regex, ColorTagsAndLineTails) {
    EXPECT_EQ(removeColorTags("[ff0000]abc[-] and [00ff00aa]d[-]"), "abc and d");
    // Not a colour tag: odd digit count, non-hex, empty.
    EXPECT_EQ(removeColorTags("[fff]x[zz][]"), "[fff]x[zz][]");
    EXPECT_EQ(removeColorTags("[[ff]]"), "[]");
    // A huge tag from a chat line is just text to scan, not a stack to grow.
    const std::string huge = "[" + std::string(400000, 'f') + "]";
    EXPECT_EQ(removeColorTags(huge + "x"), "x");
    EXPECT_EQ(removeColorTags("[" + std::string(400001, 'f') + "]"), "[" + std::string(400001, 'f') + "]");
    EXPECT_EQ(removeLineBreakTails("first\nsecond\nthird"), "first");
    EXPECT_EQ(removeLineBreakTails("one line"), "one line");
    EXPECT_EQ(removeLineBreakTails(removeColorTags("[ff0000]abc[-]\nsecond")), "abc");
}

TEST(Regex, DigitRuns) {
    EXPECT_EQ(digitRuns("a12b3 4567c"), (std::vector<std::string>{"12", "3", "4567"}));
    EXPECT_TRUE(digitRuns("none").empty());
}
