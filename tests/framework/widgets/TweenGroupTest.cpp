/*
 * Drives iTweenGroup, iTweenSequence and ActiveTweenGroup through simulated time and checks what
 * they leave on the nodes and what reaches the receiver. A test fills a group with Put, starts it
 * with OnStart and moves the clock with t.advance or t.step; results are read from transforms,
 * colours, group state and the fixture's shared log. A group that plays to its end logs the
 * function name with its number, while a jump or a finished sequence logs the bare name. The
 * template test at the end builds its group from JSON and uses its own TestApp in place of the
 * fixture.
 */
#include "framework/widgets/iTweenGroup.h"

#include "framework/widgets/WidgetClasses.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/world/Renderer3D.h"
#include "framework/widgets/WidgetsFixture.h"

namespace tk::test {
namespace {

using com::varn::manager::ActiveTweenGroup;
using com::varn::manager::iTweenGroup;
using com::varn::manager::iTweenSequence;
using Cls = iTweenGroup::ITClass;
using Dir = iTweenGroup::ITDirection;
using platform::Vec3;

// Only a carries a Sprite, so the alpha and colour checks read a; b has nothing but its transform.
class TweenGroups : public WidgetsTest {
protected:
    TweenGroups() {
        owner = &root->createChild("Group");
        a = &root->createChild("A");
        b = &root->createChild("B");
        a->addComponent<platform::ui::Sprite>();
    }
    // Adds a new component on every call, so a test calls it once and keeps the reference. The
    // default number 7 is what turns up in the log as "OnDone 7".
    iTweenGroup& group(int id = 7) {
        auto& g = owner->addComponent<iTweenGroup>();
        g.groupId = id;
        g.Receiver = receiver;
        g.functionName = "OnDone";
        return g;
    }
    // Counts the tweeners on the node itself, not on its children; 0 means the group has cleaned
    // up after itself.
    int tweensOn(platform::Node& n) { return static_cast<int>(n.getComponents<platform::tween::Tweener>().size()); }

    platform::Node* owner = nullptr;
    platform::Node* a = nullptr;
    platform::Node* b = nullptr;
};

TEST_F(TweenGroups, StepsRunInOrderThenTheGroupReportsItsNumberAndCleansUp) {
    auto& g = group();
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0, 0.5f, {0, 0, 0}, {10, 0, 0});
    // The trailing false is the entry's callback mark. This entry is over at 0.2 s but must not
    // move the group on; step 0 lasts until the marked 0.5 s entry on a ends.
    g.Put(0, b, Dir::Forward, Cls::Alpha, 0, 0, 0, 0.2f, {0, 0, 0}, {1, 0, 0}, "", false);
    g.Put(1, b, Dir::Forward, Cls::Position, 0, 0, 0, 0.5f, {0, 0, 0}, {0, 20, 0});
    // Puts b away from the start value of its step 1 entry, so that a step begun too early would
    // show as a changed position.
    b->setLocalPosition({5, 5, 0});
    g.OnStart(true);
    EXPECT_TRUE(g.startGroup);

    t.advance(0.3);
    EXPECT_EQ(g.groupIndex, 0);
    EXPECT_EQ(b->localPosition(), (Vec3{5, 5, 0})) << "step 1 waits for the marked entry of step 0";
    t.advance(0.3);
    EXPECT_EQ(a->localPosition(), (Vec3{10, 0, 0}));
    EXPECT_EQ(g.groupIndex, 1);
    EXPECT_TRUE(log.empty());
    // Step 1 starts shortly after 0.5 s and takes 0.5 s, so at 1.2 s in total the whole group has
    // ended.
    t.advance(0.6);
    EXPECT_EQ(b->localPosition(), (Vec3{0, 20, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"OnDone 7"}));
    EXPECT_FALSE(g.startGroup);
    EXPECT_EQ(g.groupIndex, 0);
    EXPECT_EQ(tweensOn(*a) + tweensOn(*b), 0) << "every tween of the targets is removed";
}

TEST_F(TweenGroups, ALoopingGroupStartsAgainInsteadOfReporting) {
    auto& g = group();
    g.loop = true;
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0, 0.2f, {0, 0, 0}, {10, 0, 0});
    g.OnStart(true);
    // Past the 0.2 s of the only entry, so the group has come round once. The extra frame below
    // lets the restarted tween write a position before it is read.
    t.advance(0.25);
    EXPECT_TRUE(g.startGroup);
    t.step();
    EXPECT_LT(a->localPosition().x, 10.0f) << "running from the start again";
    t.advance(1);
    EXPECT_TRUE(log.empty());
    g.OnStop(false);
    t.advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{}) << "a stopped group's end sends nothing";
}

