/*
 * Ties the two battle camera components to the class and field names by which templates refer to
 * them.
 */
#include "battle/view/camera/CameraClasses.h"

#include "battle/view/camera/CameraPathController.h"
#include "battle/view/camera/CameraZYLController.h"
#include "platform/res/ComponentClasses.h"

namespace com::oru::ai {

void registerCameraClasses(platform::res::ComponentClasses& classes) {
    // The strings are the names templates are matched by, so they must stay as they are even if a
    // C++ member is renamed.
    classes.add<CameraZYLController>("CameraZYLController")
        .field("mainCam", &CameraZYLController::mainCam)
        .field("playerCam", &CameraZYLController::playerCam)
        .field("shakeDuration", &CameraZYLController::shakeDuration);
    classes.add<CameraPathController>("CameraPathController")
        .field("mCamera", &CameraPathController::mCamera)
        .field("pCamera", &CameraPathController::pCamera)
        .field("shakeOffset", &CameraPathController::shakeOffset);
}

}  // namespace com::oru::ai
