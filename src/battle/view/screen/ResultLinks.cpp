/*
 * Passes the result screens' calls on to the battle's loader, camera mask and model manager,
 * keeping no state, so that those screens depend on interfaces alone.
 */
#include "battle/view/screen/ResultLinks.h"

#include "battle/model/ModelManager.h"
#include "battle/view/core/FightDataLoader.h"
#include "battle/view/ui/CameraMaskControl.h"

namespace com::oru::ai {

std::uint8_t ResultDataLoader::cacheTextureIndex() const {
    return com::oru::fight::FightDataLoader::Instance().cacheTextureIndex;
}

void ResultDataLoader::OnReset(bool isNew) { com::oru::fight::FightDataLoader::Instance().OnReset(isNew); }

void ResultCameraMask::ResetFocus() { CameraMaskControl::ResetFocus(); }

void ResultModelLoader::Load(int imageId, int textureIndex, platform::Node* parent, bool shadow, int team,
                             std::function<void(AIOrder*)> onLoaded) {
    // The texture index and team are narrowed to eight bits, so values must lie within 0 to 255;
    // 256 would arrive as 0.
    com::oru::manager::ModelManager::Instance().Load(imageId, parent, shadow, static_cast<std::uint8_t>(textureIndex),
                                                     std::move(onLoaded), false, false, false,
                                                     static_cast<std::uint8_t>(team));
}

}  // namespace com::oru::ai
