// The cross-server kings war as the server's replies open it: the entry with its stages, its
// countdown and its honour rows; the knockout table in its three modes; and the own record.

#include "ArenaFixture.h"
#include "game/GameClasses.h"
#include "help/HelpClasses.h"
#include "help/HelpViews.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/cross/CrossClasses.h"
#include "pvp/cross/CrossEntry.h"
#include "pvp/cross/CrossTable.h"
#include "pvp/kingwar/KingWarClasses.h"
#include "pvp/kingwar/KingWarViews.h"

namespace tk::test {
namespace {

using namespace com::varn::pvp::cross;
using com::varn::pvp::kingwar::KingFightLogItem;

// The value is above 4294967295, so an id cut to 32 bits anywhere on the way would no longer equal
// it and the checks on the player's own side would fail.
constexpr std::int64_t kCrossServerTestOwnLong = 5000000007LL;
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kGreen{0, 1, 0, 1};

// Every reply in these tests starts here, and the type decides which part of it the client reads:
// 1 goes with the entry, 2 with the fight table or the champion, 3 and 4 with the two lists of the
// own record.
std::shared_ptr<msg::NewCrossServerKingsResponse> kings(int type) {
    auto r = std::make_shared<msg::NewCrossServerKingsResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    return r;
}

// The two values that differ between honour rows; overview() derives the name and the score from
// the id, so a row can be traced back to its input.
struct Honour {
    int userId;
    bool canCheer;
};

// Builds a type 1 reply. The seconds feed the countdown, and 0 stands for a war that is already
// open. The defaults leave the honour list empty with three cheers left, so a stage test need not
// mention either.
std::shared_ptr<msg::NewCrossServerKingsResponse> overview(int stage, bool applied, std::int64_t seconds,
                                                           const std::vector<Honour>& honour = {}, int cheersLeft = 3) {
    auto o = std::make_shared<msg::NewCrossServerKingsFightResponse>();
    o->setActive_state(stage);
    o->setIsApply(applied);
    o->setTaoTaiTime(seconds);
    o->setActiveDesc("每日20点开战");
    o->setSurplusSupportNum(cheersLeft);
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerKingsHonorPlayerResponse>>>();
    for (const auto& h : honour) {
        auto p = std::make_shared<msg::NewCrossServerKingsHonorPlayerResponse>();
        p->setUser_id(h.userId);
        p->setUserName("英雄" + std::to_string(h.userId));
        p->setPlayerLvl(80);
        p->setWar_zone(2);
        // Makes the score follow from the id: user 1 gets 301, which is the text the honour test
        // looks for in the first row.
        p->setScore(300 + h.userId);
        p->setIsCanSupport(h.canCheer);
        p->setSupport_num(9);
        list->push_back(p);
    }
    // The list is set even when there are no honour rows, so the client sees an empty list here
    // and not a null one.
    o->setHonorPlayerList(list);
    auto r = kings(1);
    r->setNewCrossServerKingsFightResponse(o);
    return r;
}

// State 1 means the user won, 2 that the target won, and any other value names no winner. Whether
// that is a win for the player therefore depends on which side his id is on.
std::shared_ptr<msg::NewCrossServerKingsFightLogResponse> crossLog(std::int64_t user, std::int64_t target, int state,
                                                                   int fightId) {
    auto l = std::make_shared<msg::NewCrossServerKingsFightLogResponse>();
    l->setFight_name("第" + std::to_string(fightId) + "场");
    l->setUser_id(user);
    l->setUser_name("甲");
    l->setTarget_user_id(target);
    l->setTarget_name("乙");
    l->setState(static_cast<std::uint8_t>(state));
    l->setFight_id(fightId);
    return l;
}

std::shared_ptr<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>>> crossLogs(
    std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>> l) {
    return std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>>>(std::move(l));
}

// One row of the match table: the match number, whether it is over, and the result state, which
// uses the same 1 and 2 as crossLog().
struct CrossMatch {
    int against;
    bool finished;
    int state;
};

// Builds a type 2 reply without groups and without a champion, so the view falls through to its
// plain match list. Tests that want the groups add them to the returned reply before sending it.
std::shared_ptr<msg::NewCrossServerKingsResponse> table(const std::vector<CrossMatch>& matches) {
    auto t = std::make_shared<msg::NewCrossServerKingsFightTableListResponse>();
    t->setTitle("淘汰赛");
    t->setFight_times("十六强");
    t->setNextGameMsg("下一场：");
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightTableResponse>>>();
    for (const auto& m : matches) {
        auto row = std::make_shared<msg::NewCrossServerKingsFightTableResponse>();
        row->setAgainst_id(m.against);
        // Match 1 gets the player's own id 5000000007 and match 2 gets 5000000008, so only a row
        // with match number 1 has the player himself on the first side.
        row->setUser_id(kCrossServerTestOwnLong + m.against - 1);
        row->setUser_name("甲" + std::to_string(m.against));
        row->setTarget_user_id(900 + m.against);
        row->setTarget_name("乙" + std::to_string(m.against));
        row->setIsFinish(m.finished);
        row->setState(static_cast<std::uint8_t>(m.state));
        row->setWar_zone(3);
        list->push_back(row);
    }
    t->setListTable(list);
    auto r = kings(2);
    r->setNewCrossServerKingsFightTableResponse(t);
    return r;
}

// Adds the cross-server screens to the PvP fixture and gives the player an id valid across
// servers. The replies go in through receive(), and the tests then read the open view and the
// requests it sent.
class CrossServerTest : public PvpTest {
protected:
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::game::registerGameClasses(classes);
        com::varn::help::registerHelpClasses(classes);
        com::varn::pvp::kingwar::registerKingWarClasses(classes);
        com::varn::pvp::cross::registerCrossClasses(classes);
    }
    // The own id has to be set before a reply arrives, because the record works out wins and
    // losses by comparing it with the ids in each log.
    void SetUp() override {
        PvpTest::SetUp();
        PlayerManager::instance().SetProperty(Property::user_long_id, PropertyValue(kCrossServerTestOwnLong));
    }
    template <class T>
    T* screen(int id) {
        // Gives null when the screen is not open, so the same call serves to prove that a screen
        // has opened and that it has closed.
        return sm->getSceneViewer<T>(id);
    }
    std::vector<std::vector<int>> crossRequests() {
        // Each row is the packet id followed by the four fields in this order, with -1 for a field
        // the request did not set. Reading takes the requests out, so two calls in a row never
        // report the same one.
        return sentAs({"type", "user_id", "fight_id", "war_zone"});
    }
    // Whether the button can be pressed is read from its collider, which must exist on the
    // button's own node.
    static bool colliderOn(const CrossServerWar1ViewScript& v) {
        return v.mBtnApply->node().getComponent<platform::ui::BoxCollider>()->enabled();
    }
};

// All cases run in one session, one after the other, so each must leave no entry open and no
// request unread for the next. The stage -4 shows that a value outside 0 to 2 is handled like the
// knockout and asks for type 2.
TEST_F(CrossServerTest, TheEntryButtonFollowsTheStage) {
    struct Case {
        const char* what;
        int stage;
        bool applied;
        bool enabled;
        std::string message;
        std::vector<std::vector<int>> sends;  // type, user_id, fight_id, war_zone (-1 unset)
        bool closes;
    } cases[] = {
        {"not begun", 0, false, false, "比赛还未开起来,请耐心等候", {}, false},
        {"signed up", 1, true, false, "你已报名成功，请耐心等待比赛开始", {}, false},
        {"sign-up open", 1, false, true, "报名已经开启，点击右下角报名参加", {{97, 1, -1, -1, -1}}, false},
        {"weed-out", 2, true, true, "", {{97, 8, -1, -1, -1}}, true},
        {"knockout", 3, true, true, "", {{97, 2, -1, -1, -1}}, true},
        {"any other stage", -4, true, true, "", {{97, 2, -1, -1, -1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With 0 seconds left the time line shows the text of an open war in every case, whatever
        // the stage, so it can be checked outside the table.
        receive(230, overview(c.stage, c.applied, 0));
        auto* entry = screen<CrossServerWar1ViewScript>(screens::kCrossEntry);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->mLblRule->text, "每日20点开战");
        EXPECT_EQ(entry->mLblTaoTaiTime->text, "跨服战已开启，报名的主角们可以点击参战。");
        EXPECT_EQ(colliderOn(*entry), c.enabled);
        EXPECT_EQ(entry->mBtnApply->node().getComponentInChildren<platform::tween::TweenScale>(true) != nullptr, c.enabled)
            << "a closed button loses its pulse";
        // An empty message in the table means that the text is not checked for this case, not that
        // the label has to be empty.
        if (!c.message.empty()) {
            EXPECT_EQ(entry->mLblKuaFuMsg->text, c.message);
        }
        // The closed cases skip the tap and still compare the requests with an empty list, which
        // shows that merely opening the entry sends nothing.
        if (c.enabled) tap("CrossServerWar1/BtnApply");
        EXPECT_EQ(crossRequests(), c.sends);
        // A viewer that closes is gone only after the frames have run, so looking it up straight
        // after the tap could still find it.
        app->stepFrames(2);
        EXPECT_EQ(screen<CrossServerWar1ViewScript>(screens::kCrossEntry) == nullptr, c.closes);
        // The sign-up cases leave the entry open. It is closed by hand here so that the next reply
        // opens a fresh one and does not refill this one.
        if (auto* open = screen<CrossServerWar1ViewScript>(screens::kCrossEntry)) {
            open->BackToMain();
            app->stepFrames(2);
        }
    }
}

TEST_F(CrossServerTest, TheCountdownTurnsRedInItsLastMinuteAndEndsOnTheStart) {
    receive(230, overview(1, true, 60));
    auto* entry = screen<CrossServerWar1ViewScript>(screens::kCrossEntry);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mLblTaoTaiTime->text, "距离跨服战开战还有：01分钟00秒");
    // The text is written before the second is taken off and the colour is chosen after it: the
    // label still reads one minute while 59 seconds already make it red.
    EXPECT_EQ(entry->mLblTaoTaiTime->color, kRed) << "59 seconds remain after the first tick";
    // The label reads two seconds at 58.5 s and zero at 59.5 s. The further 3 s show that it stays
    // at zero and neither goes negative nor changes to another text.
    app->advance(58.5);
    EXPECT_EQ(entry->mLblTaoTaiTime->text, "距离跨服战开战还有：00分钟02秒");
    app->advance(1.0);
    EXPECT_EQ(entry->mLblTaoTaiTime->text, "距离跨服战开战还有：00分钟00秒") << "the count does not stop on one second";
    app->advance(3.0);
    EXPECT_EQ(entry->mLblTaoTaiTime->text, "距离跨服战开战还有：00分钟00秒");

    // 90061 is 86400 + 3600 + 60 + 1, so each unit appears once. A day without hours leaves the
    // hour part out, as 86400 shows, while minutes and seconds are printed even when they are
    // zero.
    for (auto [seconds, want] : std::vector<std::pair<int, std::string>>{
             {3725, "01小时02分钟05秒"}, {90061, "1天01小时01分钟01秒"}, {86400, "1天00分钟00秒"}, {59, "00分钟59秒"}})
        EXPECT_EQ(CrossServerWar1ViewScript::GetTaoTaiDurationTimeString(seconds), want) << seconds;
}

TEST_F(CrossServerTest, HonourRowsFollowTheListAndTheCheersLeft) {
    receive(230, overview(1, true, 0, {{1, true}, {2, false}, {3, true}}));
    auto* entry = screen<CrossServerWar1ViewScript>(screens::kCrossEntry);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Rows().size(), 3u);
    // The same stage and sign-up without honour rows would show the waiting message; with rows in
    // the list the message label is hidden instead.
    EXPECT_FALSE(entry->mLblKuaFuMsg->node().activeSelf());
    EXPECT_EQ(entry->Rows()[0]->mPlayerGrade->text, "301");
    EXPECT_FALSE(entry->Rows()[1]->mBtnChild->activeSelf());
    // The third row belongs to user 3, and the cheer goes out as type 4 with that id in user_id.
    entry->Rows()[2]->OnClickCheer();
    EXPECT_EQ(crossRequests(), (std::vector<std::vector<int>>{{97, 4, 3, -1, -1}}));

    // The entry stays open and is refilled, so the pointer taken above is still good. User 1 may
    // be cheered by his own flag, but no cheers are left, and that alone disables his button.
    receive(230, overview(1, true, 0, {{1, true}, {2, false}}, 0));
    ASSERT_EQ(entry->Rows().size(), 2u) << "rows beyond the list go";
    EXPECT_FALSE(entry->Rows()[0]->mBtnCheer->enabled());
    EXPECT_EQ(entry->Rows()[0]->mBtnChild->getComponentInChildren<platform::ui::Sprite>(true)->spriteName, "10100");
    // The list grows from two rows to four: the first two are kept and the others are new. The
    // kept row remains disabled although three cheers are reported again, while the new row of
    // user 5 starts enabled.
    receive(230, overview(1, true, 0, {{1, true}, {2, false}, {4, true}, {5, true}}, 3));
    ASSERT_EQ(entry->Rows().size(), 4u);
    EXPECT_FALSE(entry->Rows()[0]->mBtnCheer->enabled()) << "a row out of cheers stays so";
    EXPECT_TRUE(entry->Rows()[3]->mBtnCheer->enabled());
    // Counts the children of the grid as well as the row list, so a dropped row that stayed behind
    // in the scene would be noticed.
    EXPECT_EQ(entry->mGrid->node().children().size(), 4u);
}

// The reply carries a match and two groups at once, to show that the groups take precedence. The
// view has a third slot that the list does not fill, and it must stay hidden without the list
// being read at index 2.
TEST_F(CrossServerTest, TheKnockoutTableShowsTheGroupsFirstAndReadsNoGroupBeyondTheList) {
    auto r = table({{1, false, 0}});
    auto groups = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerFightKonckoutMatchResponse>>>();
    // The first group has fights and the second has none on either side, which is what makes the
    // view pass over it.
    for (auto [win, fail] : std::vector<std::pair<int, int>>{{2, 1}, {0, 0}}) {
        auto g = std::make_shared<msg::NewCrossServerFightKonckoutMatchResponse>();
        g->setWin_num(win);
        g->setFail_num(fail);
        g->setRequire_num("3胜");
        g->setPromoted("晋级");
        groups->push_back(g);
    }
    r->NewCrossServerKingsFightTableResponse()->setKonckoutMatch(groups);
    receive(230, r);
    auto* view = screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->labelTitle->text, "淘汰赛");
    EXPECT_TRUE(view->KonckoutMatchLogs[0]->activeSelf());
    EXPECT_EQ(view->winNums[0]->text, "2");
    // The label joins the required number and the promotion text of the group, here 3胜 and 晋级.
    EXPECT_EQ(view->labelLowests[0]->text, "3胜晋级");
    EXPECT_FALSE(view->KonckoutMatchLogs[1]->activeSelf()) << "a group without fights is not touched";
    EXPECT_EQ(view->winNums[1]->text, "0");
    EXPECT_FALSE(view->KonckoutMatchLogs[2]->activeSelf());
    EXPECT_EQ(view->List(), nullptr) << "with groups the matches are not shown";
}

