#pragma once
// The template names of the legion fight's and its result's classes.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pvp::legion {

void registerLegionClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pvp::legion
