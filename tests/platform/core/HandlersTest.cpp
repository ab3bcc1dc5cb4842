// Handlers and callbacks that their owners register for as long as they live: the latest
// registration serves, and dropping one takes out only its own entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handlers.h"

namespace {

struct Screen {
    virtual ~Screen() = default;
    virtual std::string name() const = 0;
};
struct Named final : Screen {
    explicit Named(std::string n) : n(std::move(n)) {}
    std::string name() const override { return n; }
    std::string n;
};

TEST(Handlers, TheLatestServesAndAnEarlierOneServesAgainWhenItGoes) {
    platform::Handlers<Screen> handlers;
    EXPECT_EQ(handlers.get(), nullptr);
    Named below("below"), above("above"), top("top");
    auto first = handlers.add(below);
    auto second = handlers.add(above);
    EXPECT_EQ(handlers->name(), "above");
    {
        auto third = handlers.add(top);
        EXPECT_EQ(handlers->name(), "top");
    }
    EXPECT_EQ(handlers->name(), "above");
    first.release();  // an earlier entry goes: the latest keeps serving
    EXPECT_EQ(handlers->name(), "above");
    second.release();
    EXPECT_EQ(handlers.get(), nullptr);
    EXPECT_EQ(handlers.size(), 0u);
}

TEST(Callbacks, CallsReachTheLatestAndNothingWhileNoneIsRegistered) {
    platform::Callbacks<int(int)> callbacks;
    EXPECT_FALSE(callbacks);
    EXPECT_EQ(callbacks(4), 0) << "the default answer";
    auto doubling = callbacks.add([](int v) { return v * 2; });
    platform::Registration tripling = callbacks.add([](int v) { return v * 3; });
    EXPECT_EQ(callbacks(4), 12);
    // A moved registration is still the one entry; the moved-from one removes nothing.
    platform::Registration moved = std::move(tripling);
    tripling.release();
    EXPECT_EQ(callbacks(4), 12);
    moved = {};
    EXPECT_EQ(callbacks(4), 8);
    EXPECT_TRUE(callbacks);
}

TEST(Callbacks, ACallbackMayDropItsOwnRegistrationAndARegistrationMayOutliveItsList) {
    platform::Registration outlives;
    {
        platform::Callbacks<void()> callbacks;
        platform::Registration self;
        int calls = 0;
        self = callbacks.add([&] {
            ++calls;
            self.release();
        });
        callbacks();
        callbacks();
        EXPECT_EQ(calls, 1);
        outlives = callbacks.add([] {});
    }
    outlives.release();  // the list is gone: nothing to remove, nothing breaks
    EXPECT_FALSE(outlives);
}

}  // namespace
