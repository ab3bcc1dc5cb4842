/*
 * Checks the typed event parameters, the static table of event handlers and the two singleton
 * bases. The handler table and the singletons are static and outlast a test, so the event tests
 * begin with a reset. A destroyed node leaves the scene during a step of the app, so the singleton
 * tests step first and look afterwards.
 */
#include "framework/FrameworkFixture.h"
#include "framework/TempData.h"
#include "startup/SigletonManager.h"

#include <string>

namespace tk::test {
namespace {

using com::oru::core::EventFunType;
using com::oru::core::EventHander;

TEST(TempData, HandsBackEachParameterByIndexAndType) {
    com::oru::core::TempData data({std::any(1001), std::any(std::string("甲")), std::any()});
    // The result is an optional, which keeps absence apart from misuse: a missing value compares
    // equal to nullopt, while asking for the stored int as a string throws.
    EXPECT_EQ(data.GetParams<int>(0), 1001);
    EXPECT_EQ(data.GetParams<std::string>(1), "甲");
    EXPECT_EQ(data.GetParams<int>(2), std::nullopt) << "an empty element";
    EXPECT_EQ(data.GetParams<int>(3), std::nullopt) << "past the end";
    EXPECT_THROW(data.GetParams<std::string>(0), std::bad_any_cast) << "a wrong type is an error";
}

TEST(EventHander, RunsInOrderRemovesOneAndClears) {
    EventHander::reset();
    std::vector<int> order;
    // The returned id is the handle RemoveVoidFun takes. The second handler's id is dropped
    // because that handler has to survive the removal.
    int first = EventHander::RegisterVoidFun(EventFunType::PackageCloseOtherWnd, [&] { order.push_back(1); });
    EventHander::RegisterVoidFun(EventFunType::PackageCloseOtherWnd, [&] { order.push_back(2); });
    EventHander::RunVoidFun(EventFunType::PackageCloseOtherWnd);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    EventHander::RemoveVoidFun(EventFunType::PackageCloseOtherWnd, first);
    order.clear();
    EventHander::RunVoidFun(EventFunType::PackageCloseOtherWnd);
    EXPECT_EQ(order, (std::vector<int>{2}));

    // The flag decides whether the name goes too: false removes the handlers and HasEvent stays
    // true, true forgets the name as well.
    EventHander::ClearVoidFun(EventFunType::PackageCloseOtherWnd, false);
    order.clear();
    EventHander::RunVoidFun(EventFunType::PackageCloseOtherWnd);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(EventHander::HasEvent(EventFunType::PackageCloseOtherWnd)) << "the name stays known";
    EventHander::ClearVoidFun(EventFunType::PackageCloseOtherWnd, true);
    EXPECT_FALSE(EventHander::HasEvent(EventFunType::PackageCloseOtherWnd));

    // No value to check here: the test fails if an unknown name makes either call throw.
    EventHander::RunVoidFun("never registered");
    EventHander::RemoveVoidFun("never registered", 1);
}

TEST(EventHander, AHandlerMayRemoveALaterOne) {
    EventHander::reset();
    std::vector<int> order;
    // The id exists once the second registration returns, so the first handler captures this
    // variable by reference and reads it when the event runs.
    int second = 0;
    EventHander::RegisterVoidFun("e", [&] {
        order.push_back(1);
        EventHander::RemoveVoidFun("e", second);
    });
    second = EventHander::RegisterVoidFun("e", [&] { order.push_back(2); });
    EventHander::RunVoidFun("e");
    EXPECT_EQ(order, (std::vector<int>{1}));
    // Both handlers refer to locals of this test and must not stay in the static table after it
    // returns.
    EventHander::reset();
}

class Pooled : public com::oru::core::SigletonManager<Pooled> {
public:
    static constexpr const char* kObjectName = "Pooled";
    // Static, because destroys is read after the object that raised it is gone.
    static inline int awakes = 0, destroys = 0;

protected:
    void _OnAwake() override { ++awakes; }
    void _OnDestroy() override { ++destroys; }
};

class Lone : public com::oru::core::Singleton<Lone> {};

TEST(SigletonManager, CreatesOnePersistentObjectAndASecondDestroysItself) {
    TestApp t;
    com::oru::core::ClientApp::app.install(&t.app());
    Pooled::awakes = Pooled::destroys = 0;
    Pooled* a = Pooled::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Pooled::Instance(), a);
    EXPECT_EQ(a->node().name(), "Pooled");
    EXPECT_EQ(t.scene().find("Pooled"), &a->node());

    // The duplicate must lose its whole node and must not run _OnAwake, so awakes stays at 1.
    platform::Node& other = t.scene().createRoot("ByHand");
    other.addComponent<Pooled>();
    t.step();
    EXPECT_EQ(t.scene().find("ByHand"), nullptr);
    EXPECT_EQ(Pooled::Instance(), a);
    EXPECT_EQ(Pooled::awakes, 1);

    a->node().destroy();
    t.step();
    EXPECT_EQ(Pooled::destroys, 1);
    EXPECT_FALSE(Pooled::IsActive());
    com::oru::core::ClientApp::app.reset();
}

TEST(Singleton, NeverCreatesAndTheFirstOneWins) {
    TestApp t;
    // Unlike Pooled above, asking for Lone creates nothing: Instance() is null until a component
    // is added to a node.
    EXPECT_EQ(Lone::Instance(), nullptr);
    auto& first = t.scene().createRoot("A").addComponent<Lone>();
    t.scene().createRoot("B").addComponent<Lone>();
    t.step();
    EXPECT_EQ(Lone::Instance(), &first);
    EXPECT_EQ(t.scene().find("B"), nullptr);
}

}  // namespace
}  // namespace tk::test
