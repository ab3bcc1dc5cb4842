// The king war opened the way the server's replies open it: the sign-up screen of each kind and
// the request id its kind picks, the information tabs with their kept data, the bet, the bracket
// with its rounds and match rows, the fights of a match, the champion with the worship and the
// history, and the row of the cross-server king's fights.

#include "ArenaFixture.h"
#include "game/GameClasses.h"
#include "platform/ui/ScrollView.h"
#include "protocol/pvp/CrossServerKings.h"
#include "protocol/pvp/KingsFight.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/kingwar/KingWarClasses.h"
#include "pvp/kingwar/KingWarViews.h"

namespace tk::test {
namespace {

using namespace com::varn::pvp::kingwar;

// Order in which the expectations spell out a request, after its own id. {82, 7, 4, 104, 100, 11}
// reads as request 82 with reqType 7, match 4, fighter 104, 100 copper and server 11. Reordering
// the names shifts the columns of the expected rows.
const std::vector<std::string> kKingFields = {"reqType", "against_id", "bet_user_id", "bet_money", "bet_user_server_id"};

// resType decides where the reply lands: in these tests 0 opens the sign-up, 1 the bracket and 8
// the champion, while 2, 3 and 4 fill the information tabs of those numbers. kind is 0 for the
// plain war and 1 for the cross-server one. Both are narrowed to a byte, so arguments have to stay
// within 0 to 255.
std::shared_ptr<msg::KingsFightResponse> reply(int resType, int kind = 0) {
    auto r = std::make_shared<msg::KingsFightResponse>();
    r->setResType(static_cast<std::uint8_t>(resType));
    r->setKings_fight_type(static_cast<std::uint8_t>(kind));
    return r;
}

// state names the winner: 0 reads as the left side, 张飞, and 1 as the right side, 马超. A fightId of
// 0 makes a row that cannot be replayed.
std::shared_ptr<msg::KingsFightLogResponse> fight(const std::string& round, int state, int fightId) {
    auto l = std::make_shared<msg::KingsFightLogResponse>();
    l->setFight_name(round);
    l->setUser_name("张飞");
    l->setTarget_name("马超");
    l->setState(static_cast<std::uint8_t>(state));
    l->setFight_id(fightId);
    return l;
}

std::shared_ptr<std::vector<std::shared_ptr<msg::KingsFightLogResponse>>> fights(
    std::vector<std::shared_ptr<msg::KingsFightLogResponse>> list) {
    return std::make_shared<std::vector<std::shared_ptr<msg::KingsFightLogResponse>>>(std::move(list));
}

// The rows read isBet as 0 for no betting, 1 for betting open and 2 for a bet already placed. Once
// finished is set the button leads to the fight report instead, and state 2 means the second
// fighter won.
struct Match {
    int against;
    bool finished;
    int state = 0;
    int isBet = 0;
};

// Both fighters are derived from the match number, so expected ids can be worked out by hand:
// match 4 sets 甲4 with id 104 against 乙4 with id 204. The round picks the bracket node, 4 giving
// KingWarRound4. A state of 2 is the final one, in which the tip is hidden.
std::shared_ptr<msg::KingsFightResponse> bracket(int round, int kind, const std::vector<Match>& matches, int state = 1) {
    auto r = reply(1, kind);
    r->setFight_propress(static_cast<std::uint8_t>(round));
    r->setTitle("第" + std::to_string(round) + "轮");
    r->setContent("押注截止于20:00");
    r->setState(static_cast<std::uint8_t>(state));
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::KingsFightTableResponse>>>();
    for (const auto& m : matches) {
        auto t = std::make_shared<msg::KingsFightTableResponse>();
        t->setAgainst_id(m.against);
        t->setUser_id(100 + m.against);
        t->setUser_name("甲" + std::to_string(m.against));
        t->setTarget_user_id(200 + m.against);
        t->setTarget_name("乙" + std::to_string(m.against));
        t->setIsFinish(m.finished);
        t->setState(static_cast<std::uint8_t>(m.state));
        t->setIsBet(static_cast<std::uint8_t>(m.isBet));
        t->setUser_icon(m.against);
        list->push_back(t);
    }
    r->setKingsFightList(list);
    return r;
}

class KingWarTest : public PvpTest {
protected:
    // The base version is not called, so this hook adds just these two groups. A class from
    // another group has to be registered here or by the fixture's set-up.
    void registerClasses(platform::res::ComponentClasses& classes) override {
        com::varn::game::registerGameClasses(classes);
        com::varn::pvp::kingwar::registerKingWarClasses(classes);
    }
    // Null when no such screen is open, which the tests use to prove both opening and closing. The
    // id matters as much as T, because the two kinds of war show the same script under different
    // screen ids.
    template <class T>
    T* screen(int id) {
        return sm->getSceneViewer<T>(id);
    }
    // Reading empties the queue, so a call returns what was sent since the last read. An
    // expectation with one row therefore also proves that nothing else went out. A bare sent() in
    // the tests discards what came before.
    std::vector<std::vector<int>> kingRequests() { return sentAs(kKingFields); }
    static bool draggable(const platform::ui::Label& label) {
        return label.node().getComponent<platform::ui::DragContents>() != nullptr;
    }
};

TEST_F(KingWarTest, TheSignUpOpensForItsKindAndSendsUnderTheRequestIdOfTheKind) {
    struct Case {
        int kind, screenId, requestId;
    } cases[] = {{0, screens::kKingsSignUp, 80}, {1, screens::kCrossKingsSignUp, 82}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Progress 1 with state 0 is an open sign-up the player has not joined; progress 2 with
        // state 1, further down, is the same player signed up.
        auto r = reply(0, c.kind);
        r->setFight_propress(1);
        r->setState(0);
        r->setTitle("王者争霸报名");
        r->setContent("报名截止于周五");
        receive(173, r);
        auto* signUp = screen<KingSignUpViewScript>(c.screenId);
        ASSERT_NE(signUp, nullptr);
        EXPECT_EQ(signUp->labelTitle->text, "王者争霸报名");
        EXPECT_EQ(signUp->labelTip1->text, "报名期间可报名参加王者争霸");
        EXPECT_EQ(signUp->labelTip2->text, "报名截止于周五");
        tap("KingSignUp/BtnSignUp");
        EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{c.requestId, 1, 0, 0, 0, 0}}));

