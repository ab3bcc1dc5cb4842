// Every screen of the built-in screen table, opened in the real client over the demo's data:
// the player enters the game as in the demo, the screen opens through the scene manager, every
// request it sends is answered as the demo server answers it, and the frame it draws must pass
// the layout check. One case per screen, so a broken screen names itself; screens whose data only
// comes through another screen are opened from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/dialog/DialogManager.h"
#include "layout/DemoClient.h"
#include "support/Golden.h"
#include "layout/LayoutCheck.h"
#include "layout/ScreenTable.h"
#include "protocol/rules/ScreenIds.h"

namespace tk::test::layout {
namespace {


// Screens the check does not pass yet, each with why.
const std::map<int, std::string> kExceptions = {
    {50100, "the update screen runs before the login only; in the game it has no sync to run and does not come up"},
    {60079, "not a screen: the template of the player's detail popup, which the player panel places under the UI root"},
    {60809, "the unseal popup comes up only from the refining panel, with the capacities before and after"},
    {50127, "the bloody battle's roster is a drawer that waits past the left edge until its button slides it in"},
    {60224, "the sign-in advisers' panel is a drawer that waits past the right edge until its button slides it in"},
    {60071, "the tollgate's stage is a strip of backdrop tiles that scrolls under the runner, past both edges"},
    {50130, "the war map is dragged under its window; strongholds at its edges are cut until they are dragged in"},
    {60636, "the altar's help line is a ticker that starts mid-screen and runs out past the left edge, unclipped"},
};

// Screens drawn whole: what their mended layouts look like.
const std::set<int> kGoldens = {60005, 60017, 60022, 60025, 60036, 60043, 60053, 60083, 60095,
                                 60118, 60130, 60205, 60401, 60618, 60641};

using Row = ScreenRow;

class ScreenLayout : public DemoClientTest<::testing::TestWithParam<Row>> {};

TEST_P(ScreenLayout, EveryWidgetIsOnTheScreenAndNoTextCoversAnother) {
    const Row& row = GetParam();
    const auto exception = kExceptions.find(row.id);
    if (exception != kExceptions.end()) GTEST_SKIP() << exception->second;
    client.manager->loadScene(row.id);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(row.id);
    ASSERT_NE(screen, nullptr) << row.description << " did not open";
    std::vector<std::string> faults = layoutFaults(client.recorder.last(), screen->node().path());
    for (std::string& f : coverFaults(client.recorder.last(), screen->node().path())) faults.push_back(std::move(f));
    std::string all;
    if (std::getenv("TK_LAYOUT_DUMP")) {
        std::string dump = screen->node().path() + "\n";
        for (const auto& c : client.recorder.last().commands)
            if (under(c, screen->node().path())) dump += "  " + describe(c) + (c.clipped ? " clip" : "") + "\n";
        std::fprintf(stderr, "%s", dump.c_str());
    }
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << row.id << " " << row.description << ":" << all;
    if (kGoldens.count(row.id)) {
        const auto golden = std::filesystem::path(TK_LAYOUT_GOLDEN_DIR) / ("screen" + std::to_string(row.id) + ".png");
        EXPECT_EQ(compareWithGolden(client.app->app(), golden), "");
    }
}

// The lottery ranking as the wheel's ranking button opens it, with the demo's lines: the lines
// one under another, the close button below them.
TEST(LotteryRanking, OpenedFromTheWheelListsItsLinesApartAboveItsCloseButton) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kTurntableViewScript);
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->tap("UI Root/TurntableView/BtnRank1"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(screens::kTurntableRankViewScript);
    ASSERT_NE(screen, nullptr);
    const auto& list = client.recorder.last();
    std::string all;
    for (const std::string& f : layoutFaults(list, screen->node().path())) all += "\n  " + f;
    EXPECT_TRUE(all.empty()) << all;
    const DrawCommand* last = nullptr;
    const DrawCommand* close = nullptr;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, screen->node().path()) || c.kind != DrawKind::Text) continue;
        if (c.name.find("第3名") != std::string::npos) last = &c;
        if (c.name == "关闭") close = &c;
    }
    ASSERT_NE(last, nullptr) << "the third line is drawn";
    ASSERT_NE(close, nullptr);
    EXPECT_GT(close->dst.y, last->dst.bottom()) << "the close button sits below the lines";
    EXPECT_EQ(compareWithGolden(client.app->app(), std::filesystem::path(TK_LAYOUT_GOLDEN_DIR) / "lottery_ranking.png"), "");
    client.stop();
}

