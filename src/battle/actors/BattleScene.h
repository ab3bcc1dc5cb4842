/*
 * Declares the scene-level components that other battle code reaches without holding a pointer to
 * them. The fog and cache components publish themselves in a static when they awake and withdraw
 * when destroyed, and the real-time clock creates its own node on first use. The dissolve fade is
 * a tween that works on a list of renderers supplied from outside. The simulator controller sits
 * between the battle and an optional handler, so callers needn't know whether one is present.
 */
#pragma once
// Scene pieces of the battle: the dissolve fade of a model, the scene's fog, the battlefield's
// special objects, the process-wide real-time clock, clip playback on real time, and the
// editor's fight simulator hook.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/TavTween.h"
#include "platform/core/Component.h"
#include "platform/core/Fog.h"
#include "platform/core/Routine.h"
#include "platform/world/Animation.h"
#include "platform/world/Renderer3D.h"

namespace com::oru::ai {

// A tween whose value is the "_Amount" of its renderers' materials. The base class drives OnUpdate
// with a factor, and the override turns it into an amount between from and to.
class TGFC_Disappear : public com::varn::manager::TavTween {
    TK_MESSAGES(TGFC_Disappear, com::varn::manager::TavTween) {}

public:
    // Has to be filled before the amount is first read or written, because the materials are
    // gathered from it only once.
    std::vector<platform::ComponentRef<platform::world::Renderer3D>> renders;
    float from = 1;
    float to = 1;

    static TGFC_Disappear* Begin(platform::Node& go, float duration, float targetVolume);
    float value();
    void value(float v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    std::vector<std::shared_ptr<platform::render::Material>>& mats();
    std::vector<std::shared_ptr<platform::render::Material>> m_mats;
    // Separate from m_mats being empty, so that a model without materials is not searched again on
    // every update.
    bool m_collected = false;
};

class SelectFog : public platform::Component {
    TK_MESSAGES(SelectFog, platform::Component) {}

public:
    // The latest instance to awake wins. It is null before the first one and after that one is
    // destroyed.
    static inline SelectFog* Instance = nullptr;
    bool Isfog = true;
    platform::Color color;
    platform::FogMode mode = platform::FogMode::Linear;
    float starfog = 0;
    float endfog = 300;

protected:
    void awake() override { Instance = this; }
    void start() override;
    void onDestroy() override {
        // When a new scene's instance has already taken over, the old one's destruction must not
        // clear the pointer.
        if (Instance == this) Instance = nullptr;
    }
};

// Holds references to scene objects for others to use and does nothing with them itself. Its
// Instance follows the same rule as that of SelectFog.
class ScenesCacheElements : public platform::Component {
    TK_MESSAGES(ScenesCacheElements, platform::Component) {}

public:
    static inline ScenesCacheElements* Instance = nullptr;
    std::vector<platform::ComponentRef<platform::world::MeshRenderer>> Prospects;
    std::vector<platform::NodeRef> Cameraparticles;
    std::vector<platform::NodeRef> NeedHideObjs;

protected:
    void awake() override { Instance = this; }
    void onDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

// Real seconds since start-up at its last frame, and the last frame's real length (0..1).
class TGFC_RealTime : public platform::Component {
    TK_MESSAGES(TGFC_RealTime, platform::Component) {}

public:
    static constexpr const char* kObjectName = "_TGFC_RealTime";
    // Both getters create the clock if there is none yet, so the first call can add a root node to
    // the given scene. The delta is 0 until the clock's first update.
    static float time(platform::Scene& scene);
    static float deltaTime(platform::Scene& scene);

    float mRealTime = 0;
    float mRealDelta = 0;

protected:
    void awake() override;
    void update() override;

private:
    static TGFC_RealTime* instance(platform::Scene& scene);
    static inline platform::ComponentRef<TGFC_RealTime> mInst;
};

// Sets the clip's time by hand each frame, so playback goes on while the game's time scale is
// slowed or stopped.
class AnimationPlayIgnoreTimeScale {
public:
    // Plays the clip sampled on real time, by its wrap mode; onComplete after the last frame.
    static platform::Routine Play(platform::world::Animation& animation, std::string clipName, bool ignoreTimeScale,
                                  std::function<void()> onComplete);
};

// Implemented by whoever wants to follow the simulated fight; roles are named by instance id only.
class TavStudioFightSimulateHandler {
public:
    virtual ~TavStudioFightSimulateHandler() = default;
    virtual void Simulate() = 0;
    virtual void AddRole(int instanceId) = 0;
    virtual void UpdateRole(int instanceId) = 0;
    virtual void RemoveRole(int instanceId) = 0;
};

class TavStudioFightSimulateController {
public:
    static TavStudioFightSimulateController& Instance();
    // A plain pointer that is not owned: whoever sets it must set it back to null before the
    // handler is destroyed. While it is null, the calls below do nothing.
    TavStudioFightSimulateHandler* handler = nullptr;
    void Simulate();
    void AddRole(int instanceId);
    void UpdateRole(int instanceId);
    void RemoveRole(int instanceId);
};

}  // namespace com::oru::ai
