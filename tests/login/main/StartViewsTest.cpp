// The logo, splash and film scenes on the virtual clock: what shows when, and
// which scene loads next.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "framework/ClientStart.h"
#include "framework/widgets/WidgetClasses.h"
#include "login/main/MainClasses.h"
#include "game/MainHooks.h"
#include "login/main/StartViews.h"
#include "login/boot/PrivancyPrompt.h"
#include "platform/core/Scene.h"
#include "platform/sdk/DesktopMoviePlayer.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "startup/sdk/SDKInfo.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using login::boot::IPrivancyPrompt;
using com::varn::manager::mainui::PlayMovie;
using com::varn::manager::mainui::SplashView;

// A privacy prompt that the test answers.
class FakePrivancy : public platform::Component, public IPrivancyPrompt {
    TK_MESSAGES(FakePrivancy, platform::Component) {}

public:
    // Static because the template loader creates the component, leaving the test no constructor to
    // pass it through. It points at the fixture's list and is cleared in TearDown, before that
    // list goes away.
    static inline std::vector<double>* startedAt = nullptr;
    std::function<void()> pending;
    // Notes the time of the prompt and keeps the success callback without calling it, so the
    // splash stays waiting until the test runs it. The second callback is dropped.
    void OnStart(bool force, std::function<void()> onSucc, std::function<void()>) override {
        EXPECT_FALSE(force);
        if (startedAt) startedAt->push_back(clock().time());
        pending = std::move(onSucc);
    }
};

class StartViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        com::oru::data::SDKInfo::resetInstance();
        FakePrivancy::startedAt = &started;
        // Templates name their components by class, so the classes have to be registered before
        // place() builds anything.
        framework::registerWidgetClasses(app.classes());
        com::varn::manager::mainui::registerMainClasses(app.classes());
        app.classes().add<FakePrivancy>("FakePrivancy");
        // Records the name of a requested scene instead of building it; the tests read the order
        // of loads from this list.
        app.scene().setSceneBuilder([this](platform::Scene&, const std::string& name) { loaded.push_back(name); });
        com::varn::data::cache::CacheHooks::store.install(&store);
    }
    // The hooks are global and point at objects of the test, so they are released here, before the
    // fixture's members are destroyed.
    void TearDown() override {
        FakePrivancy::startedAt = nullptr;
        PlayMovie::player.reset();
        com::varn::data::cache::CacheHooks::store.reset();
    }
    // Writes the JSON as a template asset and builds it at the root. Later calls in the same test
    // overwrite the same asset; a null result is reported with the loader's own error.
    platform::Node* place(const std::string& json) {
        app.writeAsset("templates/test/Start.json", json);
        platform::Node* n = app.templates().instantiate("test/Start", nullptr);
        EXPECT_NE(n, nullptr) << app.templates().lastError();
        return n;
    }

    TestApp app;
    platform::store::MemoryKeyValueStore store;
    std::vector<std::string> loaded;
    std::vector<double> started;
};

// No duration is given in the template, so the default applies: nothing at 2.9 seconds, the next
// scene by 3.1.
TEST_F(StartViewsTest, LogoLoadsBuildIndexOneAfterItsDuration) {
    place(R"({"name": "Logo", "components": [{"class": "LogoView"}]})");
    app.advance(2.9);
    EXPECT_TRUE(loaded.empty());
    app.advance(0.2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Splash"});
}

// Builds the splash template with its picture, texts and fake prompt as child nodes. The fields
// refer to those children by name, so a name has to change in both places.
std::string splash(bool showSplash, const char* next = "Level-0") {
    return std::string(R"({"name": "Splash", "components": [{"class": "SplashView", "fields": {
        "textureSplash": {"node": "Picture"}, "labelRoot": {"node": "Texts"}, "privancyView": {"node": "Privancy"},
        "nextLevelName": ")") + next + R"(", "showSplash": )" + (showSplash ? "true" : "false") + R"(}}],
      "children": [{"name": "Picture"}, {"name": "Texts"}, {"name": "Privancy", "components": [{"class": "FakePrivancy"}]}]})";
}

// With the picture the prompt comes after 3 seconds, without it after 1. In both cases the texts
// are visible and the picture is gone by then, and no scene loads until the prompt answers.
TEST_F(StartViewsTest, SplashPictureThenTextsThenThePrivacyPrompt) {
    struct Case {
        bool showSplash;
        double promptAt;
    };
    for (const Case c : {Case{false, 1.0}, Case{true, 3.0}}) {
        started.clear();
        loaded.clear();
        // The clock runs on from the first case to the second, so the prompt's time is measured
        // from here.
        const double t0 = app.clock().time();
        platform::Node* root = place(splash(c.showSplash));
        ASSERT_NE(root, nullptr);
        app.step();
        EXPECT_EQ(root->find("Picture")->activeSelf(), c.showSplash);
        EXPECT_EQ(root->find("Texts")->activeSelf(), !c.showSplash);
        app.advance(c.promptAt + 0.1);
        ASSERT_EQ(started.size(), 1u) << c.showSplash;
        // The tolerance leaves room for the prompt starting on a frame boundary rather than at the
        // exact second.
        EXPECT_NEAR(started[0] - t0, c.promptAt, 0.1) << c.showSplash;
        EXPECT_TRUE(root->find("Texts")->activeSelf());
        EXPECT_FALSE(root->find("Picture")->activeSelf());
        EXPECT_TRUE(loaded.empty()) << "waits for the prompt";

        // Declined, accepted or failed: the prompt's one callback leads on.
        root->find("Privancy")->getComponent<FakePrivancy>()->pending();
        app.step();
        EXPECT_EQ(loaded, std::vector<std::string>{"Level-0"});  // the load also removes the splash
    }
}

// The template leaves out the prompt's node. The splash must then load the next scene by itself,
// here within 1.2 seconds, instead of waiting for an answer that cannot come.
TEST_F(StartViewsTest, SplashWithoutAPromptGoesStraightOn) {
    place(R"({"name": "Splash", "components": [{"class": "SplashView", "fields": {"nextLevelName": "Sync"}}]})");
    app.advance(1.2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Sync"});
}

TEST_F(StartViewsTest, FilmMarksItselfPlayedAndLoadsSyncWhenItEndsOrIsTouched) {
    platform::sdk::DesktopMoviePlayer player(5.0);
    // The player has to be installed before the node is placed, because the film starts within the
    // first frame.
    PlayMovie::player.install(&player);
    place(R"({"name": "Movie", "components": [{"class": "PlayMovie"}]})");
    app.step();
    // The mark is stored when the film starts, not when it ends, so a film broken off halfway also
    // counts as played.
    EXPECT_EQ(store.getInt("pmed"), 1);
    EXPECT_EQ(player.played(), std::vector<std::string>{"m1-3.mp4"});
    app.advance(2.0);
    // Nothing has loaded after two seconds, so the load that follows can be put down to the touch.
    EXPECT_TRUE(loaded.empty());
    player.touch();
    app.step();
    EXPECT_EQ(loaded, std::vector<std::string>{"Sync"});
}

}  // namespace
}  // namespace tk::test