        // Signed up: the button goes off with its text and sends nothing more.
        r = reply(0, c.kind);
        r->setFight_propress(2);
        r->setState(1);
        receive(173, r);
        // The second reply has to refresh the screen already open, since signUp still points at
        // the script found after the first one.
        EXPECT_FALSE(signUp->buttonSignUp->enabled());
        EXPECT_EQ(signUp->labelSignUp->text, "已报名");
        tap("KingSignUp/BtnSignUp");
        EXPECT_TRUE(sent().empty());
        // Both kinds are tapped through the same node path, so the first screen must be gone
        // before the second one opens. The two frames let the closing finish.
        signUp->OnBack();
        app->stepFrames(2);
    }
}

TEST_F(KingWarTest, AWarUnderWayHidesTheSignUpAndItsButtonShowsTheFightLogs) {
    // resType 12 opens the sign-up screen too, but in the form for a war already running.
    auto r = reply(12, 1);
    r->setFight_propress(2);
    receive(173, r);
    auto* signUp = screen<KingSignUpViewScript>(screens::kCrossKingsSignUp);
    ASSERT_NE(signUp, nullptr);
    EXPECT_FALSE(signUp->buttonSignUp->node().activeSelf());
    EXPECT_FALSE(signUp->labelTip1->node().activeSelf());
    // In this state operation 1 opens the information screen straight on tab 3, the fight logs.
    // The kind carries over from the sign-up, hence request 82 and the cross-server title.
    signUp->OnKingOperation(1);
    app->stepFrames(2);
    auto* info = screen<KingWarInfoViewScript>(screens::kKingsInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ResType(), 3);
    EXPECT_EQ(info->labelTitle->text, "跨服王者争霸");
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{82, 3, 0, 0, 0, 0}}));
}

