/*
 * Steps a small scene frame by frame and compares the lifecycle calls that components receive with
 * an exact expected list. A recording component appends tagged strings to a vector owned by the
 * test, and a hook in its update lets a test destroy or add things in mid-frame. Tests often clear
 * the vector after setup, then step the app and compare the whole list, so a missing, extra or
 * reordered call fails. Handles to nodes and components are checked beside the list to tell a
 * requested destruction from a completed one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "support/TestApp.h"

using platform::Component;
using platform::ComponentRef;
using platform::Node;
using platform::NodeRef;
using tk::test::TestApp;

namespace {

// Records every lifecycle call as "<tag>:<event>".
class Recorder : public Component {
public:
    // The log is held by reference, so several recorders can share one vector and their entries
    // show the true order between components.
    Recorder(std::vector<std::string>& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}
    // Runs inside update(), after the entry is written; left empty, update() only records.
    std::function<void(Recorder&)> onUpdate;

protected:
    void awake() override { add("awake"); }
    void onEnable() override { add("enable"); }
    void start() override { add("start"); }
    void update() override {
        add("update");
        // Calling an empty std::function throws, and recorders without a hook leave it empty.
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { add("late"); }
    void onDisable() override { add("disable"); }
    void onDestroy() override { add("destroy"); }
    void onApplicationPause(bool p) override { add(p ? "pause" : "resume"); }
    void onApplicationFocus(bool f) override { add(f ? "focus" : "blur"); }
    void onApplicationQuit() override { add("quit"); }

private:
    void add(const char* e) { m_log.push_back(m_tag + ":" + e); }
    std::vector<std::string>& m_log;
    std::string m_tag;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, AwakeEnableAtAddStartOnceBeforeFirstUpdateThenLateUpdate) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& n = t.scene().createRoot("A");
    n.addComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (Log{"a:awake", "a:enable"}));
    log.clear();
    // No frame has run before this, so the two entries checked above came from addComponent
    // itself.
    t.stepFrames(2);
    EXPECT_EQ(log, (Log{"a:start", "a:update", "a:late", "a:update", "a:late"}));
}

TEST(Lifecycle, InactiveNodeWakesOnFirstActivationAndStartsNeverAgain) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& n = t.scene().createRoot("A");
    // Must come before the component is added; on an active node awake and enable would run at the
    // add.
    n.setActive(false);
    n.addComponent<Recorder>(log, "a");
    t.step();
    EXPECT_TRUE(log.empty()) << "an inactive node neither wakes nor updates";

    n.setActive(true);
    t.step();
    // Going off and on again may add only disable and enable. The frame stepped while the node is
    // off leaves no entry, and the last frame shows update and late without a second start.
    n.setActive(false);
    t.step();
    n.setActive(true);
    t.step();
    EXPECT_EQ(log, (Log{"a:awake", "a:enable", "a:start", "a:update", "a:late", "a:disable", "a:enable",
                        "a:update", "a:late"}));
}

TEST(Lifecycle, DisabledComponentAndInactiveParentGetNoUpdate) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& root = t.scene().createRoot("Root");
    Node& child = root.createChild("Child");
    auto& c = child.addComponent<Recorder>(log, "c");
    auto& r = root.addComponent<Recorder>(log, "r");
    // Both switches are thrown after the recorders were enabled, so they may log disable entries;
    // the clear below drops those and leaves only what the frame itself does.
    r.setEnabled(false);
    root.setActive(false);
    log.clear();
    t.step();
    EXPECT_TRUE(log.empty());
    // Only the root was switched off: the child keeps its own flag, but its state in the hierarchy
    // also depends on the ancestors.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    root.setActive(true);
    // The child's recorder woke when it was added, so switching the root back on gives it enable
    // and no second awake.
    EXPECT_EQ(log, (Log{"c:enable"})) << "a disabled component gets no enable";
    log.clear();
    t.step();
    EXPECT_EQ(log, (Log{"c:start", "c:update", "c:late"}));
    EXPECT_FALSE(r.hasStarted());
    (void)c;
}

TEST(Lifecycle, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& victim = t.scene().createRoot("Victim");
    auto& v = victim.addComponent<Recorder>(log, "v");
    Node& killer = t.scene().createRoot("Killer");
    auto& k = killer.addComponent<Recorder>(log, "k");
    // The checks after the frame go through handles, because the references victim and v no longer
    // name live objects by then.
    NodeRef victimRef = victim.ref();
    ComponentRef<Recorder> vRef = &v;
    bool usableAfterDestroy = false;
    k.onUpdate = [&](Recorder&) {
        if (!victimRef) return;
        victimRef->destroy();
        // Sampled inside the callback, right after destroy(); once the frame is over the same
        // handles read null.
        usableAfterDestroy = victimRef && victimRef->isDestroying() && vRef;
    };
    t.step();
    EXPECT_TRUE(usableAfterDestroy) << "the node stays usable until the end of the frame";
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(vRef);
    EXPECT_TRUE(victimRef.expired());
    // Victim was created first, so it updates before Killer asks for its destruction. It still
    // gets its late update in that frame, and disable and destroy follow after the last late call.
    // Start comes right before each component's own first update, not in a pass of its own:
    // v:start, v:update, k:start, k:update.
    EXPECT_EQ(log, (Log{"v:awake", "v:enable", "k:awake", "k:enable", "v:start", "v:update", "k:start", "k:update",
                        "v:late", "k:late", "v:disable", "v:destroy"}));
    EXPECT_EQ(t.scene().find("Victim"), nullptr);
}

TEST(Lifecycle, DestroyNowAndDestroyChildren) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& root = t.scene().createRoot("Root");
    Node& a = root.createChild("A");
    a.addComponent<Recorder>(log, "a");
    root.createChild("B").addComponent<Recorder>(log, "b");
    NodeRef aRef = a.ref();
    log.clear();

    // Unlike destroy(), this finishes before it returns: the handle is null, the child count drops
    // from 2 to 1 and both entries are written without a frame being stepped.
    a.destroyNow();
    EXPECT_FALSE(aRef);
    EXPECT_EQ(root.childCount(), 1u);
    EXPECT_EQ(log, (Log{"a:disable", "a:destroy"}));

    log.clear();
    // With A gone, B has moved up to index 0.
    NodeRef b = root.child(0);
    root.destroyChildren();
    EXPECT_EQ(log, (Log{"b:disable"})) << "children are deactivated at once";
    EXPECT_TRUE(b);
    // The end of this frame completes the destruction; until then B is disabled but its handle
    // still reads as set.
    t.step();
    EXPECT_FALSE(b);
    EXPECT_EQ(root.childCount(), 0u);
}

TEST(Lifecycle, DestroyAfterScaledSecondsEarliestWins) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    NodeRef r = n.ref();
    n.destroyAfter(1.0);
    // The shorter delay replaces the longer one. After 0.4 s the node lives, the second spent at
    // scale 0 adds nothing, and 0.15 s more makes 0.55 s of scaled time, past 0.5 but well short
    // of 1.0.
    n.destroyAfter(0.5);
    t.advance(0.4);
    EXPECT_TRUE(r);
    t.clock().setTimeScale(0);
    t.advance(1.0);
    EXPECT_TRUE(r) << "scaled time stands still at scale 0";
    t.clock().setTimeScale(1);
    t.advance(0.15);
    EXPECT_FALSE(r);
}

TEST(Lifecycle, RemoveComponentDeferredAndAtOnce) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& a = n.addComponent<Recorder>(log, "a");
    auto& b = n.addComponent<Recorder>(log, "b");
    ComponentRef<Recorder> aRef = &a, bRef = &b;
    a.destroy();
    EXPECT_TRUE(aRef);
    EXPECT_EQ(n.getComponent<Recorder>(), &b) << "a component being removed is no longer found";
    // Component b is gone on return, while a, whose removal was asked for earlier, keeps its
    // handle until the frame ends.
    b.destroyNow();
    EXPECT_FALSE(bRef);
    t.step();
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(n.components().empty());
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& a = n.addComponent<Recorder>(log, "a");
    a.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        self.node().addComponent<Recorder>(log, "late-added");
    };
    t.stepFrames(2);
    // The component added in mid-update wakes at once but sits out the rest of that frame, late
    // update included. In the second frame its start falls directly before its own first update,
    // after a:update.
    EXPECT_EQ(log, (Log{"a:awake", "a:enable", "a:start", "a:update", "late-added:awake", "late-added:enable",
                        "a:late", "a:update", "late-added:start", "late-added:update", "a:late", "late-added:late"}));
}

TEST(Lifecycle, ApplicationEventsReachEveryComponent) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& n = t.scene().createRoot("N");
    n.addComponent<Recorder>(log, "a");
    Node& off = t.scene().createRoot("Off");
    // Set inactive before its component is added, so that component has never woken; it must still
    // get the application events.
    off.setActive(false);
    off.addComponent<Recorder>(log, "off");
    log.clear();
    t.app().setPaused(true);
    // Repeating a state that already holds sends nothing: the expected list has one pause and one
    // quit per component.
    t.app().setPaused(true);
    t.app().setFocused(false);
    t.app().quit();
    t.app().quit();
    EXPECT_EQ(log, (Log{"a:pause", "off:pause", "a:blur", "off:blur", "a:quit", "off:quit"}));
    EXPECT_TRUE(t.app().quitRequested());
}

TEST(Lifecycle, SceneLoadKeepsPersistentRoots) {
    Log log;  // outlives the app, whose teardown still records
    TestApp t;
    Node& keep = t.scene().createRoot("Manager");
    keep.setPersistent(true);
    keep.addComponent<Recorder>(log, "m");
    NodeRef gone = t.scene().createRoot("Level").ref();
    std::string built;
    // The builder fills the scene that is being loaded; it gets the name passed to loadScene,
    // which the test keeps to compare later.
    t.scene().setSceneBuilder([&](platform::Scene& s, const std::string& name) {
        built = name;
        s.createRoot("Level2");
    });
    t.scene().loadScene("second");
    EXPECT_TRUE(gone) << "the load happens at the end of the frame";
    // Carries out the load: the old Level root goes, the builder creates Level2, and the
    // persistent Manager stays.
    t.step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(built, "second");
    EXPECT_EQ(t.scene().sceneName(), "second");
    EXPECT_NE(t.scene().find("Manager"), nullptr);
    EXPECT_NE(t.scene().find("Level2"), nullptr);
}

TEST(Lifecycle, DestroyNowFromInsideItsOwnComponentIsSafe) {
    Log log;
    TestApp t;
    Node& n = t.scene().createRoot("N");
    n.createChild("Kid");
    auto& a = n.addComponent<Recorder>(log, "a");
    NodeRef ref = n.ref();
    bool stillReadable = false;
    a.onUpdate = [&](Recorder& self) {
        // Called from the update of a component on the very node being destroyed, so both objects
        // are still in use when the call returns.
        self.node().destroyNow();
        // Gone from the tree and from every handle, but the caller's memory holds.
        stillReadable = !ref && self.node().name() == "N" && t.scene().find("Kid") == nullptr;
    };
    t.step();
    EXPECT_TRUE(stillReadable);
    EXPECT_EQ(t.scene().roots().size(), 0u);

    auto& b = t.scene().createRoot("M").addComponent<Recorder>(log, "b");
    // The same for a single component: it removes itself in its first update, and the second frame
    // steps the node without it. The node M itself remains.
    b.onUpdate = [](Recorder& self) { self.destroyNow(); };
    t.stepFrames(2);
    EXPECT_TRUE(t.scene().find("M")->components().empty());
}

TEST(Lifecycle, ActivationCallbacksSeeTheWholeSubtreeActive) {
    TestApp t;
    struct Probe : Component {
        bool childActiveAtAwake = false;
        void awake() override { childActiveAtAwake = node().child(0)->activeInHierarchy(); }
    };
    Node& root = t.scene().createRoot("Root");
    // The root must be inactive while the child and the probe are added. That delays awake until
    // setActive(true), when child(0) exists and the order of activation within the subtree can be
    // observed.
    root.setActive(false);
    root.createChild("Kid");
    auto& p = root.addComponent<Probe>();
    root.setActive(true);
    EXPECT_TRUE(p.childActiveAtAwake);
}