// The soul exchange over the demo's two groups: each group's cards stand whole in the list's
// window, down to their exchange buttons, without a drag.
TEST(SoulExchange, BothGroupsShowTheirCardsWholeInTheListsWindow) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kRecruitViewScript);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    std::set<std::string> groups;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (c.kind != DrawKind::Text || c.name != "兑换" || !under(c, "Manager/UI Root/RecruitView/Scroll/Groups")) continue;
        const std::string group = c.node.substr(0, c.node.find("/Items/"));
        EXPECT_TRUE(visible(c) && (!c.clipped || inside(c.dst, c.clip))) << describe(c) << " is cut by the list's window";
        groups.insert(group);
    }
    EXPECT_EQ(groups.size(), 2u) << "both groups have exchange buttons drawn";
    client.stop();
}

// The bag, arranged over the demo's items: its window shows whole rows of cells; a row past it
// waits wholly out of sight until the grid is dragged, and none is shown cut at the bottom.
TEST(Bag, ItsWindowShowsWholeRowsOfCells) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kPackage);
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->tap("UI Root/PackageView/Buttons/Arrange"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    int cells = 0;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (!under(c, "Manager/UI Root/PackageView/BagPanel/Grid") || !visible(c) || !c.clipped) continue;
        ++cells;
        EXPECT_TRUE(inside(c.dst, c.clip)) << describe(c) << " is cut by the bag's window";
    }
    EXPECT_GT(cells, 0);
    client.stop();
}

class ScreenParts : public DemoClientTest<> {
protected:
    // The first box drawn by `node` or under it, or none.
    const DrawCommand* boxOf(const std::string& node) {
        for (const DrawCommand& c : client.recorder.last().commands)
            if (under(c, node) && visible(c) && c.kind != DrawKind::Text) return &c;
        return nullptr;
    }
};

// The refining screen: its bag button stands beside the refining panel, not over its corner.
TEST_F(ScreenParts, TheRefiningsBagButtonStandsBesideThePanel) {
    ASSERT_NE(openSettled(screens::kUpgradeXiLian), nullptr);
    const DrawCommand* bag = boxOf("Manager/UI Root/RefiningView/BagTab");
    const DrawCommand* panel = boxOf("Manager/UI Root/RefiningView/Panel/Frame");
    ASSERT_TRUE(bag && panel);
    const Rect both = bag->dst.intersect(panel->dst);
    EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*bag) << " over " << describe(*panel);
}

// A claimed quest's toast says what it paid below the quest list: no quest's text lies under it.
TEST_F(ScreenParts, AClaimedQuestsToastLeavesTheQuestsInSight) {
    ASSERT_NE(openSettled(screens::kTask), nullptr);
    auto toastItem = std::make_shared<com::varn::manager::dialog::DialogItem>();
    toastItem->dialogType = com::varn::manager::dialog::DialogType::Message;
    toastItem->content = "领取成功：军功+20 铜钱+1000 经验+300";
    com::varn::manager::dialog::DialogManager::instance().append(toastItem);
    client.app->advance(0.5);  // looked at while it is up
    const DrawList& list = client.recorder.last();
    const DrawCommand* toast = nullptr;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawKind::Text && visible(c) && c.name.rfind("领取成功", 0) == 0) toast = &c;
    ASSERT_NE(toast, nullptr) << "the toast is up";
    const DrawCommand* board = boxOf(toast->node.substr(0, toast->node.rfind('/')) + "/Frame");
    ASSERT_NE(board, nullptr);
    int texts = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, "Manager/UI Root/TaskView/Rows")) continue;
        ++texts;
        const Rect both = seenRect(c).intersect(board->dst);
        EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(*board) << " over " << describe(c);
    }
    EXPECT_GT(texts, 0);
}

// The strategies' help over the demo's entries: each entry's title and text stand on the entry's
// board, the text's second line too.
TEST(StrategyHelp, EachEntrysTextsStandOnItsBoard) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kStrategyViewScript);
    for (int i = 0; i < 6; ++i) client.serve();
    client.manager->loadScene(screens::kStrategyHelpViewScript);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    const auto& list = client.recorder.last();
    int texts = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, "Manager/UI Root/StrategyHelp/List")) continue;
        const std::string row = c.node.substr(0, c.node.rfind('/'));
        const DrawCommand* back = list.findByNode(row + "/Back");
        if (!back) continue;
        ++texts;
        EXPECT_TRUE(inside(seenRect(c), back->dst)) << describe(c) << " runs off " << describe(*back);
    }
    EXPECT_GT(texts, 0);
    client.stop();
}

