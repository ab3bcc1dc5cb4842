/*
 * Drives one insertion-ordered map through insert, replace, erase and index access, comparing a
 * flat text of its entries after each stage.
 */
#include "platform/lang/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

using platform::lang::OrderedMap;

namespace {
std::string order(const OrderedMap<int, std::string>& m) {
    std::string out;
    for (const auto& [k, v] : m) out += std::to_string(k) + "=" + v + ";";
    return out;
}
}  // namespace

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndErase) {
    OrderedMap<int, std::string> m;
    EXPECT_TRUE(m.insertOrAssign(30, "c"));
    EXPECT_TRUE(m.insertOrAssign(10, "a"));
    EXPECT_TRUE(m.insertOrAssign(20, "b"));
    EXPECT_FALSE(m.insertOrAssign(30, "C"));  // a later entry replaces the value in place
    EXPECT_EQ(order(m), "30=C;10=a;20=b;");

    // Erasing 10 moves 20 from third place to second.
    EXPECT_TRUE(m.erase(10));
    EXPECT_FALSE(m.erase(10));
    EXPECT_EQ(order(m), "30=C;20=b;");
    // Positions after an erase still find the right entries.
    ASSERT_NE(m.find(20), nullptr);
    EXPECT_EQ(*m.find(20), "b");
    // Index access appends the missing key 40 at the end but edits 20 where it stands.
    m[40] = "d";
    m[20] += "!";
    EXPECT_EQ(order(m), "30=C;20=b!;40=d;");
    EXPECT_FALSE(m.contains(10));
    EXPECT_EQ(m.size(), 3u);
}
