// The battle camera controller and director on the real actors and the real 3D view: a
// battlefield wave with its camera aim, a camera object carrying both components, roles
// that trigger moves.

#include <cmath>

#include "actors/ActorFixture.h"
#include "battle/view/camera/CameraPathController.h"
#include "battle/view/camera/CameraZYLController.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Smoothing.h"

using namespace actors_test;
using platform::world::Camera3D;
using platform::world::ViewMatrix;

namespace {

using Anim = std::shared_ptr<CameraZYLAnimation>;

// The controller moves the camera on a sphere around a node, given as radius, vertical and
// horizontal angle. The director sits on the same node, takes effect ids and animations, and
// passes the animations on to the controller. The tests talk to either one, or to the director
// through CameraAnimationController::handler.
class CameraTest : public ActorTest {
protected:
    BattleFieldPositionHandler& field = BattleFieldPositionHandler::Instance();
    platform::Node* center = nullptr;
    platform::Node* target = nullptr;
    platform::Node* camNode = nullptr;
    Camera3D* cam = nullptr;
    Camera3D* playerCam = nullptr;
    CameraZYLController* ctl = nullptr;
    CameraPathController* director = nullptr;
    WavePosition* wave = nullptr;

    void SetUp() override {
        ActorTest::SetUp();
        field.reset();
        auto& waveNode = t.scene().createRoot("Wave0");
        wave = &waveNode.addComponent<WavePosition>();
        center = &waveNode.createChild("CameraLookAt");
        center->setPosition({0, 1, 0});
        wave->cameraLookAt = center;
        // The last four values are radius 20, vertical 30, horizontal 180 and field of view 25,
        // the pose ResetCamera is expected to give.
        wave->fromCameraData = {0, 0, 0, 20, 30, 180, 25};
        field.Waves = {wave};
        field.WaveIndex(0);
        target = &t.scene().createRoot("Target");
        target->setPosition({5, 0, 3});

        camNode = &t.scene().createRoot("BattleCamera");
        // The same pose as the wave's. With the centre at (0, 1, 0) it comes to y = 1 + 20 * sin
        // 30 = 11 and z = 20 * cos 30, about 17.32, with x at 0.
        camNode->setPosition(CameraZYLController::SpherePoint(20, 30, 180, center->position()));
        cam = &camNode->addComponent<Camera3D>();
        // Differs from the wave's 25, so a reset of the camera shows in the field of view too.
        cam->fieldOfView = 20;
        playerCam = &camNode->createChild("PlayerCamera").addComponent<Camera3D>();
        ctl = &camNode->addComponent<CameraZYLController>();
        ctl->mainCam = cam;
        ctl->playerCam = playerCam;
        director = &camNode->addComponent<CameraPathController>();
        director->mCamera = cam;
        director->pCamera = playerCam;
    }
    void TearDown() override {
        field.reset();
        ActorTest::TearDown();
    }

    // Measures where the camera stands now as seen from the given node. One and the same place
    // gives different numbers around center and around target, so a pose must be compared around
    // the node it was set for.
    SimpleCameraData poseAround(const platform::Node* around) {
        SimpleCameraData d;
        CameraZYLController::CalcAngle(camNode, around, d);
        d.fov = cam->fieldOfView;
        return d;
    }
    // An empty optional leaves its setter uncalled, which the controller treats as "keep the
    // present value" and not as 0. The duration is in the record's own scale; the controller takes
    // a fifth of it.
    static Anim orbit(std::optional<double> radius, std::optional<double> vertical, std::optional<double> horizontal,
                      double duration) {
        auto a = std::make_shared<CameraZYLAnimation>();
        a->setEnablePosition(true);
        if (radius) a->setRadius(*radius);
        if (vertical) a->setVerticalAngle(*vertical);
        if (horizontal) a->setHorizontalAngle(*horizontal);
        a->setPositionDuration(duration);
        return a;
    }
    static Anim back(double duration) {
        auto a = std::make_shared<CameraZYLAnimation>();
        a->setEnableBack(true);
        a->setBackDuration(duration);
        return a;
    }
};

void expectPose(const SimpleCameraData& d, float radius, float vertical, float horizontal, float eps = 0.02f) {
    EXPECT_NEAR(d.radius, radius, eps);
    EXPECT_NEAR(d.verticalAngle, vertical, eps);
    EXPECT_NEAR(d.horizontalAngle, horizontal, eps);
}

}  // namespace

