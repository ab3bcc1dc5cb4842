/*
 * Moves the battle camera on a sphere around a target node and smooths its field of view and
 * orientation. StartAnimation, shake and shakeBack mostly store goals, durations and enable flags;
 * lateUpdate then brings position, zoom and look-at closer frame by frame, and finishCheck calls
 * the stored callback on arrival. currentData holds the pose being smoothed, targetData its goal
 * and cacheData the pose a back move returns to, so Cache or SetCache has to fill it before a back
 * move. SetImmediately writes the camera directly and skips the smoothing.
 */
#include "battle/view/camera/CameraZYLController.h"

#include <cmath>
#include <numbers>

#include "battle/actors/AIOrder.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/world/Smoothing.h"

namespace com::oru::ai {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Arrival tolerance of a move.
constexpr float kArrived = 0.01f;
// Record durations are played five times faster; a zero duration still smooths a little.
constexpr float kDurationDivisor = 5.0f;
constexpr float kMinDuration = 0.001f;
// A back move smooths the camera's turn with at most this time, however long the move itself
// takes.
constexpr float kBackLookAtCap = 0.1f;
constexpr float kSwingAngle = 0.7f;
constexpr float kSwingFov = 0.2f;
constexpr float kShakeLookAtDuration = 0.01f;

// A record value of 2 gives a smoothing time of 0.4; a value of 0 gives 0.001 in place of a zero
// duration.
float scaledDuration(double seconds) {
    const float d = static_cast<float>(seconds) / kDurationDivisor;
    return d == 0 ? kMinDuration : d;
}

}  // namespace

platform::Node* CameraZYLController::_Transform() const { return mainCam ? &mainCam->node() : nullptr; }

// Without a main camera the position and rotation getters give default values and their setters do
// nothing.
platform::Vec3 CameraZYLController::_Position() const {
    auto* t = _Transform();
    return t ? t->position() : platform::Vec3{};
}

void CameraZYLController::_Position(platform::Vec3 p) {
    if (auto* t = _Transform()) t->setPosition(p);
}

platform::Quat CameraZYLController::_Rotation() const {
    auto* t = _Transform();
    return t ? t->rotation() : platform::Quat{};
}

void CameraZYLController::_Rotation(platform::Quat q) {
    if (auto* t = _Transform()) t->setRotation(q);
}

float CameraZYLController::_FOV() const { return mainCam ? mainCam->fieldOfView : 0; }

// Writes both cameras in one go; setting mainCam alone would leave the player camera at the old
// zoom.
void CameraZYLController::_FOV(float fov) {
    if (mainCam) mainCam->fieldOfView = fov;
    if (playerCam) playerCam->fieldOfView = fov;
}

// Null while there is no current wave. poseAround then keeps the angles it had, and SetPosition
// leaves the camera where it is.
platform::Node* CameraZYLController::_Center() const {
    auto* wave = BattleFieldPositionHandler::Instance().Wave();
    return wave ? wave->cameraLookAt.get() : nullptr;
}

// The node is made on first use, under the role root if there is one and otherwise as a scene
// root, and then reused. lateUpdate calls this only to move the node, so anything targeting it
// follows the team.
platform::Node* CameraZYLController::TeamCenter() {
    if (!teamCenter) {
        auto* root = TGFC_RoleRoot::Root(scene());
        teamCenter = root ? &root->createChild("TeamCenter") : &scene().createRoot("TeamCenter");
    }
    teamCenter->setPosition(GetTeamCenterPoint(true));
    return teamCenter.get();
}

// With radius 10, vertical 30 and horizontal 90 the angles become 150 and 0 degrees, which puts
// the camera at about (-8.66, 5, 0) from the centre. A larger vertical angle, up to 90, lifts the
// camera.
platform::Vec3 CameraZYLController::SpherePoint(float radius, float vertical, float horizontal, platform::Vec3 center) {
    const float v = (180.0f - vertical) * kDegToRad;
    const float h = (90.0f - horizontal) * kDegToRad;
    return center + platform::Vec3{radius * std::cos(v) * std::cos(h), radius * std::sin(v),
                                   radius * std::cos(v) * std::sin(h)};
}

