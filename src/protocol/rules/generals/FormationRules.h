#pragma once
// Formation cells and the player and general comparison: the formation request, which cells
// are open, and the pairing of two players' formation generals.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "protocol/generals/Embattle.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/PlayerCompare.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kEmbattleListResponseId = 36;

// Cell numbers: 0 to 8 the grid, 9 to 11 the assist cells, 255 no cell.
inline constexpr uint8_t kGridCellCount = 9;
inline constexpr uint8_t kNoCell = 255;

// All three fields are set.
std::shared_ptr<com::varn::messages::PlayerEmbattleRequest> makePlayerEmbattleRequest(int32_t generalId,
                                                                                     uint8_t site, uint8_t type);

// The operation that places a general on a cell: 3 for the assist cells 9 to 11, 1 for
// every other cell (255 takes the general off).
uint8_t placeOperation(uint8_t site);

// A cell is open exactly when the first entry of the latest list with that site approves it;
// every cell is locked while no list has arrived (null).
bool isCellOpen(const com::varn::messages::EmbattleListResponse* list, uint8_t site);

// The requirement text a locked cell shows: next_require on the cell next_site names, empty
// on every other cell.
std::string lockedCellText(const com::varn::messages::EmbattleListResponse* list, uint8_t site);

// The player comparison is shown only when the struct and its targetPlayer are present.
bool showsPlayerComparison(const com::varn::messages::PlayerCompareResponse* compare);

// The rows of the general comparison: from each list the generals on grid cells 0 to 8,
// sorted by cell with equal cells in list order, paired n-th with n-th, as many rows as the
// shorter list has.
using GeneralPair = std::pair<std::shared_ptr<com::varn::messages::GeneralResponse>,
                              std::shared_ptr<com::varn::messages::GeneralResponse>>;
std::vector<GeneralPair> comparisonRows(const com::varn::messages::PlayerCompare2Response& compare);

} // namespace protocol::rules::generals
