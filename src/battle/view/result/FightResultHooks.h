#pragma once
// What the fight result screens reach outside the battle view: the PvP screens' flags and the
// guide steps opened from outside.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Seam.h"

namespace platform {
class Node;
}

namespace com::varn::messages {
class PlunderGarrisonResponse;
}

namespace com::oru::ai {

// The PvP screens' state that the result screen reads and clears.
class IPvpFightState {
public:
    virtual ~IPvpFightState() = default;
    // True while the cross-server weed-out result screen is open.
    virtual bool CrossServerWar6Exit() const = 0;
    // Clears the plunder screen's fight flag.
    virtual void ClearPlunderFight() = 0;
};

// Opening a guide step's view directly; `method` goes to `receiver` when the view closes.
class IGuideFromOutside {
public:
    virtual ~IGuideFromOutside() = default;
    // False when the guide table has no such step.
    virtual bool activeGuideFromOutside(int guideStepId, platform::Node* receiver, const std::string& method) = 0;
};

// The plunder garrison panel (component 40143) that a won plunder fight shows on leaving.
class IFightPlunder {
public:
    virtual ~IFightPlunder() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::PlunderGarrisonResponse> value) = 0;
};

struct FightResultHooks {
    static inline platform::Seam<IPvpFightState> pvp{"FightResultHooks.pvp"};
    static inline platform::Seam<IGuideFromOutside> guide{"FightResultHooks.guide"};
};

}  // namespace com::oru::ai