TEST_F(CameraTest, SphereGeometryRoundTripsAndHorizontalAngleStaysBetween90And270) {
    platform::Node& probe = t.scene().createRoot("Probe");
    // The horizontal angles stop half a degree short of 90 and 270, the ends of the range in which
    // CalcAngle can give back the angle that was put in.
    for (float v : {-20.0f, 10.0f, 34.59431f, 60.0f})
        for (float h : {90.5f, 135.0f, 180.0f, 225.0f, 269.5f}) {
            probe.setPosition(CameraZYLController::SpherePoint(12, v, h, center->position()));
            SimpleCameraData d;
            ASSERT_TRUE(CameraZYLController::CalcAngle(&probe, center, d));
            expectPose(d, 12, v, h, 1e-3f);
        }
    // Beyond that range the camera's place maps back into it (the mirror image across x).
    for (float h : {10.0f, 300.0f, 45.0f}) {
        probe.setPosition(CameraZYLController::SpherePoint(12, 30, h, center->position()));
        SimpleCameraData d;
        CameraZYLController::CalcAngle(&probe, center, d);
        // Only the range is checked, because an angle such as 10 cannot come back as itself. The
        // small margin allows for float rounding at the ends.
        EXPECT_GE(d.horizontalAngle, 90 - 1e-3f);
        EXPECT_LE(d.horizontalAngle, 270 + 1e-3f);
    }
    // Horizontal 180 stands on +z of the centre, 90 on -x.
    EXPECT_TRUE(nearlyEqual(CameraZYLController::SpherePoint(10, 0, 180, {}), {0, 0, 10}, 1e-4f));
    EXPECT_TRUE(nearlyEqual(CameraZYLController::SpherePoint(10, 0, 90, {}), {-10, 0, 0}, 1e-4f));
    // At vertical 90 the point is straight above the centre, whatever the horizontal angle.
    EXPECT_TRUE(nearlyEqual(CameraZYLController::SpherePoint(10, 90, 0, {}), {0, 10, 0}, 1e-4f));
}

