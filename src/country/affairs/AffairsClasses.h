#pragma once
// The component classes of the country's affairs, the officer arena and the standings.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::country {

void registerAffairsClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::country
