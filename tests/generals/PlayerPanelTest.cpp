// The player's own panel on the secret manuals screen: the live numbers of the player, the
// date taking turns with population and area on the per-second ticker, the detail popup
// opened by a tap on the icon and scaled out by its close button, and the drawn picture.
// TK_UPDATE_GOLDEN=1 writes the picture instead of comparing.

#include "GeneralsFixture.h"
#include "support/Golden.h"

#include <filesystem>

#include "data/cache/PlayerManager.h"
#include "generals/MiJiView.h"
#include "items/ItemsClasses.h"
#include "login/main/MainClasses.h"
#include "login/main/PlayerInfomationView.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "game/GameClasses.h"

namespace tk::test {
namespace {

using namespace platform::render;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::mainui::PlayerDetailViewer;
using com::varn::manager::mainui::PlayerInfomationViewScript;

class PlayerPanelTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        com::varn::game::registerGameClasses(app->classes());
        com::varn::items::registerItemsClasses(app->classes());
        com::varn::manager::mainui::registerMainClasses(app->classes());
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        ui = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        app->useUi(*ui);
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        auto& players = PlayerManager::instance();
        players.SetProperty(Property::userName, std::string("燕北行"));
        players.SetProperty(Property::playerLevel, std::int32_t{46});
        players.SetProperty(Property::vipLvl, std::int32_t{3});
        players.SetProperty(Property::money, std::int64_t{1234567});
        players.SetProperty(Property::gold, std::int32_t{12345});
        players.SetProperty(Property::exp, std::int32_t{300});
        players.SetProperty(Property::expNextLevel, std::int32_t{1200});
        players.SetProperty(Property::officer_name, std::string("偏将军"));
        auto* manuals = sm->loadScene<com::varn::generals::MJViewScript>(screens::kMiJiView);
        ASSERT_NE(manuals, nullptr);
        manuals->setResponse(general(5, 0, "赵子龙", 0, 5));
        screen = manuals;
        app->stepFrames(3);
        panel = screen->GetComponentView<PlayerInfomationViewScript>();
        ASSERT_NE(panel, nullptr) << "the screen's row places the panel";
    }
    void TearDown() override {
        ui.reset();
        PlayerManager::resetInstance();
        GeneralsTest::TearDown();
    }
    static std::string text(const platform::ComponentRef<platform::ui::Label>& l) { return l ? l->text : "<none>"; }
    platform::Node* uiRoot() { return sm->root ? &sm->root->node() : nullptr; }
    platform::Node* popup() { return uiRoot() ? uiRoot()->find("PlayerDetail") : nullptr; }

    FontLibrary fonts;
    RecordingRenderer recorder;
    AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    com::varn::manager::SceneViewer* screen = nullptr;
    PlayerInfomationViewScript* panel = nullptr;
};

// Money above 999,999 and gold above 9,999 both show in units of ten thousand; the bar is
// experience over the next level's; a later property change reaches the label at once.
TEST_F(PlayerPanelTest, ShowsThePlayersNumbersAsTheyChange) {
    EXPECT_EQ(text(panel->labelPlayerName), "燕北行");
    EXPECT_EQ(text(panel->labelPlayerLevel), "46");
    EXPECT_EQ(text(panel->labelVipLevel), "3");
    EXPECT_EQ(text(panel->labelCoin), "123万");
    EXPECT_EQ(text(panel->labelGold), "1万");
    ASSERT_TRUE(panel->exp_);
    EXPECT_FLOAT_EQ(panel->exp_->value(), 0.25f);
    auto& players = PlayerManager::instance();
    players.SetProperty(Property::gold, std::int32_t{9999});
    players.SetProperty(Property::exp, std::int32_t{600});
    players.SetProperty(Property::expNextLevel, std::int32_t{0});  // a level without a next one keeps the bar
    EXPECT_EQ(text(panel->labelGold), "9999");
    EXPECT_FLOAT_EQ(panel->exp_->value(), 0.5f);
    // A closed screen's panel is no longer told of changes (a sanitized build would catch it).
    sm->RemoveScene(screens::kMiJiView);
    app->stepFrames(2);
    players.SetProperty(Property::userName, std::string("改名"));
}

// The popup is the template of its screen row, placed under the UI root once however often the
// icon is tapped; its close button scales it out, after which the icon opens a fresh one.
TEST_F(PlayerPanelTest, TheIconOpensTheDetailPopupOnce) {
    ASSERT_EQ(app->tap("UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"), "");
    app->advance(0.6);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(app->tap("UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"), "");
    app->advance(0.6);
    int popups = 0;
    for (platform::Node* c : uiRoot()->children())
        if (c->name() == "PlayerDetail") ++popups;
    EXPECT_EQ(popups, 1);
    auto* detail = popup()->getComponent<PlayerDetailViewer>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(panel->playerDetail(), detail);
    EXPECT_EQ(text(detail->labelGZ), "偏将军");
    EXPECT_EQ(text(detail->labelJW), "46");
    EXPECT_EQ(text(detail->labelJY), "300/1200");

    ASSERT_EQ(app->tap("UI Root/PlayerDetail/Box/Close"), "");
    app->advance(0.6);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(panel->playerDetail(), nullptr);
    ASSERT_EQ(app->tap("UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"), "");
    app->advance(0.6);
    EXPECT_NE(popup(), nullptr);
    // Closing the screen takes an open popup with it.
    sm->RemoveScene(screens::kMiJiView);
    app->advance(1);
    EXPECT_EQ(popup(), nullptr);
}

// A panel with a date label: registration replays year, population and area, so the area shows;
// the ticker moves on after 21 seconds each. The manuals panel has no date label and so no
// ticker: its counter never moves.
TEST_F(PlayerPanelTest, TheDateTakesTurnsWithPopulationAndArea) {
    auto& players = PlayerManager::instance();
    players.SetProperty(Property::game_year, std::string("建安三年"));
    players.SetProperty(Property::population, std::string("12000"));
    players.SetProperty(Property::area, std::string("87"));
    platform::Node& host = app->app().scene().createRoot("DatePanel");
    host.setActive(false);
    auto& label = host.addComponent<platform::ui::Label>();
    auto& dated = host.addComponent<PlayerInfomationViewScript>();
    dated.labelDate = &label;
    host.setActive(true);
    EXPECT_EQ(label.text, "87");
    app->advance(20.5);
    EXPECT_EQ(label.text, "87") << "20 ticks: still the area";
    app->advance(1.0);
    EXPECT_EQ(label.text, "建安三年");
    app->advance(21.0);
    EXPECT_EQ(label.text, "12000");
    players.SetProperty(Property::area, std::string("90"));
    EXPECT_EQ(label.text, "90") << "a change shows at once";
    EXPECT_EQ(panel->lastUpdateDateTime, 0);
    host.setActive(false);
    players.SetProperty(Property::area, std::string("91"));
    EXPECT_EQ(label.text, "90") << "a disabled panel is unregistered";
}

TEST_F(PlayerPanelTest, PanelAndOpenPopupAsDrawn) {
    ASSERT_EQ(app->tap("UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"), "");
    app->advance(1);
    for (const char* shown : {"燕北行", "123万", "1万", "偏将军", "300/1200"})
        EXPECT_NE(recorder.last().find(shown), nullptr) << shown;
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_GENERALS_GOLDEN_DIR) / "player-panel.png"), "");
}

}  // namespace
}  // namespace tk::test
