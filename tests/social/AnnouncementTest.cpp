// The announcements: opened by a pushed board through the dispatcher's row and by the
// function table's event, its tabs and rows as the player sees them, the country panel
// that a worker fills row by row, and the board kept for the session.

#include <filesystem>

#include "ShortMsgFixture.h"
#include "data/cache/CacheSession.h"
#include "framework/SceneManager.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "social/AnnouncementViewer2.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

using com::varn::social::AnnouncementType;
using com::varn::social::AnnouncementViewer2;
using com::varn::social::NoticeQuestCountry;

std::shared_ptr<msg::ClanNoticeListResponse> country(const std::string& name, std::vector<std::pair<int, std::string>> notices) {
    auto c = std::make_shared<msg::ClanNoticeListResponse>();
    c->setSex(1);
    c->setName(name);
    c->setChartlet_index(12);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::ClanNoticeResponse>>>();
    for (const auto& [id, text] : notices) {
        auto n = std::make_shared<msg::ClanNoticeResponse>();
        n->setId(id);
        n->setContent(text);
        // The day is the notice's id, so notice 6 reads 3月6日 and an expected row shows which id it
        // came from.
        n->setTime("3月" + std::to_string(id) + "日");
        list->push_back(n);
    }
    c->setNoticeList(list);
    return c;
}

// An argument left out leaves its field unset, and a kind that is unset brings no tab. An empty
// country list is a different case: the field is set but holds no notices.
std::shared_ptr<msg::SystemAnnouncesResponse> board(std::optional<std::string> temp, std::optional<std::string> all,
                                                    std::optional<std::string> fresh,
                                                    std::shared_ptr<msg::ClanNoticeListResponse> clan = nullptr) {
    auto b = std::make_shared<msg::SystemAnnouncesResponse>();
    if (temp) b->setContent(*temp);
    if (all) b->setAllServerContent(*all);
    if (fresh) b->setNewServerContent(*fresh);
    if (clan) b->setClanNoticeList(clan);
    return b;
}

const std::string kAll = R"([{"title": "[ff0000]开服活动", "message": "登录即送元宝", "mesIg": 1},
                             {"title": "维护公告", "message": "今晚二十二点维护"}])";

// 200 rows keep the worker busy long enough that, with a pause of one millisecond per row, it is
// still walking when a test closes or hides the panel.
std::vector<std::pair<int, std::string>> manyNotices() {
    std::vector<std::pair<int, std::string>> many;
    for (int i = 1; i <= 200; ++i) many.push_back({i, "n" + std::to_string(i)});
    return many;
}

// Sets the worker's pause per row to zero so that country rows come quickly; the tests about
// stopping in the middle raise it to one millisecond themselves. The helpers read the tabs and
// rows that are shown.
class AnnouncementTest : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        NoticeQuestCountry::rowPause = std::chrono::milliseconds{0};
    }
    void TearDown() override {
        // rowPause is static and outlives the test, so the normal interval goes back here,
        // whatever value a test left in it.
        NoticeQuestCountry::rowPause = platform::thread::WorkerHelper::kStepInterval;
        SocialScreenTest::TearDown();
    }
    AnnouncementViewer2* screen() { return sm->getSceneViewer<AnnouncementViewer2>(screens::kAnnouncement); }
    std::vector<std::string> tabs() {
        std::vector<std::string> out;
        for (platform::Node* tab : shownRows("AnnouncementView/Tabs"))
            out.push_back(tab->find("Label")->getComponent<platform::ui::Label>()->text);
        return out;
    }
    std::vector<std::string> rows(const std::string& path = "AnnouncementView/Notice/Area/Content/Table") {
        std::vector<std::string> out;
        for (platform::Node* row : shownRows(path)) {
            auto labels = row->getComponentsInChildren<platform::ui::Label>(true);
            std::string line;
            // Labels are joined with a bar, for example 维护公告|今晚二十二点维护. The bar goes in once the
            // line has text, so an empty first label leaves no leading bar.
            for (auto* l : labels) line += (line.empty() ? "" : "|") + l->text;
            out.push_back(line);
        }
        return out;
    }
    // Steps frames until the country panel's worker has handed over every row.
    void untilCountryBuilt() {
        auto* panel = screen() ? screen()->nCountry.get() : nullptr;
        ASSERT_NE(panel, nullptr);
        // Rows are handed over while frames run, so waiting means stepping. The limit of 2000
        // frames turns a stalled worker into a failed assertion instead of an endless loop.
        for (int i = 0; i < 2000 && panel->building(); ++i) app->stepFrames(1);
        ASSERT_FALSE(panel->building());
        app->stepFrames(2);
    }
};

