// The guide's screens over the main screen: a pointer step on a HUD button through its feature
// hook, and, drawn by the software renderer, the click pointer on a HUD button and a dialog step.
// TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "login/main/MainFixture.h"
#include "support/Golden.h"

#include <filesystem>

#include "framework/guide/GuideManager.h"
#include "game/GameClasses.h"
#include "platform/ui/Label.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "tutorial/GuideClickView.h"
#include "tutorial/TutorialClasses.h"

namespace tk::test {
namespace {

using namespace platform::render;
using com::varn::manager::guide::GuideItem;

class GuideGoldenTest : public MainTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        MainTest::SetUp();
        platform::tween::registerTweenClasses(app->classes());
        com::varn::tutorial::registerTutorialClasses(app->classes());
        // The HUD's buttons carry the tutorial's real feature hook.
        com::varn::game::registerGameClasses(app->classes());
        com::varn::manager::guide::GuideManager::resetInstance();
        com::varn::manager::guide::GuideManager::instance().setTextSource(
            [this] { return std::optional<std::string>(guideTable); });
        store.add({"SixSecond", "json/SixSecond.json", "json/SixSecond"});
        app->writeAsset("json/SixSecond.json", R"({"guideIdLast": 900, "generals": []})");
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        system = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        app->useUi(*system);
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        set(Property::userName, std::string("刘禅"));
        set(Property::playerLevel, std::int32_t{3});
        set(Property::icon, std::int32_t{1001});
        PlayerManager::instance().setIcon(1001);
        hud = openMain();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        system.reset();
        com::varn::manager::guide::GuideManager::resetInstance();
        MainTest::TearDown();
    }
    std::filesystem::path golden(const char* name) const {
        return std::filesystem::path(TK_TUTORIAL_GOLDEN_DIR) / name;
    }

    FontLibrary fonts;
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> system;
    MainUI* hud = nullptr;
    std::string guideTable;
};

TEST_F(GuideGoldenTest, APointerStepOnAHudButtonLeadsThroughTheClickToTheNextStep) {
    // The activity quests button of the HUD (function 2002), then a dialog once it was used.
    guideTable = "1,2002,0,0,4,0,0,0,0,-1,0,看看今日的活动,0,2,0,0,0,0,0,0\n"
                 "2,0,0,0,5,0,0,0,0,1,0,做得好！,1500,4,0,0,0,0,0,0\n";
    auto& engine = com::varn::manager::guide::GuideManager::instance();
    engine.init();
    engine.initFunctionState(0);
    engine.loginSetPreId(0);
    app->stepFrames(2);
    // The arrow's balloon and the click pointer over the button.
    auto* pointer = sm->getSceneViewer<com::varn::tutorial::GuideClickView>(screens::kGuideClick);
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(pointer->Target(), nullptr);
    EXPECT_EQ(pointer->Target()->getComponent<com::varn::manager::UIButtonEventScript>()->keyEvent, 60074);
    EXPECT_NE(recorder.last().find("看看今日的活动"), nullptr);
    log.clear();
    ASSERT_EQ(app->tap("UI Root/GuideClick/Offset/Touch"), "");
    app->advance(0.6);
    EXPECT_EQ(sm->getSceneViewer(screens::kGuideClick), nullptr);
    // The button did its own work and the step was done: the dialog of the next one is up.
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(engine.triggeredIds(), std::vector<std::int32_t>{1});
    EXPECT_NE(recorder.last().find("做得好！"), nullptr);
    EXPECT_EQ(recorder.last().find("看看今日的活动"), nullptr);
}

TEST_F(GuideGoldenTest, ThePointerOnAHudButton) {
    platform::Node* shownButton = nullptr;
    for (const auto& b : hud->bottomButtons)
        if (b && b->node().activeInHierarchy()) shownButton = &b->node();
    ASSERT_NE(shownButton, nullptr);
    platform::Node& button = *shownButton;
    SceneViewer* main = sm->getSceneViewer(screens::kConquerMap);
    ASSERT_NE(main, nullptr);
    main->SetGuideClickNotify(&button);
    app->advance(0.5);
    auto* pointer = sm->getSceneViewer<com::varn::tutorial::GuideClickView>(screens::kGuideClick);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR(pointer->offset->position().x, button.position().x, 0.5);
    EXPECT_NEAR(pointer->offset->position().y, button.position().y, 0.5);
    EXPECT_EQ(compareWithGolden(app->app(), golden("pointer.png")), "");
}

TEST_F(GuideGoldenTest, ADialogOverTheMainScreen) {
    auto item = std::make_shared<GuideItem>();
    item->Id = 1;
    item->Type = 6;
    item->Postion = 4;
    item->Message = "%&^在此！随我平定天下，先去招募第一位武将。";
    sm->activeGuideView(item, nullptr);
    app->advance(0.6);
    EXPECT_NE(recorder.last().find("刘禅在此！随我平定天下，先去招募第一位武将。"), nullptr);
    EXPECT_NE(recorder.last().find("点击继续"), nullptr);
    EXPECT_EQ(compareWithGolden(app->app(), golden("dialog.png")), "");
}

}  // namespace
}  // namespace tk::test
