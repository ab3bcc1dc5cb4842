/*
 * Classifies formation cells, sums the initiative of generals placed on the grid, and derives
 * potential, trial and preview readings from general records. The functions keep no state and
 * change none of the records they are given.
 */
#include "protocol/rules/account/GeneralRecordRules.h"

namespace protocol::rules::account {

FormationCell formationCell(uint8_t cell) {
    if (cell <= 8) return FormationCell::Grid;
    if (cell <= 11) return FormationCell::Assist;
    if (cell == 255) return FormationCell::NotPlaced;
    return FormationCell::Unknown;
}

int64_t formationInitiative(const std::vector<std::shared_ptr<msg::GeneralResponse>>& generals) {
    int64_t sum = 0;
    // Null entries and generals without AdvProp add nothing, so an empty list gives 0. The bound 9
    // is the same edge as cell <= 8 in formationCell; a changed grid size has to reach both.
    for (const auto& general : generals)
        if (general && general->Cell() < 9 && general->AdvProp()) sum += general->AdvProp()->Initiative();
    return sum;
}

bool potentialLimitReached(int64_t reached, int64_t limit) { return reached == limit && reached >= 1; }

bool trialShowsReachedStage(const msg::GeneralPeirasmosResponse& stage) {
    return stage.Add_hp() > 0 || stage.Total_skillAttack() > 0;
}

bool trialShowsNextStage(const msg::GeneralPeirasmosResponse& stage) {
    return stage.Next_add_hp() > 0 || stage.Next_add_skillAttack() > 0;
}

std::shared_ptr<msg::GeneralResponse> makeNextCategoryPreview(const msg::GeneralResponse& general) {
    auto preview = std::make_shared<msg::GeneralResponse>();
    preview->setImage(general.Image());
    preview->setChartlet_index(general.Next_level_chartlet_index());
    return preview;
}

} // namespace protocol::rules::account
