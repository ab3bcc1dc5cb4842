#pragma once
// Makes the response dispatcher known to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::io {

void registerDispatchClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::io
