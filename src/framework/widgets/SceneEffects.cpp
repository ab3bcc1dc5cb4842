/*
 * Drives small effects on scene objects: timed activation and destruction, turns, display scaling,
 * a rotating texture, fades, render order, font warm-up and particle sizes. The components work on
 * their own and take their settings from fields; they run either by adding up frame time in
 * update() or by waiting in a routine. The helpers at the top are shared: one random engine serves
 * the random effects, and appOf() finds the app for those that need resources, templates or the
 * display size. Several remember a start value first, such as a colour or a transform, and later
 * changes build on it.
 */
#include "framework/widgets/SceneEffects.h"
#include "platform/world/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/res/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "startup/ClientApp.h"

namespace com::varn::manager {
namespace {

// Created at first use and seeded from the system. Its users draw from one sequence, so an added
// or removed draw changes the values that later draws get.
std::mt19937& effectsRandom() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// Takes lo up to but not including hi, and needs lo <= hi; limits used as -max and max must
// therefore not be negative.
float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(effectsRandom()); }

platform::world::Renderer3D* rendererOf(platform::Node& n) { return n.getComponent<platform::world::Renderer3D>(); }

// Looks without creating anything: a missing renderer, an empty list or an empty first slot gives
// null.
platform::render::Material* mainMaterial(platform::world::Renderer3D* r) {
    if (!r || r->materials.empty()) return nullptr;
    return r->materials.front().get();
}

void setMainColor(platform::world::Renderer3D* r, platform::Color c) {
    if (!r) return;
    r->material().setColor(c);
}

// Multiplying on the right turns the node about its own axes, on top of the rotation it already
// has, so repeated calls add up.
void rotateSelf(platform::Node& n, platform::Vec3 degrees) {
    n.setLocalRotation(n.localRotation() * platform::Quat::fromEuler(degrees));
}

// Prefers the app that owns the node's scene and falls back to the client app. The result can be
// null, so callers check it.
platform::App* appOf(platform::Node& n) { return n.scene().app() ? n.scene().app() : com::oru::core::clientApp(); }

}  // namespace

// After the same seed, the same order of draws gives the same values again, which makes the random
// effects repeatable.
void seedEffectsRandom(std::uint32_t value) { effectsRandom().seed(value); }

void TriggerBeat::update() {
    auto* animator = node().getComponent<platform::world::Animator>();
    // The trigger is consumed last in this test, so it is not used up while the trigger name or
    // the animator is missing.
    if (trigger.empty() || !animator || !animator->ConsumeTrigger(trigger)) return;
    for (platform::tween::Tweener* tween : node().getComponents<platform::tween::Tweener>()) {
        // Out and back: the forward run ends by playing itself in reverse, once.
        tween->onFinished = [](platform::tween::Tweener& done) {
            if (!done.direction()) return;
            done.onFinished = nullptr;
            done.playReverse();
        };
        // Rewinding first lets a trigger that arrives during a beat start it from the beginning.
        // The handler is set for each beat because it removes itself before the way back.
        tween->resetToBeginning();
        tween->playForward();
    }
}

void SM_ActiveThisTimedC::awake() { startRoutine(activateLater()); }

platform::Routine SM_ActiveThisTimedC::activateLater() {
    co_await platform::wait::seconds(activeTime);
    // The target is looked at after the wait, as it may have gone in the meantime.
    if (activeTarget) activeTarget->setActive(true);
}

// The message and the destruction are timed separately from the same start; neither waits for the
// other.
void SM_destroyThisTimedC::start() {
    if (eventReceiver && !callWhenFinish.empty()) startRoutine(callLater());
    node().destroyAfter(destroyTime);
}

platform::Routine SM_destroyThisTimedC::callLater() {
    co_await platform::wait::seconds(skill_wait_time);
    if (eventReceiver) eventReceiver->sendMessage(callWhenFinish, lineIndex);
}