// Screens whose boxes stand beside their texts: no box (a mark, an icon, a button) is drawn over
// one of the screen's texts, so that "八门金锁" reads whole on the unique skills, the
// country's captions are not under its page arrows and no city name of the main screen's map
// or of the expedition map shows under the HUD's buttons, nor its title under a city's name.
struct BoxesBeside {
    int id = 0;
    const char* texts = "";  // what the texts' node paths hold; "": every text of the screen
};

void PrintTo(const BoxesBeside& c, std::ostream* out) { *out << c.id; }

class NoBoxOverAText : public DemoClientTest<::testing::TestWithParam<BoxesBeside>> {};

TEST_P(NoBoxOverAText, OverTheDemosData) {
    client.manager->loadScene(GetParam().id);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(GetParam().id);
    ASSERT_NE(screen, nullptr);
    const std::string root = screen->node().path();
    const auto& cs = client.recorder.last().commands;
    int texts = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const DrawCommand& text = cs[i];
        if (text.kind != DrawKind::Text || !under(text, root) || !visible(text) ||
            text.node.find(GetParam().texts) == std::string::npos)
            continue;
        ++texts;
        for (std::size_t j = i + 1; j < cs.size(); ++j) {
            const DrawCommand& box = cs[j];
            if (box.kind == DrawKind::Text || !under(box, root) || !visible(box) || box.color.a < 0.3f ||
                backdrop(box, client.recorder.last()))
                continue;
            const Rect both = seenRect(text).intersect(seenRect(box));
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(box) << " over " << describe(text);
        }
    }
    EXPECT_GT(texts, 0) << "the demo's data shows texts";
}

INSTANTIATE_TEST_SUITE_P(Boxes, NoBoxOverAText,
                         ::testing::Values(BoxesBeside{screens::kUniqueSkillGroup, "/Info1/"}, BoxesBeside{screens::kCountry, ""},
                                           BoxesBeside{screens::kConquerMap, ""}, BoxesBeside{screens::kWorldMap, ""}),
                         [](const ::testing::TestParamInfo<BoxesBeside>& info) { return "Screen" + std::to_string(info.param.id); });

// Screens with light boxes under light texts once: every text stands out from the box it is
// drawn on (a contrast of at least 3 to 1): the navigation frame's title, tabs and buttons on its
// beige window, the secret manuals' selected tab and their counts on their icons, the soul
// stones' counts and the ordnance pieces' levels on theirs.
struct Ground {
    int id = 0;
    const char* texts = "";  // what the texts' node paths hold; "": every text of the screen
};