// Reads radius and angles back from two positions: a camera at (-8.66, 5, 0) from the target gives
// radius 10, vertical 30 and horizontal 90. On false, which includes both nodes being in one
// place, data is left untouched. The clamps keep rounding errors from pushing asin and acos out of
// their domain.
bool CameraZYLController::CalcAngle(const platform::Node* cam, const platform::Node* target, SimpleCameraData& data) {
    if (!cam || !target) return false;
    const platform::Vec3 d = cam->position() - target->position();
    const float radius = d.length();
    if (radius <= 0) return false;
    data.radius = radius;
    data.verticalAngle = std::asin(std::clamp(d.y / radius, -1.0f, 1.0f)) * kRadToDeg;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // Straight above or below the target the horizontal angle is not defined: keep it.
    if (flat > 0) data.horizontalAngle = 270.0f - std::acos(std::clamp(d.x / flat, -1.0f, 1.0f)) * kRadToDeg;
    return true;
}

// The result of CalcAngle is ignored on purpose of the flow: without a target the old radius and
// angles stay in data and only the field of view is refreshed.
void CameraZYLController::poseAround(const platform::Node* target, SimpleCameraData& data) const {
    CalcAngle(_Transform(), target, data);
    data.fov = _FOV();
}

// The target must not be null; SetPosition checks that before it calls. With follow on, the place
// is damped a second time from the camera's real position, using followVelocity as the state kept
// between frames.
platform::Vec3 CameraZYLController::GetPosition(float radius, float vertical, float horizontal,
                                                const platform::Node* target, bool follow, float deltaTime) {
    const platform::Vec3 place = SpherePoint(radius, vertical, horizontal, target->position());
    if (!follow) return place;
    return platform::world::smoothDamp(_Position(), place, followVelocity, positionDuration, deltaTime);
}

void CameraZYLController::SetPosition(float radius, float vertical, float horizontal, const platform::Node* target,
                                      float deltaTime) {
    // A zero time step would give the damping nothing to work with, so the camera stays put.
    if (deltaTime == 0 || !target) return;
    _Position(GetPosition(radius, vertical, horizontal, target, enableFollow, deltaTime));
}

// When no direction can be found, the camera's own rotation comes back, so lookAtStep gets the
// present orientation as its goal and does not turn. The up vector is this node's own y axis, so
// tilting the node rolls the view.
platform::Quat CameraZYLController::GetLookatRotation(const platform::Node* target, const platform::Node* cam) const {
    if (!cam) return platform::Quat{};
    if (!target) return cam->rotation();
    const platform::Vec3 dir = target->position() - cam->position();
    if (dir.length() <= 0) return cam->rotation();
    return platform::world::lookRotation(dir, node().rotation().rotate({0, 1, 0}));
}

platform::Vec3 CameraZYLController::GetTeamCenterPoint(bool prev) const {
    if (!m_player) return {};
    return m_player->node().position() + BattleFieldPositionHandler::Instance().GetTeamCenterOffset(prev);
}

// lookAtStep smooths these three stored angles and not the camera's rotation, so they have to be
// reloaded whenever a look-at begins; otherwise the view would jump to the angles of the previous
// one.
void CameraZYLController::takeLookAtAngles() {
    const platform::Vec3 e = _Rotation().toEuler();
    lookAtX = e.x;
    lookAtY = e.y;
    lookAtZ = e.z;
}

// A duration above zero is what switches a part on. Durations of 2, 0 and 1 give a record that
// moves and zooms but leaves the orientation alone.
CameraZYLController::Animation CameraZYLController::SimpleToData(float postionDuration, float lookAtDuration,
                                                                 float fovDuration, float radius, float verticalAngle,
                                                                 float horizontalAngle, float fov) {
    auto data = std::make_shared<com::oru::message::CameraZYLAnimation>();
    if (postionDuration > 0) {
        data->setEnablePosition(true);
        data->setRadius(radius);
        data->setVerticalAngle(verticalAngle);
        data->setHorizontalAngle(horizontalAngle);
        data->setPositionDuration(postionDuration);
    }
    if (lookAtDuration > 0) {
        data->setEnableLookAt(true);
        data->setLookAtDuration(lookAtDuration);
    }
    if (fovDuration > 0) {
        data->setEnableZoom(true);
        data->setZoomValue(fov);
        data->setZoomDuration(fovDuration);
    }
    return data;
}

