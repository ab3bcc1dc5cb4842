#pragma once
// Names the template classes of the stores and their quantity panel.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::commerce {

void registerCommerceClasses(platform::res::ComponentClasses& classes);
// The event screens' classes; registerCommerceClasses registers them too.
void registerEventClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::commerce
