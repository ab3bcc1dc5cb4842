// The field controller's step loop: the gate, the end of a fight, skipping, the bounded wait
// that keeps a fight from stalling, and a long fight played to its end.

#include "BattleViewFixture.h"

#include "battle/view/core/IOrbitCamera.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/world/WorldClasses.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "support/ResRows.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

using namespace battle_view_test;

namespace {

class BattlePlaybackTest : public BattleViewTest {};

struct Block : IScreenBlock {
    std::vector<int> cancels;  // 1: with role bars, 0: without
    void processBlock(AIOrder*, uint8_t, uint8_t, int, float, float) override {}
    void cancelBlock(bool showRoleBar) override { cancels.push_back(showRoleBar ? 1 : 0); }
};

struct Orbit : platform::Component, IOrbitCamera {
    TK_MESSAGES(Orbit, platform::Component) {}
    int stops = 0;
    void Stop() override { ++stops; }
};

// A field that keeps what it was tapped on.
struct TapField : BattleFieldCoreController {
    TK_MESSAGES(TapField, BattleFieldCoreController) {}
    std::vector<std::string> touched;

protected:
    void _OnStart() override {}
    void _OnDestroy() override {}
    void _OnTouch(platform::Node& hit, Vec3) override { touched.push_back(hit.name()); }
};

}  // namespace

TEST_F(BattlePlaybackTest, AFightWithoutActionsEndsInOneResultAndALostOneShowsTheLordFailing) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        screen.results = 0;
        camera.plays.clear();
        buildField();
        auto& orbit = fieldNode->addComponent<Orbit>();
        play({{0, unit(1, 1001)}, {100, unit(3, 10001)}}, {{0, unit(2, 1002)}}, {}, won);
        runToResult();
        ASSERT_EQ(screen.results, 1);
        EXPECT_EQ(orbit.stops, 1);
        EXPECT_EQ(camera.indices(), (std::vector<int>{103, 601}));
        // The result follows the start by one step's delay, the start the walk-in by 1 s.
        EXPECT_NEAR(screen.resultAt - camera.at(601), 0.1, 0.06);
        EXPECT_GE(camera.at(601) - camera.at(103), 1.0);
        auto* lord = role(3);
        const bool failing = lord->currentRoleMotion && lord->currentRoleMotion->MotionId() == kFail;
        EXPECT_EQ(failing, !won);
        // Every bar is hidden at the end.
        for (auto& [id, bar] : screen.barOf) EXPECT_EQ(bar->calls.back(), "hide");
        t.advance(5);
        EXPECT_EQ(screen.results, 1);
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}

TEST_F(BattlePlaybackTest, TwoReportsInOneFrameStartOneStep) {
    builder.shapes[1001] = {.attack = 5.0};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, 0}}), act(8, 2, 0, {{1, 0}}), act(8, 1, 0, {{2, 0}})});
    ASSERT_TRUE(untilPlaying(1, kAttack));
    EXPECT_FALSE(controller->attackerActionDone);
    EXPECT_TRUE(controller->activedHarmProcess);  // no hit changes hp: no strike to wait for
    controller->stopSkill(role(1), {});
    controller->stopSkill(role(1), {});
    EXPECT_EQ(loader.Cursor(), 1);
    EXPECT_TRUE(controller->calledNextAction);
    ASSERT_TRUE(untilPlaying(2, kAttack, 0.2));
    EXPECT_EQ(loader.Cursor(), 1);
}

TEST_F(BattlePlaybackTest, AnActionWithoutAttackerPlaysAsBuffersOnlyAndTheRecordKeepsIt) {
    Block block;
    controller = nullptr;
    buildField();
    controller->block = &block;
    auto record = play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 0, 0, {{2, -30}}), act(5, 0, 0, {})});
    runToResult();
    EXPECT_EQ(screen.results, 1);
    EXPECT_EQ((*record->FightActionList())[0]->OpType(), 4);
    EXPECT_EQ((*record->FightActionList())[1]->OpType(), 4);
    EXPECT_EQ(role(2)->_Host()->_Data()->BaseAttribute()->Health(), 70);  // the hit was applied without a strike
    // The block follows the op type each action came with: 8 cancels it, 5 keeps it up; the
    // end cancels it with the bars shown, and again without.
    EXPECT_EQ(block.cancels, (std::vector<int>{1, 1, 0, 0}));
    loader.ClearAll(false);
}

