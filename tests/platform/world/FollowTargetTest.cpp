/*
 * Tests that FollowTarget puts a UI widget where the game camera sees its target plus the offset,
 * and switches the widget's sprite off while the target is out of view. Target, camera and UI
 * system are set before the first step.
 */
#include <gtest/gtest.h>

#include "platform/ui/Sprite.h"
#include "platform/world/Camera3D.h"
#include "platform/world/FollowTarget.h"
#include "platform/ui/UiFixture.h"

using namespace platform;
using namespace platform::world;

namespace {

class FollowTargetTest : public tk::test::UiTest {
protected:
    Node& camNode = t.scene().createRoot("BattleCamera");
    Camera3D& cam = camNode.addComponent<Camera3D>();
    Node& role = t.scene().createRoot("Role");
};

}  // namespace

TEST_F(FollowTargetTest, KeepsTheWidgetOverTheNodeAndHidesItOffScreen) {
    camNode.setPosition({0, 2, -10});
    Node& bar = sprite(*root, "HpBar", {0, 0, 0}, {80, 10});
    auto& follow = bar.addComponent<FollowTarget>();
    follow.target = role.ref();
    follow.offset = {0, 2.5f, 0};
    follow.gameCamera = cam.ref();
    follow.uiSystem = ui.get();

    role.setPosition({3, 0, 0});
    t.step();
    const Vec3 s = cam.WorldToScreenPoint({3, 2.5f, 0});
    const auto placed = ui->worldToScreen(bar.position());
    EXPECT_NEAR(placed.x, s.x, 1e-2);
    // The camera counts y from the bottom and the UI from the top, on a screen 800 high.
    EXPECT_NEAR(placed.y, 800 - s.y, 1e-2);
    EXPECT_TRUE(follow.isVisible());

    role.setPosition({0, 0, -20});  // behind the camera
    t.step();
    EXPECT_FALSE(follow.isVisible());
    EXPECT_FALSE(bar.getComponent<ui::Sprite>()->enabled());
    role.setPosition({-2, 0, 0});
    t.step();
    EXPECT_TRUE(follow.isVisible());
    EXPECT_TRUE(bar.getComponent<ui::Sprite>()->enabled());
    // The role now stands left of the camera's axis, and UI x is negative left of the centre.
    EXPECT_LT(bar.position().x, 0);
}
