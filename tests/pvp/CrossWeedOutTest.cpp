// The cross-server weed-out as the server's replies drive it: a round and its three markers,
// the order they give the attack, the result with its badges and buttons, confirming, fighting
// again and the next round; the fight details of the last result and the score list.

#include <functional>

#include "ArenaFixture.h"
#include "data/cache/GameCache.h"
#include "game/GameClasses.h"
#include "generals/GeneralsClasses.h"
#include "help/HelpClasses.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Label.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/cross/CrossClasses.h"
#include "pvp/cross/CrossWeedOut.h"
#include "pvp/kingwar/KingWarClasses.h"

namespace tk::test {
namespace {

using namespace com::varn::pvp::cross;

// Too large for 32 bits, like the opponents' ids below, so a narrowing conversion would show up as
// a wrong id.
constexpr std::int64_t kCrossWeedOutTestOwnLong = 5000000007LL;

// Name and icon come from the last two digits of the id: 7000000002 gives 守将2 and icon 2, so a row
// on screen can be matched to its opponent.
std::shared_ptr<msg::NewCrossWeedOutPlayerResponse> foe(std::int64_t id) {
    auto p = std::make_shared<msg::NewCrossWeedOutPlayerResponse>();
    p->setUser_id(id);
    p->setUserName("守将" + std::to_string(id % 100));
    p->setIcon(static_cast<std::int32_t>(id % 100));
    p->setFighting_capacity(50000);
    return p;
}

// Builds a type 5 reply that opens a new round with three opponents. The free fights are the only
// input, because they decide whether the ready button can be used.
std::shared_ptr<msg::NewCrossServerKingsResponse> round(int freeFights) {
    auto w = std::make_shared<msg::NewCrossServerKingsFightWeedOutResponse>();
    w->setScore(120);
    w->setRanking(33);
    w->setFreeFightNum(freeFights);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossWeedOutPlayerResponse>>>();
    for (std::int64_t id : {7000000001LL, 7000000002LL, 7000000003LL}) list->push_back(foe(id));
    w->setPlayerList(list);
    auto r = std::make_shared<msg::NewCrossServerKingsResponse>();
    r->setType(5);
    r->setFightWeedOut(w);
    return r;
}

// The fight id doubles as the opponent's icon, so fight 42 must show sprite 42. State 1 is a won
// fight and 2 a lost one; the score is passed on even for a lost fight.
std::shared_ptr<msg::NewCrossServerKingsFightLogResponse> fought(const std::string& name, int state, int fightId, int score) {
    auto l = std::make_shared<msg::NewCrossServerKingsFightLogResponse>();
    l->setTarget_name(name);
    l->setTarget_user_icon(fightId);
    l->setState(static_cast<std::uint8_t>(state));
    l->setFight_id(fightId);
    l->setScore(score);
    return l;
}

// Builds a type 6 reply with the outcome of a round. The list may be shorter than the three rows
// of the screen, and the test of fewer fights uses that.
std::shared_ptr<msg::NewCrossServerKingsResponse> result(std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>> logs) {
    auto w = std::make_shared<msg::NewCrossServerKingsFightWeedOutResultResponse>();
    w->setScore(150);
    w->setRanking(20);
    w->setFreeFightNum(2);
    w->setListFightLog(std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>>>(std::move(logs)));
    auto r = std::make_shared<msg::NewCrossServerKingsResponse>();
    r->setType(6);
    r->setWeeOutResult(w);
    return r;
}

class CrossWeedOutTest : public PvpTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::game::registerGameClasses(classes);
        com::varn::help::registerHelpClasses(classes);
        com::varn::pvp::kingwar::registerKingWarClasses(classes);
        com::varn::pvp::cross::registerCrossClasses(classes);
    }
    void SetUp() override {
        PvpTest::SetUp();
        // The last reply is kept in a static of the view and would otherwise carry over from one
        // test to the next, so it is cleared both before and after each test.
        CrossServerWar2ViewScript::weedOutResponse.reset();
        PlayerManager::instance().SetProperty(Property::user_long_id, PropertyValue(kCrossWeedOutTestOwnLong));
    }
    void TearDown() override {
        CrossServerWar2ViewScript::weedOutResponse.reset();
        PvpTest::TearDown();
    }
    CrossServerWar2ViewScript* weedOut() { return sm->getSceneViewer<CrossServerWar2ViewScript>(screens::kCrossWeedOut); }
    // A missing node counts as not shown, and only the node's own flag is read, not those of its
    // parents.
    static bool shown(const platform::NodeRef& n) { return n && n->activeSelf(); }
    // Reads the order number of the marker at each of the three rows, from top to bottom; {1, 3,
    // 2} means the second row is attacked last.
    std::vector<int> indices(const CrossServerWar2ViewScript& v) {
        std::vector<int> out;
        for (std::size_t i = 0; i < 3; ++i) out.push_back(v.MarkerAt(i)->Index());
        return out;
    }
    // The attack requests since the last call, as the list of opponents.
    std::vector<std::vector<std::int64_t>> attacks() {
        std::vector<std::vector<std::int64_t>> out;
        // Reading sent() empties it, so requests of other kinds that came in between are dropped
        // here too.
        for (const auto& r : sent())
            if (r.id == 97 && r.fields.value("type", -1) == 9) out.push_back(r.fields.value("fightPlayerList", std::vector<std::int64_t>{}));
        return out;
    }
};

