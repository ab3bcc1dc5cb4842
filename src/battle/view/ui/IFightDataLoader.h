#pragma once
// What the battle's UI pieces need of the battle data loader: the battle screen it serves,
// the roles on the field, the bars' visibility and the battle camera that bars and popups
// follow their roles through.

#include <vector>

#include "battle/view/core/IFightUI.h"

namespace platform::world {
class Camera3D;
}

namespace com::oru::ai {

class AIOrder;

class IFightDataLoader {
public:
    virtual ~IFightDataLoader() = default;

    virtual com::oru::fight::IFightCoreUI* UI() const = 0;
    virtual void UI(com::oru::fight::IFightCoreUI* ui) = 0;
    // Loads the role-bar, number and banner templates and fills their pools.
    virtual void CacheUIResource() = 0;
    virtual std::vector<AIOrder*> Roles() const = 0;
    // Whether a fight's roles were loaded.
    virtual bool HasRoleList() const = 0;
    virtual void SetRoleUIVisiable(bool visible) = 0;
    // The battle camera of the controller, or null while no controller is set.
    virtual platform::world::Camera3D* battleCamera() const = 0;

    // The battle data loader; a test may put a stand-in here.
    static IFightDataLoader* Instance;
};

}  // namespace com::oru::ai