TEST_F(AnnouncementTest, APushedBoardOpensTheScreenWithATabForEachKindInOrder) {
    // No screen is loaded by hand: message 137 must open it. The tabs stand in the order temporary
    // notice, all-server list, new-server list, and the first is shown at once.
    push(137, board("[00ff00]今日双倍经验", kAll, R"([{"title": "新服", "message": "新服开启"}])"));
    ASSERT_NE(screen(), nullptr) << "a pushed board opens the screen";
    EXPECT_EQ(tabs(), (std::vector<std::string>{"公告", "全服公告", "新服公告"}));
    EXPECT_EQ(text("AnnouncementView/Notice/Title"), "公告");
    EXPECT_EQ(text("AnnouncementView/Notice/Area/Content/Temp"), "[00ff00]今日双倍经验") << "the server's colours stay";
    EXPECT_TRUE(app->node("Manager/UI Root/AnnouncementView/Notice/Area/Content/Temp")->getComponent<platform::ui::Label>()->markup);
    EXPECT_FALSE(shown("AnnouncementView/Notice/BtnDetail"));
    EXPECT_FALSE(shown("AnnouncementView/NoNotice"));

    tap("AnnouncementView/Tabs/Tab1");
    EXPECT_EQ(text("AnnouncementView/Notice/Title"), "全服公告");
    EXPECT_EQ(text("AnnouncementView/Notice/Area/Content/Temp"), "");
    EXPECT_TRUE(shown("AnnouncementView/Notice/BtnDetail"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"[ff0000]开服活动|登录即送元宝", "维护公告|今晚二十二点维护"}));
    EXPECT_EQ(app->node("Manager/UI Root/AnnouncementView/Tabs/Tab1/Back")->getComponent<platform::ui::Sprite>()->spriteName,
              "200097");
    EXPECT_EQ(app->node("Manager/UI Root/AnnouncementView/Tabs/Tab0/Back")->getComponent<platform::ui::Sprite>()->spriteName,
              "200096");

    // The detail button opens every row and closes them again.
    tap("AnnouncementView/Notice/BtnDetail");
    // The label names what the next tap will do, so it offers to collapse once the rows are open.
    EXPECT_EQ(text("AnnouncementView/Notice/BtnDetail/Label"), "收起全部");
    tap("AnnouncementView/Notice/BtnDetail");
    EXPECT_EQ(text("AnnouncementView/Notice/BtnDetail/Label"), "展开全部");

    // A second board and the tab shown again rebuild the rows: nothing is doubled.
    push(137, board(std::nullopt, kAll, std::nullopt));
    // The second board had the all-server list alone, but the kinds it left out stay from the
    // first board, so Tab1 is still the all-server tab.
    tap("AnnouncementView/Tabs/Tab1");
    tap("AnnouncementView/Tabs/Tab1");
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(tabs().size(), 3u) << "a kind an earlier board brought keeps its tab";
}

TEST_F(AnnouncementTest, OnlyNewServerNewsGivesOneTabAndABadListKeepsItsTab) {
    // An all-server text that is not JSON still counts as present, so it gets its tab and shows no
    // rows, while a country list with no notices gets none. With the temporary notice unset, the
    // all-server tab is Tab0 and the new-server tab Tab1.
    push(137, board(std::nullopt, "not json", R"([{"title": "新服", "message": "新服开启"}])",
                    country("蜀", {})));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(tabs(), (std::vector<std::string>{"全服公告", "新服公告"})) << "an empty country list gives no tab";
    EXPECT_TRUE(rows().empty()) << "the list that does not read shows no rows";
    tap("AnnouncementView/Tabs/Tab1");
    EXPECT_EQ(rows(), (std::vector<std::string>{"新服|新服开启"}));
}

TEST(AnnouncementList, ReadsAJsonListOfObjectsOrNothing) {
    using com::varn::social::parseAnnouncementList;
    const auto entries = parseAnnouncementList(R"([{"title":"维护","message":"今晚维护","mesIg":1},{"title":"活动"}])");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].title, "维护");
    EXPECT_EQ((*entries)[0].message, "今晚维护");
    EXPECT_EQ((*entries)[0].mesIg, 1);
    EXPECT_EQ((*entries)[1].message, "");
    // Text that does not parse, an object in place of the list, and a list whose element is no
    // object: each makes the whole result empty, not a partial list.
    for (const char* bad : {"not json", R"({"title":"x"})", "[1]"})
        EXPECT_FALSE(parseAnnouncementList(bad)) << bad;
}

