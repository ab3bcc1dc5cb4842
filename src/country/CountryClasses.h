#pragma once
// Registers the country screens' component classes.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::country {

void registerCountryClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::country
