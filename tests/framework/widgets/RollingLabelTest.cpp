#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/WidgetsFixture.h"
#include "platform/ui/Label.h"

namespace tk::test {
namespace {

using com::varn::manager::LabelStopwatch;
using com::varn::manager::LabelTick;
using com::varn::manager::LabelTickUpdater;
using com::varn::manager::LabelUpdateShine;
using com::varn::manager::TickShineLabelElement;

// Records every text a label shows, frame by frame.
class TextTrace : public platform::Component {
    TK_MESSAGES(TextTrace, platform::Component) {}
    std::vector<std::string> seen;
    platform::ComponentRef<platform::ui::Label> label;

protected:
    void lateUpdate() override {
        if (label && (seen.empty() || seen.back() != label->text)) seen.push_back(label->text);
    }
};

class RollingLabelTest : public WidgetsTest {
protected:
    platform::ui::Label& label(const std::string& text) {
        platform::Node& n = root->createChild("Value");
        n.setLocalScale({20, 20, 1});
        n.setLocalPosition({10, 30, 0});
        auto& l = n.addComponent<platform::ui::Label>();
        l.setText(text);
        return l;
    }
    std::vector<std::string> run(platform::ui::Label& l, double seconds) {
        auto& trace = l.node().addComponent<TextTrace>();
        trace.label = &l;
        trace.seen.push_back(l.text);
        t.advance(seconds);
        auto out = trace.seen;
        trace.destroy();
        return out;
    }
};

TEST_F(RollingLabelTest, StopwatchStepsANumberAndReportsTheEnd) {
    platform::ui::Label& l = label("");
    auto& watch = l.node().addComponent<LabelStopwatch>();
    watch.label = &l;
    watch.MParntEvent = receiver;
    watch.FunctionName = "OnDone";
    watch.setNumberTextByData(100);
    EXPECT_EQ(l.text, "100") << "the first value shows at once";
    watch.setNumberTextByData(105);
    EXPECT_EQ(run(l, 1.0), (std::vector<std::string>{"100", "101", "102", "103", "105"}));
    EXPECT_EQ(log, std::vector<std::string>{"OnDone"});
    EXPECT_FALSE(watch.isPlaying());

    watch.setNumberTextByData(1105);
    t.advance(0.09);
    EXPECT_EQ(l.text, "155") << "step 50 over 20 texts";
    t.advance(3.0);
    EXPECT_EQ(l.text, "1105");

    l.setText("abc");
    watch.setNumberTextByData(7);
    EXPECT_EQ(l.text, "7") << "an unreadable text shows the value";
}

TEST_F(RollingLabelTest, TickRollsEachTextThroughAClipWindowAndEndsOnTheLast) {
    platform::ui::Label& l = label("12345");
    auto& tick = l.node().addComponent<LabelTick>();
    tick.label = &l;
    tick.setTexts({"a", "b", "c"});
    EXPECT_TRUE(tick.isPlaying());
    t.advance(0.25);  // grown: the slide runs
    ASSERT_EQ(tick.state(), 1);
    ASSERT_TRUE(tick.panelClip());
    const auto range = tick.panelClip()->clipRange();
    // The window fits the label as the slide starts: grown to 1.5 × 20.
    EXPECT_EQ(range.w, 150.0f) << "five characters of scale 30";
    EXPECT_EQ(range.h, 30.0f);
    EXPECT_EQ(l.node().parent()->name(), "Panel - Clip");
    tick.setTexts({"z"});  // waits behind the running roll
    const auto seen = run(l, 1.0);
    EXPECT_EQ(seen.front(), "12345");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "b"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "c"), seen.end());
    t.advance(2.0);
    EXPECT_FALSE(tick.isPlaying());
    EXPECT_EQ(l.text, "z") << "the queued roll ran after the first";
    EXPECT_EQ(l.node().parent(), root);
    EXPECT_EQ(l.node().localPosition(), (platform::Vec3{10, 30, 0}));
    EXPECT_EQ(l.node().localScale(), (platform::Vec3{20, 20, 1}));
    EXPECT_EQ(root->find("Panel - Clip"), nullptr);
}

TEST_F(RollingLabelTest, ManyRollsKeepFourEntriesAndATickWithoutLabelIsNeverStuck) {
    platform::ui::Label& l = label("0");
    auto& tick = l.node().addComponent<LabelTick>();
    tick.label = &l;
    for (int i = 1; i <= 6; ++i) {
        tick.setTexts({std::to_string(i)});
        t.advance(1.0);
    }
    EXPECT_EQ(l.text, "6");
    EXPECT_LE(tick.itStyles.size(), 4u);

    auto& bare = root->createChild("Bare").addComponent<LabelTick>();
    bare.setTexts({"x"});
    EXPECT_FALSE(bare.isPlaying());
}

TEST_F(RollingLabelTest, UpdaterShowsTheFirstValueAtOnceAndRollsTheNext) {
    platform::ui::Label& l = label("");
    auto& tick = l.node().addComponent<LabelTick>();
    tick.label = &l;
    auto& updater = l.node().addComponent<LabelTickUpdater>();
    updater.setText("甲");
    EXPECT_EQ(l.text, "甲");
    EXPECT_FALSE(tick.isPlaying());
    updater.setText("乙");
    EXPECT_TRUE(tick.isPlaying());
    t.advance(1.0);
    EXPECT_EQ(l.text, "乙");

    l.setText("10");
    updater.setNumberText(9.5f);
    EXPECT_EQ(l.text, "9.5") << "a decrease shows at once";
    l.setText("10");
    updater.setNumberText(11.9f);
    t.advance(1.0);
    EXPECT_EQ(l.text, "11.9");
}

TEST_F(RollingLabelTest, ShineBlinksNineTimesAndRestoresTheColour) {
    platform::ui::Label& l = label("!");
    l.setColor({0.2f, 0.3f, 0.4f, 1});
    auto& shine = l.node().addComponent<TickShineLabelElement>();
    t.step();
    shine.OnShine();
    EXPECT_EQ(l.color, shine.shineColor);
    int switches = 0;
    bool was = true;
    for (int i = 0; i < 200; ++i) {
        t.step(0.01);
        if (l.node().activeSelf() != was) ++switches, was = !was;
    }
    EXPECT_EQ(switches, 8) << "off, on, ... ending on: 9 settings, 8 changes";
    EXPECT_TRUE(l.node().activeSelf());
    EXPECT_EQ(l.color, (platform::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(root->find("__TSR"), nullptr);
}

TEST_F(RollingLabelTest, UpdateShineHandsItsReceiverAndMethodToTheLabel) {
    platform::ui::Label& l = label("7");
    platform::Node& own = root->createChild("Shine");
    own.setActive(false);
    auto& byDefault = own.addComponent<LabelUpdateShine>();
    byDefault.labelTarget = &l;
    own.setActive(true);
    t.step();
    EXPECT_EQ(l.notifyReceiver.get(), &own) << "its own object when unset";
    EXPECT_EQ(l.notifyFunction, "OnShine");

    platform::Node& other = root->createChild("Other");
    other.setActive(false);
    auto& named = other.addComponent<LabelUpdateShine>();
    named.labelTarget = &l;
    named.eventReceiver = receiver;
    named.functionName = "OnHit";
    other.setActive(true);
    t.step();
    EXPECT_EQ(l.notifyReceiver.get(), receiver);
    EXPECT_EQ(l.notifyFunction, "OnHit");
    EXPECT_TRUE(log.empty()) << "the label calls nothing";
}

}  // namespace
}  // namespace tk::test
