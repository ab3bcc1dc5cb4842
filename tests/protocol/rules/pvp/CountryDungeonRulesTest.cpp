// Country dungeon: the fort request and the forts' progress.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/pvp/CountryDungeonRules.h"

namespace {

using namespace protocol::rules::pvp;
using namespace com::varn::messages;
using rules_test::compact;
using rules_test::wireHex;

using Fort = protocol::OrderedMap<std::string, int32_t>;
using FortList = std::vector<std::shared_ptr<Fort>>;

// Pos and line are flagged as set even when both are 0, so the request has the same fields
// whichever fort is meant.
TEST(NationFightRequest, AllFourFieldsAreWrittenAlsoWhenZero) {
    EXPECT_EQ(wireHex(*makeNationFightRequest(0, kCountryDungeonActivity, 2, 3)),
              compact("03 0001 00  03 0002 07  08 0003 00000002  08 0004 00000003  00"));
    auto start = makeNationFightRequest(0, kCountryDungeonActivity, 0, 0);
    EXPECT_TRUE(start->__isset.pos);
    EXPECT_TRUE(start->__isset.line);
    EXPECT_EQ(start->Pos(), 0);
}

// A fort is a string-keyed map, here with the single key "percent"; the list keeps the order of
// the arguments.
std::shared_ptr<FortList> forts(std::vector<int32_t> percents) {
    auto list = std::make_shared<FortList>();
    for (int32_t p : percents) list->push_back(std::make_shared<Fort>(Fort{{"percent", p}}));
    return list;
}

// Key 2 is inserted first, yet the forts of key 1 lead, so numbering follows the key and not the
// insertion. Key 1 fills bars 0 to 2, key 2 goes on with 3 to 6, and the centre comes last under
// its own number.
TEST(NationMap, FortsAreNumberedOverTheKeysThenTheCentre) {
    NationMapResponse map;
    auto nodes = std::make_shared<protocol::OrderedMap<int32_t, std::shared_ptr<FortList>>>();
    nodes->insert_or_assign(2, forts({40, 50, 60, 70}));
    nodes->insert_or_assign(1, forts({10, 20, 30}));
    map.setNodeInfo(nodes);
    map.setCenterNode(std::make_shared<Fort>(Fort{{"percent", 99}}));

    const std::vector<FortProgress> expected{{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50},
                                             {5, 60}, {6, 70}, {kCentreFortBar, 99}};
    EXPECT_EQ(fortProgress(map), expected);
}

TEST(NationMap, OddMapsStayWithinTheNineBars) {
    // Eleven forts are cut to nine entries; the last one kept is the ninth fort, on bar 8.
    NationMapResponse tooMany;
    auto nodes = std::make_shared<protocol::OrderedMap<int32_t, std::shared_ptr<FortList>>>();
    nodes->insert_or_assign(1, forts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    tooMany.setNodeInfo(nodes);
    auto bars = fortProgress(tooMany);
    ASSERT_EQ(bars.size(), 9u);
    EXPECT_EQ(bars.back(), (FortProgress{8, 9}));

    // With key 2 missing, the fort under key 3 is not reported at all: it does not move up to bar
    // 1.
    NationMapResponse gap;
    auto gapNodes = std::make_shared<protocol::OrderedMap<int32_t, std::shared_ptr<FortList>>>();
    gapNodes->insert_or_assign(1, forts({5}));
    gapNodes->insert_or_assign(3, forts({6}));
    gap.setNodeInfo(gapNodes);
    EXPECT_EQ(fortProgress(gap), (std::vector<FortProgress>{{0, 5}}));

    // A fort without "percent" gives no entry but still uses up its number, so the next one reads
    // {1, 8} and not {0, 8}.
    NationMapResponse noPercent;
    auto list = std::make_shared<FortList>();
    list->push_back(std::make_shared<Fort>(Fort{{"other", 3}}));
    list->push_back(std::make_shared<Fort>(Fort{{"percent", 8}}));
    auto oneKey = std::make_shared<protocol::OrderedMap<int32_t, std::shared_ptr<FortList>>>();
    oneKey->insert_or_assign(1, list);
    noPercent.setNodeInfo(oneKey);
    EXPECT_EQ(fortProgress(noPercent), (std::vector<FortProgress>{{1, 8}}));

    // Neither nodes nor a centre are set here, and the result is simply empty.
    EXPECT_TRUE(fortProgress(NationMapResponse{}).empty());
}

} // namespace
