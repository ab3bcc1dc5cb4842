// The building screen with the camp and its functions, and the levy screen with an answer,
// drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "CityFixture.h"

#include <filesystem>

#include "login/city/BuildingViews.h"
#include "login/city/CityScreens.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// Draws the city screens with real fonts and compares them with stored pictures; the fixed clear
// colour and UI height of 640 keep the frames comparable between runs.
class CityGoldenTest : public CityTest {
protected:
    void SetUp() override {
        std::string error;
        // The fonts open before the base set-up, so glyphs() can answer from then on. A failure
        // here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(fonts.open(&error)) << error;
        CityTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(CityGoldenTest, TheCampAndTheLevy) {
    // The camp's 3725 s print as 01:02:05 (1 h, 2 min, 5 s). This answer must arrive before the
    // camp is read from GameCache below.
    receive(30, cityOf({building(1, 5, 500), building(7, 3, 200, 3725)}));
    PlayerManager::instance().SetProperty(Property::money, std::int64_t{1000});
    PlayerManager::instance().SetProperty(Property::gold, std::int32_t{88});
    auto* camp = open<com::varn::login::city::BuildInfoViewScript>(screens::kBuildInfo);
    ASSERT_NE(camp, nullptr);
    camp->setResponse(GameCache::GetConstructResponse(7));
    app->advance(1.0);
    // The frame's bar shows the player's money and gold, as the building screen's row asks.
    for (const char* shown : {"兵营升级", "升级花费:200铜钱", "01:02:05", "征兵", "急征", "1000", "88"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_CITY_GOLDEN_DIR) / "camp.png"), "");

    // The camp is removed first so that its labels can neither satisfy the text search below nor
    // appear in the levy's picture.
    sm->RemoveScene(screens::kBuildInfo);
    auto* levy = open<com::varn::login::city::CollectionViewScript>(screens::kCollection);
    ASSERT_NE(levy, nullptr);
    auto answer = std::make_shared<city_msg::CollectResponse>();
    answer->setType(0);
    answer->setImposeNum(3);
    answer->setMaxImposeNum(5);
    answer->setNeedGold(20);
    answer->setMoney(800);
    answer->setPopularSupport(60);
    answer->setDesc("民心越高征收越多");
    // Levies are left (3 of 5), but the timer has 90 s to run and is not usable, so the button is
    // drawn greyed.
    answer->setCdTimeResponse(cooldown(999, 255, 90, false));
    receive(51, answer);
    app->advance(1.0);
    for (const char* shown : {"剩余征收次数:3/5", "800", "20元宝", "民心越高征收越多"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_CITY_GOLDEN_DIR) / "levy.png"), "");
}

TEST_F(CityGoldenTest, TheHomeCitysBuildings) {
    // Six of the row's eleven buildings are in the city, and the row fills from this cached answer
    // on opening; the others stay hidden, which the check for an absent caption samples.
    receive(30, cityOf({building(1, 5, 500), building(5, 4, 100), building(6, 2, 100), building(7, 3, 200),
                        building(9, 1, 100), building(11, 1, 100)}));
    auto* city = open<com::varn::manager::SceneViewer>(screens::kHomeCity);
    ASSERT_NE(city, nullptr);
    app->advance(0.5);
    for (const char* shown : {"主城", "民居", "市集", "兵营", "书院", "宝库"})
        EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    EXPECT_EQ(renderer.last().find("校场"), nullptr) << "a building the city lacks";
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_CITY_GOLDEN_DIR) / "home_city.png"), "");
}

TEST_F(CityGoldenTest, TheBusyQueueTipOverTheCamp) {
    receive(30, cityOf({building(1, 5, 500), building(7, 3, 200, 3725)}));
    // Money of 1000 covers the cost of 200, so the busy queue, and not a lack of money, is what
    // refuses the upgrade.
    PlayerManager::instance().SetProperty(Property::money, std::int64_t{1000});
    CDTimeManager::instance().UpdateCDTimeResponse(cooldown(1, 5, 600, false));
    auto* camp = open<com::varn::login::city::BuildInfoViewScript>(screens::kBuildInfo);
    ASSERT_NE(camp, nullptr);
    camp->setResponse(GameCache::GetConstructResponse(7));
    app->advance(1.0);
    camp->OnUpgrade(1);
    // The tip starts at OnUpgrade and rises for 1.2 s, so the picture depends on this exact
    // advance.
    app->advance(0.6);  // halfway up
    EXPECT_NE(renderer.last().find(text(10066)), nullptr);
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_CITY_GOLDEN_DIR) / "camp_busy_tip.png"), "");
}

}  // namespace
}  // namespace tk::test