TEST_F(BattlePlaybackTest, AStepAtTimeScaleZeroRunsAtOnceAndRestoresTheScale) {
    builder.shapes[1001] = {.attack = 5.0};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, 0}}), act(8, 2, 0, {{1, 0}})});
    ASSERT_TRUE(untilPlaying(1, kAttack));
    TavStudioTimeScale::Frozen(true);
    ASSERT_EQ(t.clock().timeScale(), 0);
    controller->stopSkill(role(1), {});
    EXPECT_EQ(t.clock().timeScale(), 1);
    EXPECT_EQ(controller->currentAction->AttackerObjectID(), 2);
    EXPECT_EQ(role(2)->currentRoleMotion->MotionId(), kAttack);
}

TEST_F(BattlePlaybackTest, ASkipFollowedByTheNaturalEndShowsTheResultOnce) {
    builder.shapes[1001] = {.attack = 2.0};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, 0}}), act(8, 2, 0, {{1, 0}})});
    ASSERT_TRUE(untilPlaying(1, kAttack));
    loader.IsPause = true;
    controller->CallShowFightResult();
    controller->CallShowFightResult();
    EXPECT_EQ(screen.results, 1);
    t.advance(3);  // the attacker's motion ends: the gate is open but the loader holds
    EXPECT_EQ(loader.Cursor(), 0);
    loader.gotoNextAction();  // the cursor runs on to the natural end
    t.advance(10);
    EXPECT_FALSE(loader.CurrentAction());
    EXPECT_EQ(screen.results, 1);
}