TEST_F(CrossWeedOutTest, ARoundShowsItsOpponentsAndTheMarkersOrderTheAttack) {
    receive(230, round(3));
    CrossServerWar2ViewScript* view = weedOut();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(CrossServerWar2ViewScript::Exit());
    EXPECT_EQ(view->mLblRank->text, "33");
    EXPECT_EQ(view->mLblScore->text, "120");
    EXPECT_EQ(view->mPlayerItems[1]->mLblPlayerName->text, "守将2");
    EXPECT_TRUE(shown(view->mBtnReady));
    EXPECT_FALSE(shown(view->mBtnAttack));
    EXPECT_EQ(indices(*view), (std::vector<int>{1, 2, 3}));
    // The marker's number sets the reward tier: number 1 is worth 8, and number 3, which the
    // second row holds after the swap below, is worth 2.
    EXPECT_EQ(view->MarkerAt(0)->labelScore->text, "军需+8");

    // Two swaps of a pair give the starting order back; one swap exchanges the tiers.
    for (int i = 0; i < 2; ++i) {
        tap("CrossServerWar2/BtnSwapUp");
        // Gives a swap time to finish before the next tap or check.
        app->advance(0.5);
    }
    EXPECT_EQ(indices(*view), (std::vector<int>{1, 2, 3}));
    tap("CrossServerWar2/BtnSwapDown");
    app->advance(0.5);
    EXPECT_EQ(indices(*view), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(view->MarkerAt(1)->labelScore->text, "军需+2");

    tap("CrossServerWar2/BtnReady");
    // Once the player is ready the markers no longer take presses, so the order stays as it was
    // when the attack began.
    EXPECT_FALSE(view->MarkerAt(0)->node().getComponent<platform::ui::BoxCollider>()->enabled());
    tap("CrossServerWar2/BtnAttack");
    // Clears what was sent up to the attack, so the request found below can come only from the
    // skip.
    sent();
    tap("CrossServerWar2/BtnSkip");
    // The opponents go out sorted by marker number. With the markers at 1, 3, 2 the third row
    // comes second, hence the ids ending in 1, 3, 2.
    EXPECT_EQ(attacks(), (std::vector<std::vector<std::int64_t>>{{7000000001LL, 7000000003LL, 7000000002LL}}));
    // The attack has scheduled its own send; waiting 5 s shows that it does not follow and the
    // round is not fought twice.
    app->advance(5.0);
    EXPECT_TRUE(attacks().empty()) << "the skip cancels the scheduled send";
}

// A press on an opponent's row opens his profile, asked for by his id of the other server.
TEST_F(CrossWeedOutTest, AnOpponentsRowOpensHisProfile) {
    // Only this test opens a profile with its general's panel, so the classes that panel needs are
    // added here and not in the fixture.
    com::varn::generals::registerGeneralsClasses(app->classes());
    receive(230, round(3));
    ASSERT_NE(weedOut(), nullptr);
    app->stepFrames(2);
    sent();
    tap("CrossServerWar2/Rows/Row1");
    app->stepFrames(2);
    auto* profile = sm->getSceneViewer(screens::kPlayerViewer);
    ASSERT_NE(profile, nullptr);
    // Before his answer (and for a lord without generals) the general's panel shows no
    // template marks: no label reads "&".
    std::vector<std::string> marked;
    // The lambda calls itself for the children, which is why it is held in a std::function and
    // captured by reference.
    std::function<void(platform::Node&)> walk = [&](platform::Node& n) {
        if (auto* label = n.getComponent<platform::ui::Label>(); label && label->text.find('&') != std::string::npos)
            marked.push_back(n.name());
        for (std::size_t i = 0; i < n.childCount(); ++i) walk(*n.child(i));
    };
    walk(profile->node());
    // Comparing with an empty list instead of checking for emptiness makes a failure print the
    // names of the nodes at fault.
    EXPECT_EQ(marked, std::vector<std::string>{});
    EXPECT_TRUE(com::varn::manager::targets::IPlayerViewer::isHideGuanZhu);
    // The flag is static and was set by opening the profile from this screen; it is put back for
    // later tests.
    com::varn::manager::targets::IPlayerViewer::isHideGuanZhu = false;
    std::vector<std::int64_t> asked;
    for (const auto& r : sent())
        if (r.id == 72) asked.push_back(r.fields.value("user_id_long", std::int64_t{-1}));
    // Row1 is the second row, counted from zero, so the id must be the second opponent's.
    // Comparing the whole list also proves that he was asked for only once.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{7000000002LL}));
}

TEST_F(CrossWeedOutTest, NoFreeFightsLockTheReadyButton) {
    receive(230, round(0));
    CrossServerWar2ViewScript* view = weedOut();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->mBtnReady->getComponent<platform::ui::BoxCollider>()->enabled());
    // The child is taken by position, so this check depends on the order of the nodes inside the
    // ready button.
    EXPECT_FALSE(view->mBtnReady->children()[2]->activeSelf());
}

