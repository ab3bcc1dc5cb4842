#pragma once
// The running application as the game's long-lived services see it. The
// services that are reached through a static Instance (the scene manager, the
// resource manager, the table managers) create their objects in this app's
// scene; the client's start installs it, tests install their own and reset it.

#include "platform/core/Seam.h"

namespace platform {
class App;
}

namespace com::oru::core {

struct ClientApp {
    static inline platform::Seam<platform::App> app{"ClientApp.app"};
};

// The installed app; null while none is.
platform::App* clientApp();

}  // namespace com::oru::core