TEST_F(KingWarTest, TheInformationTabsAskOnceKeepWhatCameAndDrawOnlyTheShownTab) {
    auto r = reply(0, 0);
    r->setFight_propress(1);
    r->setState(0);
    receive(173, r);
    // The reward button opens the information screen on tab 2. Tabs 2, 3 and 4 ask with their own
    // number as reqType, and the answer carries the same number as resType, which is how it finds
    // its tab.
    tap("KingSignUp/BtnReward");
    auto* info = screen<KingWarInfoViewScript>(screens::kKingsInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->labelTitle->text, "王者争霸");
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 2, 0, 0, 0, 0}}));
    auto tips = reply(2);
    tips->setContent("冠军：元宝5000");
    receive(173, tips);
    EXPECT_EQ(info->labelKingSignUpReward->text, "冠军：元宝5000");
    EXPECT_TRUE(draggable(*info->labelKingSignUpReward));

    tap("KingWarInfo/Tabs/Tab4");
    EXPECT_FALSE(draggable(*info->labelKingSignUpReward)) << "a new tab drops the drag set-up";
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 4, 0, 0, 0, 0}}));
    tap("KingWarInfo/Tabs/Tab4");
    EXPECT_TRUE(sent().empty()) << "the tab shown does nothing";

    tap("KingWarInfo/Tabs/Tab5");
    // Tab 5's own request is dropped here, so the empty check after the next two taps speaks for
    // tabs 4 and 2 alone.
    sent();
    auto bets = reply(4);
    bets->setBetList(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "c"}));
    receive(173, bets);
    EXPECT_FALSE(info->labelKingSignUpReward->node().activeSelf()) << "a reply for another tab is kept, not drawn";
    tap("KingWarInfo/Tabs/Tab4");
    EXPECT_TRUE(info->labelKingSignUpReward->node().activeSelf());
    // Bets are drawn back to front with a blank line between them, so the last entry of the reply,
    // c, comes out on top.
    EXPECT_EQ(info->labelKingSignUpReward->text, "c\n\nb\n\na");
    // Tabs 2 and 4 share one label, so going back has to write the kept text again; otherwise the
    // bets would still be showing.
    tap("KingWarInfo/Tabs/Tab2");
    EXPECT_EQ(info->labelKingSignUpReward->text, "冠军：元宝5000");
    EXPECT_TRUE(sent().empty()) << "kept tabs are not asked again";

    tap("KingWarInfo/Tabs/Tab3");
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 3, 0, 0, 0, 0}}));
    // The same two fights arrive twice. Rows that were appended would number four, and the grid's
    // child count further down catches old nodes left behind even if the row list is right.
    for (int i = 0; i < 2; ++i) {
        auto logs = reply(3);
        logs->setKingsFightLogList(fights({fight("第一轮", 0, 31), fight("第二轮", 1, 32)}));
        receive(173, logs);
    }
    ASSERT_EQ(info->Rows().size(), 2u) << "a second reply replaces the rows";
    // Rows run in reverse order of the reply: the second fight, with id 32, is row 0. The replay
    // below must therefore ask for 32 and not 31.
    EXPECT_EQ(info->Rows()[0]->LabelChangCi->text, "第二轮");
    EXPECT_EQ(info->Rows()[0]->LabelJieGuo->text, "右方胜");
    EXPECT_EQ(info->Rows()[1]->LabelDuiShou->text, "张飞 VS 马超");
    EXPECT_EQ(info->Rows()[1]->LabelJieGuo->text, "左方胜");
    EXPECT_EQ(info->LGrid->node().children().size(), 2u);
    info->Rows()[0]->OnFight();
    EXPECT_EQ(sentAs({"id", "rerun_type"}), (std::vector<std::vector<int>>{{23, 32, 0}}));
}

