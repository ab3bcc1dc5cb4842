#pragma once
// Makes the notice host, the notice view and the country notice button known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::social {

void registerSocialClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::social
