/*
 * Draws what match rows have in common. drawResult recolours backgrounds that drawFighters resets,
 * so a row that draws both has to call drawFighters first.
 */
#include "pvp/kingwar/MatchRow.h"

#include "pvp/kingwar/KingWarText.h"

namespace com::varn::pvp::kingwar {

namespace {

void showIcon(const platform::ComponentRef<platform::ui::Sprite>& sprite, std::int32_t icon) {
    if (platform::ui::Sprite* s = sprite.get(); s && icon != 0) s->setSpriteName(std::to_string(icon));
}

}  // namespace

void MatchRow::drawFighters(std::int32_t userIcon, std::int32_t targetIcon, const std::string& userName,
                            const std::string& targetName) {
    showIcon(spritePlayerIcon, userIcon);
    showIcon(spriteTargetIcon, targetIcon);
    setPlayerText(labelPlayerName, userName);
    setPlayerText(labelTargetName, targetName);
    colourBackgrounds(successColorS, successColorS);
}

bool MatchRow::drawResult(std::uint8_t state) {
    // The label reads as finished even when the state names no winner and false comes back, so a
    // row with another text for that case has to set it afterwards.
    setPlayerText(labelButtonName, constText(kFinishedText));
    if (state != 1 && state != 2) return false;
    // State 2, for example, turns the first name grey and the second green, and the first
    // background white while the second keeps successColorS.
    const bool firstWon = state == 1;
    setColor(labelPlayerName, firstWon ? kGreen : successColorL);
    setColor(labelTargetName, firstWon ? successColorL : kGreen);
    colourBackgrounds(firstWon ? successColorS : kWhite, firstWon ? kWhite : successColorS);
    return true;
}

void MatchRow::colourBackgrounds(platform::Color first, platform::Color second) {
    if (spriteBackground.size() != 2 || !spriteBackground[0] || !spriteBackground[1]) return;
    spriteBackground[0]->setColor(first);
    spriteBackground[1]->setColor(second);
}

void switchButton(const platform::ComponentRef<manager::UIButtonEventScript>& button, bool on) {
    if (manager::UIButtonEventScript* b = button.get()) {
        b->setState(on);
        b->setEnable(on);
    }
}

}  // namespace com::varn::pvp::kingwar
