// The war HUD over the map and its popups, drawn by the software renderer.
// TK_UPDATE_GOLDEN=1 writes the pictures instead of comparing.

#include "WarHudFixture.h"

#include <filesystem>

#include "country/warhud/CountryFightSkill.h"
#include "platform/render/FontLibrary.h"
#include "platform/ui/UIRoot.h"
#include "support/Golden.h"

namespace tk::test {
namespace {

class WarHudGoldenTest : public WarHudTest {
protected:
    // The fonts are opened before the base SetUp so that the library is ready whenever the base
    // fixture asks for it through glyphs(). If they fail to open, the assertion leaves SetUp at
    // once.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(&error)) << error;
        WarHudTest::SetUp();
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        // 640 equals the height of the ground in the map template (960 x 640), so the ground fills
        // the view from top to bottom.
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
    }
    const platform::render::GlyphMeasurer& glyphs() override { return fonts; }
    static std::filesystem::path golden(const char* name) { return std::filesystem::path(TK_COUNTRY_WARHUD_GOLDEN_DIR) / name; }
    // Looks in the last rendered frame, so the app must have been advanced after the data was set.
    // A missing text does not stop the test, and the remaining texts are still checked.
    void expectDrawn(std::initializer_list<const char*> texts) {
        for (const char* text : texts) EXPECT_NE(renderer.last().find(text), nullptr) << text;
    }
    platform::render::FontLibrary fonts;
};

TEST_F(WarHudGoldenTest, TheHudWithScoresHpBuffsAndAChatLine) {
    ASSERT_NE(openMap(), nullptr);
    auto record = std::make_shared<wmsg::ClanFightMapResponse>();
    record->setAttackClanId(1);
    record->setDefendClanId(2);
    // 754 s less the 4.2 s advanced below leaves 750 whole seconds, which the label shows as
    // 00:12:30. Changing either advance changes this text and the picture.
    record->setCount_down(754);
    record->setRe_type(2);
    hud->setResponse(record);
    hud->SetFightScore(1350, 980);
    hud->setPlayerMaxHp(1000);
    hud->setPlayerHpValue(720);
    hud->setInspireTexts("鼓舞：攻击+10%", "阵亡：防御-5%");
    auto score = std::make_shared<wmsg::ClanfightPartScoreResponse>();
    score->setContribute(260);
    hud->setScoreResponse(score);
    hud->setBuffListResponse(buffList({buff(1, 40), buff(2, -1), buff(3, 12)}));
    app->advance(3.2);
    // The line goes straight to the first registered listener, bypassing the store's own type
    // filter. front() relies on the HUD having registered when the map opened.
    chat.listeners.front()->UpdateChat(chatLine("诸葛亮：全军向虎牢关集结！"));
    app->advance(1.0);
    EXPECT_EQ(textOf(hud->lableFightTime), "00:12:30([ffa800]后开战[-])");
    expectDrawn({"1350", "980", "260", "技能", "参战", "战况", "诸葛亮：全军向虎牢关集结！"});
    // An empty result means that the picture matches; otherwise the returned text becomes the
    // failure message.
    EXPECT_EQ(compareWithGolden(app->app(), golden("hud.png")), "");
}

TEST_F(WarHudGoldenTest, ThePartScoresAndTheBuffDetailsOverTheMap) {
    ASSERT_NE(openMap(), nullptr);
    hud->setAttackCountryName("魏");
    hud->setDefenceCountryName("蜀");
    auto score = std::make_shared<wmsg::ClanfightPartScoreResponse>();
    score->setAttackScore(1350);
    score->setDefendScore(980);
    // The name and the kill count are set apart and drawn as one text, here 张辽（9连杀）.
    score->setAttackMaxKillNumName("张辽");
    score->setAttackMaxKillNum(9);
    score->setDefendMaxKillNumName("赵云");
    score->setDefendMaxKillNum(11);
    score->setAttackEnergy(85);
    score->setDefendEnergy(70);
    score->setAttackContribute(4200);
    score->setDefendContribute(3900);
    score->setWin_money(8000);
    score->setDraw_money(3000);
    score->setContribute(260);
    // The scores reach the HUD before the popup is opened, and the popup is expected to show them
    // without being given a record of its own.
    hud->setScoreResponse(score);
    hud->OnPlayerDetailInfo();
    app->advance(1.0);
    expectDrawn({"张辽（9连杀）", "赵云（11连杀）", "1350", "8000", "260"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("part_score.png")), "");

    // Without this the part scores would still be on screen in the buff detail picture.
    sm->RemoveScene(screens::kCountryFightScreen60909);
    hud->setBuffListResponse(buffList({buff(1, 40), buff(2, -1)}));
    hud->OnPlayerInfo(1);
    app->advance(1.0);
    // Each line joins the buff's name and detail with a colon; buff() derives the percentage as id
    // x 10.
    expectDrawn({"增益1:攻击提升10%", "增益2:攻击提升20%"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("buff_detail.png")), "");
}

TEST_F(WarHudGoldenTest, TheSkillsWithACooldownAndTheDetailOpen) {
    ASSERT_NE(openMap(), nullptr);
    auto* skills = sm->loadScene<wtg::ICountryFightSkillViewer>(screens::kCountryFightSkill);
    ASSERT_NE(skills, nullptr);
    std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>> list;
    for (int id : {1, 2, 3}) {
        // Only skill 2 is cooling down, with 6 s left of 10, so the picture holds one partly
        // covered card between two ready ones.
        auto s = buff(id, id == 2 ? 6 : 0, 100, 10);
        s->setBuffName(id == 1 ? "擂鼓" : id == 2 ? "火攻" : "坚守");
        // The costs are 30, 60 and 90 against the morale of 75 set below, so the third card is
        // drawn as one that cannot be afforded.
        s->setEnergy(30 * id);
        s->setConsume_type(3);
        s->setConsume_num(100 * id);
        list.push_back(s);
    }
    skills->setPointResponse(buffList(list));
    skills->SetResourseData(420, 75);
    app->stepFrames(2);
    auto* screen = sm->getSceneViewer<com::varn::country::warhud::CountryFightSkillViewer>(screens::kCountryFightSkill);
    // Opens the detail by a direct call, with no tap on the card's help button. list[1] is skill
    // 2, hence 30 x 2 = 60 morale and 100 x 2 = 200 resources in the expected text.
    screen->OnCheckSkill(list[1]);
    app->advance(1.0);
    expectDrawn({"国战技能", "420", "75", "火攻", "60士气 200国家资源"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("skills.png")), "");
}

TEST_F(WarHudGoldenTest, TheResurrectionAndTheStrongholdDetailOverTheMap) {
    ASSERT_NE(openMap(), nullptr);
    auto* dead = sm->loadScene<wtg::ICountryFightResurrection>(screens::kCountryFightScreen60905);
    ASSERT_NE(dead, nullptr);
    auto self = std::make_shared<wmsg::ClanFightPlayerSelfResponse>();
    self->setReviveCountdown(10);
    self->setKiller_name("吕布");
    self->setKiller_hp(620);
    self->setKiller_max_hp(1000);
    self->setKiller_icon(12);
    self->setDead_inspire("复活后攻击+5%");
    dead->setSelfResponse(self);
    dead->setResurrectionPrice(50);
    // Four seconds stay well inside the revive countdown of 10, so the screen is pictured while it
    // still counts.
    app->advance(4.0);
    expectDrawn({"阵亡", "吕布", "620/1000", "复活后攻击+5%", "立即复活"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("resurrection.png")), "");

    sm->RemoveScene(screens::kCountryFightScreen60905);
    auto* detail = sm->loadScene<wtg::ICountryPointDetailViewer>(screens::kCountryFightScreen60906);
    ASSERT_NE(detail, nullptr);
    auto point = std::make_shared<wmsg::ClanFightPointResponse>();
    point->setId(4);
    point->setPointName("虎牢关");
    point->setLvl(3);
    point->setCurExp(45);
    point->setMaxExp(120);
    point->setPointScoreRate("每分钟+30积分");
    point->setIconId(7);
    point->setBuffList(std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>>>(
        std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>>{buff(1, -1), buff(2, -1)}));
    // The expected texts include the build button's 建设, so the picture covers the state in which
    // building is allowed.
    detail->setIsCanBuild(true);
    detail->setPointResponse(point);
    app->advance(1.0);
    expectDrawn({"据点详情", "虎牢关", "45/120", "每分钟+30积分", "攻击提升10%", "建设"});
    EXPECT_EQ(compareWithGolden(app->app(), golden("stronghold_detail.png")), "");
}

}  // namespace
}  // namespace tk::test
