// The standings: tabs from the server's kinds, rows asked for only when a kind has none, kept
// with their tab, the rank colours and the change texts, rows that open a profile, and the
// world kill ranking with its country names; both drawn by the software renderer
// (TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing).

#include "AffairsFixture.h"

#include <filesystem>

#include "country/affairs/Standings.h"
#include "generals/GeneralsClasses.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIRoot.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/Standings.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

namespace msg = com::varn::messages;
using com::varn::country::StandingViewScript;
using com::varn::country::StandingWorldScript;

// Builds one row of a kind. The contrast is what the change text is made from: -1000 reads 新上榜, 5
// reads 上升5名, -3 reads 下降3名 and 0 leaves the text empty. The legion name follows the rank, so rank
// 2 carries 军团2.
std::shared_ptr<msg::TopPlayerResponse> ranked(int rank, int userId, const std::string& name, int contrast) {
    auto p = std::make_shared<msg::TopPlayerResponse>();
    p->setTop_id(rank);
    p->setTop_name("军团" + std::to_string(rank));
    p->setUser_id(userId);
    p->setUser_name(name);
    p->setContrast(contrast);
    return p;
}

// Without rows the list stays unset in the record, and that is the state in which pressing the tab
// sends a request. The title is the name with 榜 added, so 等级 becomes 等级榜, the text expected in
// labelRank once the kind is shown.
std::shared_ptr<msg::TopTypeResponse> kind(int type, const std::string& name,
                                           std::optional<std::vector<std::shared_ptr<msg::TopPlayerResponse>>> rows = std::nullopt) {
    auto k = std::make_shared<msg::TopTypeResponse>();
    k->setType(static_cast<std::uint8_t>(type));
    k->setType_name(name);
    k->setType_value(name + "榜");
    if (rows) k->setTop(std::make_shared<std::vector<std::shared_ptr<msg::TopPlayerResponse>>>(*rows));
    return k;
}

std::shared_ptr<msg::TopResponse> kinds(std::vector<std::shared_ptr<msg::TopTypeResponse>> list) {
    auto t = std::make_shared<msg::TopResponse>();
    t->setTop(std::make_shared<std::vector<std::shared_ptr<msg::TopTypeResponse>>>(std::move(list)));
    return t;
}

class StandingsTest : public AffairsTest {
protected:
    // Feeds the kinds in as message 184 and returns the standings screen. The request the screen
    // makes when it starts, type 0, is still waiting in sent() afterwards, so a test that counts
    // requests has to read it or expect it in the first list.
    StandingViewScript* openWith(std::shared_ptr<msg::TopResponse> list) {
        receive(184, std::move(list));
        return shown<StandingViewScript>(screens::kStanding);
    }
    // Joins rank, name and change text with single spaces. A change of 0 has an empty text, so the
    // expected string of such a row ends in a space, as for 袁绍.
    static std::vector<std::string> rows(const StandingViewScript& view) {
        std::vector<std::string> out;
        for (const auto& r : view.Rows()) out.push_back(r->labelRanks[0]->text + " " + r->labelRanks[2]->text + " " + r->labelRanks[3]->text);
        return out;
    }
    // Reduces requests to the kinds they ask for. A request with another id fails the test here,
    // and one without a type field becomes -1, which none of the expected lists contains.
    static std::vector<int> topRequests(const std::vector<SentRequest>& got) {
        std::vector<int> out;
        for (const auto& r : got) {
            EXPECT_EQ(r.id, 83);
            out.push_back(r.fields.value("type", -1));
        }
        return out;
    }
};

