#pragma once
// Makes the shared widgets known to templates: the general cards and lists with their
// companions and the soldier preview, the bag's item cells, the friend row and the exit dialog.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::game {

void registerGameClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::game