// The four rows cover a win of the first player, a win of the second, a finished match without a
// result, and an open one.
TEST_F(CrossServerTest, TheMatchTablePicksItsListByCountAndItsRowsWatchTheirMatch) {
    receive(230, table({{1, true, 1}, {2, true, 2}, {3, true, 0}, {4, false, 0}}));
    auto* view = screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->List(), nullptr);
    EXPECT_EQ(view->List()->node().name(), "CrossMatches4");
    EXPECT_EQ(view->labelBattleTitle->text, "十六强");
    // This reference points into the list that is open now. It is used again after the second
    // reply, which works only because that reply keeps the same list, as the pointer comparison
    // below confirms.
    const auto& rows = view->List()->battlePlayers;
    EXPECT_EQ(rows[0]->labelButtonName->text, "战报");
    EXPECT_EQ(rows[0]->labelPlayerName->color, kGreen);
    EXPECT_EQ(rows[1]->labelTargetName->color, kGreen);
    EXPECT_EQ(rows[1]->spriteBackground[0]->color, (platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(rows[2]->buttonBet->enabled()) << "a finished match without a result";
    EXPECT_TRUE(rows[3]->buttonBet->enabled()) << "an open match keeps the template's button";
    // Drops what was sent while the table opened, so that the comparison below sees the two watch
    // requests alone.
    sent();
    rows[1]->OnFight();
    rows[3]->OnFight();
    // A watch request is type 5 with the match number in fight_id and the row's war zone, 3 for
    // every row that table() builds.
    EXPECT_EQ(crossRequests(), (std::vector<std::vector<int>>{{97, 5, -1, 2, 3}, {97, 5, -1, 4, 3}}));

    // Three matches use the list held; its fourth row shows no stale match.
    BattleCrossFightTableListScript* held = view->List();
    receive(230, table({{5, false, 0}, {6, false, 0}, {7, false, 0}}));
    EXPECT_EQ(view->List(), held);
    EXPECT_EQ(rows[0]->labelPlayerName->text, "甲5");
    EXPECT_FALSE(rows[3]->node().activeSelf());
}

// State 3 names neither side and state 0 is no result, so both finished matches lead nowhere,
// though their button keeps the report caption.
TEST_F(CrossServerTest, ADecidedMatchWithoutAWinnerOffersNoFight) {
    receive(230, table({{1, true, 3}, {2, true, 0}}));
    auto* view = screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->List(), nullptr);
    const auto& rows = view->List()->battlePlayers;
    for (std::size_t i : {0u, 1u}) {
        EXPECT_FALSE(rows[i]->buttonBet->enabled()) << i;
        EXPECT_EQ(rows[i]->labelButtonName->text, "战报") << i;
    }
    sent();
    // OnFight is called directly, past the disabled button, so it is the method itself that has to
    // refuse.
    rows[0]->OnFight();
    rows[1]->OnFight();
    EXPECT_TRUE(sent().empty()) << "no watch request for a fight there is none of";
}

