// The tutorial's hook on a widget, on a real button of a template: the four states with their
// timed revert and special cases, the arrow and finger of pointer steps, the press that hands
// the step back to the engine, and the hook's registration over its life.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "framework/FrameworkFixture.h"
#include "framework/Utils.h"
#include "framework/guide/GuideManager.h"
#include "framework/targets/GuideTargets.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "framework/widgets/WidgetClasses.h"
#include "game/FunctionNotify.h"
#include "game/GameClasses.h"
#include "platform/core/Log.h"
#include "platform/ui/Panel.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::manager::UIButtonEventScript;
using com::varn::manager::guide::FunctionNotify;
using com::varn::manager::guide::GuideItem;
using com::varn::manager::guide::GuideManager;
using Direction = FunctionNotify::Direction;

// Counts the hook's state reports.
class Receiver : public platform::Component {
    // Binds the message name to the method; the hook's report arrives by that name.
    TK_MESSAGES(Receiver, platform::Component) { t.on("OnChangeNotifyState", &Receiver::OnChangeNotifyState); }

public:
    // The message carries the hook as a plain component, so the cast is needed to read its state;
    // a sender of another class is ignored.
    void OnChangeNotifyState(platform::Component* hook) {
        if (auto* n = dynamic_cast<FunctionNotify*>(hook)) states.push_back(n->State());
    }
    // In order of arrival, repeats included, so a test can check the whole sequence.
    std::vector<int> states;
};

// The arrow's text balloon: remembers what it was given.
class Balloon : public platform::Component, public com::varn::manager::targets::IGuideViewScript {
    // Handles no messages: the step's details come in through the two setters of the interface.
    TK_MESSAGES(Balloon, platform::Component) {}

public:
    void setGuideTarget(platform::Node* t) override { target = t; }
    void setGuideItem(std::shared_ptr<GuideItem> i) override { item = std::move(i); }
    platform::Node* target = nullptr;
    std::shared_ptr<GuideItem> item;
};

// Both empty receiver paths name the template's root, which is why the Receiver on Screen hears
// the hook on Btn. The collider is 2 by 1 and the scale 56, so the button covers 112 by 56 units
// of its parent. Other gives no functionId and starts with 0.
constexpr const char* kPanel = R"({"name": "Screen", "components": [{"class": "UIPanel"}, {"class": "Receiver"}],
  "children": [{"name": "Inner", "children": [
    {"name": "Btn", "scale": [56, 56, 1],
     "components": [{"class": "UISprite", "fields": {"spriteName": "0"}},
                    {"class": "BoxCollider", "fields": {"size": [2, 1, 0]}},
                    {"class": "UIButtonEventScript", "fields": {"receiver": {"node": ""}, "functionName": "OnTap"}},
                    {"class": "FunctionNotify", "fields": {"functionId": 980, "receiver": {"node": ""}}}]},
    {"name": "Other", "components": [{"class": "FunctionNotify"}]}]}]})";

