#pragma once
// The battle field's playback of one fight record: the walk-in of both teams, one step per
// action, the wait for the actors' completion reports (the gate), the hits, deaths and buffs
// they hand over, the exit run of the enemy, and the end of the fight with the result.
//
// Every completion report sets its flag and re-checks the gate once; nothing polls. A step
// that nothing completes (an actor gone, a report that never comes) is closed by a bounded
// wait, so a fight always reaches its result. The field is its own screen block: its cameras
// are the block's main and block cameras.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/AIInterfaces.h"
#include "battle/actors/AIOrder.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/ui/BattleFieldBlock.h"
#include "platform/core/Component.h"
#include "platform/ui/UIRoot.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Physics.h"

namespace com::oru::fight {

using HarmList = std::vector<std::shared_ptr<com::oru::message::SkillHarm>>;
using HarmTargets = std::vector<std::shared_ptr<com::varn::messages::HarmTargetResponse>>;

// The turn about the vertical axis that looks from `from` to `to` (degrees).
float yawToward(platform::Vec3 from, platform::Vec3 to);
// A defender drawn mirrored: every defender but one whose template says it is not.
bool showsMirrored(com::oru::ai::AIOrder& role);

class BattleFieldCoreController : public platform::Component,
                                  public com::oru::ai::AIBattleFieldHandler,
                                  public com::oru::ai::BattleFieldBlock {
    TK_MESSAGES(BattleFieldCoreController, platform::Component) {}

public:
    static constexpr float TurnSpeed = 5;
    static constexpr float kStepDelay = 0.1f;
    static constexpr float kStartDelay = 1.0f;
    // The longest a step, a walk or the exit run may wait for its reports (scaled seconds).
    static constexpr float kStallTimeout = 20.0f;
    static constexpr const char* kStallWatch = "StallWatch";
    static constexpr const char* kNextActionCall = "NextAction";
    static constexpr const char* kStartCall = "ExecuteAction";

    // ---- fields the template sets
    platform::NodeRef sceneRoot;
    platform::NodeRef scene2DObj;
    // The screen block of skill highlights: the field itself.
    IScreenBlock* block = this;

    // ---- playback state
    ActionPtr currentAction;
    platform::ComponentRef<com::oru::ai::AIOrder> attacker;
    bool calledNextAction = false;
    bool attackerActionDone = true;
    bool activedHarmProcess = true;
    bool bufferActionDone = true;
    bool runDone = true;
    bool isShowFightResult = false;
    int harmCount = 0;
    int harmIndex = 0;

    // ---- walk-in and exit run
    bool endMoveToBeforeFightAttacker = false;
    bool endMoveToBeforeFightDefender = false;
    bool IsAttackerHadMove = false;
    bool handleStopMoveToBeforeFightAttackerEvent = false;
    bool handleStopMoveToBeforeFighDefenderEvent = false;
    bool handleStopMoveToInFightExitEvent = false;

    // ---- the actors' battle field handler
    com::oru::ai::AIOrder* GetAIOrder(int instanceId) override { return _FindOrder(instanceId); }
    std::vector<com::oru::ai::AIOrder*> GetTargetList(const std::vector<int32_t>& instanceIds) override;

    // ---- called from outside
    virtual void LoadResource();
    void loadResourceHandle() { LoadResource(); }
    void OnReset();
    virtual void StartFight();
    void CallNextAction();
    void CallShowFightResult();

    // ---- the step
    void processFightAction(float delay);
    void PreprocessFightAction(const com::varn::messages::FightActionResponseL& action);

    // ---- attacks
    void doFightAction(com::varn::messages::FightActionResponseL& action, com::oru::ai::AIOrder& role);
    void PreprocessAttackerMotion(com::varn::messages::FightActionResponseL& action, com::oru::ai::AIOrder& role,
                                  com::oru::message::RoleMotion& motion);
    static std::shared_ptr<HarmList> getHarms(const std::shared_ptr<HarmTargets>& list);
    static std::shared_ptr<std::vector<int32_t>> getHarmIdList(const std::shared_ptr<HarmTargets>& list);
    virtual void lanuchSkill(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void stopSkill(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void showSkillPartName(com::oru::ai::AIOrder* host, const std::string& skillPartName, std::uint8_t showType);

    // ---- hits, deaths, buffs
    void processHaram(com::oru::ai::AIOrder* host, const HarmList& harms);
    void processHaramHelper(const HarmList* harms, bool handleBuffer, com::oru::ai::AIOrder* attack);
    void endHarm(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void activeDeadMotion(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void processBufferEffectAction(com::varn::messages::FightActionResponseL& action);
    static HarmList translateHarm(const HarmTargets& harms, std::vector<int32_t>& harmIds);
    virtual void OnBufferMotion(com::oru::ai::AIOrder* host);
    virtual void onDeleteRole(com::oru::ai::AIOrder* host);

    // ---- walk-in and exit run
    void MoveToBeforeFightAttacker(bool callDefenderMove);
    void MoveToBeforeFightDefender();
    void StopMoveToBeforeFightAttacker(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void StopMoveToBeforeFightAttackerIdle(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void StopMoveToBeforeFightDefender(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    void StopMoveToInFightExit(com::oru::ai::AIOrder* host, const com::oru::ai::Args& args);
    virtual void HandleStopMoveToBeforeFightAttack();
    virtual void HandleNoEnemyMoveToBeforeFight();
    virtual void HandleStopMoveToBeforeFightDefender();
    virtual void CallEndMoveToStartFight();
    virtual void HandleStopMoveToInFightExit();
    void HandleStartFight();
    void MoveToInFightExit(std::uint8_t teamId);
    void MoveRoles(const std::vector<com::oru::ai::AIOrder*>& roles, const std::vector<platform::Vec3>& positions,
                   com::oru::ai::AIOrderEvent::OnStop stop, float speed);
    void MoveRoles(const std::vector<com::oru::ai::AIOrder*>& roles,
                   const std::vector<const platform::tween::WaypointPath*>& paths,
                   com::oru::ai::AIOrderEvent::OnStop stop, float speed);
    void ExecuteAction(std::function<void()> callback, float time);

    // ---- the end
    virtual void showResultScene(int type);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    virtual void _OnStart() = 0;
    virtual void _OnDestroy() = 0;
    virtual void _OnTouch(platform::Node& hit, platform::Vec3 point) = 0;
    virtual void _SetDelegateMethod();
    virtual void _OnUpdate() {}
    // Casts a ray from the battle camera through a screen point (origin bottom left) and hands a
    // collider it meets to _OnTouch.
    virtual bool _OnProcessRaycast(platform::Vec3 screenPosition);
    virtual void _PreprocessHaram(com::oru::ai::AIOrder*, const HarmList&) {}
    virtual void _CameraAnimation(int, const std::vector<com::oru::ai::AIOrder*>*) {}
    virtual void _CallDeadEvent(com::oru::ai::AIOrder*) {}
    virtual com::oru::ai::AIOrderEventPtr _CreateDeadEvent(com::oru::ai::AIOrder* harmer);
    virtual com::oru::ai::AIOrder* _FindOrder(int instanceId);
    void endBlock(bool showRoleBar) {
        if (block) block->cancelBlock(showRoleBar);
    }

private:
    void runStep();
    void NextAction();
    void processFightOver();
    void attackStep(com::varn::messages::FightActionResponseL& action);
    // The bounded wait of the stage now playing; a new stage restarts it.
    void watch(std::string stage);
    void unwatch();
    void onStall();
    // Logs why and lets the fight go on as if the step had completed.
    void dropStep(const std::string& why);
    void arriveAtRest(com::oru::ai::AIOrder& host, bool exitRun);

    // The UI whose input is read for taps, looked for again while there is none.
    platform::ui::UISystem* inputSystem();

    std::string watchedStage;
    // This field's entries of the actors' callbacks and of their battle field handler.
    std::vector<platform::Registration> m_delegates;
    platform::Registration m_fieldHandler;
    platform::ComponentRef<platform::ui::UIRoot> uiRoot;
    double nextUiLookup = 0;

public:
    static constexpr float MaxDelayBetweenTaps = 0.25f;
    double lastDownTime = -1;
    platform::Vec3 touchPosition;
    bool touchFlag = false;
    std::optional<platform::world::RaycastHit> lastHit;
};

// The battle field of the template "fight/BattleField": camera moves go to the camera handler.
class BattleFieldController : public BattleFieldCoreController {
    TK_MESSAGES(BattleFieldController, BattleFieldCoreController) {}

public:
    // Only the active roles whose layer differs move.
    void ResetLayer(int layer) override;

protected:
    void _OnStart() override {}
    void _OnDestroy() override {}
    void _OnTouch(platform::Node&, platform::Vec3) override {}
    void _CameraAnimation(int animIndex, const std::vector<com::oru::ai::AIOrder*>* orders) override;
};

// Starts the loading on its sixth frame, when the loader has a controller.
class BattleFieldLoader : public platform::Component {
    TK_MESSAGES(BattleFieldLoader, platform::Component) {}

public:
    bool load = true;
    int frames = 0;

protected:
    void update() override;
};

}  // namespace com::oru::fight