TEST_F(CrossServerTest, EitherNameOnAMatchOpensThatPlayersProfile) {
    receive(230, table({{1, false, 0}}));
    auto* view = screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->List(), nullptr);
    const auto& rows = view->List()->battlePlayers;
    sent();
    // The first player is the player himself, by his id across the servers.
    rows[0]->OnSelectionPlayer(1);
    app->stepFrames(2);
    auto* profile = sm->getSceneViewer(screens::kPlayerViewer);
    ASSERT_NE(profile, nullptr) << "his own name opens his details";
    // Opening a profile may send more than one request, so all of them are searched. The default
    // of -1 keeps a request without the field from matching.
    bool askedForHim = false;
    for (const auto& r : sent()) askedForHim |= r.fields.value("user_id_long", std::int64_t{-1}) == kCrossServerTestOwnLong;
    EXPECT_TRUE(askedForHim);
    // The first profile has to be gone before the second name is pressed, or the last check would
    // find the old one.
    profile->OnBack();
    app->stepFrames(2);
    rows[0]->OnSelectionPlayer(2);
    app->stepFrames(2);
    EXPECT_NE(sm->getSceneViewer(screens::kPlayerViewer), nullptr);
}

// No list is held yet, unlike in the refill of the earlier test, so three matches must choose one
// by size and get the one for four.
TEST_F(CrossServerTest, AnOddMatchCountOnAFreshTableTakesTheSmallestListThatFits) {
    receive(230, table({{1, false, 0}, {2, false, 0}, {3, false, 0}}));
    auto* view = screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->List(), nullptr);
    EXPECT_EQ(view->List()->node().name(), "CrossMatches4");
    EXPECT_FALSE(view->labelTime->node().activeSelf()) << "no countdown was sent";
}

