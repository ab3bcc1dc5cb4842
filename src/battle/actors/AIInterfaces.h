#pragma once
// What the battle actors call outwards: the callbacks of whoever plays them, the callback
// bundle of one command, the role lookup of the battle, the camera player and the role's bar on
// screen. A callback or handler that nobody registered is skipped.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handlers.h"
#include "protocol/battle/BattleCamera.h"
#include "protocol/battle/MotionSkill.h"

namespace platform {
class Node;
}

namespace com::oru::ai {

class AIOrder;

// The arguments of a callback ("object[]").
using Args = std::vector<std::any>;

// What the actors report to whoever plays them: a battle field, the tollgate screen's fights,
// the character creation stage. Each of those registers the callbacks it serves for as long as
// it lives and drops only its own registrations; the latest registration of a callback hears
// it, so a battle opened over the tollgate takes its skills and hands them back when it ends.
struct AIEventDelegate {
    using HarmList = std::vector<std::shared_ptr<com::oru::message::SkillHarm>>;

    static inline platform::Callbacks<void(AIOrder* host, const HarmList& harmList)> onProcessHarm;
    static inline platform::Callbacks<void(AIOrder* host, std::uint8_t blockType, std::uint8_t blockColorIndex,
                                           int blockParticleId, float blockColorAlpha, float cancelBlockDelay)>
        onProcessBlock;
    static inline platform::Callbacks<void(AIOrder* host, const Args& args)> onLanuch;
    static inline platform::Callbacks<void(AIOrder* host, const std::string& partName, std::uint8_t showType)>
        onShowSkillPartName;
    static inline platform::Callbacks<void(AIOrder* host, std::uint8_t state, float duration)> onOutage;
    static inline platform::Callbacks<void(AIOrder* host)> onDeleteRole;
    static inline platform::Callbacks<void(std::uint8_t opType)> onGuideOpType;
    static inline platform::Callbacks<void(AIOrder* host)> onBufferMotion;
};

// The callbacks of one command of one role.
class AIOrderEvent {
public:
    using Callback = std::function<void(AIOrder* host, const Args& args)>;
    using OnActive = Callback;
    using OnUpdate = Callback;
    using OnLanuch = Callback;
    using OnStop = Callback;
    using OnStopMotion = Callback;

    OnActive onActive;
    OnUpdate onUpdate;
    OnLanuch onLanuch;
    OnStop onStop;
    OnStopMotion onStopMotion;

    Args activeEventParams;
    Args lanuchEventParams;
    Args stopEventParams;
    Args stopMotionEventParams;

    void callActive(AIOrder* host) const;
    void callLanuch(AIOrder* host) const;
    void callStop(AIOrder* host) const;
    void callStopMotion(AIOrder* host) const;
};

using AIOrderEventPtr = std::shared_ptr<AIOrderEvent>;

class AIBattleFieldHandler {
public:
    virtual ~AIBattleFieldHandler() = default;
    virtual AIOrder* GetAIOrder(int instanceId) = 0;
    virtual std::vector<AIOrder*> GetTargetList(const std::vector<int32_t>& instanceIds) = 0;
};

// The battle field that is playing registers itself here while it lives.
struct AIBattleFieldController {
    static inline platform::Handlers<AIBattleFieldHandler> handler;
};

}  // namespace com::oru::ai

class CameraAnimationHandler {
public:
    virtual ~CameraAnimationHandler() = default;
    virtual void play(int animationIndex, float duration, const std::vector<com::oru::ai::AIOrder*>* teamMembers) = 0;
    virtual void StartAnimation(std::shared_ptr<com::oru::message::CameraZYLAnimation> data, platform::Node* position,
                                platform::Node* lookAt, com::oru::ai::AIOrder* triggleRole) = 0;
};

// The battle camera director registers itself here while it lives; CloseAnimation switches
// the moves of role animation events off.
struct CameraAnimationController {
    static inline bool CloseAnimation = false;
    static inline platform::Handlers<CameraAnimationHandler> handler;
};

class AIRoleUIListener {
public:
    virtual ~AIRoleUIListener() = default;
    virtual void UpdateHp(int hp, int maxHp, int change, std::uint8_t damageType, bool showSlideBar,
                          std::uint8_t defenseType, int defenseValue, bool isLastHarm) = 0;
    virtual void UpdateDander(int dander, int maxDander, int change, bool showSlideBar) = 0;
    virtual void SetDamageType(std::uint8_t damageType) = 0;
    virtual void UpdateSkillDander(int changeDander) = 0;
    virtual void UpdateDefense(std::uint8_t defenseType, int defenseValue, std::uint8_t damageType) = 0;
};
