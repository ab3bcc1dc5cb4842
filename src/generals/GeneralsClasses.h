#pragma once
// Makes the general cards, the generals list and their companions known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::generals {

void registerGeneralsClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::generals
