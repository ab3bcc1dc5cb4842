/*
 * Directs the battle camera: it starts shakes and passes animations on to the orbit controller on
 * the same node. While a shake runs, isBusy is set and the orbit controller is switched off, so a
 * new animation waits in the temp fields. endShake gives the view back and then starts the waiting
 * one.
 */
#include "battle/view/camera/CameraPathController.h"

#include "battle/actors/BattleFieldPosition.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace com::oru::ai {

void CameraPathController::awake() {
    // The node may carry no orbit controller, which is why each use tests the pointer.
    animatorController = node().getComponent<CameraZYLController>();
    m_registration = CameraAnimationController::handler.add(*this);
}

// Only this director's entry goes; a director that woke earlier and still lives serves again.
void CameraPathController::onDestroy() { m_registration.release(); }

// The duration and the team are ignored: a shake lasts kShakeSeconds, and an index not listed does
// nothing.
void CameraPathController::play(int animationIndex, float /*duration*/, const std::vector<AIOrder*>* /*teamMembers*/) {
    switch (static_cast<CameraAnimationType>(animationIndex)) {
    case CameraAnimationType::Shake:
        platform::Log::info("battle camera: effect 101, the view shakes");
        StartShake(kShakeSeconds);
        break;
    case CameraAnimationType::SetImmediately:
        if (!animatorController) break;
        platform::Log::info("battle camera: effect 601, the orbit camera's home pose is set");
        animatorController->SetCache(kHomeRadius, kHomeVertical, kHomeHorizontal, kHomeFov);
        break;
    default:
        break;
    }
}

void CameraPathController::StartAnimation(std::shared_ptr<com::oru::message::CameraZYLAnimation> data,
                                          platform::Node* position, platform::Node* lookAt, AIOrder* triggleRole) {
    if (!data) return;
    // There is one waiting place, so of two animations asked for during a shake the later one is
    // played.
    if (isBusy) {
        tempData = std::move(data);
        tempPosition = position;
        tempLookAt = lookAt;
        tempTriggleRole = triggleRole;
        return;
    }
    if (animatorController) animatorController->StartAnimation(data, position, lookAt, nullptr, triggleRole);
}

// Uses the first wave's starting camera, with its look-at point as both position and target;
// without a wave or an orbit controller nothing changes.
void CameraPathController::ResetCamera() {
    auto* wave = BattleFieldPositionHandler::Instance().GetWave(0);
    if (!wave || !animatorController) return;
    const auto& from = wave->fromCameraData;
    auto data = CameraZYLController::SimpleToData(6, 1, 1, from.radius, from.verticalAngle, from.horizontalAngle,
                                                  from.fov);
    animatorController->SetImmediately(data, wave->cameraLookAt.get(), wave->cameraLookAt.get());
}

void CameraPathController::StartShake(float duration) { startRoutine(shakeRoutine(duration)); }

void CameraPathController::resetViews() {
    for (auto* cam : {mCamera.get(), pCamera.get()})
        if (cam) cam->resetWorldToCameraMatrix();
}

void CameraPathController::applyView(const platform::world::ViewMatrix& view) {
    for (auto* cam : {mCamera.get(), pCamera.get()})
        if (cam) cam->setWorldToCameraMatrix(view);
}

// isBusy must be cleared before the waiting animation is started, or StartAnimation would put it
// back in the waiting place.
void CameraPathController::endShake() {
    resetViews();
    isBusy = false;
    if (animatorController) animatorController->isEnable = true;
    if (tempData) {
        // The waiting fields are emptied first, so the same animation is not played again after
        // the next shake.
        auto data = std::move(tempData);
        tempData = nullptr;
        auto* position = tempPosition.get();
        auto* lookAt = tempLookAt.get();
        auto* role = tempTriggleRole;
        tempPosition = nullptr;
        tempLookAt = nullptr;
        tempTriggleRole = nullptr;
        StartAnimation(std::move(data), position, lookAt, role);
    }
}

platform::Routine CameraPathController::shakeRoutine(float duration) {
    if (animatorController) animatorController->isEnable = false;
    isBusy = true;
    co_await platform::wait::nextFrame();
    const double start = scene().clock().time();
    platform::world::ViewMatrix view;
    if (mCamera) view = mCamera->worldToCameraMatrix();
    // With no offset there is nothing to shake, but endShake must still run to switch the orbit
    // controller back on.
    if (shakeOffset.x == 0 && shakeOffset.y == 0 && shakeOffset.z == 0) {
        endShake();
        co_return;
    }
    for (;;) {
        if (scene().clock().time() >= start + duration) {
            endShake();
            co_return;
        }
        // Each component of shakeOffset has to be zero or above, since the distribution needs its
        // lower bound not to exceed its upper one.
        auto draw = [this](float range) { return std::uniform_real_distribution<float>(-range, range)(random); };
        const platform::Vec3 offset{draw(shakeOffset.x), draw(shakeOffset.y), draw(shakeOffset.z)};
        // Offsets add up from frame to frame: x draws of 0.1 and then -0.3 leave the view at -0.2
        // from its start.
        view.m[3] += offset.x;
        view.m[7] += offset.y;
        view.m[11] += offset.z;
        applyView(view);
        co_await platform::wait::nextFrame();
    }
}

}  // namespace com::oru::ai