void CameraZYLController::StartAnimation(platform::Node* target, float postionDuration, float lookAtDuration,
                                         float fovDuration, float radius, float verticalAngle, float horizontalAngle,
                                         float fov) {
    StartAnimation(SimpleToData(postionDuration, lookAtDuration, fovDuration, radius, verticalAngle, horizontalAngle,
                                fov),
                   target, target, nullptr, nullptr);
}

// Replaces whatever runs at the moment: a callback still waiting in onFinish is overwritten
// without being called. A null record, or a back move refused by the role check, leaves the
// running move as it is.
void CameraZYLController::StartAnimation(const Animation& data, platform::Node* positionTarget,
                                         platform::Node* lookAtTarget, OnFinishCameraZYL finish,
                                         AIOrder* triggleRole) {
    if (!data) return;
    // Only the role that sent the camera away brings it home.
    if (lastestTriggleRole && triggleRole && lastestTriggleRole != triggleRole && data->EnableBack()) return;
    // A role is remembered only when the record does not carry the back field at all. The back
    // check above compares against it, and passes if either role is null.
    if (triggleRole && !data->__isset.enableBack) lastestTriggleRole = triggleRole;
    isEnable = true;
    enableShake = false;
    onFinish = std::move(finish);
    // The record itself is changed, so every holder of the pointer sees the wrapped angle. 450
    // becomes 90, while -30 stays -30 because fmod keeps the sign.
    if (data->__isset.horizontalAngle) data->setHorizontalAngle(std::fmod(data->HorizontalAngle(), 360.0));
    ignoreTimeScale = data->IgnoreTimeScale();
    enableBack = data->EnableBack();

    if (enableBack) {
        backDuration = scaledDuration(data->BackDuration());
        auto* center = _Center();
        // The start pose is measured around the same centre that the move will use, so the first
        // smoothed step continues from where the camera stands.
        poseAround(center, currentData);
        enablePosition = true;
        targetData.radius = cacheData.radius;
        targetData.verticalAngle = cacheData.verticalAngle;
        targetData.horizontalAngle = cacheData.horizontalAngle;
        positionDuration = backDuration;
        targetPosition = center;
        // Following has to be off here, since finishCheck does not report an arrival while it is
        // on.
        enableFollow = false;
        enableLookAt = true;
        targetLookAt = center;
        lookatDuration = backDuration;
        // An immediate turn has to come before takeLookAtAngles, which reads the rotation it
        // leaves behind. In the other order lookAtStep would start from the old angles and undo
        // the turn.
        if (data->LookAtImmediate()) _Rotation(GetLookatRotation(center, _Transform()));
        takeLookAtAngles();
        // For a back duration of 5 in the record, the position takes a smoothing time of 1 and the
        // look-at 0.1.
        lookatDuration = std::min(lookatDuration, kBackLookAtCap);
        if (std::fabs(_FOV() - cacheData.fov) > kArrived) {
            targetFov = cacheData.fov;
            enableZoom = true;
            zoomDuration = backDuration;
        }
        return;
    }

    enablePosition = data->EnablePosition();
    if (enablePosition) {
        poseAround(positionTarget, currentData);
        // Fields missing from the record keep the measured pose. A record with only a radius moves
        // the camera nearer or farther along its present direction.
        targetData.radius = data->__isset.radius ? static_cast<float>(data->Radius()) : currentData.radius;
        targetData.verticalAngle =
            data->__isset.verticalAngle ? static_cast<float>(data->VerticalAngle()) : currentData.verticalAngle;
        targetData.horizontalAngle =
            data->__isset.horizontalAngle ? static_cast<float>(data->HorizontalAngle()) : currentData.horizontalAngle;
        targetPosition = positionTarget;
        enableFollow = data->EnableFollow();
        positionDuration = scaledDuration(data->PositionDuration());
    }
    enableZoom = data->EnableZoom();
    if (enableZoom) {
        targetFov = static_cast<float>(data->ZoomValue());
        zoomDuration = scaledDuration(data->ZoomDuration());
    }
    enableLookAt = data->EnableLookAt();
    if (enableLookAt) {
        targetLookAt = lookAtTarget;
        lookatDuration = scaledDuration(data->LookAtDuration());
        if (data->LookAtImmediate()) _Rotation(GetLookatRotation(lookAtTarget, _Transform()));
        takeLookAtAngles();
    }
}

