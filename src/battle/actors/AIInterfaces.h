#pragma once
// What the battle actors call outwards: the process-wide hooks, the callback bundle of one
// command, the role lookup of the battle, the camera player and the role's bar on screen.
// Every caller tests a hook or handler before it uses it.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/battle/BattleCamera.h"
#include "protocol/battle/MotionSkill.h"

namespace platform {
class Node;
}

namespace com::oru::ai {

class AIOrder;

// The arguments of a callback ("object[]").
using Args = std::vector<std::any>;

class AIEventDelegate {
public:
    using OnProcessHarm = std::function<void(AIOrder* host, const std::vector<std::shared_ptr<com::oru::message::SkillHarm>>& harmList)>;
    using OnProcessBlock = std::function<void(AIOrder* host, std::uint8_t blockType, std::uint8_t blockColorIndex,
                                              int blockParticleId, float blockColorAlpha, float cancelBlockDelay)>;
    using OnLanuch = std::function<void(AIOrder* host, const Args& args)>;
    using OnShowSkillPartName = std::function<void(AIOrder* host, const std::string& partName, std::uint8_t showType)>;
    using OnOutage = std::function<void(AIOrder* host, std::uint8_t state, float duration)>;
    using OnDeleteRole = std::function<void(AIOrder* host)>;
    using OnGuideOpType = std::function<void(std::uint8_t opType)>;
    using OnBufferMotion = std::function<void(AIOrder* host)>;

    static AIEventDelegate& Instance();

    OnProcessHarm onProcessHarm;
    OnProcessBlock onProcessBlock;
    OnLanuch onLanuch;
    OnShowSkillPartName onShowSkillPartName;
    OnOutage onOutage;
    OnDeleteRole onDeleteRole;
    OnGuideOpType onGuideOpType;
    OnBufferMotion onBufferMotion;

    // Every hook back to empty.
    void clear();

private:
    AIEventDelegate() = default;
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

class AIBattleFieldController {
public:
    static inline AIBattleFieldHandler* _Handler = nullptr;
};

}  // namespace com::oru::ai

class CameraAnimationHandler {
public:
    virtual ~CameraAnimationHandler() = default;
    virtual void play(int animationIndex, float duration, const std::vector<com::oru::ai::AIOrder*>* teamMembers) = 0;
    virtual void StartAnimation(std::shared_ptr<com::oru::message::CameraZYLAnimation> data, platform::Node* position,
                                platform::Node* lookAt, com::oru::ai::AIOrder* triggleRole) = 0;
};

class CameraAnimationController {
public:
    static inline bool CloseAnimation = false;
    static inline CameraAnimationHandler* _Handler = nullptr;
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
