// The war skills screen: cards from the side's list, the morale and cooldown checks, the use
// lock, the use effect and the request it sends, single updates and the detail panel.

#include "WarHudFixture.h"

#include "country/warhud/CountryFightSkill.h"
#include "framework/Param.h"

namespace tk::test {
namespace {

// Drives the war skills screen through its cards: skill() builds the records, open() loads the
// screen and hands it a list plus a morale value, and taps on the cards lead to tips or to
// requests read back from the queue. The tests share the screen pointer, which has to be set from
// open() before choose() or cardName() can use it. Time moves only when a test steps or advances
// the app, so cooldowns, the use lock and the use effect are checked at chosen moments.
std::shared_ptr<wmsg::ClanFightPlayerBuffResponse> skill(int id, int energy, int remaining = 0, int maxTime = 10) {
    auto s = std::make_shared<wmsg::ClanFightPlayerBuffResponse>();
    s->setRe_type(100);
    s->setId(id);
    s->setBuffName("技能" + std::to_string(id));
    s->setIcon(800 + id);
    s->setEnergy(energy);
    s->setRemainingTime(remaining);
    s->setMaxTime(maxTime);
    s->setDetail("全军攻击提升");
    return s;
}

class CountryFightSkillTest : public WarHudTest {
protected:
    // The screen opened as the war map opens it for the side's skill list.
    war::CountryFightSkillViewer* open(std::vector<std::shared_ptr<wmsg::ClanFightPlayerBuffResponse>> skills, int morale) {
        auto* s = sm->loadScene<wtg::ICountryFightSkillViewer>(screens::kCountryFightSkill);
        if (!s) return nullptr;
        // The list and the resources (340 contribution, then morale) go in through the interface
        // before the two frames are stepped; the concrete viewer is fetched afterwards so that
        // tests can read its labels and cards.
        s->setPointResponse(buffList(std::move(skills)));
        s->SetResourseData(340, morale);
        app->stepFrames(2);
        return sm->getSceneViewer<war::CountryFightSkillViewer>(screens::kCountryFightSkill);
    }
    // Each choice also costs 0.6 s of app time, because tap() advances past the button's own lock.
    // Tests that measure time have to count it.
    void choose(std::size_t card) { tap("CountryFightSkillViewer/Cards/Grid/" + cardName(card) + "/Card"); }
    std::string cardName(std::size_t card) const { return screen->skillItems().at(card)->node().name(); }
    // Lets the use effect play in and send.
    void afterEffect() { app->advance(1.5); }

    war::CountryFightSkillViewer* screen = nullptr;
};

TEST_F(CountryFightSkillTest, AListMakesTheCardsOnceAndASkillWithinTheMoraleIsUsedAfterItsEffect) {
    // The costs sit on both sides of the limit: 100 against a morale of 100 is still affordable,
    // 101 is not.
    screen = open({skill(1, 100), skill(2, 101)}, 100);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->skillItems().size(), 2u);
    EXPECT_EQ(textOf(screen->labelShiQi), "100");
    EXPECT_EQ(textOf(screen->labelGongXian), "340");
    EXPECT_EQ(textOf(screen->skillItems()[0]->labelFeatureValue), "100");
    EXPECT_EQ(screen->skillItems()[1]->textCard->shader, std::string(com::varn::manager::Param::ShaderNames[4]));

    screen->setPointResponse(buffList({skill(1, 100), skill(2, 101)}));
    app->stepFrames(1);
    EXPECT_EQ(screen->skillItems().size(), 2u) << "a second list replaces the cards";
    // Counting the grid's children as well shows that the nodes of the old cards are gone, not
    // just their entries in the list.
    EXPECT_EQ(screen->itemGrid->node().childCount(), 2u);

    choose(1);
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"技能所需士气值不够!"}));
    // This is as long as afterEffect() waits, so a request wrongly started by the refused card
    // would be in the queue by now.
    app->advance(1.5);
    EXPECT_TRUE(warRequests().empty());
    choose(0);
    afterEffect();
    // The row reads reqType 5, targetPointId 0, skillid 1, ranking_type 0. A field absent from the
    // request would read -1, so the zeros were really sent.
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{5, 0, 1, 0}}));
}