// Parts are chosen by whether the record has the field set, not by its value. The move flags and
// currentData are not changed here, so a smoothed move that is still enabled carries on from its
// own pose in the next lateUpdate.
void CameraZYLController::SetImmediately(const Animation& data, platform::Node* positionTarget,
                                         platform::Node* lookAtTarget) {
    if (!data) return;
    if (data->__isset.enablePosition) {
        targetPosition = positionTarget;
        enableFollow = false;
        // The time step of 1 only gets past the zero check in SetPosition; with following off it
        // has no other effect. Position comes before rotation because the look-at direction is
        // taken from the new place.
        SetPosition(static_cast<float>(data->Radius()), static_cast<float>(data->VerticalAngle()),
                    static_cast<float>(data->HorizontalAngle()), positionTarget, 1);
    }
    if (data->__isset.enableLookAt) {
        targetLookAt = lookAtTarget;
        _Rotation(GetLookatRotation(lookAtTarget, _Transform()));
    }
    if (data->__isset.zoomValue) _FOV(static_cast<float>(data->ZoomValue()));
}

// Takes the live pose around the wave's centre as the one a back move returns to, and wakes the
// controller after a Stop.
void CameraZYLController::Cache() {
    poseAround(_Center(), cacheData);
    isEnable = true;
}

// A field of view of 0 stands for the one the camera has now.
void CameraZYLController::SetCache(float radius, float vertical, float horizontal, float fov) {
    cacheData.radius = radius;
    cacheData.verticalAngle = vertical;
    cacheData.horizontalAngle = horizontal;
    cacheData.fov = fov == 0 ? _FOV() : fov;
}

// After this lateUpdate returns early until StartAnimation, Cache or shake enables it again. A
// waiting onFinish stays stored and is not called in the meantime.
void CameraZYLController::Stop() {
    isEnable = false;
    enableBack = false;
    enablePosition = false;
    enableLookAt = false;
    enableZoom = false;
}

// Angles are compared as plain numbers: 359.995 and 0 count as far apart although they are nearly
// the same direction.
bool CameraZYLController::NeedMove(float fromRadius, float fromVertical, float fromHorizontal, float toRadius,
                                   float toVertical, float toHorizontal) const {
    return !(std::fabs(fromRadius - toRadius) < kArrived && std::fabs(fromVertical - toVertical) < kArrived &&
             std::fabs(fromHorizontal - toHorizontal) < kArrived);
}

bool CameraZYLController::drawPlus() { return std::uniform_int_distribution<int>(0, 9)(random) < 5; }

// Swings the camera 0.7 degrees to a drawn side and the zoom by 0.2, both from the present pose,
// which is stored so that shakeBack can swing to the opposite side.
void CameraZYLController::shake() {
    isEnable = true;
    enableShake = true;
    auto* center = _Center();
    poseAround(center, currentData);
    shakeStartVertical = currentData.verticalAngle;
    shakeStartHorizontal = currentData.horizontalAngle;
    targetData.radius = currentData.radius;
    targetData.verticalAngle = currentData.verticalAngle;
    targetData.horizontalAngle = currentData.horizontalAngle + (drawPlus() ? kSwingAngle : -kSwingAngle);
    enablePosition = true;
    targetPosition = center;
    positionDuration = shakeDuration;
    enableLookAt = true;
    targetLookAt = center;
    lookatDuration = kShakeLookAtDuration;
    takeLookAtAngles();
    enableZoom = true;
    shakeStartFov = _FOV();
    targetFov = shakeStartFov + (drawPlus() ? kSwingFov : -kSwingFov);
    zoomDuration = shakeDuration;
    // Doubled after use, so with the default of 5 this swing runs on 5 and a following shakeBack
    // on 10.
    shakeDuration *= 2;
}

