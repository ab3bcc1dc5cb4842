// The activity hint store on its own (order, replacement, deletion, listeners, expiry) and with
// the main screen's hint button on the real HUD template (display, countdown, press).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/ActiviteItemScript.h"
#include "commerce/ActiviteManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "login/main/MainFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/items/Hint.h"

namespace tk::test {
namespace {

using com::varn::manager::activite_Server::ActiviteManager;
using com::varn::manager::mainui::ActiviteType;
using com::varn::manager::mainui::IActiviteUpdater;
using com::varn::manager::mainui::SkipHintItem;
using com::varn::messages::SkipHintResponse;

std::shared_ptr<SkipHintResponse> pushed(int id, int level, int type = 0, int time = 0) {
    auto h = std::make_shared<SkipHintResponse>();
    h->setType(type);
    h->setId(id);
    h->setLevel(level);
    h->setTime(time);
    h->setTitle("活动" + std::to_string(id));
    h->setOutside_icon(500 + id);
    h->setUi_id(60227);
    return h;
}

// Writes "+id" / "-id" per call, and what the store held while it was told.
class Listener : public IActiviteUpdater {
public:
    explicit Listener(ActiviteManager& s) : store(s) {}
    int GetActiviteLevel() override { return 0; }
    void UpdateActiviteUpdate(const SkipHintItem& item, ActiviteType type) override {
        calls.push_back((type == ActiviteType::Add ? "+" : "-") + std::to_string(item.Response->Id()));
        storedWhenTold = store.hints().size();
    }
    ActiviteManager& store;
    std::vector<std::string> calls;
    std::size_t storedWhenTold = 0;
};

std::vector<int> ids(const ActiviteManager& s) {
    std::vector<int> out;
    for (const auto& h : s.hints()) out.push_back(h->Id());
    return out;
}

class ActivityHintStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.clear();
        clock.advanceRealTime(100.0);
        ActiviteManager::clock.install(&clock);
    }
    void TearDown() override {
        store.unregist(&a);
        store.unregist(&b);
        store.clear();
        ActiviteManager::clock.reset();
    }
    ActiviteManager& store = ActiviteManager::instance();
    platform::Clock clock;
    Listener a{store}, b{store};
};

TEST_F(ActivityHintStoreTest, KeepsOneHintPerIdHighestLevelFirst) {
    store.regist(&a, false);
    store.setResponse(pushed(1, 5));
    store.setResponse(pushed(2, 9));
    store.setResponse(pushed(3, 5));
    EXPECT_EQ(ids(store), (std::vector<int>{2, 1, 3})) << "equal levels stay in arrival order";

    // The same id with a new level replaces the content in place.
    store.setResponse(pushed(3, 10));
    EXPECT_EQ(ids(store), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(store.hints()[2]->Level(), 10);

    // Deleting an unknown id tells nobody; a known one is told while still stored.
    store.setResponse(pushed(7, 0, 2));
    store.setResponse(pushed(1, 0, 2));
    EXPECT_EQ(a.calls, (std::vector<std::string>{"+1", "+2", "+3", "+3", "-1"}));
    EXPECT_EQ(a.storedWhenTold, 3u);
    EXPECT_EQ(ids(store), (std::vector<int>{2, 3}));
}

TEST_F(ActivityHintStoreTest, ListenersRegisterOnceAndReplayOnlyWhatIsStored) {
    store.setResponse(pushed(1, 1));
    store.setResponse(pushed(2, 4));
    store.regist(&a, true);
    store.regist(&a, true);
    store.regist(&b, false);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"+2", "+1"})) << "the second registration does nothing";
    EXPECT_TRUE(b.calls.empty());

    store.setResponse(pushed(3, 2));
    EXPECT_EQ(a.calls.back(), "+3");
    EXPECT_EQ(b.calls, std::vector<std::string>{"+3"});

    // The return to login empties the hints but keeps the listeners, untold.
    store.clear();
    EXPECT_EQ(b.calls.size(), 1u);
    store.unregist(&b);
    store.regist(&b, true);
    EXPECT_EQ(b.calls.size(), 1u) << "nothing left to replay";
    store.setResponse(pushed(4, 1));
    EXPECT_EQ(a.calls.back(), "+4");
}

TEST_F(ActivityHintStoreTest, TimedHintsExpireAtTheHeadAndComeUpWithTheRestOfTheirTime) {
    store.regist(&a, false);
    store.setResponse(pushed(1, 9));                 // untimed, in front
    store.setResponse(pushed(2, 5, 1, 5));           // waited longer than its time
    store.setResponse(pushed(3, 4, 1, 20));          // waited less
    a.calls.clear();
    clock.advanceRealTime(7.6);
    store.RemoveSkipHintItem(1);
    EXPECT_EQ(a.calls, std::vector<std::string>{"+3"}) << "the expired one is dropped untold";
    EXPECT_EQ(ids(store), std::vector<int>{3});
    EXPECT_EQ(store.hints()[0]->Time(), 13);

    // Nothing removed: the head is still brought up to date and announced.
    clock.advanceRealTime(2);
    store.RemoveSkipHintItem(99);
    EXPECT_EQ(store.hints()[0]->Time(), 11);
    clock.advanceRealTime(11);
    EXPECT_EQ(store.GetLastSkipHintItem(), nullptr);
    EXPECT_TRUE(store.hints().empty());
}

