// The war HUD over the war map: the countdown and what its end sends, the banners, the own HP
// with its floating numbers, the merged part scores with the contribution's change and the
// part-score screen, the chat ticker's timing, and the button row.

#include "WarHudFixture.h"

#include "country/warhud/CountryPartScore.h"

namespace tk::test {
namespace {

// Type 1 is the time before the war and 2 the war itself; 0 serves for a countdown without a
// suffix. The setters also mark a field as sent, which is why the test that wants no countdown
// clears the flag by hand.
std::shared_ptr<wmsg::ClanFightMapResponse> mapRecord(int countDown, int reType, int attack = 1, int defend = 2) {
    auto m = std::make_shared<wmsg::ClanFightMapResponse>();
    m->setAttackClanId(attack);
    m->setDefendClanId(defend);
    m->setCount_down(countDown);
    m->setRe_type(static_cast<std::uint8_t>(reType));
    return m;
}

std::shared_ptr<wmsg::ClanfightPartScoreResponse> scores() {
    auto s = std::make_shared<wmsg::ClanfightPartScoreResponse>();
    s->setAttackScore(300);
    s->setDefendScore(250);
    // Only the attacking side gets a streak, so the part-score screen also has to cope with a
    // defender who has neither name nor number.
    s->setAttackMaxKillNumName("关羽");
    s->setAttackMaxKillNum(7);
    s->setAttackEnergy(80);
    s->setDefendEnergy(60);
    s->setAttackContribute(900);
    s->setDefendContribute(700);
    s->setWin_money(5000);
    s->setDraw_money(2000);
    s->setContribute(120);
    s->setScoreSource("占领据点+50");
    s->setAttackHp(1000);
    return s;
}

const platform::Color kGreen{0, 1, 0, 1};
const platform::Color kRed{1, 0, 0, 1};

class CountryFightMainTest : public WarHudTest {
protected:
    void SetUp() override {
        WarHudTest::SetUp();
        ASSERT_NE(openMap(), nullptr);
        ASSERT_NE(hud, nullptr) << "the map carries the HUD";
    }
    // The floating numbers under an anchor, by the number they show.
    static std::vector<std::string> numbers(const platform::NodeRef& anchor) {
        std::vector<std::string> out;
        if (platform::Node* a = anchor.get())
            for (std::size_t i = 0; i < a->childCount(); ++i)
                if (auto* l = a->child(i)->getComponentInChildren<platform::ui::Label>(true)) out.push_back(l->text);
        return out;
    }
};

// The tick at second k shows 31 - k: 2 at 29.5 s, and 1 at 30.5 s, where the 31st tick also sends
// the request. The label shows the value before the tick takes its second off, so it stops at 1
// and not at 0.
TEST_F(CountryFightMainTest, TheCountdownTicksEachSecondAndAsksForTheMapAtItsEndOnlyBeforeTheWar) {
    hud->setResponse(mapRecord(31, 1));
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:31([ffa800]后开战[-])");
    EXPECT_EQ(hud->lableFightTime->color, kRed) << "the first tick runs at once and leaves 30";
    app->advance(29.5);
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:02([ffa800]后开战[-])");
    EXPECT_TRUE(warRequests().empty());
    app->advance(1.0);
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:01([ffa800]后开战[-])");
    // warRequests() hands over what was sent since its last call, so the empty result further down
    // means that nothing new was sent.
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{0, 0, 0, 0}})) << "the 31st tick enters the war";
    app->advance(3);
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:01([ffa800]后开战[-])") << "stopped";
    EXPECT_TRUE(warRequests().empty());

    // With 39 left after its first tick the label is green, while with 30 left it was red. Type 0
    // also takes the suffix away.
    hud->setResponse(mapRecord(40, 0));
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:40");
    EXPECT_EQ(hud->lableFightTime->color, kGreen);
    hud->setResponse(mapRecord(2, 2));
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:02") << "the suffix stays gone";
    app->advance(3);
    EXPECT_TRUE(warRequests().empty()) << "during the war its end asks nothing";

    auto without = mapRecord(0, 1);
    // The value behind the flag is still 0; were it read, it would cut off the countdown of 10.
    // That one goes on instead: the ticks at 0, 1 and 2 s show 10, 9 and 8.
    without->__isset.count_down = false;
    hud->setResponse(mapRecord(10, 2));
    hud->setResponse(without);
    app->advance(2.05);
    EXPECT_EQ(textOf(hud->lableFightTime), "00:00:08") << "a record without a countdown leaves it running";
}

