// The tutorial's animation screens opened by the scene manager for their steps: the box and the
// city play their group, the icon flies onto its feature's button, the coins fly to the gold
// counter and the gold shows, the film plays its scenes or is skipped; each ends its step
// (target, engine, close).

#include "GuideAnimFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "framework/sound/AudioController.h"
#include "framework/sound/BackgroundMusic.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "framework/targets/LoginTargets.h"
#include "platform/core/Node.h"
#include "tutorial/GuideAnimationViews.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::tutorial::GuideCityView;
using com::varn::tutorial::GuideGroupView;
using com::varn::tutorial::GuideIconView;
using com::varn::tutorial::GuideMoneyView;
using com::varn::tutorial::GuideMovieView;

// The property is set as a 32-bit number in these tests but compared as 64-bit, hence the
// conversion.
std::int64_t gold() { return com::varn::data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(Property::gold)); }

// Compares each axis on its own with a strict limit, so with the default 0.5 an x of 300.4 is near
// 300 but 300.5 is not. Scales and exact targets are checked with 0.01 instead.
bool near(platform::Vec3 a, platform::Vec3 b, float eps = 0.5f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

// The hook of a feature's button, as the engine keeps it.
class ButtonHook : public platform::Component, public guide::GuideNotify {
    TK_MESSAGES(ButtonHook, platform::Component) {}
    // Compared with a step's OperationId, so a test sets it to 9000 plus the step id.
    std::int32_t functionId = 0;
    void LockState(float) override {}
    // Registration does nothing here: the test hands the hook to the engine and takes it back
    // itself. The other empty overrides exist because the interface requires them.
    void regist() override {}
    void unregist() override {}
    std::int32_t getFunctionId() const override { return functionId; }
    void SetState(std::uint8_t) override {}
    void SetState(std::uint8_t, float) override {}
    void SetState(std::uint8_t, float, bool) override {}
    void setGuideItem(std::shared_ptr<guide::GuideItem>) override {}
};

// The main screen's panel with its gold counter.
class GoldHud : public platform::Component, public com::varn::manager::targets::IMainGoldCounter {
    TK_MESSAGES(GoldHud, platform::Component) {}
    // Filled from the "counter" entry under "fields" in the template that openConquestMap writes,
    // which names the node by its path.
    platform::NodeRef counter;
    platform::Node* GoldCounter() const override { return counter.get(); }
};

class GuideAnimationTest : public GuideAnimTest {
protected:
    void SetUp() override {
        GuideAnimTest::SetUp();
        // Fixes the random sequence after the common setup, so random choices such as the coins'
        // scatter start from the same point in each test.
        com::varn::manager::Utils::seed(7);
    }
    // Replaces the row of that screen.
    void replaceRow(int id, const std::string& path, int level = 0, bool base = false) {
        auto& table = com::oru::data::ScenePrefabManager::Instance();
        auto rows = table.rows();
        // The old row is erased before the new one is added, so the table never holds two rows for
        // one id. Empty entries are stepped over and stay in the table.
        std::erase_if(rows, [&](const auto& r) { return r && r->Id() == id; });
        // The base flag goes into two places of the row, the third and the sixth value, so both
        // change together.
        rows.push_back(makeRow({id, level, base, false, false, base}, path));
        table.setRows(std::move(rows));
    }
    // A conquest map whose HUD has its gold counter at that place.
    void openConquestMap(platform::Vec3 counterAt) {
        // The template below names GoldHud and its counter field, so the class must be known
        // before the scene is loaded.
        app->classes().add<GoldHud>("GoldHud").field("counter", &GoldHud::counter);
        // The position is pasted into the JSON as text: an x of -320 becomes -320.000000, which is
        // still a valid number. The counter's z is fixed at 0, whatever the argument holds.
        app->writeAsset("templates/test/Conquer.json", R"({"name": "Conquer", "components": [{"class": "FixtureScreen"}],
          "children": [{"name": "Camera", "components": [{"class": "UICamera"}]},
            {"name": "MainUI", "components": [{"class": "GoldHud", "fields": {"counter": {"node": "MainUI/Gold"}}}],
             "children": [{"name": "Gold", "position": [)" +
                                                            std::to_string(counterAt.x) + ", " + std::to_string(counterAt.y) +
                                                            R"(, 0]}]}]})");
        replaceRow(screens::kConquerMap, "test/Conquer", 0, true);
        // A fatal assertion in a helper leaves only the helper; the calling test carries on.
        ASSERT_NE(sm->loadScene(screens::kConquerMap), nullptr);
        app->stepFrames(2);
    }
};

TEST_F(GuideAnimationTest, BoxAndCityPlayTheirGroupThenOpenTheTargetAndCompleteTheStep) {
    struct Case {
        std::uint8_t type;
        int screen;
        const char* path;
        const char* title;
        // The step's target as text. "61901" names the extra screen, whereas "0" and the empty
        // string lead nowhere.
        std::string uid;
        bool opensTarget;
    };
    const Case cases[] = {
        {26, screens::kGuideBox, "GuideBox", "新手礼包", std::to_string(kTargetScreen), true},
        {27, screens::kGuideCity, "GuideCity", "新的城池", "0", false},
        {26, screens::kGuideBox, "GuideBox", "新手礼包", "", false},
        // A target that names no screen or function of the tables is not followed.
        {27, screens::kGuideCity, "GuideCity", "新的城池", "99999#1", false},
    };
    // Raised before each use, so the four cases run as steps 101 to 104 and a report left over
    // from one case cannot pass for the next.
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " uid '" + c.uid + "'");
        // The first case leaves its target open. Without this removal the later cases, which
        // expect no target, would find that screen.
        sm->RemoveScene(kTargetScreen);
        completed.ids.clear();
        auto* view = openStep<GuideGroupView>(step(c.type, ++id, c.uid), c.screen);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(labelText(std::string(c.path) + "/Title"), c.title);
        EXPECT_TRUE(shown(std::string(c.path) + "/Button/Shadow"));
        EXPECT_FALSE(shown(std::string(c.path) + "/Animation"));
        EXPECT_TRUE(sm->IsSkipDialog()) << "queued dialogs wait while a step screen is open";

        ASSERT_EQ(app->tap(std::string("UI Root/") + c.path + "/Button"), "");
        EXPECT_FALSE(shown(std::string(c.path) + "/Button")) << "the button goes as the animation starts";
        EXPECT_TRUE(shown(std::string(c.path) + "/Animation"));
        EXPECT_TRUE(completed.ids.empty()) << "the step waits for the end of the animation";

        // Two seconds cover the whole group animation, so the completion, the saved progress and
        // the closed screen can be checked together.
        app->advance(2);
        EXPECT_EQ(completed.ids, std::vector<int>{id});
        EXPECT_EQ(savedSteps(), std::vector<int>{id}) << "the step's progress is saved";
        EXPECT_FALSE(isOpen(c.screen));
        EXPECT_EQ(isOpen(kTargetScreen), c.opensTarget);
        EXPECT_EQ(sm->LoadingViewer(), nullptr) << "no loading overlay over the target";
        // The hold on dialogs is checked one frame after the screen has closed, not in the same
        // moment.
        app->step();
        EXPECT_FALSE(sm->IsSkipDialog());
    }
}

TEST_F(GuideAnimationTest, IconShowsItsStepThenFliesOntoTheHookedButton) {
    app->classes().add<ButtonHook>("ButtonHook");
    platform::Node& button = app->node("Manager/UI Root")->createChild("FeatureButton");
    button.setLocalPosition({300, -250, 0});
    auto& hook = button.addComponent<ButtonHook>();
    // Equals 9000 + 301, the operation id that step(30, 301) receives below. This match is what
    // sends the icon to this button.
    hook.functionId = 9301;
    // The hook has to be known to the engine before the icon sets off, because its button is the
    // destination.
    guide::GuideManager::instance().regist(&hook);

    auto item = step(30, 301);
    item->Icon = 1203;
    item->Message = "武将功能开启，快去招募武将吧";
    auto* view = openStep<GuideIconView>(item, screens::kGuideIcon, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->spriteIcon->spriteName, "1203") << "the icon named by the step's number";
    EXPECT_EQ(labelText("GuideIcon/Desc"), "武将功能开启，快去招募武将吧");

    ASSERT_EQ(app->tap("UI Root/GuideIcon/Background"), "");
    EXPECT_FALSE(shown("GuideIcon/Background"));
    EXPECT_FALSE(shown("GuideIcon/Desc"));
    app->advance(0.4);  // the press
    EXPECT_TRUE(near(view->spriteIcon->node().localScale(), {80, 95, 1}, 0.01f));
    app->advance(0.6);  // the flight
    platform::Node* root = uiNode("GuideIcon/RootIcon");
    ASSERT_NE(root, nullptr);
    // World positions are compared, since the icon's root and the button may hang under different
    // parents and their local positions would not be comparable.
    EXPECT_TRUE(near(root->position(), button.position())) << "the icon stands on the feature's button";
    EXPECT_TRUE(near(root->localScale(), {1, 1, 1}, 0.01f));
    EXPECT_TRUE(completed.ids.empty()) << "the last group plays first";
    app->advance(1);
    EXPECT_EQ(completed.ids, std::vector<int>{301});
    EXPECT_FALSE(isOpen(screens::kGuideIcon));
    // The engine holds a plain pointer to a component that dies with the scene, so it is taken
    // back while both still exist.
    guide::GuideManager::instance().unregist(&hook);
}

TEST_F(GuideAnimationTest, IconWithoutAHookReturnsWhereItStandsAndCompletes) {
    auto item = step(30, 302);
    // Replaces the 9302 given by step(). No hook is registered in this test, so the icon has no
    // button to fly to.
    item->OperationId = 4242;
    auto* view = openStep<GuideIconView>(item, screens::kGuideIcon);
    ASSERT_NE(view, nullptr);
    platform::Node* root = uiNode("GuideIcon/RootIcon");
    ASSERT_NE(root, nullptr);
    // Remembered before the tap, because the icon is expected to end exactly where it began. The
    // node is compared with itself, so local coordinates are enough.
    const platform::Vec3 before = root->localPosition();
    ASSERT_EQ(app->tap("UI Root/GuideIcon/Background"), "");
    app->advance(0.9);
    EXPECT_TRUE(near(root->localPosition(), before));
    EXPECT_TRUE(near(root->localScale(), {1, 1, 1}, 0.01f));
    app->advance(1);
    EXPECT_EQ(completed.ids, std::vector<int>{302});
    EXPECT_FALSE(isOpen(screens::kGuideIcon));
}

TEST_F(GuideAnimationTest, CoinsFlyToTheMainScreensGoldCounterThenTheRealGoldShows) {
    // The map must be open before the step's screen, since the coins take their destination from
    // its counter. Compare the test without a map, where they aim at the template's own point.
    openConquestMap({-320, 285, 0});
    // Sets up gold that is held back: the player's property says 0 while 880 waits in the cache.
    // The label announces 880 from the start, but gold() must stay 0 until the coins are in.
    GameCache::IsFirstRole = true;
    GameCache::cachedGold = 880;
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{0});
    auto* view = openStep<GuideMoneyView>(step(25, 401), screens::kGuideMoney);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->labelAmount.get(), nullptr);
    EXPECT_EQ(view->labelAmount->text, "元宝 ×880") << "the reward says how much it brings";
    EXPECT_TRUE(shown("GuideMoney/Amount"));
    ASSERT_EQ(app->tap("UI Root/GuideMoney/Purse"), "");
    EXPECT_FALSE(shown("GuideMoney/Purse"));
    EXPECT_EQ(view->coins().size(), 10u) << "ten coins burst out";
    // The x and y are the counter's; only z differs, -0.03 instead of 0.
    EXPECT_TRUE(near(view->to, {-320, 285, -0.03f}, 0.01f)) << "the coins aim at the gold counter";
    // The shine's z is compared with itself, so only x and y are really tested.
    EXPECT_TRUE(near(view->spriteShine->node().position(), {-320, 285, view->spriteShine->node().position().z}));
    EXPECT_EQ(gold(), 0);

    app->advance(1.2);
    for (const auto& coin : view->coins()) {
        ASSERT_NE(coin.get(), nullptr);
        // Local positions are compared with the sprite the coins come from; a coin still lying on
        // it would mean that it never moved.
        EXPECT_FALSE(near(coin->localPosition(), view->spriteGold->node().localPosition(), 0.01f)) << "scattered";
    }
    EXPECT_TRUE(completed.ids.empty());
    EXPECT_EQ(gold(), 0) << "the real gold shows only when the coins have arrived";
    // Brings the time since the tap to 5.7 seconds, enough for the remaining flights and the final
    // animation.
    app->advance(4.5);
    EXPECT_EQ(completed.ids, std::vector<int>{401});
    EXPECT_FALSE(isOpen(screens::kGuideMoney));
    EXPECT_EQ(gold(), 880);
}

TEST_F(GuideAnimationTest, ThePlayersOwnGoldStaysWhenNoneWasHeldBack) {
    // A character that entered with a later step than a brand-new one shows his gold at once.
    GameCache::IsFirstRole = false;
    // Deliberately different from the player's 880: a view that wrongly took the cached amount
    // would show 40 or overwrite the gold with it.
    GameCache::cachedGold = 40;
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{880});
    auto* view = openStep<GuideMoneyView>(step(25, 404), screens::kGuideMoney);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->labelAmount->text, "元宝 ×880") << "the gold the counter shows, not the parked default";
    ASSERT_EQ(app->tap("UI Root/GuideMoney/Purse"), "");
    app->advance(6);
    EXPECT_EQ(completed.ids, std::vector<int>{404});
    EXPECT_EQ(gold(), 880);
}

