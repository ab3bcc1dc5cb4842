#pragma once
// The start-up layer's component classes that templates may name.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::manager {

void registerStartupClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::manager