TEST_F(CountryFightMainTest, BannersFollowTheCountriesAndIdsOutsideTheTableLeaveThemAsTheyWere) {
    hud->setResponse(mapRecord(10, 2, 3, 1));
    EXPECT_EQ(hud->spriteBanners[0]->spriteName, "09");
    EXPECT_EQ(hud->spriteBanners[1]->spriteName, "10");
    EXPECT_EQ(hud->spritePlayerIcon->spriteName, "3") << "the player's own head";
    // 0 and 4 lie directly beside the ids 1 to 3 used elsewhere in these tests, the other pair far
    // outside, so the lookup has to check both ends of the range before it picks a banner.
    for (auto [attack, defend] : {std::pair{0, 4}, std::pair{-7, 1000000}}) {
        hud->setResponse(mapRecord(10, 2, attack, defend));
        EXPECT_EQ(hud->spriteBanners[0]->spriteName, "09") << attack;
        EXPECT_EQ(hud->spriteBanners[1]->spriteName, "10") << defend;
    }
    auto self = std::make_shared<wmsg::ClanFightPlayerSelfResponse>();
    self->setWinnerKillNum(12);
    // This record carries the default countries 1 and 2, so it comes after the banner checks. The
    // kill count arrives inside the player's own state, and the later 4 is below 12 and does not
    // lower it.
    auto record = mapRecord(10, 2);
    record->setClanFightPlayerSelfResponse(self);
    hud->setResponse(record);
    hud->setKillNum(4);
    EXPECT_EQ(hud->KillNum(), 12) << "the best count of the war stays";
    hud->OnOpenUi();
    EXPECT_TRUE(shown(hud->KillFireEffect.get()));
    hud->SetFightScore(1200, 900);
    EXPECT_EQ(textOf(hud->labelFightScore[0]), "1200");
    EXPECT_EQ(textOf(hud->labelFightScore[1]), "900");
}

TEST_F(CountryFightMainTest, OwnHpShowsItsChangeAfterTheFirstValueUnderTheAnchorOfItsSign) {
    hud->setPlayerHpValue(400);
    EXPECT_TRUE(numbers(hud->tranAddHp).empty()) << "the first value after creation shows no number";
    EXPECT_TRUE(numbers(hud->tranAddHp2).empty());
    EXPECT_FLOAT_EQ(hud->sliderHp->value(), 0) << "no maximum yet: an empty bar, no division";
    EXPECT_TRUE(shown(hud->objAddHpTip.get()));

    // The maximum comes first so that the bar has something to divide by: 500/1000 = 0.5. The
    // number shown is the difference, 500 - 400 = 100, without a plus sign; the later 430 - 500 =
    // -70 goes under the other anchor.
    hud->setPlayerMaxHp(1000);
    hud->setPlayerHpValue(500);
    EXPECT_EQ(numbers(hud->tranAddHp), (std::vector<std::string>{"100"}));
    EXPECT_FLOAT_EQ(hud->sliderHp->value(), 0.5f);
    app->advance(2.0);
    hud->setPlayerHpValue(430);
    EXPECT_EQ(numbers(hud->tranAddHp2), (std::vector<std::string>{"-70"}));
    EXPECT_FLOAT_EQ(hud->sliderHp->value(), 0.43f);
    hud->setPlayerHpValue(430);
    EXPECT_EQ(numbers(hud->tranAddHp2).size(), 1u) << "the same value changes nothing";
    // The last change came at 2.0 s, so the tip ends at 5.0 s, and the checks fall at 4.9 and 5.1
    // s. Without the restart it would have gone at 4.0 s at the latest unless the gain at 0 s had
    // set it to 3.0 s.
    app->advance(2.9);
    EXPECT_TRUE(shown(hud->objAddHpTip.get())) << "each change restarts the tip's 3 s";
    app->advance(0.2);
    EXPECT_FALSE(shown(hud->objAddHpTip.get()));
}

