#pragma once
// The client's start: what the app's main calls once after building the App.

namespace platform {
class App;
namespace res {
class ComponentClasses;
}
}  // namespace platform

namespace framework {

// Makes the framework's component classes (and the toolkit's) known to templates.
void registerFrameworkClasses(platform::res::ComponentClasses& classes);

// Registers the classes, makes `app` the client app of the game's services,
// wires the config tables to it (the compiled built-in data as a resource root) and
// wakes the manager object (from "Prefabs/Manager"). False when the manager
// could not be created. The first screen opens 0.5 s of game time later.
bool startClient(platform::App& app);

// Ends what startClient began, before the App goes away.
void stopClient(platform::App& app);

}  // namespace framework
