#pragma once
// What the fight result screens reach outside the battle view: the battle data loader (the
// lord's texture and the replay), the UI cameras' input focus, the role builder for the
// lord model, the PvP screens' flags, and the guide steps opened from outside.

#include <cstdint>
#include <functional>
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

class AIOrder;

// The battle data loader's part that the result screens use.
class IResultDataLoader {
public:
    virtual ~IResultDataLoader() = default;
    // The texture index of the attacker side's lord, remembered when it was created.
    virtual std::uint8_t cacheTextureIndex() const = 0;
    // Restarts the replay: actors destroyed, battle state reset, resources loaded again.
    virtual void OnReset(bool reload) = 0;
};

// Restricting touches to one screen layer.
class ICameraMaskControl {
public:
    virtual ~ICameraMaskControl() = default;
    // Every UI camera back to its own layer.
    virtual void ResetFocus() = 0;
};

// Building a role figure from its image (the model manager's load).
class IRoleModelLoader {
public:
    virtual ~IRoleModelLoader() = default;
    virtual void Load(int imageId, int textureIndex, platform::Node* parent, bool shadow, int team,
                      std::function<void(AIOrder*)> onLoaded) = 0;
};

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
    static inline platform::Seam<IResultDataLoader> loader{"FightResultHooks.loader"};
    static inline platform::Seam<ICameraMaskControl> cameraMask{"FightResultHooks.cameraMask"};
    static inline platform::Seam<IRoleModelLoader> models{"FightResultHooks.models"};
    static inline platform::Seam<IPvpFightState> pvp{"FightResultHooks.pvp"};
    static inline platform::Seam<IGuideFromOutside> guide{"FightResultHooks.guide"};
};

}  // namespace com::oru::ai
