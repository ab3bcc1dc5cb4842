// The levy, conscription and summary screens: the queries on opening, the levy's full and
// partial answers with its button that follows the levies left and the cool-down, the
// conscription's forces and food text, and the summary's four rows with their short numbers.

#include "CityFixture.h"

#include "login/city/CityScreens.h"

namespace tk::test {
namespace {

using com::varn::login::city::CityInfoItemViewScript;
using com::varn::login::city::CityInfoViewScript;
using com::varn::login::city::CollectionViewScript;
using com::varn::login::city::CollectSoliderViewScript;

// Builds a levy answer whose type picks the texts the screen rewrites: 0 all of them, 1 the count,
// money and support, 2 the money, support and cost. A usable timer carries 0 s, a running one 90
// s.
std::shared_ptr<city_msg::CollectResponse> levy(int type, int left, int max, bool usable, int money = 800,
                                                int people = 60, int gold = 20) {
    auto r = std::make_shared<city_msg::CollectResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setImposeNum(left);
    r->setMaxImposeNum(max);
    r->setNeedGold(gold);
    r->setMoney(money);
    r->setPopularSupport(people);
    r->setDesc("民心越高征收越多");
    r->setCdTimeResponse(cooldown(999, 255, usable ? 0 : 90, usable));
    return r;
}

// Reads the labels in viewInfo order: levies left, money, support, cost, description. An unbound
// label reads as "?", so it fails the comparison instead of being dereferenced.
std::vector<std::string> texts(const CollectionViewScript& s) {
    std::vector<std::string> out;
    for (const auto& l : s.viewInfo) out.push_back(l ? l->text : "?");
    return out;
}

TEST_F(CityTest, TheLevyAsksOnOpeningAndFollowsTheLeviesLeftAndTheCooldown) {
    auto* s = open<CollectionViewScript>(screens::kCollection);
    ASSERT_NE(s, nullptr);
    // sent() hands over what went out since its last call, so this opening query does not turn up
    // again in the check at the end.
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{34, {{"type", 0}}}}));

    receive(51, levy(0, 3, 5, true));
    EXPECT_EQ(texts(*s), (std::vector<std::string>{"剩余征收次数:3/5", "800", "60", "20元宝", "民心越高征收越多"}));
    EXPECT_TRUE(s->cdItemViewer->node().activeSelf());
    EXPECT_TRUE(s->btnCollect->enabled());
    EXPECT_TRUE(CDTimeManager::instance().GetCDTimeResponseByType(255)) << "the cool-down cache took the timer";

    // A partial answer rewrites only the money, the support and the cost.
    receive(51, levy(2, 0, 5, true, 900, 61, 30));
    // The answer's 0 levies left are not taken over: the count stays at 3/5 and the button stays
    // enabled.
    EXPECT_EQ(texts(*s), (std::vector<std::string>{"剩余征收次数:3/5", "900", "61", "30元宝", "民心越高征收越多"}));
    EXPECT_TRUE(s->btnCollect->enabled());

    // Type 1 leaves the cost and the text; a cool-down that runs greys the button.
    receive(51, levy(1, 2, 5, false, 700, 50, 99));
    // The cost of 99 is passed over and the 30 from the type 2 answer stays, while the count moves
    // to 2/5.
    EXPECT_EQ(texts(*s), (std::vector<std::string>{"剩余征收次数:2/5", "700", "50", "30元宝", "民心越高征收越多"}));
    EXPECT_FALSE(s->btnCollect->enabled());
    // Setting the flag is enough, though the test leaves the timer's 90 s alone; OnUpdateCDTime
    // then works out the button's state again.
    s->cdItemViewer->Response()->setIsCanUse(true);
    s->OnUpdateCDTime();
    EXPECT_TRUE(s->btnCollect->enabled());

    // No levy left disables the button whatever the cool-down says, also later.
    receive(51, levy(0, 0, 5, true));
    EXPECT_EQ(s->viewInfo[0]->text, "今日征收次数已用完");
    EXPECT_FALSE(s->cdItemViewer->node().activeSelf());
    EXPECT_FALSE(s->btnCollect->enabled());
    s->OnUpdateCDTime();
    EXPECT_FALSE(s->btnCollect->enabled());

    // The handlers are called directly, so both requests go out although the button is disabled.
    s->OnPressColltion();
    s->OnPressColltionCmp();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{34, {{"type", 1}}}, {34, {{"type", 2}}}}));
}

TEST_F(CityTest, TheConscriptionShowsTheForcesAndTheFoodText) {
    // The forces are shown in units of ten thousand: 1234567 reads 123万 and 2000000 reads 200万.
    setProperty(Property::forces, 1234567);
    setProperty(Property::maxForces, 2000000);
    auto* s = open<CollectSoliderViewScript>(screens::kCollectSolider);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{36, {{"type", 0}}}}));
    EXPECT_EQ(s->labelForce->text, "123万/200万");

    auto answer = std::make_shared<city_msg::ConscriptResponse>();
    answer->setTimes(1);
    answer->setMaxTimes(3);
    answer->setNeed_food_str("消耗粮草500");
    receive(55, answer);
    EXPECT_EQ(s->labelDesc->text, "消耗粮草500");
    receive(55, std::make_shared<city_msg::ConscriptResponse>());
    EXPECT_EQ(s->labelDesc->text, "消耗粮草500") << "no food text keeps the shown one";

    // Full forces grey the button, which still answers.
    PlayerManager::instance().SetProperty(Property::forces, std::int64_t{2000000});
    // No frame runs between the change and this check: the screen listens to the property and
    // rewrites the label at once.
    EXPECT_EQ(s->labelForce->text, "200万/200万");
    EXPECT_TRUE(s->btnCollect->enabled());
    s->OnFunction();
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{36, {{"type", 2}}}}));

    // Hiding the screen must drop its listener, or later changes of the forces would still reach
    // it.
    s->node().setActive(false);
    EXPECT_FALSE(PlayerManager::instance().HasListeners(Property::forces));
}

TEST_F(CityTest, TheSummaryListsFoodForcesMeritAndPrestige) {
    // Food of 12345 shortens to 1万 while its maximum of 9999 stays in full, and 123456 in the
    // third row is not shortened at all. The maximum forces and the last row's number are left
    // unset and read 0.
    setProperty(Property::food, 12345);
    setProperty(Property::maxFood, 9999);
    setProperty(Property::forces, 200);
    setProperty(Property::exploit, 123456);
    auto* s = open<CityInfoViewScript>(screens::kCityInfo);
    ASSERT_NE(s, nullptr);
    std::vector<std::pair<std::string, std::string>> shown;
    // The order of the rows counts, as the list is compared as a whole; grid children without the
    // item component are skipped.
    for (platform::Node* row : s->grid->children())
        if (auto* item = row->getComponent<CityInfoItemViewScript>()) shown.push_back({item->label->text, item->icon->spriteName});
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{{"粮草 : 1万/9999", "10037"},
                                                                       {"兵力 : 200/0", "10038"},
                                                                       {"军功 : 123456", "10040"},
                                                                       {"魂玉 : 0", "10039"}}));
}

}  // namespace
}  // namespace tk::test
