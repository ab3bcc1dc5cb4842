// The resurrection screen (the killer, the waiting bar, a revival for ingots, the hand-back of
// the own state to the map) and the stronghold detail (its numbers, buffs and build button).

#include "WarHudFixture.h"

#include "country/warhud/CountryFightResurrection.h"

namespace tk::test {
namespace {

// The name carries colour codes to show that they are drawn as text, icon 0 is a killer without a
// head, and 200 of the default 800 HP fill a quarter of the bar.
std::shared_ptr<wmsg::ClanFightPlayerSelfResponse> death(int countdown, int killerMaxHp = 800) {
    auto s = std::make_shared<wmsg::ClanFightPlayerSelfResponse>();
    s->setReviveCountdown(static_cast<std::int16_t>(countdown));
    s->setKiller_name("[ff0000]吕布[-]");
    s->setKiller_hp(200);
    s->setKiller_max_hp(killerMaxHp);
    s->setKiller_icon(0);
    s->setDead_inspire("复活后攻击+5%");
    return s;
}

std::shared_ptr<wmsg::ClanFightPointResponse> stronghold(int buffs, int curExp = 30, int maxExp = 120) {
    auto p = std::make_shared<wmsg::ClanFightPointResponse>();
    p->setId(21);
    p->setPointName("虎牢关");
    p->setDescription("兵家必争之地");
    p->setLvl(3);
    p->setCurExp(static_cast<std::int16_t>(curExp));
    p->setMaxExp(static_cast<std::int16_t>(maxExp));
    p->setPointScoreRate("每分钟+30积分");
    p->setIconId(7);
    auto list = std::make_shared<std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>>>();
    // The buffs get the ids 1, 2, 3 and have no end. Their texts grow with the id, 10% for the
    // first and 20% for the second, so a test can tell which one is shown.
    for (int i = 1; i <= buffs; ++i) list->push_back(buff(i, -1));
    p->setBuffList(list);
    return p;
}

class CountryFightResurrectionTest : public WarHudTest {
protected:
    void SetUp() override {
        WarHudTest::SetUp();
        // This is a copy of the table. The old row of the battle screen goes before the new one is
        // added, so the id has a single entry, and the table is set before the screens below are
        // loaded.
        auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
        std::erase_if(rows, [](const auto& row) { return row && row->Id() == screens::kCountryFightWarViewer; });
        rows.push_back(makeRow({screens::kCountryFightWarViewer, 2}));
        com::oru::data::ScenePrefabManager::Instance().setRows(rows);
        ASSERT_NE(openMap(), nullptr);
        // The battle screen is open before the resurrection screen comes up, so the tests can see
        // that both of them close.
        ASSERT_NE(sm->loadScene(screens::kCountryFightWarViewer), nullptr);
        app->stepFrames(2);
    }
    // The screen opened as the map or the battle screen opens it on a death.
    war::CountryFightResurrection* die(std::shared_ptr<wmsg::ClanFightPlayerSelfResponse> self, int price = 100) {
        // The record and the price go in through the interface right after loading, and one frame
        // passes before the checks. The screen is then fetched as its concrete class, whose labels
        // and sliders the tests read; a failed load gives null.
        auto* s = sm->loadScene<wtg::ICountryFightResurrection>(screens::kCountryFightScreen60905);
        if (!s) return nullptr;
        s->setSelfResponse(std::move(self));
        s->setResurrectionPrice(price);
        app->stepFrames(1);
        return sm->getSceneViewer<war::CountryFightResurrection>(screens::kCountryFightScreen60905);
    }
    bool open(int id) const { return sm->getSceneViewer(id) != nullptr; }
    static void gold(int amount) { PlayerManager::instance().SetProperty(Property::gold, std::int32_t{amount}); }
};

// A countdown of 3 s becomes a bar of 5 s, which stands full for 1.5 s and is empty at 6.5 s. At
// 4.0 s it has drained for 2.5 of the 5 s and reads 0.5; the checks at 6.4 and 6.6 s enclose the
// closing.
TEST_F(CountryFightResurrectionTest, AShortCountdownGivesAFiveSecondBarThatWaitsThenDrainsAndHandsTheStateBack) {
    auto* s = die(death(3));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(textOf(s->labelKillTip), "[ff0000]吕布[-]");
    EXPECT_FALSE(s->labelKillTip->markup) << "a player's name is drawn as written";
    EXPECT_EQ(textOf(s->labelKillHp), "200/800");
    EXPECT_FLOAT_EQ(s->sliderHp->value(), 0.25f);
    EXPECT_EQ(textOf(s->labelBuff), "复活后攻击+5%");
    EXPECT_EQ(s->spriteIcon->spriteName, "") << "a killer without a head leaves it";
    EXPECT_FALSE(shown(&s->labelResurrectionPrice->node()));
    EXPECT_EQ(textOf(s->labelResurrectionPrice), "(100元宝)");

    app->advance(1.4);
    EXPECT_FLOAT_EQ(s->ResurrectionTime(), 5) << "the bar waits 1.5 s";
    EXPECT_FLOAT_EQ(s->sliderResurrection->value(), 1);
    app->advance(2.6);
    EXPECT_NEAR(s->sliderResurrection->value(), 0.5f, 0.02f);
    app->advance(2.4);
    EXPECT_TRUE(open(screens::kCountryFightScreen60905));
    app->advance(0.2);
    EXPECT_FALSE(open(screens::kCountryFightScreen60905)) << "closed when the bar is empty";
    EXPECT_FALSE(open(screens::kCountryFightWarViewer)) << "with the stronghold battle";
    // The state goes back to the map with its countdown at 0, where it was 3, while the inspire
    // text is kept.
    ASSERT_NE(map->tempSelf, nullptr);
    EXPECT_EQ(map->tempSelf->ReviveCountdown(), 0);
    EXPECT_EQ(map->tempSelf->Dead_inspire(), "复活后攻击+5%");
}

TEST_F(CountryFightResurrectionTest, ReviveNeedsThePriceInIngots) {
    // One ingot short of the price of 100, and later exactly 100: the first tap sends nothing and
    // leaves the screen open, the second sends the request and closes both screens without waiting
    // for the bar.
    gold(99);
    auto* s = die(death(20, 0));
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->sliderHp->value(), 0) << "a killer without maximum HP: an empty bar, no division";
    tap("CountryFightResurrection/BtnRevive");
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"元宝不足！"}));
    EXPECT_TRUE(warRequests().empty());
    EXPECT_TRUE(open(screens::kCountryFightScreen60905));
    tap("CountryFightResurrection/BtnFight");
    EXPECT_EQ(tips->messages.back(), "功能暂未开放");

    gold(100);
    tap("CountryFightResurrection/BtnRevive");
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{11, 0, 0, 0}}));
    EXPECT_FALSE(open(screens::kCountryFightScreen60905));
    EXPECT_FALSE(open(screens::kCountryFightWarViewer));
    ASSERT_NE(map->tempSelf, nullptr);
    EXPECT_EQ(map->tempSelf->ReviveCountdown(), 0);
}

