// The end of a war: the award through the dispatcher (at once unless a main city's fall is
// playing), the census's result, flag, marks, pages and awards, the ranking of both countries
// asked for once each, its slide-in and its further list, a row opening a profile, and the
// scores screen.

#include "WarFightFixture.h"

#include "country/warfight/WarResults.h"
#include "generals/GeneralsClasses.h"
#include "platform/tween/Tweens.h"

namespace tk::test {
namespace {

using com::varn::country::warfight::CountryCensusViewer;
using com::varn::country::warfight::CountryFightRewardViewer;

// Builds the end-of-war answer: an award wrapped in a response of type 5. Winner 0 is a draw.
// Without awards the resource list is left unset rather than empty.
std::shared_ptr<msg::ClanFightResponse2> endOfWar(int winner, bool withAwards = true) {
    auto a = std::make_shared<msg::ClanFightEndAwardResponse>();
    a->setClan_id(winner);
    // The name carries colour mark-up on purpose, to check that it is shown letter for letter.
    a->setMax_killer_name("[ff0000]张飞[-]");
    a->setMax_killer_num(37);
    a->setMax_killer_icon(1204);
    a->setSelf_max_killer(5);
    a->setSelf_killer_num(12);
    if (withAwards) {
        auto list = std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>();
        // The second award has the amount 0, which must hide its number while its cell stays.
        for (auto [name, num, icon] : {std::tuple{"铜钱", 5000, 3001}, std::tuple{"战功", 0, 3002}}) {
            auto r = std::make_shared<msg::ResourceResponse>();
            r->setResource(name);
            r->setNum(num);
            r->setIcon(icon);
            r->setTrait(3);
            list->push_back(r);
        }
        a->setResourceList(list);
    }
    auto e = std::make_shared<msg::ClanFightResponse2>();
    e->setType(5);
    e->setEndAward(a);
    return e;
}

class WarResultsTest : public WarFightTest {
protected:
    void SetUp() override {
        WarFightTest::SetUp();
        // The bytes are no drawable picture. The tests compare only the texture's path, so the
        // files just have to exist under these names.
        for (const char* flag : {"fight/10117.png", "fight/10119.png", "fight/10122.png"}) app->writeAsset(flag, "\x89PNG flag");
    }
    // Null while the census is not open, which some tests expect: an award being held back, or the
    // census closed on the way to the ranking.
    CountryCensusViewer* census() { return shown<CountryCensusViewer>(screens::kCountryCensusViewer); }
    // The first mark is for a war the player's side won, the second for one it lost; a draw shows
    // neither.
    static std::vector<bool> marks(const CountryCensusViewer& c) { return {c.jieGuo1s[0]->activeSelf(), c.jieGuo1s[1]->activeSelf()}; }
    static std::vector<std::string> top(const CountryFightRewardViewer& r) {
        std::vector<std::string> out;
        // Rows switched off are left out, so the size of the result is the number of ranks shown.
        for (const auto& row : r.rankPlayers)
            if (row->node().activeSelf()) out.push_back(row->labelRank->text + " " + row->labelName->text + " " + row->labelContribution->text + " " + row->labelKill->text);
        return out;
    }
};

TEST_F(WarResultsTest, AWonWarWithoutACityFallShowsItsCensusAtOnce) {
    auto* map = openWarMap();
    ASSERT_NE(map, nullptr);
    map->winningCountry = 2;
    // Both popups are open when the war ends, so that the checks below can tell that the end
    // closes them.
    for (int popup : {screens::kCountryFightWarViewer, screens::kCountryFightScreen60909}) sm->loadScene(popup);
    app->stepFrames(2);
    receive(229, endOfWar(2));
    EXPECT_EQ(map->heldAward, nullptr) << "no fall plays, so nothing waits for its end";
    auto* c = census();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(isOpen(screens::kCountryFightWarViewer));
    EXPECT_FALSE(isOpen(screens::kCountryFightScreen60909));
    EXPECT_EQ(c->labelFightTip->text, "蜀胜");
    EXPECT_EQ(c->labelKillName->text, "[ff0000]张飞[-]");
    EXPECT_FALSE(c->labelKillName->markup) << "a player's name is no mark-up";
    EXPECT_EQ(c->labelKillNum->text, "37");
    EXPECT_EQ(c->spriteIcon->spriteName, "1204");
    EXPECT_EQ(c->labelSelfLianSha->text, "5");
    EXPECT_EQ(c->labelSelfKillNum->text, "12");
    EXPECT_TRUE(c->spriteBanner->node().activeSelf());
    EXPECT_EQ(c->spriteBanner->spriteName, "08");
    EXPECT_EQ(c->textureFlag->texturePath, "fight/10117");
    EXPECT_EQ(marks(*c), (std::vector<bool>{true, false}));
    EXPECT_EQ(c->censusItems[0]->labelName->text, "铜钱");
    EXPECT_EQ(c->censusItems[0]->labelNum->text, "5000");
    EXPECT_TRUE(c->censusItems[0]->labelNum->node().activeSelf());
    EXPECT_FALSE(c->censusItems[1]->labelNum->node().activeSelf()) << "a number below 1 is not shown";
    EXPECT_FALSE(c->censusItems[2]->node().activeSelf()) << "cells beyond the awards stay hidden";

    // Only the two frames from receive() have passed, so the result page is still up; 3.1 s later
    // it has given way to the awards page.
    EXPECT_TRUE(c->jieGuo1->activeSelf());
    EXPECT_FALSE(c->jieGuo2->activeSelf());
    app->advance(3.1);
    EXPECT_FALSE(c->jieGuo1->activeSelf());
    EXPECT_TRUE(c->jieGuo2->activeSelf());
}

TEST_F(WarResultsTest, TheAwardWaitsOnlyWhileAMainCityFallPlays) {
    auto* map = openWarMap();
    map->fallPlaying = true;
    receive(229, endOfWar(1));
    EXPECT_NE(map->heldAward, nullptr);
    EXPECT_EQ(census(), nullptr);
    // fallPlaying is still true here, so only the winner 0 can be what lets this answer through.
    receive(229, endOfWar(0));
    ASSERT_NE(census(), nullptr) << "a draw is shown at once, fall or not";
}

TEST_F(WarResultsTest, TheFlagFollowsTheResult) {
    struct Case {
        int winner;
        int winningForPlayer;
        const char* result;
        const char* flag;
        bool banner;
        std::vector<bool> marks;
    };
    // The map says the player won when the two numbers are equal. Winner 3 against 1 is a defeat,
    // with flag 10122 and the second mark. The draw has 0 on both sides, so the map would answer
    // true, yet no mark may show. Country 5 has no name and no banner but still gets the victory
    // flag and mark.
    const Case cases[] = {
        {0, 0, "双方战平", "fight/10119", false, {false, false}},
        {3, 1, "吴胜", "fight/10122", true, {false, true}},
        {1, 1, "魏胜", "fight/10117", true, {true, false}},
        {5, 5, "", "fight/10117", false, {true, false}},
    };
    auto* map = openWarMap();
    for (const Case& k : cases) {
        map->winningCountry = k.winningForPlayer;
        receive(229, endOfWar(k.winner, false));
        auto* c = census();
        ASSERT_NE(c, nullptr) << k.winner;
        EXPECT_EQ(c->labelFightTip->text, k.result) << k.winner;
        EXPECT_EQ(c->textureFlag->texturePath, k.flag) << k.winner;
        EXPECT_EQ(c->spriteBanner->node().activeSelf(), k.banner) << k.winner;
        EXPECT_EQ(marks(*c), k.marks) << k.winner;
        EXPECT_FALSE(c->censusItems[0]->node().activeSelf()) << "no award list, no cells";
        // The census is removed and given two frames to go, so the next case is checked on a new
        // screen and not on leftovers of this one.
        sm->RemoveScene(screens::kCountryCensusViewer);
        app->stepFrames(2);
    }
}

TEST_F(WarResultsTest, TheRankingAsksOncePerCountrySlidesTheBestThreeInAndFoldsOutTheRest) {
    auto* map = openWarMap();
    // The pair decides the two tabs: country 1 with banner 10 and country 3 with banner 09.
    map->pair = {1, 3};
    receive(229, endOfWar(1));
    app->advance(3.1);
    tap("CountryCensus/Page2/BtnGo");
    EXPECT_EQ(census(), nullptr);
    auto* r = shown<CountryFightRewardViewer>(screens::kCountryFightRewardViewer);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->spriteBanner[0]->spriteName, "10");
    EXPECT_EQ(r->spriteBanner[1]->spriteName, "09");
    // Only the first tab's country is asked for on opening; the last field, 1, is that country.
    // Reading the requests also uses them up, so later counts cover only what was sent since.
    EXPECT_EQ(warRequests(), (std::vector<std::vector<int>>{{6, 0, 0, 1}}));
    EXPECT_TRUE(top(*r).empty());