// Records the local transform the object has when it awakes; ResetTransform() returns to exactly
// this state, however far the object has moved since.
void SM_CacheTransform::awake() {
    mPosition = node().localPosition();
    mRatation = node().localRotation();
    mScale = node().localScale();
}

void SM_CacheTransform::ResetTransform() {
    node().setLocalPosition(mPosition);
    node().setLocalRotation(mRatation);
    node().setLocalScale(mScale);
}

// Puts a copy of this node under the same parent, placed at the origin with scale 1. If the copy
// or one of its children has an SM_CacheTransform, the transform recorded there is then put back
// on that component's node.
void SM_destroyThisTimed::createOther() {
    platform::App* app = appOf(node());
    if (!app) return;
    platform::res::Placement at;
    at.position = platform::Vec3{};
    at.eulerAngles = platform::Vec3{};
    at.scale = platform::Vec3{1, 1, 1};
    platform::Node* copy = app->templates().clone(node(), node().parent(), at);
    if (!copy) return;
    SM_CacheTransform* cache = copy->getComponent<SM_CacheTransform>();
    if (!cache) cache = copy->getComponentInChildren<SM_CacheTransform>();
    if (cache) cache->ResetTransform();
}

// One fixed turn at the start, added to the rotation the object was placed with; it is not a
// speed.
void SM_Rotation::start() { rotateSelf(node(), {rotationX, rotationY, rotationZ}); }

// Each axis turns by its own random angle, so a maximum of 30 gives -30 to 30 degrees. The values
// are drawn in the order x, y, z, which matters for repeatable results.
void RandomRotation::start() {
    rotateSelf(node(), {uniform(-rotationMaxX, rotationMaxX), uniform(-rotationMaxY, rotationMaxY),
                        uniform(-rotationMaxZ, rotationMaxZ)});
}

// Scaling by the frame time makes Speed degrees per second: 90 is a quarter turn each second at
// any frame rate.
void RotationSelf::update() { rotateSelf(node(), {0, 0, Speed * static_cast<float>(clock().deltaTime())}); }

// Starts a turn spread over a number of frames; a call during a turn is ignored. From 0 to 90
// degrees in 30 frames, each update adds 3 degrees, so the time it takes depends on the frame
// rate.
void Rotation::OnRote() {
    if (rating || frames <= 0) return;
    const float n = static_cast<float>(frames);
    euler = (isF2T ? _to - _from : _from - _to) * (1 / n);
    fi = 0;
    rating = true;
}

void Rotation::update() {
    if (!rating) return;
    if (!gobj) gobj = &node();
    if (fi < frames) {
        rotateSelf(*gobj, euler);
        ++fi;
        return;
    }
    // The update after the last step turns the direction round, so the next OnRote() goes back the
    // way this one came.
    isF2T = !isF2T;
    rating = false;
}

// The time must exceed the delay, not just reach it. The check goes on afterwards, so a target
// that is switched off later is switched on again at the next update.
void activateWithDelay::update() {
    delayTime += static_cast<float>(clock().deltaTime());
    if (delayTime > delay && activateThis) activateThis->setActive(true);
}

void ActiveGameObject::send(const std::string& name) {
    if (eventReceiver && !name.empty()) eventReceiver->sendMessage(name);
}

// The node is already off when the receiver gets the message.
void ActiveGameObject::DisableGameObject() {
    node().setActive(false);
    send(functionName);
}

// The message goes out after destroy(), so this order relies on the component's fields still being
// readable at that point.
void ActiveGameObject::DestroyGameObject() {
    node().destroy();
    send(functionName);
}

void HideAndDestroy::start() {
    node().setActive(false);
    destroy();
}

// An unset target becomes this node and is remembered, so the three public calls act on the same
// object.
platform::Node* Destroy::targetNode() {
    if (!target) target = &node();
    return target.get();
}

