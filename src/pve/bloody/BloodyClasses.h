#pragma once
// The component classes of the bloody battle's menu and fight screen.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pve::bloody {

void registerBloodyClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pve::bloody
