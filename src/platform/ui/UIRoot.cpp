/*
 * Turns screen pixels into UI units: 800 units on 1600 pixels give 0.5.
 */
#include "platform/ui/UIRoot.h"

namespace platform::ui {

float UIRoot::pixelSizeAdjustment(int screenHeight) const {
    return screenHeight > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(screenHeight) : 1.0f;
}

}  // namespace platform::ui
