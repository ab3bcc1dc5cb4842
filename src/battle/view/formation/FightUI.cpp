#include "battle/view/formation/FightUI.h"

#include <cmath>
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

int FightUI::nextPercent(int percent) {
    const int next = percent + kStepPercent;
    return next > kMaxPercent ? kMinPercent : next;
}

void FightUI::OnClickPlaySpeed() {
    // Whole percent steps: a float sum of tenths would drift below the shown value.
    const int percent = nextPercent(static_cast<int>(std::lround(TavStudioTimeScale::Factor() * 100)));
    TavStudioTimeScale::Factor(static_cast<float>(percent) / 100.0f);
    if (labelPlaySpeed) labelPlaySpeed->setText(speedText(percent));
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