void Destroy::DestroyTarget() {
    if (platform::Node* n = targetNode()) n->destroy();
}
void Destroy::Deactivate() { Utils::SetActive(targetNode(), false); }
void Destroy::Activate() { Utils::SetActive(targetNode(), true); }

void ScaleScript::awake() {
    platform::App* app = appOf(node());
    if (!app || screenWidth <= 0 || screenHeight <= 0 || app->screenWidth() <= 0 || app->screenHeight() <= 0) return;
    const float sw = static_cast<float>(app->screenWidth()), sh = static_cast<float>(app->screenHeight());
    const float dw = static_cast<float>(screenWidth), dh = static_cast<float>(screenHeight);
    // A display of the same shape needs no stretch, and the rates stay as they are.
    if (dw / dh == sw / sh) return;
    // m belongs to the axis that keeps rate 1; the other is enlarged. Made for 960 x 640 and shown
    // on 1280 x 720, the ratios are 0.75 and 0.889, so m is 0.75, the x rate 960 / 960 = 1 and the
    // y rate 640 / 540, about 1.185.
    const float m = std::min(dw / sw, dh / sh);
    scaleRateX = dw / (sw * m);
    scaleRateY = dh / (sh * m);
}

void ScaleScript::start() {
    // With both rates at 1 the node keeps its own scale; otherwise the scale is replaced, not
    // multiplied.
    if (scaleRateX == 1 && scaleRateY == 1) return;
    node().setLocalScale({scaleRateX, scaleRateY, 1});
}

// ---- rotating texture -------------------------------------------------------------------

const platform::render::Shader& UV_Rotate::shader() {
    // One shader for all instances. Materials are given its address, so it has to live as long as
    // the program.
    static const platform::render::Shader rotating{"Rotating Texture", platform::render::DrawMode::Normal, 3000};
    return rotating;
}

// Builds the matrix that turns texture coordinates while the centre stays put. For centre (0.5,
// 0.5) and 90 degrees the offsets are 1 and 0, so (0.5, 0.5) maps to (-0.5 + 1, 0.5 + 0), the same
// point.
platform::render::Matrix4 UV_Rotate::rotationAbout(float u, float v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    // T(u, v) · R · T(−u, −v): rotate about the centre, then move back.
    return {c, -s, 0, u - c * u + s * v,
            s, c,  0, v - s * u - c * v,
            0, 0,  1, 0,
            0, 0,  0, 1};
}

// Makes a material of its own for this node, so turning it does not affect others. It is installed
// even when the picture is missing or cannot be decoded; just its texture stays unset then.
void UV_Rotate::start() {
    m_material = std::make_shared<platform::render::Material>(&shader());
    m_material->setName(shader().name);
    platform::App* app = appOf(node());
    if (app && !texture.empty()) {
        if (auto asset = app->resources().loadTexture(texture)) {
            auto img = std::make_shared<platform::render::Image>();
            std::string error;
            if (platform::render::loadPngFromMemory(asset->bytes().data(), asset->bytes().size(), *img, &error))
                m_material->setMainTexture(std::move(img));
            else
                platform::Log::warning("UV_Rotate: " + texture + ": " + error);
        }
    }
    // Zero degrees about the origin is the identity, so the shader has a valid matrix before the
    // first update.
    m_material->setMatrix("_Rotation", rotationAbout(0, 0, 0));
    // Just the first slot is replaced; further materials of the renderer stay. The renderer shares
    // the material held here, so later matrix changes reach it.
    platform::world::Renderer3D* r = rendererOf(node());
    if (!r) return;
    if (r->materials.empty()) r->materials.push_back(m_material);
    else r->materials.front() = m_material;
}