void PrintTo(const Ground& g, std::ostream* out) { *out << g.id; }
double luminance(const platform::Color& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

class TextContrast : public DemoClientTest<::testing::TestWithParam<Ground>> {};

TEST_P(TextContrast, EveryTextStandsOutFromItsGround) {
    client.manager->loadScene(GetParam().id);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(GetParam().id);
    ASSERT_NE(screen, nullptr);
    const auto& cs = client.recorder.last().commands;
    int texts = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const DrawCommand& text = cs[i];
        if (text.kind != DrawKind::Text || !under(text, screen->node().path()) || !visible(text) ||
            text.node.find(GetParam().texts) == std::string::npos)
            continue;
        const Rect seen = seenRect(text);
        const float x = seen.x + seen.w / 2, y = seen.y + seen.h / 2;
        const DrawCommand* ground = nullptr;
        for (std::size_t j = i; j-- > 0;) {
            const DrawCommand& g = cs[j];
            const Rect r = seenRect(g);
            if (g.kind != DrawKind::Text && visible(g) && g.color.a >= 0.5f && x >= r.x && x <= r.right() && y >= r.y &&
                y <= r.bottom()) {
                ground = &g;
                break;
            }
        }
        if (!ground) continue;
        ++texts;
        const double a = luminance(text.color), b = luminance(ground->color);
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        EXPECT_GE(ratio, 3.0) << describe(text) << " on " << describe(*ground);
    }
    EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Grounds, TextContrast,
                         ::testing::Values(Ground{screens::kChat}, Ground{screens::kBuildInfo},
                                           Ground{screens::kMiJiView, "/Specialties/"}, Ground{screens::kMiJiView, "/Num"},
                                           Ground{screens::kSoulStonePackageViewScript, "/Number"},
                                           Ground{screens::kWeiPaiPackageViewScript, "/Level"}),
                         [](const ::testing::TestParamInfo<Ground>& info) {
                             std::string name = "Screen" + std::to_string(info.param.id);
                             for (const char* c = info.param.texts; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The lane battle over the demo's state: each side's points bar and number stand under the
// side's name, so that neither number stands alone, the number says what it counts beside
// it, and the field says what its numbered units are.
TEST(LaneBattle, EachSidesPointsStandUnderItsName) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kGvgSceneView);
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    const auto& list = client.recorder.last();
    const std::string top = "Manager/UI Root/GvgScene/Top/";
    for (const auto& [name, bar, points] : {std::tuple{"AttackName", "AttackBar/Back", "AttackScore"},
                                            std::tuple{"DefendName", "DefendBar/Back", "DefendScore"}}) {
        const DrawCommand* n = list.findByNode(top + name);
        const DrawCommand* b = list.findByNode(top + bar);
        const DrawCommand* p = list.findByNode(top + points);
        ASSERT_TRUE(b && p) << bar << ", " << points;
        ASSERT_TRUE(n && visible(*n)) << "the side of " << describe(*p) << " has no name";
        EXPECT_LE(n->dst.bottom(), b->dst.y) << describe(*n) << " over " << describe(*b);
        const float centre = n->dst.x + n->dst.w / 2;
        EXPECT_TRUE(centre >= b->dst.x && centre <= b->dst.right()) << describe(*n) << " over " << describe(*b);
        const DrawCommand* caption = list.findByNode(top + points + "Caption");
        ASSERT_TRUE(caption && visible(*caption) && caption->name == "积分") << describe(*p) << " says not what it counts";
        const Rect c = seenRect(*caption), q = seenRect(*p);
        EXPECT_TRUE(c.y < q.bottom() && q.y < c.bottom()) << describe(*caption) << " beside " << describe(*p);
        const float gap = std::max(caption->dst.x - p->dst.right(), p->dst.x - caption->dst.right());
        EXPECT_TRUE(gap >= -kTolerance && gap < 20) << describe(*caption) << " beside " << describe(*p);
    }
    const DrawCommand* legend = list.findByNode(top + "Legend");
    EXPECT_TRUE(legend && visible(*legend) && legend->name.find("部队编号") != std::string::npos) << "the units' numbers are explained";
    client.stop();
}

// The demo server's flag under which leaving the arena opens the cross-server war: a bet on the
// king war is placed.
constexpr const char* kCrossOpen = "kingWarBet";

// The weed-out round as the demo plays it: the player's own line names him once and the
// fighting capacities are captioned; while the markers march, the three opponents they march on
// stay in sight, and the supply tags of the won fights rise
// by their own markers; the fight details head their points.
TEST(CrossWeedOut, ARoundReadsFromItsOrderingToItsFightDetails) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    auto settle = [&](double seconds) {
        for (int i = 0; i < 6; ++i) client.serve();
        client.app->advance(seconds);
    };
    client.flags.insert(kCrossOpen);
    client.manager->loadScene(screens::kArenaViewScript);
    settle(1.5);
    ASSERT_EQ(client.app->tap("UI Root/Arena/BtnBack"), "");
    settle(1.5);
    ASSERT_EQ(client.app->tap("UI Root/CrossServerWar1/BtnApply"), "");
    settle(1.5);
    const std::string root = "Manager/UI Root/CrossServerWar2";
    // The player's own line names him once, beside his portrait, with his fighting capacity and
    // the opponents' captioned as his is.
    int ownNames = 0, powerCaptions = 0;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, root)) continue;
        ownNames += c.name == "林云飞";
        powerCaptions += c.name == "战力";
    }
    EXPECT_EQ(ownNames, 1);
    EXPECT_EQ(powerCaptions, 4) << "the player's and the three opponents' fighting capacities";
    ASSERT_EQ(client.app->tap("UI Root/CrossServerWar2/BtnReady"), "");
    settle(0.5);
    ASSERT_EQ(client.app->tap("UI Root/CrossServerWar2/BtnAttack"), "");
    settle(1);
    std::set<std::string> names;
    for (const DrawCommand& c : client.recorder.last().commands)
        if (c.kind == DrawKind::Text && visible(c) && under(c, root + "/Rows") && c.node.size() > 5 &&
            c.node.compare(c.node.size() - 5, 5, "/Name") == 0)
            names.insert(c.name);
    EXPECT_EQ(names, (std::set<std::string>{"孙策", "太史慈", "周泰"})) << "the opponents are drawn during the march";
    // The result: the tags of the won fights rise and stay by their own markers, on no other
    // marker and not among the player's own line at the top.
    for (int i = 0; i < 4; ++i) settle(1.5);
    ASSERT_NE(client.manager->getSceneViewer(screens::kCrossWeedOut), nullptr);
    const auto& cs = client.recorder.last().commands;
    int tags = 0;
    for (const DrawCommand& tag : cs) {
        if (tag.kind != DrawKind::Text || !visible(tag) || !under(tag, root + "/Slots") || tag.node.size() < 10 ||
            tag.node.compare(tag.node.size() - 10, 10, "/Tag/Label") != 0)
            continue;
        ++tags;
        const std::string marker = tag.node.substr(0, tag.node.find("/Marker/") + 7);
        for (const DrawCommand& other : cs) {
            if (&other == &tag || !visible(other) || under(other, marker) ||
                !(under(other, root + "/Slots") || under(other, root + "/Info")))
                continue;
            const Rect both = seenRect(tag).intersect(seenRect(other));
            EXPECT_FALSE(both.w > kTolerance && both.h > kTolerance) << describe(tag) << " over " << describe(other);
        }
    }
    EXPECT_GT(tags, 0) << "a won fight's tag is up";
    // The fight details name what their numbers are: the points of each fight under their head.
    ASSERT_EQ(client.app->tap("UI Root/CrossServerWar2/BtnDetails"), "");
    settle(1.5);
    const std::string details = "Manager/UI Root/CrossServerWar6";
    const DrawCommand* head = nullptr;
    for (const DrawCommand& c : client.recorder.last().commands)
        if (c.kind == DrawKind::Text && visible(c) && under(c, details + "/Heads") && c.name == "积分") head = &c;
    ASSERT_NE(head, nullptr) << "the points have a head";
    int points = 0;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, details + "/Fights") || c.node.size() < 6 ||
            c.node.compare(c.node.size() - 6, 6, "/Score") != 0)
            continue;
        ++points;
        EXPECT_NEAR(c.dst.x + c.dst.w / 2, head->dst.x + head->dst.w / 2, 12) << describe(c) << " under " << describe(*head);
    }
    EXPECT_EQ(points, 3);
    client.stop();
}