TEST_F(KingWarTest, ABetStartsOnTheFirstStakeAndFighterAndTheButtonsChangeIt) {
    struct Case {
        const char* what;
        // Presses 2 and 3 take the second and third stake, 4 and 5 the first and second fighter,
        // and 9 confirms. {5, 4, 2, 9} goes to fighter 204, returns to 104, raises the stake from
        // 100 to 200 and bets. The server follows the fighter, so it ends on 11.
        std::vector<int> presses;
        std::vector<int> request;  // id, reqType, against, bet user, money, server
        const char* choice;        // what the screen says the confirm button bets
    } cases[] = {
        {"confirm at once", {9}, {82, 7, 4, 104, 100, 11}, "押 甲4 胜，押注100铜钱"},
        {"third stake on the second fighter", {3, 5, 9}, {82, 7, 4, 204, 300, 12}, "押 乙4 胜，押注300铜钱"},
        {"back to the first fighter", {5, 4, 2, 9}, {82, 7, 4, 104, 200, 11}, "押 甲4 胜，押注200铜钱"},
    };
    setProperty(Property::money, 52300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // isBet 1 is what makes the row's button lead to the bet screen. The bracket is sent again
        // for each case because the bet before it has closed that screen.
        receive(173, bracket(4, 1, {{4, false, 0, 1}}));
        tap("KingWarRank/KingWarRound4/Row0/BtnMatch");
        auto* bet = screen<KingWarBetViewScript>(screens::kKingWarBetViewScript);
        ASSERT_NE(bet, nullptr);
        // Opening the screen asks for the details of match 4 with reqType 6, naming the first
        // fighter and leaving money and server at 0. The stakes and servers become known with
        // response 174.
        EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{82, 6, 4, 104, 0, 0}}));
        auto m = std::make_shared<msg::BetMsgResponse>();
        m->setAgainst_id(4);
        m->setUser_id(104);
        m->setUser_name("甲4");
        m->setUser_level(60);
        m->setUser_fighting_capacity(88000);
        // Prices are counted in 万, and 10000万 make 1亿, so 12345 splits into 1亿 and 2345万, while
        // the opponent's 500 stays below the split.
        m->setBody_price(12345);
        m->setUser_server_id(11);
        m->setTarget_user_id(204);
        m->setTarget_name("乙4");
        m->setTarget_body_price(500);
        m->setTarget_user_server_id(12);
        m->setBet_money_one(100);
        m->setBet_money_two(200);
        m->setBet_money_three(300);
        receive(174, m);
        EXPECT_EQ(bet->labelInfos[1]->text, "等级：60");
        EXPECT_EQ(bet->labelInfos[2]->text, "战力：88000");
        EXPECT_EQ(bet->labelInfos[3]->text, "身价：1亿2345万");
        EXPECT_EQ(bet->labelInfos[7]->text, "身价：500万");
        // Each stake button reads its stake, and the player's own copper stands beside them.
        for (auto [button, stake] : std::vector<std::pair<std::string, std::string>>{
                 {"BtnStake1/Label", "100"}, {"BtnStake2/Label", "200"}, {"BtnStake3/Label", "300"}}) {
            platform::Node* caption = bet->node().find(button);
            ASSERT_NE(caption, nullptr) << button;
            auto* label = caption->getComponent<platform::ui::Label>();
            ASSERT_NE(label, nullptr) << button;
            EXPECT_EQ(label->text, stake) << button;
        }
        ASSERT_TRUE(bet->labelMoney);
        EXPECT_EQ(bet->labelMoney->text, "我的铜钱：52300");
        ASSERT_TRUE(bet->labelChoice);
        // The choice text is compared just before 9 is pressed, because that press sends the bet
        // and closes the screen. After the loop, bet must not be used again.
        for (int k : c.presses) {
            if (k == 9) {
                EXPECT_EQ(bet->labelChoice->text, c.choice);
            }
            bet->OnBetOperation(k);
        }
        auto sentNow = sentAs(kKingFields);
        ASSERT_EQ(sentNow.size(), 1u);
        EXPECT_EQ(sentNow[0], c.request);
        app->stepFrames(2);
        EXPECT_EQ(screen<KingWarBetViewScript>(screens::kKingWarBetViewScript), nullptr) << "a bet closes the screen";
    }
    // Edges of the split: 20000 is a whole number of 亿 and drops the 万 part, while 0 still prints
    // a figure instead of an empty text.
    for (auto [value, want] : std::vector<std::pair<int, std::string>>{
             {12345, "1亿2345万"}, {20000, "2亿"}, {10000, "1亿"}, {500, "500万"}, {0, "0万"}})
        EXPECT_EQ(KingWarBetViewScript::PriceEndTips(value), want) << value;
}