// The same reply type as the match table, but with a king set, which switches the view to the
// champion. He is the first player in one fight and the second in the other, so each row must name
// the opposite side: 乙, then 甲.
TEST_F(CrossServerTest, TheChampionShowsHisFightsOnceAndTheDateOfTheNextEvent) {
    auto r = kings(2);
    auto t = std::make_shared<msg::NewCrossServerKingsFightTableListResponse>();
    auto king = std::make_shared<msg::NewCrossWeedOutPlayerResponse>();
    king->setUser_id(6000000000LL);
    king->setUserName("孙权");
    king->setFighting_capacity(123456);
    king->setIcon(2);
    t->setKingUser(king);
    // Formatted in UTC this instant would read 31 December; eight hours ahead it is midnight of 1
    // January, so the expected text also checks the time zone.
    t->setNextActiviTime(1767196800000LL);  // 2025-12-31 16:00 UTC, the first of January at home
    t->setChampionListFightLog(crossLogs({crossLog(6000000000LL, 11, 1, 81), crossLog(12, 6000000000LL, 2, 82)}));
    r->setNewCrossServerKingsFightTableResponse(t);
    receive(230, r);
    receive(230, r);
    auto* view = screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->labelTitle->text, "跨服王者");
    EXPECT_TRUE(view->kingUser->activeSelf());
    EXPECT_EQ(view->kingName->text, "孙权");
    EXPECT_EQ(view->nextTime->text, "下届开启时间：1月1日");
    ASSERT_EQ(view->KingRows().size(), 2u) << "a second answer replaces the rows";
    EXPECT_EQ(view->KingRows()[0]->mLabelTargetName->text, "乙");
    EXPECT_EQ(view->KingRows()[1]->mLabelTargetName->text, "甲");
    view->KingRows()[1]->OnLookLog();
    EXPECT_EQ(crossRequests(), (std::vector<std::vector<int>>{{97, 6, -1, 82, -1}}));
    EXPECT_FALSE(view->node().activeSelf()) << "the replay hides the table";
    // The king's id is held in a static that outlives the view, so it is cleared for the tests
    // that follow.
    KingFightLogItem::kingLongId = 0;
}

