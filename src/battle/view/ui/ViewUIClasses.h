#pragma once
// Names the battle view's component classes for templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::ai {

void registerBattleViewUIClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::ai
