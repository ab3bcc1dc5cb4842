#pragma once
// What the battle screen reaches outside itself: the strategy attribute panels of both sides
// and the tutorial engine that hears the fight's outcome and may step in before the result.

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/OrderedMap.h"

namespace com::varn::messages {
class PlayerFightResponse;
}
namespace platform {
class Node;
}

namespace com::oru::ai {

// A strategy attribute panel: one line per attribute entry given.
class IFightStrategyAttribute {
public:
    using Attributes = ::protocol::OrderedMap<std::uint8_t, std::int32_t>;
    virtual ~IFightStrategyAttribute() = default;
    // Foundation attributes are the side's own; the others are restraint attributes.
    virtual void SetStrategyAttribute(const Attributes& attributes, bool IsFoundationAttribute) = 0;
    virtual void StartFrame(int icon, const std::string& strategy, const std::string& name) = 0;
    // How many attribute entries the panel has been given.
    virtual int value() const = 0;
};

// The tutorial engine as the battle screen sees it.
class IFightGuide {
public:
    virtual ~IFightGuide() = default;
    // The fight of a general ended: state 1 won, 2 lost.
    virtual void setGeneralId(int generalId, int state) = 0;
    // Starts tutorial step `stepId`; its view sends `method` to `receiver` when it is done.
    // False when no step started.
    virtual bool activeGuideFromOutside(int stepId, platform::Node* receiver, const std::string& method) = 0;
};

}  // namespace com::oru::ai
