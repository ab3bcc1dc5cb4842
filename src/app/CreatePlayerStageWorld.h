/*
 * Forwards the calls of the login interface to one stage object held by value, so the adapter
 * keeps no state of its own and checks neither figure numbers nor skills. Only the launch hook is
 * reshaped on the way, because the two sides describe a skill with different types.
 */
#pragma once
// The character creation screen's stage on the battle actors: the login layer's stage
// interface, answered by the actors' stage of figures.

#include "battle/actors/CreatePlayerStage.h"
#include "login/account/CreatePlayerViewScript.h"

namespace app {

class CreatePlayerStageWorld final : public com::varn::login::ICreatePlayerStageWorld {
public:
    explicit CreatePlayerStageWorld(platform::Scene& scene) : m_stage(scene) {}

    // The stage reports a launch with a SkillLite pointer, and the lambda turns that into a call
    // of the login layer's own hook type. Both hooks arrive by value and are moved on, so the
    // caller keeps no tie to them.
    void installHooks(BlockHook block, LaunchHook launch) override {
        m_stage.installHooks(std::move(block),
                             [launch = std::move(launch)](int figure,
                                                          const std::shared_ptr<com::oru::message::SkillLite>& skill) {
                                 // The wrapper itself is never empty, so the stage cannot tell
                                 // that no launch hook was given; without this test an empty one
                                 // would throw std::bad_function_call.
                                 if (launch) launch(figure, skill);
                             });
    }
    void removeHooks() override { m_stage.removeHooks(); }
    bool loadFigure(int figure, int roleConfigId, int textureIndex, platform::Vec3 standPoint) override {
        return m_stage.loadFigure(figure, roleConfigId, textureIndex, standPoint);
    }
    void setGray(int figure, bool gray) override { m_stage.setGray(figure, gray); }
    void startMotion(int figure, int motionId, std::function<void()> onStop) override {
        m_stage.startMotion(figure, motionId, std::move(onStop));
    }
    void setAnimationPaused(int figure, bool paused) override { m_stage.setAnimationPaused(figure, paused); }
    void setOwnBuffers(int figure, const std::optional<std::vector<int>>& bufferIds) override {
        m_stage.setOwnBuffers(figure, bufferIds);
    }
    void setFigureOnBlackLayer(int figure, bool black) override { m_stage.setFigureOnBlackLayer(figure, black); }
    void setAllFiguresLayer(int layer) override { m_stage.setAllFiguresLayer(layer); }
    void darken(const platform::Color& color) override { m_stage.darken(color); }
    void lighten() override { m_stage.lighten(); }
    platform::Color defColor(int colorIndex) override { return m_stage.defColor(colorIndex); }
    // The pointer is untyped here, so the compiler cannot check what kind of skill a caller
    // passes.
    bool launchSkill(int figure, const std::shared_ptr<void>& skill) override {
        return m_stage.launchSkill(figure, skill);
    }

    // The reference is good only as long as this adapter lives.
    com::oru::ai::CreatePlayerStage& stage() { return m_stage; }

private:
    com::oru::ai::CreatePlayerStage m_stage;
};

}  // namespace app
