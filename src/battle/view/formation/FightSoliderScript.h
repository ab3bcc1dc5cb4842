#pragma once
// One unit of the 2D formation replay: a general sprite among soldier sprites, a name plate
// with a portrait or a flag, hp and anger bars, the damage number and type, buffer icons and
// effects. It plays frame animations from the soldier atlases, walks to strike, thins its
// soldiers as its hp falls and reports when its attack and its hit are over.

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "battle/view/formation/FightAction.h"
#include "battle/view/ui/IFightSoliderScript.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class FightFriendDataResponse;
class HarmTargetResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::solider {
struct SoliderItem;
}

namespace com::oru::ai {

// What a unit needs of the formation screen that owns it.
class IFightQueue : public IFightPace {
public:
    // Whether the current action's attacker has this fighter instance id.
    virtual bool isAttacker(int id) const = 0;
    virtual void CallbackActionFrame(FightAction act, int frame, bool isAttacker) = 0;
    // The leader fell: the defending side goes down.
    virtual void KillAllDefenders() = 0;
    // The entry march's time.
    virtual float moveDuration() const = 0;
};

class FightSoliderScript : public platform::Component, public IFightSoliderScript {
    TK_MESSAGES(FightSoliderScript, platform::Component) {
        t.on("OnDisableHp", &FightSoliderScript::OnDisableHp);
        t.on("OnDisableGeneral", &FightSoliderScript::OnDisableGeneral);
        t.on("OnEndAttackSkill", &FightSoliderScript::OnEndAttackSkill);
        t.on("OnEndTargetSkill", &FightSoliderScript::OnEndTargetSkill);
        t.on("back2", &FightSoliderScript::back2);
        t.on("NextMoveStep", &FightSoliderScript::NextMoveStep);
    }

    using SoliderRow = std::shared_ptr<com::varn::manager::solider::SoliderItem>;

    static constexpr float kSpriteScale = 1.71875f;
    static constexpr float kEnemyGeneralZ = 0.4f;
    static constexpr float kMoveTime = 0.1f;
    static constexpr float kBackDelay = 0.15f;
    static constexpr float kFadeTime = 0.5f;
    // A damage number the template never reports gone is taken as gone after this time.
    static constexpr float kDamageNumberTime = 1.0f;
    static constexpr int kAdviserFirst = 30001;
    static constexpr int kAdviserLast = 30019;
    static constexpr int kBufferTemplateBase = 30000;
    static constexpr int kOrdnanceTemplateBase = 40107;
    static constexpr std::uint8_t kNoOrdnance = 254;
    static constexpr const char* kIconShader = "Unlit/Transparent Colored ETCHalf";
    static inline const char* const sns[4] = {"10049", "10050", "10052", "10048"};

    // Template fields.
    bool isAdviser = false;
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Slider> spriteBarHp;
    platform::ComponentRef<platform::ui::Slider> spriteBarAnger;
    platform::ComponentRef<platform::ui::Texture> spriteIcon;
    platform::NodeRef parentIcon;
    platform::NodeRef parentFlag;
    platform::ComponentRef<platform::ui::Sprite> spriteIconBackground;
    platform::ComponentRef<platform::ui::Label> labelDamageHp;
    platform::ComponentRef<platform::ui::Label> labelSkill;
    platform::NodeRef objFire;
    platform::ComponentRef<platform::ui::Sprite> spriteDamageType;
    platform::ComponentRef<platform::ui::Sprite> gameObjectGeneral;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> gameObjectSolider;
    platform::NodeRef tranGeneral;
    std::vector<platform::NodeRef> tranSoliders;
    platform::NodeRef tranShadow;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteBufferIcon;

    // Set by the owning screen.
    IFightQueue* FightQueue = nullptr;
    platform::NodeRef beAttackPosition, moveStartPosition, moveEndPosition;
    SoliderRow soliderConfig, generalConfig;
    std::string atlasSolider, atlasGeneral;
    platform::ui::Vec2 offsetSolider{}, offsetGeneral{};
    std::uint8_t Key_Index = 0;
    int GroupIndex = 0;
    bool IsLeader = false;
    bool IsFightActionOver = false;
    bool IsNeedMove = false;
    bool IsMoved = false;
    platform::Vec3 MoveTargetPosition{};
    std::int16_t maxAngerValue = 0;
    bool UseSkill = false;
    std::string SkillName;
    // The home position (the unit's cell); `CachePosition` sets it.
    platform::Vec3 mCachePosition{};
    void CachePosition(platform::Vec3 v) { mCachePosition = v; }

    // The atlases of a soldier row's sides.
    static std::string attackerAtlas(const std::string& name) { return "Solider/Back/" + name + "/" + name; }
    static std::string defenderAtlas(const std::string& name) { return "Solider/Front/" + name + "/" + name; }
    // The tint behind the portrait of a category type.
    static platform::Color categoryColor(std::uint8_t type);

