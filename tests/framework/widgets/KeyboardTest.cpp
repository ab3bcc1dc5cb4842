#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkFixture.h"
#include "framework/widgets/KeyboardViewScript.h"
#include "framework/widgets/WidgetClasses.h"
#include "framework/widgets/Recorder.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/UISystem.h"

namespace tk::test {
namespace {

using com::varn::manager::KeyboardViewScript;

// The keyboard opened as screen 60207 through the scene manager and typed on
// by tapping its keys.
class KeyboardTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        SceneManager::dialogQueueSeam.install(tips);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        auto row = makeRow({60207, 4}, "Prefabs/widgets/Keyboard");
        com::oru::data::ScenePrefabManager::Instance().setRows({row});
        caller = &app->scene().createRoot("Caller");
        caller->addComponent<Recorder>(&log);
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        ui.reset();
        FrameworkTest::TearDown();
    }
    KeyboardViewScript& open(int max, float consume = 2.5f) {
        auto* kb = sm->loadScene<KeyboardViewScript>(60207);
        EXPECT_NE(kb, nullptr);
        app->step();
        kb->objEventReceiver = caller;
        kb->Consume = consume;
        kb->Target_Name = "秘籍";
        kb->Resourse_Name = "元宝";
        kb->MaxBuyNum = max;
        kb->setTransaction_Name("购买");
        kb->InitView();
        return *kb;
    }
    void press(const std::string& key) {
        ASSERT_EQ(app->tap("UI Root/KeyboardView/" + key), "") << key;
        app->advance(1.0);  // past the button's own lock
    }
    std::string input(KeyboardViewScript& kb) { return kb.labelInput->text; }
    std::string info(KeyboardViewScript& kb) { return kb.labelInfo->text; }

    std::shared_ptr<MessageLog> tips = std::make_shared<MessageLog>();
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    SceneManager* sm = nullptr;
    platform::Node* caller = nullptr;
    std::vector<std::string> log;
};

TEST_F(KeyboardTest, DigitsBuildTheCountUpToTheCapAndTheInfoLineFollows) {
    KeyboardViewScript& kb = open(99);
    EXPECT_EQ(kb.labelButtonName->text, "购买");
    press("Key1");
    press("Key2");
    EXPECT_EQ(input(kb), "12");
    EXPECT_EQ(info(kb), "购买[29ff30]12[-]秘籍\n需要[29ff30]30[-]元宝");
    press("Key3");
    EXPECT_EQ(input(kb), "99") << "123 is cut to the cap";
    EXPECT_EQ(info(kb), "购买[29ff30]99[-]秘籍\n需要[29ff30]247.5[-]元宝");
    press("KeyErase");
    EXPECT_EQ(input(kb), "9");
    press("KeyErase");
    EXPECT_EQ(input(kb), "0");
    EXPECT_EQ(info(kb), "购买[29ff30]0[-]秘籍\n需要[29ff30]0[-]元宝") << "erase to 0 shows a cost of 0";
}

TEST_F(KeyboardTest, ZeroOnAnEmptyKeyboardAndAZeroCapChangeNothing) {
    KeyboardViewScript& kb = open(0);
    const std::string before = input(kb);
    press("Key0");
    press("Key7");
    EXPECT_EQ(input(kb), before) << "a cap of 0 keeps every count at 0";
    EXPECT_EQ(info(kb), "");
    EXPECT_EQ(kb.inputNum(), 0);
}

TEST_F(KeyboardTest, ConfirmHandsTheCountToTheCallerAndCloses) {
    open(50);
    press("KeyConfirm");
    ASSERT_EQ(tips->messages.size(), 1u);
    EXPECT_EQ(tips->messages[0], KeyboardViewScript::kTipZero);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(sm->getSceneViewer(60207), nullptr) << "stays open on 0";

    press("Key4");
    press("KeyConfirm");
    EXPECT_EQ(log, std::vector<std::string>{"OnInputNum 4"});
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60207), nullptr);
}

TEST_F(KeyboardTest, CancelClosesWithoutHandingACount) {
    open(50);
    press("Key4");
    press("KeyCancel");
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60207), nullptr);
    EXPECT_TRUE(log.empty()) << "a cancelled keypad buys nothing";
}

TEST_F(KeyboardTest, AHugeCapCannotOverflowTheCount) {
    KeyboardViewScript& kb = open(2147483647);
    for (int i = 0; i < 12; ++i) kb.OnInputNum(10);  // twelve nines
    EXPECT_EQ(kb.inputNum(), 2147483647);
}

}  // namespace
}  // namespace tk::test
