// The arena with its opponent strip and fight log, the king war's first-round bracket and the
// cross-server knockout table of a round, drawn by the software renderer. TK_UPDATE_GOLDEN=1
// writes the pictures instead of comparing.

#include <filesystem>

#include "ArenaFixture.h"
#include "framework/Utils.h"
#include "game/GameClasses.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "protocol/pvp/Arena.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/arena/ArenaClasses.h"
#include "pvp/arena/ArenaViewScript.h"
#include "pvp/cross/CrossClasses.h"
#include "pvp/kingwar/KingWarClasses.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// The macro is set by the build, so the pictures are found whatever the working directory. Each
// test joins its own file name to this folder.
const std::filesystem::path kGolden = TK_PVP_GOLDEN_DIR;

// Draws whole screens with real glyphs and compares them with stored pictures. Whatever could
// differ between two runs has to be fixed in SetUp or in the test's own data, since a moved pixel
// can fail the comparison.
class PvpGoldenTest : public PvpTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::game::registerGameClasses(classes);
        com::varn::pvp::arena::registerArenaClasses(classes);
        com::varn::pvp::kingwar::registerKingWarClasses(classes);
        com::varn::pvp::cross::registerCrossClasses(classes);
    }
    // The fonts are opened before the base SetUp runs, because glyphs() hands out this same object
    // and the base may measure text with it as soon as it builds its UI. If they cannot be opened,
    // the assertion returns at once and the base is not set up.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        PvpTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        // A fixed seed makes the random draws taken through Utils come out the same in each run,
        // so they cannot change a picture.
        com::varn::manager::Utils::seed(3);
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    // Looks the texts up in what the renderer last drew, so the game must have been advanced since
    // the data came in. A missing text is named and the rest are still checked, which says more
    // than a picture mismatch alone.
    void expectShown(std::initializer_list<const char*> texts) {
        for (const char* shown : texts) EXPECT_NE(renderer.last().find(shown), nullptr) << shown;
    }
    platform::render::FontLibrary fonts;
};

TEST_F(PvpGoldenTest, TheArenaWithItsStripAndLog) {
    property(Property::challenge_num, 4);
    // Comes back as the text "2680" in the check at the end, so it shows that the player's own
    // properties reach the screen beside the response's data.
    property(Property::gold, 2680);
    ASSERT_NE(sm->loadScene(screens::kArenaViewScript), nullptr);
    app->stepFrames(2);
    auto r = std::make_shared<msg::RankingResponse>();
    r->setAward_money(12000);
    r->setAward_prestige(300);
    r->setRewards_time(5400);
    r->setRanking_id(102);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::PlayerInfoResponse>>>();
    const char* names[] = {"赵云", "马超", "刘备", "黄忠", "魏延"};
    const char* titles[] = {"校尉", "校尉", "都尉", "都尉", "将军"};
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_shared<msg::PlayerInfoResponse>();
        // Row 2 is the odd one out: its id is 7 where the others have 20, 21, 23 and 24, and its
        // rank is 104 - 2 = 102, the ranking id set on the response above. Change the two
        // together.
        p->setUser_id(i == 2 ? 7 : 20 + i);
        p->setName(names[i]);
        p->setLvl(static_cast<std::int16_t>(40 + i));
        p->setRanking_id(104 - i);
        p->setOfficial(titles[i]);
        p->setIcon(101 + i);
        list->push_back(p);
    }
    r->setPlayerList(list);
    auto logs = std::make_shared<std::vector<std::shared_ptr<msg::RankingFightLogResponse>>>();
    // One log of each type, one won and one lost. The first gives the sentence about 张辽 that is
    // checked as text; the second is covered by the picture alone.
    for (auto [type, won, name] : std::vector<std::tuple<int, bool, std::string>>{{0, true, "张辽"}, {1, false, "许褚"}}) {
        auto l = std::make_shared<msg::RankingFightLogResponse>();
        l->setType(static_cast<std::uint8_t>(type));
        l->setIsSuccess(won);
        l->setTarget_name(name);
        l->setFight_id(9);
        logs->push_back(l);
    }
    r->setRankingFightList(logs);
    receive(61, r);
    app->advance(0.5);
    expectShown({"竞技场", "102", "赵云", "你挑战了张辽，胜利", "2680"});
    EXPECT_EQ(compareWithGolden(app->app(), kGolden / "arena.png"), "");
}

