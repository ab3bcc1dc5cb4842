#pragma once
// Makes the notice host, the notice view, the country notice button and the friends panel with
// its rows, lines and screens known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::social {

void registerSocialClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::social
