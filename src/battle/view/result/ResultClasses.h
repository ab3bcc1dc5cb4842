#pragma once
// The fight result screens' components that templates may carry, by name.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::ai {

void registerResultClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::ai
