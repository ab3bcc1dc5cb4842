/*
 * Pins down the text helpers with tables and single cases: formatting, replacing, number and bool
 * parsing, splitting, UTF-8 lengths and host:port pairs. The tests share no state. Bad input is
 * expected to give a quiet fallback, such as 0, false, an empty optional or the text unchanged.
 */
#include "platform/lang/Text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform::lang;

TEST(Text, CompositeFormat) {
    EXPECT_EQ(formatComposite("{0}{1}", {"12", "万"}), "12万");
    EXPECT_EQ(formatComposite("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(formatComposite("{4}", {"0", "1", "2", "3", "4"}), "4");
    // Missing argument and odd braces stay as they are; doubled braces escape.
    EXPECT_EQ(formatComposite("{2} {x} {", {"a"}), "{2} {x} {");
    EXPECT_EQ(formatComposite("{{0}} {0}", {"a"}), "{0} a");
}

TEST(Text, Replace) {
    EXPECT_EQ(replaceAll("a&b&c", "&", "+"), "a+b+c");
    // An empty key matches nothing, though it could be found at every position.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceEach("{n} has {m}", {"{n}", "{m}"}, {"Liu", "3"}), "Liu has 3");
    // Replacements apply in order, so a later key sees earlier results.
    EXPECT_EQ(replaceEach("ab", {"a", "b"}, {"b", "c"}), "cc");
    // The second key has no replacement, so only "a" changes.
    EXPECT_EQ(replaceEach("ab", {"a", "b"}, {"x"}), "xb");
}

TEST(Text, NumericParseTable) {
    // One row serves all widths. The three numbers are what the plain parsers return, with 0 for
    // text that is malformed or out of range, so 0 alone does not reveal a failure; strictOk says
    // whether the 32-bit optional is filled. "32768" is 0 as 16 bits yet strictly fine, and "-1"
    // is 0 as an unsigned byte instead of wrapping to 255.
    struct Case { const char* text; int i32; int i16; int u8; bool strictOk; };
    const Case cases[] = {
        {"42", 42, 42, 42, true},
        {"  42  ", 42, 42, 42, true},
        {"\t+7\n", 7, 7, 7, true},
        {"-5", -5, -5, 0, true},
        {"-1", -1, -1, 0, true},
        {"200", 200, 200, 200, true},
        {"255", 255, 255, 255, true},
        {"256", 256, 256, 0, true},
        {"32767", 32767, 32767, 0, true},
        {"32768", 32768, 0, 0, true},
        {"-32768", -32768, -32768, 0, true},
        {"2147483647", 2147483647, 0, 0, true},
        {"2147483648", 0, 0, 0, false},
        {"-2147483648", std::numeric_limits<int>::min(), 0, 0, true},
        {"99999999999999999999999", 0, 0, 0, false},
        {"", 0, 0, 0, false},
        {"   ", 0, 0, 0, false},
        {"1.5", 0, 0, 0, false},
        {"0x10", 0, 0, 0, false},
        {"1,000", 0, 0, 0, false},
        {"abc", 0, 0, 0, false},
        {"+-1", 0, 0, 0, false},
        {"- 1", 0, 0, 0, false},
        {"1 2", 0, 0, 0, false},
        {"+", 0, 0, 0, false},
        {"１２", 0, 0, 0, false},  // full-width digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt32(c.text), c.i32) << '"' << c.text << '"';
        EXPECT_EQ(parseInt16(c.text), c.i16) << '"' << c.text << '"';
        EXPECT_EQ(parseUInt8(c.text), c.u8) << '"' << c.text << '"';
        EXPECT_EQ(tryParseInt32(c.text).has_value(), c.strictOk) << '"' << c.text << '"';
    }
    // The lowest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would overflow.
    EXPECT_EQ(tryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(tryParseInt64("9223372036854775808"));
}

TEST(Text, DoubleAndBoolParse) {
    EXPECT_EQ(tryParseDouble(" 1.5 "), 1.5);
    EXPECT_EQ(tryParseDouble("-2"), -2.0);
    EXPECT_EQ(tryParseDouble("3e2"), 300.0);
    // The C function strtod takes hex floats, inf and nan, and turns 1e999 into infinity; here
    // they count as failures.
    for (const char* bad : {"", "abc", "0x1p3", "inf", "nan", "1.2.3", "1e999"})
        EXPECT_FALSE(tryParseDouble(bad)) << bad;

    struct Case { const char* text; bool value; bool ok; };
    for (const Case& c : {Case{"true", true, true}, Case{"TRUE", true, true},
                          Case{" False ", false, true}, Case{"1", false, false},
                          Case{"0", false, false}, Case{"yes", false, false},
                          Case{"", false, false}}) {
        // A false result covers both " False " and "yes"; only the optional tells them apart.
        EXPECT_EQ(parseBool(c.text), c.value) << c.text;
        EXPECT_EQ(tryParseBool(c.text).has_value(), c.ok) << c.text;
    }
}

TEST(Text, ShortestFloatText) {
    EXPECT_EQ("加速" + shortestText(0.5f), "加速0.5");
    EXPECT_EQ(shortestText(2.0f), "2");
    // The float nearest 0.1 widens to 0.10000000149 as a double, so it must be formatted at float
    // precision.
    EXPECT_EQ(shortestText(0.1f), "0.1");
    EXPECT_EQ(shortestText(1.25), "1.25");
    EXPECT_EQ(shortestText(-3.75f), "-3.75");
}

TEST(Text, SplitTrimAndLengths) {
    EXPECT_EQ(split("11-1001-0", '-'), (std::vector<std::string>{"11", "1001", "0"}));
    EXPECT_EQ(split("a--b", '-'), (std::vector<std::string>{"a", "", "b"}));
    // There is one piece more than there are separators, so empty text gives one empty piece.
    EXPECT_EQ(split("", '-'), (std::vector<std::string>{""}));
    EXPECT_EQ(trim("  a b \t\n"), "a b");

    EXPECT_EQ(utf8Length("刘备abc"), 5u);
    EXPECT_EQ(utf8Prefix("刘备abc", 3), "刘备a");
    EXPECT_EQ(utf8Prefix("ab", 5), "ab");
    EXPECT_EQ(displayByteLength("abcdefghij"), 10u);
    // Wide characters count two each: 2 * 2 + 2 = 6, where UTF-8 takes 8 bytes.
    EXPECT_EQ(displayByteLength("刘备ab"), 6u);
    EXPECT_EQ(displayByteLength("，"), 2u);
    // A truncated sequence does not read past the end.
    EXPECT_EQ(utf8Length("\xe5\x88"), 1u);
}

TEST(Text, HostPortTable) {
    using platform::lang::HostPort;
    using platform::lang::parseHostPort;
    EXPECT_EQ(parseHostPort("127.0.0.1:7700"), (HostPort{"127.0.0.1", 7700}));
    EXPECT_EQ(parseHostPort("h:1"), (HostPort{"h", 1}));
    EXPECT_EQ(parseHostPort("game.example.org:65535"), (HostPort{"game.example.org", 65535}));
    // The port must be plain digits from 1 to 65535, so "+80" fails although the integer parsers
    // take a sign.
    for (const char* bad : {"", "host", ":80", "host:", "host:0", "host:65536", "host:-1", "host:8x", "a:b:80", "host:+80"})
        EXPECT_FALSE(parseHostPort(bad)) << bad;
}
