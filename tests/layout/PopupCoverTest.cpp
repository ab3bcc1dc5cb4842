// Popups over screens full of icons, opened in the real client over the demo's data: once a
// popup has drawn its shade, nothing of the screen below it (its icons, cards, lists) may be
// drawn after it; and wherever a popup stands over the screen it opens from, its board hides
// that screen wholly, so that no text or button of it reads through the popup. One case per
// pair, so a broken pair names itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/dialog/DialogManager.h"
#include "layout/DemoClient.h"
#include "layout/LayoutCheck.h"
#include "layout/ScreenTable.h"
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
    {screens::kHeroLevel, screens::kDungeonInfo, "", nullptr},
    {screens::kTurntableViewScript, screens::kTurntableRankViewScript, "", nullptr},
    {screens::kSoulStonePackageViewScript, screens::kSoulStoneDetailView, "", nullptr},
    {screens::kMiJiView, screens::kKeyboard, "", nullptr},
    {screens::kExclusiveLevel, screens::kExclusiveLevelSelect, "", nullptr},
    {screens::kStrategyViewScript, screens::kStrategyHelpViewScript, "UI Root/StrategyView/BtnHelp", nullptr},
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

// A material's detail over production dims the screen it was opened from rather than blacking
// it out: the production screen stays in sight around the popup's board.
class PopupShade : public DemoClientTest<> {};

