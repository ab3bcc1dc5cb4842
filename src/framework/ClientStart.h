#pragma once
// The client's start: what the app's main calls once after building the App.

namespace platform {
class App;
namespace res {
class ComponentClasses;
}
namespace http {
class HttpClient;
}
namespace sdk {
class SystemShell;
}
}  // namespace platform

namespace framework {

// Makes the framework's component classes (and the toolkit's) known to templates.
void registerFrameworkClasses(platform::res::ComponentClasses& classes);

// Registers the classes, makes `app` the client app of the game's services, gives the start-up
// road its platform services (HTTP, the key-value and protected stores, worker threads, the SDK
// bridge and the system shell; the SDK bridge is installed before its callback receiver wakes)
// and wires the config tables to it (the compiled built-in data as a resource root), without
// the manager object: the scenes before it (logo, splash) run on these.
//
// Settings read: "httpPlainHosts" (hosts reachable over plain http, ',' separated),
// "browserHosts" (hosts the system browser may open), "loginServer" (host:port), "sdkConfig"
// (the channel description the desktop SDK stand-in answers, "client-publisher-sdk-login-..."),
// "versionName" (the application's version name it answers).
void prepareClient(platform::App& app);

// prepareClient, then wakes the manager object (from "Prefabs/Manager"). False when the
// manager could not be created. The first screen opens 0.5 s of game time later.
bool startClient(platform::App& app);

// The HTTP client that prepareClient set up for the start-up road and the account service;
// null outside prepareClient/stopClient.
platform::http::HttpClient* clientHttp();
// The system shell that prepareClient set up (opens https pages of the "browserHosts" list).
platform::sdk::SystemShell* clientShell();

// Ends what prepareClient or startClient began, before the App goes away.
void stopClient(platform::App& app);

}  // namespace framework
