#pragma once
// The template classes of the knowledge, unique-skill and harem screens.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::generals {

void registerGrowthClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::generals