TEST_F(AnnouncementTest, RowNamesKeepTheListOrder) {
    using com::varn::social::announcementRowName;
    // The padding makes text order equal list order. In these cases the number is one digit wider
    // than the count: a count of 10 or 12 gives three digits, 100 gives four.
    EXPECT_EQ(announcementRowName("Row", 0, 10), "Row000");
    EXPECT_EQ(announcementRowName("Row", 9, 10), "Row009");
    EXPECT_EQ(announcementRowName("Row", 11, 12), "Row011");
    EXPECT_EQ(announcementRowName("Row", 7, 100), "Row0007");
    // The id is taken from 99999999, so 5 gives 99999994 and 6 gives 99999993. The higher id has
    // the smaller name and sorts first.
    EXPECT_LT(com::varn::social::countryNoticeRowName(6), com::varn::social::countryNoticeRowName(5));
    EXPECT_EQ(com::varn::social::countryNoticeRowName(5), "99999994");
    EXPECT_EQ(com::varn::social::rulerImage(1), 10001);
    EXPECT_EQ(com::varn::social::rulerImage(2), 10002);
    // 12 comes back as 8 and 0 as 1, while 3 passes unchanged, as a clamp to 1 to 8 would give.
    EXPECT_EQ(com::varn::social::rulerTexture(12), 8);
    EXPECT_EQ(com::varn::social::rulerTexture(0), 1);
    EXPECT_EQ(com::varn::social::rulerTexture(3), 3);
}

