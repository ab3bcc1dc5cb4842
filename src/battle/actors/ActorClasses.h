#pragma once
// The battle actors' components that templates may carry, by name.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::ai {

void registerActorClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::ai
