#pragma once
// Character creation (screens::kCreatePlayer): a stage behind the screen shows the
// selectable characters as battle figures; the player picks one, rolls or keeps a random
// name and confirms, which sends ServerRequest type 2 with the name, the sex and the head
// icon.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Seam.h"
#include "framework/SceneViewer.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::login {

// What the stage needs of the battle figures: the model manager that loads a figure from its
// role template, the role actors that play motions and own buffers, the battle event
// delegate that carries the block and launch hooks, and the stage's cameras and darkening
// plane. The battle subsystems provide it; without one the stage shows no figures.
class ICreatePlayerStageWorld {
public:
    // Block hook: (host figure, block type, colour index); launch hook: (host figure, skill).
    using BlockHook = std::function<void(int figure, int blockType, int colorIndex)>;
    using LaunchHook = std::function<void(int figure, const std::shared_ptr<void>& skill)>;

    virtual ~ICreatePlayerStageWorld() = default;
    virtual void installHooks(BlockHook block, LaunchHook launch) = 0;
    virtual void removeHooks() = 0;
    // Loads figure `figure` (template, texture index) under the battle role root at the stand
    // point: team 0, grid 0, instance 0, no fight data, not a general, enter state 2, own
    // buffers, shadow, not cached. False when it cannot be placed.
    virtual bool loadFigure(int figure, int roleConfigId, int textureIndex, platform::Vec3 standPoint) = 0;
    virtual void setGray(int figure, bool gray) = 0;
    // Starts a motion; onStop runs when it ends (none: nothing).
    virtual void startMotion(int figure, int motionId, std::function<void()> onStop) = 0;
    virtual void setAnimationPaused(int figure, bool paused) = 0;
    // The figure's own buffers; none clears them.
    virtual void setOwnBuffers(int figure, const std::optional<std::vector<int>>& bufferIds) = 0;
    // Puts the figure on the black camera's layer, or back on the main camera's.
    virtual void setFigureOnBlackLayer(int figure, bool black) = 0;
    // All figures on one layer.
    virtual void setAllFiguresLayer(int layer) = 0;
    // The darkened view: black camera on, main camera off, the plane in the colour (alpha 1).
    virtual void darken(const platform::Color& color) = 0;
    // Main camera on, black camera off, the active block particle hidden, the plane clear.
    virtual void lighten() = 0;
    // The default colour of a colour index (the template manager's colour table).
    virtual platform::Color defColor(int colorIndex) = 0;
    // Launches a skill through the figure's skill launcher: not a follow-up skill, the
    // figure's ignore-time-scale attribute, no target (-1). False when it is no skill.
    virtual bool launchSkill(int figure, const std::shared_ptr<void>& skill) = 0;
};

// The stage: its template gives one array entry per character, all arrays indexed alike.
class CreatePlayerSceneController : public platform::Component {
    TK_MESSAGES(CreatePlayerSceneController, platform::Component) {}

    static constexpr const char* kTemplatePath = "fight/CreatePlayerRoot";

    // The battle figures of the stage.
    static inline platform::Seam<ICreatePlayerStageWorld> stage{"CreatePlayerSceneController.stage"};
    static ICreatePlayerStageWorld* world() { return stage; }

    std::vector<platform::NodeRef> roleRoots;
    std::vector<int> roleConfigIds;
    std::vector<int> roleTextureIndexs;
    std::vector<int> idleMotionIds;
    std::vector<int> showMotionsIds;
    std::vector<int> bufferIds;

    // Per character: whether its figure stands, and its show buffers (none without groups).
    std::vector<bool> roles;
    std::vector<std::optional<std::vector<int>>> mBufferLists;
    int currentIndex = -1;

    void Init();
    void OnSelection(int index);

    // The hooks and the further darkening operations.
    virtual void processBlock(int host, int blockType, int colorIndex);
    virtual void setRoleBlackLayer(int figure);
    virtual void cancelBlock();
    virtual void setLayer(int host);
    virtual void ResetLayer(int layer);
    void lanuchSkill(int host, const std::shared_ptr<void>& skill);
    // A figure loaded elsewhere, stored at its index.
    void OnloadedRole(int figure, int index);

protected:
    void onDestroy() override;

private:
    int figureCount() const { return static_cast<int>(roleRoots.size()); }
    template <class V>
    static int at(const std::vector<V>& values, int index, V fallback) {
        return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                              : fallback;
    }
    bool m_hooked = false;
};

class CreatePlayerViewScript : public manager::SceneViewer {
    TK_MESSAGES(CreatePlayerViewScript, manager::SceneViewer) {
        t.on("OnSelectionPlayer", &CreatePlayerViewScript::OnSelectionPlayer);
        t.on("OnCreateName", &CreatePlayerViewScript::OnCreateName);
        t.on("OnCreatePlayer", &CreatePlayerViewScript::OnCreatePlayer);
        t.on("OnUserCenter", &CreatePlayerViewScript::OnUserCenter);
        t.on("UpdateShaiZhi", &CreatePlayerViewScript::UpdateShaiZhi);
        t.on("EndUpdateShaiZi", &CreatePlayerViewScript::EndUpdateShaiZi);
    }

    static constexpr const char* FIRST_NAME_PATH = "playerName/firstName";
    static constexpr const char* BOY_NAME_PATH = "playerName/boyName";
    static constexpr const char* GIRL_NAME_PATH = "playerName/girlName";
    static constexpr int kBoyNameLists = 93;
    static constexpr int kGirlNameLists = 75;
    static constexpr const char* kDiceAnimation = "boss_player_pitch";
    static constexpr int kUserCenterUi = 1001;

    // Template fields.
    std::vector<platform::ComponentRef<platform::tween::TweenAlpha>> alphaSelection;
    platform::NodeRef otherLayerRoot;
    platform::ComponentRef<platform::ui::Sprite> spriteSz;
    platform::NodeRef buttonOj;
    platform::NodeRef parentUserCenter;
    platform::ComponentRef<platform::ui::Label> labelName;
    // The input whose label is labelName, when the player may also type the name.
    platform::ComponentRef<platform::ui::UIInput> inputName;
    // The dice animation: that many face steps, one every diceStepSeconds.
    int diceSteps = 8;
    float diceStepSeconds = 0.08f;

    int selectionIndex = -1;
    int count = 0;
    platform::ComponentRef<CreatePlayerSceneController> controller;
    std::optional<std::vector<std::string>> firstName;

    // A comma-separated list with each entry trimmed; empty entries dropped.
    static std::vector<std::string> splitNames(const std::string& text);

    void OnSelectionPlayer(int keyEvent);
    void OnCreateName();
    void OnCreatePlayer();
    void OnUserCenter();
    void UpdateShaiZhi();
    void EndUpdateShaiZi();
    void SetLayer(int layer, int level) override;
    // Rolls a new name into labelName.
    void RandomName();
    bool diceRunning() const { return m_diceLeft > 0; }

protected:
    void _OnStart() override;
    void _OnDestroy() override;

private:
    void diceStep();
    int m_diceLeft = 0;
    platform::NodeRef m_stage;
};

}  // namespace com::varn::login