// The screen opens directly on a result, without a round before it. The checks follow its
// timeline: badges at once, the tag of a won fight after 1 s, the buttons after 2 s.
TEST_F(CrossWeedOutTest, AResultWithFewerFightsShowsWhatCameAndItsButtonsAfterTwoSeconds) {
    receive(230, result({fought("甲", 1, 41, 30), fought("乙", 2, 42, 10)}));
    CrossServerWar2ViewScript* view = weedOut();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mLblScore->text, "150");
    EXPECT_EQ(view->mPlayerItems[0]->mLblPlayerName->text, "甲");
    EXPECT_EQ(view->mPlayerItems[1]->mPlayerIcon->spriteName, "42");
    app->stepFrames(2);
    EXPECT_TRUE(view->mPlayerItems[0]->mTexFightResult->node().activeSelf()) << "no march: the badge shows at once";
    EXPECT_FALSE(view->mPlayerItems[2]->mTexFightResult->node().activeSelf()) << "a row without a fight";
    EXPECT_FALSE(shown(view->mBtnConfirm));
    app->advance(1.2);
    EXPECT_TRUE(view->MarkerAt(0)->labelScore->node().parent()->activeSelf()) << "a won tag rises after 1 s";
    EXPECT_FALSE(view->MarkerAt(1)->labelScore->node().parent()->activeSelf());
    // Brings the total past 2 s, the moment at which the confirm and details buttons appear.
    app->advance(1.0);
    EXPECT_TRUE(shown(view->mBtnConfirm));
    EXPECT_TRUE(shown(view->mBtnLookFightDetails));
    EXPECT_GE(view->mPlayerItems[0]->mAniTime, 0.0f);
    // A second result arrives while the screen is open and has only one fight, so the rows must
    // cope with a shrinking list as well.
    receive(230, result({fought("甲", 1, 41, 30)}));
    EXPECT_GE(view->mPlayerItems[0]->mAniTime, 0.0f) << "the badge delay never goes below zero";
    // The second result starts the wait for the buttons again, and 2.5 s is enough for the confirm
    // button to return before it is tapped.
    app->advance(2.5);

    sent();
    tap("CrossServerWar2/BtnConfirm");
    // The button for the next round replaces the confirm button on the tap itself, before the
    // server has answered.
    EXPECT_TRUE(shown(view->mBtnNext));
    EXPECT_FALSE(shown(view->mBtnConfirm));
    auto confirm = std::make_shared<msg::NewCrossServerKingsResponse>();
    // Reply types and request types are numbered separately: the confirmation is asked for with 11
    // and answered with 8, while a request of type 8 asks for the next round.
    confirm->setType(8);
    auto numbers = std::make_shared<msg::NewCrossFightResultConfirmResponse>();
    numbers->setScore(180);
    numbers->setFreeFightNum(1);
    numbers->setRanking(12);
    confirm->setFightResultConfirmResponse(numbers);
    receive(230, confirm);
    EXPECT_EQ(view->mLblScore->text, "180");
    EXPECT_EQ(view->mLblRank->text, "12");

    view->OnClickFightAgain();
    // Both answers to a refresh are delivered, but only one of them leads to a request: of the two
    // 8s expected below, the last one comes from the next button.
    for (bool flag : {false, true}) {
        auto refresh = std::make_shared<msg::NewCrossServerKingsResponse>();
        refresh->setType(9);
        auto f = std::make_shared<msg::NewCrossRefreshFoeResponse>();
        f->setFlag(flag);
        refresh->setRefreshFoeResponse(f);
        receive(230, refresh);
    }
    tap("CrossServerWar2/BtnNext");
    std::vector<int> types;
    for (const auto& r : sent()) types.push_back(r.fields.value("type", -1));
    EXPECT_EQ(types, (std::vector<int>{11, 12, 8, 8})) << "confirm, fight again, the ready refresh, the next round";
}