TEST_F(StandingsTest, TabsComeFromTheKindsAndAKindIsAskedForOnlyUntilItsRowsCame) {
    auto* view = openWith(kinds({kind(1, "等级"), kind(2, "战力", std::vector{ranked(1, 5, "曹操", 0)})}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(topRequests(sent()), (std::vector<int>{0})) << "the screen asks for the kinds when it starts";
    ASSERT_EQ(view->Tabs().size(), 2u);
    EXPECT_EQ(view->Tabs()[0]->labelRankName->text, "等级");
    EXPECT_TRUE(view->Rows().empty()) << "no kind is chosen by itself";

    // Tab nodes are named by the type of the kind and not by their position, which is why the
    // profile test below taps Tab3 and Tab16 on a screen of two tabs. sent() hands over only the
    // requests made since the last call, so the 0 from the start is not seen again.
    tap("Standing/Kinds/Tab1");
    EXPECT_EQ(topRequests(sent()), (std::vector<int>{1}));
    EXPECT_TRUE(view->Rows().empty());
    // The six rows cover the change texts on both kinds of background: new, risen and fallen among
    // the tinted first three, then unchanged, risen and fallen on rows in their own colour.
    receive(183, kind(1, "等级", std::vector{ranked(1, 5, "曹操", -1000), ranked(2, 6, "刘备", 5), ranked(3, 7, "孙权", -3),
                                              ranked(4, 8, "袁绍", 0), ranked(5, 9, "公孙瓒", 2), ranked(6, 10, "刘表", -1)}));
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"1 曹操 新上榜", "2 刘备 上升5名", "3 孙权 下降3名", "4 袁绍 ",
                                                     "5 公孙瓒 上升2名", "6 刘表 下降1名"}));
    EXPECT_EQ(view->labelRank->text, "等级榜");
    EXPECT_EQ(view->mlabelRank3->text, "数值");
    const auto& colors = com::varn::country::rankColors();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(view->Rows()[i]->spriteBackground->color, colors[i]) << i;
    EXPECT_NE(view->Rows()[3]->spriteBackground->color, colors[2]) << "rank 4 keeps the row's own colour";
    // A rise is yellow and a fall is red, at full strength only from rank 4 down. Ranks 5 and 6
    // are checked for that reason.
    EXPECT_EQ(view->Rows()[4]->labelRanks[3]->color, (platform::Color{1, 1, 0, 1}));
    EXPECT_EQ(view->Rows()[5]->labelRanks[3]->color, (platform::Color{1, 0, 0, 1}));
    // On the light tints of the first three the change takes a dark shade of its colour.
    EXPECT_EQ(view->Rows()[1]->labelRanks[3]->color, (platform::Color{0.15f, 0.15f, 0, 1}));
    EXPECT_EQ(view->Rows()[2]->labelRanks[3]->color, (platform::Color{0.15f, 0, 0, 1}));
    EXPECT_EQ(view->Rows()[0]->labelRanks[3]->color, view->Rows()[0]->labelRanks[2]->color) << "新上榜 is written as dark as the name";

    // Kind 2 came with its row inside the list of kinds, and kind 1 got its six rows from message
    // 183. Going from one to the other and back must find both still stored with their tabs.
    tap("Standing/Kinds/Tab2");
    tap("Standing/Kinds/Tab1");
    EXPECT_TRUE(sent().empty()) << "kinds with rows show them without asking";
    EXPECT_EQ(rows(*view).size(), 6u);

    // Rows of another kind switch the screen to it.
    receive(183, kind(2, "战力", std::vector{ranked(1, 9, "吕布", 0)}));
    // Kind 1 was on show when these rows came in, and no tab was pressed. The new rows also
    // replace the one kind 2 had before, so 曹操 is gone and 吕布 stands alone.
    EXPECT_EQ(view->labelRank->text, "战力榜");
    EXPECT_EQ(rows(*view), (std::vector<std::string>{"1 吕布 "}));

    // Kinds that come without a list leave no tabs.
    receive(184, std::make_shared<msg::TopResponse>());
    EXPECT_TRUE(view->Tabs().empty());
    EXPECT_TRUE(view->Rows().empty());
}

// A fresh message 184 has to clear the chosen kind along with the tabs. If the choice outlived the
// list, pressing the same kind again could pass for a press on the tab already shown, and its rows
// would not be asked for.
TEST_F(StandingsTest, ANewListOfKindsAnswersThePressOfTheKindShownBefore) {
    auto* view = openWith(kinds({kind(1, "等级"), kind(2, "战力")}));
    ASSERT_NE(view, nullptr);
    tap("Standing/Kinds/Tab1");
    EXPECT_EQ(topRequests(sent()), (std::vector<int>{0, 1}));

    // The new tabs replace the old ones and the rows go with them.
    receive(184, kinds({kind(1, "等级"), kind(2, "战力")}));
    tap("Standing/Kinds/Tab1");
    EXPECT_EQ(topRequests(sent()), (std::vector<int>{1})) << "the tab of the kind shown before asks for its rows";
}

