/*
 * Makes the monitor's node persistent when the component wakes.
 */
#include "startup/sdk/TalkingDataMonitor.h"

#include "platform/core/Node.h"

namespace com::oru::sdk {

void TalkingDataMonitor::awake() { node().setPersistent(true); }

}  // namespace com::oru::sdk