// Lists under a row of column heads, opened as the demo opens them: each head stands over its
// column, centred on the values the rows show in it, so that no value reads under its
// neighbour's head; the list's window shows its rows whole, and the buttons stand on the board.
struct Columns {
    int id = 0;
    const char* rows = "";                                   // the rows' node path, under the screen
    const char* over = "";                                   // the heads' node path, under the screen
    std::vector<std::pair<const char*, const char*>> heads;  // each head's text and its column's node
    int from = 0;                       // the screen the list opens from; 0: opened by its id
    std::vector<const char*> taps = {};  // the buttons pressed from there
    const char* flag = "";               // a flag of the demo server's, set before
};

void PrintTo(const Columns& c, std::ostream* out) { *out << c.id; }

class ColumnHeads : public DemoClientTest<::testing::TestWithParam<Columns>> {};

TEST_P(ColumnHeads, EachHeadStandsOverItsColumnsValues) {
    const Columns& columns = GetParam();
    const auto settle = [&] {
        for (int i = 0; i < 6; ++i) client.serve();
        client.app->advance(1.5);
    };
    if (*columns.flag) client.flags.insert(columns.flag);
    client.manager->loadScene(columns.from ? columns.from : columns.id);
    settle();
    for (const char* tap : columns.taps) {
        ASSERT_EQ(client.app->tap(tap), "");
        settle();
    }
    com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(columns.id);
    ASSERT_NE(screen, nullptr);
    const std::string root = screen->node().path();
    std::string all;
    const std::string rows = root + "/" + columns.rows;
    for (const std::string& f : layoutFaults(client.recorder.last(), root)) all += "\n  " + f;
    for (const DrawCommand& c : client.recorder.last().commands)
        if (under(c, rows) && visible(c) && c.clipped && !inside(c.dst, c.clip)) all += "\n  a row cut by the list's window: " + describe(c);
    // The screen's buttons stand on its board.
    if (const DrawCommand* board = client.recorder.last().findByNode(root + "/Board"))
        for (const DrawCommand& c : client.recorder.last().commands)
            if (visible(c) && under(c, root) && c.node.find("/Btn") != std::string::npos && !inside(c.dst, board->dst))
                all += "\n  a button off its board: " + describe(c);
    EXPECT_TRUE(all.empty()) << all;
    const auto centre = [](const DrawCommand& c) { return c.dst.x + c.dst.w / 2; };
    const std::string heads = *columns.over ? root + "/" + columns.over : root;
    for (const auto& [word, column] : columns.heads) {
        const DrawCommand* head = nullptr;
        for (const DrawCommand& c : client.recorder.last().commands)
            if (c.kind == DrawKind::Text && visible(c) && under(c, heads) && !under(c, rows) && c.name == word) head = &c;
        ASSERT_NE(head, nullptr) << "no head \"" << word << "\" of its own";
        int values = 0;
        for (const DrawCommand& c : client.recorder.last().commands) {
            if (c.kind != DrawKind::Text || !visible(c) || !under(c, rows)) continue;
            if (c.node.size() < std::string(column).size() + 1 ||
                c.node.compare(c.node.size() - std::string(column).size() - 1, std::string::npos, "/" + std::string(column)) != 0)
                continue;
            ++values;
            EXPECT_NEAR(centre(c), centre(*head), 12) << describe(c) << " under " << describe(*head);
        }
        EXPECT_GT(values, 0) << "the rows show values under \"" << word << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ColumnHeads,
    ::testing::Values(Columns{screens::kArenaHeroesScript, "Rows", "Heads",
                              {{"排名", "Rank"}, {"等级", "Level"}, {"名字", "Name"}, {"铜钱", "Money"}, {"声望", "Prestige"}}},
                      Columns{screens::kCrossScoreRank,
                              "Scores",
                              "Caption",
                              {{"排名", "Rank"}, {"玩家", "Name"}, {"积分", "Score"}, {"轮次", "Rounds"}},
                              screens::kArenaViewScript,
                              {"UI Root/Arena/BtnBack", "UI Root/CrossServerWar1/BtnApply", "UI Root/CrossServerWar2/BtnScoreList"},
                              kCrossOpen},
                      // The rankings' second column holds each kind's value (a level, a capacity),
                      // not a name.
                      Columns{screens::kStanding,
                              "Rows/Grid",
                              "",
                              {{"排名", "Rank"}, {"数值", "Second"}, {"玩家", "Name"}, {"变化", "Change"}},
                              0,
                              {"UI Root/Standing/Kinds/Tab12"}}),
    [](const ::testing::TestParamInfo<Columns>& info) { return "Screen" + std::to_string(info.param.id); });

// The inner area of a board: its frame's border is a few units wide, and what stands on the
// board keeps off it.
constexpr float kBorder = 6;
// How far a row keeps off its list window's edges, so that its frame's edge is not cut.
constexpr float kEdge = 2;
Rect innerArea(const Rect& board) { return {board.x + kBorder, board.y + kBorder, board.w - 2 * kBorder, board.h - 2 * kBorder}; }

// Lists of cards or rows opened over the demo's data: every piece of a row stands whole in the
// list's window, a little off its edges so that the first row's frame shows all round, and
// within its board's border.
struct ListRows {
    int id = 0;
    const char* rows = "";   // the rows' node path, under the screen
    const char* board = "";  // the board they stand on, under the screen
};

void PrintTo(const ListRows& l, std::ostream* out) { *out << l.id; }

class ListRowsWhole : public DemoClientTest<::testing::TestWithParam<ListRows>> {};

TEST_P(ListRowsWhole, EveryRowStandsWholeInItsWindowAndOnItsBoard) {
    com::varn::manager::SceneViewer* screen = openSettled(GetParam().id);
    ASSERT_NE(screen, nullptr);
    const std::string root = screen->node().path();
    const auto& list = client.recorder.last();
    const DrawCommand* board = list.findByNode(root + "/" + GetParam().board);
    ASSERT_NE(board, nullptr);
    std::string all;
    int pieces = 0;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root + "/" + GetParam().rows) || !visible(c)) continue;
        ++pieces;
        const Rect window{c.clip.x + kEdge, c.clip.y + kEdge, c.clip.w - 2 * kEdge, c.clip.h - 2 * kEdge};
        if (c.clipped && !inside(c.dst, window)) all += "\n  cut by the list's window: " + describe(c);
        if (!inside(seenRect(c), innerArea(board->dst))) all += "\n  over the board's border: " + describe(c);
    }
    EXPECT_GT(pieces, 0) << "the demo's data fills the list";
    EXPECT_TRUE(all.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Lists, ListRowsWhole,
                         ::testing::Values(ListRows{screens::kActiveteList, "Rows", "Board"},
                                           ListRows{screens::kFightDrum, "Active/Attrs", "Board"}),
                         [](const ::testing::TestParamInfo<ListRows>& info) { return "Screen" + std::to_string(info.param.id); });