// The hint button counts the shared hint down each second; the store bringing the same hint up
// to date meanwhile must not take those seconds a second time.
TEST_F(ActivityHintStoreTest, AShownTimedHintLosesEachSecondOnce) {
    store.setResponse(pushed(1, 5, 1, 10));
    store.setResponse(pushed(2, 1));
    auto shown = store.hints()[0];
    for (int s = 0; s < 3; ++s) {
        clock.advanceRealTime(1);
        shown->setTime(shown->Time() - 1);  // the button's tick
    }
    store.RemoveSkipHintItem(2);
    EXPECT_EQ(shown->Time(), 7);
    clock.advanceRealTime(1);
    store.RemoveSkipHintItem(2);
    EXPECT_EQ(shown->Time(), 6);
}

// ---- the hint button on the HUD --------------------------------------------------------

class ActivityHintButtonTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        store.clear();
        ActiviteManager::clock.install(&app->app().clock());
        com::varn::manager::mainui::MainHooks::activites.install(&store);
        hud = openMain();
        ASSERT_NE(hud, nullptr);
        button = hud->aItem->getComponent<com::varn::commerce::ActiviteItemScript>();
        ASSERT_NE(button, nullptr);
        takeLog();
    }
    void TearDown() override {
        // The fixture drops the hint hook before the HUD goes, so the HUD leaves the store here.
        if (hud) store.unregist(hud);
        store.clear();
        ActiviteManager::clock.reset();
        MainTest::TearDown();
    }
    std::string label() const { return button->labelName->text; }
    bool shown(const platform::Component* c) const { return c && c->node().activeInHierarchy(); }
    // The button's press and release, then past its own lock.
    void press() {
        platform::Node* b = hud->aItem->find("Button");
        ASSERT_NE(b, nullptr);
        auto* events = b->getComponent<com::varn::manager::UIButtonEventScript>();
        ASSERT_NE(events, nullptr);
        events->OnPress(true);
        events->OnPress(false);
        app->advance(1.0);
    }

    ActiviteManager& store = ActiviteManager::instance();
    MainUI* hud = nullptr;
    com::varn::commerce::ActiviteItemScript* button = nullptr;
};

TEST_F(ActivityHintButtonTest, JumpHintShowsItsIconAndTitleAndOpensItsScreen) {
    store.setResponse(pushed(1, 3));
    app->stepFrames(1);
    EXPECT_TRUE(hud->aItem->activeSelf());
    EXPECT_EQ(label(), "活动1");
    EXPECT_TRUE(shown(button->spriteIcon.get()));
    EXPECT_EQ(button->spriteIcon->spriteName, "501");
    EXPECT_FALSE(shown(button->textureIcon.get()));
    EXPECT_EQ(takeLog(), std::vector<std::string>{"highlight 19850319 0"});
    press();
    EXPECT_EQ(takeLog(), std::vector<std::string>{"load 60227"});

    // Another type shows the same way, but a press does nothing.
    store.setResponse(pushed(1, 3, 5));
    takeLog();
    press();
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(ids(store), std::vector<int>{1}) << "a press keeps the hint";
}

TEST_F(ActivityHintButtonTest, EventHintCountsDownAndLeavesTheButtonAtZero) {
    store.setResponse(pushed(4, 2));
    store.setResponse(pushed(1, 3, 1, 2));
    EXPECT_TRUE(shown(button->textureIcon.get()));
    EXPECT_FALSE(shown(button->spriteIcon.get()));
    EXPECT_EQ(button->textureIcon->shader, "Unlit/Transparent Colored ETCHalf");
    EXPECT_EQ(label(), "00:00:02");
    app->advance(1.0);
    EXPECT_EQ(label(), "00:00:01");
    app->advance(1.0);
    // Done: the store drops it and shows the next hint, which never counts down.
    EXPECT_EQ(ids(store), std::vector<int>{4});
    ASSERT_NE(button->Response(), nullptr);
    EXPECT_EQ(button->Response()->Id(), 4);
    EXPECT_EQ(label(), "活动4");
    app->advance(3.0);
    EXPECT_EQ(label(), "活动4");

    // Its deletion hides the button.
    store.setResponse(pushed(4, 0, 2));
    EXPECT_FALSE(hud->aItem->activeSelf());
    EXPECT_EQ(button->Response(), nullptr);
    EXPECT_TRUE(store.hints().empty());
}

}  // namespace
}  // namespace tk::test
