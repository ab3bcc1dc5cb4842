#pragma once
// Makes the framework's widgets, tween groups and the frame panel known to
// templates.

namespace platform::res {
class ComponentClasses;
}

namespace framework {

void registerWidgetClasses(platform::res::ComponentClasses& classes);

}  // namespace framework
