#pragma once
// Names the template classes of the formation folder: the strategy panel, the drum row, the
// attack arrow, the soldier figure, the 2D unit and the 3D battle's control panel.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::ai {

void registerFormationClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::ai