    // The list's type is its country, 3, while tab 1 is chosen. It has to be kept for later
    // without touching the rows on view.
    r->setListResponse(ranking(3, 2));
    EXPECT_TRUE(top(*r).empty()) << "a list for the other tab is only kept";
    r->setListResponse(ranking(1, 10));
    EXPECT_EQ(top(*r), (std::vector<std::string>{"1 将1-1 999 49", "2 将1-2 998 48", "3 将1-3 997 47"}));
    // Rank 2 slides at once, rank 1 after 0.4 s, rank 3 after 0.6 s; each slide goes at its end.
    app->advance(0.35);
    const auto x = [&](int i) { return r->rankPlayers[static_cast<std::size_t>(i)]->node().localPosition().x; };
    // Positions count from 0, so x(1) is rank 2. At 0.35 s only that row has left its starting
    // place at 1280, since rank 1 waits until 0.4 s.
    EXPECT_EQ(x(0), 1280);
    EXPECT_LT(x(1), 1280);
    EXPECT_EQ(x(2), 1280);
    app->advance(1.0);
    EXPECT_FLOAT_EQ(x(0), 12);
    EXPECT_FLOAT_EQ(x(1), -302);
    EXPECT_FLOAT_EQ(x(2), 325);
    // A slide left on its node could move the row again, so none may remain once the rows are in
    // place.
    for (const auto& row : r->rankPlayers) EXPECT_EQ(row->node().getComponentExact<platform::tween::TweenPosition>(), nullptr);

