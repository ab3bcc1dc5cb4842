// The --script runner and the UI driver under it, against a small form: a button, an input
// field, a caption, a hidden button and a mask that can cover them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/core/Message.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/res/Templates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Driver.h"
#include "platform/ui/UIClasses.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "support/TestApp.h"

namespace {

using app::ScriptRunner;
using app::ScriptStep;

// The form's handler: counts the button's clicks with the game time they came at.
class FormProbe : public platform::Component {
    TK_MESSAGES(FormProbe, platform::Component) { t.on("OnLogin", &FormProbe::OnLogin); }
    std::vector<double> clicks;
    void OnLogin() { clicks.push_back(node().scene().app()->clock().time()); }
};

constexpr const char* kForm = R"({
  "name": "Form",
  "children": [
    {"name": "Panel", "children": [
      {"name": "Login", "position": [0, -100, 0], "scale": [160, 48, 1],
       "components": [{"class": "UISprite", "fields": {"spriteName": "btn", "depth": 1}}, {"class": "BoxCollider"},
                      {"class": "UIButtonMessage", "fields": {"target": {"node": "Panel"}, "functionName": "OnLogin"}}]},
      {"name": "Name", "position": [0, 50, 0], "scale": [300, 40, 1],
       "components": [{"class": "UISprite", "fields": {"spriteName": "field", "depth": 1}}, {"class": "BoxCollider"},
                      {"class": "UIInput"}]},
      {"name": "Caption", "position": [0, 150, 0], "components": [{"class": "UILabel", "fields": {"text": "登录"}}]},
      {"name": "Hidden", "active": false, "scale": [100, 40, 1],
       "components": [{"class": "BoxCollider"},
                      {"class": "UIButtonMessage", "fields": {"target": {"node": "Panel"}, "functionName": "OnLogin"}}]}
    ]},
    {"name": "Mask", "active": false, "position": [0, 0, -10], "scale": [2000, 2000, 1],
     "components": [{"class": "BoxCollider"}]}
  ]
})";

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        t.app().setScreenSize(1280, 800);
        platform::ui::registerUIClasses(t.classes());
        ui = std::make_unique<platform::ui::UISystem>(t.app(), renderer, measurer, atlases);
        platform::Node& root = t.scene().createRoot("UI Root");
        root.addComponent<platform::ui::UIRoot>();
        t.writeAsset("templates/test/Form.json", kForm);
        form = t.templates().instantiate("test/Form", &root);
        probe = &form->find("Panel")->addComponent<FormProbe>();
        driver = std::make_unique<platform::ui::Driver>(*ui);
    }
    ~ScriptRunnerTest() override {
        driver.reset();
        ui.reset();
    }

    // Runs a script as tkclient does (one update before each frame) until it is done or quits.
    // Returns 0, the runner's status on a failed step, or 2 for a script that does not parse.
    int run(const std::string& text, int maxFrames = 600) {
        std::vector<ScriptStep> steps;
        if (!app::parseScript(text, steps, &error)) return 2;
        ScriptRunner runner(std::move(steps), *ui, *driver);
        for (int i = 0; i < maxFrames; ++i) {
            runner.update();
            if (runner.failed()) {
                error = runner.error();
                return ScriptRunner::kStepFailed;
            }
            if (runner.finished() || t.app().quitRequested()) return 0;
            t.step();
        }
        error = "still running";
        return -1;
    }

    platform::ui::UIInput& input() { return *form->find("Panel/Name")->getComponent<platform::ui::UIInput>(); }

    tk::test::TestApp t;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    std::unique_ptr<platform::ui::Driver> driver;
    platform::Node* form = nullptr;
    FormProbe* probe = nullptr;
    std::string error;
};

TEST_F(ScriptRunnerTest, TapReachesTheButtonAndTypeFillsTheField) {
    EXPECT_EQ(run("# log in\n"
                  "\n"
                  "{\"type\": \"UI Root/Form/Panel/Name\", \"text\": \"demo\"}\n"
                  "  {\"type\": \"UI Root/Form/Panel/Name\", \"text\": \"1234\"}\r\n"
                  "{\"tap\": \"UI Root/Form/Panel/Login\"}\n"),
              0)
        << error;
    EXPECT_EQ(probe->clicks.size(), 1u);
    // Typing goes on where the text stands, as on a keyboard.
    EXPECT_EQ(input().text, "demo1234");
}