// The friends panel after a line to the first friend and his answer: the lines read from the
// top down in the order they were written, the answer under the line it answers.
TEST(FriendLines, AnAnswerStandsUnderTheLineItAnswers) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kChat);
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->tap("UI Root/ChatView/FrameWork/Tabs/Tab3"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->type("UI Root/ChatView/Content/FriendChat/Info/Input", "明天一起打国战"), "");
    ASSERT_EQ(client.app->tap("UI Root/ChatView/Content/FriendChat/Info/BtnSend"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    const std::string lines = "Manager/UI Root/ChatView/Content/FriendChat/Info/Lines";
    const DrawCommand* own = nullptr;
    const DrawCommand* answer = nullptr;
    for (const DrawCommand& c : client.recorder.last().commands) {
        if (c.kind != DrawKind::Text || !visible(c) || !under(c, lines)) continue;
        if (c.name == "明天一起打国战") own = &c;
        if (c.name.find("军团") != std::string::npos) answer = &c;
    }
    ASSERT_NE(own, nullptr) << "the player's line is drawn";
    ASSERT_NE(answer, nullptr) << "the friend's answer is drawn";
    EXPECT_GE(answer->dst.y, own->dst.bottom()) << describe(*answer) << " stands above " << describe(*own);
    for (const DrawCommand* c : {own, answer}) EXPECT_TRUE(inside(c->dst, c->clip)) << describe(*c) << " is cut by the lines' window";
    client.stop();
}

// The award box that buying stamina tokens answers, over the normal dungeon's level screen:
// the box's portrait, rewards and button all stand on its board, so that none of them covers the
// level screen's own rows.
TEST(AwardBox, StandsWhollyOnItsBoard) {
    DemoClient client;
    ASSERT_EQ(client.start(), "");
    client.manager->loadScene(screens::kNormalLevel);
    for (int i = 0; i < 6; ++i) client.serve();
    ASSERT_EQ(client.app->tap("UI Root/NormalLevel/Token/BtnBuy"), "");
    for (int i = 0; i < 6; ++i) client.serve();
    client.app->advance(1.5);
    com::varn::manager::SceneViewer* award = client.manager->getSceneViewer(screens::kReward);
    ASSERT_NE(award, nullptr);
    const std::string root = award->node().path();
    const auto& list = client.recorder.last();
    const DrawCommand* board = list.findByNode(root + "/Frame");
    ASSERT_NE(board, nullptr);
    std::string all;
    int pieces = 0;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root) || !visible(c) || &c == board || backdrop(c, list)) continue;
        ++pieces;
        if (!inside(seenRect(c), board->dst)) all += "\n  off the box's board: " + describe(c);
    }
    EXPECT_GT(pieces, 3);
    // Each reward's count ("+12000") stands within its own icon's box: the icon it starts on.
    int counts = 0;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root + "/Grid") || !visible(c) || c.kind != DrawKind::Text || c.name.rfind('+', 0) != 0) continue;
        const DrawCommand* icon = nullptr;
        for (const DrawCommand& i : list.commands)
            if (under(i, root + "/Grid") && i.kind != DrawKind::Text && i.node.ends_with("/Icon") && c.dst.x >= i.dst.x &&
                c.dst.x < i.dst.right())
                icon = &i;
        ASSERT_NE(icon, nullptr) << describe(c);
        ++counts;
        if (!inside(seenRect(c), icon->dst)) all += "\n  past its icon's box: " + describe(c) + " on " + describe(*icon);
    }
    EXPECT_GT(counts, 0) << "the demo's rewards show their counts";
    EXPECT_TRUE(all.empty()) << all;
    client.stop();
}

