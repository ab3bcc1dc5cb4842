#pragma once
// Makes the tutorial's screens and components known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::tutorial {

void registerTutorialClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::tutorial