TEST_F(ScriptRunnerTest, ATypeThatClearsReplacesWhatTheFieldHeld) {
    input().setText("rolled");
    EXPECT_EQ(run("{\"type\": \"UI Root/Form/Panel/Name\", \"text\": \"liubei\", \"clear\": true}\n"), 0) << error;
    EXPECT_EQ(input().text, "liubei");
}

TEST_F(ScriptRunnerTest, TapGoesThroughTheTouchPathSoAMaskTakesIt) {
    form->find("Mask")->setActive(true);
    EXPECT_EQ(run("{\"tap\": \"UI Root/Form/Panel/Login\"}\n"), 0) << error;
    EXPECT_TRUE(probe->clicks.empty());
    // A field under the mask never takes the focus: the step fails and types nothing.
    EXPECT_EQ(run("{\"type\": \"UI Root/Form/Panel/Name\", \"text\": \"x\"}\n"), ScriptRunner::kStepFailed);
    EXPECT_EQ(error, "line 1: the input field at UI Root/Form/Panel/Name did not take the focus");
    EXPECT_EQ(input().text, "");
}

TEST_F(ScriptRunnerTest, StepsThatCannotRunFailWithTheirLineAndPath) {
    struct Case {
        const char* step;
        const char* message;
    };
    const Case cases[] = {
        {R"({"tap": "UI Root/Form/Panel/Nothing"})", "line 2: no node at UI Root/Form/Panel/Nothing"},
        {R"({"tap": "UI Root/Form/Panel/Hidden"})", "line 2: the node at UI Root/Form/Panel/Hidden is inactive"},
        {R"({"type": "UI Root/Form/Panel/Login", "text": "x"})",
         "line 2: the node at UI Root/Form/Panel/Login has no input field"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string("{\"wait\": 0}\n") + c.step + "\n{\"tap\": \"UI Root/Form/Panel/Login\"}\n"),
                  ScriptRunner::kStepFailed)
            << c.step;
        EXPECT_EQ(error, c.message);
    }
    // Nothing after a failed step runs.
    EXPECT_TRUE(probe->clicks.empty());
}

TEST_F(ScriptRunnerTest, MalformedLinesAreRefusedBeforeAnythingRuns) {
    const char* bad[] = {
        "{\"tap\": ",                                  // not JSON
        "[1]",                                         // not an object
        "{\"tap\": \"\"}",                             // no path
        "{\"tap\": 3}",
        "{\"type\": \"UI Root/Form/Panel/Name\"}",     // no text
        "{\"tap\": \"A\", \"clear\": true}",             // clear belongs to type
        "{\"type\": \"A\", \"text\": \"x\", \"clear\": 1}",
        "{\"wait\": -1}",
        "{\"wait\": \"1\"}",
        "{\"back\": false}",
        "{\"quit\": 1}",
        "{\"screenshot\": \"\"}",
        "{\"waitFor\": \"\"}",
        "{\"waitFor\": 3}",
        "{\"waitFor\": \"A\", \"timeout\": 0}",
        "{\"waitFor\": \"A\", \"timeout\": \"5\"}",
        "{\"waitFor\": \"A\", \"text\": 3}",
        "{\"tap\": \"A\", \"timeout\": 5}",           // a time-out belongs to waitFor
        "{\"tap\": \"A\", \"quit\": true}",             // two steps on one line
        "{\"tap\": \"A\", \"text\": \"x\"}",
        "{\"click\": \"A\"}",
        "{\"drag\": \"A\"}",                      // no place to release
        "{\"drag\": \"A\", \"to\": \"\"}",
        "{\"tap\": \"A\", \"to\": \"B\"}",        // a release place belongs to drag
        "{}",
    };
    for (const char* line : bad) {
        std::vector<ScriptStep> steps;
        std::string why;
        EXPECT_FALSE(app::parseScript(std::string("{\"tap\": \"UI Root/Form/Panel/Login\"}\n") + line + "\n", steps, &why))
            << line;
        EXPECT_EQ(why.rfind("line 2: ", 0), 0u) << why;
        EXPECT_TRUE(steps.empty());
    }
}

// Where a drag's moves and release land.
class DragProbe : public platform::Component {
    TK_MESSAGES(DragProbe, platform::Component) {
        t.on("OnDrag", &DragProbe::OnDrag);
        t.on("OnDrop", &DragProbe::OnDrop);
    }
    int moves = 0;
    platform::Node* dropped = nullptr;
    void OnDrag(std::shared_ptr<platform::ui::Vec2>) { ++moves; }
    void OnDrop(platform::Node* from) { dropped = from; }
};

