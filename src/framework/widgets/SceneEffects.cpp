#include "framework/widgets/SceneEffects.h"

#include <random>

#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "startup/ClientApp.h"

namespace com::varn::manager {
namespace {

float uniform(float lo, float hi) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(lo, hi)(engine);
}

void rotateSelf(platform::Node& n, platform::Vec3 degrees) {
    n.setLocalRotation(n.localRotation() * platform::Quat::fromEuler(degrees));
}

platform::App* appOf(platform::Node& n) { return n.scene().app() ? n.scene().app() : com::oru::core::clientApp(); }

}  // namespace

void SM_ActiveThisTimedC::awake() { startRoutine(activateLater()); }

platform::Routine SM_ActiveThisTimedC::activateLater() {
    co_await platform::wait::seconds(activeTime);
    if (activeTarget) activeTarget->setActive(true);
}

void SM_destroyThisTimedC::start() {
    if (eventReceiver && !callWhenFinish.empty()) startRoutine(callLater());
    node().destroyAfter(destroyTime);
}

platform::Routine SM_destroyThisTimedC::callLater() {
    co_await platform::wait::seconds(skill_wait_time);
    if (eventReceiver) eventReceiver->sendMessage(callWhenFinish, lineIndex);
}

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

void SM_Rotation::start() { rotateSelf(node(), {rotationX, rotationY, rotationZ}); }

void RandomRotation::start() {
    rotateSelf(node(), {uniform(-rotationMaxX, rotationMaxX), uniform(-rotationMaxY, rotationMaxY),
                        uniform(-rotationMaxZ, rotationMaxZ)});
}

void RotationSelf::update() { rotateSelf(node(), {0, 0, Speed * static_cast<float>(clock().deltaTime())}); }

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
    isF2T = !isF2T;
    rating = false;
}

void activateWithDelay::update() {
    delayTime += static_cast<float>(clock().deltaTime());
    if (delayTime > delay && activateThis) activateThis->setActive(true);
}

void ActiveGameObject::send(const std::string& name) {
    if (eventReceiver && !name.empty()) eventReceiver->sendMessage(name);
}

void ActiveGameObject::DisableGameObject() {
    node().setActive(false);
    send(functionName);
}

void ActiveGameObject::DestroyGameObject() {
    node().destroy();
    send(functionName);
}

void HideAndDestroy::start() {
    node().setActive(false);
    destroy();
}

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
    if (dw / dh == sw / sh) return;
    const float m = std::min(dw / sw, dh / sh);
    scaleRateX = dw / (sw * m);
    scaleRateY = dh / (sh * m);
}

void ScaleScript::start() {
    if (scaleRateX == 1 && scaleRateY == 1) return;
    node().setLocalScale({scaleRateX, scaleRateY, 1});
}

}  // namespace com::varn::manager
