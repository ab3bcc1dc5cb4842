#pragma once
// A minimal second UI for the 3D battle: a play-speed button and two buttons that end the
// battle at once. As a battle screen base it registers with the battle loader, so the
// playback shows its bars and banners through it; it opens no result screen of its own.

#include "battle/view/ui/FightCoreUI.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Label.h"

namespace com::oru::ai {

class FightUI : public FightCoreUI {
    TK_MESSAGES(FightUI, FightCoreUI) {
        t.on("OnClickPlaySpeed", &FightUI::OnClickPlaySpeed);
        t.on("OnClickShowResult", &FightUI::OnClickShowResult);
        t.on("OnQuick", &FightUI::OnQuick);
    }

    static constexpr int kSpeedTextId = 1003;
    // The speed factor grows by a tenth up to 3, then starts again at 1.
    static constexpr float kSpeedStep = 0.1f;
    static constexpr float kMaxSpeed = 3.0f;

    // Template fields.
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonAgain;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonResult;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> buttonPlaySpeed;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnQuick;
    platform::ComponentRef<platform::ui::Label> labelPlaySpeed;
    platform::ComponentRef<platform::ui::Label> labelWave;
    platform::ComponentRef<platform::ui::Label> labelGuideTip;
    platform::ComponentRef<platform::ui::Label> labelAttackerName2;
    platform::ComponentRef<platform::ui::Label> labelDefenderName2;

    // Set when the player asks for the result.
    static inline bool s_callFastFight = false;

    // Raises the battle's time factor by a tenth, back to 1 above 3; the label shows the factor
    // in percent, truncated.
    void OnClickPlaySpeed();
    void OnClickShowResult();
    // Pauses the battle data, then ends the battle.
    void OnQuick();
};

}  // namespace com::oru::ai
