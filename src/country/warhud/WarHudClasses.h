#pragma once
// Registers the war HUD's and its popups' component classes.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::country::warhud {

void registerWarHudClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::country::warhud
