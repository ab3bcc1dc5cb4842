#pragma once
// What the battle's UI pieces need of the battle data loader: the battle screen it serves,
// the roles on the field, the bars' visibility and the battle camera that bars and popups
// follow their roles through.

#include <vector>

namespace platform::world {
class Camera3D;
}

namespace com::oru::ai {

class AIOrder;
class FightCoreUI;

class IFightDataLoader {
public:
    virtual ~IFightDataLoader() = default;

    virtual FightCoreUI* UI() const = 0;
    virtual void UI(FightCoreUI* ui) = 0;
    // Loads the role-bar, number and banner templates and fills their pools.
    virtual void CacheUIResource() = 0;
    virtual std::vector<AIOrder*> Roles() const = 0;
    virtual void SetRoleUIVisiable(bool visible) = 0;
    // The battle camera of the controller, or null while no controller is set.
    virtual platform::world::Camera3D* battleCamera() const = 0;

    // The loader of the running battle, or null.
    static inline IFightDataLoader* Instance = nullptr;
};

}  // namespace com::oru::ai