    virtual void Information(std::shared_ptr<const com::varn::messages::FightFriendDataResponse> info);
    const std::shared_ptr<const com::varn::messages::FightFriendDataResponse>& Information() const { return m_info; }
    virtual void SetFightAction(FightAction action);
    FightAction currentAction() const { return m_action; }
    int frame() const { return m_frame; }
    void Harm(std::shared_ptr<const com::varn::messages::HarmTargetResponse> h);
    void DamageHp(int v);
    int DamageHp() const { return m_damageHp; }
    void AttackEffect(std::uint8_t v);
    std::uint8_t AttackEffect() const { return m_attackEffect; }
    void AngerValue(int v);
    int AngerValue() const { return m_anger; }
    void BufferIdList(const std::shared_ptr<std::vector<std::int32_t>>& ids);
    void GeneralEffectType(std::uint8_t v);
    int hp() const { return m_hp; }
    bool IsHarmActionOver() const { return isHarmActionOver && isBloodAnimPlayOver && isSkillHarmPlayOver; }
    bool isMoveToAttack() const;
    // The buffer effects now shown, by id.
    const std::map<int, platform::NodeRef>& buffers() const { return m_buffers; }
    platform::Node* ordnanceEffect() const { return m_effect.get(); }

    void beginAttackerSkill(float t) override;
    void beginTargetSkill(float t) override;
    bool isEnemy() const override { return m_isEnemy; }
    void isEnemy(bool v) { m_isEnemy = v; }
    platform::Node& transform() override { return node(); }

    void backToPosition();
    void back2();
    void killSelf();
    void releaseBuffer();
    // Finish call of the first half of the entry march: the same tween walks the second half.
    void NextMoveStep(platform::tween::Tweener* tween);
    void OnDisableHp();
    void OnDisableGeneral();
    void OnEndAttackSkill() { IsFightActionOver = true; }
    void OnEndTargetSkill() { isSkillHarmPlayOver = true; }

    // The frame time and the share (of ten) of soldiers that change frame on a random step.
    void setFrameTiming(float frameTime, int frameRandom) {
        m_duration = frameTime;
        m_frameRandom = frameRandom;
    }

    // The unit's own random draws (thinning, restoring, soldier frames).
    std::mt19937& random() { return m_rand; }

protected:
    void update() override;

    virtual void setSprite(int frame, bool random);
    // Walks to `MoveTargetPosition`, to strike or as a plain move.
    virtual void moveToAttack(bool isFight);
    virtual void restoreSoliders();
    virtual void thinSoliders();
    // The anger bar's share of `v`.
    virtual float angerShare(int v) const;
    // The ordnance effect of a template, placed at the shadow.
    virtual platform::Node* placeOrdnance(int templateId);
    // Builds the name plate of a fighter; `reloadIcon` sets the portrait even when it has one.
    void setPlate(const com::varn::messages::FightFriendDataResponse& f, bool showFlag, bool reloadIcon);
    // The unit's starting hp, its bar and the fighter's anger.
    void setVitals(const com::varn::messages::FightFriendDataResponse& f, int hp);
    static void logMissingRows(const std::vector<int>& ids, const com::varn::messages::FightFriendDataResponse& f);
    static platform::Node* instantiateComponent(int id, platform::Node* parent);
    void setInformation(std::shared_ptr<const com::varn::messages::FightFriendDataResponse> info) {
        m_info = std::move(info);
    }

    int m_hp = 0;
    int m_damageHp = 0;

private:
    void fadeOut(platform::ui::Sprite& figure, bool general);
    void step();
    float thinningCount() const;
    void removeBuffers();
    bool showsGeneral() const;

    std::shared_ptr<const com::varn::messages::FightFriendDataResponse> m_info;
    std::shared_ptr<const com::varn::messages::HarmTargetResponse> m_harm;
    std::vector<std::string> m_namesGeneral, m_namesSolider;
    FightAction m_action = FightAction::Stand;
    int m_frame = 0;
    double m_last = 0;
    float m_duration = 0.08f;
    int m_dodgeOffsetMax = 5;
    float m_dodgeXOffset = 2, m_dodgeYOffset = 2;
    int m_dodgeBackFrameMax = 10;
    int m_dodgeBackFrame = 0, m_dodgeOffset = 0;
    int m_frameRandom = 6;
    bool isHarmActionOver = true, isBloodAnimPlayOver = true, isSkillHarmPlayOver = true;
    std::uint8_t m_attackEffect = 0;
    int m_anger = 0;
    bool m_hasBufferMap = false;
    std::map<int, platform::NodeRef> m_buffers;
    bool m_isEnemy = false;
    platform::NodeRef m_effect;
    std::uint8_t m_effectType = kNoOrdnance;
    std::mt19937 m_rand{std::random_device{}()};
};

}  // namespace com::oru::ai