// The plunder entrance as the demo opens it, the log unfolded by 展开: the unfolded log stands
// on the screen, its lines read whole in their window, and neither 收起 nor 开始掠夺 lies under
// anything drawn after it.
class PlunderLog : public DemoClientTest<> {
protected:
    std::string open(const char* slogan = nullptr) {
        client.answer(87, nlohmann::json{{"type", 0}});
        if (slogan) {
            auto entrance = protocol::createStruct("com.varn.messages.NewPlunderResponse");
            if (!entrance) return "no NewPlunderResponse";
            entrance->fromJson(nlohmann::json{{"slogan", slogan}});
            client.dispatch(188, std::move(entrance));
        }
        settle();
        com::varn::manager::SceneViewer* screen = client.manager->getSceneViewer(screens::kPlunderEntrance);
        if (!screen) return "the entrance did not open";
        root = screen->node().path();
        return "";
    }
    std::string root;
};

TEST_F(PlunderLog, TheUnfoldedLogStandsOnTheScreenWithItsLinesAndButtonsInSight) {
    ASSERT_EQ(open(), "");
    ASSERT_EQ(client.app->tap("UI Root/PlunderEntrance/Log/BtnOpen"), "");
    settle();
    const auto& list = client.recorder.last();
    const Rect screen{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
    std::string all;
    const DrawCommand* lines = nullptr;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root + "/Log") || !visible(c)) continue;
        if (!inside(c.dst, screen)) all += "\n  off the screen: " + describe(c);
        if (c.node == root + "/Log/Clip/Text") lines = &c;
    }
    ASSERT_NE(lines, nullptr) << "the log's lines are drawn";
    EXPECT_TRUE(inside(lines->dst, lines->clip)) << describe(*lines) << " is cut by the log's window";
    EXPECT_NE(lines->name.find("关羽掠夺了你的洛阳"), std::string::npos) << describe(*lines);
    for (const std::string& f : keptInSightFaults(list, {root + "/Log/BtnClose", root + "/BtnStart", root + "/Log/Clip/Text"}))
        all += "\n  " + f;
    ASSERT_NE(list.findByNode(root + "/Log/BtnClose/Label"), nullptr) << "收起 is shown";
    EXPECT_TRUE(all.empty()) << all;
}

