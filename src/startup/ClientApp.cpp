#include "startup/ClientApp.h"

namespace com::oru::core {
namespace {
platform::App* g_app = nullptr;
}

platform::App* clientApp() { return g_app; }
void setClientApp(platform::App* app) { g_app = app; }

}  // namespace com::oru::core
