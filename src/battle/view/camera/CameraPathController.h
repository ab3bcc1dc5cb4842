#pragma once
// The battle camera director: the battle's camera animation handler. It turns numbered
// camera effects into settings of the camera controller beside it or a short shake of the
// view, passes orbit moves on, and holds back an orbit move that arrives during a shake.

#include <memory>
#include <random>

#include "battle/actors/AIInterfaces.h"
#include "battle/view/camera/CameraZYLController.h"
#include "platform/core/Component.h"
#include "platform/world/Camera3D.h"

namespace com::oru::ai {

enum class CameraAnimationType : int { None = 0, Shake = 101, StartFollow = 102, StopFollow = 103, SetImmediately = 601 };

class CameraPathController : public platform::Component, public CameraAnimationHandler {
    TK_MESSAGES(CameraPathController, platform::Component) {}

public:
    static constexpr float kShakeSeconds = 0.2f;
    // The home pose that every "back" move returns to once a fight has started.
    static constexpr float kHomeRadius = 28.81489f, kHomeVertical = 34.59431f, kHomeHorizontal = 89.759f,
                           kHomeFov = 14.0f;

    platform::ComponentRef<platform::world::Camera3D> mCamera;
    platform::ComponentRef<platform::world::Camera3D> pCamera;
    platform::ComponentRef<CameraZYLController> animatorController;
    platform::Vec3 shakeOffset{0.02f, 0.04f, 0.02f};

    std::shared_ptr<com::oru::message::CameraZYLAnimation> tempData;
    platform::NodeRef tempPosition, tempLookAt;
    AIOrder* tempTriggleRole = nullptr;
    bool isBusy = false;

    // Draws of the shake offsets.
    std::minstd_rand random{1};

    void play(int animationIndex, float duration, const std::vector<AIOrder*>* teamMembers) override;
    void StartAnimation(std::shared_ptr<com::oru::message::CameraZYLAnimation> data, platform::Node* position,
                        platform::Node* lookAt, AIOrder* triggleRole) override;
    void ResetCamera();
    // A shake runs as a routine of its own, with its own start, view and offsets: a second
    // shake during a shake runs beside the first, and the first to end frees the controller.
    void StartShake(float duration);

protected:
    void awake() override;
    void onDestroy() override;

private:
    platform::Routine shakeRoutine(float duration);
    void endShake();
    void resetViews();
    void applyView(const platform::world::ViewMatrix& view);

    platform::Registration m_registration;
};

}  // namespace com::oru::ai