TEST_F(KingWarTest, TheBracketKeepsOneComponentPerRoundAndItsRowsShowTheMatches) {
    receive(173, bracket(4, 0, {{1, false}, {2, false}, {3, false}, {4, false}}));
    auto* rank = screen<KingWarRankViewScript>(screens::kKingsMatchTable);
    ASSERT_NE(rank, nullptr);
    // Kept to compare addresses later: a second reply for round 4 must reuse this component, while
    // round 5 brings a node of its own.
    KingWarRankListScript* first = rank->bracket();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->node().name(), "KingWarRound4");
    EXPECT_EQ(rank->labelTitle->text, "第4轮");
    EXPECT_EQ(rank->labelTip->text, "押注截止于20:00");
    // Only match 1 changes, to finished, and that alone turns the button of its row into the
    // report button, 战报.
    receive(173, bracket(4, 0, {{1, true, 1}, {2, false}, {3, false}, {4, false}}));
    EXPECT_EQ(rank->bracket(), first) << "the same round refreshes in place";
    EXPECT_EQ(first->rankPlayers[0]->labelButtonName->text, "战报");
    receive(173, bracket(5, 0, {{5, false}, {6, false}}, 2));
    ASSERT_NE(rank->bracket(), nullptr);
    EXPECT_EQ(rank->bracket()->node().name(), "KingWarRound5");
    EXPECT_FALSE(rank->labelTip->node().parent()->activeSelf()) << "the final state hides the tip";
    // Kind 1 opens its own table under another screen id, even though the table of kind 0 was not
    // closed.
    receive(173, bracket(5, 1, {{5, false}}));
    auto* cross = screen<KingWarRankViewScript>(screens::kCrossKingsMatchTable);
    ASSERT_NE(cross, nullptr);
    // The cross-server table places its own copy of the round's bracket.
    ASSERT_NE(cross->bracket(), nullptr);
    EXPECT_EQ(cross->bracket()->node().name(), "KingWarRound5");
    // Climbs from the bracket towards the root and stops at the cross-server screen. If the
    // bracket hung under the other table, the climb would end on null and the comparison would
    // fail.
    const platform::Node* holder = &cross->bracket()->node();
    while (holder && holder != &cross->node()) holder = holder->parent();
    EXPECT_EQ(holder, &cross->node()) << "the bracket sits in the cross-server table";

    // Eight rows and six matches: the two rows without a match show nothing stale.
    for (int id : {screens::kKingsMatchTable, screens::kCrossKingsMatchTable})
        if (auto* open = screen<KingWarRankViewScript>(id)) {
            // Both tables are closed first, so the rank pointer above is stale from here on and is
            // fetched again after the next reply.
            open->OnBack();
            app->stepFrames(2);
        }
    // The first three matches cover the button's forms: finished and won by the second fighter,
    // open without betting, and open with a bet placed.
    receive(173, bracket(3, 0, {{1, true, 2}, {2, false, 0, 0}, {3, false, 0, 2}, {4, false}, {5, false}, {6, false}}));
    rank = screen<KingWarRankViewScript>(screens::kKingsMatchTable);
    ASSERT_NE(rank, nullptr);
    const auto& rows = rank->bracket()->rankPlayers;
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->node().activeSelf(), i < 6) << i;

    const auto& won = *rows[0];
    // The expected colours are read from the row itself, so a change of its palette does not break
    // the test. With state 2 the first fighter's name is grey, and the winner gets the green name
    // and the mint background.
    const platform::Color grey = won.successColorL, mint = won.successColorS, white{1, 1, 1, 1};
    EXPECT_EQ(won.labelPlayerName->color, grey);
    EXPECT_EQ(won.labelTargetName->color, KingWarRankItemScript::kGreen);
    EXPECT_EQ(won.spriteBackground[0]->color, white);
    EXPECT_EQ(won.spriteBackground[1]->color, mint);
    EXPECT_EQ(won.spritePlayerIcon->spriteName, "1");
    EXPECT_TRUE(won.buttonBet->enabled());
    EXPECT_EQ(rows[1]->labelButtonName->text, "押注");
    EXPECT_FALSE(rows[1]->buttonBet->enabled());
    EXPECT_EQ(rows[2]->labelButtonName->text, "已押注");
    sent();

    // Calling the handler directly goes past the disabled button, so this shows that the handler
    // itself turns the press away.
    rows[1]->OnFight();
    EXPECT_TRUE(sent().empty()) << "an open match without betting does nothing";
    rows[0]->OnFight();
    app->stepFrames(2);
    auto* log = screen<KingWarFightLogViewScript>(screens::kKingsFightLog);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 13, 1, 0, 0, 0}}));
    // Three fights, then one: rows piling up would give four. The single fight of the second reply
    // has id 0, which the replay check below depends on.
    for (auto& logs : {fights({fight("一", 0, 41), fight("二", 1, 42), fight("三", 0, 43)}), fights({fight("四", 1, 0)})}) {
        auto r = reply(13);
        r->setKingsFightLogList(logs);
        receive(173, r);
    }
    ASSERT_EQ(log->Rows().size(), 1u) << "only the second reply's rows";
    EXPECT_EQ(log->grid->node().children().size(), 1u);
    log->Rows()[0]->OnFight();
    EXPECT_TRUE(sent().empty()) << "a fight without an id is not replayed";
    log->OnBack();

    // Operation 6 switches between the halves of the bracket: going to the lower half asks with
    // reqType 11, coming back with 10. The queue is read once at the end, so the order of the two
    // requests is checked as well.
    rank->OnOperation(6);
    EXPECT_EQ(rank->labelRank->text, "下半区");
    rank->OnOperation(6);
    EXPECT_EQ(rank->labelRank->text, "上半区");
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 11, 0, 0, 0, 0}, {80, 10, 0, 0, 0, 0}}));
}

