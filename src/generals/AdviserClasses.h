#pragma once
// The template names of the adviser screens' and the adviser altar's classes.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::generals {

void registerAdviserClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::generals
