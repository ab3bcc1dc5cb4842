// Popups over screens full of icons, opened in the real client over the demo's data: once a
// popup has drawn its shade, nothing of the screen below it (its icons, cards, lists) may be
// drawn after it; and wherever a popup stands over the screen it opens from, its board hides
// that screen wholly, so that no text or button of it reads through the popup. One case per
// pair, so a broken pair names itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "framework/dialog/DialogManager.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ScenePrefabManager.h"
#include "support/Golden.h"

namespace tk::test::layout {
namespace {


struct Pair {
    int below = 0;
    int popup = 0;          // 0: a confirmation dialog
    const char* tap = "";   // the button of the screen below that opens the popup; "": opened by id
    const char* golden = nullptr;
    const char* path = nullptr;  // the template a screen table names for `below`, where not the built-in one
};

void PrintTo(const Pair& p, std::ostream* out) { *out << p.below << " under " << (p.popup ? std::to_string(p.popup) : "a dialog"); }

const Pair kPairs[] = {
    {screens::kPackage, screens::kGeneralAttribute, "UI Root/PackageView/Buttons/Attribute", "popup_bag_general.png"},
    {screens::kGeneralAdvanced, screens::kGeneralAttribute, "", nullptr},
    {screens::kPackage, 0, "", nullptr},
    {screens::kGeneralAdvanced, 0, "", "popup_roster_dialog.png"},
    {screens::kNewPackageBag, 0, "", nullptr, "Prefabs/items/NewPackageBag"},
    {screens::kSoulStonePackageViewScript, 0, "", nullptr},
};

class PopupCover : public DemoClientTest<::testing::TestWithParam<Pair>> {};

TEST_P(PopupCover, NothingOfTheScreenBelowIsDrawnOverThePopupsShade) {
    const Pair& pair = GetParam();
    if (pair.path)
        for (const auto& row : com::oru::data::ScenePrefabManager::Instance().rows())
            if (row && row->Id() == pair.below) {
                row->setPath(std::string(pair.path));
                row->setComponentIds(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{5003}));  // the general list
            }
    client.manager->loadScene(pair.below);
    settle();
    ASSERT_NE(client.manager->getSceneViewer(pair.below), nullptr);
    std::string popup = "Manager/UI Root/DialogHost";
    if (pair.popup) {
        if (*pair.tap) ASSERT_EQ(client.app->tap(pair.tap), "");
        else client.manager->loadScene(pair.popup);
        com::varn::manager::SceneViewer* shown = client.manager->getSceneViewer(pair.popup);
        ASSERT_NE(shown, nullptr);
        popup = shown->node().path();
    } else {
        com::varn::manager::dialog::DialogManager::instance().OpenConfirmDialog("确定要离开吗？");
    }
    settle();
    const auto& list = client.recorder.last();
    // The popup covers the screen: a shade over all of it.
    bool covered = false;
    for (const DrawCommand& c : list.commands)
        covered = covered || (under(c, popup) && c.kind != DrawKind::Text && visible(c) && c.color.a >= 0.3f &&
                              inside({0, 0, static_cast<float>(list.width), static_cast<float>(list.height)}, c.dst));
    EXPECT_TRUE(covered) << popup << " draws no shade";
    std::string all;
    for (const std::string& f : coverFaults(list, popup)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
    if (pair.golden) {
        EXPECT_EQ(compareWithGolden(client.app->app(), std::filesystem::path(TK_LAYOUT_GOLDEN_DIR) / pair.golden), "");
    }
}

std::string popupCaseName(const ::testing::TestParamInfo<Pair>& info) {
    return "Screen" + std::to_string(info.param.below) + (info.param.popup ? "Under" + std::to_string(info.param.popup) : "UnderADialog");
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupCover, ::testing::ValuesIn(kPairs), popupCaseName);

// Popups as the demo opens them over a screen of texts and buttons.
const Pair kBoards[] = {
    {screens::kLogin, screens::kServerList},
    {screens::kConquerMap, screens::kFunctionList},
    {screens::kShopView, screens::kShopNumBuyPanel},
    {screens::kStrategyViewScript, screens::kStrategyHelpViewScript},
    {screens::kChat, screens::kFriendBlackListView},
    {screens::kConquerMap, screens::kShortMsg},
    {screens::kConquerMap, screens::kAnnouncement},
    {screens::kCountryAffairs, screens::kCountryDonationViewer},
    {screens::kArenaViewScript, screens::kArenaHeroesScript},
    {screens::kKingsMatchTable, screens::kKingWarBetViewScript},
    {screens::kLegionFight, screens::kLegionResult},
    {screens::kHeroLevel, screens::kDungeonAutoFightHero},
    {screens::kHeroLevel, screens::kDungeonInfo},
    {screens::kStrategyViewScript, screens::kStrategyDetailScript},
    {screens::kStrategyViewScript, screens::kTechniqueBuyViewScript},
    {screens::kPeopleVierScript, screens::kPropleDungeonListScript},
    {screens::kWorldMap, screens::kWorldMenuViewer},
    {screens::kExclusiveLevel, screens::kExclusiveLevelSelect},
};

class PopupBoard : public PopupCover {};

TEST_P(PopupBoard, NothingOfTheScreenBelowReadsThroughThePopup) {
    const Pair& pair = GetParam();
    client.manager->loadScene(pair.below);
    settle();
    ASSERT_NE(client.manager->getSceneViewer(pair.below), nullptr);
    client.manager->loadScene(pair.popup);
    settle();
    com::varn::manager::SceneViewer* shown = client.manager->getSceneViewer(pair.popup);
    ASSERT_NE(shown, nullptr);
    std::string all;
    for (const std::string& f : groundFaults(client.recorder.last(), shown->node().path(), kOpaque)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupBoard, ::testing::ValuesIn(kBoards), popupCaseName);

// A weed-out opponent's profile, opened from his row as the demo opens it: nothing of the
// weed-out reads through the profile, its head included.
TEST_F(PopupBoard, TheCrossOpponentsProfileHidesTheWeedOut) {
    client.flags.insert("kingWarBet");  // leaving the arena opens the cross-server war
    client.manager->loadScene(screens::kArenaViewScript);
    settle();
    ASSERT_EQ(client.app->tap("UI Root/Arena/BtnBack"), "");
    settle();
    ASSERT_EQ(client.app->tap("UI Root/CrossServerWar1/BtnApply"), "");
    settle();
    ASSERT_EQ(client.app->tap("UI Root/CrossServerWar2/Rows/Row1"), "");
    settle();
    com::varn::manager::SceneViewer* shown = client.manager->getSceneViewer(screens::kPlayerViewer);
    ASSERT_NE(shown, nullptr);
    std::string all;
    for (const std::string& f : groundFaults(client.recorder.last(), shown->node().path(), kOpaque)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

// Where a popup's boards leave a window over the screen below, that screen shows through it.
// Each widget of the screen below within the popup's frame (the bounds of its boards) is looked
// at on a grid of points: at each, layers of the popup drawn after it hide it. One line each.
std::vector<std::string> windowFaults(const DrawList& list, const std::string& popup) {
    const auto& cs = list.commands;
    Rect frame;
    bool any = false;
    for (const DrawCommand& c : cs) {
        if (!under(c, popup) || !visible(c) || !ground(c) || backdrop(c, list) || c.color.a < kOpaque) continue;
        if (!any) frame = c.dst;
        const float right = std::max(frame.right(), c.dst.right()), bottom = std::max(frame.bottom(), c.dst.bottom());
        frame.x = std::min(frame.x, c.dst.x);
        frame.y = std::min(frame.y, c.dst.y);
        frame.w = right - frame.x;
        frame.h = bottom - frame.y;
        any = true;
    }
    std::vector<std::string> faults;
    if (!any) return {"no board under " + popup};
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const DrawCommand& b = cs[i];
        if (under(b, popup) || !visible(b) || backdrop(b, list)) continue;
        const Rect spot = seenRect(b).intersect(frame);
        if (spot.w <= kTolerance || spot.h <= kTolerance) continue;
        bool open = false;
        for (int gy = 0; gy < 5 && !open; ++gy)
            for (int gx = 0; gx < 5 && !open; ++gx) {
                const float px = spot.x + spot.w * (gx + 0.5f) / 5, py = spot.y + spot.h * (gy + 0.5f) / 5;
                float through = 1;
                for (std::size_t k = i + 1; k < cs.size(); ++k) {
                    const DrawCommand& g = cs[k];
                    if (under(g, popup) && visible(g) && ground(g) && seenRect(g).contains(px, py))
                        through *= 1 - std::min(1.0f, g.color.a);
                }
                open = 1 - through < kOpaque;
            }
        if (open) faults.push_back("seen through a window of the popup: " + describe(b));
    }
    return faults;
}

// The announcements over the main screen, on the country tab: the board stays whole, and no
// city or button of the map shows through the middle of the popup.
TEST(PopupWindow, TheAnnouncementsCountryTabKeepsItsBoardWholeOverTheMap) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kConquerMap);
    for (int i = 0; i < 6; ++i) client.serve();
    client.answer(49, {{"msgID", 9001}});  // the message's acknowledgement brings the board
    for (int i = 0; i < 4; ++i) client.serve();
    com::varn::manager::SceneViewer* shown = client.manager->getSceneViewer(screens::kAnnouncement);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(client.app->tap("UI Root/AnnouncementView/Tabs/Tab3"), "");
    for (int i = 0; i < 4; ++i) client.serve();
    const DrawList& list = client.recorder.last();
    ASSERT_NE(list.find("进入国家"), nullptr) << "the country tab shows";
    std::string all;
    for (const std::string& f : windowFaults(list, shown->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
    client.stop();
}

// The player's detail popup over the manuals, opened from the player's own panel: its shade
// dims the screen and nothing of the manuals reads through its board.
TEST(PopupWindow, ThePlayersDetailHidesTheManualsBelow) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kMiJiView);
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->tap("UI Root/MiJiView/PlayerAnchor/PlayerInfomation/Icon"), "");
    for (int i = 0; i < 4; ++i) client.serve();
    const DrawList& list = client.recorder.last();
    const std::string popup = "Manager/UI Root/PlayerDetail";
    ASSERT_NE(list.findByNode(popup + "/Box/Back"), nullptr) << "the popup is drawn";
    bool shaded = false;
    for (const DrawCommand& c : list.commands)
        shaded = shaded || (under(c, popup) && c.kind != DrawKind::Text && visible(c) && c.color.a >= 0.3f &&
                            inside({0, 0, static_cast<float>(list.width), static_cast<float>(list.height)}, c.dst) &&
                            c.dst.w >= list.width - kTolerance && c.dst.h >= list.height - kTolerance);
    EXPECT_TRUE(shaded) << "the popup's shade dims the manuals";
    std::string all;
    for (const std::string& f : coverFaults(list, popup)) all += "\n  " + f;
    for (const std::string& f : groundFaults(list, popup, kOpaque)) all += "\n  " + f;
    for (const std::string& f : windowFaults(list, popup)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
    client.stop();
}

}  // namespace
}  // namespace tk::test::layout
