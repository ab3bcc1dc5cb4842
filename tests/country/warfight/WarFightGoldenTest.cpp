// The war's notice, census and a stronghold's battle drawn by the software renderer. TK_UPDATE_GOLDEN=1 writes the
// pictures instead of comparing.

#include "WarFightFixture.h"

#include <filesystem>

#include "country/warfight/StrongholdBattle.h"
#include "country/warfight/WarResults.h"
#include "framework/Utils.h"
#include "platform/render/FontLibrary.h"
#include "pve/bloody/BloodyClasses.h"
#include "platform/ui/UIRoot.h"
#include "layout/LayoutCheck.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

// Draws whole screens with real glyph measures and holds each against a stored picture. Each test
// feeds server answers in, advances the clock until the screen is in the wanted state, looks for
// key texts in the last frame, and only then calls golden(), so a missing text is named instead of
// showing up only as a picture difference. Background colour and UI height are set once in SetUp
// and shared by the pictures, so changing either affects them all.
class WarFightGoldenTest : public WarFightTest {
protected:
    // The fonts are opened before the base SetUp, so that a call to glyphs() from there already
    // gets an opened library. ASSERT_TRUE returns from SetUp on failure, and the test body is then
    // not run.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        WarFightTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    // The tests take an empty string as a match; any other text fails them and is printed. The
    // picture shows the app as it stands at the call, so advance the time first.
    std::string golden(const char* name) { return compareWithGolden(app->app(), std::filesystem::path(TK_WARFIGHT_GOLDEN_DIR) / name); }
    platform::render::FontLibrary fonts;
};

TEST_F(WarFightGoldenTest, TheNoticeWithBannersAndSchedule) {
    auto r = std::make_shared<msg::ClanFightEnterInterfaceResponse>();
    r->setAttackClan(1);
    r->setDefendClan(2);
    r->setClanFightDesc("魏国向蜀国宣战，攻下成都者胜。");
    r->setButtonDesc("进入战场");
    r->setStateName("益州");
    auto table = std::make_shared<std::vector<std::shared_ptr<msg::ClanFightTableResponse>>>();
    // One row for each kind of outcome: state 1 is a win for the attacker, 3 a draw, and 0 a
    // battle not yet decided, which is drawn as 进行中.
    for (auto [index, time, state] : {std::tuple{1, "周五 20:00", 1}, std::tuple{2, "周六 20:00", 3}, std::tuple{3, "周日 20:00", 0}}) {
        auto t = std::make_shared<msg::ClanFightTableResponse>();
        t->setFightIndex(static_cast<std::uint8_t>(index));
        t->setFightTime(time);
        t->setState(static_cast<std::uint8_t>(state));
        table->push_back(t);
    }
    r->setClanFightTableResponseList(table);
    receive(220, r);
    app->advance(1.0);
    for (const char* text : {"益州争夺战", "进入战场", "周五 20:00", "胜方：", "战平", "进行中", "魏", "蜀"})
        EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(golden("notice.png"), "");
}

TEST_F(WarFightGoldenTest, TheCensusAwardsPage) {
    auto* map = openWarMap();
    ASSERT_NE(map, nullptr);
    // Country 1 is also the award's clan id below, so GetCuntryWin(1) answers true and the census
    // is drawn as a victory.
    map->winningCountry = 1;
    auto a = std::make_shared<msg::ClanFightEndAwardResponse>();
    a->setClan_id(1);
    a->setMax_killer_name("许褚");
    a->setMax_killer_num(37);
    a->setMax_killer_icon(1204);
    a->setSelf_max_killer(5);
    a->setSelf_killer_num(12);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>();
    for (auto [name, num] : {std::pair{"铜钱", 5000}, std::pair{"战功", 120}}) {
        auto res = std::make_shared<msg::ResourceResponse>();
        res->setResource(name);
        res->setNum(num);
        res->setIcon(3001);
        res->setTrait(2);
        list->push_back(res);
    }
    a->setResourceList(list);
    auto e = std::make_shared<msg::ClanFightResponse2>();
    e->setType(5);
    e->setEndAward(a);
    receive(229, e);
    // The census starts on its result page and turns to the awards page by itself after about
    // three seconds; 3.5 s gets past that turn.
    app->advance(3.5);
    for (const char* text : {"魏胜", "许褚", "37", "铜钱", "5000", "查看排行"}) EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(golden("census.png"), "");
}