void UV_Rotate::update() {
    if (!m_material) return;
    const float u = rotationCenter.size() > 0 ? rotationCenter[0] : 0;
    const float v = rotationCenter.size() > 1 ? rotationCenter[1] : 0;
    // The angle comes from the clock and is not added up per frame, so no error builds up and
    // objects with equal speed stay in step.
    const float degrees = static_cast<float>(clock().time()) * static_cast<float>(rotateSpeed);
    m_material->setMatrix("_Rotation", rotationAbout(u, v, degrees));
}

// ---- renderer fades ---------------------------------------------------------------------

void SM_Alpha::awake() { mRender = rendererOf(node()); }

// Reads the first material, while setAlpha() writes to all of them; without a material the answer
// is 0.
float SM_Alpha::alpha() const {
    const platform::render::Material* m = mainMaterial(mRender.get());
    return m ? m->color().a : 0;
}

void SM_Alpha::setAlpha(float value) {
    if (!mRender) return;
    for (auto& m : mRender->materials) {
        if (!m) continue;
        platform::Color c = m->color();
        c.a = value;
        m->setColor(c);
    }
}

// Clamping keeps an easing curve that overshoots from pushing the alpha past from or to.
void SM_Alpha::onUpdate(float eased, bool) { setAlpha(from + (to - from) * std::clamp(eased, 0.0f, 1.0f)); }

// Starts a platform TweenAlpha on the node, not an SM_Alpha. Without a positive duration the end
// value is applied at once and the tween is switched off.
platform::tween::TweenAlpha& SM_Alpha::Begin(platform::Node& go, float duration, float alpha) {
    auto& t = platform::tween::beginTween<platform::tween::TweenAlpha>(go, duration, alpha);
    if (duration <= 0) {
        t.sample(1, true);
        t.setEnabled(false);
    }
    return t;
}

void SM_alphaThis::start() {
    if (!mRender) mRender = rendererOf(node());
    // The original colour is kept so that the fade changes nothing but its alpha.
    if (const platform::render::Material* m = mainMaterial(mRender.get())) mColor = m->color();
}

// Fades from opaque once the delay has passed, whatever alpha the colour had before. With delay 1
// and duartion 2, the alpha at 2 s is 1 - 1 / 2 = 0.5.
void SM_alphaThis::update() {
    timeElapsed += static_cast<float>(clock().deltaTime());
    if (timeElapsed <= delay || !mRender) return;
    // A fade without length is over at once.
    m_alpha = duartion > 0 ? 1 - (timeElapsed - delay) / duartion : 0;
    platform::Color c = mColor;
    c.a = m_alpha;
    setMainColor(mRender.get(), c);
}

// Fades a black cover in steps of 0.1, at least 0.2 s apart; from alpha 1 that takes ten steps,
// about two seconds. Time beyond 0.2 s is dropped, so slow frames make the fade longer.
void ShadeBlockScript::update() {
    time += static_cast<float>(clock().deltaTime());
    if (time < 0.2f) return;
    time = 0;
    alpha = std::max(0.0f, alpha - 0.1f);
    setMainColor(rendererOf(node()), {0, 0, 0, alpha});
}

// ---- timing -----------------------------------------------------------------------------

platform::Routine Delay::holdBack() {
    // The list is made anew for each call, so renderers from an earlier call are not touched
    // again.
    renders.clear();
    for (auto* r : node().getComponentsInChildren<platform::world::Renderer3D>(false)) renders.emplace_back(r);
    if (renders.empty()) co_return;
    for (auto& r : renders)
        if (r) r->setEnabled(false);
    co_await platform::wait::seconds(delayTime);
    // References are checked again because a renderer may have gone during the wait. Those left
    // are all enabled, whatever state they had before the call.
    for (auto& r : renders)
        if (r) r->setEnabled(true);
}

// A random wait between 0 and delay keeps objects with the same animation from moving in step.
void AnimationRandLoop::resetAnimation() { startRoutine(replayLater(uniform(0, 1) * delay)); }

platform::Routine AnimationRandLoop::replayLater(float seconds) {
    co_await platform::wait::seconds(seconds);
    if (mAnimation) mAnimation->Play();
}

