#pragma once
// Makes the generals' screens and their panels known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::generals {

void registerGeneralsClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::generals
