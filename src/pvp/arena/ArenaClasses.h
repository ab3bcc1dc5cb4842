#pragma once
// Names the template classes of the arena and its heroes ranking.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pvp::arena {

void registerArenaClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pvp::arena
