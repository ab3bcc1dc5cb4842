#pragma once
// The role loader: once the model manager has built a role object from its model template,
// it loads the textures of the role's look, binds them to the model's materials (a renderer's
// material takes the texture of the slot whose material name begins its own name), and then
// reports the role as ready and switches on the role's own permanent buffers.

#include <chrono>
#include <memory>
#include <string>

#include "battle/actors/AIRole.h"
#include "battle/model/ModelManager.h"

namespace com::oru::ai {

class AIRoleLoader : public AIFunc {
    TK_MESSAGES(AIRoleLoader, AIFunc) {}

public:
    using OnLoaded = manager::OnRoleLoaded;

    int PrefabId = 0;
    int ImageId = 0;
    int TextureIndex = 0;
    bool NeedCache = false;
    bool HandleSelfBuffer = true;
    bool IsAddShadow = false;
    bool RotateShadow = false;
    OnLoaded onLoaded;

    // Loads and binds the textures of the current look, then completes.
    void StartLoad();
    // Another look: rebinds and completes again; the current index does nothing.
    void ChangeTexture(int textureIndex);
    void loadTexture();

    // The name a slot's texture carries: model id x 10000 + look x 1000 + the slot's number.
    static std::string textureName(int prefabId, int textureIndex, int slotTextureId);

private:
    void loadFromBundle(AIModelSkin* skin);
    void loadFromResources(AIModelSkin* skin);
    void complete();
    // Gives every material named after the slot material the texture; a downloaded look also
    // re-binds them to the running engine's shader of the slot material's shader (`rebind`).
    static void bind(AIModelSkin& skin, const platform::render::Material& slotMaterial,
                     const std::shared_ptr<const platform::render::Image>& texture, bool rebind);
    long long elapsedMs() const;

    std::chrono::steady_clock::time_point before;
};

}  // namespace com::oru::ai