// No scene is loaded here, so the response pushed under id 173 has to bring the bracket up by
// itself.
TEST_F(PvpGoldenTest, TheKingWarsFirstRoundBracket) {
    auto r = std::make_shared<msg::KingsFightResponse>();
    r->setResType(1);
    r->setKings_fight_type(0);
    r->setFight_propress(3);
    r->setTitle("王者争霸 十六强");
    r->setContent("押注截止于今日20:00");
    r->setState(1);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::KingsFightTableResponse>>>();
    const char* left[] = {"关羽", "张飞", "赵云", "马超", "黄忠", "魏延", "姜维", "庞统"};
    const char* right[] = {"吕布", "典韦", "许褚", "张辽", "夏侯惇", "曹仁", "徐晃", "张郃"};
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<msg::KingsFightTableResponse>();
        m->setAgainst_id(i + 1);
        m->setUser_name(left[i]);
        m->setTarget_name(right[i]);
        // The pairs are mixed so that the three texts 战报, 押注 and 已押注 appear in one picture: pairs
        // 0 to 2 are finished, and pair 4, still open, is the single one with bet value 2. The
        // state alternates 1, 2, 1 and so on.
        m->setIsFinish(i < 3);
        m->setState(static_cast<std::uint8_t>(i % 2 + 1));
        m->setIsBet(static_cast<std::uint8_t>(i == 4 ? 2 : 1));
        list->push_back(m);
    }
    r->setKingsFightList(list);
    receive(173, r);
    app->advance(0.5);
    expectShown({"王者争霸 十六强", "关羽", "张郃", "战报", "押注", "已押注"});
    EXPECT_EQ(compareWithGolden(app->app(), kGolden / "kingwar_bracket.png"), "");
}

TEST_F(PvpGoldenTest, TheCrossServerKnockoutTableOfARound) {
    auto t = std::make_shared<msg::NewCrossServerKingsFightTableListResponse>();
    t->setTitle("跨服淘汰赛");
    t->setFight_times("八强赛");
    t->setNextGameMsg("下一场开始：");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, expected below as "01:02:05". The half
    // second advanced before the check must not take the shown time to the next second.
    t->setNextGameTime(3725);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightTableResponse>>>();
    const char* left[] = {"孙权", "周瑜", "陆逊", "甘宁"};
    const char* right[] = {"司马懿", "郭嘉", "荀彧", "贾诩"};
    for (int i = 0; i < 4; ++i) {
        auto m = std::make_shared<msg::NewCrossServerKingsFightTableResponse>();
        m->setAgainst_id(i + 1);
        m->setUser_id(100 + i);
        m->setUser_name(left[i]);
        m->setTarget_user_id(200 + i);
        m->setTarget_name(right[i]);
        m->setIsFinish(i < 2);
        // The states run from 1 to 4 while the first two pairs are finished, so each row of the
        // picture has its own combination.
        m->setState(static_cast<std::uint8_t>(i + 1));
        m->setWar_zone(1);
        list->push_back(m);
    }
    t->setListTable(list);
    auto r = std::make_shared<msg::NewCrossServerKingsResponse>();
    // The table travels inside a wider response; the type and the nested table are set together,
    // and the wrapper is what goes out under id 230.
    r->setType(2);
    r->setNewCrossServerKingsFightTableResponse(t);
    receive(230, r);
    app->advance(0.5);
    expectShown({"跨服淘汰赛", "八强赛", "孙权", "贾诩", "01:02:05"});
    EXPECT_EQ(compareWithGolden(app->app(), kGolden / "cross_knockout_table.png"), "");
}

}  // namespace
}  // namespace tk::test