TEST_F(KingWarTest, TheChampionIsWorshippedAndOpensTheHistoryOfPastKings) {
    auto r = reply(8, 0);
    r->setTitle("第三届王者");
    auto m = std::make_shared<msg::KingsMoBaiResponse>();
    // The worship request carries this id in its bet_user_id field, which is why 7 stands in the
    // fourth column of the expected row.
    m->setUser_id(7);
    m->setUser_name("刘备");
    m->setIcon(3);
    m->setSecend_user_id(0);
    m->setSecend_user_name("曹操");
    m->setSecend_icon(4);
    m->setMobai_times(12);
    m->setAward_str("膜拜可得铜钱1000");
    m->setIsCan(true);
    r->setKingsMoBaiResponse(m);
    receive(173, r);
    auto* champion = screen<KingChampionViewScript>(screens::kKingsChampion);
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(champion->labelTitle->text, "第三届王者");
    EXPECT_EQ(champion->labelChampionName->text, "刘备");
    EXPECT_EQ(champion->labelMb1Num->text, "已被膜拜12次");
    EXPECT_EQ(champion->labelViewTips->text, "膜拜可得铜钱1000");
    EXPECT_EQ(champion->spriteRunnerUpIcon->spriteName, "4");
    EXPECT_TRUE(champion->buttonMB->enabled());
    tap("KingChampion/BtnWorship");
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 8, 0, 7, 0, 0}}));

    // Operation 5 looks up the champion and 6 the runner-up. The single message comes from the
    // first; the second stops quietly on id 0, so no player viewer opens.
    champion->OnOperation(5);
    champion->OnOperation(6);
    app->stepFrames(2);
    EXPECT_EQ(tips->messages, std::vector<std::string>{"不能查看自己"}) << "one's own profile; the runner-up 0 does nothing";
    EXPECT_EQ(sm->getSceneViewer(screens::kPlayerViewer), nullptr);

    // r still holds m, so changing m here changes what the next reply says without building a new
    // one.
    m->setIsCan(false);
    m->setMobai_times(13);
    receive(173, r);
    EXPECT_FALSE(champion->buttonMB->enabled());
    EXPECT_EQ(champion->labelButton->text, "已膜拜");
    EXPECT_EQ(champion->labelMb1Num->text, "已被膜拜13次");

    tap("KingChampion/BtnHistory");
    auto* history = screen<KingHistoryViewScript>(screens::kKingsHistory);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(kingRequests(), (std::vector<std::vector<int>>{{80, 9, 0, 0, 0, 0}}));
    // The two counts sit on either side of the limit for dragging: 12 lines stay fixed, 13 can be
    // dragged. The reply runs from the first king to the latest and the text from the latest to
    // the first, so 第13届 heads the second pass.
    for (std::size_t count : {12u, 13u}) {
        auto h = reply(9);
        auto kings = std::make_shared<std::vector<std::shared_ptr<msg::KingsResponse>>>();
        for (std::size_t i = 1; i <= count; ++i) {
            auto k = std::make_shared<msg::KingsResponse>();
            k->setFight_times("第" + std::to_string(i) + "届");
            k->setUser_name("王" + std::to_string(i));
            kings->push_back(k);
        }
        h->setKingsList(kings);
        receive(173, h);
        const std::string& text = history->labelHistory->text;
        EXPECT_EQ(text.substr(0, text.find('\n')), "第" + std::to_string(count) + "届:王" + std::to_string(count));
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), "第1届:王1");
        EXPECT_EQ(draggable(*history->labelHistory), count == 13) << count;
    }
    // This reply carries no kings at all. Searching backwards from position 0 asks whether the
    // text still starts with the 13th king.
    receive(173, reply(9));
    EXPECT_EQ(history->labelHistory->text.rfind("第13届:王13", 0), 0u) << "an empty list changes nothing";
}