TEST_F(CountryFightSkillTest, ACooldownFillsItsShareAndRunsOutBeforeTheCardCanBeChosenAgain) {
    screen = open({skill(3, 10, 3, 10)}, 100);
    ASSERT_NE(screen, nullptr);
    auto* card = screen->skillItems()[0].get();
    const float start = card->spriteCd->fillAmount;
    // The bar shows remaining over full time, 3 / 10 = 0.3. The tolerance leaves room for two
    // steps of 0.005.
    EXPECT_NEAR(start, 0.3f, 0.011f) << "3 s of 10, less the two frames since";
    app->advance(0.5);
    // Half a second holds ten steps of 0.05 s, and 10 x 0.005 = 0.05; the tolerance allows one
    // step more or less.
    EXPECT_NEAR(card->spriteCd->fillAmount, start - 0.05f, 0.0051f) << "0.5 % every 0.05 s";
    choose(0);
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"CD时间未到"}));
    // With the 0.5 s above and the 0.6 s inside choose(), 3.7 s have passed, which is more than
    // the 3 s cooldown.
    app->advance(2.6);
    EXPECT_FLOAT_EQ(card->spriteCd->fillAmount, 0);
    choose(0);
    afterEffect();
    // The queue was not drained after the refused choice, so a single row also proves that the
    // refusal sent nothing.
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{5, 0, 3, 0}}));

    // Only the type, id and remaining time are set. The name and the energy cost checked below
    // must therefore come from the record the card already held.
    auto update = std::make_shared<wmsg::ClanFightPlayerBuffResponse>();
    update->setRe_type(100);
    update->setId(3);
    update->setRemainingTime(5);
    receive(224, update);
    EXPECT_NEAR(card->CurrentTime(), 5, 0.1f) << "the update restarts the cooldown";
    EXPECT_EQ(card->Response()->BuffName(), "技能3") << "the update keeps the other fields";
    EXPECT_EQ(textOf(card->labelFeatureValue), "10");
    auto other = skill(9, 1, 30);
    receive(224, other);
    EXPECT_EQ(screen->skillItems().size(), 1u) << "an update for no card is dropped";

    auto noMax = skill(4, 1, 3, 0);
    screen->setPointResponse(buffList({noMax}));
    EXPECT_FLOAT_EQ(screen->skillItems()[0]->spriteCd->fillAmount, 0) << "no full cooldown: no division";
}

TEST_F(CountryFightSkillTest, ASecondChoiceWithinOneAndAHalfSecondsIsIgnored) {
    for (auto [gap, sent] : {std::pair{1.0, 1u}, std::pair{2.0, 2u}}) {
        sm->RemoveScene(screens::kCountryFightSkill);
        app->stepFrames(2);
        screen = open({skill(1, 10), skill(2, 10)}, 100);
        ASSERT_NE(screen, nullptr);
        choose(0);
        // choose(0) has already used 0.6 s, so the second tap lands exactly gap seconds after the
        // first: 0.4 s more for 1.0, 1.4 s more for 2.0.
        app->advance(gap - 0.6);
        choose(1);
        app->advance(3);
        // warRequests() empties the queue, so the second round does not count the request of the
        // first.
        EXPECT_EQ(warRequests().size(), sent) << gap;
        EXPECT_TRUE(tips->messages.empty());
    }
}

TEST_F(CountryFightSkillTest, TheDetailPanelNamesTheCostsAndSlidesInAndOut) {
    auto withCountry = skill(1, 50);
    withCountry->setConsume_type(3);
    withCountry->setConsume_num(200);
    auto withNone = skill(2, 50);
    withNone->setConsume_type(2);
    withNone->setConsume_num(200);
    auto unknown = skill(3, 50);
    unknown->setConsume_type(9);
    unknown->setConsume_num(7);
    screen = open({withCountry, withNone, unknown, skill(4, 20)}, 100);
    ASSERT_NE(screen, nullptr);
    auto* detail = screen->SkillDetail.get();
    // Type 3 adds a resource name after the amount, types 2 and 9 leave the bare number, and a
    // skill with no consumption set shows its morale cost alone.
    const std::pair<std::size_t, const char*> cases[] = {{0, "50士气 200国家资源"}, {1, "50士气 200"}, {2, "50士气 7"}, {3, "20士气"}};
    for (const auto& [card, cost] : cases) {
        tap("CountryFightSkillViewer/Cards/Grid/" + cardName(card) + "/Help");
        EXPECT_EQ(textOf(detail->labelDesc2), cost);
    }
    EXPECT_TRUE(shown(&detail->node()));
    // The panel stayed open through the loop, each Help tap replacing its contents, so it now
    // shows the last card, index 3.
    EXPECT_EQ(textOf(detail->labelFeatureName), "技能4");
    EXPECT_EQ(textOf(detail->labelDesc), "全军攻击提升");
    EXPECT_EQ(detail->textCard->shader, std::string(com::varn::manager::Param::ShaderNames[0]));
    tap("CountryFightSkillViewer/Detail/BtnClose");
    // The 0.6 s that tap() adds after the close button is all the time the slide gets to finish.
    EXPECT_FALSE(shown(&detail->node())) << "hidden when its slide has run back";
}

}  // namespace
}  // namespace tk::test
