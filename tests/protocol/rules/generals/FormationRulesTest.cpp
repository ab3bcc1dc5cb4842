// Formation cells and the player and general comparison.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/generals/FormationRules.h"

namespace {

using namespace protocol::rules::generals;
using namespace com::varn::messages;
using rules_test::wireHex;

std::shared_ptr<EmbattleResponse> cell(uint8_t site, bool approve) {
    auto c = std::make_shared<EmbattleResponse>();
    c->setSite(site);
    c->setApprove(approve);
    return c;
}

// The value for no cell travels as ff, and placing onto it uses operation 1.
TEST(Embattle, RequestsAndPlacing) {
    EXPECT_EQ(wireHex(*makePlayerEmbattleRequest(0, 0, 0)), "08000100000000" "03000200" "03000300" "00");
    EXPECT_EQ(wireHex(*makePlayerEmbattleRequest(5, kNoCell, placeOperation(kNoCell))),
              "08000100000005" "030002ff" "03000301" "00");
    // Cells 9 to 11 use operation 3 and the others here use 1. The cases at 8 and 12 pin both
    // edges of that range, and 255 must not count as lying above 9.
    const struct {
        uint8_t site, op;
    } cases[] = {{0, 1}, {8, 1}, {9, 3}, {10, 3}, {11, 3}, {12, 1}, {255, 1}};
    for (const auto& c : cases) EXPECT_EQ(placeOperation(c.site), c.op) << int(c.site);
}

// A missing list leaves cells closed, and so does a site that is not listed, such as 5.
TEST(Embattle, OpenCellsFollowTheFirstEntry) {
    EXPECT_FALSE(isCellOpen(nullptr, 0));

    using List = std::vector<std::shared_ptr<EmbattleResponse>>;
    EmbattleListResponse list;
    // Site 2 appears twice, first approved and then not; the earlier entry decides, so the cell is
    // open.
    list.setEmbattle(std::make_shared<List>(List{cell(0, true), cell(4, false), cell(2, true), cell(2, false)}));
    EXPECT_TRUE(isCellOpen(&list, 0));
    EXPECT_FALSE(isCellOpen(&list, 4));
    EXPECT_FALSE(isCellOpen(&list, 5));
    EXPECT_TRUE(isCellOpen(&list, 2));
}

// The requirement belongs to the site named by next_site, here 3; another locked cell or a missing
// list gives an empty text, not an error.
TEST(Embattle, RequirementShowsOnTheNextCellOnly) {
    EmbattleListResponse list;
    list.setNext_site(3);
    list.setNext_require(std::string("主城10级"));
    EXPECT_EQ(lockedCellText(&list, 3), "主城10级");
    EXPECT_EQ(lockedCellText(&list, 4), "");
    EXPECT_EQ(lockedCellText(nullptr, 3), "");
}

std::shared_ptr<GeneralResponse> general(int32_t id, uint8_t cell) {
    auto g = std::make_shared<GeneralResponse>();
    g->setGeneral_id(id);
    g->setCell(cell);
    return g;
}

// Having only the reader's own side is not enough, so the check must look at the target player and
// not merely at the response being there.
TEST(Comparison, PlayerComparisonNeedsTheOtherPlayer) {
    EXPECT_FALSE(showsPlayerComparison(nullptr));
    PlayerCompareResponse compare;
    compare.setSourcePlayer(std::make_shared<PlayerCompareInfo1Response>());
    EXPECT_FALSE(showsPlayerComparison(&compare));
    compare.setTargetPlayer(std::make_shared<PlayerCompareInfo1Response>());
    EXPECT_TRUE(showsPlayerComparison(&compare));
}

// Generals on cells 0 to 8 are kept and ordered by cell, then paired by position in that order,
// not by equal cell numbers. Own ids become 3, 1, 4, 6 from cells 0, 4, 4, 8; ids 2 and 5 drop out
// with cells 9 and 255. The sort must be stable, or ids 1 and 4 could swap.
TEST(Comparison, RowsPairFormationGeneralsByCell) {
    using List = std::vector<std::shared_ptr<GeneralResponse>>;
    PlayerCompare2Response compare;
    EXPECT_TRUE(comparisonRows(compare).empty());

    // Own: four on the grid (two on cell 4, kept in list order), one assist, one not placed.
    compare.setSourceList(std::make_shared<List>(
        List{general(1, 4), general(2, 9), general(3, 0), general(4, 4), general(5, 255), general(6, 8)}));
    // The other side has six generals on the grid, ordered 14, 12, 11, 16, 15, 13. The rows stop
    // at the shorter side, so 15 and 13 go unpaired.
    compare.setTargetList(std::make_shared<List>(List{general(11, 2), general(12, 1), general(13, 7), general(14, 0),
                                                      general(15, 5), general(16, 3)}));
    auto rows = comparisonRows(compare);
    // Must stop the test on a wrong count, since the loop indexes arrays of four by the number of
    // rows.
    ASSERT_EQ(rows.size(), 4u);
    const int32_t own[] = {3, 1, 4, 6}, other[] = {14, 12, 11, 16};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first->General_id(), own[i]) << i;
        EXPECT_EQ(rows[i].second->General_id(), other[i]) << i;
    }
}

} // namespace
