// Contact events between box colliders under a contact area.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Message.h"
#include "platform/world/Contacts.h"
#include "platform/world/Physics.h"
#include "support/TestApp.h"

namespace {

using platform::Node;
using platform::Vec3;
using platform::world::BoxCollider3D;
using platform::world::ContactArea;

// Toucher is added without arguments, so it finds the running test's log through this pointer. The
// handlers use it unchecked: contact messages may only arrive between SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;

class Toucher : public platform::Component {
    TK_MESSAGES(Toucher, platform::Component) {
        t.on("OnContactEnter", &Toucher::enter);
        t.on("OnContactExit", &Toucher::exit);
    }
    void enter(Node* other) { g_log->push_back(node().name() + " meets " + other->name()); }
    void exit(Node* other) { g_log->push_back(node().name() + " leaves " + other->name()); }
};

class ContactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        area = &app.scene().createRoot("Area").addComponent<ContactArea>();
    }
    void TearDown() override { g_log = nullptr; }
    // size is the full extent, so a default body at x = 0 spans -5 to 5. With no parent given the
    // body goes under the area's node, where it takes part in contacts.
    Node& body(const std::string& name, Vec3 at, Vec3 size = {10, 10, 1}, Node* parent = nullptr) {
        Node& n = (parent ? *parent : area->node()).createChild(name);
        n.setLocalPosition(at);
        n.addComponent<BoxCollider3D>().size = size;
        n.addComponent<Toucher>();
        return n;
    }
    // Clears the log before stepping, so the result holds the messages of this one frame alone.
    std::vector<std::string> frame() {
        log.clear();
        app.step();
        return log;
    }
    tk::test::TestApp app;
    ContactArea* area = nullptr;
    std::vector<std::string> log;
};

TEST_F(ContactsTest, OverlapsStartAndEndOnceEach) {
    Node& a = body("a", {0, 0, 0});
    Node& b = body("b", {30, 0, 0});
    EXPECT_TRUE(frame().empty());
    // 8 apart in x and 3 in y, both less than the extent of 10, so the boxes overlap and each side
    // is told of the other.
    b.setLocalPosition({8, 3, 0});
    EXPECT_EQ(frame(), (std::vector<std::string>{"a meets b", "b meets a"}));
    b.setLocalPosition({5, 0, 0});
    EXPECT_TRUE(frame().empty()) << "still touching: nothing new";
    EXPECT_EQ(area->touching(), 1u);
    b.setLocalPosition({10, 0, 0});  // faces touch, boxes do not overlap
    EXPECT_EQ(frame(), (std::vector<std::string>{"a leaves b", "b leaves a"}));
    a.setLocalPosition({11, 0, 0});
    EXPECT_EQ(frame().size(), 2u);
}

TEST_F(ContactsTest, BoxesScaleAndMoveWithTheirNodesAndNested) {
    Node& holder = area->node().createChild("holder");
    holder.setLocalPosition({100, 0, 0});
    body("far", {0, 0, 0}, {10, 10, 1}, &holder);
    // far spans 95 to 105 through its holder and near 83 to 93, so they start apart.
    Node& near = body("near", {88, 0, 0});
    EXPECT_TRUE(frame().empty());
    near.setLocalScale({2, 1, 1});  // now 20 wide: reaches x = 98 > 95
    EXPECT_EQ(frame(), (std::vector<std::string>{"near meets far", "far meets near"}));
}

TEST_F(ContactsTest, InactiveDisabledAndDestroyedBodiesTakeNoPart) {
    Node& a = body("a", {0, 0, 0});
    Node& b = body("b", {4, 0, 0});
    Node& c = body("c", {-4, 0, 0});
    c.setActive(false);
    // In the same place as a, but under another root and so outside the area.
    body("outside", {0, 0, 0}, {10, 10, 1}, &app.scene().createRoot("Elsewhere"));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a meets b", "b meets a"}));
    b.getComponent<BoxCollider3D>()->setEnabled(false);
    EXPECT_TRUE(frame().empty()) << "a body that stops taking part leaves without a word";
    EXPECT_EQ(area->touching(), 0u);
    b.getComponent<BoxCollider3D>()->setEnabled(true);
    EXPECT_EQ(frame().size(), 2u);
    // Destroying b also ends its contact without an exit message. It would overlap c too, being 8
    // apart, so with b gone c meets just a.
    b.destroyNow();
    EXPECT_TRUE(frame().empty());
    c.setActive(true);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a meets c", "c meets a"}));
    (void)a;
}

TEST_F(ContactsTest, ManyBodiesInARow) {
    // At 10 wide and 8 apart, neighbours overlap by 2 while the next but one is 16 away, which
    // gives 49 pairs for 50 bodies.
    for (int i = 0; i < 50; ++i) body("m" + std::to_string(i), {i * 8.0f, 0, 0});
    frame();
    EXPECT_EQ(area->touching(), 49u) << "each touches only its neighbours";
}

}  // namespace
