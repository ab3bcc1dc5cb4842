/*
 * Reads the shared app seam anew on each call.
 */
#include "startup/ClientApp.h"

namespace com::oru::core {

platform::App* clientApp() { return ClientApp::app.get(); }

}  // namespace com::oru::core
