/*
 * Holds the replay together: it keeps the record, the action being played and, for both sides, the
 * unit figures with the nodes they were placed on. The units do not know this class; they talk to
 * it through IFightQueue, to report frames and a fallen leader and to ask for the speed, the march
 * time and who is attacking. Control therefore comes in from the per-frame update, from calls made
 * by the units in their own updates, and from messages looked up by name. The progress index and
 * flags are shared by these paths and stay private, with const getters for readers.
 */
#pragma once
// The battle screen in its 2D form: both sides as flat formations of unit figures, the fight
// record's actions played one at a time by a per-frame state machine (the adviser's skill
// announcement, the walk and charge, the strike, the hits), the strategy cards and panels at
// the start, the see-result button, the leader-killed sequence, and at the end the result
// screen (or first the borrowed-general tutorial step). Every number shown comes from the
// record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/FightAction.h"
#include "battle/view/formation/FightSoliderScript.h"
#include "battle/view/formation/FormationWidgets.h"
#include "framework/SceneViewer.h"
#include "framework/targets/BattleTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
// Named here without their headers because the class holds them through shared_ptr, which accepts
// an incomplete type; code that reads their fields has to include the protocol header itself.
class PlayerFightResponse;
class FightActionResponse;
}  // namespace com::varn::messages

namespace platform::world {
class Animation;
}

