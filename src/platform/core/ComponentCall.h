#pragma once

#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace platform {

// Runs one of a component's handlers (what names it); an exception it throws is logged with the
// node's path and goes no further, so one failing component does not stop the scene.
template <class F>
void guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::exception(std::string("Scene: ") + what + " of " + c.node().path() + " failed: " + e.what());
    } catch (...) {
        Log::exception(std::string("Scene: ") + what + " of " + c.node().path() + " failed");
    }
}

}  // namespace platform
