/*
 * Checks the node tree itself: layers, lookup by name and path, transforms, reparenting, component
 * queries and handles. Each test builds a small tree, changes it and compares the result with
 * values worked out by hand or with a second, independent calculation. Many cases include inactive
 * nodes, since some searches skip them and others do not. The handle tests destroy nodes, or the
 * whole app, and expect older references to read as null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/ComponentCast.h"
#include "platform/core/Layers.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "support/TestApp.h"

using platform::Component;
using platform::Layers;
using platform::Node;
using platform::NodeRef;
using platform::Quat;
using platform::Vec3;
using tk::test::TestApp;

namespace {

// Turns nodes into their names, keeping the order, so that a list can be compared with plain
// strings and a failure prints them. The pointers must not be null.
std::vector<std::string> names(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->name());
    return out;
}

// Sub is a Base and Other is unrelated to both, which is enough to tell a subclass match, an exact
// match and a miss apart.
class Base : public Component {};
class Sub : public Base {};
class Other : public Component {};

}  // namespace

TEST(Layers, NamesNumbersAndMasks) {
    const char* ui[] = {"Game-Drag", "Game",    "Main",   "Task",   "Clan",   "PVE",
                        "KuaFu",     "Second",  "Third",  "Four",   "Pay",    "PayHelp",
                        "Guide",     "Dialog",  "Notice", "Announcement", "Loading", "FPS"};
    EXPECT_EQ(Layers::nameToLayer("Default"), 0);
    // Starts with the bit of layer 0, so a name that wrongly shared the default layer would be
    // caught as well.
    std::uint32_t seen = Layers::mask(0);
    for (const char* name : ui) {
        int layer = Layers::nameToLayer(name);
        // These stop the test because the masks of -1 and 32 are 0: a layer out of range would
        // pass the overlap check below without proving anything.
        ASSERT_GT(layer, 0) << name;
        ASSERT_LT(layer, 32) << name;
        EXPECT_EQ(Layers::layerToName(layer), name);
        EXPECT_EQ(seen & Layers::mask(layer), 0u) << "layers are distinct: " << name;
        seen |= Layers::mask(layer);
    }
    EXPECT_EQ(Layers::nameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::mask(Layers::nameToLayer("NoSuchLayer")), 0u);
    EXPECT_EQ(Layers::mask(32), 0u);
    // An unknown name adds no bits, and Default supplies bit 0, the 1u.
    EXPECT_EQ(Layers::maskOf({"Default", "Dialog", "nope"}), 1u | Layers::mask(Layers::nameToLayer("Dialog")));
}

TEST(Node, RecursiveLayerStopsAtNodeAlreadyOnItUnlessForced) {
    TestApp t;
    Node& a = t.scene().createRoot("A");
    Node& b = a.createChild("B");
    Node& c = b.createChild("C");
    int dialog = Layers::nameToLayer("Dialog"), game = Layers::nameToLayer("Game");
    // Puts B on the target layer ahead of the recursive call, which then changes A, meets B and
    // leaves C on layer 0. The forced variant goes through B and reaches C.
    b.setLayer(dialog);
    a.setLayerRecursive(dialog);
    EXPECT_EQ(c.layer(), 0) << "descent stops at B, already on the layer";
    a.setLayerRecursiveForced(game);
    EXPECT_EQ(c.layer(), game);
    EXPECT_EQ(a.createChild("New").layer(), game) << "a new child starts on its parent's layer";
}

TEST(Node, FindByNamePathAndBreadthFirst) {
    TestApp t;
    Node& a = t.scene().createRoot("A");
    Node& b = a.createChild("B");
    Node& c = a.createChild("C");
    b.createChild("D");
    // A second B, placed after C: findChild must return the first one, findChildren both.
    a.createChild("B");
    EXPECT_EQ(a.findChild("B"), &b);
    EXPECT_EQ(a.find("B/D")->name(), "D");
    // An empty path means the node itself.
    EXPECT_EQ(a.find(""), &a);
    EXPECT_EQ(a.find("B/X"), nullptr);
    EXPECT_EQ(a.findChildren("B").size(), 2u);
    // Level by level: A, then its three children in creation order, then D from the level below.
    EXPECT_EQ(names(a.subtreeBreadthFirst()), (std::vector<std::string>{"A", "B", "C", "B", "D"}));
    c.setActive(false);
    EXPECT_EQ(names(a.children()), (std::vector<std::string>{"B", "C", "B"})) << "inactive children included";
    EXPECT_EQ(a.find("B/D")->path(), "A/B/D");
    EXPECT_EQ(t.node("A/B/D"), a.find("B/D"));
    EXPECT_EQ(t.node("A/C"), &c) << "inactive nodes are found by path";
    EXPECT_EQ(t.node("Z/B"), nullptr);
}

TEST(Node, SceneFindIsActiveOnlyAndIncludesPersistentRoots) {
    TestApp t;
    // Created below Holder, so that making it persistent has to detach it from a parent.
    Node& manager = t.scene().createRoot("Holder").createChild("Manager");
    manager.setPersistent(true);
    EXPECT_EQ(manager.parent(), nullptr) << "a persistent node becomes a root";
    Node& hidden = t.scene().createRoot("Hidden");
    hidden.setActive(false);
    // This inactive root comes before the active node of the same name, so the search has to pass
    // over it instead of stopping with null.
    Node& dup = t.scene().createRoot("Dup");
    dup.setActive(false);
    Node& dup2 = t.scene().createRoot("Box").createChild("Dup");
    EXPECT_EQ(t.scene().find("Manager"), &manager);
    EXPECT_EQ(t.scene().find("Hidden"), nullptr);
    EXPECT_EQ(t.scene().find("Dup"), &dup2) << "the first active match";
}

TEST(Node, SortChildrenByNameIsOrdinal) {
    TestApp t;
    Node& grid = t.scene().createRoot("Grid");
    // Names as lists build them: prefixes, zero padding, "star" + (999999 - level), capitals before lower case.
    for (const char* n : {"pack-010", "A-pack-000", "pack-002", "star999989", "star999998", "a-pack", "pack-001",
                          "Zed", "pack-000"})
        grid.createChild(n);
    // The order is by byte value: capitals before lower case, so Zed precedes a-pack. Zero padding
    // puts pack-002 before pack-010. A higher level gives a smaller star number and sorts first:
    // level 10 gives 999989, level 1 gives 999998.
    grid.sortChildrenByName();
    EXPECT_EQ(names(grid.children()), (std::vector<std::string>{"A-pack-000", "Zed", "a-pack", "pack-000", "pack-001",
                                                                 "pack-002", "pack-010", "star999989", "star999998"}));
    EXPECT_TRUE(Node::nameLess("B", "a"));
    // The byte 0xE4 is negative as a signed char and would then sort before '9' (0x39); compared
    // unsigned it comes after.
    EXPECT_TRUE(Node::nameLess("item9", "item\xE4\xB8\x80")) << "UTF-8 bytes compare unsigned";
}

TEST(Node, WorldTransformAndPointConversion) {
    TestApp t;
    Node& parent = t.scene().createRoot("P");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 2});
    Node& child = parent.createChild("C");
    child.setLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), the 90 degrees about z make it (0,
    // 2, 0), and the parent's position gives (10, 2, 0).
    EXPECT_TRUE(nearlyEqual(child.position(), {10, 2, 0}));
    EXPECT_TRUE(nearlyEqual(child.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(nearlyEqual(child.eulerAngles(), {0, 0, 90}, 1e-3f));
    // In the same way (0, 1, 0) becomes (0, 2, 0), then (-2, 0, 0), then (8, 0, 0); the inverse
    // below runs back through these steps.
    EXPECT_TRUE(nearlyEqual(parent.transformPoint({0, 1, 0}), {8, 0, 0}));
    EXPECT_TRUE(nearlyEqual(parent.inverseTransformPoint({8, 0, 0}), {0, 1, 0}));

    // The parent's own world position, so the local position must come out as zero.
    child.setPosition({10, 0, 0});
    EXPECT_TRUE(nearlyEqual(child.localPosition(), {0, 0, 0}));
    child.setRotation(Quat::identity());
    // To cancel the parent's 90 degrees the child needs -90 about z, which is reported as 270.
    EXPECT_TRUE(nearlyEqual(child.localEulerAngles(), {0, 0, 270}, 1e-3f));
}

// The world pose is kept between changes; every change at or above a node shows at once.
TEST(Node, WorldPoseFollowsEveryChangeAbove) {
    TestApp t;
    Node& a = t.scene().createRoot("A");
    Node& b = a.createChild("B");
    Node& c = b.createChild("C");
    Node& other = t.scene().createRoot("Other");
    // Offset and scaled unlike the first root, so a pose computed with the wrong parent cannot
    // match by chance.
    other.setLocalPosition({-7, 3, 1});
    other.setLocalScale({0.5f, 0.5f, 0.5f});
    c.setLocalPosition({1, 2, 3});
    // The pose from the local values up the tree, computed afresh.
    auto fresh = [](const Node& n) {
        // Uses nothing but local values and parent links, so a stale world pose cannot slip into
        // the expected result. Each parent is multiplied on the left, which applies the node's own
        // transform first.
        platform::Affine w = platform::Affine::trs(n.localPosition(), n.localRotation(), n.localScale());
        for (const Node* p = n.parent(); p; p = p->parent())
            w = platform::Affine::trs(p->localPosition(), p->localRotation(), p->localScale()) * w;
        return w;
    };
    // The changes run in this order on the same nodes, each starting from the state the one before
    // left behind. Moving or dropping an entry changes what the later ones test.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"root moved", [&] { a.setLocalPosition({5, 0, 0}); }},
        {"root turned", [&] { a.setLocalEulerAngles({0, 0, 90}); }},
        {"middle scaled", [&] { b.setLocalScale({2, 3, 1}); }},
        {"middle mirrored and flattened, unturned", [&] {
             b.setLocalRotation(Quat::identity());
             // A negative factor mirrors x and a zero flattens z, so this local transform has no
             // inverse.
             b.setLocalScale({-2, 0.5f, 0});
         }},
        {"middle turned by quaternion", [&] { b.setLocalRotation(Quat::fromEuler({10, 0, 0})); }},
        {"middle placed in world space", [&] { b.setPosition({0, 4, 0}); }},
        {"middle turned in world space", [&] { b.setRotation(Quat::fromEuler({0, 30, 0})); }},
        {"middle moved under another root, pose kept", [&] { b.setParent(&other, true); }},
        {"middle moved back, local values kept", [&] { b.setParent(&a, false); }},
        {"middle placed under the other root, then that root moved", [&] {
             b.setParent(&other, false);
             // Reading the leaf here makes it hold a pose computed under the new parent, which the
             // move of that parent must then make out of date.
             c.transformPoint({});
             other.setLocalPosition({2, 2, 2});
         }},
        {"the first root moved after the middle left it", [&] { a.setLocalPosition({-3, 1, 0}); }},
        {"middle back under the first root, that root moved twice", [&] {
             b.setParent(&a, false);
             c.transformPoint({});
             a.setLocalPosition({4, 4, 0});
             // Read again between the two moves: the second move must refresh a pose that was
             // recomputed after the first, not just one that was already out of date.
             c.transformPoint({});
             a.setLocalPosition({-4, 0, 0});
         }},
        {"leaf moved to the roots", [&] { c.setParent(nullptr, false); }},
    };
    for (const auto& ch : changes) {
        SCOPED_TRACE(ch.name);
        for (const Node* n : {&a, &b, &c}) n->transformPoint({});  // pose kept from here
        ch.change();
        // Nodes the change did not touch are compared too, so a wrong update elsewhere in the tree
        // also shows.
        for (const Node* n : {&a, &b, &c, &other}) {
            SCOPED_TRACE(n->name());
            // All three coordinates differ from zero and from each other, so errors in turn or
            // scale show up; the position alone would reveal only a wrong translation.
            const Vec3 p{1, -2, 0.5f};
            EXPECT_TRUE(nearlyEqual(n->transformPoint(p), fresh(*n).apply(p)));
            EXPECT_TRUE(nearlyEqual(n->position(), fresh(*n).t));
        }
    }
}

TEST(Node, EulerRoundTrip) {
    const Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 120}, {10, 20, 30}, {350, 200, 5}, {90, 0, 0}};
    for (Vec3 e : cases) {
        Quat q = Quat::fromEuler(e);
        // Compares the rotations, not the angles, because different angle triples can describe the
        // same turn.
        EXPECT_TRUE(nearlyEqual(Quat::fromEuler(q.toEuler()), q, 1e-4f)) << e.x << " " << e.y << " " << e.z;
    }
    // Fixes the direction of turning: 90 degrees about y takes +x to -z. The round trips would
    // also hold if both conversions had the opposite sense.
    EXPECT_TRUE(nearlyEqual(Quat::fromEuler({0, 90, 0}).rotate({1, 0, 0}), {0, 0, -1}));
}

TEST(Node, ReparentKeepingWorldPoseOrLocalValues) {
    TestApp t;
    Node& a = t.scene().createRoot("A");
    a.setLocalPosition({5, 0, 0});
    a.setLocalScale({2, 2, 2});
    Node& b = t.scene().createRoot("B");
    b.setLocalPosition({1, 1, 0});

    EXPECT_TRUE(b.setParent(&a, true));
    EXPECT_TRUE(nearlyEqual(b.position(), {1, 1, 0}));
    EXPECT_TRUE(nearlyEqual(b.lossyScale(), {1, 1, 1}));
    // The kept world position is expressed in the space of a: (1 - 5) / 2 = -2 and 1 / 2 = 0.5.
    EXPECT_TRUE(nearlyEqual(b.localPosition(), {-2, 0.5f, 0}));

    EXPECT_TRUE(b.setParent(nullptr, false));
    EXPECT_TRUE(nearlyEqual(b.localPosition(), {-2, 0.5f, 0}));
    EXPECT_TRUE(b.setParent(&a, false));
    // With local values kept, the world position follows from the parent: 5 + 2 * -2 = 1 and 2 *
    // 0.5 = 1.
    EXPECT_TRUE(nearlyEqual(b.position(), {1, 1, 0}));

    // At this point b is a child of a, so this would close a loop; a refused move is reported by
    // returning false.
    EXPECT_FALSE(a.setParent(&b)) << "no cycles";
    EXPECT_FALSE(a.setParent(&a));
}

TEST(Node, ReparentUnderInactiveParentDeactivates) {
    TestApp t;
    struct Flag : Component {
        int enables = 0, disables = 0;
        void onEnable() override { ++enables; }
        void onDisable() override { ++disables; }
    };
    Node& off = t.scene().createRoot("Off");
    off.setActive(false);
    Node& n = t.scene().createRoot("N");
    auto& f = n.addComponent<Flag>();
    n.setParent(&off);
    EXPECT_FALSE(n.activeInHierarchy());
    // The node's own flag was never changed; moving below an inactive parent is enough to disable
    // its components.
    EXPECT_EQ(f.disables, 1);
    n.setParent(nullptr);
    // The first enable came when the component was added, the second from moving back to the
    // roots.
    EXPECT_EQ(f.enables, 2);
}

TEST(Node, ComponentQueries) {
    TestApp t;
    Node& root = t.scene().createRoot("Root");
    Node& mid = root.createChild("Mid");
    Node& leaf = mid.createChild("Leaf");
    auto& sub = root.addComponent<Sub>();
    auto& base = mid.addComponent<Base>();
    auto& hidden = leaf.addComponent<Sub>();
    // Makes hidden the component that separates searches which skip inactive nodes from those
    // which include them.
    leaf.setActive(false);

    EXPECT_EQ(root.getComponent<Base>(), &sub) << "subclasses count";
    EXPECT_EQ(root.getComponentExact<Base>(), nullptr) << "exactly that class";
    EXPECT_EQ(mid.getComponentExact<Base>(), &base);
    EXPECT_EQ(root.getComponent<Other>(), nullptr);
    // Mid itself holds only a Base, which is not a Sub, so the leaf is the sole candidate.
    EXPECT_EQ(mid.getComponentInChildren<Sub>(), nullptr) << "inactive leaf skipped";
    EXPECT_EQ(mid.getComponentInChildren<Sub>(true), &hidden);
    // Counts sub, base and hidden; leaving out the inactive leaf gives 2.
    EXPECT_EQ(root.getComponentsInChildren<Base>().size(), 3u) << "inactive included by default";
    EXPECT_EQ(root.getComponentsInChildren<Base>(false).size(), 2u);

    // Self first, then at most N ancestors; the first ancestor always.
    EXPECT_EQ(leaf.findInParents<Base>(0), &hidden);
    Node& deep = leaf.createChild("Deep");
    // Deep has no component of its own and the limit is 0, yet its direct parent is searched, even
    // though that parent is inactive.
    EXPECT_EQ(deep.findInParents<Base>(0), &hidden);
    // Deep has three ancestors, so a limit of 5 runs past the root and must end in null.
    EXPECT_EQ(deep.findInParents<Other>(5), nullptr);
    Node& d2 = deep.createChild("D2");
    EXPECT_EQ(d2.findInParents<Base>(1), nullptr) << "Leaf is the second ancestor";
    EXPECT_EQ(d2.findInParents<Base>(2), &hidden);
}

// The remembered cast answers as dynamic_cast does, for every pair of classes, asked in any
// order and again; the node queries through it skip components being destroyed.
TEST(Node, RememberedComponentCastAnswersAsDynamicCast) {
    TestApp t;
    Node& n = t.scene().createRoot("N");
    // The order is relied on below: the entries at 0 and 2 are a Base, with one between them that
    // is not, so the walk over matches has to skip it.
    Component* all[] = {&n.addComponent<Sub>(), &n.addComponent<Other>(), &n.addComponent<Base>()};
    // The second round repeats each question once an answer may already be remembered, and both
    // rounds must agree with dynamic_cast.
    for (int round = 0; round < 2; ++round) {
        for (Component* c : all) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(platform::componentCast<Base>(c), dynamic_cast<Base*>(c));
            EXPECT_EQ(platform::componentCast<Sub>(c), dynamic_cast<Sub*>(c));
            EXPECT_EQ(platform::componentCast<Other>(c), dynamic_cast<Other*>(c));
            EXPECT_EQ(platform::componentCast<Component>(c), c);
        }
    }
    EXPECT_EQ(platform::componentCast<Base>(static_cast<Component*>(nullptr)), nullptr);

    EXPECT_EQ(platform::cachedComponent<Base>(n), all[0]) << "the first, subclasses count";
    std::vector<Component*> bases;
    platform::forEachCachedComponent<Base>(n, [&](Base& b) { bases.push_back(&b); });
    EXPECT_EQ(bases, (std::vector<Component*>{all[0], all[2]}));
    // Destruction is only requested and no frame is stepped, so the component still exists while
    // the queries below must already pass over it.
    all[0]->destroy();
    EXPECT_EQ(platform::cachedComponent<Base>(n), all[2]) << "one being destroyed is left out";
    EXPECT_EQ(platform::cachedComponent<Sub>(n), nullptr);
}

TEST(Handles, ReadNullAfterDestructionEvenWhenSlotIsReused) {
    TestApp t;
    Node& a = t.scene().createRoot("A");
    auto& c = a.addComponent<Base>();
    NodeRef ra = a.ref();
    platform::ComponentRef<Base> rc = &c;
    platform::ComponentHandle untyped = rc;
    a.destroyNow();
    // Created straight after the destruction, so the new node and component can take the freed
    // slots. The old handles must not resolve to them.
    Node& b = t.scene().createRoot("B");
    b.addComponent<Base>();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(untyped);
    EXPECT_TRUE(ra.expired());
    // A handle that was never set is null but not expired; expired means it once referred to
    // something that is now gone.
    EXPECT_FALSE(NodeRef().expired());
    EXPECT_EQ(NodeRef(&b), b.ref());
}

TEST(Handles, OutliveTheScene) {
    NodeRef r;
    {
        // The inner block destroys the app, and the scene with it, while the handle lives on;
        // testing it afterwards must still work and give null.
        TestApp t;
        r = &t.scene().createRoot("A");
        EXPECT_TRUE(r);
    }
    EXPECT_FALSE(r);
}

TEST(Node, ReparentNotifiesMovedSubtreeAndBothParents) {
    std::vector<std::string> log;
    TestApp t;
    struct Watch : Component {
        std::vector<std::string>* log = nullptr;
        void onTransformParentChanged() override { log->push_back("parent changed " + node().name()); }
        void onTransformChildrenChanged() override { log->push_back("children changed " + node().name()); }
    };
    Node& from = t.scene().createRoot("From");
    Node& to = t.scene().createRoot("To");
    Node& item = from.createChild("Item");
    Node& icon = item.createChild("Icon");
    // The watchers go on after the tree is built, so the expected list holds nothing from creating
    // it. Their callbacks dereference the pointer, so it must be set before the move.
    for (Node* n : {&from, &to, &item, &icon}) n->addComponent<Watch>().log = &log;
    item.setParent(&to);
    // Icon is told although its direct parent is still Item, because an ancestor changed. The
    // moved nodes come first, from the top down, then the old parent, then the new one.
    EXPECT_EQ(log, (std::vector<std::string>{"parent changed Item", "parent changed Icon", "children changed From",
                                             "children changed To"}));
}