TEST_F(StandingsTest, ARowOpensAnotherPlayersProfileAndKind16RowsCannotBePressed) {
    com::varn::generals::registerGeneralsClasses(app->classes());
    player(6, 1);
    // User 6 is the player set up above, so row 1 is the player's own and row 2 belongs to
    // somebody else. Both kinds bring their rows with them, which keeps requests for rows out of
    // this test.
    auto* view = openWith(kinds({kind(3, "富豪", std::vector{ranked(1, 6, "我", 0), ranked(2, 31, "董卓", 0)}),
                                 kind(16, "军团", std::vector{ranked(1, 40, "袁术", 0)})}));
    ASSERT_NE(view, nullptr);
    tap("Standing/Kinds/Tab3");
    tap("Standing/Rows/Grid/Row1");
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr) << "the player's own row";
    // Empties the list of requests, so that what is read after the next tap was caused by that
    // tap.
    sent();
    tap("Standing/Rows/Grid/Row2");
    ASSERT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    bool asked = false;
    // One matching request is enough, because the profile may ask for other things as well. A
    // request without a user_id counts as 0 and cannot match 31.
    for (const auto& r : sent()) asked = asked || r.fields.value("user_id", 0) == 31;
    EXPECT_TRUE(asked) << "the profile asks for that player";
    // The profile has to be gone before the standings are tapped again, and the frames let its
    // removal take effect.
    sm->RemoveScene(screens::kPlayerViewer);
    app->stepFrames(2);

    tap("Standing/Kinds/Tab16");
    ASSERT_EQ(view->Rows().size(), 1u);
    // The row is still listed and drawn, and only its collider is switched off, so a press finds
    // nothing to hit. The header of the last column changes with this kind too, from 数值 to 军团.
    EXPECT_FALSE(view->Rows()[0]->node().getComponent<platform::ui::BoxCollider>()->enabled());
    EXPECT_EQ(view->mlabelRank3->text, "军团");
}

TEST_F(StandingsTest, TheKillRankingNamesTheCountriesAndIsReplacedByTheNextOne) {
    // The clan number selects the country name: 1 is 魏, 2 is 蜀 and 3 is 吴. The 9 used below
    // belongs to none of them and must leave the column empty without dropping the row.
    auto line = [](int rank, const std::string& name, int clan, int kills) {
        auto k = std::make_shared<msg::KillNumRankResponse>();
        k->setRank(rank);
        k->setUserId(rank + 100);
        k->setUserName(name);
        k->setClan(static_cast<std::uint8_t>(clan));
        k->setKillNum(kills);
        return k;
    };
    auto list = [](std::vector<std::shared_ptr<msg::KillNumRankResponse>> lines) {
        auto l = std::make_shared<msg::KillNumRankListResponse>();
        l->setKillNumList(std::make_shared<std::vector<std::shared_ptr<msg::KillNumRankResponse>>>(std::move(lines)));
        return l;
    };
    receive(232, list({line(1, "张辽", 1, 88), line(2, "甘宁", 3, 70), line(3, "无名", 9, 1)}));
    auto* view = shown<StandingWorldScript>(screens::kStandingWorldScript);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(sent().empty()) << "the kill ranking asks nothing";
    std::vector<std::string> got;
    for (const auto& r : view->Rows())
        got.push_back(r->labelRanks[0]->text + " " + r->labelRanks[1]->text + " " + r->labelRanks[2]->text + " " + r->labelRanks[3]->text);
    EXPECT_EQ(got, (std::vector<std::string>{"1 88 张辽 魏", "2 70 甘宁 吴", "3 1 无名 "}));

    // The same view pointer is used on purpose: a later message 232 refills the open screen. One
    // line after three must leave one row, and an empty list must leave none.
    receive(232, list({line(1, "许褚", 2, 90)}));
    ASSERT_EQ(view->Rows().size(), 1u);
    EXPECT_EQ(view->Rows()[0]->labelRanks[3]->text, "蜀");
    receive(232, list({}));
    EXPECT_TRUE(view->Rows().empty());
}

