/*
 * Checks that the ordered map and set iterate in arrival order and hold each key once. Inserting
 * returns true only for a new key, and erasing only for one that was there. A replaced value stays
 * in its place, while a key that is erased and added again goes to the end. The last test runs the
 * same steps on several sizes.
 */
#include <string>
#include <vector>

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
    // b keeps the first place although its value changed last.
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

// Small containers are searched in place, larger ones by an index: both keep arrival order,
// replace in place and find what is left after an erase.
TEST(OrderedMap, LargeAndSmallBehaveAlike) {
    for (int n : {3, 15, 16, 40}) {
        SCOPED_TRACE(n);
        protocol::OrderedMap<int, int> m;
        protocol::OrderedSet<int> s;
        std::vector<int> order;
        for (int i = 0; i < n; ++i) {
            // 7919 shares no factor with 1000, so the keys are all distinct: 0, 919, 838, 757 and
            // so on.
            const int key = (i * 7919) % 1000;  // arrival order is not key order
            order.push_back(key);
            EXPECT_TRUE(m.insert_or_assign(key, i));
            EXPECT_TRUE(s.insert(key));
        }
        EXPECT_FALSE(m.insert_or_assign(order[1], -1)) << "replaced in place";
        EXPECT_FALSE(s.insert(order[1]));
        ASSERT_TRUE(m.erase(order[0]));
        ASSERT_TRUE(s.erase(order[0]));
        order.erase(order.begin());
        std::vector<int> keys, setKeys;
        for (const auto& [k, v] : m) keys.push_back(k);
        for (int k : s) setKeys.push_back(k);
        EXPECT_EQ(keys, order);
        EXPECT_EQ(setKeys, order);
        // The first key is gone, so the key replaced above as order[1] now stands at index 0.
        EXPECT_EQ(*m.find(order[0]), -1);
        for (std::size_t i = 1; i < order.size(); ++i) {
            ASSERT_NE(m.find(order[i]), nullptr);
            // The erase moved each key down by one, so the key now at i was inserted with the
            // value i + 1.
            EXPECT_EQ(*m.find(order[i]), static_cast<int>(i) + 1);
            EXPECT_TRUE(s.contains(order[i]));
        }
        // The keys made above lie between 0 and 999, so -5 cannot be among them.
        EXPECT_FALSE(m.contains(-5));
        EXPECT_FALSE(s.contains(-5));
        m.insert_or_assign(-5, 0);
        EXPECT_EQ(m.begin()[static_cast<std::ptrdiff_t>(m.size() - 1)].first, -5) << "a new key goes last";
    }
}

} // namespace
