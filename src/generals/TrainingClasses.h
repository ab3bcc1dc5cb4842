#pragma once
// The template names of the training ground, the general choice, the training squad, timed
// study, culture and investiture classes.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::generals {

void registerTrainingClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::generals