TEST_F(CameraTest, OrbitMoveTakesTheRecordsValuesAndScaledDurations) {
    struct Case {
        const char* what;
        std::optional<double> radius, vertical, horizontal;
        double duration;
        float expectRadius, expectVertical, expectHorizontal, expectDuration;
    };
    // The camera starts at radius 20, 30 degrees up, horizontal 180 around the wave's aim;
    // around `target` its present pose is what CalcAngle says.
    const SimpleCameraData here = poseAround(target);
    // The expected durations are a fifth of those given: 5 gives 1, 2 gives 0.4 and 1 gives 0.2.
    // Zero becomes 0.001, which keeps the smoothing time above zero. A horizontal angle of 725
    // loses two full turns and ends at 5.
    const Case cases[] = {
        {"all given", 15.0, 40.0, 200.0, 5, 15, 40, 200, 1},
        {"zero duration", 15.0, 40.0, 200.0, 0, 15, 40, 200, 0.001f},
        {"725 degrees", 15.0, 40.0, 725.0, 2, 15, 40, 5, 0.4f},
        {"no horizontal", 15.0, 40.0, std::nullopt, 1, 15, 40, here.horizontalAngle, 0.2f},
        {"nothing but a duration", std::nullopt, std::nullopt, std::nullopt, 1, here.radius, here.verticalAngle,
         here.horizontalAngle, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = orbit(c.radius, c.vertical, c.horizontal, c.duration);
        ctl->StartAnimation(a, target, target, nullptr, nullptr);
        EXPECT_NEAR(ctl->targetData.radius, c.expectRadius, 1e-3);
        EXPECT_NEAR(ctl->targetData.verticalAngle, c.expectVertical, 1e-3);
        EXPECT_NEAR(ctl->targetData.horizontalAngle, c.expectHorizontal, 1e-3);
        EXPECT_FLOAT_EQ(ctl->positionDuration, c.expectDuration);
        if (c.horizontal) {
            // The reduced angle is written back into the record, so a caller that reads it after
            // the start finds 5 and not 725.
            EXPECT_DOUBLE_EQ(a->HorizontalAngle(), std::fmod(*c.horizontal, 360.0));
        }
    }
}

TEST_F(CameraTest, ZeroDurationsArriveWithinTwoFramesAndTheFinishRunsOnce) {
    // A duration of 0 turns into 0.001 s, far less than a frame, so the smoothing has practically
    // arrived after the first steps.
    auto a = orbit(15, 40, 200, 0);
    a->setEnableZoom(true);
    a->setZoomValue(30);
    a->setEnableLookAt(true);
    int finished = 0;
    // The callback holds a reference to a local, so it may run only while this test steps frames.
    ctl->StartAnimation(a, target, target, [&] { ++finished; }, nullptr);
    EXPECT_FLOAT_EQ(ctl->zoomDuration, 0.001f);
    EXPECT_FLOAT_EQ(ctl->lookatDuration, 0.001f);
    t.stepFrames(2);
    expectPose(poseAround(target), 15, 40, 200);
    EXPECT_NEAR(cam->fieldOfView, 30, 0.01);
    // The player camera has to follow the zoom, or the two pictures drawn from one place would not
    // match.
    EXPECT_FLOAT_EQ(playerCam->fieldOfView, cam->fieldOfView);
    // Looking straight at the target.
    const platform::Vec3 dir = target->position() - camNode->position();
    // Turning the forward axis (0, 0, 1) by the camera's rotation gives its view direction,
    // compared here with the unit vector to the target.
    EXPECT_TRUE(nearlyEqual(camNode->rotation().rotate({0, 0, 1}), dir * (1 / dir.length()), 1e-3f));
    // More frames than the move needs, so a second call of the finish would be counted.
    t.stepFrames(5);
    EXPECT_EQ(finished, 1);
    // The camera stays on the target afterwards.
    expectPose(poseAround(target), 15, 40, 200);
}

TEST_F(CameraTest, FollowingMoveNeverFinishes) {
    auto a = orbit(15, 40, 200, 0.5);
    a->setEnableFollow(true);
    int finished = 0;
    ctl->StartAnimation(a, target, target, [&] { ++finished; }, nullptr);
    // The duration 0.5 becomes 0.1 s, so after 3 s the camera has long arrived. The count still at
    // 0 shows that following holds the move open, and a caller must not wait for its finish.
    t.advance(3);
    expectPose(poseAround(target), 15, 40, 200, 0.05f);
    EXPECT_EQ(finished, 0);
}

TEST_F(CameraTest, HomePoseFromEffect601AndBackMovesOnlyFromTheRoleThatLeft) {
    auto roleA = makeRole("RoleA", nullptr);
    auto roleB = makeRole("RoleB", nullptr);
    ASSERT_EQ(CameraAnimationController::handler.get(), director);
    // Effect 601 stores the home pose for later back moves and leaves the camera and its field of
    // view as they are.
    CameraAnimationController::handler->play(601, 0, nullptr);
    // Nothing moves yet.
    expectPose(poseAround(center), 20, 30, 180);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 20);

    auto away = orbit(10, 50, 200, 0);
    away->setEnableZoom(true);
    away->setZoomValue(40);
    // The last argument is the role that triggers the move. The controller remembers it, and a
    // later back move is accepted from that role.
    CameraAnimationController::handler->StartAnimation(away, target, target, roleA.order);
    t.stepFrames(3);
    expectPose(poseAround(target), 10, 50, 200);

    // Another role's back move is dropped; the camera stays away.
    CameraAnimationController::handler->StartAnimation(back(2), nullptr, nullptr, roleB.order);
    EXPECT_FALSE(ctl->enableBack);
    t.stepFrames(3);
    expectPose(poseAround(target), 10, 50, 200);

    auto home = back(2);
    CameraAnimationController::handler->StartAnimation(home, nullptr, nullptr, roleA.order);
    // A back move scales its time like an orbit, 2 / 5 = 0.4, for position and zoom. The look-at
    // has a ceiling of 0.1.
    EXPECT_FLOAT_EQ(ctl->positionDuration, 0.4f);
    EXPECT_FLOAT_EQ(ctl->lookatDuration, 0.1f);  // capped
    EXPECT_FLOAT_EQ(ctl->zoomDuration, 0.4f);
    // Ten times the smoothing time of 0.4 s, enough for the rest of the way to drop below the
    // tolerance.
    t.advance(4);
    // 89.759 lies just outside the range CalcAngle answers in: compare places.
    EXPECT_TRUE(nearlyEqual(camNode->position(),
                            CameraZYLController::SpherePoint(CameraPathController::kHomeRadius,
                                                             CameraPathController::kHomeVertical,
                                                             CameraPathController::kHomeHorizontal, center->position()),
                            0.02f));
    EXPECT_NEAR(cam->fieldOfView, CameraPathController::kHomeFov, 0.02);
}