// Needs a shake before it, since it works from the stored start values and does not enable the
// controller or the zoom itself. From a start of 100 with a target of 100.7 the new target is
// 99.3; a zoom that went from 14 to 14.2 now aims at 13.8.
void CameraZYLController::shakeBack() {
    auto* center = _Center();
    targetData.verticalAngle = shakeStartVertical;
    targetData.horizontalAngle =
        targetData.horizontalAngle > shakeStartHorizontal ? shakeStartHorizontal - kSwingAngle : shakeStartHorizontal + kSwingAngle;
    targetFov = targetFov > shakeStartFov ? shakeStartFov - kSwingFov : shakeStartFov + kSwingFov;
    enablePosition = true;
    targetPosition = center;
    positionDuration = shakeDuration;
    enableLookAt = true;
    targetLookAt = center;
    lookatDuration = kShakeLookAtDuration;
}

// Smoothing radius and angles instead of the point keeps the camera on an arc around the target.
// The target's position is read anew each frame, so a moving target carries the camera along.
void CameraZYLController::positionStep(float dt) {
    using platform::world::smoothDamp;
    currentData.verticalAngle = smoothDamp(currentData.verticalAngle, targetData.verticalAngle,
                                           sphereMoveVerticalVelocity, positionDuration, dt);
    currentData.horizontalAngle = smoothDamp(currentData.horizontalAngle, targetData.horizontalAngle,
                                             sphereMoveHorizontalVelocity, positionDuration, dt);
    currentData.radius =
        smoothDamp(currentData.radius, targetData.radius, sphereMoveRadiusVelocity, positionDuration, dt);
    SetPosition(currentData.radius, currentData.verticalAngle, currentData.horizontalAngle, targetPosition.get(), dt);
}

void CameraZYLController::zoomStep(float dt) {
    _FOV(platform::world::smoothDamp(_FOV(), targetFov, zoomVelocity, zoomDuration, dt));
}

void CameraZYLController::lookAtStep(float dt) {
    using platform::world::smoothDampAngle;
    // The goal is worked out again each frame because camera and target may both have moved; that
    // is why this step runs after positionStep. smoothDampAngle is used since near orientations
    // can have Euler angles such as 359 and 1.
    const platform::Vec3 goal = GetLookatRotation(targetLookAt.get(), _Transform()).toEuler();
    lookAtX = smoothDampAngle(lookAtX, goal.x, lookAtVx, lookatDuration, dt);
    lookAtY = smoothDampAngle(lookAtY, goal.y, lookAtVy, lookatDuration, dt);
    lookAtZ = smoothDampAngle(lookAtZ, goal.z, lookAtVz, lookatDuration, dt);
    _Rotation(platform::Quat::fromEuler({lookAtX, lookAtY, lookAtZ}));
}

// The look-at is not waited for. With a target zoom of 14, a view at 14.02 still holds the
// callback back and one at 14.005 lets it through.
void CameraZYLController::finishCheck() {
    if (!onFinish || enableFollow) return;
    if (enableZoom && std::fabs(_FOV() - targetFov) > kArrived) return;
    if (enablePosition && NeedMove(currentData.radius, currentData.verticalAngle, currentData.horizontalAngle,
                                   targetData.radius, targetData.verticalAngle, targetData.horizontalAngle))
        return;
    // The callback is taken out before it is called, so it runs once, and one that starts a new
    // animation keeps the onFinish it has just stored.
    auto done = std::move(onFinish);
    onFinish = nullptr;
    done();
}

void CameraZYLController::lateUpdate() {
    const auto& clock = scene().clock();
    if (!isEnable || clock.timeScale() <= 0) return;
    // The condition covers both tests before the question mark: a battle scale of 0 or a record
    // that ignores the time scale uses the fixed step, so the camera can move while the battle
    // stands still.
    const float dt = TavStudioTimeScale::Scale() == 0 || ignoreTimeScale ? static_cast<float>(clock.fixedDeltaTime())
                                                                         : static_cast<float>(clock.deltaTime());
    if (dt == 0) return;
    // The team node moves first so that a position step aimed at it uses this frame's centre.
    // finishCheck comes last because its callback may replace the targets.
    if (enableFollowTeam && m_player) TeamCenter();
    if (enablePosition) positionStep(dt);
    if (enableZoom) zoomStep(dt);
    if (enableLookAt) lookAtStep(dt);
    finishCheck();
}

}  // namespace com::oru::ai
