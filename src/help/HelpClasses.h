#pragma once
// Names the template classes of the help popups, customer service, the tip strip, the
// advance-notice banner and its dialog, the event dialog and the function views.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::help {

void registerHelpClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::help