TEST_F(BattlePlaybackTest, AStepThatNothingCompletesEndsAfterABoundedWait) {
    builder.shapes[1001] = {.strikes = 1};
    builder.shapes[1003] = {.attack = 0.5, .withAttack = false};
    struct Case {
        const char* name;
        std::shared_ptr<com::varn::messages::FightActionResponse> action;
        const char* line;
        double within;  // the result opens this long after the step at most
    } cases[] = {
        {"no such attacker", act(8, 99, 0, {{2, -10}}), "no role acts", 1.0},
        {"no fitting motion", act(8, 3, 5, {{2, -10}}), "no motion fits", 1.0},
        {"a lord's skill it lacks", act(8, 4, 77, {{2, -10}}), "no motion fits", 1.0},
        {"a strike that never comes", act(8, 1, 0, {{2, -10}}), "had no report", BattleFieldCoreController::kStallTimeout + 1},
        {"a wait with nothing outstanding", act(2, 1, 0, {}), "", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen.results = 0;
        logs = std::make_unique<platform::LogCapture>();
        play({{0, unit(1, 1001)}, {1, unit(3, 1003)}, {100, unit(4, 10001)}}, {{0, unit(2, 1002)}}, {c.action});
        ASSERT_TRUE(advanceUntil([&] { return controller->currentAction != nullptr; }));
        const double stepAt = t.clock().time();
        runToResult(c.within + 1);
        ASSERT_EQ(screen.results, 1);
        EXPECT_LE(t.clock().time() - stepAt, c.within);
        if (*c.line) {
            EXPECT_TRUE(logged(c.line));
        }
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        controller = nullptr;
        t.step();
    }
}

TEST_F(BattlePlaybackTest, AQuickTapOnAColliderReachesTheFieldAndAHeldTouchDoesNot) {
    t.app().setScreenSize(1200, 800);
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    platform::ui::UISystem ui(t.app(), renderer, measurer, atlases);
    t.scene().createRoot("UI Root").addComponent<platform::ui::UIRoot>();
    auto& eye = t.scene().createRoot("Eye");
    eye.setPosition({0, 0, -10});
    auto& cam = eye.addComponent<platform::world::Camera3D>();
    t.scene().createRoot("Target").addComponent<platform::world::BoxCollider3D>();
    auto& tapField = t.scene().createRoot("TapField").addComponent<TapField>();
    tapField.mCamera = &cam;
    t.step();
    const Vec3 s = cam.WorldToScreenPoint({0, 0, 0});
    const platform::ui::Vec2 on{s.x, 800 - s.y}, off{5, 5};
    struct Case {
        const char* name;
        int id;
        platform::ui::Vec2 at;
        double hold;
        std::vector<std::string> touched;
    } cases[] = {
        {"a quick touch", 0, on, 0.1, {"Target"}},
        {"a touch held too long", 0, on, 0.4, {}},
        {"the mouse button", -1, on, 1.0, {"Target"}},
        {"a tap beside the collider", 0, off, 0.1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapField.touched.clear();
        ui.pressAt(c.id, c.at);
        t.advance(c.hold, 0.05);
        ui.releaseAt(c.id, c.at);
        t.step();
        EXPECT_EQ(tapField.touched, c.touched);
    }
}

// A long fight of the shapes a server sends round after round (normal attacks of one point
// with the target's dander, skills with their effect and name), on strikes that launch a
// built-in effect through the resource manager: every action plays, without a missing role or
// a bounded wait, the fight reaches its result, and the scene ends the size it had early on.
TEST_F(BattlePlaybackTest, AThousandActionFightReachesItsResultAndTheSceneKeepsItsSize) {
    using com::oru::manager::ResMgr;
    platform::world::registerWorldClasses(t.app().classes());
    framework::registerWidgetClasses(t.app().classes());
    com::oru::core::ClientApp::app.install(&t.app());
    ResMgr::CacheRootActived = &t.scene().createRoot("CacheRootActived");
    tk::test::ResRows effectRows([](std::int64_t id) -> std::optional<com::oru::manager::ResItem> {
        if (id != com::oru::manager::ModelManager::skillPrefabResId(701)) return std::nullopt;
        return com::oru::manager::ResItem{id, com::oru::manager::ResourcePositionType::Resources, "Role/Skills/701"};
    });
    struct Undo {
        ~Undo() {
            ResMgr::reset();
            com::oru::core::ClientApp::app.reset();
        }
    } undo;
    for (int image : {1001, 1002}) builder.shapes[image] = {.attack = 0.4, .strikes = 1, .effect = 701};

    constexpr int kActions = 1000, kHp = 5000;
    const int order[] = {1, 3, 2, 4};  // the sides take turns
    std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>> actions;
    for (int i = 0; i < kActions; ++i) {
        const int attacker = order[i % 4];
        const int target = attacker <= 2 ? 3 + (i / 4) % 2 : 1 + (i / 4) % 2;
        const bool skill = i % 3 == 0;
        auto a = act(1, attacker, skill ? 1 : 0, {{target, -1}});
        a->setRound(i / 4 + 1);
        (*a->HarmTargetList())[0]->setTargetDander(static_cast<int16_t>(i % 100));
        if (skill) {
            a->setAttackerDander(0);
            a->setAttackerEffect(1);
            a->setSkillName("破阵");
        } else {
            a->setAttackerDander(static_cast<int16_t>(i % 100));
        }
        actions.push_back(std::move(a));
    }
    play({{0, unit(1, 1001, kHp, kHp)}, {1, unit(2, 1002, kHp, kHp)}},
         {{0, unit(3, 1001, kHp, kHp)}, {1, unit(4, 1002, kHp, kHp)}}, actions);
    auto nodes = [&] {
        std::size_t n = 0;
        for (platform::Node* r : t.scene().roots()) n += r->subtreeBreadthFirst().size();
        return n;
    };
    ASSERT_TRUE(advanceUntil([&] { return loader.Cursor() >= 40; }, 120, 0.1));
    const std::size_t early = nodes();
    const double startedAt = t.clock().time();
    for (double s = 0; s < 2000 && screen.results == 0; s += 0.1) t.step(0.1);
    ASSERT_EQ(screen.results, 1) << "stopped at action " << loader.Cursor();
    EXPECT_FALSE(logged("no role acts"));
    EXPECT_FALSE(logged("had no report"));
    // The actions kept their pace: no step waited out the stall bound.
    EXPECT_LT((t.clock().time() - startedAt) / (kActions - 40), 1.0);
    for (int id : {1, 2, 3, 4}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(role(id)->_Host()->_Data()->BaseAttribute()->Health(), kHp - kActions / 4) << "every hit took its point";
    }
    t.advance(2, 0.1);  // the last effects run out
    EXPECT_LE(nodes(), early);
}
