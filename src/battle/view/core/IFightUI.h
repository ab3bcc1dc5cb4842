#pragma once
// What the battle core reaches of the battle's screens: the battle UI base (skill-part names,
// the role bars it hands out), a role's bar, and the screen block of skill highlights. The
// screens implement them; the core only calls. The battle screen that opens the result is
// targets::IFightView (framework/targets/BattleTargets.h).

#include <cstdint>
#include <string>

#include "battle/actors/AIInterfaces.h"

namespace platform {
class Node;
namespace world {
class Camera3D;
}
}  // namespace platform

namespace com::oru::fight {

// One role's bar over its figure.
class IRoleCoreUI : public ::AIRoleUIListener {
public:
    virtual void ShowHpMpBar() = 0;
    virtual void HideHpMpBar() = 0;
    // Hidden for the rest of the fight.
    virtual void HideHpMpAllways() = 0;
    virtual void addDamageType(std::uint8_t damageType) = 0;
    // Unhooks the bar from its role; the object itself goes back to its pool.
    virtual void DestroySelf() = 0;
    // The bar's object (what the pools hold).
    virtual platform::Node* BarObject() = 0;
};

// The battle UI base that registers itself as the loader's UI.
class IFightCoreUI {
public:
    virtual ~IFightCoreUI() = default;
    virtual void ShowSkillPartName(const std::string& partName, std::uint8_t showType, bool isTeam1) = 0;
    // A bar for the role: taken from pool `poolId` under the UI's root for role bars (a new copy
    // of the team's template when the pool is used up), following the role's anchor 0 through
    // the battle camera and the UI camera, on the UI's layer, shown and sized for the role.
    // Null when no bar can be made.
    virtual IRoleCoreUI* AttachRoleBar(com::oru::ai::AIOrder& role, int poolId,
                                       platform::world::Camera3D* battleCamera) = 0;
};

// The screen block of skill highlights.
class IScreenBlock {
public:
    virtual ~IScreenBlock() = default;
    virtual void processBlock(com::oru::ai::AIOrder* host, std::uint8_t blockType, std::uint8_t blockColorIndex,
                              int blockParticleId, float blockColorAlpha, float cancelBlockDelay) = 0;
    virtual void cancelBlock(bool showRoleBar) = 0;
};

}  // namespace com::oru::fight
