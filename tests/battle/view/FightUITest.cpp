// The 3D battle's control panel: the play-speed cycle of tenths and the two buttons
// that end the battle at once.

#include "battle/view/BattleViewFixture.h"
#include "battle/view/formation/FightUI.h"
#include "battle/view/formation/FormationClasses.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/ui/UIClasses.h"

using namespace battle_view_test;

namespace {

using com::oru::ai::FightUI;

class FightUITest : public BattleViewTest {
protected:
    FightUI* panel = nullptr;
    platform::ui::Label* speed = nullptr;

    void SetUp() override {
        BattleViewTest::SetUp();
        FightUI::s_callFastFight = false;
        auto& n = t.scene().createRoot("FightUI");
        panel = &n.addComponent<FightUI>();
        speed = &n.createChild("Speed").addComponent<platform::ui::Label>();
        panel->labelPlaySpeed = speed;
    }
};

}  // namespace

TEST_F(FightUITest, TheSpeedAddsATenthAndShowsItsTruncatedPercentThenWrapsToOne) {
    std::vector<std::string> shown;
    for (int i = 0; i < 21; ++i) {
        panel->OnClickPlaySpeed();
        shown.push_back(speed->text);
    }
    // The tenths add up in single precision: from the 14th press the sum lies just below the
    // tenth it names, and the label shows one percent less (239, ..., 299).
    EXPECT_EQ(shown[0], "110%");
    EXPECT_EQ(shown[12], "230%");
    EXPECT_EQ(shown[13], "239%");
    EXPECT_EQ(shown[19], "299%");
    EXPECT_EQ(shown[20], "100%");
    EXPECT_FLOAT_EQ(TavStudioTimeScale::Factor(), 1.0f);
    panel->OnClickPlaySpeed();
    // The factor is the battle's global one: the clock runs 1.1 times as fast.
    EXPECT_FLOAT_EQ(TavStudioTimeScale::Factor(), 1.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(t.clock().timeScale()), 1.1f);
}

TEST_F(FightUITest, ShowResultAndQuickEndTheFightOnceThroughTheController) {
    for (bool quick : {false, true}) {
        SCOPED_TRACE(quick);
        screen.results = 0;
        loader.IsPause = false;
        FightUI::s_callFastFight = false;
        play({{0, unit(1, 1001)}, {100, unit(3, 10001)}}, {{0, unit(2, 1002)}}, {}, false);
        t.advance(0.2);
        quick ? panel->OnQuick() : panel->OnClickShowResult();
        EXPECT_EQ(screen.results, 1);
        EXPECT_EQ(loader.IsPause, quick);
        EXPECT_EQ(FightUI::s_callFastFight, !quick);
        // The lord of the lost fight plays its failure motion.
        auto* lord = role(3);
        ASSERT_NE(lord, nullptr);
        ASSERT_NE(lord->currentRoleMotion, nullptr);
        EXPECT_EQ(lord->currentRoleMotion->MotionId(), kFail);
        panel->OnClickShowResult();
        EXPECT_EQ(screen.results, 1);
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}

TEST_F(FightUITest, WithoutABattleFieldTheButtonsDoNothing) {
    panel->OnClickShowResult();
    panel->OnQuick();
    EXPECT_EQ(screen.results, 0);
}

// The panel's template binds its buttons by name: the speed button steps the factor and writes
// it on itself, the result and skip buttons end a running fight.
TEST_F(FightUITest, TheTemplatesButtonsDriveThePanel) {
    platform::ui::registerUIClasses(t.classes());
    framework::registerWidgetClasses(t.classes());
    com::oru::ai::registerFormationClasses(t.classes());
    platform::Node* root = t.templates().instantiate("Prefabs/battle/FightUI", nullptr);
    ASSERT_NE(root, nullptr) << t.templates().lastError();
    auto* fromTemplate = root->getComponent<FightUI>();
    ASSERT_NE(fromTemplate, nullptr);
    auto click = [&](const char* path) {
        platform::Node* n = root->find(path);
        ASSERT_NE(n, nullptr) << path;
        auto* button = n->getComponent<com::varn::manager::UIButtonEventScript>();
        ASSERT_NE(button, nullptr) << path;
        button->OnPress(true);
        button->OnPress(false);
        t.advance(0.6);  // past the buttons' lock
    };
    click("Controls/BtnSpeed");
    ASSERT_TRUE(fromTemplate->labelPlaySpeed);
    EXPECT_EQ(fromTemplate->labelPlaySpeed->text, "110%");
    EXPECT_EQ(fromTemplate->labelPlaySpeed->node().path(), root->path() + "/Controls/BtnSpeed/Label");

    for (const char* end : {"Controls/BtnResult", "Controls/BtnQuick"}) {
        SCOPED_TRACE(end);
        screen.results = 0;
        play({{0, unit(1, 1001)}, {100, unit(3, 10001)}}, {{0, unit(2, 1002)}}, {}, false);
        t.advance(0.2);
        click(end);
        EXPECT_EQ(screen.results, 1);
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}
