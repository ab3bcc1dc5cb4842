/*
 * Runs the time-driven and scene-wide parts of the battle's look. The dissolve tween blends one
 * amount and writes it to all the materials it gathered, and the fog component copies its settings
 * to the scene at start. A persistent node samples the real-time clock once a frame, and a
 * coroutine uses the same kind of clock to move an animation clip by hand. The simulator
 * controller just passes calls on to a handler, if one is set.
 */
#include "battle/actors/BattleScene.h"

#include <algorithm>

#include "framework/Logger.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

namespace com::oru::ai {

// ---- TGFC_Disappear

TGFC_Disappear* TGFC_Disappear::Begin(platform::Node& go, float duration, float targetVolume) {
    auto* t = com::varn::manager::TavTween::Begin<TGFC_Disappear>(go, duration);
    // The fade starts from the amount the materials show now, so a fade begun midway through
    // another does not jump.
    t->from = t->value();
    t->to = targetVolume;
    return t;
}

std::vector<std::shared_ptr<platform::render::Material>>& TGFC_Disappear::mats() {
    // Materials are gathered once, at the first read or write of the amount. Renderers or
    // materials added after that are not picked up.
    if (!m_collected) {
        m_collected = true;
        for (const auto& r : renders)
            if (auto* p = r.get())
                for (const auto& m : p->materials)
                    if (m) m_mats.push_back(m);
    }
    return m_mats;
}

float TGFC_Disappear::value() {
    auto& all = mats();
    if (all.empty()) return 0;
    // The first material speaks for all of them, as every write gives them the same amount.
    return all.front()->getFloat("_Amount").value_or(0);
}

void TGFC_Disappear::value(float v) {
    for (auto& m : mats()) m->setFloat("_Amount", v);
}

// Linear blend: from 1 to 0 at factor 0.25 writes 0.75.
void TGFC_Disappear::OnUpdate(float factor, bool) { value(from * (1 - factor) + to * factor); }

// ---- SelectFog

void SelectFog::start() {
    auto& fog = scene().fog();
    fog.enabled = true;
    fog.color = color;
    fog.mode = platform::FogMode::Linear;
    fog.start = starfog;
    fog.end = endfog;
}

// ---- TGFC_RealTime

TGFC_RealTime* TGFC_RealTime::instance(platform::Scene& scene) {
    if (auto* i = mInst.get()) return i;
    auto& n = scene.createRoot(kObjectName);
    // The node outlives scene changes, so later scenes find the same clock through mInst.
    n.setPersistent(true);
    mInst = &n.addComponent<TGFC_RealTime>();
    return mInst.get();
}

float TGFC_RealTime::time(platform::Scene& scene) { return instance(scene)->mRealTime; }
float TGFC_RealTime::deltaTime(platform::Scene& scene) { return instance(scene)->mRealDelta; }

// Taking the time here keeps the first frame's delta from covering the whole time since start-up.
void TGFC_RealTime::awake() { mRealTime = static_cast<float>(clock().realtimeSinceStartup()); }

void TGFC_RealTime::update() {
    const float now = static_cast<float>(clock().realtimeSinceStartup());
    // A stall of 3 seconds is reported as 1, but the stored time still moves on to now, so the
    // lost part is not made up later.
    mRealDelta = std::clamp(now - mRealTime, 0.0f, 1.0f);
    mRealTime = now;
}

// ---- AnimationPlayIgnoreTimeScale

platform::Routine AnimationPlayIgnoreTimeScale::Play(platform::world::Animation& animation, std::string clipName,
                                                     bool ignoreTimeScale, std::function<void()> onComplete) {
    using platform::world::WrapMode;
    // The component can be destroyed while the routine waits, so it is held by a reference that is
    // tested again after each frame.
    platform::ComponentRef<platform::world::Animation> anim(&animation);
    if (!ignoreTimeScale) {
        com::varn::manager::KWLogger::LogWarning("AnimationPlayIgnoreTimeScale: scaled time asked for " + clipName);
        if (onComplete) animation.Play(clipName);
        co_return;
    }
    auto* state = animation.state(clipName);
    // An unknown clip ends the routine without calling onComplete, as does losing the component or
    // the state later on.
    if (!state) co_return;
    animation.Play(clipName);
    const auto& clock = animation.clock();
    double last = clock.realtimeSinceStartup();
    float progress = 0;
    bool backwards = false;
    const WrapMode wrap = state->clip()->wrapMode();
    while (true) {
        co_await platform::wait::endOfFrame();
        auto* a = anim.get();
        if (!a) co_return;
        auto* s = a->state(clipName);
        if (!s) co_return;
        const double now = clock.realtimeSinceStartup();
        progress += static_cast<float>(now - last);
        last = now;
        const float length = s->length();
        // A clip of zero length counts as finished at once, which avoids dividing by zero.
        const float t = length > 0 ? progress / length : 1;
        // With a length of 2 and a progress of 0.5 this is 0.25, or 0.75 on the way back. Sample
        // must follow, since it applies the new time to the pose.
        s->setNormalizedTime(backwards ? 1 - t : t);
        a->Sample();
        if (progress < length) continue;
        // Loop and PingPong restart from 0 and drop any overshoot. ClampForever holds the last
        // frame and keeps the routine running. With these three modes onComplete is never reached.
        if (wrap == WrapMode::Loop) {
            progress = 0;
        } else if (wrap == WrapMode::PingPong) {
            progress = 0;
            backwards = !backwards;
        } else if (wrap == WrapMode::ClampForever) {
            progress = length;
        } else {
            if (wrap == WrapMode::Default)
                com::varn::manager::KWLogger::LogWarning("AnimationPlayIgnoreTimeScale: default wrap mode ends " + clipName);
            break;
        }
    }
    if (onComplete) onComplete();
}

// ---- fight simulator hook

TavStudioFightSimulateController& TavStudioFightSimulateController::Instance() {
    static TavStudioFightSimulateController instance;
    return instance;
}

void TavStudioFightSimulateController::Simulate() {
    if (handler) handler->Simulate();
}
void TavStudioFightSimulateController::AddRole(int id) {
    if (handler) handler->AddRole(id);
}
void TavStudioFightSimulateController::UpdateRole(int id) {
    if (handler) handler->UpdateRole(id);
}
void TavStudioFightSimulateController::RemoveRole(int id) {
    if (handler) handler->RemoveRole(id);
}

}  // namespace com::oru::ai