TEST_F(CountryFightMainTest, PartScoresMergeTheirSetFieldsAndTheContributionShowsItsChange) {
    hud->OnPlayerDetailInfo();
    EXPECT_EQ(sm->getSceneViewer(screens::kCountryFightScreen60909), nullptr) << "nothing before the first scores";
    hud->setScoreResponse(scores());
    EXPECT_EQ(textOf(hud->labelGongXian), "120");

    auto lower = std::make_shared<wmsg::ClanfightPartScoreResponse>();
    lower->setContribute(100);
    lower->setDefendScore(260);
    lower->setDefendHp(5);
    hud->setScoreResponse(lower);
    // A floating number is added behind the label's other siblings, so the parent's last child is
    // the newest one.
    platform::Node* parent = hud->labelGongXian->node().parent();
    platform::Node* change = parent->child(parent->childCount() - 1);
    auto* number = change->getComponentInChildren<platform::ui::Label>(true);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, "-20");
    EXPECT_EQ(number->color, kRed);
    EXPECT_EQ(textOf(hud->labelGongXian), "120") << "the total follows when the number has played";
    app->advance(1.0);
    EXPECT_EQ(textOf(hud->labelGongXian), "100");
    EXPECT_EQ(hud->ScoreResponse()->DefendScore(), 260);
    EXPECT_EQ(hud->ScoreResponse()->AttackScore(), 300) << "unset fields keep their value";
    EXPECT_FALSE(hud->ScoreResponse()->__isset.defendHp) << "the HP fields are the map's";

    auto plain = std::make_shared<wmsg::ClanfightPartScoreResponse>();
    plain->setAttackScore(310);
    // Counted after the earlier number has played, so that its removal cannot hide a new one.
    const std::size_t before = parent->childCount();
    hud->setScoreResponse(plain);
    EXPECT_EQ(parent->childCount(), before) << "no change, no number";
    EXPECT_EQ(textOf(hud->labelGongXian), "100");

    // The camp and both names are set before the tap, because the screen is checked as soon as it
    // opens. Camp 2 is the defending side, which decides where the detail button stands.
    map->camp = 2;
    hud->setAttackCountryName("魏");
    hud->setDefenceCountryName("蜀");
    tap("WarMap/FightMain/Buttons/BtnScore");
    auto* screen = sm->getSceneViewer<war::CountryPartScore>(screens::kCountryFightScreen60909);
    ASSERT_NE(screen, nullptr) << "the scores button opens the part scores";
    EXPECT_EQ(textOf(screen->labelAttacks[0]), "魏");
    EXPECT_EQ(textOf(screen->labelDefences[1]), "蜀");
    // The screen shows the merged record: the streak of 7 comes from the first response, the 260
    // from the second and the 310 from the third.
    EXPECT_EQ(textOf(screen->labelAttacks[2]), "关羽（7连杀）");
    EXPECT_EQ(textOf(screen->labelDefences[2]), "") << "no defending streak sent";
    EXPECT_EQ(textOf(screen->labelAttacks[5]), "310");
    EXPECT_EQ(textOf(screen->labelDefences[5]), "260");
    EXPECT_EQ(textOf(screen->labelAwardResourse[2]), "100");
    EXPECT_EQ(screen->buttonDetail->localPosition().x, 334) << "the defending camp's place";
    EXPECT_FALSE(shown(screen->labelZhanDianDetail->node().parent()));
    tap("CountryPartScore/DetailAnchor/BtnDetail");
    EXPECT_TRUE(shown(screen->labelZhanDianDetail->node().parent()));
    EXPECT_EQ(textOf(screen->labelZhanDianDetail), "占领据点+50");

    // The gain is 150 - 100 = 50 and carries a plus sign, unlike the HP numbers. The open screen
    // shows the new total with no time advanced, so it does not wait for the floating number.
    auto more = std::make_shared<wmsg::ClanfightPartScoreResponse>();
    more->setContribute(150);
    hud->setScoreResponse(more);
    EXPECT_EQ(textOf(screen->labelAwardResourse[2]), "150") << "the open screen follows the merged record";
    auto* plus = parent->child(parent->childCount() - 1)->getComponentInChildren<platform::ui::Label>(true);
    EXPECT_EQ(plus->text, "+50");
    EXPECT_EQ(plus->color, kGreen);
}

