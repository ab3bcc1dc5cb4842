#pragma once
// The battle camera components that templates may carry, by name.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::ai {

void registerCameraClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::ai
