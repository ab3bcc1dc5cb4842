#pragma once
// What the battle screen reaches outside itself: the tutorial engine that hears the fight's
// outcome and may step in before the result.

#include <string>

namespace platform {
class Node;
}

namespace com::oru::ai {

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
