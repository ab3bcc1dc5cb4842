#pragma once
// Makes the home city's screens and widgets known to templates.
#include "platform/res/ComponentClasses.h"

namespace com::varn::login::city {
void registerCityClasses(platform::res::ComponentClasses& classes);
}  // namespace com::varn::login::city
