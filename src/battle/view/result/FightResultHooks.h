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

// The halves of that state: the cross-server screens' and the plunder screens'.
class ICrossServerFightState {
public:
    virtual ~ICrossServerFightState() = default;
    virtual bool CrossServerWar6Exit() const = 0;
};

class IPlunderFightState {
public:
    virtual ~IPlunderFightState() = default;
    virtual void ClearPlunderFight() = 0;
};

// The state the result screen reads, made of its two halves.
class PvpFightState final : public IPvpFightState {
public:
    PvpFightState(std::shared_ptr<IPlunderFightState> plunder, std::shared_ptr<ICrossServerFightState> cross)
        : m_plunder(std::move(plunder)), m_cross(std::move(cross)) {}
    bool CrossServerWar6Exit() const override { return m_cross && m_cross->CrossServerWar6Exit(); }
    void ClearPlunderFight() override {
        if (m_plunder) m_plunder->ClearPlunderFight();
    }

private:
    std::shared_ptr<IPlunderFightState> m_plunder;
    std::shared_ptr<ICrossServerFightState> m_cross;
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
