/*
 * Runs the small visual effects and press handlers on a simulated clock and checks what they leave
 * on their nodes: position, alpha, colour, sprite name or active state. The EffectsTest cases add
 * components in code, while the EffectTemplatesTest cases write a JSON template, instantiate it
 * and let the template's fields configure the component. After that a test sends a message, taps
 * or moves the clock by amounts chosen around the effect's own durations. Handlers that report to
 * a receiver are read back through the fixture's log, which has to be cleared before it is used
 * for a new check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/widgets/PressHandlers.h"
#include "framework/widgets/Scrollable.h"
#include "framework/widgets/UIEffects.h"
#include "framework/widgets/WidgetClasses.h"
#include "framework/widgets/WidgetsFixture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIClasses.h"

namespace tk::test {
namespace {

using namespace com::varn::manager;
namespace tw = platform::tween;

class EffectsTest : public WidgetsTest {
protected:
    // A label of one line (scale 20; an ASCII character measures half the scale) in a clip window.
    platform::ui::Label& clipped(const std::string& text, float windowW, float windowH) {
        platform::Node& p = root->createChild("Clip");
        auto& panel = p.addComponent<platform::ui::Panel>();
        panel.setClipping(platform::ui::Clipping::SoftClip);
        panel.setClipRange({0, 0, windowW, windowH});
        platform::Node& n = p.createChild("Text");
        n.setLocalScale({20, 20, 1});
        // The resting x is 5 and not 0, so a text that returns to its start can be told from one
        // that is simply reset to zero.
        n.setLocalPosition({5, 0, 0});
        auto& l = n.addComponent<platform::ui::Label>();
        l.setText(text);
        return l;
    }
};

TEST_F(EffectsTest, TooWideTextScrollsWaitsAndScrollsAgain) {
    platform::ui::Label& l = clipped(std::string(30, 'x'), 200, 40);  // 300 units wide
    // The label's rect is in units of its own scale: 15 wide times 20 gives 300.
    ASSERT_EQ(l.localRect().width() * 20, 300.0f);
    auto& s = l.node().addComponent<Scrollable>();
    s.vertical = false;
    t.step();
    t.advance(1.1);  // the first check
    EXPECT_TRUE(s.isScroll());
    t.advance(1.1);  // one line: one moveDuration
    // The text ends 20 units past its overflow, so it travels 120 and stops at 5 - 120 = -115.
    EXPECT_NEAR(l.node().localPosition().x, 5 - 120, 0.5) << "300 - 200 + 20";
    t.advance(1.0);
    EXPECT_NEAR(l.node().localPosition().x, 5 - 120, 0.5) << "waiting";
    // By now the pause is over. An x strictly between -115 and 5 means the text went back to its
    // start and is on its way again.
    t.advance(1.5);
    EXPECT_LT(l.node().localPosition().x, 5.0f);
    EXPECT_GT(l.node().localPosition().x, 5 - 120.0f) << "scrolling again from the start";
}

TEST_F(EffectsTest, FittingTextStandsStillAndANewTextIsMeasuredAgain) {
    platform::ui::Label& l = clipped("short", 200, 40);  // 100 units
    auto& s = l.node().addComponent<Scrollable>();
    s.vertical = false;
    t.step();
    // Looks once a second for eight seconds, so a scroll begun by any later check would show as
    // well.
    for (int i = 0; i < 8; ++i) {
        t.advance(1.0);
        EXPECT_EQ(l.node().localPosition().x, 5.0f) << i;
    }
    l.setText(std::string(30, 'x'));
    // Nothing tells the component about the new text. The wait gives its own repeated check time
    // to notice the change and begin moving.
    t.advance(2.5);
    EXPECT_TRUE(s.isScroll());
    EXPECT_LT(l.node().localPosition().x, 5.0f);
    l.setText("short");
    t.advance(1.2);
    EXPECT_FALSE(s.isScroll()) << "the shorter text is measured again";
    // Position is checked only after a longer wait, well after the scroll has been called off, and
    // must be the original 5.
    t.advance(5.0);
    EXPECT_EQ(l.node().localPosition().x, 5.0f);

    platform::Node& plain = root->createChild("NoClip");
    // The panel keeps its default clipping, so there is no window to compare the text with.
    plain.addComponent<platform::ui::Panel>();
    auto& none = plain.createChild("L").addComponent<Scrollable>();
    none.node().addComponent<platform::ui::Label>();
    t.step();
    EXPECT_FALSE(none.isValid()) << "a panel without clipping: nothing";
}

TEST_F(EffectsTest, TweenAnimReplacesItsAlphaTween) {
    platform::Node& n = root->createChild("Fade");
    n.addComponent<platform::ui::Sprite>();
    auto& anim = n.addComponent<TweenAnim>();
    anim.alphaAcivate(0.5f);
    // The second call comes before any frame has run, so the first tween is still there to be
    // replaced.
    anim.alphaAcivate(0.5f);
    // The count is taken after a frame, by which time a replaced tween must be gone. Two left over
    // would both write the same alpha.
    t.step();
    EXPECT_EQ(n.getComponents<tw::TweenAlpha>().size(), 1u);
    anim.alphaDeactivate(0.3f);
    t.step();
    EXPECT_EQ(n.getComponents<tw::TweenAlpha>().size(), 1u);
    // 0.5 s covers the whole fade of 0.3 s, and the node is switched off at its end.
    t.advance(0.5);
    EXPECT_FALSE(n.activeSelf()) << "the fade out ends deactivated";
}

TEST_F(EffectsTest, PressHandlersAndTheSideShake) {
    platform::Node& rowNode = touchable("Row");
    auto& row = rowNode.addComponent<IndexScript>();
    row.mParnt = receiver;
    row.setIndex(4);
    tap(rowNode);
    // A tap is a press and a release, so a single entry shows that the release sends nothing.
    EXPECT_EQ(log, std::vector<std::string>{"OnIndex 4"}) << "on press only";

    platform::Node& menu = root->createChild("Menu");
    platform::Node& closer = touchable("Closer", {0, -100, 0});
    closer.addComponent<CloseMenuScript>();
    // The menu pointer is still null for this first tap, and the handler has to tolerate that.
    tap(closer);
    EXPECT_TRUE(menu.activeSelf()) << "without a menu presses are ignored";
    closer.getComponent<CloseMenuScript>()->menu = &menu;
    t.advance(1.0);
    tap(closer);
    EXPECT_FALSE(menu.activeSelf());

    // The loop below stops at the first log entry, so the entry left by the row's tap has to go
    // first.
    log.clear();
    platform::Node& shaken = root->createChild("Shaken");
    auto& shake = shaken.addComponent<OffsetMoveScript>();
    shake.receiver = receiver;
    t.step();
    shake.OnShine(true);
    std::vector<float> xs;
    // Gives the shake at most 120 frames of 0.01 s, or 1.2 s, and leaves as soon as the receiver
    // is told.
    for (int i = 0; i < 120 && log.empty(); ++i) {
        t.step(0.01);
        // Only changes are kept, so the result does not depend on how many frames each offset
        // lasts. The first value is stored whatever it is, so the shake must already stand at -10
        // after one frame.
        if (xs.empty() || xs.back() != shaken.localPosition().x) xs.push_back(shaken.localPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{-10, -20, -30, -40, -50, -60, -70, -80, -90, 0}));
    EXPECT_EQ(log, std::vector<std::string>{"OnUpdateOffset"});
}

TEST_F(EffectsTest, StepTweenSpeedsUpAroundItsEventFactor) {
    platform::Node& n = root->createChild("Step");
    auto& step = n.addComponent<TweenPositionStep>();
    step.from = {0, 0, 0};
    step.to = {100, 0, 0};
    step.duration = 2;
    // The event factor is a share of the way, not a time: 0.5 is halfway through the tween.
    step.eventFactor = 0.5f;
    step.play(true);
    t.advance(0.6);
    EXPECT_FLOAT_EQ(step.duration, 2.0f) << "factor 0.3: still slow";
    // 0.8 s of 2 s is factor 0.4, which is already near enough to 0.5 to switch the duration to
    // 0.5 s.
    t.advance(0.2);
    EXPECT_FLOAT_EQ(step.duration, 0.5f);
    // At most 0.6 of the way is left, which takes 0.6 * 0.5 = 0.3 s at the new speed, so 0.4 s is
    // enough to finish. At the old speed it would take 1.2 s.
    t.advance(0.4);
    EXPECT_FALSE(step.enabled()) << "the rest ran four times faster";
    EXPECT_EQ(n.localPosition().x, 100.0f);
}

TEST_F(EffectsTest, FrameAnimationRunsTopRowFirstAndLoopsOrFades) {
    for (int type : {UIUVAnimation::Loop, UIUVAnimation::Once}) {
        platform::Node& n = root->createChild("Frames");
        auto& tex = n.addComponent<platform::ui::Texture>();
        tex.setUvRect(0, 0, 0.25f, 0.5f);
        auto& anim = n.addComponent<UIUVAnimation>();
        anim.texture = &tex;
        // A cell of 0.25 by 0.5 divides the texture into 4 columns and 2 rows, or 8 frames.
        anim.uvWidth = 0.25f;
        anim.uvHeight = 0.5f;
        anim.duration = 0.1f;
        anim.playtype = type;
        t.step(0.01);
        // The looping animation runs without this call; the single run is started through it.
        if (type == UIUVAnimation::Once) anim.ResetUIUV();
        // Each pass is slightly longer than the 0.1 s of a frame, so the index climbs by exactly
        // one and rounding cannot hold it back.
        for (int frame = 0; frame < 5; ++frame) t.advance(0.105, 0.105);
        EXPECT_EQ(anim.uvIndex(), 5);
        // Index 5 is the second cell of the second row: column 1 gives u = 0.25. v counts from the
        // bottom, so the second row is at 0 and the first at 0.5.
        EXPECT_FLOAT_EQ(tex.uvX, 0.25f);
        EXPECT_FLOAT_EQ(tex.uvY, 0.0f);
        // Three more passes go beyond the last index, 7. A loop wraps to 0 there, and a single run
        // stops and turns transparent.
        for (int frame = 5; frame < 8; ++frame) t.advance(0.105, 0.105);
        if (type == UIUVAnimation::Loop) {
            EXPECT_EQ(anim.uvIndex(), 0);
            EXPECT_FLOAT_EQ(tex.uvY, 0.5f) << "back to the top row";
        } else {
            EXPECT_FALSE(anim.isPlaying);
            EXPECT_EQ(tex.alpha(), 0.0f);
        }
        n.destroyNow();
    }
}

// The effects as templates place them: fields from the template, then the engine's calls.
class EffectTemplatesTest : public EffectsTest {
protected:
    // Templates name their components by class, such as "UISprite", so the classes must be
    // registered before anything is instantiated.
    EffectTemplatesTest() {
        platform::ui::registerUIClasses(t.classes());
        framework::registerWidgetClasses(t.classes());
    }
    platform::Node& place(const std::string& name, const std::string& json) {
        t.writeAsset("templates/test/" + name + ".json", json);
        platform::Node* n = t.templates().instantiate("test/" + name, root);
        EXPECT_NE(n, nullptr) << name;
        // One frame passes before the node is handed back, so a test starts with components that
        // have been updated once.
        t.step();
        return *n;
    }
};

TEST_F(EffectTemplatesTest, AShineBlinksItsTargetInTheShineColoursAndEndsAsItWas) {
    // Without a target the object blinks itself and takes its widget's colours; with one set in
    // the template only that target blinks.
    for (bool ownTarget : {true, false}) {
        SCOPED_TRACE(ownTarget);
        platform::Node& n = place(ownTarget ? "Shine" : "ShineStar", std::string(R"({"name": "Shine", "components": [
            {"class": "UISprite", "fields": {"spriteName": "badge", "color": [0.5, 0.5, 0.5, 1]}},
            {"class": "ShineScript", "fields": {)") + (ownTarget ? "" : R"("target": {"node": "Star"}, )") +
            R"("shineColor": [[1, 0, 0, 1], [0, 0, 1, 1]]}}],
            "children": [{"name": "Star", "components": [{"class": "UISprite", "fields": {"spriteName": "star"}}]}]})");
        auto* badge = n.getComponent<platform::ui::Sprite>();
        platform::Node* star = n.find("Star");
        ASSERT_NE(star, nullptr);
        // What the player sees of the blinking part, and the badge's colour.
        const auto seen = [&] {
            if (!ownTarget) return star->activeInHierarchy();
            return n.activeInHierarchy() && badge->enabled() && star->getComponent<platform::ui::Sprite>()->enabled();
        };
        // A run that mistook a shine colour for the widget's own would betray itself in the next
        // run, whose last value must be 0.5 again.
        for (int run = 0; run < 2; ++run) {  // a second shine runs like the first
            n.sendMessage("OnShine");
            std::vector<bool> shown;
            std::vector<float> red;
            for (int step = 1; step <= 10; ++step) {
                t.step(0.11);  // one step of the shine a frame
                shown.push_back(seen());
                // Red alone tells the three colours apart: 1 for the first shine colour, 0 for the
                // second and 0.5 for the badge's own.
                red.push_back(badge->color.r);
            }
            EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false, true, false, true, false, true}));
            if (ownTarget)
                EXPECT_EQ(red, (std::vector<float>{0, 1, 0, 1, 0, 1, 0, 1, 0, 0.5f})) << "ends in its own colour";
            else
                EXPECT_EQ(red, std::vector<float>(10, 0.5f)) << "a set target takes no colours";
            t.advance(1.0);
            EXPECT_TRUE(seen()) << "the shine is over";
        }
        n.destroyNow();
    }
}

TEST_F(EffectTemplatesTest, AnImageChangeShowsTheNextNameRoundTheListAndNothingWithoutNames) {
    platform::Node& n = place("Change", R"({"name": "Change", "components": [
        {"class": "SpriteChangeImage", "fields": {"spriteName": ["off", "on", "lit"]}}],
        "children": [{"name": "Icon", "components": [{"class": "UISprite", "fields": {"spriteName": "off"}}]}]})");
    auto* icon = n.find("Icon")->getComponent<platform::ui::Sprite>();
    std::vector<std::string> names;
    // Four calls on three names visit indices 1, 2, 0 and 1. Index 0 is what the icon shows
    // already, so starting there would make the first call look like nothing happened.
    for (int i = 0; i < 4; ++i) {
        n.sendMessage("OnChange");
        names.push_back(icon->spriteName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"on", "lit", "off", "on"})) << "the first call shows the second name";

    // The name list is left out of this template, so a call that indexed it without checking its
    // size would read past the end.
    platform::Node& bare = place("ChangeBare", R"({"name": "ChangeBare", "components": [
        {"class": "UISprite", "fields": {"spriteName": "plain"}}, {"class": "SpriteChangeImage"}]})");
    bare.sendMessage("OnChange");
    EXPECT_EQ(bare.getComponent<platform::ui::Sprite>()->spriteName, "plain");
}

TEST_F(EffectTemplatesTest, AlphaFieldsDriveTheirWidgets) {
    // An alpha script holds its first widget at its value every frame, so whatever drives the
    // field drives the widget.
    platform::Node& held = place("Alpha", R"({"name": "Alpha", "components": [
        {"class": "AlphaScript", "fields": {"mAlphaValue": 0.4}}],
        "children": [{"name": "Text", "components": [{"class": "UILabel"}]}]})");
    auto* text = held.find("Text")->getComponent<platform::ui::Label>();
    t.step();
    EXPECT_FLOAT_EQ(text->alpha(), 0.4f);
    // Both the widget and the field change before the next frame. Only the field's 0.7 may
    // survive, since the script writes it over whatever was set directly.
    text->setAlpha(1);
    held.getComponent<AlphaScript>()->mAlphaValue = 0.7f;
    t.step();
    EXPECT_FLOAT_EQ(text->alpha(), 0.7f);

    // A group alpha sets the listed widgets that still exist, and only those.
    platform::Node& group = place("Group", R"({"name": "Group", "components": [
        {"class": "SAlphaScript", "fields": {"wids": [{"component": "A"}, {"component": "B"}]}}],
        "children": [{"name": "A", "components": [{"class": "UISprite"}]},
                     {"name": "B", "components": [{"class": "UILabel"}]},
                     {"name": "C", "components": [{"class": "UISprite"}]}]})");
    auto* rows = group.getComponent<SAlphaScript>();
    auto* a = group.find("A")->getComponent<platform::ui::Widget>();
    auto* c = group.find("C")->getComponent<platform::ui::Widget>();
    rows->setAlphaValue(0.2f);
    EXPECT_FLOAT_EQ(a->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(group.find("B")->getComponent<platform::ui::Widget>()->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(c->alpha(), 1.0f) << "not in the list";
    // The list still has its entry for B, so the next call must pass over a widget that no longer
    // exists.
    group.find("B")->destroyNow();
    rows->setAlphaValue(1);
    EXPECT_FLOAT_EQ(a->alpha(), 1.0f);
}

}  // namespace
}  // namespace tk::test