// Puts the panel under the scene manager's root and keeps pointers to its parts. The scene owns
// them, so a test that destroys the button must not touch button or hook afterwards.
class FunctionNotifyTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The guide engine is one instance for the whole process, so steps and registered hooks of
        // an earlier test would otherwise carry over.
        GuideManager::resetInstance();
        framework::registerWidgetClasses(app->classes());
        com::varn::game::registerGameClasses(app->classes());
        // The two test classes are registered before the templates that name them are loaded.
        app->classes().add<Receiver>("Receiver");
        app->classes().add<Balloon>("Balloon");
        app->writeAsset("templates/test/Panel.json", kPanel);
        // Stands in for the arrow's template through the asset root that is searched first, so the
        // arrow carries a Balloon the test can inspect.
        app->writeAsset("templates/Prefabs/guide/Guide - Down.json",
                        R"({"name": "Guide - Down", "children": [{"name": "Balloon", "components": [{"class": "Balloon"}]}]})");
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        setRows({{60006, 1}});
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
        auto tmpl = app->app().resources().loadTemplate("test/Panel");
        ASSERT_TRUE(tmpl);
        screen = com::varn::manager::Utils::getInst(tmpl, &sm->root->node());
        ASSERT_NE(screen, nullptr);
        app->step();
        button = screen->find("Inner/Btn");
        ASSERT_NE(button, nullptr);
        hook = button->getComponent<FunctionNotify>();
        ASSERT_NE(hook, nullptr);
        receiver = screen->getComponent<Receiver>();
    }
    void TearDown() override {
        // These flags are static and outlive the fixture; left set, they would hide buttons in
        // later tests.
        GameCache::IsWorldMap = false;
        GameCache::IsYuanZhen = false;
        GuideManager::resetInstance();
        FrameworkTest::TearDown();
    }
    UIButtonEventScript* buttonEvent() const { return button->getComponent<UIButtonEventScript>(); }
    // Looks for the function id of Btn, so a highlight of another function does not count.
    bool highlighted() const { return sm->hightLights() && sm->hightLights()->contains(980); }
    GuideManager& engine() { return GuideManager::instance(); }
    // A pointer step of the engine's table, active on the hook's function.
    void pointerStep(int id, int type, int postion, const std::string& uid = "0") {
        // Builds a table of a single row. pointerStep(31, 4, 2, "60006") gives
        // "31,980,0,0,4,0,0,0,0,5,0,看这里,0,2,0,60006,0,0,0,0": type is the fifth field, postion the
        // fourteenth, uid the sixteenth.
        const std::string text = std::to_string(id) + ",980,0,0," + std::to_string(type) + ",0,0,0,0,5,0,看这里,0," +
                                 std::to_string(postion) + ",0," + uid + ",0,0,0,0";
        // The lambda holds its own copy of the text, because the engine keeps the source after
        // this method returns. It has to be set before init().
        engine().setTextSource([text] { return std::optional<std::string>(text); });
        engine().init();
        // Makes the step active at once: the tests look at the hook straight after this call,
        // without a frame between.
        engine().setPreId(5);
    }

    SceneManager* sm = nullptr;
    platform::Node* screen = nullptr;
    platform::Node* button = nullptr;
    FunctionNotify* hook = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(FunctionNotifyTest, TheFourStatesOnAButton) {
    struct Case {
        std::uint8_t state;
        bool shown, enabled, light;
    };
    // State 0 comes after the highlighted 3 and must take the light away as well as the button;
    // the 2 after it must bring the button back. The second 3 and 2 check that the light also goes
    // when the button stays visible.
    for (const Case& c : {Case{1, true, false, false}, Case{3, true, true, true}, Case{0, false, false, false},
                          Case{2, true, true, false}, Case{3, true, true, true}, Case{2, true, true, false}}) {
        SCOPED_TRACE(int(c.state));
        hook->SetState(c.state);
        EXPECT_EQ(button->activeSelf(), c.shown);
        // Whether a hidden button is enabled is left open.
        if (c.shown) {
            EXPECT_EQ(buttonEvent()->enabled(), c.enabled);
        }
        EXPECT_EQ(highlighted(), c.light);
    }
    // One report for each SetState call, in the order of the cases.
    EXPECT_EQ(receiver->states, (std::vector<int>{1, 3, 0, 2, 3, 2}));
    // Other values only pass to the receiver.
    hook->SetState(11);
    // Still visible from the last case, state 2, since 11 changes nothing on the button.
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(receiver->states.back(), 11);
}