TEST_F(CrossServerTest, TheOwnRecordCountsByThePlayersSideAndReplacesItsRows) {
    const auto record = [&](int type, std::shared_ptr<std::vector<std::shared_ptr<msg::NewCrossServerKingsFightLogResponse>>> l) {
        auto r = kings(type);
        // Both types fill the same screen but from different fields: 3 carries the fight log and 4
        // the list of opponents.
        if (type == 3) r->setListFightLog(l); else r->setListAgainst(l);
        receive(230, r);
        return screen<BattleCrossRecordSelfScript>(screens::kCrossRecord);
    };
    // From the player's side, fight 61 is a win as first player, 62 a win as second, 63 a loss as
    // first, and 64 has no result. That gives 2 wins and 1 loss: the last row reads as lost but is
    // not counted.
    auto logs = crossLogs({crossLog(kCrossServerTestOwnLong, 1, 1, 61), crossLog(2, kCrossServerTestOwnLong, 2, 62), crossLog(kCrossServerTestOwnLong, 3, 2, 63),
                           crossLog(4, kCrossServerTestOwnLong, 0, 64)});
    auto* view = record(3, logs);
    ASSERT_NE(view, nullptr);
    view = record(3, logs);
    ASSERT_EQ(view->Rows().size(), 4u) << "a second list replaces the rows";
    EXPECT_EQ(view->winNum->text, "2");
    EXPECT_EQ(view->loseNum->text, "1");
    EXPECT_EQ(view->menuTitle->text, "战斗记录");
    const auto result = [&](std::size_t i) {
        return view->Rows()[i]->getComponent<com::varn::pvp::cross::BattleCrossRecordSelfItemTop>()->labelResult->text;
    };
    EXPECT_EQ(result(1), "胜") << "the second player won with state 2";
    EXPECT_EQ(result(3), "负") << "the second player and no result";

    // The same logs sent as opponents change the title and leave the win count blank, since it
    // belongs to the fight record alone.
    view = record(4, logs);
    EXPECT_EQ(view->winNum->text, "");
    EXPECT_EQ(view->menuTitle->text, "对手列表");
    sent();
    view->Rows()[0]->getComponent<com::varn::pvp::cross::BattleCrossRecordSelfItemTop>()->ShowFightLog();
    EXPECT_EQ(crossRequests(), (std::vector<std::vector<int>>{{97, 6, -1, 61, -1}}));
    app->stepFrames(2);
    // Here the record is closed for the replay, whereas the champion's table is only hidden.
    EXPECT_EQ(screen<BattleCrossRecordSelfScript>(screens::kCrossRecord), nullptr) << "the replay closes the record";
}

