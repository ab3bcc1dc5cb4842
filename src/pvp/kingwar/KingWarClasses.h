#pragma once
// Names the template classes of the king-war screens.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pvp::kingwar {

void registerKingWarClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pvp::kingwar
