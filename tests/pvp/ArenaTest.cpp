// The arena opened through the scene manager: its requests on the wire, the rank line with its
// countdown, the opponent strip (its bands of colour, the slide on a better rank, the refresh in
// place), the fight log, the challenge and profile buttons; and the heroes ranking.

#include "ArenaFixture.h"
#include "game/GameClasses.h"
#include "framework/SecondUpdater.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/pvp/Arena.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/arena/ArenaClasses.h"
#include "pvp/arena/ArenaHeroesScript.h"
#include "pvp/arena/ArenaViewScript.h"

namespace tk::test {
namespace {

using com::varn::pvp::arena::ArenaHeroesScript;
using com::varn::pvp::arena::ArenaPlayerInfoScript;
using com::varn::pvp::arena::ArenaViewScript;
using com::varn::pvp::arena::HeroesInfoScript;

// Feeds the arena ranking responses built from short rows by player(), logLine() and ranking(),
// and reads back the cards, log lines, labels and requests. give() delivers a response as id 61
// and lets two frames pass, so a test may look at the screen right after it. The own player is
// user 7, set by the fixture, so a row with that id becomes the own card. Gold and the number of
// challenges come from PlayerManager and not from the response. Requests pile up until sent() or
// sentAs() takes them, so tests clear them before the press they check.
struct Entry {
    int userId;
    int rank;
    std::string official = "校尉";
};

// Every field but the title follows from the two numbers, so expected texts can be worked out:
// user 11 at rank 1 is named 玩家11, has level 41 and is due 1000 money and 10 prestige.
std::shared_ptr<msg::PlayerInfoResponse> player(const Entry& e) {
    auto p = std::make_shared<msg::PlayerInfoResponse>();
    p->setUser_id(e.userId);
    p->setName("玩家" + std::to_string(e.userId));
    p->setLvl(static_cast<std::int16_t>(30 + e.userId));
    p->setIcon(100 + e.userId);
    p->setRanking_id(e.rank);
    p->setOfficial(e.official);
    p->setAward_money(1000 * e.rank);
    p->setAward_prestige(10 * e.rank);
    return p;
}

std::shared_ptr<msg::RankingFightLogResponse> logLine(int type, bool won, const std::string& name, int fightId) {
    auto l = std::make_shared<msg::RankingFightLogResponse>();
    l->setType(static_cast<std::uint8_t>(type));
    l->setIsSuccess(won);
    l->setTarget_name(name);
    l->setFight_id(fightId);
    return l;
}

// Entries keep the order given; the tests list the worst rank first, as the strip shows them. The
// default of 3600 seconds reads as 01:00:00 in the countdown.
std::shared_ptr<msg::RankingResponse> ranking(int rank, const std::vector<Entry>& entries,
                                              std::vector<std::shared_ptr<msg::RankingFightLogResponse>> logs = {},
                                              int rewardsTime = 3600) {
    auto r = std::make_shared<msg::RankingResponse>();
    r->setAward_money(12000);
    r->setAward_prestige(300);
    r->setRewards_time(rewardsTime);
    r->setRanking_id(rank);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::PlayerInfoResponse>>>();
    for (const auto& e : entries) list->push_back(player(e));
    r->setPlayerList(list);
    r->setRankingFightList(
        std::make_shared<std::vector<std::shared_ptr<msg::RankingFightLogResponse>>>(std::move(logs)));
    return r;
}

constexpr platform::Color kFirst = ArenaViewScript::kFirstBand;
constexpr platform::Color kSecond = ArenaViewScript::kSecondBand;
constexpr platform::Color kOwn = ArenaViewScript::kOwnCard;

class ArenaTest : public PvpTest {
protected:
    // Adds the game and arena scripts the screens are built from; those of the generals are
    // registered in PvpTest::SetUp.
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::game::registerGameClasses(classes);
        com::varn::pvp::arena::registerArenaClasses(classes);
    }
    ArenaViewScript* openArena() {
        // Set before the screen opens, because the count is drawn on opening, and with none left a
        // challenge is answered by a tip instead of a request.
        property(Property::challenge_num, 5);
        auto* view = open<ArenaViewScript>(screens::kArenaViewScript);
        return view;
    }
    void give(std::shared_ptr<msg::RankingResponse> r) { receive(61, r); }
    // Follows the view's own list; placedRanks() below follows the grid. A test that compares both
    // shows that the two orders agree.
    static std::vector<int> ranks(const ArenaViewScript& v) {
        std::vector<int> out;
        for (const auto& c : v.PlayerList()) out.push_back(c->Response()->Ranking_id());
        return out;
    }
    static std::vector<std::string> names(const ArenaViewScript& v) {
        std::vector<std::string> out;
        for (const auto& c : v.PlayerList()) out.push_back(c->labelName->text);
        return out;
    }
    static std::vector<platform::Color> colours(const ArenaViewScript& v) {
        std::vector<platform::Color> out;
        for (const auto& c : v.PlayerList()) out.push_back(c->spriteBackground->color);
        return out;
    }
    // The strip's cards in the order the grid places them.
    static std::vector<int> placedRanks(const ArenaViewScript& v) {
        std::vector<int> out;
        for (platform::Node* n : v.grid->placedChildren())
            out.push_back(n->getComponent<ArenaPlayerInfoScript>()->Response()->Ranking_id());
        return out;
    }
};

TEST_F(ArenaTest, OpeningAsksForTheStateAndDrawsTheRankTheRewardAndBandsOfTitles) {
    property(Property::gold, 880);
    ArenaViewScript* view = openArena();
    ASSERT_NE(view, nullptr);
    // Opening sends request 40 with type 0 and no target; the later types of the same request are
    // 1 for a challenge, 2, 3 and 4 for the other actions.
    EXPECT_EQ(sentAs({"type", "target_user_id", "target_user_ranking"}), (std::vector<std::vector<int>>{{40, 0, 0, 0}}));
    EXPECT_EQ(view->labelPlayerGold->text, "880");
    EXPECT_EQ(view->labelPlayerFightNum->text, "5");

    auto r = ranking(102, {{11, 104, "A"}, {12, 103, "A"}, {7, 102, "B"}, {13, 101, "A"}, {14, 100, "B"}, {15, 99, "B"}});
    r->setAward_msg("，另有宝箱");
    give(r);
    EXPECT_EQ(view->labelPlayerRank->text, "102");
    // The 12000 money is shortened to 1万, while 300 prestige stays as it is; the extra award text
    // comes before the time.
    EXPECT_EQ(view->labelRankInfo->text, "排名奖励：1万铜钱，300声望，另有宝箱  01:00:00后发放奖励");
    EXPECT_EQ(names(*view), (std::vector<std::string>{"玩家11", "玩家12", "玩家7", "玩家13", "玩家14", "玩家15"}));
    // The own card is red and leaves the bands alone; a new title switches the band.
    EXPECT_EQ(colours(*view), (std::vector<platform::Color>{kFirst, kFirst, kOwn, kFirst, kSecond, kSecond}));
    EXPECT_EQ(view->PlayerList()[0]->labelLevel->text, "等级:41");
    EXPECT_EQ(placedRanks(*view), (std::vector<int>{104, 103, 102, 101, 100, 99}));

    // No response and no frame lies between the change and the check: the label has to follow the
    // property directly.
    PlayerManager::instance().SetProperty(Property::gold, PropertyValue(std::int32_t{900}));
    EXPECT_EQ(view->labelPlayerGold->text, "900");
}

TEST_F(ArenaTest, ABetterRankSlidesTheStripAndTrimsItToFiveCardsASecondLater) {
    ArenaViewScript* view = openArena();
    give(ranking(120, {{11, 124}, {12, 123}, {13, 122}, {14, 121}, {7, 120}}));
    // Both positions are taken before the better rank arrives, as the slide is measured against
    // them.
    const float x0 = view->PlayerList().front()->node().localPosition().x;
    const float panelX = view->panelDrag->node().localPosition().x;

    give(ranking(100, {{13, 104}, {14, 103}, {21, 102}, {22, 101}, {7, 100}}));
    // The cards of users 11 and 12 stay in front with their old ranks and the five new entries
    // follow, giving seven. Users 13, 14 and 7 are in both responses but appear once, with their
    // new ranks.
    EXPECT_EQ(ranks(*view), (std::vector<int>{124, 123, 104, 103, 102, 101, 100}));
    for (std::size_t i = 0; i < view->PlayerList().size(); ++i)
        EXPECT_FLOAT_EQ(view->PlayerList()[i]->node().localPosition().x, x0 + 190.0f * i) << i;
    app->advance(0.5);
    EXPECT_EQ(view->PlayerList().size(), 7u) << "the trim waits a second";
    // Leaves time for the trim and for the slide to settle. Two cards leave at 190 each, so the
    // panel ends 380 further left, checked to within 1 because it gets there by moving.
    app->advance(3.0);
    EXPECT_EQ(ranks(*view), (std::vector<int>{104, 103, 102, 101, 100}));
    EXPECT_NEAR(view->panelDrag->node().localPosition().x, panelX - 380.0f, 1.0f);
    EXPECT_EQ(view->keptRank(), 100);
}

TEST_F(ArenaTest, OtherRefreshesTakeTheEntriesInPlaceAndDropCardsOfPlayersWhoLeft) {
    // Each case starts from rank 120 with five cards and then gives a refresh that must not slide:
    // a better rank of 6, a better rank with only four entries, and a rank that got worse. In the
    // last one the same five players stay and only their ranks change.
    struct Case {
        const char* what;
        int rank;
        std::vector<Entry> entries;
        std::vector<int> ranks;
    } cases[] = {
        {"rank 6 does not slide", 6, {{13, 10}, {14, 9}, {21, 8}, {22, 7}, {7, 6}}, {10, 9, 8, 7, 6}},
        {"four entries do not slide", 100, {{13, 103}, {21, 102}, {22, 101}, {7, 100}}, {103, 102, 101, 100}},
        {"a worse rank", 130, {{11, 134}, {12, 133}, {13, 132}, {14, 131}, {7, 130}}, {134, 133, 132, 131, 130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaViewScript* view = openArena();
        give(ranking(120, {{11, 124}, {12, 123}, {13, 122}, {14, 121}, {7, 120}}));
        give(ranking(c.rank, c.entries));
        app->advance(2.0);
        // The old cards must be gone both from the view's list and from the grid, with no extra
        // cards left in front as after a slide.
        EXPECT_EQ(ranks(*view), c.ranks);
        EXPECT_EQ(placedRanks(*view), c.ranks);
        EXPECT_EQ(colours(*view).back(), kOwn);
        // Closes the screen, lets it go and drops its requests, so the next case opens a new
        // arena.
        view->OnBack();
        app->stepFrames(2);
        sent();
    }
}

TEST_F(ArenaTest, CardNamesSortWorseRanksFirstWhateverTheirDigits) {
    // The names are compared as text, where plain digits would go wrong: \"10000\" sorts before
    // \"9995\" but \"9000\" after \"100\". The list crosses such changes of length, and the strict
    // comparison also rules out equal names for two ranks.
    const std::vector<int> worseFirst = {20000, 10001, 10000, 9995, 9000, 100, 1};
    for (std::size_t i = 1; i < worseFirst.size(); ++i)
        EXPECT_LT(ArenaViewScript::CardName(worseFirst[i - 1]), ArenaViewScript::CardName(worseFirst[i]))
            << worseFirst[i - 1] << " before " << worseFirst[i];
    // Log lines follow the same rule, the higher number first, here across the step from six
    // digits to five.
    EXPECT_LT(ArenaViewScript::LogLineName(100000), ArenaViewScript::LogLineName(99999));
}

TEST_F(ArenaTest, TheLogKeepsTheTenNewestLinesOnceAndReplaysAFight) {
    ArenaViewScript* view = openArena();
    std::vector<std::shared_ptr<msg::RankingFightLogResponse>> logs;
    // Odd entries are fights the opponent started (type 1), even ones the player's own (type 0),
    // and every third is won. So 9 is a defence won, 1 a defence lost, 0 an attack won and 2 an
    // attack lost, which covers the four sentences.
    for (int i = 0; i < 11; ++i) logs.push_back(logLine(i % 2, i % 3 == 0, "对手" + std::to_string(i), 500 + i));
    give(ranking(120, {{11, 121}, {7, 120}}, logs));
    // Eleven entries go in and the oldest, entry 10, drops out. Position k then holds entry 9 - k:
    // position 8 is entry 1 and position 7 is entry 2.
    ASSERT_EQ(view->FightLogList().size(), 10u);
    // Lines are made from the last entry to the first: entry 10 went first, entry 0 stands last.
    EXPECT_EQ(view->FightLogList().front()->labelText->text, "对手9挑战了你，你胜利了");
    EXPECT_EQ(view->FightLogList().back()->labelText->text, "你挑战了对手0，胜利");
    EXPECT_EQ(view->FightLogList()[8]->labelText->text, "对手1挑战了你，你失败了");
    EXPECT_EQ(view->FightLogList()[7]->labelText->text, "你挑战了对手2，失败");
    // The grid runs opposite to the list: the line made last is placed first.
    EXPECT_EQ(view->gridFight->placedChildren().front(), &view->FightLogList().back()->node()) << "newest on top";

    view->OnForceground(true);
    view->OnForceground(true);
    EXPECT_EQ(view->FightLogList().size(), 10u) << "a redraw adds no line twice";
    // Counts the nodes as well as the list, so lines replaced in a redraw must not stay behind in
    // the grid.
    EXPECT_EQ(view->gridFight->node().children().size(), 10u);

    sent();
    view->FightLogList().back()->OnPressBattle();
    // Entry 0 was built with fight id 500, and the replay has to ask for that fight.
    EXPECT_EQ(sentAs({"id", "rerun_type"}), (std::vector<std::vector<int>>{{23, 500, 0}}));
}

TEST_F(ArenaTest, TheRewardCountdownEndsOnNoTimeLeft) {
    ArenaViewScript* view = openArena();
    give(ranking(120, {{7, 120}}, {}, 90001));
    // Cuts off the reward part, which varies with the response, and keeps what follows the double
    // space.
    const auto timeText = [&] {
        const std::string& line = view->labelRankInfo->text;
        return line.substr(line.find("  ") + 2);
    };
    EXPECT_EQ(timeText(), "明天发放奖励");
    // Calls the second updater directly, so each call takes one second off without moving the
    // app's clock.
    const auto tick = [&] { sm->SecondUpdater()->OnUpdate(); };
    tick();
    EXPECT_EQ(timeText(), "明天发放奖励") << "90000 is still a day away";
    tick();
    // 89999 seconds are 24 hours, 59 minutes and 59 seconds. The clock form thus starts just below
    // 90000, and its hours may reach 24.
    EXPECT_EQ(timeText(), "24:59:59后发放奖励");

    // A new response replaces the running countdown: 2 becomes 1, still shown as a time, and then
    // 0, shown as about to be given.
    give(ranking(120, {{7, 120}}, {}, 2));
    tick();
    EXPECT_EQ(timeText(), "00:00:01后发放奖励");
    tick();
    EXPECT_EQ(timeText(), "奖励即将发放");
    // Further ticks must leave the time at 0; going below would bring a negative time into the
    // line.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(timeText(), "奖励即将发放");
    EXPECT_EQ(view->Response()->Rewards_time(), 0);
}

TEST_F(ArenaTest, ChallengesAndProfilesSkipTheOwnCardAndAnEmptyCount) {
    ArenaViewScript* view = openArena();
    ASSERT_NE(view, nullptr);
    give(ranking(120, {{11, 121}, {7, 120}}));
    sent();
    const std::string strip = "Arena/Strip/Grid/";
    // Cards are found by the name made from their rank, so these paths hold only while the ranks
    // 121 and 120 stand.
    const std::string other = strip + ArenaViewScript::CardName(121);
    const std::string own = strip + ArenaViewScript::CardName(120);

    tap(other + "/BtnFight");
    EXPECT_EQ(sentAs({"type", "target_user_id", "target_user_ranking"}), (std::vector<std::vector<int>>{{40, 1, 11, 121}}));
    // The own card shows no fight button; a challenge of it all the same answers with a tip.
    ArenaPlayerInfoScript* ownCard = nullptr;
    // The list keeps owning the cards; the plain pointer taken here is good as long as no response
    // rebuilds the strip.
    for (const auto& card : view->PlayerList()) {
        ASSERT_TRUE(card && card->buttonFight);
        const bool mine = card->Response()->User_id() == 7;
        EXPECT_EQ(card->buttonFight->activeSelf(), !mine) << card->Response()->User_id();
        if (mine) ownCard = card.get();
    }
    ASSERT_NE(ownCard, nullptr);
    ownCard->OnPressFight();
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"不能挑战自己"}));
    EXPECT_TRUE(sent().empty());
    // With the count at 0 the same button that sent a request above now only adds a tip. The
    // recorder keeps the earlier tip, so both are expected.
    property(Property::challenge_num, 0);
    tap(other + "/BtnFight");
    EXPECT_EQ(tips->messages, (std::vector<std::string>{"不能挑战自己", "今日挑战次数已用完"}));
    EXPECT_TRUE(sent().empty());

