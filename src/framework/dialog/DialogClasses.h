#pragma once
// Makes the dialog host, the dialog, notice and reward views and the tip
// components known to templates, with the framework widgets they are built from.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::manager::dialog {

void registerDialogClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::manager::dialog
