#pragma once
// Readings of the general record that need no cache or screen: formation cells and the
// formation initiative, the potential limit, the trial stage, and the star-upgrade preview.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/generals/GeneralRecord.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// Where a general stands: the 3 x 3 grid (cells 0 to 8), the assist cells (9 to 11), not
// placed (255), or a cell the formation does not have.
enum class FormationCell { Grid, Assist, NotPlaced, Unknown };
FormationCell formationCell(uint8_t cell);

// The formation initiative: the sum of advProp.initiative over the generals on cells below 9.
int64_t formationInitiative(const std::vector<std::shared_ptr<msg::GeneralResponse>>& generals);

// A potential has reached its limit when both are equal and 1 or more.
bool potentialLimitReached(int64_t reached, int64_t limit);

// The trial screen shows the reached stage while it adds hit points or skill attack, and
// the next stage likewise.
bool trialShowsReachedStage(const msg::GeneralPeirasmosResponse& stage);
bool trialShowsNextStage(const msg::GeneralPeirasmosResponse& stage);

// The record the star-upgrade screen previews the next troop category with: only image, and
// chartlet_index taken from next_level_chartlet_index.
std::shared_ptr<msg::GeneralResponse> makeNextCategoryPreview(const msg::GeneralResponse& general);

} // namespace protocol::rules::account