TEST_F(KingWarTest, TheCrossServerKingsFightRowNamesTheOpponentAndReplaysUnderItsOwnRequest) {
    // The id is larger than 32 bits can hold (4294967295), so a narrowed comparison would miss the
    // king. When the log's user is the king, the row names the target, 乙; for user 42 it names
    // that user, 甲.
    KingFightLogItem::kingLongId = 5000000000LL;
    auto& row = app->app().scene().createRoot("Row").addComponent<KingFightLogItem>();
    auto& name = app->app().scene().createRoot("Name").addComponent<platform::ui::Label>();
    // The row is built without a prefab, so its label has to be linked by hand before setResponse
    // writes to it.
    row.mLabelTargetName = &name;
    for (auto [userId, want] : std::vector<std::pair<std::int64_t, std::string>>{{5000000000LL, "乙"}, {42, "甲"}}) {
        auto l = std::make_shared<msg::NewCrossServerKingsFightLogResponse>();
        l->setUser_id(userId);
        l->setUser_name("甲");
        l->setTarget_name("乙");
        l->setFight_id(77);
        row.setResponse(l);
        EXPECT_EQ(name.text, want) << userId;
    }
    sent();
    row.OnLookLog();
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 97);
    // The default of -1 makes a missing field fail the check instead of passing for a real value.
    EXPECT_EQ(requests[0].fields.value("type", -1), 6);
    EXPECT_EQ(requests[0].fields.value("fight_id", -1), 77);
    EXPECT_FALSE(requests[0].fields.contains("user_id"));
    EXPECT_FALSE(requests[0].fields.contains("war_zone"));
    // The id is static and outlives the test, so it is cleared for whatever runs next in the
    // process.
    KingFightLogItem::kingLongId = 0;
}

}  // namespace
}  // namespace tk::test