TEST_F(AnnouncementTest, TheFunctionOpensTheKeptBoardUntilTheReturnToLogin) {
    push(137, board("维护补偿已发放", std::nullopt, std::nullopt));
    // The board is kept apart from the screen: the view goes here, and the function must open a
    // new one with the same text and no new push.
    sm->RemoveScene(screens::kAnnouncement);
    app->stepFrames(3);
    ASSERT_EQ(screen(), nullptr);

    com::varn::data::function::FunctionManager::instance().OnFunction(90007);
    app->stepFrames(2);
    ASSERT_NE(screen(), nullptr) << "function 90007 opens the announcements";
    EXPECT_EQ(text("AnnouncementView/Notice/Area/Content/Temp"), "维护补偿已发放");
    sm->RemoveScene(screens::kAnnouncement);
    app->stepFrames(3);

    // The next account sees none of it.
    sm->ReLogin();
    app->stepFrames(3);
    // Opened by hand with no push since the return to login, so a tab here could come from the old
    // board alone.
    sm->loadScene(screens::kAnnouncement);
    app->stepFrames(2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(tabs().empty());
    EXPECT_TRUE(shown("AnnouncementView/NoNotice"));
}

TEST_F(AnnouncementTest, TheCountryPanelGetsItsRowsFromTheWorkerOnceAndNoneAfterClosing) {
    push(137, board(std::nullopt, std::nullopt, std::nullopt, country("[ff0000]魏", {{5, "集结洛阳"}, {6, "明日攻城"}, {2, "招募新兵"}})));
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(tabs(), (std::vector<std::string>{"国家公告"}));
    EXPECT_TRUE(shown("AnnouncementView/Notice/Country"));
    EXPECT_FALSE(shown("AnnouncementView/FigureCover")) << "the ruler's figure shows through the board";
    EXPECT_FALSE(shown("AnnouncementView/Notice/Area/Content/Table"));
    EXPECT_EQ(text("AnnouncementView/Notice/Country/Name"), "[ff0000]魏") << "the server's colours stay";
    untilCountryBuilt();
    const std::vector<std::string> expected{"3月6日|明日攻城", "3月5日|集结洛阳", "3月2日|招募新兵"};
    EXPECT_EQ(rows("AnnouncementView/Notice/Country/Notices/Grid"), expected) << "higher ids first";

    // A country push to the open screen replaces the list; showing the tab again doubles nothing.
    push(245, country("魏", {{9, "全军出击"}}));
    // Message 245 carries the country list by itself, without the rest of the board. The three old
    // rows must be gone, not joined by the new one.
    untilCountryBuilt();
    EXPECT_EQ(rows("AnnouncementView/Notice/Country/Notices/Grid"), (std::vector<std::string>{"3月9日|全军出击"}));
    tap("AnnouncementView/Tabs/Tab0");
    untilCountryBuilt();
    EXPECT_EQ(rows("AnnouncementView/Notice/Country/Notices/Grid").size(), 1u);

    // Closed while the worker is still walking: nothing is made for the screen that went.
    NoticeQuestCountry::rowPause = std::chrono::milliseconds{1};
    push(245, country("魏", manyNotices()));
    // The screen goes while rows are still due, since 200 rows at a millisecond each take about a
    // fifth of a second. The frames that follow give late rows their chance to arrive, and neither
    // the screen nor its node may come back.
    sm->RemoveScene(screens::kAnnouncement);
    for (int i = 0; i < 50; ++i) app->stepFrames(1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(app->node("Manager/UI Root/AnnouncementView"), nullptr);
}

TEST_F(AnnouncementTest, RowsStopComingOnceTheCountryPanelIsHidden) {
    push(137, board("公告", std::nullopt, std::nullopt, country("魏", {{1, "旧"}})));
    untilCountryBuilt();
    // The first short list is built without a pause. The millisecond is set before the long list,
    // so the tap finds the worker still under way.
    NoticeQuestCountry::rowPause = std::chrono::milliseconds{1};
    push(245, country("魏", manyNotices()));
    const std::string grid = "AnnouncementView/Notice/Country/Notices/Grid";
    tap("AnnouncementView/Tabs/Tab0");  // the temporary notice: the country panel hides
    EXPECT_FALSE(shown("AnnouncementView/Notice/Country"));
    EXPECT_TRUE(shown("AnnouncementView/FigureCover"));
    // The grid's children are counted directly, because the panel is hidden by now. Fewer than 200
    // shows the build was cut short, and the same count 100 frames later shows it stayed stopped.
    const std::size_t made = app->node("Manager/UI Root/" + grid)->children().size();
    EXPECT_LT(made, 200u);
    for (int i = 0; i < 100; ++i) app->stepFrames(1);
    EXPECT_EQ(app->node("Manager/UI Root/" + grid)->children().size(), made) << "no row after the panel went";
}

TEST_F(AnnouncementTest, ACountryPushWhileClosedGoesIntoTheKeptBoard) {
    push(137, board("公告", std::nullopt, std::nullopt, country("魏", {{1, "旧"}})));
    sm->RemoveScene(screens::kAnnouncement);
    app->stepFrames(3);
    // With no screen open, the push has to change the kept board itself, so the old row for id 1
    // must be missing when the screen is loaded again.
    push(245, country("魏", {{2, "新"}}));
    sm->loadScene(screens::kAnnouncement);
    app->stepFrames(2);
    ASSERT_NE(screen(), nullptr);
    tap("AnnouncementView/Tabs/Tab1");
    untilCountryBuilt();
    EXPECT_EQ(rows("AnnouncementView/Notice/Country/Notices/Grid"), (std::vector<std::string>{"3月2日|新"}));
}

TEST_F(AnnouncementTest, ACountryPushIsIgnoredWhenTheBoardHadNoCountryNotices) {
    push(137, board("公告", std::nullopt, std::nullopt));
    // This message replaces a country list that the board brought; it does not start one, so no
    // second tab appears.
    push(245, country("魏", {{3, "集结"}}));
    EXPECT_EQ(tabs(), (std::vector<std::string>{"公告"}));
}

TEST_F(AnnouncementTest, TheCountryButtonClosesTheScreenAndAsksForThePlayersCountry) {
    // The country asked for comes from this property: the board built here sets a country name but
    // no id, and the request must carry 3.
    com::varn::data::cache::PlayerManager::instance().SetProperty(com::varn::data::cache::Property::clan, std::int32_t{3});
    push(137, board(std::nullopt, std::nullopt, std::nullopt, country("吴", {{1, "出征"}})));
    untilCountryBuilt();
    sent();
    tap("AnnouncementView/Notice/Country/BtnCountry");
    app->stepFrames(3);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(GameCache::tempCountryId, 3);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].id, 92);
    EXPECT_EQ(out[0].fields["reqType"], 0);
    EXPECT_EQ(out[0].fields["clan_id"], 3);
}

class AnnouncementGoldenTest : public AnnouncementTest {
protected:
    void SetUp() override {
        std::string error;
        // The fonts are opened before the base SetUp, since glyphs() hands them out for measuring
        // text. If opening fails, the assertion leaves SetUp early and the test body is not run.
        ASSERT_TRUE(fonts.open(&error)) << error;
        AnnouncementTest::SetUp();
        // Clear colour and UI height are fixed because both change the picture that is compared.
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    platform::render::FontLibrary fonts;
};

TEST_F(AnnouncementGoldenTest, TheAllServerList) {
    push(137, board("今日双倍经验", kAll, R"([{"title": "新服", "message": "新服开启"}])"));
    tap("AnnouncementView/Tabs/Tab1");
    tap("AnnouncementView/Notice/BtnDetail");
    app->advance(1.0);
    // An empty string means the picture matches; otherwise the failed check prints the returned
    // text.
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_SOCIAL_GOLDEN_DIR) / "announcements.png"), "");
}

}  // namespace
}  // namespace tk::test
