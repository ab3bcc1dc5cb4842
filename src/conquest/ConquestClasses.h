#pragma once
// Names the classes of the conquest screens for templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::map {

void registerConquestClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::map
