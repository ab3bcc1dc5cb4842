#include <gtest/gtest.h>

#include "platform/world/Camera3D.h"
#include "platform/world/Physics.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::world;

namespace {

class CameraTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    Node& camNode = t.scene().createRoot("BattleCamera");
    Camera3D& cam = camNode.addComponent<Camera3D>();

    void SetUp() override {
        cam.setPixelSize(1200, 800);
        camNode.setPosition({0, 6, -12});
        camNode.setEulerAngles({25, 0, 0});  // looking down onto the field
    }

    Node& figure(const char* name, Vec3 at, int layer = 0) {
        Node& n = t.scene().createRoot(name);
        n.setPosition(at);
        n.setLayer(layer);
        auto& box = n.addComponent<BoxCollider3D>();
        box.center = {0, 1, 0};
        box.size = {0.8f, 2, 0.8f};
        return n;
    }
};

}  // namespace

TEST_F(CameraTest, WorldToScreenAndBackRoundTrip) {
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{3, 1, 4}, Vec3{-5, 2, 10}}) {
        const Vec3 s = cam.WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0);
        EXPECT_TRUE(nearlyEqual(cam.ScreenToWorldPoint(s), p, 1e-3f)) << p.x << "," << p.y << "," << p.z;
    }
    // The point the camera looks at lands in the middle of the screen.
    const Vec3 ahead = camNode.position() + camNode.rotation().rotate({0, 0, 10});
    const Vec3 mid = cam.WorldToScreenPoint(ahead);
    EXPECT_NEAR(mid.x, 600, 1e-2);
    EXPECT_NEAR(mid.y, 400, 1e-2);
    EXPECT_NEAR(mid.z, 10, 1e-4);
    // Up on the screen is up in the world (origin bottom left).
    EXPECT_GT(cam.WorldToScreenPoint({0, 3, 0}).y, cam.WorldToScreenPoint({0, 0, 0}).y);
    // A wider field of view draws the same point nearer the middle.
    const float offNarrow = cam.WorldToScreenPoint({3, 0, 0}).x - 600;
    cam.fieldOfView = 90;
    EXPECT_LT(cam.WorldToScreenPoint({3, 0, 0}).x - 600, offNarrow);
}

TEST_F(CameraTest, ViewOverrideMovesThePictureAndResetReturnsToTheNode) {
    const Vec3 before = cam.WorldToScreenPoint({0, 0, 0});
    cam.setWorldToCameraMatrix(ViewMatrix::fromPose(camNode.position() + Vec3{0.5f, 0, 0}, camNode.rotation()));
    EXPECT_TRUE(cam.viewOverridden());
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, 0}).x, before.x - 1);  // shaken right: the field moves left
    cam.resetWorldToCameraMatrix();
    EXPECT_TRUE(nearlyEqual(cam.WorldToScreenPoint({0, 0, 0}), before));
}

TEST_F(CameraTest, ARayThroughAFigureOnScreenHitsThatFigure) {
    figure("Front", {0, 0, 0});
    Node& behind = figure("Behind", {0, 0, 6});
    Node& side = figure("Side", {3, 0, 2});
    figure("Hidden", {-3, 0, 2}, 5);

    auto hitAt = [&](Vec3 world, std::uint32_t mask = ~0u) {
        const Vec3 s = cam.WorldToScreenPoint(world);
        return Raycast(t.scene(), cam.ScreenPointToRay(s), 1000, mask);
    };
    auto front = hitAt({0, 1, 0});
    ASSERT_TRUE(front);
    EXPECT_EQ(front->node->name(), "Front");  // the nearer of two in line
    EXPECT_NEAR(front->point.z, -0.4f, 1e-3);  // on its face toward the camera
    auto s = hitAt({3, 1, 2});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->node, &side);
    EXPECT_FALSE(hitAt({-3, 1, 2}, ~(1u << 5)));  // its layer is masked out
    EXPECT_FALSE(hitAt({9, 1, 2}));               // nothing there

    // Over the front figure's head the ray reaches the one behind.
    auto over = hitAt({0, 2.3f, 0});
    ASSERT_TRUE(over);
    EXPECT_EQ(over->node, &behind);
    behind.setActive(false);
    EXPECT_FALSE(hitAt({0, 2.3f, 0}));
}

TEST_F(CameraTest, FogIsOffUntilSetAndLinearBetweenStartAndEnd) {
    Fog& fog = t.scene().fog();
    EXPECT_FALSE(fog.enabled);
    EXPECT_EQ(fog.amount(500), 0);
    fog.enabled = true;
    fog.color = {0.2f, 0.3f, 0.4f, 1};
    fog.mode = FogMode::Linear;
    fog.start = 10;
    fog.end = 30;
    EXPECT_EQ(fog.amount(5), 0);
    EXPECT_FLOAT_EQ(fog.amount(20), 0.5f);
    EXPECT_EQ(fog.amount(40), 1);
    EXPECT_EQ(t.scene().fog().color, (Color{0.2f, 0.3f, 0.4f, 1}));
}
