/*
 * Exercises two kinds of radio control: navigation tabs and the toolkit's check boxes, the latter
 * also through a selector and an attribute panel that work on them. The fixtures build the
 * controls under root and point them at a shared receiver whose calls land in log, so the tests
 * read the number and order of calls there. Check boxes take up their starting state once time
 * first moves, so their tests step before they act and clear log where the start could have
 * written to it.
 */
#include "framework/Color_.h"
#include "framework/widgets/CheckBoxes.h"
#include "framework/widgets/NavipaneItem.h"
#include "platform/ui/Controls.h"
#include "framework/widgets/WidgetsFixture.h"

namespace tk::test {
namespace {

using com::varn::manager::AttributeUiSetScript;
using com::varn::manager::NavipaneItem;
using com::varn::manager::UICheckBoxSelector;
using platform::ui::UICheckbox;

// ---- navigation tabs ----

class Tabs : public WidgetsTest {
protected:
    Tabs() {
        group = &root->createChild("Tabs");
        for (int i = 0; i < 3; ++i) {
            platform::Node& n = group->createChild("Tab" + std::to_string(i));
            auto& tab = n.addComponent<NavipaneItem>();
            tab.labelName = &n.createChild("Label").addComponent<platform::ui::Label>();
            tab.labelName->node().setLocalScale({32, 32, 1});  // the frame's tabs are sized 32
            tab.spriteBackground = &n.addComponent<platform::ui::Sprite>();
            tab.radioButtonRoot = group;
            tab.setEventReceiver(receiver);
            tab.setEventFunctionName("OnSwitch");
            tab.setIndex(i);
            tabs.push_back(&tab);
        }
    }
    // Says "on" only when the label has both grown to 40 and turned blue, so a half-styled tab
    // reads as "off". The sprite name goes in front, so that a wrong background fails the
    // comparison too.
    std::string look(const NavipaneItem& tab) const {
        const bool big = tab.labelName->node().localScale() == platform::Vec3{40, 40, 1};
        const bool blue = tab.labelName->color == com::varn::manager::Color_::GetColor(0, 126, 234, 255);
        return tab.spriteBackground->spriteName + (big && blue ? " on" : " off");
    }
    platform::Node* group = nullptr;
    std::vector<NavipaneItem*> tabs;
};

TEST_F(Tabs, CheckingOneUnchecksItsGroupAndCallsTheReceiverOnce) {
    tabs[0]->check(true, false);
    EXPECT_TRUE(log.empty()) << "a silent check calls nothing";
    // Unlike check with false, setIsChecked calls the receiver and hands it the index given in the
    // fixture, hence the 2. Tab 0 is unchecked without a call of its own.
    tabs[2]->setIsChecked(true);
    EXPECT_EQ(log, (std::vector<std::string>{"OnSwitch 2"}));
    EXPECT_FALSE(tabs[0]->isChecked());
    EXPECT_EQ(look(*tabs[0]), "500010 off");
    EXPECT_EQ(look(*tabs[2]), "500011 on");

    // A scale that neither style uses serves as a tracer: restyling the tab would overwrite it
    // with 40 or 32.
    tabs[2]->labelName->node().setLocalScale({1, 1, 1});
    tabs[2]->setIsChecked(true);
    EXPECT_EQ(log.size(), 1u) << "an already checked tab sends nothing";
    EXPECT_EQ(tabs[2]->labelName->node().localScale(), (platform::Vec3{1, 1, 1})) << "and is not restyled";
}

TEST_F(Tabs, TabsNamingAnotherRootKeepTheirState) {
    platform::Node& other = root->createChild("Other");
    // Membership goes by the root a tab names, not by its place in the tree: tab 1 is still a
    // child of group here, yet checking tab 0 leaves it alone.
    tabs[1]->radioButtonRoot = &other;
    tabs[1]->check(true, false);
    tabs[0]->check(true, false);
    EXPECT_TRUE(tabs[1]->isChecked());
    tabs[1]->node().setActive(false);
    tabs[1]->radioButtonRoot = group;
    tabs[2]->check(true, false);
    EXPECT_FALSE(tabs[1]->isChecked()) << "inactive members of the group are unchecked too";
}

TEST_F(Tabs, ClicksTellTheGuideFirstAndADisabledTabIgnoresThem) {
    tabs[1]->setNotify(tabs[1]->node().addComponent<GuideHook>(&log).ref());
    tabs[1]->OnClick();
    EXPECT_EQ(log, (std::vector<std::string>{"guide", "OnSwitch 1"}));
    log.clear();
    tabs[0]->setEnabled(false);
    // The disabled tab gets a hook as well, so the empty log shows that its click is dropped
    // before both the hook and the receiver.
    tabs[0]->setNotify(tabs[0]->node().addComponent<GuideHook>(&log).ref());
    tabs[0]->OnClick();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tabs[0]->isChecked());
}

// ---- check boxes, as the game uses the toolkit's ----

class CheckBoxes : public WidgetsTest {
protected:
    // Boxes are 100 wide and stand 120 apart, starting at x = -400, so a tap on one cannot land on
    // its neighbour. This holds only while boxes counts up with each call.
    UICheckbox& box(const std::string& name, platform::Node& parent, bool startsChecked = false) {
        platform::Node& n = parent.createChild(name);
        n.setLocalPosition({-400 + 120.0f * static_cast<float>(boxes++), 0, 0});
        n.setLocalScale({100, 40, 1});
        n.addComponent<platform::ui::Sprite>().spriteName = name;
        n.addComponent<platform::ui::BoxCollider>();
        platform::Node& mark = n.createChild("Mark");
        auto& b = n.addComponent<UICheckbox>();
        b.checkSprite = &mark.addComponent<platform::ui::Sprite>();
        b.startsChecked = startsChecked;
        b.eventReceiver = receiver;
        return b;
    }
    int boxes = 0;
};

TEST_F(CheckBoxes, RadioSiblingsIncludingInactiveOnesAreUncheckedSilently) {
    platform::Node& group = root->createChild("Group");
    UICheckbox& a = box("A", group, true);
    UICheckbox& b = box("B", group);
    UICheckbox& c = box("C", group);
    for (UICheckbox* x : {&a, &b, &c}) x->radioButtonRoot = &group;
    t.step();
    log.clear();
    c.Set(true, false);
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(log.empty());
    c.node().setActive(false);

    tap(b.node());
    EXPECT_EQ(log, (std::vector<std::string>{"OnActivate true"})) << "only the clicked box reports";
    EXPECT_TRUE(b.isChecked());
    EXPECT_FALSE(a.isChecked());
    EXPECT_FALSE(c.isChecked()) << "the inactive sibling is unchecked as well";

    log.clear();
    tap(b.node());
    EXPECT_TRUE(b.isChecked()) << "a click only checks";
    EXPECT_EQ(log, (std::vector<std::string>{"OnActivate true"})) << "and reports true again";

    b.setChecked(false);
    EXPECT_TRUE(b.isChecked()) << "a radio member may not be unchecked";
    // isOnlyChecked is what refuses the uncheck: radioButtonRoot is still set when the second
    // setChecked(false) goes through and reports.
    b.isOnlyChecked = false;
    b.setChecked(false);
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(log.back(), "OnActivate false");
}

TEST_F(CheckBoxes, SilentSetMovesTheMarkAndTellsTheHooksButSendsNothing) {
    UICheckbox& b = box("B", *root);
    std::vector<bool> changes;
    b.onStateChange = [&](bool v) { changes.push_back(v); };
    b.notify = [&] { log.push_back("guide"); };
    // With no fade to wait for, the mark has its full alpha as soon as Set returns; no step comes
    // between Set and the alpha check.
    b.instantTween = true;
    t.step();
    EXPECT_TRUE(log.empty()) << "starting unchecked with isOnlyChecked reports nothing";
    b.Set(true, false);
    EXPECT_EQ(log, (std::vector<std::string>{"guide"}));
    // The false comes from the first step, when the box takes up its unchecked state.
    // onStateChange hears of that, while notify and the receiver do not.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(b.checkSprite->alpha(), 1);
}

TEST_F(CheckBoxes, TheMarkFadesOverAFewFramesUnlessInstant) {
    UICheckbox& b = box("B", *root);
    t.advance(0.3);
    EXPECT_FLOAT_EQ(b.checkSprite->alpha(), 0) << "the start fades the mark out";
    b.Set(true, true);
    // 0.05 s is short enough to catch the fade under way, and the 0.3 s used around it is long
    // enough to finish it.
    t.step(0.05);
    const float mid = b.checkSprite->alpha();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    t.advance(0.3);
    EXPECT_FLOAT_EQ(b.checkSprite->alpha(), 1);

    b.checkSpriteAlphaAnimation = false;
    b.Set(false, false);
    EXPECT_FALSE(b.checkSprite->node().activeSelf()) << "without fading the mark's object is switched off";
}

TEST_F(CheckBoxes, SelectorCallsWithItsNumberForCheckAndUncheck) {
    UICheckbox& b = box("B", *root);
    b.eventReceiver = nullptr;
    // With isOnlyChecked off a tap toggles the box, so the two taps below are a check and an
    // uncheck. Both pass keyEvent, 3, and not the new state.
    b.isOnlyChecked = false;
    auto& sel = b.node().addComponent<UICheckBoxSelector>();
    sel.eventReceiver = receiver;
    sel.functionName = "OnHit";
    sel.keyEvent = 3;
    t.step();
    log.clear();
    tap(b.node());
    tap(b.node());
    EXPECT_EQ(log, (std::vector<std::string>{"OnHit 3", "OnHit 3"}));
    sel.functionName.clear();
    tap(b.node());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(CheckBoxes, AttributePanelSwitchesItsTwoTabs) {
    platform::Node& panelNode = root->createChild("Attr");
    // The boxes start the other way round from what the panel selects, so the checks after the
    // step show that its start checks the first and unchecks the second. No radioButtonRoot is set
    // here: it is the panel that keeps the two exclusive.
    UICheckbox& first = box("T0", panelNode, false);
    UICheckbox& second = box("T1", panelNode, true);
    for (UICheckbox* x : {&first, &second}) {
        x->eventReceiver = nullptr;
        x->node().createChild("Text").addComponent<platform::ui::Label>();
    }
    auto& panel = panelNode.addComponent<AttributeUiSetScript>();
    t.step();
    EXPECT_EQ(first.node().getComponentInChildren<platform::ui::Label>()->text, "己方情报");
    EXPECT_EQ(second.node().getComponentInChildren<platform::ui::Label>()->text, "体力");
    EXPECT_TRUE(first.isChecked());
    EXPECT_FALSE(second.isChecked());
    EXPECT_TRUE(panel.isRegiestSL);

    tap(second.node());
    EXPECT_TRUE(second.isChecked());
    EXPECT_FALSE(first.isChecked());
    tap(first.node());
    EXPECT_TRUE(first.isChecked());
    EXPECT_FALSE(second.isChecked());
}

}  // namespace
}  // namespace tk::test
