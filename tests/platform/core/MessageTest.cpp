/*
 * Sends messages to components by handler name and checks which handlers run and how many
 * components the send reports. Components register their handlers in a TK_MESSAGES block; handlers
 * that share a name are told apart by the type of their parameter, and a derived class builds on
 * the table of its base. The handlers leave their mark in a vector, so a test can check both the
 * returned count and the handler chosen. The last test covers callbacks bound to an owner, which
 * no longer run once that owner is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "support/TestApp.h"

using platform::Arg;
using platform::Component;
using platform::Node;
using tk::test::TestApp;

namespace {

struct Payload {
    int value = 0;
};
// No handler takes this type, so a shared pointer to it must be refused although shared pointers
// to Payload are accepted.
struct OtherPayload {};

// Unrelated to Receiver, so that a pointer to the wrong component class can be tried against
// takeTween.
class Tweenish : public Component {};

class Receiver : public Component {
    // Seven handlers share the name Take, so only the kind of the argument can choose between
    // them. OnlyInt offers takeInt alone, which leaves an argument of another kind nowhere to go.
    TK_MESSAGES(Receiver, Component) {
        t.on("Ping", &Receiver::ping);
        t.on("OnPress", &Receiver::onPress);
        t.on("Take", &Receiver::takeInt);
        t.on("Take", &Receiver::takeText);
        t.on("Take", &Receiver::takeFloat);
        t.on("Take", &Receiver::takeNode);
        t.on("Take", &Receiver::takeTween);
        t.on("Take", &Receiver::takePayload);
        t.on("Take", &Receiver::takeVector);
        t.on("OnlyInt", &Receiver::takeInt);
    }

public:
    std::vector<std::string> seen;

    void ping() { seen.push_back("ping"); }
    void onPress(bool down) { seen.push_back(down ? "press" : "release"); }
    void takeInt(int v) { seen.push_back("int " + std::to_string(v)); }
    void takeText(const std::string& s) { seen.push_back("text " + s); }
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" and is cut to "0.50".
    void takeFloat(float f) { seen.push_back("float " + std::to_string(f).substr(0, 4)); }
    void takeNode(Node* n) { seen.push_back("node " + n->name()); }
    void takeTween(Tweenish* t) { seen.push_back("tween on " + t->node().name()); }
    void takePayload(std::shared_ptr<Payload> p) { seen.push_back("payload " + std::to_string(p->value)); }
    void takeVector(platform::Vec3 v) { seen.push_back("vector " + std::to_string(static_cast<int>(v.x))); }
};

// Inherits Ping from Receiver and shadows OnPress.
class Derived : public Receiver {
    // Naming Receiver as the base keeps Ping reachable. The new OnPress has no parameter, yet it
    // takes over from the base's version even when a bool is sent.
    TK_MESSAGES(Derived, Receiver) { t.on("OnPress", &Derived::pressed); }

public:
    void pressed() { seen.push_back("derived press"); }
};

class Silent : public Component {};

}  // namespace

TEST(CallsByName, ArgumentKindsPickTheMatchingHandler) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& r = n.addComponent<Receiver>();
    Node& other = t.scene().createRoot("Other");
    auto& tween = other.addComponent<Tweenish>();

    struct Case {
        Arg arg;
        const char* expected;
    };
    const Case cases[] = {
        {Arg(7), "int 7"},
        {Arg("hello"), "text hello"},
        {Arg(0.5f), "float 0.50"},
        {Arg(&other), "node Other"},
        {Arg(&tween), "tween on Other"},
        {Arg(std::make_shared<Payload>(Payload{42})), "payload 42"},
        {Arg(platform::Vec3{3, 4, 0}), "vector 3"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so comparing the whole vector also proves that no second Take
        // handler ran.
        r.seen.clear();
        EXPECT_EQ(n.sendMessage("Take", c.arg), 1) << c.expected;
        EXPECT_EQ(r.seen, (std::vector<std::string>{c.expected}));
    }
}

TEST(CallsByName, WrongKindSkipsWithDebugLogAndNoHandlerIsNoError) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& r = n.addComponent<Receiver>();
    // Has no handlers of its own; the sends below must pass over it without an error.
    n.addComponent<Silent>();
    platform::LogCapture capture;

    // The bool is not turned into an int, although C++ itself would convert it implicitly.
    EXPECT_EQ(n.sendMessage("OnlyInt", Arg(true)), 0);
    EXPECT_EQ(n.sendMessage("Take", Arg(std::make_shared<OtherPayload>())), 0);
    EXPECT_EQ(n.sendMessage("Take", Arg(&r)), 0) << "a component of another class does not match";
    EXPECT_TRUE(r.seen.empty());
    EXPECT_TRUE(capture.contains("takes no bool argument"));

    EXPECT_EQ(n.sendMessage("NoSuchHandler"), 0);
    EXPECT_EQ(n.sendMessage("NoSuchHandler", Arg(3)), 0);
}

TEST(CallsByName, NoParameterHandlerTakesAnyArgument) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& r = n.addComponent<Receiver>();
    n.sendMessage("Ping", Arg(3));
    n.sendMessage("Ping");
    EXPECT_EQ(r.seen, (std::vector<std::string>{"ping", "ping"}));
}

TEST(CallsByName, ReachesEveryComponentInOrderDisabledAndInactiveIncluded) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& a = n.addComponent<Receiver>();
    auto& d = n.addComponent<Derived>();
    // Neither a disabled component nor an inactive node holds messages back, unlike the frame
    // updates.
    a.setEnabled(false);
    n.setActive(false);
    EXPECT_EQ(n.sendMessage("OnPress", Arg(true)), 2);
    EXPECT_EQ(a.seen, (std::vector<std::string>{"press"}));
    EXPECT_EQ(d.seen, (std::vector<std::string>{"derived press"})) << "a subclass entry shadows the base's";
    // One call comes through Receiver's own entry, the other through the entry Derived inherits.
    EXPECT_EQ(n.sendMessage("Ping"), 2) << "a subclass inherits its base's table";
}

TEST(CallsByName, BroadcastVisitsParentsBeforeChildren) {
    std::vector<std::string> order;
    TestApp t;
    Node& root = t.scene().createRoot("A");
    Node& b = root.createChild("B");
    Node& c = root.createChild("C");
    Node& d = b.createChild("D");
    struct Named : Component {
        TK_MESSAGES(Named, Component) { t.on("CheckParent", &Named::check); }
        // Must be set before the broadcast, because check() dereferences it without a test.
        std::vector<std::string>* order = nullptr;
        void check() { order->push_back(node().name()); }
    };
    for (Node* n : {&root, &b, &c, &d}) n->addComponent<Named>().order = &order;
    c.setActive(false);
    EXPECT_EQ(root.broadcastMessage("CheckParent"), 4);
    // The walk goes depth first: D, the child of B, comes before C. Level by level it would be A,
    // B, C, D. C is inactive and is still visited.
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "D", "C"}));
}

TEST(CallsByName, HandlerDestroyingLaterComponentStopsDelivery) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    struct Killer : Component {
        TK_MESSAGES(Killer, Component) { t.on("Go", &Killer::go); }
        Component* victim = nullptr;
        void go() { victim->destroyNow(); }
    };
    // Added before the receiver so that the message reaches it first and destroys the receiver
    // while delivery is still under way.
    auto& k = n.addComponent<Killer>();
    auto& r = n.addComponent<Receiver>();
    platform::ComponentRef<Receiver> ref = &r;
    k.victim = &r;
    EXPECT_EQ(n.sendMessage("Go"), 1);
    EXPECT_FALSE(ref);
}

TEST(BoundCallback, SkippedWhenOwnerIsDestroyed) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    auto& owner = n.addComponent<Silent>();
    int calls = 0;
    // One callback is bound to a component and one to its node; destroying the node must silence
    // both. The result of a call says whether the function ran. The two calls before destruction
    // add 1 and 1 * 10, and the later ones leave the sum at 11.
    platform::BoundCallback<void(int)> cb(owner.ref(), [&](int v) { calls += v; });
    platform::BoundCallback<void(int)> byNode(n.ref(), [&](int v) { calls += v * 10; });
    EXPECT_TRUE(cb(1));
    EXPECT_TRUE(byNode(1));
    n.destroyNow();
    EXPECT_FALSE(cb(1));
    EXPECT_FALSE(byNode(1));
    EXPECT_EQ(calls, 11);
}