// Makes a repeatable list for the picture. Ranks 1 to 4 get clans 2, 3, 1 and 2, so the three
// countries all appear, and 93, 86, 79 and 72 kills, which fall as the rank number grows. Names
// repeat after the fourth line.
std::shared_ptr<msg::KillNumRankListResponse> killList(int lines) {
    auto l = std::make_shared<msg::KillNumRankListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::KillNumRankResponse>>>();
    const char* names[] = {"张辽", "甘宁", "赵云", "太史慈"};
    for (int rank = 1; rank <= lines; ++rank) {
        auto k = std::make_shared<msg::KillNumRankResponse>();
        k->setRank(rank);
        k->setUserId(rank + 100);
        k->setUserName(names[(rank - 1) % 4]);
        k->setClan(static_cast<std::uint8_t>(rank % 3 + 1));
        k->setKillNum(100 - rank * 7);
        list->push_back(k);
    }
    l->setKillNumList(list);
    return l;
}

class StandingsGoldenTest : public StandingsTest {
protected:
    // The fonts are opened before the base sets up the app, because glyphs() hands this same
    // library out for measuring text. The clear colour and the height of the UI root are fixed
    // here, as both affect the pictures that are compared.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        StandingsTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    // The colour the background of a row was drawn in, or none when it drew nothing.
    std::optional<platform::Color> drawnBack(const std::string& rows, int row) {
        // Looks the background up in the last drawn frame by its full node path, with rows counted
        // from 1. Reading the draw list shows what reached the screen, which the colour stored in
        // the sprite alone would not prove.
        const auto* drawn = renderer.last().findByNode("Manager/UI Root/" + rows + "/Row" + std::to_string(row) + "/Back");
        if (!drawn) return std::nullopt;
        return drawn->color;
    }
    // The colour a tinted placeholder frame should be drawn in: red, green and blue are
    // multiplied, while alpha is taken from the tint alone. A tint of 0.5 in red halves the
    // frame's red and leaves the other channels to their own factors.
    static platform::Color onFrame(platform::Color tint) {
        const platform::Color base = platform::render::placeholderColor(platform::render::PlaceholderKind::Frame);
        return {base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
    }
    platform::render::FontLibrary fonts;
};

TEST_F(StandingsGoldenTest, TheFirstThreeRanksAreDrawnTintedAndTheKillRowsInTheirOwnColour) {
    auto* view = openWith(kinds({kind(1, "等级", std::vector{ranked(1, 5, "曹操", -1000), ranked(2, 6, "刘备", 5),
                                                           ranked(3, 7, "孙权", -3), ranked(4, 8, "袁绍", 0)})}));
    ASSERT_NE(view, nullptr);
    tap("Standing/Kinds/Tab1");
    app->advance(1.0);
    const auto& colors = com::varn::country::rankColors();
    for (int rank = 1; rank <= 3; ++rank) {
        const auto back = drawnBack("Standing/Rows/Grid", rank);
        ASSERT_TRUE(back) << "rank " << rank << " draws its background";
        EXPECT_EQ(*back, onFrame(colors[static_cast<std::size_t>(rank - 1)])) << rank;
    }
    const platform::Color own = view->Rows()[3]->spriteBackground->color;
    // The left side is an optional, so a row that drew no background differs from the expected
    // colour and fails here without a separate check.
    EXPECT_EQ(drawnBack("Standing/Rows/Grid", 4), onFrame(own)) << "rank 4 in the row's own colour";
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COUNTRY_GOLDEN_DIR) / "standings.png"), "");

    receive(232, killList(4));
    app->advance(1.0);
    ASSERT_NE(shown<StandingWorldScript>(screens::kStandingWorldScript), nullptr);
    const auto first = drawnBack("StandingWorld/Rows/Grid", 1);
    // This has to hold before the loop: if no row drew a background, the comparisons below would
    // match empty with empty and pass.
    ASSERT_TRUE(first) << "a kill row draws its background";
    for (int rank = 2; rank <= 4; ++rank) EXPECT_EQ(drawnBack("StandingWorld/Rows/Grid", rank), first) << "the kill ranking tints no rank";
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_COUNTRY_GOLDEN_DIR) / "kill_ranking.png"), "");
}

}  // namespace
}  // namespace tk::test