TEST_F(PopupShade, AMaterialsDetailLeavesProductionInSight) {
    ASSERT_NE(openSettled(screens::kProduction), nullptr);
    com::varn::manager::SceneViewer* detail = openSettled(screens::kProductionMaterial);
    ASSERT_NE(detail, nullptr);
    const DrawCommand* shade = client.recorder.last().findByNode(detail->node().path() + "/Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_GE(shade->color.a, 0.3f) << "the shade still sets the popup apart";
    EXPECT_LT(shade->color.a, 0.9f) << "the production screen is hidden behind it";
}

// A weed-out opponent's profile, opened from his row as the demo opens it: nothing of the
// weed-out reads through the profile, its head included.
TEST_F(PopupBoard, TheCrossOpponentsProfileHidesTheWeedOut) {
    com::varn::manager::SceneViewer* shown = openCrossOpponentProfile();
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

// Every popup of the screen table (each row that does not fill the screen) and every kind of
// the dialog host's items, opened over the main screen, whose HUD and map fill it with texts and
// buttons: wherever the popup stands, its boards hide the HUD wholly, and once it has drawn a
// shade nothing of the HUD is drawn over it. One case each, so a see-through popup names itself.
const std::map<int, std::string> kNoPopups = {
    {50001, "the loading overlay: a shade and a bar over the screen that loads"},
    {50002, "the dialog host: its items are opened one kind each below"},
    {50003, "the guide's dialogs and story pages: the guide's steps check them over their screens"},
    {50004, "the guide's pointer over a widget: the guide's steps check it"},
    {50100, "the update screen runs before the login only"},
    {60079, "the player detail is placed by the player panel, not opened by id: checked over the manuals above"},
    {60302, "the guide's coins fly across the screen: no board"},
    {60303, "the guide's box animation: a picture over the screen, no board"},
    {60304, "the guide's city animation: a picture over the screen, no board"},
    {60306, "a new feature's icon flies to its button: no board"},
    {60809, "the unseal's success opens only with the answer to an unseal: opened by id it has nothing to show"},
};

std::vector<ScreenRow> popupRows() {
    std::vector<ScreenRow> rows;
    for (const ScreenRow& row : screenTableRows())
        if (!row.fullScreen && !kNoPopups.count(row.id)) rows.push_back(row);
    return rows;
}

// What of the HUD below a popup shows: one line each.
std::vector<std::string> overTheHudFaults(const DrawList& list, const std::string& popup) {
    std::vector<std::string> faults = groundFaults(list, popup, kOpaque);
    for (std::string& f : coverFaults(list, popup)) faults.push_back(std::move(f));
    return faults;
}

class PopupOverTheHud : public DemoClientTest<::testing::TestWithParam<ScreenRow>> {
protected:
    void SetUp() override {
        DemoClientTest::SetUp();
        ASSERT_NE(openSettled(screens::kConquerMap), nullptr);
    }
};

TEST_P(PopupOverTheHud, HidesTheHudWhereverItStands) {
    const ScreenRow& row = GetParam();
    com::varn::manager::SceneViewer* shown = openSettled(row.id);
    ASSERT_NE(shown, nullptr) << row.description << " did not open";
    std::string all;
    for (const std::string& f : overTheHudFaults(client.recorder.last(), shown->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << row.id << " " << row.description << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(ScreenTable, PopupOverTheHud, ::testing::ValuesIn(popupRows()),
                         [](const ::testing::TestParamInfo<ScreenRow>& info) { return "Screen" + std::to_string(info.param.id); });

// The kinds of item the dialog host draws, one each: every template the queue picks for a
// dialog or a toast, with and without its check box, its cancel button and its icon.
struct DialogKind {
    com::varn::manager::dialog::DialogItem item;
};

void PrintTo(const DialogKind& kind, std::ostream* out) { *out << "template " << kind.item.componentId; }

std::vector<DialogKind> dialogKinds() {
    using com::varn::manager::dialog::DialogItem;
    using com::varn::manager::dialog::DialogType;
    std::vector<DialogKind> kinds;
    std::set<int> templates;
    for (DialogType type : {DialogType::Dialog, DialogType::Message})
        for (bool checked : {false, true})
            for (bool noCancel : {false, true})
                for (const char* icon : {"", "10084"}) {
                    DialogItem item;
                    item.dialogType = type;
                    item.content = type == DialogType::Message ? "升级成功" : "是否花费80元宝开启洗练？";
                    item.isChecked = checked;
                    item.isNoCancel = noCancel;
                    item.icon = icon;
                    if (templates.insert(item.ComponentId()).second) kinds.push_back({item});
                }
    return kinds;
}

class DialogOverTheHud : public DemoClientTest<::testing::TestWithParam<DialogKind>> {};

TEST_P(DialogOverTheHud, HidesTheHudWhereverItStands) {
    ASSERT_NE(openSettled(screens::kConquerMap), nullptr);
    com::varn::manager::dialog::DialogManager::instance().append(
        std::make_shared<com::varn::manager::dialog::DialogItem>(GetParam().item));
    client.app->advance(0.5);  // a toast closes itself after a while: looked at while it is up
    com::varn::manager::SceneViewer* host = client.manager->getSceneViewer(screens::kDialogHost);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(client.recorder.last().find(GetParam().item.content), nullptr) << "the item is drawn";
    std::string all;
    for (const std::string& f : overTheHudFaults(client.recorder.last(), host->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(DialogHost, DialogOverTheHud, ::testing::ValuesIn(dialogKinds()),
                         [](const ::testing::TestParamInfo<DialogKind>& info) {
                             return "Template" + std::to_string(info.param.item.componentId);
                         });

// The toasts of the component table that stand on a board of their own (a template that moves
// its text up and fades it, with a picture under the text), each shown over the main screen the
// way a screen shows one: while it is up, its board hides the HUD below.
std::vector<int> boardedToasts() {
    std::vector<int> ids;
    const std::filesystem::path assets(TK_SOURCE_ASSETS);
    auto hasPicture = [](const nlohmann::json& node, auto& self) -> bool {
        if (node.value("preset", "") == "Frame") return true;
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.value("class", "") == "UISprite") return true;
        for (const auto& child : node.value("children", nlohmann::json::array()))
            if (self(child, self)) return true;
        return false;
    };
    auto add = [&](const nlohmann::json& items) {
        for (const auto& item : items) {
            std::ifstream in(assets / "templates" / (item.value("path", "") + ".json"));
            const nlohmann::json tmpl = nlohmann::json::parse(in, nullptr, false);
            if (tmpl.is_discarded()) continue;
            bool toast = false;
            for (const auto& c : tmpl.value("components", nlohmann::json::array())) toast = toast || c.value("class", "") == "MoveUpAlphaTip";
            bool board = false;
            for (const auto& child : tmpl.value("children", nlohmann::json::array())) board = board || hasPicture(child, hasPicture);
            if (toast && board) ids.push_back(item.value("id", 0));
        }
    };
    const std::filesystem::path thrift = assets / "data" / "thrift";
    {
        std::ifstream in(thrift / "ComponentPrefabItemList.json");
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (!table.is_discarded()) add(table["value"]["items"]);
    }
    for (const auto& entry : std::filesystem::directory_iterator(thrift / "ComponentPrefabItemList.d")) {
        std::ifstream in(entry.path());
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        if (!table.is_discarded()) add(table["items"]);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

class ToastOverTheHud : public DemoClientTest<::testing::TestWithParam<int>> {};

TEST_P(ToastOverTheHud, HidesTheHudWhileItIsUp) {
    com::varn::manager::SceneViewer* screen = openSettled(screens::kConquerMap);
    ASSERT_NE(screen, nullptr);
    const std::vector<platform::Node*> before = screen->node().children();
    screen->AddViewTip2(GetParam(), &screen->node(), "升级成功");
    client.app->advance(0.2);  // up, before it fades
    std::string toast;
    for (platform::Node* child : screen->node().children())
        if (std::find(before.begin(), before.end(), child) == before.end()) toast = child->path();
    ASSERT_FALSE(toast.empty()) << "the toast is shown";
    ASSERT_NE(client.recorder.last().find("升级成功"), nullptr) << "with its text";
    std::string all;
    for (const std::string& f : groundFaults(client.recorder.last(), toast, kOpaque)) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(ComponentTable, ToastOverTheHud, ::testing::ValuesIn(boardedToasts()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Template" + std::to_string(info.param); });

}  // namespace
}  // namespace tk::test::layout