TEST_F(CountryFightResurrectionTest, TheDetailShowsAsManyBuffsAsItHasIconsAndTheirTextsByButton) {
    auto* d = sm->loadScene<wtg::ICountryPointDetailViewer>(screens::kCountryFightScreen60906);
    ASSERT_NE(d, nullptr);
    d->setIsCanBuild(true);
    d->setPointResponse(stronghold(3));
    app->stepFrames(2);
    auto* s = sm->getSceneViewer<war::CountryPointDetailViewer>(screens::kCountryFightScreen60906);
    EXPECT_EQ(d->PointResponse()->Id(), 21);
    EXPECT_EQ(textOf(s->labelName), "虎牢关");
    EXPECT_EQ(textOf(s->labelLv), "3");
    EXPECT_EQ(textOf(s->labelExp), "30/120");
    EXPECT_FLOAT_EQ(s->sliderExp->value(), 0.25f);
    EXPECT_EQ(textOf(s->labelOther), "每分钟+30积分");
    EXPECT_EQ(s->spriteBack->spriteName, "7");
    EXPECT_TRUE(shown(s->spriteSkillIcons[1]->node().parent()));
    EXPECT_EQ(s->spriteSkillIcons[1]->spriteName, "502");
    // The first buff's text is there before a buff button is pressed.
    EXPECT_EQ(textOf(s->labelSkillAttribute), "攻击提升10%");
    tap("CountryPointDetailViewer/Buffs/Buff1");
    EXPECT_EQ(textOf(s->labelSkillAttribute), "攻击提升20%");
    tap("CountryPointDetailViewer/Buffs/Buff0");
    EXPECT_EQ(textOf(s->labelSkillAttribute), "攻击提升10%");
    tap("CountryPointDetailViewer/BtnBuild");
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{3, 21, 0, 0}}));

    // The second record goes to the open screen and is checked with no frame in between, so the
    // setter itself has to refresh it. One buff, a maximum of 0 and icon 0 must undo what the
    // first record showed.
    auto one = stronghold(1, 5, 0);
    one->setIconId(0);
    d->setPointResponse(one);
    EXPECT_FALSE(shown(s->spriteSkillIcons[1]->node().parent()));
    EXPECT_FLOAT_EQ(s->sliderExp->value(), 0) << "no maximum: an empty bar";
    EXPECT_FALSE(shown(&s->spriteBack->node()));
    // The handler is called directly here, since the second buff's icon is hidden by now.
    s->OnFunction(3);
    EXPECT_EQ(textOf(s->labelSkillAttribute), "攻击提升10%") << "no second buff: the text stays";

    // With no buffs, the stronghold's description takes the place of the buff text.
    d->setPointResponse(stronghold(0));
    EXPECT_FALSE(shown(s->spriteSkillIcons[0]->node().parent()));
    EXPECT_EQ(textOf(s->labelSkillAttribute), "兵家必争之地");
    d->setIsCanBuild(false);
    EXPECT_FALSE(shown(s->buttonBuild.get()));
}

}  // namespace
}  // namespace tk::test