TEST_F(GuideAnimationTest, FinalAnimationWaitsForTheLastCoinWhateverTheOrder) {
    auto* view = openStep<GuideMoneyView>(step(25, 402), screens::kGuideMoney);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(app->tap("UI Root/GuideMoney/Purse"), "");
    EXPECT_TRUE(near(view->to, {-153, 290, -0.03f}, 0.01f)) << "without the main screen the template's point";
    // Arrivals are reported by hand, without letting time pass, so the test depends on their
    // number and not on which coin lands first. Nine of ten must not be enough.
    for (int i = 0; i < 9; ++i) view->OnEndMove();
    EXPECT_FALSE(shown("GuideMoney/Final"));
    view->OnEndMove();
    EXPECT_TRUE(shown("GuideMoney/Final")) << "the tenth coin starts the final animation";
    app->advance(1);
    EXPECT_EQ(completed.ids, std::vector<int>{402});
}

TEST_F(GuideAnimationTest, MoneyViewWithoutCoinsStillCompletes) {
    GameCache::IsFirstRole = true;
    GameCache::cachedGold = 55;
    auto* view = openStep<GuideMoneyView>(step(25, 403), screens::kGuideMoney);
    ASSERT_NE(view, nullptr);
    // Set between opening and tapping, because the coins are created on the tap. With none in
    // flight no arrival is ever reported, so the view has to reach its end without one.
    view->goldCount = 0;
    ASSERT_EQ(app->tap("UI Root/GuideMoney/Purse"), "");
    EXPECT_TRUE(view->coins().empty());
    app->advance(1);
    EXPECT_EQ(completed.ids, std::vector<int>{403});
    EXPECT_FALSE(isOpen(screens::kGuideMoney));
    // The held-back 55 is paid out even though no coin carried it.
    EXPECT_EQ(gold(), 55);
}

