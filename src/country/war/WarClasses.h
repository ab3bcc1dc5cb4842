#pragma once
// Names the war map's component classes for templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::country::war {

void registerCountryWarClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::country::war
