#pragma once
// The component classes of the update screen, the privacy prompt, the web page and the
// resolution helpers, as templates name them.

#include "login/boot/WebPageScene.h"

namespace platform {
class App;
}
namespace platform::res {
class ComponentClasses;
}

namespace login::boot {

void registerBootClasses(platform::res::ComponentClasses& classes);

// The web page's view: the desktop stand-in, opening https pages of the hosts that the
// setting "webPageHosts" lists (',' separated) and no other.
WebPageScene::Factory webViewFactory(const platform::App& app);

}  // namespace login::boot
