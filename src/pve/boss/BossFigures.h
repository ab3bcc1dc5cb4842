#pragma once
// The figures of the boss battlefield: enemies standing in lines, the players' fighters that
// march up to a line and fight it for three rounds, and the reserve soldiers that fight the
// reserve lines. Every figure animates by stepping the frame number at the end of its sprites'
// names; only the harm and the boss's HP come from the server, the rest is show.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Utils.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class PlayerBossFightResponse;
}

namespace com::varn::pve::boss {

namespace msg = com::varn::messages;
using TemplatePtr = manager::Utils::TemplatePtr;

class BossFightViewScript;

// The hit effect a figure's attack shows, from its first sprite's name.
int skillTypeOf(const std::string& spriteName);

class BossObjectUpdateScript : public platform::Component {
    TK_MESSAGES(BossObjectUpdateScript, platform::Component) {
        t.on("ToBeFightActive", &BossObjectUpdateScript::ToBeFightActive);
        t.on("DelPlayer", &BossObjectUpdateScript::DelPlayer);
    }

    static constexpr float kFrameFirst = 0.2f;
    static constexpr float kFramePeriod = 0.1f;
    static constexpr float kWaitBetweenRounds = 3.0f;
    static constexpr float kShake = 0.25f;
    static constexpr float kFade = 0.3f;
    static constexpr float kSkillImmunity = 2.0f;

    // Template fields.
    platform::NodeRef objSprites;  // the own object when unset
    int maxFps = 4;
    int maxHp = 100000;  // -1: cannot be killed; 0: dies at a reserve soldier's next hit

    std::int32_t ID = 0;
    int fps = 0;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteLists;
    bool IsFight = false;
    int fightData = 0;
    int DefferHarm = 0;
    std::uint8_t LineIndex = 0;
    std::uint8_t FightState = 0;  // 0 waiting, 1 fighting, 2 being hit
    bool IsPlayer = false;
    bool IsDead = false;
    BossFightViewScript* MParntBossView = nullptr;
    int maxEnemyNum = 0;
    int HP = 0;
    int SkillType = 0;
    std::string spriteName;
    bool isCanBossHurm = true;

    int Harm() const { return harm; }
    void setHarm(int value) { harm = value; }

    virtual void BeAttacked();
    virtual void BeFight();
    virtual void BeWait();
    virtual void ToBeFightActive();
    virtual void StartFight();
    virtual void AddHurtNum(const TemplatePtr& mPrfabs, int hurm);
    virtual void UpdatePlayerFrames();

    void SetFps(int f);
    void StartFrames();
    void StopFrame();
    void OnEndAction();
    void EndFrame();
    void DelPlayer();
    void AddHurtNumByBossSkill(const TemplatePtr& mPrfabs, int hurm);
    void InitCanBossHurm() { isCanBossHurm = true; }

protected:
    void awake() override;
    void collectSprites();

    int harm = 0;
    platform::Vec3 beFightOldPoint;
};

class BossEnemyInfoScript : public BossObjectUpdateScript {
    TK_MESSAGES(BossEnemyInfoScript, BossObjectUpdateScript) {}

    static constexpr float kAttackPeriod = 4.0f;
    static constexpr float kAttackFramePeriod = 0.2f;

    bool isBoss = false;  // template field

    void AddHurtNum(const TemplatePtr& mPrfabs, int hurm) override;
    void UpdatePlayerFrames() override;
    void AddBossAttack();
    void CloseBossAttack();
    void StartBossFight();
    void SetSpriteNum(int hp);

protected:
    void awake() override;
};

class BossPlayerInfoScript : public BossObjectUpdateScript {
    TK_MESSAGES(BossPlayerInfoScript, BossObjectUpdateScript) {
        t.on("OnToTarget", &BossPlayerInfoScript::OnToTarget);
        t.on("CloseIcon", &BossPlayerInfoScript::CloseIcon);
    }

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelSignals;
    platform::NodeRef parentIcon;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    int MaxBeFightNum = 3;

    const std::shared_ptr<msg::PlayerBossFightResponse>& Respone() const { return response; }
    void setRespone(std::shared_ptr<msg::PlayerBossFightResponse> value);

    void BeAttacked() override;
    void BeFight() override;
    void StartFight() override;
    void OnToTarget(platform::Component* tween);
    void SetIcon(int icon);
    void CloseIcon();

protected:
    void awake() override;

private:
    std::shared_ptr<msg::PlayerBossFightResponse> response;
};

// On the boss template: the front lines and the reserve lines are the children of these.
class BossShakerScript : public platform::Component {
    TK_MESSAGES(BossShakerScript, platform::Component) {}
    platform::NodeRef objectEnemy;
    platform::NodeRef objectEnemyWait;
};

// A talk bubble over an enemy; its scale tween starts 2 s after it is made.
class BossTalkScript : public platform::Component {
    TK_MESSAGES(BossTalkScript, platform::Component) {
        t.on("OnDelGameObject", &BossTalkScript::OnDelGameObject);
    }
    static constexpr float kTweenAfter = 2.0f;

    platform::ComponentRef<platform::ui::Label> labelInfo;
    platform::ComponentRef<platform::tween::TweenScale> tween;

    void OnDelGameObject() { node().destroy(); }

protected:
    void start() override;
};

}  // namespace com::varn::pve::boss