TEST_F(CountryFightMainTest, TheChatTickerShowsLinesAsWrittenForTheirTimeAndKeepsABoundedQueue) {
    hud->UpdateChat(chatLine("[ff0000]甲[-]\n乙"));
    auto* ticker = hud->labelChat.get();
    EXPECT_EQ(ticker->text, "[ff0000]甲[-]\n乙");
    EXPECT_FALSE(ticker->markup) << "players' lines are drawn as written";
    // The first message leaves at 2.5 s; this four-line one rests until 6.5 s and rises until 11.3
    // s, and the line behind it follows at 11.5 s. The checks stand close to either side of these
    // times.
    hud->UpdateChat(chatLine("1\n2\n3\n4"));
    hud->UpdateChat(chatLine("丙"));
    const platform::Vec3 rest = ticker->node().localPosition();
    app->advance(2.45);
    EXPECT_EQ(ticker->text, "[ff0000]甲[-]\n乙");
    app->advance(0.1);
    EXPECT_EQ(ticker->text, "1\n2\n3\n4") << "a two-line message stays 2.5 s";
    app->advance(3.9);
    EXPECT_EQ(ticker->node().localPosition(), rest) << "a long one waits 4 s";
    // At 8.95 s the rise has run 2.45 of its 4.8 s: 120 * 2.45 / 4.8 is about 61, inside the
    // tolerance of 2 around 60.
    app->advance(2.5);
    EXPECT_NEAR(ticker->node().localPosition().y, rest.y + 60, 2) << "then rises 120 over 4.8 s";
    app->advance(2.45);
    EXPECT_EQ(ticker->text, "");
    EXPECT_EQ(ticker->node().localPosition(), rest);
    app->advance(0.2);
    EXPECT_EQ(ticker->text, "丙") << "the next line 0.2 s after the scroll";

    // The ticker is busy with the line before, so these 80 wait in the queue. The oldest 30 drop
    // out and 50 stay, 30 to 79.
    for (int i = 0; i < 80; ++i) hud->UpdateChat(chatLine("行" + std::to_string(i)));
    ASSERT_EQ(hud->chatLists().size(), war::CountryFightMain::kMaxChatLines);
    EXPECT_EQ(hud->chatLists().front(), "行30") << "a busy channel keeps the newest lines";
    EXPECT_EQ(hud->chatLists().back(), "行79");
}

// A line that comes in the pause after a scrolled line waits for its end and then stays its full
// time; the line after it gets its own full time too.
TEST_F(CountryFightMainTest, ALineThatComesInThePauseAfterAScrollIsShownForItsWholeTime) {
    auto* ticker = hud->labelChat.get();
    hud->UpdateChat(chatLine("1\n2\n3\n4"));
    // The line rests 4 s and rises for 4.8 s, so this point is 0.05 s into the pause of 0.2 s.
    app->advance(4 + 4.8 + 0.05);
    ASSERT_EQ(ticker->text, "") << "the scroll has ended";
    hud->UpdateChat(chatLine("甲"));
    EXPECT_EQ(ticker->text, "") << "the pause runs to its end";
    app->advance(0.2);
    EXPECT_EQ(ticker->text, "甲");
    // It arrives while the line before is on the ticker, and must neither cut that line short nor
    // have its own time start early.
    hud->UpdateChat(chatLine("乙"));
    app->advance(2.45);
    EXPECT_EQ(ticker->text, "甲") << "a short line stays 2.5 s";
    app->advance(0.1);
    EXPECT_EQ(ticker->text, "乙");
    app->advance(2.4);
    EXPECT_EQ(ticker->text, "乙") << "and so does the next one";
    app->advance(0.2);
    EXPECT_EQ(ticker->text, "");
}

