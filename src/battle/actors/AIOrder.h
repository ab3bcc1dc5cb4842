/*
 * Holds what one role is doing at the moment: the motion and clip being played, and the data of a
 * move, turn, jump, knock-back or hiding under way. Motion orders come in through Active() or its
 * short forms, and Active() answers with an Acceptance; moves, forces and hits have calls of their
 * own. The update steps share the public fields with those calls, so a value changed from outside
 * is seen by the next step that reads it.
 */
#pragma once
// The command player of a role: motion commands and their acceptance, the per-frame step
// that runs motions clip by clip and fires their timed events, straight moves, turns,
// knock-backs, scale, hits, death and hiding.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/actors/AIRole.h"
#include "platform/core/Math.h"

namespace com::oru::ai {

class AIOrder : public AIFunc {
    TK_MESSAGES(AIOrder, AIFunc) { t.on("endShine", &AIOrder::endShine); }

public:
    static inline bool _Debug = false;
    static inline float _MinDistance = 0.1f;
    static constexpr float G = 1.0f;
    static constexpr float Angle = 0.7853982f;

    // The engine messages a timed event may send, and the named objects it may send them
    // to besides the role's own object. A name outside these lists is logged and dropped.
    static inline std::set<std::string, std::less<>> allowedMessageMethods{
        "ActiveGameObject", "DisableGameObject", "OnSendMessage", "OnSendMessage2", "OnSendMessage3"};
    // Starts empty, so by the rule above a timed event reaches just the role's own object until a
    // name is inserted. Both sets are static, hence an insertion counts for all roles.
    static inline std::set<std::string, std::less<>> allowedMessageReceivers{};

    // What became of a motion command.
    enum class Acceptance { Dropped, Refused, Accepted };

    // ---- motion commands
    Acceptance Active(int motionId, AIOrderEventPtr _orderEvent = nullptr, bool _keepMotion = false,
                      bool activeNow = false);
    Acceptance Active(BehaviorState behavior, AIOrderEventPtr _orderEvent = nullptr, bool _keepMotion = false,
                      bool activeNow = false);
    Acceptance Active(RoleMotionPtr _motion, AIOrderEventPtr _orderEvent, bool _keepMotion, bool activeNow);
    void Idle(BehaviorState state = BehaviorState::Idle, bool force = false);
    // The four short forms leave keepMotion and activeNow false and drop the returned Acceptance.
    // A caller that must know whether the order was refused or dropped has to use Active()
    // directly.
    void Attack(AIOrderEventPtr e) { Active(BehaviorState::Attack, std::move(e)); }
    void Skill(AIOrderEventPtr e) { Active(BehaviorState::Skill, std::move(e)); }
    void Dodge(AIOrderEventPtr e) { Active(BehaviorState::Dodge, std::move(e)); }
    void Talk(AIOrderEventPtr e) { Active(BehaviorState::Talk, std::move(e)); }
    void Message(const std::string& method);

    void IdleMotionId(int id) { idleMotionId = id; }
    bool IsIdle() const { return mIsIdle; }
    int MultiHarmCount() const { return currentMultiHarmCount; }
    int MultiHarmIndex = 0;

    // ---- motion records
    void resetRoleMotion();
    // The record comes by mutable reference. AIData::GetMotion() hands out the template's own
    // shared records, not copies, so anything written here shows for every holder of that motion.
    void resetRoleMotion(com::oru::message::RoleMotion& motion);
    void Reset();

    // ---- clips
    void _playAnimation(const std::shared_ptr<platform::world::AnimationClip>& clip, float speed, bool fade,
                        float fadeLegth);
    void ReplayAnimationClip();
    void StopAnimation();
    void PauseAnimation();
    void RestoreAnimation();
    float AnimationSpeed() const;
    void AnimationSpeed(float value);
    void PauseRandomTime(float min, float max);
    void pause(float time);

    // ---- pose and resources
    void Cache();
    void AddResId(std::int64_t id);
    // Hands out the live list, not a copy: adding an id while looping over it can invalidate the
    // loop's iterators.
    const std::vector<std::int64_t>& ResIds() const { return resIds; }
    bool autoClear = true;

