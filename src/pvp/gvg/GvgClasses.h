#pragma once
// The template names of the lane battle's classes.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::pvp::gvg {

void registerGvgClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::pvp::gvg