TEST_F(ScriptRunnerTest, ADragPressesOnOneNodeMovesAndReleasesOnTheOther) {
    auto& from = form->find("Panel/Login")->addComponent<DragProbe>();
    auto& to = form->find("Panel/Name")->addComponent<DragProbe>();
    EXPECT_EQ(run("{\"drag\": \"UI Root/Form/Panel/Login\", \"to\": \"UI Root/Form/Panel/Name\"}\n"), 0) << error;
    EXPECT_EQ(from.moves, platform::ui::Driver::kDragMoves);
    EXPECT_EQ(to.dropped, form->find("Panel/Login"));
    EXPECT_TRUE(probe->clicks.empty());  // a drag is no click
    EXPECT_EQ(run("{\"drag\": \"UI Root/Form/Panel/Login\", \"to\": \"UI Root/Form/Panel/Hidden\"}\n"),
              ScriptRunner::kStepFailed);
    EXPECT_EQ(error, "line 1: the node at UI Root/Form/Panel/Hidden is inactive");
}

TEST_F(ScriptRunnerTest, WaitHoldsTheNextStepsForGameTime) {
    // At half speed two seconds of game time take four seconds of frames.
    t.clock().setTimeScale(0.5);
    EXPECT_EQ(run("{\"wait\": 2}\n{\"tap\": \"UI Root/Form/Panel/Login\"}\n"), 0) << error;
    ASSERT_EQ(probe->clicks.size(), 1u);
    EXPECT_GE(probe->clicks[0], 2.0 - 1e-6);
    EXPECT_LT(probe->clicks[0], 2.0 + 0.1);
    EXPECT_GE(t.clock().unscaledTime(), 4.0 - 1e-6);
}

TEST_F(ScriptRunnerTest, WaitForHoldsTheNextStepsUntilTheNodeIsActive) {
    // The hidden button comes up 1.5 s into the run; the tap after the waitFor reaches it then.
    platform::Node* hidden = form->find("Panel/Hidden");
    t.app().hooks().add(platform::FramePhase::Input, [&] {
        if (t.clock().time() >= 1.5 && !hidden->activeSelf()) hidden->setActive(true);
    }, 50);
    EXPECT_EQ(run("{\"waitFor\": \"UI Root/Form/Panel/Hidden\", \"timeout\": 5}\n"
                  "{\"tap\": \"UI Root/Form/Panel/Hidden\"}\n"),
              0)
        << error;
    ASSERT_EQ(probe->clicks.size(), 1u);
    EXPECT_GE(probe->clicks[0], 1.5);
    EXPECT_LT(probe->clicks[0], 1.5 + 0.2);
}

TEST_F(ScriptRunnerTest, WaitForWithATextHoldsUntilTheLabelReadsIt) {
    // The caption changes 1.5 s into the run; the tap after the waitFor comes then.
    auto* caption = form->find("Panel/Caption")->getComponent<platform::ui::Label>();
    t.app().hooks().add(platform::FramePhase::Input, [&] {
        if (t.clock().time() >= 1.5) caption->setText("已登录");
    }, 50);
    EXPECT_EQ(run("{\"waitFor\": \"UI Root/Form/Panel/Caption\", \"text\": \"已登录\", \"timeout\": 5}\n"
                  "{\"tap\": \"UI Root/Form/Panel/Login\"}\n"),
              0)
        << error;
    ASSERT_EQ(probe->clicks.size(), 1u);
    EXPECT_GE(probe->clicks[0], 1.5);
    EXPECT_LT(probe->clicks[0], 1.5 + 0.2);

    // A label that never reads the text, and a node without a label, fail naming what is there.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"waitFor": "UI Root/Form/Panel/Caption", "text": "登录", "timeout": 1})",
         "line 1: the node at UI Root/Form/Panel/Caption reads \"已登录\" instead of \"登录\" after 1 s; shown: Form"},
        {R"({"waitFor": "UI Root/Form/Panel/Login", "text": "登录", "timeout": 1})",
         "line 1: the node at UI Root/Form/Panel/Login has no label to read \"登录\" after 1 s; shown: Form"},
    };
    for (const auto& [step, message] : cases) {
        EXPECT_EQ(run(std::string(step) + "\n{\"tap\": \"UI Root/Form/Panel/Login\"}\n", 2000), ScriptRunner::kStepFailed)
            << step;
        EXPECT_EQ(error, message);
    }
    EXPECT_EQ(probe->clicks.size(), 1u);
}