TEST_F(GuideAnimationTest, FilmPlaysItsScenesInOrderAndHoldsDialogsBack) {
    auto* view = openStep<GuideMovieView>(step(9, 501, std::to_string(kTargetScreen)), screens::kGuideMovie, true);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(sm->IsSkipDialog());
    EXPECT_TRUE(shown("GuideMovie/Scene1"));
    EXPECT_FALSE(shown("GuideMovie/Scene2"));
    EXPECT_EQ(labelText("GuideMovie/Scene1/Caption"), "天下大乱，群雄并起。");
    // Each advance is a little longer than one scene: after 2.4 seconds the second scene is up,
    // after 4.8 the third, and by 7.2 the film has ended.
    app->advance(2.4);
    EXPECT_FALSE(shown("GuideMovie/Scene1"));
    EXPECT_TRUE(shown("GuideMovie/Scene2"));
    // The index counts from zero, so 1 stands for the node named Scene2.
    EXPECT_EQ(view->seqIndex, 1);
    EXPECT_TRUE(completed.ids.empty());
    app->advance(2.4);
    EXPECT_TRUE(shown("GuideMovie/Scene3"));
    app->advance(2.4);
    EXPECT_EQ(completed.ids, std::vector<int>{501});
    // The step is complete before the screen has gone; closing is checked one frame later.
    app->step();
    EXPECT_FALSE(isOpen(screens::kGuideMovie));
    EXPECT_FALSE(sm->IsSkipDialog()) << "queued dialogs go on once the film is gone";
}

