#pragma once
// Makes the login screens, account panels, server and role lists and the character
// creation known to templates.
#include "platform/res/ComponentClasses.h"

namespace com::varn::login {
void registerAccountClasses(platform::res::ComponentClasses& classes);
}  // namespace com::varn::login
