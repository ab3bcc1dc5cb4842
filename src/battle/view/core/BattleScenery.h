#pragma once
// The backdrop's special objects on the battle field: the particles that travel with the
// battle camera, and the scenery that the camera hides wave by wave.

namespace platform {
class Node;
}
namespace com::oru::ai {
class ScenesCacheElements;
}

namespace com::oru::fight {

// Every camera particle of `scenery` moves under `camera`, at its origin, unturned, at scale 1.
void attachCameraParticles(const com::oru::ai::ScenesCacheElements& scenery, platform::Node& camera);

// Entry i of the scenery to hide stands in front of the camera's place in wave i: it is hidden
// while wave i plays and shown in every other wave.
void showWaveScenery(const com::oru::ai::ScenesCacheElements& scenery, int wave);

}  // namespace com::oru::fight