TEST_F(CrossWeedOutTest, TheFightDetailsListTheLastResultAndReplayEachFight) {
    receive(230, result({fought("甲", 1, 41, 30), fought("乙", 2, 42, 10), fought("丙", 1, 43, 20)}));
    // The details button appears only after the 2 s wait of the result, so the tap has to come
    // later than that.
    app->advance(2.5);
    tap("CrossServerWar2/BtnDetails");
    auto* details = sm->getSceneViewer<CrossServerWar6ViewScript>(screens::kCrossWeedOutResult);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(CrossServerWar6ViewScript::Exit());
    const auto& lost = *details->mCSResultItems[1];
    EXPECT_EQ(lost.mLblName->text, "乙");
    EXPECT_EQ(lost.mLblResult->text, "败");
    // The reply gives this fight 10 points, yet the row shows 0 because its state is 2; the won
    // third fight keeps its 20.
    EXPECT_EQ(lost.mLblScore->text, "0") << "a lost fight scores nothing whatever it says";
    EXPECT_EQ(lost.mLblScore->color, (platform::Color{1, 0, 0, 1}));
    EXPECT_EQ(details->mCSResultItems[2]->mLblScore->text, "20");
    sent();
    details->mCSResultItems[0]->OnClickFightDetail();
    EXPECT_TRUE(GameCache::IsLockFightResult);
    // Starting the replay sets this global lock. It is released by hand, since no replay runs here
    // to do so and the flag outlives the test.
    GameCache::IsLockFightResult = false;
    EXPECT_EQ(sentAs({"type", "fight_id"}), (std::vector<std::vector<int>>{{97, 7, 41}}));
    tap("CrossServerWar6/BtnBack");
    app->stepFrames(2);
    // Exit() tells whether the screen is open: true above while it was shown, false once the back
    // button has closed it.
    EXPECT_FALSE(CrossServerWar6ViewScript::Exit());
}

// Builds a type 7 reply with twenty players, best score first, and one round of fights. The player
// himself is put at rank 18, outside the first sixteen, so his own line cannot be confused with a
// green one.
std::shared_ptr<msg::NewCrossServerKingsResponse> scoreRank() {
    auto r = std::make_shared<msg::NewCrossServerKingsResponse>();
    r->setType(7);
    auto s = std::make_shared<msg::NewCrossScoreRankResponse>();
    auto ranking = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossWeedOutScoreRankPlayerResponse>>>();
    for (int i = 1; i <= 20; ++i) {
        auto p = std::make_shared<msg::NewCrossWeedOutScoreRankPlayerResponse>();
        p->setUser_id(i == 18 ? kCrossWeedOutTestOwnLong : i);
        p->setUserName("玩家" + std::to_string(i));
        p->setScore(1000 - i);
        p->setWheelNum(5);
        p->setRanking(i);
        ranking->push_back(p);
    }
    s->setPlayerRankList(ranking);
    auto rounds = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossPlayerFightLogResponse>>>();
    auto one = std::make_shared<msg::NewCrossPlayerFightLogResponse>();
    one->setWheelNum(2);
    // Fights are separated by a bar, and each is a name and its points. Points above zero mark a
    // success and are named in the text, while -2 counts as a failure; the round's total is 5 - 2
    // = 3.
    one->setFight_msg("甲,5|乙,-2");
    rounds->push_back(one);
    s->setLogList(rounds);
    r->setScoreRankResponse(s);
    return r;
}