    // ---- timed events
    void lanuchRoleAnimationEvent(com::oru::message::RoleAnimationEvent& ev);
    static std::shared_ptr<com::oru::message::SkillLite> GetSkillData(
        const std::shared_ptr<com::oru::message::SkillLite>& data);
    void UpdateResetTimeScale();
    void CheckRoleAnimationEventNotActived(const com::oru::message::RoleAnimationClip& clip);

    // ---- moves, turns, knock-backs, scale
    void Move(platform::Vec3 target, BehaviorState _state, AIOrderEventPtr _event, platform::Node* _lookat,
              float _speed);
    void Move(platform::Vec3 target, int motionId, AIOrderEventPtr _event, platform::Node* _lookat, float _speed,
              float _moveIgronDistance);
    void Walk(platform::Vec3 target, AIOrderEventPtr e, platform::Node* lookAt, float speed);
    void Run(platform::Vec3 target, AIOrderEventPtr e, platform::Node* lookAt, float speed);
    void StopMove(bool callback);
    bool IsMoving() const { return _isMoving; }
    // Sets the flag alone. UpdateMoveFlag and the move's target, speed and timers keep their
    // values, so this is not the same as StopMove().
    void IsMoving(bool v) { _isMoving = v; }

    void LookAt(platform::Node* target, platform::Vec3 targetPostion, bool keep, platform::Vec3 worldUp,
                AIOrderEventPtr _orderEvent, float turnSpeed);
    void StopLookAt();
    void Flash(platform::Vec3 position, AIOrderEventPtr _orderEvent);
    void Shine(const std::vector<platform::Vec3>& positions, float speed, AIOrderEventPtr _orderEvent);
    void endShine();

    void MoveByPath(const platform::tween::WaypointPath* path, BehaviorState _state, AIOrderEventPtr _event,
                    float speed, bool enableLookAt);
    void OnEndMoveByPath();
    void SetUpdateRotationByMovePath(bool start);

    void ForceY(float force, float duration, bool afterMove);
    void ForceYEndHarm();
    void ForceX(float force, float duration, float speed, float damping, bool afterMove);
    void ForceXEndHarm();
    void EndForceXBack(AIOrder* host, const Args& args);

    // Starts the jump of the current clip (its jump type names the landing point).
    void _setAnimationJumpState();

    void SetScale(float scale);
    void SetScaleDirect(float scale);
    void ResetScale();
    void scaleChild(float) {}
    void SetLayer(int layer);
    void ResizeBuffer();

    // ---- hits, death, hiding
    void Harm(const com::oru::message::SkillHarm& harm, AIOrderEventPtr _hurtOrderEvent,
              AIOrderEventPtr _deadOrderEvent);
    bool handleBuffer(const com::oru::message::SkillHarm& harm);
    void Hurt();
    void endHurt(AIOrder* host, const Args& args);
    void Dead(AIOrderEventPtr _orderEvent);
    void Hide(float delay, float duration);
    void SetVisiable(bool visiable);
    bool IsVisiable() const { return _isVisiable; }

    // ---- state, readable by the presentation and tests
    AIOrderEventPtr currentOrderEvent;
    // Shared pointers keep the motion, animation and clip alive while they are in use here, even
    // when AIData is given another template meanwhile.
    RoleMotionPtr currentRoleMotion;
    std::shared_ptr<com::oru::message::RoleAnimation> currentRoleAnimation;
    std::shared_ptr<com::oru::message::RoleAnimationClip> currentRoleAnimtionClip;
    // A motion holds a list of animations and each of these a list of clips, so a place in it
    // takes two indices: 1 and 0 mean the first clip of the second animation.
    int animationIndex = 0;
    int animationClipIndex = 0;
    float motionAnimTimer = 0;
    float motionAnimDuration = 0;
    bool playMotionAnim = false;

    // Each kind of step has a flag of its own instead of one common state value, so a move, a turn
    // and a knock-back can be marked at the same time. Ending one of them must leave the others'
    // flags alone.
    bool UpdateMotionFlag = false;
    bool UpdateMoveFlag = false;
    bool UpdateMotionJumpFlag = false;
    bool UpdateMotionJumpStartFlag = false;
    bool UpdateMotionJumpEndFlag = false;
    bool UpdateForceYFlag = false;
    bool UpdateForceXFlag = false;
    bool UpdateForceXBackFlag = false;
    bool UpdateTimeScaleFlag = false;
    bool UpdateHideFlag = false;
    bool UpdateLookAtFlag = false;
    bool UpdateRotationByMovePathFlag = false;
    platform::NodeRef rotationRoot;
    platform::Vec3 cacheMovePos;