TEST_F(TweenGroups, StopImmediateJumpsToTheEndOrTheStartAndReportsWithoutArgument) {
    auto& g = group();
    // Three steps over three properties and two nodes. Nothing has been started when the jump
    // comes, so it has to reach the entries of all steps and not just a current one.
    g.Put(0, a, Dir::Forward, Cls::Scale, 0, 0, 0, 1, {1, 1, 1}, {2, 2, 2});
    g.Put(1, a, Dir::Forward, Cls::Alpha, 0, 0, 0, 1, {0.2f, 0, 0}, {0.8f, 0, 0});
    g.Put(2, b, Dir::Forward, Cls::Rotation, 0, 0, 0, 1, {0, 0, 0}, {0, 0, 90});

    // The first argument picks the values to land on, false for the end and true for the start.
    // The second decides whether the receiver is told: the log grows here and stays at one entry
    // after the call with false.
    g.StopImmediate(false, true);
    EXPECT_EQ(a->localScale(), (Vec3{2, 2, 2}));
    EXPECT_FLOAT_EQ(a->getComponent<platform::ui::Sprite>()->alpha(), 0.8f);
    EXPECT_NEAR(b->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDone"}));
    EXPECT_FALSE(g.startGroup) << "the state is left as it was";

    g.StopImmediate(true, false);
    EXPECT_EQ(a->localScale(), (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(a->getComponent<platform::ui::Sprite>()->alpha(), 0.2f);
    EXPECT_NEAR(b->localEulerAngles().z, 0, 1e-3);
    EXPECT_EQ(log.size(), 1u);

    // With this flag OnStart acts like a jump to the end with a report. The scale is checked
    // without advancing the clock, and no tweener may be left on a.
    g.mStopImmediate = true;
    g.OnStart(true);
    EXPECT_EQ(a->localScale(), (Vec3{2, 2, 2})) << "a stop-immediate group jumps on start";
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(tweensOn(*a), 0);
}

TEST_F(TweenGroups, ResetLeavesTheLowestStepsStartValue) {
    auto& g = group();
    // Both entries give a start value for the same property of the same node, x = 2 for step 2 and
    // x = 1 for step 0. Only one can remain, and it has to be the pose in which the group begins.
    g.Put(2, a, Dir::Forward, Cls::Position, 0, 0, 0, 1, {2, 0, 0}, {3, 0, 0});
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0, 1, {1, 0, 0}, {2, 0, 0});
    g.ResetToBegin();
    EXPECT_EQ(a->localPosition(), (Vec3{1, 0, 0}));
}

TEST_F(TweenGroups, EmptyStepAndEmptyGroupEndAtOnce) {
    auto& g = group(4);
    g.OnStart(true);
    EXPECT_FALSE(g.startGroup) << "no entries, no start";
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0, 0.1f, {0, 0, 0}, {1, 0, 0});
    // Leaves step 1 without entries. Step 0 ends at 0.1 s, the group finds nothing to play next,
    // and it reports its end there and then.
    g.Put(2, a, Dir::Forward, Cls::Position, 0, 0, 0, 0.1f, {0, 0, 0}, {1, 0, 0});
    g.OnStart(true);
    t.advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDone 4"})) << "step 1 is empty, so step 2 never plays";
}

TEST_F(TweenGroups, ZeroScaleEntryGrowsByHalfAndKeepsItsValues) {
    auto& g = group();
    a->setLocalScale({2, 2, 2});
    // With both values left at zero the entry takes them from the target: it starts at the current
    // scale 2 and ends at 2 × 1.5 = 3. They are kept in the entry, so the second run from scale 5
    // ends at 3 again and not at 7.5.
    g.Put(0, a, Dir::Forward, Cls::Scale, 0, 0, 0, 0.1f, {}, {});
    g.OnStart(true);
    t.advance(0.2);
    EXPECT_EQ(a->localScale(), (Vec3{3, 3, 3}));
    a->setLocalScale({5, 5, 5});
    g.OnStart(true);
    t.advance(0.2);
    EXPECT_EQ(a->localScale(), (Vec3{3, 3, 3}));
}

TEST_F(TweenGroups, BackwardEntryEndsAtItsStartValue) {
    auto& g = group();
    // A delay of 0.1 s and a duration of 1 s would run to 1.1 s, yet the report is expected by 0.2
    // s: the backward entry is done once its delay is over.
    g.Put(0, a, Dir::Backward, Cls::Position, 0, 0, 0.1f, 1, {4, 0, 0}, {9, 0, 0});
    g.OnStart(true);
    t.advance(0.2);
    EXPECT_EQ(a->localPosition(), (Vec3{4, 0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"OnDone 7"}));
}

TEST_F(TweenGroups, FasterSetsARateThatDoesNotCompound) {
    auto& g = group();
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0.4f, 1, {}, {1, 0, 0});
    // The rate applies to the original times. Two calls with 0.5 give a duration of 0.5 and a
    // delay of 0.2; compounding would give 0.25 and 0.1. A rate of 1 brings the first values back.
    g.Faster(0.5f);
    g.Faster(0.5f);
    EXPECT_FLOAT_EQ(g.itStyles[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(g.itStyles[0].delay, 0.2f);
    g.Faster(1);
    EXPECT_FLOAT_EQ(g.itStyles[0].duration, 1);
    g.Faster(0.5f);
    g.OnStart(true);
    // The faster run needs 0.2 + 0.5 = 0.7 s, while the original times would need 1.4 s.
    t.advance(0.75);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDone 7"})) << "later starts use the faster times";
}

TEST_F(TweenGroups, AColourJumpTintsTheWidgetAndTheRendererOfItsTarget) {
    auto& g = group();
    // The model has a renderer and no sprite, the reverse of a, so the two entries cover both ways
    // in which a colour is applied.
    platform::Node& model = root->createChild("Model");
    auto& mesh = model.addComponent<platform::world::MeshRenderer>();
    g.Put(0, a, Dir::Forward, Cls::Color, 0, 0, 0, 1, {1, 1, 1}, {1, 0.2f, 0.2f});
    g.Put(0, &model, Dir::Forward, Cls::Color, 0, 0, 0, 1, {1, 1, 1}, {0.1f, 0.9f, 0.1f});
    g.StopImmediate(false, false);
    EXPECT_FLOAT_EQ(a->getComponent<platform::ui::Sprite>()->color.g, 0.2f);
    EXPECT_FLOAT_EQ(mesh.material().color().g, 0.9f);
    // The entry's colour has three parts only, so the material has to keep full opacity.
    EXPECT_FLOAT_EQ(mesh.material().color().a, 1.0f);
    g.ResetToBegin();
    EXPECT_FLOAT_EQ(mesh.material().color().r, 1.0f);
}

TEST_F(TweenGroups, MissingTargetsAreSkipped) {
    auto& g = group();
    g.Put(0, b, Dir::Forward, Cls::Position, 0, 0, 0, 0.1f, {}, {1, 0, 0});
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0, 0.1f, {}, {1, 0, 0}, "", false);
    // The entry for b outlives its node. Start, jump and reset are each called afterwards and have
    // to pass over the dead target.
    b->destroyNow();
    g.OnStart(true);
    g.StopImmediate(false, false);
    g.ResetToBegin();
    t.advance(0.2);
    EXPECT_TRUE(log.empty()) << "the only marked entry is gone, so nothing advances";
}

TEST_F(TweenGroups, SequenceWaitsForEveryGroupOfANumber) {
    auto& seq = owner->addComponent<iTweenSequence>();
    // Keeps the start in the hands of the test, which calls OnStart once all groups are in the
    // list.
    seq.isBeginSelf = false;
    seq.eventReceiver = receiver;
    seq.functionName = "OnDone";
    platform::Node* targets[] = {a, b, &root->createChild("C")};
    const float durations[] = {0.2f, 0.5f, 0.2f};
    // Groups 0 and 1 share number 0 and run side by side for 0.2 s and 0.5 s; group 2 follows. At
    // 0.35 s the longer one still plays, at 0.65 s group 2 is moving, and at 0.95 s all are done.
    const int numbers[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        auto& g = root->createChild("G" + std::to_string(i)).addComponent<iTweenGroup>();
        g.groupId = numbers[i];
        g.Put(0, targets[i], Dir::Forward, Cls::Position, 0, 0, 0, durations[i], {}, {1, 0, 0});
        seq.groups.push_back(&g);
    }
    seq.OnStart();
    t.advance(0.35);
    EXPECT_EQ(targets[2]->localPosition().x, 0) << "the second group of number 0 is still playing";
    t.advance(0.3);
    EXPECT_GT(targets[2]->localPosition().x, 0);
    EXPECT_TRUE(log.empty());
    t.advance(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDone"}));
    // No group has the number 5, and a call for it must not send a second report.
    seq.OnNext(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenGroups, ActiveGroupRestartsOnGameTime) {
    auto& g = group();
    g.Put(0, a, Dir::Forward, Cls::Position, 0, 0, 0, 5, {}, {10, 0, 0});
    auto& active = owner->addComponent<ActiveTweenGroup>();
    active.eventReceiver = receiver;
    active.functionName = "OnDone";
    // Shorter than the 5 s move, so the restart at 2 s falls in the middle of it. The position is
    // taken at 1.9 s and again at 2.1 s, when x has to be smaller.
    active.duration = 2;
    t.step();
    t.advance(1.9);
    const float before = a->localPosition().x;
    t.advance(0.2);
    EXPECT_LT(a->localPosition().x, before) << "restarted while still playing";
    EXPECT_TRUE(active.IsLoopInvoke);
}

}  // namespace
}  // namespace tk::test

namespace tk::test {
namespace {

TEST(TweenGroupTemplate, EntriesComeFromTheTemplateWithTheirTargets) {
    TestApp t;
    framework::registerWidgetClasses(t.classes());
    // The first entry sets its members explicitly and the second names a target only, so one asset
    // covers both reading and defaults. The target is given as a node reference and resolved to
    // the child built along with the group.
    t.writeAsset("templates/test/Group.json", R"({"name": "G",
      "components": [{"class": "iTweenGroup", "fields": {"groupId": 3, "loop": true, "itStyles": [
        {"groupId": 1, "target": {"node": "Icon"}, "direction": 2, "itClass": 3, "style": 2, "method": 1,
         "delay": 0.5, "duration": 2, "from": [0.2, 0, 0], "to": [1, 0, 0], "function": "OnEnd", "callback": false},
        {"target": {"node": "Icon"}}]}}],
      "children": [{"name": "Icon"}]})");
    platform::Node* n = t.templates().instantiate("test/Group", nullptr);
    ASSERT_TRUE(n) << t.templates().lastError();
    auto* g = n->getComponent<iTweenGroup>();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->itStyles.size(), 2u);
    const auto& e = g->itStyles[0];
    EXPECT_EQ(e.target.get(), n->findChild("Icon"));
    EXPECT_EQ(e.ToString(), "target=Icon style=2 groupId=1 method=1 duration=2 delay=0.5 itClass=3 direction=2");
    EXPECT_EQ(e.function, "OnEnd");
    EXPECT_FALSE(e.callback);
    EXPECT_TRUE(g->itStyles[1].callback) << "members left out keep their defaults";
    EXPECT_EQ(g->itStyles[1].itClass, Cls::Scale);

    platform::Node* copy = t.templates().clone(*n, nullptr, {});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getComponent<iTweenGroup>()->itStyles[0].target.get(), copy->findChild("Icon"))
        << "a copy's entries name the copy's objects";

    // The check rests on the error text naming the field. Whether a node comes back as well is
    // left open and shows only in the failure message.
    t.writeAsset("templates/test/Bad.json", R"({"name": "B",
      "components": [{"class": "iTweenGroup", "fields": {"itStyles": [{"itClass": 300}]}}]})");
    platform::Node* bad = t.templates().instantiate("test/Bad", nullptr);
    EXPECT_NE(t.templates().lastError().find("itClass"), std::string::npos) << (bad ? "built" : "refused");
}

}  // namespace
}  // namespace tk::test
