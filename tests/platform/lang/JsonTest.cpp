/*
 * Checks writing, parsing and tolerant reading of JSON values. Objects keep the order in which
 * keys were inserted, and the writer's exact text is compared to prove it. Parsing reports bad
 * syntax through an empty result and an error text, while milder problems, such as repeated keys
 * or values of the wrong type, are collected in a JsonIssues list and reading goes on.
 */
#include "platform/lang/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace platform::lang;

TEST(Json, WriterKeepsInsertionOrderWithoutSpaces) {
    Json pay;
    pay["mount"] = 6;
    pay["tradeNo"] = "20260305090705-1";
    pay["payType"] = 0;
    pay["goodsId"] = "3";
    pay["needSendUserInfo"] = false;
    pay["list"] = Json::array({1, "二", nullptr});
    EXPECT_EQ(writeJson(pay),
              R"({"mount":6,"tradeNo":"20260305090705-1","payType":0,"goodsId":"3",)"
              R"("needSendUserInfo":false,"list":[1,"二",null]})");
    EXPECT_EQ(writeJson(Json{{"uiType", 1001}}), R"({"uiType":1001})");
}

TEST(Json, ReadBackKeepsOrderAndReportsDuplicates) {
    JsonIssues issues;
    auto parsed = parseJson(R"({"z":1,"a":{"k":1,"k":2},"z":3})", &issues);
    ASSERT_TRUE(parsed);
    // The last value of a repeated key wins, but the key keeps its first place: z stays ahead of a
    // with the value 3.
    EXPECT_EQ(writeJson(*parsed), R"({"z":3,"a":{"k":2}})");
    ASSERT_EQ(issues.size(), 2u);
    // The inner object is finished before the second z is read, so its issue comes first.
    EXPECT_NE(issues[0].find("\"k\""), std::string::npos);
    EXPECT_NE(issues[1].find("\"z\""), std::string::npos);
}

// A long array of objects (a downloaded table, a server's answer) reads in time in proportion to
// its length, its repeated keys still reported: about as fast as the same rows as arrays, which
// have no keys to check.
TEST(Json, LongArrayOfObjectsReadsInLinearTime) {
    constexpr int kRows = 100'000;
    std::string objects = "[", arrays = "[";
    for (int i = 0; i < kRows; ++i) {
        const std::string id = std::to_string(i);
        objects += (i ? ",{\"id\":" : "{\"id\":") + id + ",\"name\":\"x\"}";
        arrays += (i ? ",[" : "[") + id + ",\"x\"]";
    }
    // A repeated key in the very last row, to show that the check still works after 100,000 clean
    // ones.
    objects += ",{\"id\":1,\"id\":2}]";
    arrays += "]";
    const auto timed = [](const std::string& text, JsonIssues* issues) {
        const auto start = std::chrono::steady_clock::now();
        auto parsed = parseJson(text, issues);
        return std::make_pair(std::move(parsed), std::chrono::steady_clock::now() - start);
    };
    const auto [rows, rowsTook] = timed(arrays, nullptr);
    JsonIssues issues;
    const auto [parsed, took] = timed(objects, &issues);
    ASSERT_TRUE(rows && parsed);
    ASSERT_EQ(parsed->size(), kRows + 1u);
    EXPECT_EQ((*parsed)[kRows - 1]["id"], kRows - 1);
    EXPECT_EQ(writeJson(parsed->back()), R"({"id":2})");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].find("\"id\""), std::string::npos);
    // Compared with the array run on the same machine, so the host's speed cancels out. The factor
    // of ten leaves room for noise, while time growing with the square of the row count would go
    // far beyond it.
    EXPECT_LT(took, 10 * rowsTook) << "objects " << took.count() << " ns, arrays " << rowsTook.count() << " ns";
}

TEST(Json, SyntaxErrorGivesNothingNotAThrow) {
    std::string error;
    EXPECT_FALSE(parseJson(R"({"a":)", nullptr, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(parseJson(""));
    EXPECT_FALSE(parseJson("{} trailing"));

    // Nesting deep enough to overflow the stack when copied or written is refused up front;
    // brackets inside texts do not count.
    const std::size_t deep = 200000;
    EXPECT_FALSE(parseJson(std::string(deep, '[') + std::string(deep, ']'), nullptr, &error));
    EXPECT_EQ(error, "nesting too deep");
    // Exactly at the limit, so parsing and writing back must both work.
    std::string limit = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    ASSERT_TRUE(parseJson(limit));
    EXPECT_EQ(writeJson(*parseJson(limit)), limit);
    // The text holds 1000 brackets and an escaped quote; a depth check that took that quote for
    // the end of the text would lose its place.
    EXPECT_TRUE(parseJson("[\"" + std::string(1000, '[') + "\\\"\"]"));
}

TEST(Json, NumbersAsTextMeanTheSame) {
    auto obj = *parseJson(R"({"a":7,"b":"7","c":7.0,"d":" -3 ","e":"1.5","f":"x","g":[1],)"
                          R"("h":"TRUE","i":1.5})");
    JsonIssues issues;
    // 7, "7" and 7.0 all read as 7, and the spaces around " -3 " are ignored.
    EXPECT_EQ(jsonInt(obj, "a", -1, &issues), 7);
    EXPECT_EQ(jsonInt(obj, "b", -1, &issues), 7);
    EXPECT_EQ(jsonInt(obj, "c", -1, &issues), 7);
    EXPECT_EQ(jsonInt(obj, "d", -1, &issues), -3);
    EXPECT_DOUBLE_EQ(jsonDouble(obj, "e", 0, &issues), 1.5);
    EXPECT_DOUBLE_EQ(jsonDouble(obj, "a", 0, &issues), 7.0);
    EXPECT_TRUE(jsonBool(obj, "h", false, &issues));
    // An absent key gives the fallback without an issue, unlike a value of the wrong type.
    EXPECT_EQ(jsonInt(obj, "missing", 42, &issues), 42);
    EXPECT_TRUE(issues.empty());

    // Wrong types: the fallback and one issue each, never fatal.
    EXPECT_EQ(jsonInt(obj, "f", -1, &issues), -1);
    EXPECT_EQ(jsonInt(obj, "g", -1, &issues), -1);
    // 1.5 is a number but not a whole one, so it is rejected and not rounded.
    EXPECT_EQ(jsonInt(obj, "i", -1, &issues), -1);
    // Conversion goes one way: a text may stand for a number, but a number is not accepted as
    // text.
    EXPECT_EQ(jsonText(obj, "a", "fb", &issues), "fb");
    EXPECT_EQ(issues.size(), 4u);
    // Asking an array for a key also gives the fallback.
    EXPECT_EQ(jsonInt(Json::array(), "a", 5, &issues), 5);
}