TEST_F(CountryFightMainTest, TheHudTakesTheStoredLinesOfItsChatTypeAndLeavesTheStoreWhenItGoes) {
    // The two frames let the removed HUD go, and its listener with it; one left behind would be
    // called for a HUD that no longer exists.
    sm->RemoveScene(screens::kWarMap);
    app->stepFrames(2);
    EXPECT_TRUE(chat.listeners.empty());
    // The first stored line has type 1, which is not the HUD's. It stands in front, so without the
    // filter the ticker would show it.
    chat.stored = {chatLine("世界", 1), chatLine("国战开始了")};
    ASSERT_NE(openMap(), nullptr);
    ASSERT_EQ(chat.listeners.size(), 1u);
    EXPECT_EQ(textOf(hud->labelChat), "国战开始了");
}

TEST_F(CountryFightMainTest, TheButtonRowSendsAndOpensByKey) {
    tap("WarMap/FightMain/Buttons/BtnSkill");
    tap("WarMap/FightMain/Buttons/BtnFight");
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{2, 0, 0, 0}})) << "no fight without a battle";
    // The fight request carries the map's stronghold as it is at the tap, first 17 and then 0. A
    // stronghold of 0 does not hold it back; a missing fight state does.
    map->stronghold = 17;
    hud->setIsFightState(true);
    tap("WarMap/FightMain/Buttons/BtnFight");
    map->stronghold = 0;
    tap("WarMap/FightMain/Buttons/BtnFight");
    tap("WarMap/FightMain/Buttons/BtnRally");
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{12, 17, 0, 0}, {12, 0, 0, 0}, {14, 0, 0, 0}}));
    // This ends the fight state, so the same button is silent again.
    hud->CloseFightLight();
    tap("WarMap/FightMain/Buttons/BtnFight");
    EXPECT_TRUE(warRequests().empty());

    tap("WarMap/FightMain/Buttons/BtnInspire");
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"功能暂未开放"}));
    tap("WarMap/FightMain/Buttons/BtnRepair");
    EXPECT_EQ(map->repairs, 1);

    const platform::Vec3 closed = hud->tweenChat->node().localPosition();
    tap("WarMap/FightMain/Buttons/BtnChat");
    EXPECT_GT(hud->tweenChat->node().localPosition().y, closed.y) << "the chat panel folds out";
    EXPECT_TRUE(shown(&hud->labelChatTip->node()));
    tap("WarMap/FightMain/Buttons/BtnChat");
    EXPECT_EQ(hud->tweenChat->node().localPosition(), closed);
    EXPECT_FALSE(shown(&hud->labelChatTip->node()));

    tap("WarMap/FightMain/Buttons/BtnChannel");
    EXPECT_NE(sm->getSceneViewer(screens::kChat), nullptr) << "the chat screen on its country tab";
    EXPECT_EQ(GameCache::SceneNavipaneIndexs[screens::kChat], 2);
}

TEST_F(CountryFightMainTest, ANoticeRisesOverTheMap) {
    hud->setCountryFightNotice("魏国占领了虎牢关");
    bool found = false;
    // The search goes through the map's children, so the test does not depend on the tip's place
    // among them.
    for (std::size_t i = 0; i < map->node().childCount(); ++i)
        if (auto* tip = map->node().child(i)->getComponent<com::varn::manager::MoveUpAlphaTip>())
            found = found || (tip->label && tip->label->text == "魏国占领了虎牢关");
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace tk::test
