#pragma once

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pve {

// Names the PvE screen and widget classes for templates.
void registerPveClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pve