TEST_F(GuideAnimationTest, SkippingTheFilmAtItsFirstSceneCompletesAsTheEndDoes) {
    openStep<GuideMovieView>(step(9, 502, std::to_string(kTargetScreen)), screens::kGuideMovie, true);
    ASSERT_EQ(app->tap("UI Root/GuideMovie/BtnSkip"), "");
    // Completion is expected straight from the tap, with no time advanced in between, and the
    // progress report must be queued by then too.
    EXPECT_EQ(completed.ids, std::vector<int>{502});
    EXPECT_EQ(savedSteps(), std::vector<int>{502});
    app->stepFrames(2);
    EXPECT_FALSE(isOpen(screens::kGuideMovie));
    EXPECT_FALSE(sm->IsSkipDialog());
    // The film's target opens behind the loading overlay.
    EXPECT_TRUE(isOpen(kTargetScreen) || sm->LoadingViewer() != nullptr);
}

TEST_F(GuideAnimationTest, FilmWithoutScenesCompletesByItself) {
    // The film's view and a camera, but no scene nodes. The row added below refers to this file as
    // test/EmptyFilm, without the templates folder and the extension.
    app->writeAsset("templates/test/EmptyFilm.json", R"({"name": "EmptyFilm", "components": [{"class": "GuideMovieView"}],
      "children": [{"name": "Camera", "components": [{"class": "UICamera"}]}]})");
    // The row must be replaced before the step opens, because the scene manager finds the template
    // through it.
    replaceRow(screens::kGuideMovie, "test/EmptyFilm", 9);
    openStep<GuideMovieView>(step(9, 503), screens::kGuideMovie, true);
    // No tap and no advance: the two frames that openStep runs must be enough for an empty film to
    // finish.
    EXPECT_EQ(completed.ids, std::vector<int>{503});
    app->step();
    EXPECT_FALSE(isOpen(screens::kGuideMovie));
}

