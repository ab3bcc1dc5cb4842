#pragma once
// The finger-guessing game of a dungeon point (screens::kFingerGuessing): one round against
// the point's general for the prize shown. The round runs in MoraItem: a 10-second countdown,
// then an automatic selection that slows down and stops on a hand; a tap before that picks
// the hand at once. A won round claims the prize as a dungeon event, a lost one closes the
// screen and asks for the ordinary fight.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/SceneViewer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class DungeonGeneralModelResponse;
}

namespace com::varn::pve {

// Receives the outcome of a round: 0 the player won, 1 lost.
using EventCallBak = std::function<void(int)>;

class MoraItem : public platform::Component {
    TK_MESSAGES(MoraItem, platform::Component) {
        t.on("OnMore", &MoraItem::OnMore);
    }

    static constexpr std::array<const char*, 3> moreName{"10644", "10645", "10646"};
    static constexpr int kResultSprite = 10647;  // + outcome
    static constexpr float kHandSpacing = 151;

    // Template fields.
    std::vector<platform::ComponentRef<platform::tween::TweenRotation>> rMore;  // player, opponent
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteMore;       // player, opponent
    platform::ComponentRef<platform::ui::Sprite> spriteMoreResult;
    platform::ComponentRef<platform::tween::TweenScale> tSMoreResult;
    platform::NodeRef spriteAutoSelection;
    platform::ComponentRef<platform::ui::Label> labelMoreTime;
    platform::NodeRef spriteTime;

    float moreWaitTime = 0.1f;
    float moreDuntion = 0.1f;
    float resultTime = 1.6f;

    EventCallBak ECallBack;

    // Starts the round; a round starts once.
    void StartMore();
    // The hand buttons 1, 2, 3 (left, middle, right); ignored during the automatic selection.
    void OnMore(int keyEvent);

    int sussIndex() const { return m_sussIndex; }
    int moreKeyIndex() const { return m_moreKeyIndex; }
    int moreTime() const { return m_moreTime; }
    bool isAutoMore() const { return m_isAutoMore; }
    int moveCount() const { return m_moveCount; }
    int maxMoveCount() const { return m_maxMoveCount; }
    float destly() const { return m_destly; }
    // The hands shown at the end (player, opponent), 0 before.
    int tempMoreIndex() const { return m_tempMoreIndex; }
    int tempMoreIndex2() const { return m_tempMoreIndex2; }

protected:
    void awake() override;

private:
    void countDown();
    void autoStep();
    void choose(int hand);
    void shakeTick();
    void reveal();
    void finalShake();
    void showResult();
    void setShaking(bool on, float duration);
    void placeHighlight(int slot);

    bool m_started = false;
    int m_sussIndex = -1;
    int m_moreKeyIndex = -1;
    int m_tempMoreIndex = 0;
    int m_tempMoreIndex2 = 0;
    int m_moreTime = 10;
    int m_moveCount = 0;
    int m_maxMoveCount = 0;
    float m_destly = 0.05f;
    bool m_isAutoMore = false;
    int m_moreCount = 0;
    float m_moreDurationTime = 0.3f;
};

class FightEventMoraViewScript : public manager::SceneViewer {
    TK_MESSAGES(FightEventMoraViewScript, manager::SceneViewer) {
        t.on("OnPlayerMoveEnd", &FightEventMoraViewScript::OnPlayerMoveEnd);
        t.on("StartMora", &FightEventMoraViewScript::StartMora);
    }

    static constexpr const char* kPortraitShader = "Unlit/Transparent Colored ETCHalf";

    // Template fields.
    platform::ComponentRef<MoraItem> mItem;
    platform::ComponentRef<platform::ui::Sprite> spriteRewardIcon;
    platform::NodeRef objReward;
    platform::ComponentRef<platform::ui::Texture> texturePlayer;
    platform::ComponentRef<platform::ui::Label> labelPlayerName;
    platform::ComponentRef<platform::ui::Label> labelMonsterName;

    // The opposing general: its name, the player's, and the prize drawn.
    void setModeResponse(std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> value);
    void OnPlayerMoveEnd();
    void StartMora();
    void OnEndMore(int sussIndex);
    void EndViewTips() override;

    // The prize drawn for this screen, 1 .. the number of dice icons.
    int rewardIndex() const { return m_rewardIndex; }

protected:
    void _OnStart() override;

private:
    std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> modeResponse;
    int m_rewardIndex = 0;
};

}  // namespace com::varn::pve
