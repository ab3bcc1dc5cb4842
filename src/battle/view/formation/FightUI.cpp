#include "battle/view/formation/FightUI.h"

#include <string>

#include "battle/actors/TavStudioTimeScale.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/FightDataLoader.h"
#include "data/tables/ConstDict.h"

namespace com::oru::ai {

namespace {

std::string speedText(int percent) {
    std::string text = com::oru::data::ConstDict::Instance().Get(FightUI::kSpeedTextId);
    const std::string number = std::to_string(percent);
    if (auto pos = text.find("{0}"); pos != std::string::npos) return text.replace(pos, 3, number);
    return number + "%";
}

void showResult() {
    if (auto* controller = com::oru::fight::FightDataLoader::Instance().Controller) controller->CallShowFightResult();
}

}  // namespace

void FightUI::OnClickPlaySpeed() {
    // Single precision, as the factor is kept: from the 14th step the sum lies just below the
    // tenth it names and the label reads one percent less.
    float factor = TavStudioTimeScale::Factor() + kSpeedStep;
    if (factor > kMaxSpeed) factor = 1.0f;
    TavStudioTimeScale::Factor(factor);
    const float percent = factor * 100.0f;
    if (labelPlaySpeed) labelPlaySpeed->setText(speedText(static_cast<int>(percent)));
}

void FightUI::OnClickShowResult() {
    s_callFastFight = true;
    showResult();
}

void FightUI::OnQuick() {
    com::oru::fight::FightDataLoader::Instance().IsPause = true;
    showResult();
}

}  // namespace com::oru::ai