namespace com::oru::ai {

class FightBannerScript;
class SkillEffectCreator;

// A unit keeps its IFightQueue as a plain pointer that does not clear itself, so this object has
// to outlive its units or reset their pointers. A unit whose pointer is null stops animating,
// since its update returns at once.
class FightQueueScript : public com::varn::manager::SceneViewer,
                         public IFightQueue,
                         public IStrategyCarOwner,
                         public com::varn::manager::targets::IFightQueueScript {
    // Senders find a handler by the string and not by the method name, the way a unit schedules
    // its own "back2". A method can be renamed freely, but changing a string cuts off whoever
    // sends or schedules that message, and the compiler will not notice.
    TK_MESSAGES(FightQueueScript, com::varn::manager::SceneViewer) {
        t.on("OnResult", &FightQueueScript::OnResult);
        t.on("OnSpeed", &FightQueueScript::OnSpeed);
        t.on("OnSkipSkill", &FightQueueScript::OnSkipSkill);
        t.on("OnShowResult", &FightQueueScript::OnShowResult);
        t.on("CloseStrategyCar", &FightQueueScript::CloseStrategyCar);
        t.on("SetActiveFightResultButton", &FightQueueScript::SetActiveFightResultButton);
        t.on("StartFight", &FightQueueScript::StartFight);
        // EndMoveAttacker, EndAdviserSkill and beginAttack are private methods; being registered
        // here is what lets a message reach them from outside.
        t.on("EndMoveAttacker", &FightQueueScript::EndMoveAttacker);
        t.on("EndAdviserSkill", &FightQueueScript::EndAdviserSkill);
        t.on("beginAttack", &FightQueueScript::beginAttack);
    }

    using ResponsePtr = std::shared_ptr<com::varn::messages::PlayerFightResponse>;
    using ActionPtr = std::shared_ptr<com::varn::messages::FightActionResponse>;

    static constexpr int kAdviserCell = 9;
    static constexpr int kLastCellKey = 20;
    static constexpr int kLastMarchingKey = 8;
    static constexpr const char* kBackdropShader = "Unlit/Texture";
    static constexpr float kChargeDelay = 0.4f;
    static constexpr float kSkippedAttackerSkill = 0.2f;
    static constexpr float kSkippedTargetSkill = 0.5f;
    static constexpr float kKillDefendersDelay = 0.6f;
    static constexpr float kKillHold = 2.0f;
    static constexpr float kPanelsDelay = 1.0f;

    // Template fields.
    platform::NodeRef soliderParent;
    std::string prefabBack, prefabFront, prefabBackAdviser, prefabFrontAdviser;
    std::string prefabBackSkillDeclaration, prefabFrontSkillDeclaration;
    platform::ComponentRef<FightBannerScript> bannerInfo;
    platform::ComponentRef<com::varn::manager::iTweenGroup> killBossStartAnim, killBossAnim;
    platform::ComponentRef<platform::ui::Texture> cubeBackground;
    platform::ComponentRef<platform::ui::Label> attLable, targetLabel, fightIdLabel;
    platform::ComponentRef<platform::ui::Label> labelFightCapacity_Me, labelFightCapacity_Enemy;
    platform::ComponentRef<SkillEffectCreator> skillCreator;
    platform::ComponentRef<com::varn::manager::UIButtonEventScript> btnSeeResult;
    platform::ComponentRef<com::varn::manager::iTweenGroup> itgSeeResult;
    std::vector<platform::NodeRef> attackerTrans, defenderTrans;
    std::vector<platform::NodeRef> tempAttackerTrans, tempDefenderTrans;
    std::vector<platform::NodeRef> moveStartAttackerTrans, moveStartDefenderTrans;
    platform::ComponentRef<platform::world::Animation> shakeAnim;
    platform::ComponentRef<platform::ui::Label> labelSkipSkill, labelSpeedRate;
    std::vector<platform::ComponentRef<FightStrategyAttributeScript>> fightStrategyAttribute;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteCards;
    std::vector<platform::ComponentRef<platform::tween::TweenPosition>> tweenPosJunChe;

    // Tunables.
    float adviserFasterRate = 0.5f;
    float waitForHarm = 0.2f;
    float waitForResultTime = 0.1f;
    float durationPerTurn = 0.025f;
    float duration = 0.001f;
    int frameRandom = 6;
    float moveAttackerDelay = 0.2f;
    float moveEndToFightDelay = 0.2f;
    float movePersonDelay = 0.1f;

    // The record; setting it sets the screen up.
    const ResponsePtr& Response() const { return response; }
    void Response(ResponsePtr fight);
    // The interface's way in; it forwards to the overload above, so a record takes the same path
    // whichever setter is used.
    void setResponse(ResponsePtr value) override { Response(std::move(value)); }

    void Init();
    void OnBeginFight() override;
    void StartFight();
    void OnResult();
    void OnSpeed();
    void OnSkipSkill();
    void EndFight();
    void OnShowResult();
    void PlayBack();
    void SetActiveFightResultButton();
    // Reached both by a virtual call through a base and by the message of the same name, so the
    // body has to suit either caller.
    void CloseStrategyCar() override;
    // A leader's unit calls this once its general has faded out and just before it switches its
    // own node off, so that unit is still active during the call.
    void KillAllDefenders() override;
    // Frames arrive in order. An ordinary attack sends Fight with 1 to 7, then Fight_End with 8;
    // an adviser sends 1 and 2, then Fight_End with 3. A hit sends BeAttack with 9 to 11, then
    // BeAttack_End with 12, while a dodge sends just BeAttack_End with frame 1. The unit returns
    // to Stand after an end call, so an action given to that same unit inside the call is lost.
    void CallbackActionFrame(FightAction act, int frame, bool isAttacker) override;
    // Asked by a unit while it takes a hit: if it is the attacker itself, it keeps its anger and
    // ignores the value sent for the target.
    bool isAttacker(int id) const override;
    // Inside the body the second parameter hides the tunable frameRandom, so reaching the field
    // takes this->.
    void SetFrameRandom(int frame, int frameRandom);
    void releaseSkill();
    FightSoliderScript* GetSolider(int id) const;

    // A factor on time, so a smaller value plays faster: 0.5 turns a unit's 0.08 s frame into 0.04
    // s. Units read it again on each update, but a damage number's timer keeps the rate it was
    // started with.
    float speedRate() const override { return mSpeedRate; }
    // Covers both halves of the march: a unit gives its second half 50% of it, 0.25 s for the
    // default 0.5, without applying the speed rate.
    float moveDuration() const override { return mMoveDuration; }

    // Replay state, read by the tests and the unit figures.
    FightAction fightState() const { return m_fightState; }
    int actionIndex() const { return m_actionIndex; }
    bool isEndPlayLoad() const { return m_isEndPlayLoad; }
    bool isEndFight() const { return m_isEndFight; }
    bool isPlayKillEnemyAll() const { return m_isPlayKillEnemyAll; }
    bool skipSkill() const { return m_skipSkill; }
    int value() const { return m_value; }
    const std::vector<platform::ComponentRef<FightSoliderScript>>& fssMe() const { return m_fssMe; }
    const std::vector<platform::ComponentRef<FightSoliderScript>>& fssEnemy() const { return m_fssEnemy; }
    platform::Node* objXiQi() const { return m_objXiQi.get(); }
    platform::Node* objSkill() const { return m_objSkill.get(); }
    platform::Node* parentSkillDeclaration() const { return m_parentSkillDeclaration.get(); }

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDisable() override;
    void _OnDestroy() override;
    void update() override;

private:
    // The skill effects' and the strategy panels' link to this screen.
    void linkParts();
    void buildSide(bool enemy);
    // Destroys at once the units built for a side.
    void destroyUnits(bool enemy);
    void startEntryMarch();
    void EndMoveAttacker();
    void stepState(float dt);
    void checkEnd(float dt);
    void adviserAnnouncement();
    void EndAdviserSkill();
    void beginAttackTarget();
    void beginAttack();
    void createSkill();
    void playFightAudio(int index) const;
    bool harmTargetsOver() const;
    bool hasMoveStart(bool enemy) const;
    // Plain pointers to units that destroyUnits can remove at once, so use the list on the spot
    // and do not store it.
    std::vector<FightSoliderScript*> harmUnits() const;

    ResponsePtr response;
    std::vector<ActionPtr> m_actions;
    ActionPtr m_action;
    platform::ComponentRef<FightSoliderScript> m_attacker, m_target;
    std::vector<platform::ComponentRef<FightSoliderScript>> m_fssMe, m_fssEnemy;
    // The placed copies of the unit templates, side by side with the units.
    std::vector<platform::NodeRef> m_rootsMe, m_rootsEnemy;
    int m_actionIndex = 0;
    FightAction m_fightState = FightAction::Init;
    bool m_isEndPlayLoad = false;
    bool m_isEndFight = false;
    bool m_isPlayKillEnemyAll = false;
    bool m_isBegin = false;
    bool m_skipSkill = false;
    int m_value = 0;
    platform::NodeRef m_parentSkillDeclaration, m_objXiQi, m_objSkill;
    double m_last = 0;
    float m_lastWaitForHarm = 0, m_lastPerTurn = 0, m_wfrt = 0;
    float mSpeedRate = 1.0f;
    float mMoveDuration = 0.5f;
};

}  // namespace com::oru::ai