TEST_F(CameraTest, BackMoveAtTheHomeFieldOfViewLeavesTheZoomStateAlone) {
    ctl->SetCache(20, 30, 180, 0);  // 0 takes the present field of view
    EXPECT_FLOAT_EQ(ctl->cacheData.fov, 20);
    // Marks that a zoom would overwrite. The stored field of view equals the present 20, so the
    // back move has nothing to zoom and must leave the three values alone.
    ctl->targetFov = 33;
    ctl->zoomDuration = 7;
    ctl->enableZoom = false;
    ctl->StartAnimation(back(1), nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(ctl->enableZoom);
    EXPECT_FLOAT_EQ(ctl->targetFov, 33);
    EXPECT_FLOAT_EQ(ctl->zoomDuration, 7);
}

TEST_F(CameraTest, TimeStepsFollowTheScalesAndTheFixedStepMode) {
    struct Case {
        const char* what;
        bool ignoreTimeScale;
        double engineScale;
        double frame;
        double expectedStep;  // 0: nothing moves
    };
    // With the time scale ignored, the step is the clock's fixed one even for a frame of 0.5 s. An
    // engine scale of 0 still wins over that flag and holds the camera.
    const Case cases[] = {
        {"frame step", false, 1, 0.1, 0.1},
        {"fixed step ignores the frame's length", true, 1, 0.5, platform::Clock::kDefaultFixedStep},
        {"engine stopped", true, 0, 0.1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the camera back at radius 20, since the case before has moved it.
        ctl->SetImmediately(CameraZYLController::SimpleToData(1, 0, 0, 20, 30, 180, 0), center, center);
        auto a = orbit(10, 30, 180, 5);
        a->setIgnoreTimeScale(c.ignoreTimeScale);
        ctl->StartAnimation(a, center, center, nullptr, nullptr);
        // The smoothing carries its speed from frame to frame. The expected value below is worked
        // out from speed 0, so what the last case left behind must go.
        ctl->sphereMoveRadiusVelocity = 0;
        float v = 0;
        // One smoothing step from radius 20 toward 10 with time 1.0, which is the record's 5
        // divided by 5. With no step the radius stays 20.
        const float expected = c.expectedStep == 0 ? 20.0f
                                                   : platform::world::smoothDamp(20, 10, v, 1.0f,
                                                                                 static_cast<float>(c.expectedStep));
        t.clock().setTimeScale(c.engineScale);
        t.step(c.frame);
        EXPECT_NEAR(poseAround(center).radius, expected, 1e-3);
        // Back to normal before the next case sets its pose.
        t.clock().setTimeScale(1);
    }
}

TEST_F(CameraTest, StopFreezesAndSetImmediatelyPlacesWithoutSmoothing) {
    ctl->StartAnimation(orbit(10, 50, 200, 5), target, target, nullptr, nullptr);
    // Stopped before the first frame of the move, so none of it may show in the ten frames that
    // follow.
    ctl->Stop();
    const auto before = camNode->position();
    t.stepFrames(10);
    EXPECT_EQ(camNode->position(), before);

    // No frame is stepped after this call, so the checks below would fail if the placement waited
    // for an update.
    director->ResetCamera();  // wave 0's "from" placement, at once
    expectPose(poseAround(center), 20, 30, 180, 1e-3f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 25);
    EXPECT_FLOAT_EQ(playerCam->fieldOfView, 25);
    const platform::Vec3 dir = center->position() - camNode->position();
    EXPECT_TRUE(nearlyEqual(camNode->rotation().rotate({0, 0, 1}), dir * (1 / dir.length()), 1e-4f));
}

TEST_F(CameraTest, ShakeDriftsTheViewWithinItsOffsetsThenSnapsBack) {
    const ViewMatrix normal = cam->worldToCameraMatrix();
    CameraAnimationController::handler->play(101, 3, nullptr);  // the duration argument is not used
    EXPECT_TRUE(director->isBusy);
    // The controller is switched off for the length of the shake, so the two do not both move the
    // view.
    EXPECT_FALSE(ctl->isEnable);
    ViewMatrix last = normal;
    int frames = 0;
    // The limit of 100 frames lets the test fail instead of hanging if the shake does not end.
    while (director->isBusy && frames < 100) {
        t.step(1.0 / 60);
        ++frames;
        // The last frame takes the view back to normal in one go. That jump may be larger than a
        // single offset, so it is not measured.
        if (!director->isBusy) break;
        const ViewMatrix now = cam->worldToCameraMatrix();
        // The limits hold for the change since the frame before, not for the distance from the
        // normal view, because the offsets add up to a drift.
        EXPECT_LE(std::fabs(now.m[3] - last.m[3]), 0.02f + 1e-6f);
        EXPECT_LE(std::fabs(now.m[7] - last.m[7]), 0.04f + 1e-6f);
        EXPECT_LE(std::fabs(now.m[11] - last.m[11]), 0.02f + 1e-6f);
        EXPECT_EQ(playerCam->worldToCameraMatrix().m, now.m);
        last = now;
    }
    // 0.2 s at 60 frames a second, plus the frame that takes the start time.
    EXPECT_NEAR(frames, 13, 1);
    EXPECT_FALSE(cam->viewOverridden());
    EXPECT_FALSE(playerCam->viewOverridden());
    EXPECT_TRUE(ctl->isEnable);
}

TEST_F(CameraTest, OrbitMovesDuringAShakeAreHeldAndOnlyTheLastStarts) {
    auto roleA = makeRole("RoleA", nullptr);
    CameraAnimationHandler* handler = CameraAnimationController::handler;
    handler->play(101, 0, nullptr);
    // A null animation is dropped even while the director is busy, so it neither takes the waiting
    // place nor starts later.
    handler->StartAnimation(nullptr, target, target, roleA.order);  // ignored
    EXPECT_EQ(director->tempData, nullptr);
    handler->StartAnimation(orbit(8, 20, 150, 0), center, center, nullptr);
    auto second = orbit(12, 45, 210, 0);
    // There is one waiting place: this move replaces the one held before it, together with its
    // trigger role.
    handler->StartAnimation(second, target, target, roleA.order);
    EXPECT_EQ(director->tempData, second);
    t.stepFrames(3);
    EXPECT_FALSE(ctl->enablePosition);  // nothing started yet
    // With the three frames above this passes the shake's 0.2 s. Its end starts the held move and
    // empties the place.
    t.advance(0.3);
    EXPECT_FALSE(director->isBusy);
    EXPECT_EQ(director->tempData, nullptr);
    // The role was kept along with the move, so a back move from it would be accepted afterwards.
    EXPECT_EQ(ctl->lastestTriggleRole, roleA.order);
    t.stepFrames(3);
    expectPose(poseAround(target), 12, 45, 210);
}

TEST_F(CameraTest, EffectsWithoutSettingsChangeNothing) {
    const auto pos = camNode->position();
    const auto cache = ctl->cacheData;
    for (int effect : {0, 102, 103, 22102, 22601}) {
        CameraAnimationController::handler->play(effect, 1, nullptr);
        // Two frames, so that a change put off to the next update would show as well.
        t.stepFrames(2);
        EXPECT_EQ(camNode->position(), pos) << effect;
        EXPECT_EQ(ctl->cacheData.radius, cache.radius) << effect;
        EXPECT_FALSE(director->isBusy) << effect;
    }
}

TEST_F(CameraTest, ASecondShakeRunsBesideTheFirstAndTheFirstToEndFreesTheController) {
    director->play(101, 0, nullptr);
    t.advance(0.15, 1.0 / 60);
    // The first shake runs until about 0.2 s and this one from 0.15 to about 0.35 s.
    director->play(101, 0, nullptr);
    // The first shake has ended: the controller moves again while the second still shakes the view.
    t.advance(0.1, 1.0 / 60);
    // Now at about 0.25 s. The busy flag is a plain switch and not a count, so the first shake to
    // end clears it, although the view is still overridden by the second.
    EXPECT_FALSE(director->isBusy);
    EXPECT_TRUE(ctl->isEnable);
    EXPECT_TRUE(cam->viewOverridden());
    t.advance(0.2, 1.0 / 60);
    EXPECT_FALSE(director->isBusy);
    EXPECT_TRUE(ctl->isEnable);
    EXPECT_FALSE(cam->viewOverridden());
}

TEST_F(CameraTest, DirectorIsTheHandlerWhileItLivesAndAnEarlierOneServesAgainAfterALaterOne) {
    EXPECT_EQ(CameraAnimationController::handler.get(), director);
    auto& later = t.scene().createRoot("LaterCamera").addComponent<CameraPathController>();
    EXPECT_EQ(CameraAnimationController::handler.get(), &later);
    later.node().destroyNow();
    EXPECT_EQ(CameraAnimationController::handler.get(), director);
    // The controller, the director and both cameras go with this node, so the fixture's pointers
    // to them must not be used after this line.
    camNode->destroyNow();
    EXPECT_EQ(CameraAnimationController::handler.get(), nullptr);
}
