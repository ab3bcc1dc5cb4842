#pragma once
// What the skill effects need of a soldier group of the formation replay and of the
// formation screen that owns them.

namespace platform {
class Node;
}

namespace com::oru::ai {

class IFightSoliderScript {
public:
    virtual ~IFightSoliderScript() = default;
    virtual bool isEnemy() const = 0;
    // The group's object, which effects are attached to or placed beside.
    virtual platform::Node& transform() = 0;
    virtual void beginAttackerSkill(float duration) = 0;
    virtual void beginTargetSkill(float duration) = 0;
};

// The pace of the formation screen that owns the effects.
class IFightPace {
public:
    virtual ~IFightPace() = default;
    // 1 is the normal pace; smaller is faster.
    virtual float speedRate() const = 0;
};

}  // namespace com::oru::ai