void RenderQueueSetting::awake() {
    if (delay <= 0) setRenderQueue();
    else startRoutine(applyLater());
}

platform::Routine RenderQueueSetting::applyLater() {
    co_await platform::wait::seconds(delay);
    setRenderQueue();
}

void RenderQueueSetting::setRenderQueue() {
    // Zero or less means no setting. _rendQ holds the value applied last, so calling again without
    // a change does nothing.
    if (rendQ <= 0 || rendQ == _rendQ) return;
    _rendQ = rendQ;
    // A UI texture has its material set directly; the renderers below the node are left alone in
    // that case.
    if (isUI) {
        if (auto* tex = node().getComponent<platform::ui::Texture>()) tex->material().setRenderQueue(rendQ);
        return;
    }
    for (auto* r : node().getComponentsInChildren<platform::world::Renderer3D>(false)) {
        r->material();  // a renderer's first material exists from the start
        for (auto& m : r->materials)
            if (m) m->setRenderQueue(rendQ);
    }
}

// ---- font warm-up -----------------------------------------------------------------------

void CreateFontTexture::start() {
    // Warming makes sense just for dynamic fonts, whose characters are prepared on demand.
    if (!createFontTexture || !font || !font->dynamic) return;
    platform::App* app = appOf(node());
    if (!app) return;
    auto characters = app->resources().loadText(kCharacters);
    if (!characters) return;
    // The text is copied so that the loaded resource can be released before the warm-up.
    const std::string text = characters->text();
    characters.reset();
    auto* uiRoot = node().findInParents<platform::ui::UIRoot>(std::numeric_limits<int>::max());
    if (!uiRoot || !uiRoot->system()) return;
    uiRoot->system()->measurer().warm(text, font->dynamicSize);
}

// ---- particle scaling -------------------------------------------------------------------

namespace {

using platform::world::smoothDamp;

// Compares with a tolerance of one millionth of the larger value, but never less than 0.000001:
// around 100 a difference below 0.0001 counts as equal.
bool approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace

// Moves the start size smoothly towards target.x and switches itself off on arrival. target holds
// three separate settings: x is the start size, y the length scale and z the velocity scale, and
// the last two are set in one go at the end. A new target needs the component enabled again.
void ParticleSystemScale::update() {
    if (!particle || !render) {
        setEnabled(false);
        return;
    }
    // xVelocity carries the speed from one frame to the next; resetting it between updates would
    // break the smooth motion.
    current.x = smoothDamp(current.x, target.x, xVelocity, duration, static_cast<float>(clock().deltaTime()));
    particle->startSize = current.x;
    if (!approximately(current.x, target.x)) return;
    render->setEnabled(true);
    render->lengthScale = target.y;
    render->velocityScale = target.z;
    setEnabled(false);
}

// v is a factor on the sizes kept in oldSize, so 0.5 halves all three whatever was set before. The
// renderer is enabled at exactly 1.
void ParticleTweenScale::setValue(float v) {
    _value = v;
    if (particle) particle->startSize = oldSize.x * v;
    if (!render) return;
    render->lengthScale = v * oldSize.y;
    render->velocityScale = v * oldSize.z;
    if (v == 1) render->setEnabled(true);
}

// In this form a factor of 1 gives exactly to, so a tween towards 1 meets the exact comparison in
// setValue().
void ParticleTweenScale::OnUpdate(float factor, bool) { setValue((1 - factor) * from + factor * to); }

ParticleTweenScale* ParticleTweenScale::Begin(platform::Node& go, float duration, float targetVolume) {
    ParticleTweenScale* t = TavTween::Begin<ParticleTweenScale>(go, duration);
    // Starting from the present value lets a new tween take over from a running one without a jump
    // in size.
    t->from = t->value();
    t->to = targetVolume;
    return t;
}

}  // namespace com::varn::manager
