#pragma once
// The battle field's screen block: for a skill highlight the field goes dark or takes a
// colour, only the acting roles stay visible (they move to the block camera's layer), an
// optional full-screen effect plays and only the bars of the roles involved stay shown.
// Cancelling puts cameras, layers and bars back. The battle field controller is one and
// routes the actors' block hook to processBlock.

#include <cstdint>

#include "battle/view/core/IFightUI.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform::world {
class Camera3D;
class MeshRenderer;
}  // namespace platform::world
namespace platform {
class Scene;
}

namespace com::oru::ai {

class AIOrder;

class BattleFieldBlock : public com::oru::fight::IScreenBlock {
public:
    static constexpr int kBlackParticle = 2220153;
    static constexpr int kRedParticle = 2220154;
    static constexpr int kParticleRenderQueue = 2500;

    static inline bool Debug = false;

    platform::ComponentRef<platform::world::Camera3D> mCamera;
    platform::ComponentRef<platform::world::Camera3D> blackCamera;
    platform::ComponentRef<platform::world::MeshRenderer> blockRender;
    platform::NodeRef blockParticelBlack;
    platform::NodeRef blockParticelRed;
    bool DisableCancelBlock = false;

    // The actors' block hook: type 1 shows, type 2 cancels. Alpha and delay are not used.
    void processBlock(AIOrder* host, std::uint8_t blockType, std::uint8_t blockColorIndex, int blockParticleId,
                      float blockAlpha, float cancelBlockDelay) override;
    void showBlock(platform::Color blockColor, float blockAlpha, int blockParticleId);
    void cancelBlock(bool showHpMpBar) override;
    void disableBlock();
    // The host, its target and its hit list go to `layer`; falling roles outside it to `mainLayer`.
    virtual void setLayer(AIOrder* host, int layer, int mainLayer);
    // Every active role of the loader back to `layer`; nothing before the roles were loaded.
    virtual void ResetLayer(int layer);

protected:
    // The scene of the cameras (the running battle).
    platform::Scene* blockScene() const;

private:
    platform::Node* particle(platform::NodeRef& slot, int id);
};

}  // namespace com::oru::ai