TEST_F(FunctionNotifyTest, TimedStatesGoBackToEnabled) {
    // The revert is due at 2.0 s: the first look comes at about 1.9 s, the second at about 2.1 s.
    // The margin of 0.1 s is three frames of 1/30 s.
    hook->SetState(1, 2.0f);
    app->advance(1.9);
    EXPECT_FALSE(buttonEvent()->enabled());
    app->advance(0.2);
    EXPECT_TRUE(buttonEvent()->enabled());
    EXPECT_EQ(hook->State(), 2);
    // A time of 0 means the state stays; 3 s is longer than the earlier timer, so a leftover of it
    // would show. The third argument sets isClientControl.
    hook->SetState(3, 0.0f, true);
    app->advance(3);
    EXPECT_EQ(hook->State(), 3) << "no time: no unlock";
    EXPECT_TRUE(hook->isClientControl);
    // A lock is state 1 with a timer: it replaces the highlighted state 3, and when it ends the
    // hook goes to 2 and not back to 3.
    hook->LockState(1.0f);
    EXPECT_EQ(hook->State(), 1);
    app->advance(1.1);
    EXPECT_EQ(hook->State(), 2);
}

TEST_F(FunctionNotifyTest, TheWorldMapAndTheExpeditionHideSomeButtons) {
    // The world map rule looks at the button's key event, the expedition rule further down at the
    // node's name.
    buttonEvent()->keyEvent = 60029;
    GameCache::IsWorldMap = true;
    // State 3 normally shows the button, so its being hidden here comes from the flag.
    hook->SetState(3);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(highlighted()) << "hidden with its highlight made";
    GameCache::IsWorldMap = false;
    // Clearing the flag alone is not what is tested: the state is set again, and that call shows
    // the button.
    hook->SetState(2);
    EXPECT_TRUE(button->activeSelf());
    button->setName("Button - 9");
    GameCache::IsYuanZhen = true;
    hook->SetState(2);
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(FunctionNotifyTest, AnArrowPointsAwayFromTheNearestEdge) {
    struct Case {
        float x, y;
        Direction d;
    };
    // The points are on a 1280×720 screen with y counted from the bottom, so {100, 500} lies 720 -
    // 500 = 220 below the top.
    const Case cases[] = {
        {100, 500, Direction::Left},   // 100 from the left, 220 from the top
        {640, 360, Direction::Up},     // the centre: ties go up or down
        {1200, 400, Direction::Right}, // 80 from the right
        {600, 30, Direction::Down},    // 30 from the bottom
        {700, 700, Direction::Up},     // 20 from the top
    };
    for (const Case& c : cases) EXPECT_EQ(FunctionNotify::arrowDirection(c.x, c.y, 1280, 720), c.d) << c.x << "," << c.y;
}

TEST_F(FunctionNotifyTest, APointerStepShowsItsArrowAndThePressHandsItBack) {
    // The target 60006 is the screen that the last check of this test expects to be open.
    pointerStep(31, 4, 2, "60006");
    platform::Node* arrow = hook->notifyGameObject();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->parent(), screen) << "moved under the nearest panel";
    // At the widget's top edge: half the collider's height up.
    EXPECT_NEAR(arrow->position().y, button->transformPoint({0, 0.5f, 0}).y, 0.01);
    // The arrow is compared with the button in world positions, as the two have different parents.
    EXPECT_NEAR(arrow->position().x, button->position().x, 0.01);
    auto* balloon = arrow->getComponentInChildren<Balloon>(true);
    ASSERT_NE(balloon, nullptr);
    // The balloon gets the button itself as its target, not the arrow that carries it.
    EXPECT_EQ(balloon->target, button);
    ASSERT_TRUE(balloon->item);
    EXPECT_EQ(balloon->item->Id, 31);
    EXPECT_EQ(engine().actives().size(), 1u);

    // Stands for the player's press, sent through the button's event script so that the path from
    // button to hook is tested too.
    buttonEvent()->notifyMessage();
    app->step();
    EXPECT_EQ(hook->notifyGameObject(), nullptr);
    EXPECT_EQ(hook->guideItem(), nullptr);
    EXPECT_TRUE(engine().actives().empty()) << "handed back";
    // The step is recorded as triggered besides leaving the active list, so both are checked.
    EXPECT_EQ(engine().triggeredIds(), std::vector<std::int32_t>{31});
    EXPECT_NE(sm->getSceneViewer(60006), nullptr) << "the step's target opened";
}