    tap("CountryFightReward/BtnList");
    std::vector<std::string> names;
    for (const auto& row : r->furtherRows()) names.push_back(row->node().name());
    // A row is named by 1000 plus its rank. Of ten players the first three are at the top, which
    // leaves ranks 4 to 10, seven rows.
    EXPECT_EQ(names, (std::vector<std::string>{"1004", "1005", "1006", "1007", "1008", "1009", "1010"}));
    EXPECT_EQ(r->labelTip->text, "关闭列表");
    tap("CountryFightReward/BtnList");
    EXPECT_EQ(r->labelTip->text, "其他主角");
    EXPECT_TRUE(r->furtherRows().empty()) << "folded in, the rows go at the slide's end";
    tap("CountryFightReward/BtnList");
    EXPECT_EQ(r->furtherRows().size(), 7u) << "folding out again makes them anew";

    tap("CountryFightReward/Tab2");
    // Shown from the list that arrived while the other tab was open. Two players fill two places,
    // and the third row stays hidden.
    EXPECT_EQ(top(*r), (std::vector<std::string>{"1 将3-1 999 49", "2 将3-2 998 48"}));
    // Changing the tab also folds the further list in and drops its rows, so players of one
    // country never stand under the other's best three.
    EXPECT_TRUE(r->furtherRows().empty());
    EXPECT_FALSE(r->listOpen());
    EXPECT_EQ(warRequests().size(), 0u) << "the defender's list came before its tab was chosen";
    EXPECT_FLOAT_EQ(r->spriteArrow->localPosition().y, -40);
    tap("CountryFightReward/Tab1");
    EXPECT_EQ(warRequests().size(), 0u) << "a country is asked for once";
    app->advance(1.0);
    EXPECT_EQ(top(*r).size(), 3u);

    // A row opens that player's profile.
    com::varn::generals::registerGeneralsClasses(app->classes());
    // Rank 2 of country 1 has the user id 100 * 1 + 2 = 102, the number looked for in the requests
    // below.
    tap("CountryFightReward/Top/Slot2/Rank2");
    ASSERT_TRUE(isOpen(screens::kPlayerViewer));
    bool asked = false;
    // The profile may send several requests, so one that names the player is enough; a request
    // without a user_id reads as 0 and does not match.
    for (const auto& q : sent()) asked = asked || q.fields.value("user_id", 0) == 102;
    EXPECT_TRUE(asked) << "the profile asks for that player";

    sm->RemoveScene(screens::kPlayerViewer);
    app->stepFrames(2);
    tap("CountryFightReward/BtnBack");
    EXPECT_FALSE(isOpen(screens::kCountryFightRewardViewer));
    EXPECT_EQ(map->backSteps, 1) << "the war map takes its own back step";
}

}  // namespace
}  // namespace tk::test
