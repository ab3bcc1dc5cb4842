#pragma once
// The component classes of the item screens that templates may name.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::items {

void registerItemsClasses(platform::res::ComponentClasses& classes);
// The ordnance screens' classes (registerItemsClasses includes them).
void registerOrdnanceClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::items