// The film with the game's music: the null backend and a folder holding the film's clip.
class FilmMusicTest : public GuideAnimationTest {
protected:
    void SetUp() override {
        GuideAnimationTest::SetUp();
        const auto folder = app->dataFolder() / "clips";
        std::filesystem::create_directories(folder / "Audio");
        // The file holds plain text under the clip's name. The backend is told to accept
        // everything, so only the name and place matter.
        std::ofstream(folder / "Audio" / "open_catoon.ogg") << "clip";
        audio.setAcceptAll(true);
        clips = std::make_unique<platform::audio::ClipLibrary>(audio, std::vector<std::string>{folder.string()});
        // The audio system receives pointers to the backend and the clip library, which belong to
        // the fixture and must outlive the scene.
        app->scene().createRoot("Audio").addComponent<platform::audio::AudioSystem>().attach(&audio, clips.get());
        music = &app->scene().createRoot("Music").addComponent<com::varn::manager::BackgroundMusic>();
    }
    void TearDown() override {
        // The base teardown comes first and destroys the app with its audio components, while the
        // backend and clips they point to are still alive. The controller is reset after that.
        GuideAnimationTest::TearDown();
        com::varn::manager::AudioController::Reset();
    }
    platform::audio::NullAudio audio;
    // Created in SetUp rather than with the fixture, because its folder lies under the app's data
    // folder.
    std::unique_ptr<platform::audio::ClipLibrary> clips;
    // Owned by its scene node, so the pointer is valid only until the app is destroyed.
    com::varn::manager::BackgroundMusic* music = nullptr;
};

TEST_F(FilmMusicTest, FilmPlaysItsClipOnce) {
    openStep<GuideMovieView>(step(9, 504), screens::kGuideMovie, true);
    std::vector<std::string> played;
    for (const auto& c : audio.calls())
        if (c.op == "play") played.push_back(std::filesystem::path(c.clip).stem().string());
    // The backend's log is cut down to play calls, and each path to its bare name, so
    // Audio/open_catoon.ogg reads open_catoon. Comparing the whole list also proves that the clip
    // started once and nothing else played.
    EXPECT_EQ(played, std::vector<std::string>{"open_catoon"});
    EXPECT_FALSE(music->source().loop);
}

}  // namespace
}  // namespace tk::test
