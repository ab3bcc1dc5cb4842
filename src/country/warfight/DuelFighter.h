#pragma once
// One fighter of a stronghold's battle: a soldier sprite with its name plate, kill-streak
// label and HP bar. Set walking, it moves towards the other side until its collider touches
// another fighter's of the same collision tag; then the two exchange two blows each at a fixed
// rhythm, the first of each random-looking, the last landing exactly on the HP the server
// decided, and the loser plays its death effect, whose end reports to the screen.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "protocol/country/ClanFightMap.h"

namespace com::varn::country::warfight {

namespace msg = com::varn::messages;

class CountryFightWarViewer;

class CountryFightPointPlayer : public platform::Component {
    TK_MESSAGES(CountryFightPointPlayer, platform::Component) {
        t.on("PlayerFight", &CountryFightPointPlayer::PlayerFight);
        t.on("UpdateHP", &CountryFightPointPlayer::UpdateHP);
        t.on("DelPlayer", &CountryFightPointPlayer::DelPlayer);
    }

public:
    // Duel states.
    static constexpr std::uint8_t kWaiting = 0;
    static constexpr std::uint8_t kWalking = 1;
    static constexpr std::uint8_t kWindingUp = 2;
    static constexpr std::uint8_t kDone = 3;
    // UI units per second that one unit of walking force gives.
    static constexpr float kUnitsPerForce = 100;
    static constexpr int kHpNumberTemplate = 40304;
    static constexpr const char* kBossHead = "guide/11001";
    static constexpr std::array<const char*, 3> spriteAniName{"Bing_", "Che_", "Qi_"};
    static constexpr std::array<const char*, 2> spriteMoveDir{"Right_", "Left_"};
    static constexpr std::array<const char*, 2> spriteAction{"Attack", "Run"};

    // Template fields.
    platform::ComponentRef<platform::ui::SpriteAnimation> spritePlayer;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelKillNum;
    platform::ComponentRef<platform::ui::Slider> sliderHp;
    platform::ComponentRef<platform::ui::BoxCollider> body;
    std::string collisionTag = "fighter";
    platform::NodeRef delEffect;
    platform::NodeRef objName;
    platform::NodeRef transHp;
    platform::ComponentRef<platform::ui::Texture> textBossHead;

    // Settings the screen copies in.
    int moveSpeed = 3;
    float fightSpeed = 0.5f;
    float hpSpeed = 0.2f;
    int FramesPerSecond = 8;
    int maxFightCount = 2;

    void setMParnt(CountryFightWarViewer* screen);
    CountryFightWarViewer* MParnt() const;
    void setIsEnemy(bool enemy);
    bool IsEnemy() const { return isEnemy; }
    int MoveDir() const { return moveDir; }
    void setPlayerResponse(std::shared_ptr<msg::ClanFightPlayerResponse> player);
    const std::shared_ptr<msg::ClanFightPlayerResponse>& PlayerResponse() const { return playerResponse; }
    std::int32_t uid() const { return playerResponse ? playerResponse->Uid() : 0; }
    // The sprite set: 0 foot, 1 chariot, 2 horse; any other type draws as foot.
    void setPlayerType(std::uint8_t type) { playerType = type; }
    std::uint8_t PlayerType() const { return playerType; }
    void setAttackState(std::uint8_t state);
    std::uint8_t AttackState() const { return attackState; }
    void setKillPlayer(CountryFightPointPlayer* opponent);
    CountryFightPointPlayer* KillPlayer() const { return killPlayer.get(); }
    void setIsFirstAttack(bool first) { isFirstAttack = first; }
    bool IsFirstAttack() const { return isFirstAttack; }
    void SetPlayerHP(int startHp, int endHp, int maxHp, int killNum);
    void setIsBigCityBoss(bool boss);
    void setBossPlayerId(std::int32_t id);
    std::int32_t BossPlayerId() const { return bossPlayerId; }
    bool isInFight() const { return inFight; }
    int StartHp() const { return startHp; }
    int EndHp() const { return endHp; }
    int MaxHp() const { return maxHp; }
    float speed() const { return velocity; }
    // The standing frame, animation stopped.
    void InitShand();
    // The run animation, looping.
    void InitMoveAtcion();

    // A collision with another fighter of the same tag.
    void OnCollisionEnter(CountryFightPointPlayer& other);
    void PlayerFight();
    void UpdateHP();
    void DelPlayer();

protected:
    void update() override;

private:
    std::string prefix(const char* action) const;
    void MoveAA();
    void push(float force) { velocity += force; }
    void AddHP();
    void EndUpdataHp();
    void AddHp(int change);
    void startDeath();
    bool touches(const CountryFightPointPlayer& other) const;

    platform::ComponentRef<CountryFightWarViewer> screen;
    std::shared_ptr<msg::ClanFightPlayerResponse> playerResponse;
    platform::ComponentRef<CountryFightPointPlayer> killPlayer;
    std::vector<platform::ComponentRef<CountryFightPointPlayer>> touching;
    bool isEnemy = false;
    int moveDir = 0;
    std::uint8_t playerType = 0;
    std::uint8_t attackState = kWaiting;
    bool isFirstAttack = false;
    bool inFight = false;
    bool isBigCityBoss = false;
    std::int32_t bossPlayerId = 0;
    int maxHp = 0;
    int startHp = 0;
    int endHp = 0;
    int killNum = 0;
    int fightCount = 0;
    int valueHp = 0;
    float velocity = 0;
};

}  // namespace com::varn::country::warfight
