#pragma once
// The figures of the character creation stage: each choice is a role built by the model
// manager under the battle role root, greyed while unchosen, playing its idle or show motion,
// with its own buffers; the darkened view of a skill moves the acting figure to the black
// camera's layer. The stage's cameras, darkening plane and block particles are the parts its
// template sets (CreatePlayerStageParts).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/actors/AIOrder.h"
#include "platform/core/Component.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Renderer3D.h"

namespace platform {
class Scene;
}

namespace com::oru::ai {

class CreatePlayerStageParts : public platform::Component {
    TK_MESSAGES(CreatePlayerStageParts, platform::Component) {}

public:
    platform::ComponentRef<platform::world::Camera3D> mCamera;
    platform::ComponentRef<platform::world::Camera3D> blackCamera;
    platform::ComponentRef<platform::world::Renderer3D> blockRender;
    platform::NodeRef blockParticelBlack;
    platform::NodeRef blockParticelRed;
    // The layers of the two cameras' objects (a template names only the engine's named layers).
    int cameraLayer = 0;
    int blackCameraLayer = 1;

    // The parts of the stage that woke last, while it lives.
    static CreatePlayerStageParts* live() { return s_live.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline platform::ComponentRef<CreatePlayerStageParts> s_live;
};

class CreatePlayerStage {
public:
    // Block hook: (figure, block type, colour index); launch hook: (figure, skill). A figure
    // index of -1 is a role that is not on the stage.
    using BlockHook = std::function<void(int figure, int blockType, int colorIndex)>;
    using LaunchHook = std::function<void(int figure, const std::shared_ptr<com::oru::message::SkillLite>& skill)>;

    explicit CreatePlayerStage(platform::Scene& scene) : m_scene(scene) {}

    void installHooks(BlockHook block, LaunchHook launch);
    void removeHooks();
    // Team 0, grid 0, instance 0, no fight data, not a general, enter state 2, own buffers,
    // shadow, not cached; false when no role could be built.
    bool loadFigure(int figure, int roleConfigId, int textureIndex, platform::Vec3 standPoint);
    void setGray(int figure, bool gray);
    // Starts at once, in place of what the figure plays; onStop when the motion ends.
    void startMotion(int figure, int motionId, std::function<void()> onStop);
    void setAnimationPaused(int figure, bool paused);
    void setOwnBuffers(int figure, const std::optional<std::vector<int>>& bufferIds);
    void setFigureOnBlackLayer(int figure, bool black);
    void setAllFiguresLayer(int layer);
    void darken(const platform::Color& color);
    void lighten();
    platform::Color defColor(int colorIndex);
    // Only a skill that the launch hook handed out is launched: not as a follow-up skill, on
    // the figure's ignore-time-scale attribute, with no target.
    bool launchSkill(int figure, const std::shared_ptr<void>& skill);

    AIOrder* figure(int index) const;
    int indexOf(const AIOrder* order) const;

private:
    platform::Scene& m_scene;
    std::vector<platform::ComponentRef<AIOrder>> m_figures;
    std::vector<std::weak_ptr<com::oru::message::SkillLite>> m_handed;
    // The stage's own entries of the actors' callbacks (AIEventDelegate), while hooked.
    platform::Registration m_blockHook;
    platform::Registration m_launchHook;
};

}  // namespace com::oru::ai