    int lastestMotionId = 0;
    BehaviorState lastestBehaviorState = BehaviorState::Idle;
    bool keepMotion = false;
    // The start values are the sine and cosine of Angle: 0.7853982 radians gives about 0.7071 for
    // both. They are separate numbers, so a changed Angle has to be carried over here by hand.
    float sin = 0.70710677f;
    float cos = 0.70710677f;
    int currentMultiHarmCount = 0;

    platform::Vec3 _cachePosition;
    platform::Vec3 _cacheRotation;
    platform::Vec3 _cacheEnemyPosition;
    int idleMotionId = -1;
    bool mIsIdle = false;
    int HurtMotionId = -1;
    std::shared_ptr<platform::world::AnimationClip> _clip;
    float cacheSpeed = 1;
    bool isPauseAnimation = false;
    bool _pauseTest = false;
    float _pauseTime = 0;

    float resetTimeScaleStartTime = 0;
    float resetTimeScaleDuration = 0;

    platform::Vec3 targetPosition;
    // Node references are read through get(), which can give null, so each use needs a check. A
    // raw Node* kept across frames would dangle once the node was destroyed.
    platform::NodeRef targetLookAt;
    platform::Vec3 targetLookAtPosition;
    platform::Vec3 lookAtWorldUp{0, 1, 0};
    float moveSpeed = 0;
    float moveIgronDistance = 0;
    platform::NodeRef lookAtTarget;
    platform::Vec3 startPosition;
    float moveDuration = 0;
    float moveDistance = 0;
    float moveTime = 0;
    bool keepLookAt = false;
    float _turnSpeed = 5;

    float forceDistanceY = 0, forceCurrentY = 0, forceVelocityY = 0, forceYTime = 0;
    // With these defaults the rise and the fall add up to the whole: 0.2 + 0.1 = 0.3. The total is
    // a field of its own, so changing one part leaves it as it was until it is set too.
    float forceYUpDuration = 0.2f, forceYDownDuration = 0.1f, forceYAllDuration = 0.3f;
    float cachePositionY = 0;
    bool forceYAfterHarm = false;
    float forceDistanceX = 0, forceCurrentX = 0, forceVelocityX = 0, forceXTime = 0;
    float forceXDampDuration = 0.1f, forceXAllDuration = 0.3f, forceXBackMoveSpeed = 7, forceXDamping = 0;
    bool forceXAfterHarm = false, forceXendFly = false, forceXEndHarm = false;
    platform::Vec3 forceXCachePosition, forceXtargetPosition;
    platform::Vec3 cacheScale = platform::Vec3::one();
    bool mScaled = false;

    float hideDelay = 3;
    float fallDuration = 3;
    float hideStartTime = 0;
    platform::Vec3 hideStartPosition;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // Taking the pointer by value keeps the record alive for the whole call, even if
    // currentRoleMotion is replaced on the way.
    void startMotion(RoleMotionPtr motion);
    void setTargets();
    void updateMotion();
    void updateMove();
    // Sets up a straight move to target at speed (the walk speed when 0).
    void beginMove(platform::Vec3 target, platform::Node* lookat, float speed);
    void updateJump();
    void startJumpTo(platform::Vec3 target, float speed);
    void jumpBack();
    void updateLookAt();
    void updateRotationByMovePath();
    void updateForceY();
    void updateForceX();
    void updateHide();
    void runBack();
    void startCamera(const com::oru::message::CameraZYLAnimation& anim);
    // indexSet says whether an index was given at all, so no int value has to be reserved for
    // "none". The result is a plain pointer and does not keep the node alive.
    platform::Node* cameraSubject(std::uint8_t targetType, bool indexSet, int index);
    bool mirrored();
    platform::Vec3 baseScale();
    platform::Node* model();
    void fireStopOrIdle();

    std::vector<std::int64_t> resIds;
    bool _isMoving = false;
    bool _isVisiable = true;
};

}  // namespace com::oru::ai
