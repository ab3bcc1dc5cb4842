/*
 * Puts a battle scene's particles under the camera and switches its wave scenery on or off; both
 * functions pass over empty references.
 */
#include "battle/view/core/BattleScenery.h"

#include "battle/actors/BattleScene.h"
#include "platform/core/Node.h"

namespace com::oru::fight {

void attachCameraParticles(const com::oru::ai::ScenesCacheElements& scenery, platform::Node& camera) {
    for (const auto& ref : scenery.Cameraparticles) {
        platform::Node* particle = ref.get();
        // A node whose move under the camera is refused keeps its transform, since the resets
        // below would otherwise shift it under its old parent.
        if (!particle || particle == &camera || !particle->setParent(&camera, false)) continue;
        particle->setLocalPosition({0, 0, 0});
        particle->setLocalEulerAngles({0, 0, 0});
        particle->setLocalScale({1, 1, 1});
    }
}

void showWaveScenery(const com::oru::ai::ScenesCacheElements& scenery, int wave) {
    // With three entries, wave 1 hides entry 1 and shows 0 and 2; wave 3 matches no entry, so all
    // three are shown.
    for (std::size_t i = 0; i < scenery.NeedHideObjs.size(); ++i)
        if (platform::Node* n = scenery.NeedHideObjs[i].get()) n->setActive(static_cast<int>(i) != wave);
}

}  // namespace com::oru::fight