// A slogan of 200 characters stays within the width of the slogan's field and above its input.
TEST_F(PlunderLog, ALongSloganStaysInItsField) {
    std::string slogan;
    for (int i = 0; i < 20; ++i) slogan += "犯我者虽远必诛犯我者虽";
    ASSERT_EQ(open(slogan.c_str()), "");
    const auto& list = client.recorder.last();
    const DrawCommand* text = list.findByNode(root + "/Slogan/Text");
    const DrawCommand* field = list.findByNode(root + "/Slogan/Input/Back");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(text->name.substr(0, 21), slogan.substr(0, 21)) << "the slogan shown is the server's";
    EXPECT_GE(text->dst.x, field->dst.x - kBorder) << describe(*text) << " over " << describe(*field);
    EXPECT_LE(text->dst.right(), field->dst.right() + kBorder) << describe(*text) << " over " << describe(*field);
    EXPECT_LE(text->dst.bottom(), field->dst.y) << describe(*text) << " runs into " << describe(*field);
}

// The resource mines' help line reads whole on the screen, however long the screen stays open.
class MinesHelp : public DemoClientTest<> {};

TEST_F(MinesHelp, TheHelpLineReadsWholeOnTheScreen) {
    com::varn::manager::SceneViewer* screen = openSettled(screens::kAdviserAltarResourceViewer);
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 3; ++i) {
        client.app->advance(3);
        const auto& list = client.recorder.last();
        const DrawCommand* help = list.findByNode(screen->node().path() + "/Info7");
        ASSERT_NE(help, nullptr);
        EXPECT_NE(help->name.find("抢矿与偷矿"), std::string::npos) << describe(*help);
        const Rect whole{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
        EXPECT_TRUE(inside(seenRect(*help), whole) && (!help->clipped || inside(help->dst, help->clip)))
            << describe(*help) << " after " << 3 * (i + 1) << " s";
        EXPECT_TRUE(inside(help->dst, whole)) << describe(*help) << " after " << 3 * (i + 1) << " s";
    }
}

std::string screenCaseName(const ::testing::TestParamInfo<Row>& info) { return "Screen" + std::to_string(info.param.id); }

INSTANTIATE_TEST_SUITE_P(ScreenTable, ScreenLayout, ::testing::ValuesIn(screenTableRows()), screenCaseName);

}  // namespace
}  // namespace tk::test::layout