    tap(own + "/Icon/Info");
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    tap(other + "/Icon/Info");
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
    bool askedForTheOpponent = false;
    // Opening a profile may send more than one request, so all are searched; those without a
    // user_id read as -1 and cannot match.
    for (const auto& r : sent()) askedForTheOpponent |= r.fields.value("user_id", -1) == 11;
    EXPECT_TRUE(askedForTheOpponent) << "the profile is of the card's player";
}

TEST_F(ArenaTest, TheButtonsSendTheirTypesAndTheHeroesRankingShowsBadgesForTheFirstThree) {
    ArenaViewScript* view = openArena();
    // Takes away the opening request, so that each button below is matched against exactly one.
    sent();
    tap("Arena/BtnNum");
    EXPECT_EQ(sentAs({"type", "target_user_id", "target_user_ranking"}), (std::vector<std::vector<int>>{{40, 2, 0, 0}}));

    tap("Arena/BtnHeroes");
    app->stepFrames(2);
    auto* heroes = sm->getSceneViewer<ArenaHeroesScript>(screens::kArenaHeroesScript);
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(sentAs({"type", "target_user_id", "target_user_ranking"}), (std::vector<std::vector<int>>{{40, 4, 0, 0}}));
    const auto list = [](std::vector<Entry> entries) {
        auto r = std::make_shared<msg::HeroRankingResponse>();
        auto l = std::make_shared<std::vector<std::shared_ptr<msg::PlayerInfoResponse>>>();
        for (const auto& e : entries) l->push_back(player(e));
        r->setPlayerList(l);
        return r;
    };
    // Ranks 1, 3 and 4 fall on both sides of the badge limit, and the gap at 2 shows that the
    // badge goes by the rank and not by the row.
    receive(63, list({{11, 1}, {7, 3}, {12, 4}}));
    receive(63, list({{11, 1}, {7, 3}, {12, 4}}));
    const auto rows = heroes->grid->node().getComponentsInChildren<HeroesInfoScript>(false);
    ASSERT_EQ(rows.size(), 3u) << "a second list replaces the first";
    // Blank fields are the ones not checked for that row: sprite and caption count only with a
    // badge, the plain rank only without one.
    struct Row {
        bool badge;
        std::string sprite, caption, rank, name, money, prestige, level;
    } want[] = {
        {true, "10170", "第1名", "", "玩家11", "1000", "10", "41"},
        {true, "10172", "第3名", "", "玩家7", "3000", "30", "37"},
        {false, "", "", "4", "玩家12", "4000", "40", "42"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Badge and number exclude each other, so exactly one of the two nodes is active in a row.
        EXPECT_EQ(rows[i]->spriteLv->node().activeSelf(), want[i].badge);
        EXPECT_EQ(rows[i]->labelRank->node().activeSelf(), !want[i].badge);
        if (want[i].badge) {
            EXPECT_EQ(rows[i]->spriteLv->spriteName, want[i].sprite);
            EXPECT_EQ(rows[i]->spriteLv->caption, want[i].caption) << "the badge names its rank";
        } else
            EXPECT_EQ(rows[i]->labelRank->text, want[i].rank);
        EXPECT_EQ(rows[i]->labelName->text, want[i].name);
        EXPECT_EQ(rows[i]->labelMoney->text, want[i].money);
        EXPECT_EQ(rows[i]->labelShengW->text, want[i].prestige);
        EXPECT_EQ(rows[i]->labelLv->text, want[i].level);
    }
    // Row 1 is user 7, the own player. It is tried before row 0, since an already open profile
    // would hide a wrong opening.
    rows[1]->OnOperation();
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr) << "one's own row opens nothing";
    rows[0]->OnOperation();
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);

    sent();
    // Leaving the arena is reported to the server as well, with type 3.
    view->OnBack();
    EXPECT_EQ(sentAs({"type", "target_user_id", "target_user_ranking"}), (std::vector<std::vector<int>>{{40, 3, 0, 0}}));
}

}  // namespace
}  // namespace tk::test
