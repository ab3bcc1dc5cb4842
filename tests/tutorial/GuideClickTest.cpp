// The guide click pointer over a widget of the screen that asked for it, its press pulse, the
// click it passes on, and the text balloon of the guide arrows.

#include "TutorialFixture.h"

#include "framework/widgets/GuideNotify.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/res/Templates.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "tutorial/GuideClickView.h"
#include "tutorial/GuideViewScript.h"

namespace tk::test {
namespace {

using com::varn::tutorial::GuideClickView;
using com::varn::tutorial::GuideViewScript;

// Scene id of the holder screen. SetUp adds a table row that ties it to the test/Holder template,
// and loadScene finds the screen through that row.
constexpr int kHolder = 60998;

// Points at the running test's log and owns nothing. Sink and Hook are registered by class name
// and get no reference to the fixture, so they reach its log through this global. While it is
// null, notes are dropped.
std::vector<std::string>* journal = nullptr;
void note(const std::string& what) {
    if (journal) journal->push_back(what);
}

// What a widget's own handlers and its receiver hear.
class Sink : public platform::Component {
    // Messages find a handler by these strings, so the names set on the button ("OnHit") and the
    // tab ("OnTab") below must match them exactly.
    TK_MESSAGES(Sink, platform::Component) {
        t.on("OnHit", &Sink::OnHit);
        t.on("OnTab", &Sink::OnTab);
        t.on("OnPress", &Sink::OnPress);
        t.on("OnClick", &Sink::OnClick);
    }
    // The argument is written into the journal as well, so a case proves that the key or index set
    // on the widget arrived and not just that some call was made.
    void OnHit(int key) { note("hit " + std::to_string(key)); }
    void OnTab(int index) { note("tab " + std::to_string(index)); }
    void OnPress(bool down) { note(down ? "press down" : "press up"); }
    void OnClick() { note("click"); }
};

// The widget's guide hook.
class Hook : public platform::Component, public com::varn::manager::iGuideNotify {
    TK_MESSAGES(Hook, platform::Component) {}
    void CallbackNotify() override { note("hook"); }
    void setGuideId(int) override {}
};

// Fixture with one loaded holder screen, under which each test builds its target widgets. What the
// widgets hear collects in log in order of arrival, so tests compare both content and sequence.
class GuideClickTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        journal = &log;
        app->classes().add<Sink>("Sink");
        app->classes().add<Hook>("Hook");
        // The components are named by class, as in shipped templates. The holder node has no Sink,
        // so a message sent to it leaves no trace in the journal.
        app->writeAsset("templates/test/Holder.json", R"({"name": "Holder",
            "components": [{"class": "FixtureScreen"}, {"class": "UIPanel"}],
            "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
        // setRows takes a whole list, so the new row is appended to a copy of the present rows;
        // passing it alone would lose the rows set up by the base fixture.
        auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
        rows.push_back(makeRow({kHolder, 1}, "test/Holder"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        holder = sm->loadScene(kHolder);
        // A fatal failure here keeps the test body from running, so the tests use holder without
        // checking it again.
        ASSERT_NE(holder, nullptr);
        app->step();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a late message is dropped, and the global
        // never outlives the log it points to.
        journal = nullptr;
        TutorialTest::TearDown();
    }
    // A widget of the holder at (200, -100) with a collider of 120 x 50 around (5, 3).
    platform::Node& widget(const std::string& name, bool collider = true) {
        platform::Node& w = holder->node().createChild(name);
        w.setLocalPosition({200, -100, 0});
        if (collider) {
            auto& c = w.addComponent<platform::ui::BoxCollider>();
            c.center = {5, 3, 0};
            c.size = {120, 50, 0};
        }
        // Sink and Hook sit on the target node itself, so a click passed on to the widget and the
        // call to its guide hook end up in the same journal.
        w.addComponent<Sink>();
        w.addComponent<Hook>();
        return w;
    }
    // Looked up afresh on each call and null once the pointer has closed, so the tests also use it
    // to check for closing. Don't keep the result across a tap.
    GuideClickView* pointer() const { return sm->getSceneViewer<GuideClickView>(screens::kGuideClick); }

    SceneViewer* holder = nullptr;
    std::vector<std::string> log;
};

TEST_F(GuideClickTest, ThePointerTakesThePlaceAndShapeOfTheWidget) {
    platform::Node& target = widget("Target");
    holder->SetGuideClickNotify(&target);
    app->step();
    GuideClickView* view = pointer();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(holder->guideClickView(), view);
    EXPECT_EQ(view->parentView(), holder);
    EXPECT_EQ(view->Target(), &target);
    const platform::Vec3 at = view->offset->position();
    EXPECT_NEAR(at.x, target.position().x, 0.5);
    EXPECT_NEAR(at.y, target.position().y, 0.5);
    EXPECT_EQ(view->offset->localPosition().z, 0);
    // The x and y of the centre come from the widget's collider, while z becomes -10 although the
    // widget's is 0.
    EXPECT_EQ(view->col->center, (platform::Vec3{5, 3, -10}));
    EXPECT_EQ(view->col->size, (platform::Vec3{120, 50, 0}));

    // A widget without a collider keeps the template's touch area, over the widget's place.
    platform::Node& plain = widget("Plain", false);
    plain.setLocalPosition({-150, 80, 0});
    // The open pointer is aimed at another widget without going through the holder again. The
    // place is handed over as a screen point, hence the tolerance of half a unit in the position
    // checks.
    view->SetTraget(&plain, ui->worldToScreen(plain.position()));
    EXPECT_EQ(view->col->size, (platform::Vec3{120, 50, 0}));
    EXPECT_NEAR(view->offset->position().x, plain.position().x, 0.5);
    EXPECT_NEAR(view->offset->position().y, plain.position().y, 0.5);

    // A button of the toolkit: a unit collider on a node whose scale is its size, 90 x 40. The
    // touch area is the button as it stands on screen, not one unit at its centre.
    platform::Node& button = widget("Button");
    button.setLocalScale({90, 40, 1});
    auto* box = button.getComponent<platform::ui::BoxCollider>();
    box->center = {0.1f, 0, 0};
    box->size = {1, 1, 0};
    view->SetTraget(&button, ui->worldToScreen(button.position()));
    EXPECT_NEAR(view->col->size.x, 90, 0.01);
    EXPECT_NEAR(view->col->size.y, 40, 0.01);
    // The centre is scaled like the size: 0.1 of a unit times the scale of 90 gives 9, just as 1 x
    // 1 becomes 90 x 40. 0.1f is not exact, so the check is not for equality.
    EXPECT_NEAR(view->col->center.x, 9, 0.01);
    EXPECT_EQ(view->col->center.z, -10);
}

TEST_F(GuideClickTest, AClickClosesThePointerAndPassesItOnThenTellsTheHook) {
    struct Case {
        const char* kind;
        // The complete journal from the tap to the end of the next frame, in order. An extra,
        // missing or swapped entry fails the case.
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        // The button's release sends its handler and tells its hook; the pointer tells it too.
        {"button", {"hit 7", "hook", "hook"}},
        {"tab", {"tab 3", "hook"}},
        {"check box", {"click", "hook"}},
        {"plain", {"press up", "hook"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Earlier targets stay under the holder at the same position, so each case numbers its
        // widget to keep the names distinct.
        platform::Node& target = widget("Target" + std::to_string(++n));
        const std::string kind = c.kind;
        if (kind == "button") {
            auto& b = target.addComponent<com::varn::manager::UIButtonEventScript>();
            // The widget is its own receiver, so its Sink gets OnHit with keyEvent and writes "hit
            // 7".
            b.receiver = &target;
            b.functionName = "OnHit";
            b.keyEvent = 7;
        } else if (kind == "tab") {
            auto& tab = target.addComponent<com::varn::manager::NavipaneItem>();
            tab.setEventReceiver(&target);
            tab.setEventFunctionName("OnTab");
            tab.setIndex(3);
        } else if (kind == "check box") {
            // The check box reports to the holder, which has no Sink. The expected "click" is
            // therefore the one that reaches the widget itself.
            target.addComponent<platform::ui::UICheckbox>().eventReceiver = &holder->node();
        }
        app->step();
        holder->SetGuideClickNotify(&target);
        app->step();
        ASSERT_NE(pointer(), nullptr);
        // Drops whatever was noted while the widget and the pointer were set up, so only the
        // effects of the tap are compared.
        log.clear();
        ASSERT_EQ(app->tap("UI Root/GuideClick/Offset/Touch"), "");
        app->step();
        EXPECT_EQ(log, c.heard);
        EXPECT_EQ(pointer(), nullptr);
        // The holder must let go of the view too; otherwise it would keep a pointer to a closed
        // screen.
        EXPECT_EQ(holder->guideClickView(), nullptr);
        app->advance(0.6);
    }
}

TEST_F(GuideClickTest, APressPulsesAndTheClickFollowsOnRelease) {
    platform::Node& target = widget("Target");
    holder->SetGuideClickNotify(&target);
    app->step();
    ASSERT_NE(pointer(), nullptr);
    // This lookup starts its path at Manager, while tap starts at UI Root and visible below it.
    platform::Node* touch = app->node("Manager/UI Root/GuideClick/Offset/Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_FALSE(visible("GuideClick/Offset/Pulse"));
    // Taken once and used for both press and release, so the finger does not move between them.
    const auto at = ui->screenPointOf(*touch);
    ui->pressAt(0, at);
    app->step();
    EXPECT_TRUE(visible("GuideClick/Offset/Pulse"));
    // Two beats of 0.15 s, then it stays 0.2 s.
    app->advance(0.4, 0.05);
    EXPECT_TRUE(visible("GuideClick/Offset/Pulse"));
    // The pulse lasts 2 x 0.15 + 0.2 = 0.5 s. The check after 0.4 s falls inside it and the one
    // after 0.6 s in total falls past it.
    app->advance(0.2, 0.05);
    EXPECT_FALSE(visible("GuideClick/Offset/Pulse"));
    // The finger is still down and the widget has heard nothing, not even "press down". The pulse
    // running out does not count as a click; the release triggers it.
    EXPECT_TRUE(log.empty());
    ui->releaseAt(0, at);
    app->step();
    EXPECT_EQ(log, (std::vector<std::string>{"press up", "hook"}));
    EXPECT_EQ(pointer(), nullptr);
}

TEST_F(GuideClickTest, AnArrowsBalloonFitsItsBackgroundToTheMessage) {
    auto item = std::make_shared<GuideItem>();
    item->Message = "一二三四五";  // 80 units at the balloon's size 16
    struct Case {
        const char* arrow;
        platform::Vec3 halves;
    };
    const Case cases[] = {
        {"Up", {75, 36, 1}},     // across: each half 80 / 2 + 35
        {"Down", {75, 36, 1}},
        {"Left", {36, 172, 1}},  // along: each half 80 + 92 (turned a quarter, each as high as the balloon)
        {"Right", {36, 172, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        platform::Node* made =
            app->templates().instantiate(std::string("Prefabs/guide/Guide - ") + c.arrow, &holder->node());
        ASSERT_NE(made, nullptr);
        auto* balloon = made->getComponentInChildren<GuideViewScript>(true);
        ASSERT_NE(balloon, nullptr);
        // The setters are called through the interface, while the results are read from the
        // class's own fields.
        com::varn::manager::targets::IGuideViewScript& face = *balloon;
        face.setGuideTarget(&holder->node());
        // No frame runs between this call and the checks, so the text and both background halves
        // must be set before it returns.
        face.setGuideItem(item);
        EXPECT_EQ(balloon->labelMsg->text, "一二三四五");
        EXPECT_EQ(balloon->spriteBackgroundLeft->node().localScale(), c.halves);
        EXPECT_EQ(balloon->spriteBackgroundRight->node().localScale(), c.halves);
        EXPECT_EQ(balloon->guideTarget.get(), &holder->node());
        // The place is taken as a local position under the parent node, with no conversion from
        // screen or world.
        balloon->setTarget({30, 40, 0});
        EXPECT_EQ(balloon->node().localPosition(), (platform::Vec3{30, 40, 0}));
        made->destroy();
    }
}

}  // namespace
}  // namespace tk::test
