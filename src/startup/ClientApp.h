#pragma once
// The running application as the game's long-lived services see it. The
// services that are reached through a static Instance (the scene manager, the
// resource manager, the table managers) create their objects in this app's
// scene; the client's start sets it, tests set their own and clear it.

namespace platform {
class App;
}

namespace com::oru::core {

platform::App* clientApp();
void setClientApp(platform::App* app);

}  // namespace com::oru::core
