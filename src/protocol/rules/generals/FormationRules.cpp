/*
 * Builds the formation request, reads from a cell list which cells are open, and lines up two
 * players' generals for comparison. The list readers take a null pointer as "no list yet" and
 * answer with locked or empty. For the comparison, each side first goes through the same filter
 * and sort, and only then are the two results paired by position.
 */
#include "protocol/rules/generals/FormationRules.h"

#include <algorithm>

namespace protocol::rules::generals {

using namespace com::varn::messages;

std::shared_ptr<PlayerEmbattleRequest> makePlayerEmbattleRequest(int32_t generalId, uint8_t site, uint8_t type) {
    auto r = std::make_shared<PlayerEmbattleRequest>();
    r->setGeneral_id(generalId);
    r->setSite(site);
    r->setType(type);
    return r;
}

uint8_t placeOperation(uint8_t site) { return site >= 9 && site <= 11 ? 3 : 1; }

bool isCellOpen(const EmbattleListResponse* list, uint8_t site) {
    if (!list || !list->Embattle()) return false;
    for (const auto& cell : *list->Embattle()) {
        if (cell && cell->Site() == site) return cell->Approve();
    }
    return false;
}

std::string lockedCellText(const EmbattleListResponse* list, uint8_t site) {
    if (!list || list->Next_site() != site) return {};
    return list->Next_require().value_or("");
}

bool showsPlayerComparison(const PlayerCompareResponse* compare) {
    return compare != nullptr && compare->TargetPlayer() != nullptr;
}

namespace {

std::vector<std::shared_ptr<GeneralResponse>> formationGenerals(
    const std::shared_ptr<std::vector<std::shared_ptr<GeneralResponse>>>& list) {
    std::vector<std::shared_ptr<GeneralResponse>> kept;
    if (!list) return kept;
    for (const auto& g : *list) {
        // Drops the assist cells, the value for no cell and null entries; the sort below
        // dereferences every element without a check, so no null may get past this line.
        if (g && g->Cell() < kGridCellCount) kept.push_back(g);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->Cell() < b->Cell(); });
    return kept;
}

} // namespace

std::vector<GeneralPair> comparisonRows(const PlayerCompare2Response& compare) {
    auto own = formationGenerals(compare.SourceList());
    auto other = formationGenerals(compare.TargetList());
    std::vector<GeneralPair> rows;
    // Pairs go by rank, not by cell number: own cells 0, 4, 8 against cells 2, 3 give the rows 0
    // with 2 and 4 with 3, and the general on cell 8 gets no row.
    for (std::size_t i = 0; i < own.size() && i < other.size(); ++i) rows.emplace_back(own[i], other[i]);
    return rows;
}

} // namespace protocol::rules::generals
