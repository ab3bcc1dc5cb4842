#pragma once
// The box game of a dungeon point (screens::kBoxGame): three boxes wobble while a 10-second
// countdown runs; the player opens one (or the countdown opens one at random) and the
// client sends the three dice it draws as a dungeon event. The server's hints for this
// screen end it, and the dungeon map opens again.

#include <memory>
#include <vector>

#include "framework/SceneViewer.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DungeonGeneralModelResponse;
}

namespace com::varn::pve {

class FightEventOpenBoxViewScript : public manager::SceneViewer {
    TK_MESSAGES(FightEventOpenBoxViewScript, manager::SceneViewer) {
        t.on("OnFunction", &FightEventOpenBoxViewScript::OnFunction);
        t.on("OnEndBoxAnim", &FightEventOpenBoxViewScript::OnEndBoxAnim);
    }

    static constexpr int kCountdown = 10;
    static constexpr const char* kOpenedBox = "box_2";

    // Template fields.
    platform::ComponentRef<manager::iTweenGroup> boxAnimation;  // the boxes' idle animation
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBoxes;
    platform::ComponentRef<platform::ui::Label> labelTime;

    // Keeps the general and starts the countdown and the idle animation.
    void setModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> value);
    // Box 1, 2 or 3; the first opening counts, later ones are ignored.
    void OnFunction(int keyEvent);
    void OnEndBoxAnim();
    void EndViewTips() override;

    int time_() const { return m_time; }
    bool isOpen() const { return m_isOpen; }
    bool isPlayBoxAnim() const { return m_isPlayBoxAnim; }
    int cacheIdx() const { return m_cacheIdx; }

protected:
    void _OnDestroy() override;

private:
    void updateTime();
    void markChosen();

    std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> modeResponse;
    int m_time = kCountdown;
    bool m_updateTimeFlag = true;
    bool m_isOpen = false;
    bool m_isPlayBoxAnim = true;
    int m_diceNum = 0;
    int m_cacheIdx = -1;
};

}  // namespace com::varn::pve
