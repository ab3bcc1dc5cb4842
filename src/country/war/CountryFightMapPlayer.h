#pragma once
// A player walking a path of the war map: an animated figure with a dust cloud and a head tag.
// It walks by playing the path's move clip, timed so that it arrives when the server says; it
// duels an enemy it meets on the same way as the server decided; the own marker reports its
// arrival to the map.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/world/Animation.h"

namespace com::varn::messages {
class ClanFightPlayerResponse;
class ClanFightPlayerSelfResponse;
class ClanFightSimpleFightDataResponse;
}  // namespace com::varn::messages

namespace com::varn::country::war {

class CountryFightPath;
class WarMapHost;

// The head tag of a marker, and of the own figure standing in a stronghold.
class CountryFightMapPlayerOffice : public platform::Component {
    TK_MESSAGES(CountryFightMapPlayerOffice, platform::Component) {}

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName, labelKill;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon, spriteBack;
    // The kill-streak badge with its tweens.
    platform::ComponentRef<com::varn::manager::ActiveTweenGroup> tG;

    void setResponse(std::shared_ptr<messages::ClanFightPlayerResponse> value);
    const std::shared_ptr<messages::ClanFightPlayerResponse>& Response() const { return response; }
    int KillNum() const { return killNum; }
    void setKillNum(int value);
    void setBackColor(platform::Color color);
    bool IsBigBoss = false;
    std::int32_t PlayerId = 0;

private:
    std::shared_ptr<messages::ClanFightPlayerResponse> response;
    int killNum = -1;
};

class CountryFightMapPlayer : public platform::Component {
    TK_MESSAGES(CountryFightMapPlayer, platform::Component) {
        t.on("MoveEnd", &CountryFightMapPlayer::MoveEnd);
        t.on("MoveStart", &CountryFightMapPlayer::MoveStart);
        t.on("FightStatistical", &CountryFightMapPlayer::FightStatistical);
        t.on("AddFightEffect", &CountryFightMapPlayer::AddFightEffect);
        t.on("CloseEffect", &CountryFightMapPlayer::CloseEffect);
        t.on("DelPlayer2", &CountryFightMapPlayer::DelPlayer2);
        t.on("OnContactEnter", &CountryFightMapPlayer::OnContactEnter);
    }

    static constexpr int kLeaderHead = 72009;
    static constexpr int kOwnHead = 72010;
    static constexpr int kOtherHead = 72011;
    static constexpr int kOwnLeaderHead = 72012;
    static constexpr int kProtectEffect = 72045;
    static constexpr int kCityAttackEffect = 72046;
    static constexpr int kHpNumberTemplate = 40304;
    // A way of no travel time is walked in this many seconds.
    static constexpr float kShortestWalk = 0.05f;
    static constexpr std::array<const char*, 3> spriteAniName{"Bing_", "Che_", "Qi_"};
    static constexpr std::array<const char*, 4> spriteMoveDir{"Up_", "Down_", "Left_", "Right_"};
    static constexpr std::array<const char*, 2> spriteAction{"Attack", "Run"};
    static constexpr std::array<float, 8> moveEffectPoint{4.2f, -10.4f, -6.3f, 11.4f, 14, 2, -19, 2};
    static constexpr std::array<float, 12> moveEffectQ{0, 0, 259, 0, 0, 87.5f, 0, 0, 0, 0, 0, 180};

    // Template fields.
    platform::ComponentRef<platform::world::Animation> AM;
    platform::ComponentRef<platform::ui::SpriteAnimation> spriteYun, spritePlayer;
    // The node the head tag goes under (the marker itself when unset).
    platform::NodeRef headParent;

    bool IsHasCollider = false;
    CountryFightPath* MParnt = nullptr;
    WarMapHost* MapView = nullptr;
    bool WaitState = false;
    std::shared_ptr<messages::ClanFightPlayerSelfResponse> SelfResponse;
    bool isMove = false;
    bool IsSelf = false;
    std::uint8_t PlayerType = 0;
    int MoveDir = 1;
    int PathDir = 1;
    int KillNum = 0;
    bool IsInPoint = false;
    bool CityInFight = false;
    std::int16_t TargetPointIndex = 0;
    std::shared_ptr<std::vector<std::shared_ptr<messages::ClanFightSimpleFightDataResponse>>> FightDtas;
    int StartHP = 0, EndHP = 0;
    bool isWaitMove = false;
    float waitTime = 0;
    float speed = 0;
    float maxTime = 0;
    bool IsFight = false;

    const std::shared_ptr<messages::ClanFightPlayerResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::ClanFightPlayerResponse> value);
    std::int32_t uid() const;
    std::uint8_t group() const;
    bool IsKill() const { return isKill; }
    void setIsKill(bool value);
    void setAttackState(std::uint8_t value);
    void setCountryColor(platform::Color color);
    CountryFightMapPlayerOffice* playerOffice() const { return m_office.get(); }
    platform::Node* protectEffect() const { return m_protect.get(); }
    // The figure's frame prefix now showing.
    std::string figureFrames() const;
    // The path clip now set, "" when none.
    const std::string& clipName() const { return m_clip; }

    void InitAnimation(float time, float maxTime, int moveDir, int pathId, bool isAddEvent);
    // Puts the arrival events on a clip, once: a clip already carrying them keeps its own.
    static void AddAniEvent(platform::world::AnimationClip& amc);
    void MoveEnd();
    void MoveStart();
    void DelPlayer();
    void DelPlayer2();
    void ContinueMove();
    void TempStop();
    void AddHp(int hp);
    void FightStatistical();
    void AddFightEffect();
    void CloseEffect();
    void OnContactEnter(platform::Node* other);

protected:
    void lateUpdate() override;

private:
    void arrive();
    void InitMoveAtcion();
    void setFigure(const char* action, bool loop);
    platform::world::AnimationState* clipState() const;

    std::shared_ptr<messages::ClanFightPlayerResponse> response;
    bool isKill = false;
    platform::ComponentRef<CountryFightMapPlayerOffice> m_office;
    platform::NodeRef m_protect;
    platform::NodeRef transFightEffect;
    std::string m_clip;
    int m_pathId = 0;
};

}  // namespace com::varn::country::war
