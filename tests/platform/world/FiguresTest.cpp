/*
 * Tests how WorldView turns the scene into a DrawList of figures: pose, clip, layer, alpha, fog,
 * draw order and what a camera leaves out. Tests build figures under one root, step the app so
 * that default clips start, and then call frame, which fills a list without moving the clock.
 * Filling also updates the renderers' visible state and sends the notices. The last test draws the
 * battlefield prefab and compares it with a stored picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Renderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/world/Animation.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Renderer3D.h"
#include "platform/world/WorldClasses.h"
#include "platform/world/WorldView.h"
#include "support/Golden.h"
#include "support/TestApp.h"

using namespace platform;
using namespace platform::world;
using platform::render::DrawList;

namespace {

class Notices : public Component {
    TK_MESSAGES(Notices, Component) {
        t.on("OnBecameVisible", &Notices::shown);
        t.on("OnBecameInvisible", &Notices::hidden);
    }
    void shown() { log.push_back("visible"); }
    void hidden() { log.push_back("invisible"); }
    std::vector<std::string> log;
};

class FiguresTest : public ::testing::Test {
protected:
    static constexpr int kW = 960, kH = 640;
    tk::test::TestApp t;
    Node& camNode = t.scene().createRoot("BattleCamera");
    Camera3D& cam = camNode.addComponent<Camera3D>();
    // The name is part of the path by which findFigure looks a figure up, so renaming it breaks
    // the lookups below.
    Node& roles = t.scene().createRoot("_TGFC_RoleRoot");
    WorldView view{t.scene()};

    void SetUp() override {
        cam.setPixelSize(kW, kH);
        cam.fieldOfView = 40;
        camNode.setPosition({0, 7, -13});
        camNode.setEulerAngles({25, 0, 0});
    }

    // A figure: a node with a skinned renderer and an animation playing `clip`.
    Node& figure(const std::string& name, Vec3 at, float yaw, bool mirrored = false) {
        Node& n = roles.createChild(name);
        n.setPosition(at);
        n.setEulerAngles({0, yaw, 0});
        if (mirrored) {
            // Scale -1 on all axes turns the figure upside down and back to front; the 180 about z
            // sets it upright again. What remains is a reversed forward, so yaw 90 faces -90. The
            // local angles replace those set above.
            n.setLocalScale({-1, -1, -1});
            n.setLocalEulerAngles({0, yaw, 180});
        }
        n.addComponent<SkinnedMeshRenderer>();
        auto& anim = n.addComponent<Animation>();
        anim.AddClip(std::make_shared<AnimationClip>("0", 1.2f, WrapMode::Loop));
        anim.defaultClip = "0";
        return n;
    }

    // findFigure returns pointers into the list, so a test has to keep the list in a variable
    // while it uses them.
    DrawList frame() {
        DrawList list;
        list.width = kW;
        list.height = kH;
        list.clearColor = {0.36f, 0.42f, 0.3f, 1};
        view.fill(list);
        return list;
    }
};

}  // namespace

TEST_F(FiguresTest, FiguresCarryPoseLayerScaleAlphaAndTheirClip) {
    Node& a = figure("A", {-2, 0, 0}, 90);
    // Mirrored (scale -1, turned 180 about z) its forward flips: yaw 90 faces left.
    Node& d = figure("D", {2, 0, 0}, 90, true);
    d.setLayer(9);
    d.getComponent<SkinnedMeshRenderer>()->material().setColor({1, 1, 1, 0.5f});
    t.step();
    a.getComponent<Animation>()->Play("0");
    auto& attack = *a.getComponent<Animation>();
    attack.AddClip(std::make_shared<AnimationClip>("9", 1.0f));
    attack.Play("9");

    render::RecordingRenderer recorder;
    recorder.present(frame());
    const DrawList& list = recorder.last();
    const auto* fa = list.findFigure("_TGFC_RoleRoot/A");
    const auto* fd = list.findFigure("_TGFC_RoleRoot/D");
    ASSERT_TRUE(fa && fd);
    EXPECT_TRUE(nearlyEqual(fa->position, {-2, 0, 0}));
    EXPECT_NEAR(fa->facing, 90, 1e-3);
    EXPECT_NEAR(fd->facing, -90, 1e-3);
    EXPECT_EQ(fa->clip, "9");
    EXPECT_EQ(fd->clip, "0");
    EXPECT_EQ(fd->layer, 9);
    EXPECT_TRUE(nearlyEqual(fd->scale, {-1, -1, -1}));
    EXPECT_FLOAT_EQ(fd->alpha, 0.5f);
    EXPECT_FLOAT_EQ(fa->alpha, 1);
    // A on the left half facing right on screen, D on the right facing left; both stand upright.
    EXPECT_LT(fa->bounds.x + fa->bounds.w / 2, kW / 2.0f);
    EXPECT_GT(fd->bounds.x + fd->bounds.w / 2, kW / 2.0f);
    EXPECT_NEAR(fa->facingOnScreen, 0, 10);
    // 0 points right on screen and 180 left. 180 and -180 are the same direction, hence fabs;
    // perspective tilts the line, hence the tolerance of 10 degrees.
    EXPECT_NEAR(std::fabs(fd->facingOnScreen), 180, 10);
    // Both stand at the same depth, equally far left and right of the camera, so their heights
    // must agree.
    EXPECT_NEAR(fa->bounds.h, fd->bounds.h, 0.5f);
}

TEST_F(FiguresTest, WhatNoCameraSeesIsLeftOutAndTheNoticesFollow) {
    Node& a = figure("A", {0, 0, 0}, 0);
    auto& notices = a.addComponent<Notices>();
    // The camera stands at z = -13 and looks along +z, so z = -20 is behind it.
    Node& behind = figure("Behind", {0, 0, -20}, 0);
    Node& culled = figure("Culled", {1, 0, 0}, 0);
    culled.setLayer(12);
    cam.setCullingMask(~(1u << 12));
    t.step();

    DrawList list = frame();
    EXPECT_TRUE(list.findFigure("_TGFC_RoleRoot/A"));
    EXPECT_FALSE(list.findFigure("_TGFC_RoleRoot/Behind"));
    EXPECT_FALSE(list.findFigure("_TGFC_RoleRoot/Culled"));
    EXPECT_FALSE(behind.getComponent<SkinnedMeshRenderer>()->isVisible());
    EXPECT_EQ(notices.log, (std::vector<std::string>{"visible"}));

    frame();
    EXPECT_EQ(notices.log.size(), 1u);  // a notice per change only
    a.getComponent<SkinnedMeshRenderer>()->setEnabled(false);
    EXPECT_FALSE(frame().findFigure("_TGFC_RoleRoot/A"));
    EXPECT_EQ(notices.log, (std::vector<std::string>{"visible", "invisible"}));
    a.getComponent<SkinnedMeshRenderer>()->setEnabled(true);
    // The renderer is enabled again and the node switched off between two frames, so the figure is
    // unseen in both and no notice is due.
    a.setActive(false);
    EXPECT_FALSE(frame().findFigure("_TGFC_RoleRoot/A"));
    EXPECT_EQ(notices.log.size(), 2u);
    // A seen figure whose object goes inactive is told it left view.
    a.setActive(true);
    // A has to be seen in a frame first, or switching off its parent would be no change to report.
    frame();
    roles.setActive(false);
    frame();
    EXPECT_EQ(notices.log, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
    EXPECT_FALSE(a.getComponent<SkinnedMeshRenderer>()->isVisible());
}

TEST_F(FiguresTest, FogTintsFarFiguresMore) {
    figure("Near", {0, 0, -4}, 0);
    figure("Far", {0, 0, 12}, 0);
    t.step();
    // The straight distance to the camera is about 11 for Near and 26 for Far, both between start
    // 8 and end 40, so neither amount is clamped and they differ.
    t.scene().fog() = {true, {0.8f, 0.8f, 0.9f, 1}, FogMode::Linear, 8, 40};
    DrawList list = frame();
    const auto* nearF = list.findFigure("_TGFC_RoleRoot/Near");
    const auto* farF = list.findFigure("_TGFC_RoleRoot/Far");
    ASSERT_TRUE(nearF && farF);
    EXPECT_LT(nearF->fog, farF->fog);
    EXPECT_EQ(farF->fogColor, (Color{0.8f, 0.8f, 0.9f, 1}));
    // Drawn far to near.
    EXPECT_EQ(&list.figures.front(), farF);
}

TEST_F(FiguresTest, GoldenBattlefieldOfTwoTeamsOfFive) {
    // The shipped battlefield: its camera and the cells of both sides.
    camNode.setActive(false);
    // Registered first so that instantiate can build the prefab's world components, such as the
    // Camera3D fetched below.
    registerWorldClasses(t.classes());
    Node* field = t.templates().instantiate("Prefabs/battle/Battlefield", nullptr);
    ASSERT_TRUE(field) << t.templates().lastError();
    Camera3D* battleCam = field->find("BattleCamera")->getComponent<Camera3D>();
    ASSERT_TRUE(battleCam);
    battleCam->setPixelSize(kW, kH);
    // Attackers face right; defenders are mirrored (scale -1, turned about z), so yaw 90
    // faces them left.
    for (int i = 0; i < 5; ++i) {
        const std::string cell = std::to_string(i);
        figure("A" + cell, field->find("Cells/Attacker/" + cell)->position(), 90);
        figure("D" + cell, field->find("Cells/Defender/" + cell)->position(), 90, true);
    }
    t.scene().fog() = {true, {0.55f, 0.6f, 0.65f, 1}, FogMode::Linear, 10, 45};
    t.step();
    DrawList list = frame();
    ASSERT_EQ(list.figures.size(), 10u);
    t.app().setScreenSize(kW, kH);
    // Draws the list taken above instead of filling a new one, so the picture compared is the one
    // whose figures were counted. list is captured by reference and has to live until the
    // comparison is done.
    t.app().setScreenshotHook([&](const std::filesystem::path& file) {
        return render::renderToPng(list, nullptr, file.string(), nullptr);
    });
    EXPECT_EQ(tk::test::compareWithGolden(t.app(), std::filesystem::path(TK_WORLD_GOLDEN_DIR) / "battlefield.png"), "");
}