TEST_F(WarFightGoldenTest, TheBattleInsideAStrongholdMidDuel) {
    com::varn::pve::bloody::registerBloodyClasses(app->classes());
    // A fixed seed makes the random choices drawn from Utils repeat, without which the picture
    // could differ from run to run.
    com::varn::manager::Utils::seed(3);
    const auto warrior = [](int uid, const char* name, int group) {
        auto p = std::make_shared<msg::ClanFightPlayerResponse>();
        p->setUid(uid);
        p->setPlayerName(name);
        p->setGroup(static_cast<std::uint8_t>(group));
        p->setPlayerType(0);
        p->setWinnerKillNum(2);
        return p;
    };
    auto record = std::make_shared<msg::ClanfightPointInsideResponse>();
    record->setTargetPointId(12);
    // The order matters: kSelf stands second, behind one warrior, which gives 你前面还有1个人. The three
    // entries give 我方 3 人.
    record->setAttackPlayerList(std::make_shared<std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>>>(
        std::vector{warrior(1, "夏侯惇", 1), warrior(kSelf, "林云飞", 1), warrior(3, "许褚", 1)}));
    record->setDefendPlayerList(std::make_shared<std::vector<std::shared_ptr<msg::ClanFightPlayerResponse>>>(
        std::vector{warrior(21, "关羽", 2), warrior(22, "张飞", 2)}));
    auto* s = sm->loadScene<com::varn::country::warfight::CountryFightWarViewer>(screens::kCountryFightWarViewer);
    ASSERT_NE(s, nullptr);
    // Group 1 is the attackers' group, so their list counts as 我方 and the two defenders as 敌方.
    s->setSelfGroup(1);
    s->setResponse(record);
    app->stepFrames(2);
    auto d = std::make_shared<msg::ClanFightSimpleFightDataResponse>();
    // Ids 1 and 21 are the first warriors of the two lists, so the duel is between players the
    // screen already knows from the record.
    d->setAttackerId(1);
    d->setDefendId(21);
    d->setWinner(0);
    d->setWinnerKillNum(3);
    d->setAttackerStartHp(800);
    d->setAttackerEndHp(620);
    d->setAttackerMaxHp(1000);
    d->setDefendStartHp(700);
    d->setDefendEndHp(0);
    d->setDefendMaxHp(900);
    s->setFightDateResponse(d);
    app->advance(1.0);
    for (const char* text : {"我方  3  人", "敌方  2  人", "你前面还有1个人", "夏侯惇", "关羽", "返回地图"})
        EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(golden("battle.png"), "");
}

TEST_F(WarFightGoldenTest, TheRankingsBestThreeStandApartAboveTheFurtherList) {
    auto* map = openWarMap();
    ASSERT_NE(map, nullptr);
    map->winningCountry = 1;
    auto award = std::make_shared<msg::ClanFightEndAwardResponse>();
    award->setClan_id(1);
    auto e = std::make_shared<msg::ClanFightResponse2>();
    e->setType(5);
    e->setEndAward(award);
    receive(229, e);
    app->advance(3.5);
    tap("CountryCensus/Page2/BtnGo");
    auto* r = shown<com::varn::country::warfight::CountryFightRewardViewer>(screens::kCountryFightRewardViewer);
    ASSERT_NE(r, nullptr);
    // Eight ranks fill the three places at the top and leave ranks 4 to 8 for the further list.
    r->setListResponse(ranking(1, 8));
    // Long enough for the slides of the best three to end; the tap then folds the list out, and
    // another half second passes before the check.
    app->advance(1.5);
    tap("CountryFightReward/BtnList");
    app->advance(0.5);
    const auto faults = layout::layoutFaults(renderer.last(), r->node().path());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    for (const char* text : {"将1-1", "将1-2", "将1-3", "将1-4", "贡献", "杀敌"}) EXPECT_NE(renderer.last().find(text), nullptr) << text;
    EXPECT_EQ(golden("ranking.png"), "");
}

}  // namespace
}  // namespace tk::test
