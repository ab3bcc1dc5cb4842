#pragma once
// tkclient's run: settings from the options, the frame loop, the exit.

#include "app/Options.h"

namespace app {

// Runs the client; returns the process exit status.
int runClient(const Options& options);

}  // namespace app
