#pragma once
// Names the template classes of the cross-server kings war.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pvp::cross {

void registerCrossClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pvp::cross