TEST_F(CrossServerTest, TheTableShowsTheHelpOfThePopupsOwnRowAndTheThirdGroupsRecord) {
    auto r = table({{1, false, 0}});
    auto groups = std::make_shared<std::vector<std::shared_ptr<msg::NewCrossServerFightKonckoutMatchResponse>>>();
    for (int i = 0; i < 3; ++i) {
        auto g = std::make_shared<msg::NewCrossServerFightKonckoutMatchResponse>();
        // The groups get 1, 2 and 3 wins, so the win count in the record tells which group the
        // button used: 3 can come only from the last.
        g->setWin_num(i + 1);
        g->setFail_num(4);
        g->setListFightLog(crossLogs({crossLog(kCrossServerTestOwnLong, 70 + i, 1, 70 + i)}));
        groups->push_back(g);
    }
    r->NewCrossServerKingsFightTableResponse()->setKonckoutMatch(groups);
    receive(230, r);
    tap("BattleCrossFightTable/BtnHelp");
    auto* help = screen<com::varn::help::HelpViewer>(screens::kHelpText);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->labelHelp->text, "淘汰赛分三组进行，每组胜场多者晋级；赛程表中可观看已结束的比赛。");
    // The help is closed again so that the next tap goes to the table beneath it.
    help->OnBack();
    app->stepFrames(2);

    tap("BattleCrossFightTable/BtnGroupRecord");
    auto* record = screen<BattleCrossRecordSelfScript>(screens::kCrossRecord);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->winNum->text, "3");
    EXPECT_EQ(record->loseNum->text, "4");
    ASSERT_EQ(record->Rows().size(), 1u);
    // Opening the record also closes the table, so going back cannot rely on it still being there.
    EXPECT_EQ(screen<BattleCrossFightTableViewScript>(screens::kCrossFightTable), nullptr);
}

}  // namespace
}  // namespace tk::test
