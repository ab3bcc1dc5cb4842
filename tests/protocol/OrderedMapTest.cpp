#include <string>

#include <gtest/gtest.h>

#include "protocol/OrderedMap.h"

namespace {

TEST(OrderedMap, KeepsArrivalOrderAndReplacesInPlace) {
    protocol::OrderedMap<std::string, int> m;
    EXPECT_TRUE(m.insert_or_assign("b", 1));
    EXPECT_TRUE(m.insert_or_assign("a", 2));
    EXPECT_TRUE(m.insert_or_assign("c", 3));
    EXPECT_FALSE(m.insert_or_assign("b", 9));
    std::string keys;
    for (const auto& [k, v] : m) keys += k + std::to_string(v);
    EXPECT_EQ(keys, "b9a2c3");
    EXPECT_TRUE(m.erase("b"));
    EXPECT_FALSE(m.erase("b"));
    ASSERT_NE(m.find("c"), nullptr);
    EXPECT_EQ(*m.find("c"), 3);
    EXPECT_EQ(m.find("b"), nullptr);
    m.insert_or_assign("b", 4);
    keys.clear();
    for (const auto& [k, v] : m) keys += k;
    EXPECT_EQ(keys, "acb");
}

TEST(OrderedSet, AbsorbsDuplicatesAndKeepsOrder) {
    protocol::OrderedSet<int> s{5, 1, 5, 3, 1};
    EXPECT_EQ(std::vector<int>(s.begin(), s.end()), (std::vector<int>{5, 1, 3}));
    EXPECT_TRUE(s.erase(5));
    EXPECT_FALSE(s.insert(3));
    EXPECT_TRUE(s.insert(5));
    EXPECT_EQ(std::vector<int>(s.begin(), s.end()), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(s.contains(1));
}

} // namespace