TEST_F(CrossWeedOutTest, TheScoreListGreensTheFirstSixteenAndShowsTheOwnLine) {
    receive(230, scoreRank());
    receive(230, scoreRank());
    auto* list = sm->getSceneViewer<CrossServerWar4ViewScript>(screens::kCrossScoreRank);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Ranking().size(), 20u) << "a second ranking replaces the rows";
    const platform::Color green{0, 1, 0, 1};
    // Index 15 is rank 16, the last green one, and index 16 is rank 17, the first that is not; the
    // pair pins down the limit.
    EXPECT_EQ(list->Ranking()[15]->mLblName->color, green);
    EXPECT_NE(list->Ranking()[16]->mLblName->color, green);
    EXPECT_EQ(list->mSelfInfo[0]->text, "18");
    EXPECT_EQ(list->mSelfInfo[1]->text, "玩家18");
    EXPECT_EQ(list->Rounds()[0]->mLbl->text,
              "第2轮，军需+3\n      偷袭守军  甲  大营成功，获得了5军需。\n      偷袭守军  乙  大营失败\n");
    EXPECT_FALSE(list->mGriResultList->node().parent()->activeSelf());
    tap("CrossServerWar4/TabRounds");
    EXPECT_TRUE(list->mGriResultList->node().parent()->activeSelf());
    EXPECT_FALSE(list->mGriScoreList->node().parent()->activeSelf());
    EXPECT_EQ(list->mSprSelectBg[1]->spriteName, "10099");

    // Zero points already count as a failure, and a number that is absent or unreadable is taken
    // as zero, so all three inputs give the same text.
    for (auto [msgText, want] : std::vector<std::pair<std::string, std::string>>{
             {"甲,0", "第1轮，军需+0\n      偷袭守军  甲  大营失败\n"},
             {"甲", "第1轮，军需+0\n      偷袭守军  甲  大营失败\n"},
             {"甲,x", "第1轮，军需+0\n      偷袭守军  甲  大营失败\n"}})
        EXPECT_EQ(CSKuaFuPlayerResultItem::RoundText(1, msgText), want) << msgText;
}

TEST_F(CrossWeedOutTest, EachScoreListBuildScrollsBothPanelsBackAndHidesTheLog) {
    receive(230, scoreRank());
    auto* list = sm->getSceneViewer<CrossServerWar4ViewScript>(screens::kCrossScoreRank);
    ASSERT_NE(list, nullptr);
    platform::Node& scores = list->mDragScoreList->node();
    platform::Node& rounds = list->mDragResultList->node();
    // These are copies taken before anything moves; a reference would follow the panels and make
    // the later comparison meaningless.
    const platform::Vec3 scoresAt = scores.localPosition(), roundsAt = rounds.localPosition();
    tap("CrossServerWar4/TabRounds");
    ASSERT_TRUE(rounds.activeSelf());
    list->mDragScoreList->moveRelative({0, 120, 0});
    list->mDragResultList->moveRelative({0, 90, 0});
    // Makes sure the scroll really moved the panel, since otherwise finding it at its start after
    // the second reply would prove nothing.
    ASSERT_NE(scores.localPosition(), scoresAt);

    // The second ranking arrives with the log tab open and both panels scrolled. It has to restore
    // both positions and go back to the score tab, so the log is hidden again.
    receive(230, scoreRank());
    EXPECT_EQ(scores.localPosition(), scoresAt);
    EXPECT_EQ(rounds.localPosition(), roundsAt);
    EXPECT_FALSE(rounds.activeSelf()) << "also while the log tab is shown";
}

}  // namespace
}  // namespace tk::test
