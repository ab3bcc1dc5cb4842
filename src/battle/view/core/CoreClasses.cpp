/*
 * Registers three battle field classes and their fields by name, tying each field name to a member
 * pointer.
 */
#include "battle/view/core/CoreClasses.h"

#include "battle/view/core/BattleFieldCoreController.h"
#include "platform/res/ComponentClasses.h"

namespace com::oru::fight {

void registerBattleCoreClasses(platform::res::ComponentClasses& classes) {
    // The quoted names are separate from the C++ identifiers, so renaming a member leaves its
    // registered name as it was, and the string has to be changed by hand if both should move.
    classes.add<BattleFieldController>("BattleFieldController")
        .field("mCamera", &BattleFieldController::mCamera)
        .field("blackCamera", &BattleFieldController::blackCamera)
        .field("blockRender", &BattleFieldController::blockRender)
        .field("sceneRoot", &BattleFieldController::sceneRoot)
        .field("scene2DObj", &BattleFieldController::scene2DObj);
    classes.add<BattleFieldLoader>("BattleFieldLoader").field("load", &BattleFieldLoader::load);
    // The battle field's waypoint paths: a path's children are its points.
    classes.add<platform::tween::WaypointPath>("WaypointPath").field("id", &platform::tween::WaypointPath::id);
}

}  // namespace com::oru::fight
