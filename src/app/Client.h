#pragma once
// tkclient's run: settings from the options, the frame loop, the exit.

#include <functional>
#include <string>

#include "app/Options.h"
#include "platform/core/AppSettings.h"

namespace app {

// The settings of a run: the shipped defaults, the --config file over them, then the options
// that stand for settings (--data, --login-server). False with the reason for a file or value
// that cannot be used (the run then ends with status 2).
bool loadSettings(const Options& options, platform::AppSettings& settings, std::string* error);

class ReplayDriver;

// Told the wall-clock seconds each frame took, with the replay when there is one (benchmarks).
using FrameProbe = std::function<void(double frameSeconds, const ReplayDriver* replay)>;

// Runs the client; returns the process exit status.
int runClient(const Options& options, const FrameProbe& probe = {});

}  // namespace app
