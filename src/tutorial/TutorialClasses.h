#pragma once
// Makes the tutorial's screens and their parts known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::tutorial {

void registerTutorialClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::tutorial