TEST_F(ScriptRunnerTest, WaitForFailsAfterItsTimeOutNamingThePath) {
    // The time-out counts unscaled time: at half speed a 2 s time-out ends after 2 s of frames.
    t.clock().setTimeScale(0.5);
    struct Case {
        const char* step;
        double after;
        const char* message;
    };
    const Case cases[] = {
        {R"({"waitFor": "UI Root/Form/Panel/Nothing", "timeout": 2})", 2,
         "line 2: no node at UI Root/Form/Panel/Nothing after 2 s; shown: Form"},
        {R"({"waitFor": "UI Root/Form/Panel/Hidden", "timeout": 0.5})", 0.5,
         "line 2: the node at UI Root/Form/Panel/Hidden is still inactive after 0.5 s; shown: Form"},
        {R"({"waitFor": "UI Root/Form/Panel/Nothing"})", ScriptRunner::kDefaultWaitForSeconds,
         "line 2: no node at UI Root/Form/Panel/Nothing after 30 s; shown: Form"},
    };
    for (const Case& c : cases) {
        const double start = t.clock().unscaledTime();
        EXPECT_EQ(run(std::string("{\"waitFor\": \"UI Root/Form/Panel/Login\"}\n") + c.step +
                          "\n{\"tap\": \"UI Root/Form/Panel/Login\"}\n",
                      2000),
                  ScriptRunner::kStepFailed)
            << c.step;
        EXPECT_EQ(error, c.message);
        const double waited = t.clock().unscaledTime() - start;
        EXPECT_GE(waited, c.after - 1e-6) << c.step;
        EXPECT_LT(waited, c.after + 0.2) << c.step;
    }
    // Nothing after a failed waitFor runs.
    EXPECT_TRUE(probe->clicks.empty());
}

TEST_F(ScriptRunnerTest, ScreenshotQuitAndBack) {
    // What the toolkit reports of the back key, frame by frame, once its input work is done.
    std::vector<std::string> keys;
    t.app().hooks().add(platform::FramePhase::Input, [&] {
        if (ui->keyDown(platform::ui::Key::Back)) keys.push_back("down");
        if (ui->keyUp(platform::ui::Key::Back)) keys.push_back("up");
    }, 50);
    const auto shot = t.dataFolder() / "shots" / "form.png";
    EXPECT_EQ(run("{\"back\": true}\n{\"screenshot\": \"" + shot.string() + "\"}\n{\"quit\": true}\n"
                  "{\"tap\": \"UI Root/Form/Panel/Login\"}\n"),
              0)
        << error;
    EXPECT_EQ(keys, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(t.app().quitRequested());
    EXPECT_TRUE(probe->clicks.empty());
}

TEST_F(ScriptRunnerTest, PathsStartAtAUiRootOrASceneRootAndPreferActiveSiblings) {
    // A UI root below a scene root, as the manager object holds the game's.
    platform::Node& manager = t.scene().createRoot("Manager");
    platform::Node& uiRoot = manager.createChild("Game UI");
    uiRoot.addComponent<platform::ui::UIRoot>();
    platform::Node& first = uiRoot.createChild("Row");
    first.setActive(false);
    platform::Node& second = uiRoot.createChild("Row");
    EXPECT_EQ(driver->find("Game UI/Row"), &second);
    EXPECT_EQ(driver->find("Manager/Game UI/Row"), &second);
    second.setActive(false);
    EXPECT_EQ(driver->find("Game UI/Row"), &first);
    EXPECT_EQ(driver->find("Game UI/Column"), nullptr);
    EXPECT_EQ(driver->find(""), nullptr);
}

// The test harness's own helpers go through the same driver.
TEST_F(ScriptRunnerTest, TestAppHelpersDriveTheSameWay) {
    driver.reset();
    t.useUi(*ui);
    EXPECT_EQ(t.type("UI Root/Form/Panel/Name", "liubei"), "");
    EXPECT_EQ(t.tap("UI Root/Form/Panel/Login"), "");
    EXPECT_EQ(input().text, "liubei");
    EXPECT_EQ(probe->clicks.size(), 1u);
    EXPECT_EQ(t.tap("UI Root/Form/Panel/Hidden"), "the node at UI Root/Form/Panel/Hidden is inactive");
    EXPECT_EQ(t.back(), "");
}

}  // namespace