TEST_F(FunctionNotifyTest, FingersAndTargetsThatShowNothing) {
    // A finger has no automatic direction; a target outside the tables is not followed.
    pointerStep(40, 11, 0, "12345");
    // Nothing is drawn, yet the hook still takes the step's type as its state, 11.
    EXPECT_EQ(hook->notifyGameObject(), nullptr);
    EXPECT_EQ(hook->State(), 11);
    // Has to exist before the call below, whose message it collects.
    platform::LogCapture log;
    // Called directly, which hands the step back without a press on the button.
    hook->CallbackNotify();
    EXPECT_TRUE(log.contains("names no screen or function: 12345"));
    // An unknown target does not keep the step alive: it is finished all the same.
    EXPECT_TRUE(engine().actives().empty());
    pointerStep(41, 11, 3);
    platform::Node* finger = hook->notifyGameObject();
    ASSERT_NE(finger, nullptr);
    // rfind from position 0 is a test for a prefix, so the node's name may have a suffix.
    EXPECT_EQ(finger->name().rfind("Guide - GoUp", 0), 0u) << finger->name();
    EXPECT_EQ(finger->parent(), screen);
    hook->CallbackNotify();
    // Checked without a frame between: the hook forgets its finger within the call.
    EXPECT_EQ(hook->notifyGameObject(), nullptr);
    // An arrow that chooses its direction finds no camera drawing a headless test's widget.
    pointerStep(42, 4, 0);
    EXPECT_EQ(hook->notifyGameObject(), nullptr);
}

TEST_F(FunctionNotifyTest, APressWithoutAStepOnlyClosesAClientHighlight) {
    // Highlights with no guide step behind it; the last argument marks the state as the client's
    // own.
    hook->SetState(3, 0, true);
    ASSERT_TRUE(highlighted());
    buttonEvent()->notifyMessage();
    EXPECT_FALSE(highlighted());
    // No step was active, so the engine must not record one as triggered.
    EXPECT_TRUE(engine().triggeredIds().empty());
}

TEST_F(FunctionNotifyTest, TheHookRegistersForItsLifeAndTakesTheTableStateWhenShownAgain) {
    EXPECT_TRUE(hook->Registed());
    EXPECT_EQ(engine().findNotify(980), hook);
    // Its function id is 0 until setGuideId(), which registers it at once, without being hidden
    // and shown.
    auto* other = screen->find("Inner/Other")->getComponent<FunctionNotify>();
    EXPECT_FALSE(other->Registed()) << "id 0 takes no part";
    other->setGuideId(980);
    EXPECT_TRUE(other->Registed());
    // A server state reaches the first hook only; the second takes it when shown again.
    engine().setFunctionStateByOnline(1, 980);
    // Both hooks now carry id 980, and the one registered first is the one that is told.
    EXPECT_EQ(hook->State(), 1);
    EXPECT_EQ(other->State(), 0);
    // Hiding and showing makes the hook read the engine's state for its function, here the 1 set
    // above.
    other->node().setActive(false);
    other->node().setActive(true);
    EXPECT_EQ(other->State(), 1);
    // Hidden and shown again, a hook re-applies the table: a client state does not last.
    engine().setFunctionState(980, 2, 0);
    // This changes the hook's current state but not the table's 1, which is what returns below.
    EXPECT_EQ(hook->State(), 2);
    button->setActive(false);
    button->setActive(true);
    EXPECT_EQ(hook->State(), 1);
    // Destroyed, it leaves the engine and its highlight goes.
    hook->SetState(3);
    ASSERT_TRUE(highlighted());
    button->destroy();
    app->step();
    // With the first hook gone, the lookup finds the second one, which kept its registration under
    // the same id.
    EXPECT_EQ(engine().findNotify(980), other);
    EXPECT_FALSE(highlighted());
}

}  // namespace
}  // namespace tk::test
