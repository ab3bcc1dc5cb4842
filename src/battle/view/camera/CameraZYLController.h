#pragma once
// The 3D battle camera: it keeps the camera on a sphere around a target point (radius,
// vertical and horizontal angle in degrees) and moves it smoothly to a requested place on
// that sphere; beside that it smooths the field of view and the camera's orientation towards
// a look-at target. The battle camera director on the same object drives it; the battle field
// it sits on stops it when the fight is over.

#include <functional>
#include <memory>
#include <random>

#include "battle/actors/BattleFieldPosition.h"
#include "battle/view/core/IOrbitCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/world/Camera3D.h"
#include "protocol/battle/BattleCamera.h"

namespace com::oru::ai {

class AIOrder;

using OnFinishCameraZYL = std::function<void()>;

class CameraZYLController : public platform::Component, public com::oru::fight::IOrbitCamera {
    TK_MESSAGES(CameraZYLController, platform::Component) {}

public:
    using Animation = std::shared_ptr<com::oru::message::CameraZYLAnimation>;

    platform::ComponentRef<platform::world::Camera3D> mainCam;
    // Its field of view always follows the main camera's.
    platform::ComponentRef<platform::world::Camera3D> playerCam;

    platform::NodeRef teamCenter;
    bool enableFollowTeam = false;

    SimpleCameraData cacheData, targetData, currentData;

    bool isEnable = true;
    bool ignoreTimeScale = false;
    AIOrder* lastestTriggleRole = nullptr;

    bool enableBack = false;
    float backDuration = 1;

    bool enablePosition = false;
    platform::NodeRef targetPosition;
    float positionDuration = 0;

    bool enableFollow = false;
    float sphereMoveRadiusVelocity = 0, sphereMoveVerticalVelocity = 0, sphereMoveHorizontalVelocity = 0;
    platform::Vec3 followVelocity{};

    bool enableZoom = false;
    float targetFov = 0, zoomDuration = 0, zoomVelocity = 0;

    bool enableLookAt = false;
    platform::NodeRef targetLookAt;
    float lookatDuration = 0;
    float lookAtX = 0, lookAtY = 0, lookAtZ = 0;
    float lookAtVx = 0, lookAtVy = 0, lookAtVz = 0;

    bool enableShake = false;
    float shakeStartVertical = 0, shakeStartHorizontal = 0, shakeStartFov = 0;
    float shakeDuration = 5;

    OnFinishCameraZYL onFinish;

    // The swing's side draws (0 to 9, below 5 is plus).
    std::minstd_rand random{1};

    platform::Node* _Transform() const;
    platform::Vec3 _Position() const;
    void _Position(platform::Vec3 p);
    platform::Quat _Rotation() const;
    void _Rotation(platform::Quat q);
    float _FOV() const;
    void _FOV(float fov);
    // The current wave's camera look-at point.
    platform::Node* _Center() const;
    // Placed at the team's centre on every read.
    platform::Node* TeamCenter();
    AIOrder* Player() const { return m_player; }
    void Player(AIOrder* role) { m_player = role; }

    void StartAnimation(const Animation& data, platform::Node* positionTarget, platform::Node* lookAtTarget,
                        OnFinishCameraZYL onFinish, AIOrder* triggleRole);
    void StartAnimation(platform::Node* target, float postionDuration, float lookAtDuration, float fovDuration,
                        float radius, float verticalAngle, float horizontalAngle, float fov);
    static Animation SimpleToData(float postionDuration, float lookAtDuration, float fovDuration, float radius,
                                  float verticalAngle, float horizontalAngle, float fov);
    void SetImmediately(const Animation& data, platform::Node* positionTarget, platform::Node* lookAtTarget);
    void Cache();
    void SetCache(float radius, float vertical, float horizontal, float fov);
    void Stop() override;
    void shake();
    void shakeBack();
    void callShake() {}
    bool NeedMove(float fromRadius, float fromVertical, float fromHorizontal, float toRadius, float toVertical,
                  float toHorizontal) const;

    // The pose of `cam` around `target` (radius and angles); false without both.
    static bool CalcAngle(const platform::Node* cam, const platform::Node* target, SimpleCameraData& data);
    platform::Vec3 GetPosition(float radius, float vertical, float horizontal, const platform::Node* target,
                               bool follow, float deltaTime);
    void SetPosition(float radius, float vertical, float horizontal, const platform::Node* target, float deltaTime);
    platform::Quat GetLookatRotation(const platform::Node* target, const platform::Node* cam) const;
    platform::Vec3 GetTeamCenterPoint(bool prev) const;

    // The sphere's place for a pose around `center`.
    static platform::Vec3 SpherePoint(float radius, float vertical, float horizontal, platform::Vec3 center);

protected:
    void lateUpdate() override;

private:
    void poseAround(const platform::Node* target, SimpleCameraData& data) const;
    void takeLookAtAngles();
    void positionStep(float dt);
    void zoomStep(float dt);
    void lookAtStep(float dt);
    void finishCheck();
    bool drawPlus();

    AIOrder* m_player = nullptr;
};

}  // namespace com::oru::ai
