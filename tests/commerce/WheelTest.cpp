// The prize wheels opened as their screens: the pointer's spin to the server's sector, the
// award wheel's spins and the lottery wheel's paid spins, prizes and rankings as the player
// sees them.

#include <cmath>

#include "CommerceFixture.h"
#include "commerce/WheelAwardScript.h"
#include "commerce/WheelLotteryScript.h"
#include "commerce/WheelSpin.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/CommerceTargets.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ScrollView.h"
#include "protocol/items/Hint.h"

namespace tk::test {
namespace {

using com::varn::commerce::TurntableAwardScript;
using com::varn::commerce::TurntableRankViewScript;
using com::varn::commerce::TurntableViewScript;
using com::varn::commerce::WheelSpin;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::dialog::DialogManager;
namespace tg = com::varn::manager::targets;

// Checks the wheels from the step arithmetic up to whole screens. WheelTest gives the screens an
// in-memory store, a dialog queue that is only read, and a fixed random seed. The award and
// lottery fixtures open their screen, take the opening state request off the record, and pass
// hand-made responses in through hand(), which runs a frame afterwards. Tests then tap buttons,
// let time pass and compare the recorded requests, dialogs, tips and pointer angle. Reading the
// requests also empties the record, so the order of those checks matters.
TEST(WheelSpinTest, TheFirstStepReachesTheNextSectorBoundary) {
    struct Case {
        float rest;
        float step;
    };
    // The pointer turns towards negative angles, and the step brings it to the next multiple of
    // 45: from -100 it takes 35 to reach -135, and from -370 also 35 to reach -405. A pointer
    // already on a boundary, such as 0 or -90, gets 15 instead.
    for (const Case& c : {Case{0, 15}, Case{-100, 35}, Case{-90, 15}, Case{-44, 1}, Case{-370, 35}, Case{-359, 1}})
        EXPECT_EQ(WheelSpin::firstStep(c.rest), c.step) << c.rest;
    // One more turn plus the result's sectors once the pointer is at the top.
    EXPECT_EQ(WheelSpin::stepsForSector(0), 360);
    // Sectors count from 0, so 7 is the last of the eight and takes 360 + 315 = 675 steps.
    EXPECT_EQ(WheelSpin::stepsForSector(7), 360 + 45 * 7);
}

// The sector (from 0) under a pointer angle: sector i lies between -45i and -45(i+1).
int sectorAt(float z) {
    // fmod keeps the sign of z, so whole turns drop out: -725 leaves -5, which is sector 0. An
    // angle given as 290 leaves a positive remainder and is moved down to -70, which is sector 1.
    float a = std::fmod(z, 360.0f);
    if (a > 0) a -= 360;
    // -100 gives 100 / 45 = 2.2, so sector 2; an exact -45 already counts as sector 1. A tiny
    // positive remainder can round to -360 after the subtraction and give 8, which the modulo
    // turns back into 0.
    return static_cast<int>(std::floor(-a / 45.0f)) % 8;
}

// Shared ground for both wheels. The dialog manager, player manager and store hook are reached
// globally, so each test starts from fresh ones and leaves nothing behind for the next.
class WheelTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        // Dialogs stay in the queue, where the tests read them.
        DialogManager::reset();
        auto env = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        env->setSkipDialog(true);
        DialogManager::instance().setEnvironment(env);
        PlayerManager::resetInstance();
        // The hook receives a pointer to this fixture's own store, so TearDown has to reset it
        // before the fixture goes away.
        com::varn::data::cache::CacheHooks::store.install(&store);
        com::varn::manager::Utils::seed(7);
    }
    void TearDown() override {
        com::varn::data::cache::CacheHooks::store.reset();
        DialogManager::reset();
        PlayerManager::resetInstance();
        CommerceTest::TearDown();
    }
    // The wheel requests queued since the last call, as (request id, type).
    std::vector<std::pair<int, int>> wheelRequests() {
        // Calling this takes the requests off the record, so a bare call serves to discard them.
        // Requests with other ids are listed too, which makes a comparison fail on an unexpected
        // one.
        std::vector<std::pair<int, int>> out;
        // Request 91, the award wheel's, carries its type in reqType, while the others are read
        // from type. A missing field shows up as -1.
        for (const auto& r : sent())
            out.emplace_back(r.id, r.id == 91 ? r.fields.value("reqType", -1) : r.fields.value("type", -1));
        return out;
    }
    // Reads the queue without emptying it; a dialog stays there until confirmDialog clears it.
    std::vector<std::string> dialogs() {
        std::vector<std::string> out;
        for (const auto& item : DialogManager::instance().items()) out.push_back(item->content);
        return out;
    }
    // The confirm button of the first queued dialog, as the dialog view presses it.
    void confirmDialog(bool checked) {
        auto items = DialogManager::instance().items();
        ASSERT_FALSE(items.empty());
        // The item is held here on its own so that it can still be used after the queue is
        // cleared.
        auto item = items.front();
        // Clearing comes before the message is sent, so a dialog queued by the receiver's handler
        // would remain for the test to see.
        DialogManager::instance().clear();
        platform::Arg arg;
        // The checkbox state travels only with dialogs that have a selection callback. For the
        // others the argument stays empty and `checked` has no effect.
        if (item->CallbackSelection) arg = platform::Arg(checked);
        ASSERT_NE(item->eventReceiver.get(), nullptr);
        platform::sendMessage(*item->eventReceiver.get(), item->applyFunctionName, arg);
        app->step();
    }
    // Runs until the pointer rests, at most `seconds`.
    template <class S>
    void untilRest(S& screen, double seconds) {
        // Stops early once the pointer rests, but also returns when the time is used up with the
        // pointer still turning. Callers that depend on rest have to check IsStartLottery()
        // themselves.
        for (double t = 0; t < seconds && screen.spin().IsStartLottery(); t += 0.05) app->advance(0.05);
    }
    platform::store::MemoryKeyValueStore store;
};

// ---- the award wheel

std::shared_ptr<msg::TurntableResponse> tableState(int times, int maxTimes, int last) {
    auto r = std::make_shared<msg::TurntableResponse>();
    // Type 0 marks a full state, as against the spin result that tableResult builds with type 1.
    r->setRespType(0);
    // Nine texts for eight sectors: the last one is surplus, and the labels have to cope with a
    // list longer than the wheel.
    r->setAwardList(std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"铜钱1000", "元宝10", "体力5", "粮草500", "铜钱5000", "元宝50", "将魂20", "元宝100", "多余"}));
    // `last` counts from 1: 2 means the second sector. With 0 there is no earlier result, and the
    // spin button sends its request without asking first.
    r->setResualt(last);
    r->setTimes(times);
    r->setMaxTimes(maxTimes);
    return r;
}

// The answer to a spin, with the sector counted from 1, so 6 lands in sector 5 of sectorAt(). It
// carries no prize list and no maximum; the screen has to keep those from the state it got before.
std::shared_ptr<msg::TurntableResponse> tableResult(int sector1, int times) {
    auto r = std::make_shared<msg::TurntableResponse>();
    r->setRespType(1);
    r->setResualt(sector1);
    r->setTimes(times);
    return r;
}

class AwardWheelTest : public WheelTest {
protected:
    TurntableAwardScript* openWheel() {
        auto* s = open<TurntableAwardScript>(screens::kTurntableAwardScript);
        // This also takes the opening request off the record, so later checks see only what the
        // test itself causes. It is an EXPECT because the function returns a value; callers check
        // the pointer for null.
        EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{91, 0}})) << "the state is asked for at the start";
        return s;
    }
    void hand(std::shared_ptr<msg::TurntableResponse> r) {
        // The response goes in through the target interface found by scene id, not through the
        // screen class, so the lookup is tested along with the screen.
        auto* target = sm->getSceneViewer<tg::ITurntableAwardScript>(screens::kTurntableAwardScript);
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(r));
        app->step();
    }
};

TEST_F(AwardWheelTest, ASpinTurnsToTheServersSectorAndCountsTheSpin) {
    TurntableAwardScript* s = openWheel();
    ASSERT_NE(s, nullptr);
    for (auto& l : s->labelAwards) EXPECT_EQ(l->text, "");
    hand(tableState(1, 3, 0));
    EXPECT_EQ(s->labelAwards[0]->text, "铜钱1000");
    EXPECT_EQ(s->labelAwards[7]->text, "元宝100");
    EXPECT_EQ(s->labelAwardNum->text, "1/3");

    tap("TurntableAward/BtnSpin");  // the tap helper runs 1 s on
    // Exactly one spin request has gone out, and a second later the pointer is still turning
    // because no result has come.
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{91, 1}}));
    ASSERT_TRUE(s->spin().IsStartLottery());
    tap("TurntableAward/BtnSpin");
    EXPECT_TRUE(wheelRequests().empty()) << "a tap while the pointer turns spends no spin";

    hand(tableResult(6, 2));
    untilRest(*s, 10);
    ASSERT_FALSE(s->spin().IsStartLottery());
    const float z = s->spin().pointAngleZ();
    EXPECT_EQ(sectorAt(z), 5) << z;
    // Measures how far the pointer stands past the start of its sector: -232 leaves -7, so 7
    // degrees in. The accepted 5 to 10 keeps it clear of the boundary, where the winner would be
    // unclear.
    const float into = -std::fmod(z, 45.0f);
    EXPECT_GE(into, 5);
    EXPECT_LE(into, 10);
    // The 2 comes from the result and the 3 from the earlier state.
    EXPECT_EQ(s->labelAwardNum->text, "2/3");
    // The winner's label pulses, then the pulse goes.
    EXPECT_NE(s->labelAwards[5]->node().getComponent<platform::tween::TweenScale>(), nullptr);
    app->advance(1.0);
    // The pulse is a component on the label's node, so its absence after a second shows that it
    // was removed and not merely finished.
    EXPECT_EQ(s->labelAwards[5]->node().getComponent<platform::tween::TweenScale>(), nullptr);
}

TEST_F(AwardWheelTest, TheSpinButtonRefusesWithoutSpinsAndAsksAgainAfterAResult) {
    TurntableAwardScript* s = openWheel();
    ASSERT_NE(s, nullptr);
    tap("TurntableAward/BtnSpin");
    EXPECT_TRUE(wheelRequests().empty()) << "nothing is known before the state";

    // With 3 of 3 spins used, the tap gives only a tip: no dialog and no request, even though
    // there is a last result.
    hand(tableState(3, 3, 2));
    tap("TurntableAward/BtnSpin");
    EXPECT_EQ(tips->messages, std::vector<std::string>{"转盘次数已用完"});
    EXPECT_TRUE(wheelRequests().empty());
    // The pointer rests inside the last result's sector.
    EXPECT_EQ(sectorAt(s->tranRewardPointer->localEulerAngles().z), 1);

    // One spin of three is used and the last result is sector 2, so the button asks before it
    // spends another.
    hand(tableState(1, 3, 2));
    tap("TurntableAward/BtnSpin");
    EXPECT_EQ(dialogs(), std::vector<std::string>{"上次的奖励已发放,确定再转一次吗?"});
    EXPECT_TRUE(wheelRequests().empty()) << "the dialog comes first";
    // An unchecked box still confirms; the spin request goes out all the same.
    confirmDialog(false);
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{91, 1}}));
    EXPECT_TRUE(s->spin().IsStartLottery());
}

TEST_F(AwardWheelTest, TheResultIsPlacedOnlyAfterTheMinimumSpinAndALostResultStopsThePointer) {
    TurntableAwardScript* s = openWheel();
    ASSERT_NE(s, nullptr);
    hand(tableState(0, 5, 0));
    // The app's own tap is used because the fixture's helper runs for a second, which would
    // already use up the minimum spin time under test.
    ASSERT_EQ(app->tap("UI Root/TurntableAward/BtnSpin"), "");
    wheelRequests();
    app->advance(0.3);
    // The result arrives about 0.3 s into the spin; with the next 0.6 s the pointer has turned for
    // roughly 0.9 s, just short of the minimum.
    hand(tableResult(1, 1));
    app->advance(0.6);  // past several tops, before the first second
    // Step() stays at -1 until the result has been placed, and counts from 0 afterwards.
    EXPECT_EQ(s->spin().Step(), -1) << "not placed before the minimum spin time";
    // Small steps catch the moment of placing; the loop ends as soon as Step() leaves -1, or after
    // 0.6 s.
    for (double t = 0; t < 0.6 && s->spin().Step() < 0; t += 0.02) app->advance(0.02);
    EXPECT_GE(s->spin().Step(), 0) << "placed after it, at the next top";
    untilRest(*s, 10);
    EXPECT_EQ(sectorAt(s->spin().pointAngleZ()), 0);

    // No answer at all: the pointer stops by itself and the wheel spins again.
    hand(tableState(1, 5, 0));
    // The fresh state names no last result, so this tap starts a spin directly instead of queueing
    // the dialog.
    ASSERT_EQ(app->tap("UI Root/TurntableAward/BtnSpin"), "");
    app->advance(0.6);
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{91, 1}}));
    ASSERT_TRUE(s->spin().IsStartLottery());
    // After about 8.6 s without an answer the pointer still turns; it has to give up within the
    // next 4 s.
    app->advance(8.0);
    EXPECT_TRUE(s->spin().IsStartLottery());
    untilRest(*s, 4);
    EXPECT_FALSE(s->spin().IsStartLottery());
    // A result naming no sector stops it too.
    hand(tableState(1, 5, 0));
    ASSERT_EQ(app->tap("UI Root/TurntableAward/BtnSpin"), "");
    app->advance(0.6);
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{91, 1}}));
    // There are only eight sectors, so 12 matches none. The pointer has to stop within half a
    // second and not wait for the long timeout used when no answer comes.
    hand(tableResult(12, 2));
    app->advance(0.5);
    EXPECT_FALSE(s->spin().IsStartLottery());
}

// ---- the lottery wheel

std::shared_ptr<msg::TurnplateResourceResponse> prize(int type, const std::string& resource, int num, int icon) {
    auto p = std::make_shared<msg::TurnplateResourceResponse>();
    p->setType(static_cast<std::uint8_t>(type));
    p->setResource(resource);
    p->setNum(num);
    p->setIcon(icon);
    return p;
}

std::shared_ptr<msg::TurnplateRankingResponse> line(int rank, const std::string& name, int num, const std::string& award = {}) {
    auto l = std::make_shared<msg::TurnplateRankingResponse>();
    l->setRanking_id(rank);
    l->setName(name);
    l->setNum(num);
    l->setAward_type(award);
    return l;
}

// Names begin with a colour tag on purpose, so the tests can tell whether a label prints it as
// plain text. Line i has rank i and the amount 100 * i.
std::shared_ptr<msg::TurnplateRankingListResponse> ranking(int type, int lines) {
    auto r = std::make_shared<msg::TurnplateRankingListResponse>();
    r->setRanking_type(static_cast<std::uint8_t>(type));
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::TurnplateRankingResponse>>>();
    for (int i = 1; i <= lines; ++i) list->push_back(line(i, "[ff0000]玩家" + std::to_string(i), 100 * i, "元宝"));
    r->setRanking_list(list);
    return r;
}

std::shared_ptr<msg::TurnplateResponse> plateState() {
    auto r = std::make_shared<msg::TurnplateResponse>();
    r->setMoeny_pond(120000);
    r->setGold_pond(3400);
    auto prizes = std::make_shared<std::vector<std::shared_ptr<msg::TurnplateResourceResponse>>>();
    prizes->push_back(prize(0, "青龙刀", 1, 5001));
    // An amount of 0 leaves just the kind's name, 元宝, with no plus sign; the next prize has the
    // same type but shows its amount.
    prizes->push_back(prize(2, "", 0, 20002));
    prizes->push_back(prize(2, "", 25000, 20002));
    prizes->push_back(prize(1, "", 800, 20001));
    // Fills sectors 4 to 7 with amounts of 400 to 700, so the list has one prize for each of the
    // eight sectors.
    for (int i = 4; i < 8; ++i) prizes->push_back(prize(1, "", 100 * i, 20001));
    r->setAward(prizes);
    auto own = ranking(0, 2);
    auto last = line(0, "[00ff00]甲", 50);
    // The last message inside the ranking feeds the gold winner's line, while the money winner's
    // line comes from setMoney_award below.
    own->setLast_msg(last);
    r->setTurnplate_ranking(own);
    r->setMoney_award(line(0, "乙", 9000));
    // A spin costs 1000 money or 20 gold; the payment cases are set right at and just below these
    // prices.
    r->setMoney_consume(1000);
    r->setGold_consume(20);
    return r;
}

class LotteryWheelTest : public WheelTest {
protected:
    TurntableViewScript* openWheel(int moneySpins, std::int64_t money, std::int64_t gold) {
        auto& players = PlayerManager::instance();
        // The counts and balances are set before the screen opens, because its labels are expected
        // to show them without any response. Gold spins are fixed at 4.
        players.SetProperty(Property::moeny_turnplate_num, std::int32_t{moneySpins});
        players.SetProperty(Property::gold_turnplate_num, std::int32_t{4});
        players.SetProperty(Property::money, money);
        players.SetProperty(Property::gold, gold);
        auto* s = open<TurntableViewScript>(screens::kTurntableViewScript);
        EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{78, 0}}));
        return s;
    }
    void hand(std::shared_ptr<msg::TurnplateResponse> r) {
        auto* target = sm->getSceneViewer<tg::ITurntableViewScript>(screens::kTurntableViewScript);
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(r));
        app->step();
    }
};

TEST_F(LotteryWheelTest, TheStateDrawsPoolsPrizesRankingsAndSpinCounts) {
    TurntableViewScript* s = openWheel(2, 5000, 100);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->labelMoneyNum->text, "2");
    EXPECT_EQ(s->labelGoldNum->text, "4");
    // The label follows the property at once, without a frame in between.
    PlayerManager::instance().SetProperty(Property::moeny_turnplate_num, std::int32_t{1});
    EXPECT_EQ(s->labelMoneyNum->text, "1");

    hand(plateState());
    EXPECT_EQ(s->labelMoney->text, "120000");
    EXPECT_EQ(s->labelGold->text, "3400");
    struct Case {
        std::size_t sector;
        std::string name;
        std::string icon;
    };
    for (const Case& c : {Case{0, "青龙刀", "5001"}, Case{1, "元宝", "20002"},
                          Case{2, "元宝+" + com::varn::manager::Utils::GetValString(25000, 9999), "20002"},
                          Case{3, "铜钱+800", "20001"}}) {
        EXPECT_EQ(s->rewardNames[c.sector]->text, c.name) << c.sector;
        EXPECT_EQ(s->rewardIcons[c.sector]->spriteName, c.icon) << c.sector;
    }
    EXPECT_EQ(s->labelRank->text, "第1名 [ff0000]玩家1 共抽中100元宝\n第2名 [ff0000]玩家2 共抽中200元宝");
    EXPECT_FALSE(s->labelRank->markup) << "players' names are shown as they are";
    EXPECT_EQ(s->labelGoldNo1->text, "元宝大奖:[00ff00]甲 抽中50元宝");
    EXPECT_EQ(s->labelMoneyNo1->text, "铜钱大奖:乙 抽中9000铜钱");
}

TEST_F(LotteryWheelTest, ASpinIsConfirmedAndPaidWithMoneyWhileMoneySpinsLastThenWithGold) {
    struct Case {
        const char* what;
        int moneySpins;
        std::int64_t money, gold;
        bool tipStored;
        std::vector<std::string> dialog;  // after the spin button
        std::vector<std::string> tip;     // after confirming
        bool spins;
    };
    // Money spins left decide the currency, not the balance: with one left and 999 money, the 500
    // gold is not used instead. The balance is checked only after confirming, so the dialog
    // appears even when the player cannot pay. Exactly 1000 money or 20 gold is enough.
    const std::vector<Case> cases{
        {"money spin", 1, 1000, 0, false, {"确定花费1000铜钱转动转盘吗?"}, {}, true},
        {"money spin without the money, even with gold", 1, 999, 500, false, {"确定花费1000铜钱转动转盘吗?"}, {"铜钱不足"}, false},
        {"gold spin", 0, 0, 20, false, {"确定花费20元宝转动转盘吗?"}, {}, true},
        {"gold spin without the gold", 0, 5000, 19, false, {"确定花费20元宝转动转盘吗?"}, {"元宝不足"}, false},
        {"gold spin no longer confirmed", 0, 0, 20, true, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one app and one store, so a flag kept by an earlier case would suppress
        // the dialog of a later one.
        store.removeAll();
        if (c.tipStored) store.setInt("TurnttableTip", 1);
        TurntableViewScript* s = openWheel(c.moneySpins, c.money, c.gold);
        ASSERT_NE(s, nullptr);
        tap("TurntableView/BtnSpin");
        EXPECT_TRUE(wheelRequests().empty()) << "nothing before the state";
        hand(plateState());
        ASSERT_EQ(app->tap("UI Root/TurntableView/BtnSpin"), "");
        app->step();
        EXPECT_EQ(dialogs(), c.dialog);
        if (!c.dialog.empty()) {
            EXPECT_TRUE(wheelRequests().empty());
            confirmDialog(false);
        }
        EXPECT_EQ(tips->messages, c.tip);
        using Requests = std::vector<std::pair<int, int>>;
        // Type 3 is the spin request; a refused spin must send nothing at all.
        const Requests expected = c.spins ? Requests{{78, 3}} : Requests{};
        EXPECT_EQ(wheelRequests(), expected);
        EXPECT_EQ(s->spin().IsStartLottery(), c.spins);
        EXPECT_FALSE(store.has("TurnttableTip") && !c.tipStored) << "only a checked box is remembered";
        tips->messages.clear();
        // Removing the screen and running two frames lets the next case open a new one, without
        // the state or the turning pointer of this one.
        sm->RemoveScene(screens::kTurntableViewScript);
        app->stepFrames(2);
    }
}

TEST_F(LotteryWheelTest, AGoldSpinConfirmedWithTheBoxCheckedIsNotConfirmedAgain) {
    TurntableViewScript* s = openWheel(0, 0, 100);
    ASSERT_NE(s, nullptr);
    hand(plateState());
    ASSERT_EQ(app->tap("UI Root/TurntableView/BtnSpin"), "");
    app->step();
    auto items = DialogManager::instance().items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0]->isChecked) << "the box starts checked";
    EXPECT_EQ(items[0]->uid, screens::kTurntableViewScript);
    confirmDialog(true);
    // A checked box is stored as 1, and the stored value is what lets the second spin skip the
    // dialog.
    EXPECT_EQ(store.getInt("TurnttableTip"), 1);
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{78, 3}}));

    // The result, then the pointer at rest on its sector; the next gold spin goes straight out.
    auto result = std::make_shared<msg::TurnplateResponse>();
    // The lottery wheel's result counts from 0, unlike the award wheel's: id 4 is sector 4.
    result->setId(4);
    hand(result);
    untilRest(*s, 10);
    EXPECT_EQ(sectorAt(s->spin().pointAngleZ()), 4);
    ASSERT_EQ(app->tap("UI Root/TurntableView/BtnSpin"), "");
    app->step();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{78, 3}}));
}

TEST_F(LotteryWheelTest, ViewHintsWaitForTheSpinToEnd) {
    TurntableViewScript* s = openWheel(1, 5000, 0);
    ASSERT_NE(s, nullptr);
    hand(plateState());
    ASSERT_EQ(app->tap("UI Root/TurntableView/BtnSpin"), "");
    app->step();
    confirmDialog(false);
    auto hints = std::make_shared<msg::UIHintListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<msg::UIHintResponse>>>();
    for (int i = 0; i < 3; ++i) list->push_back(std::make_shared<msg::UIHintResponse>());
    hints->setUiHintList(list);
    s->setResponseHint(hints);
    // No result has been handed over yet, so the pointer is sure to be turning still after 1.2 s.
    app->advance(1.2);
    EXPECT_EQ(s->queuedHints(), 0u) << "held while the pointer turns";
    auto result = std::make_shared<msg::TurnplateResponse>();
    result->setId(0);
    hand(result);
    untilRest(*s, 10);
    ASSERT_FALSE(s->spin().IsStartLottery());
    // At least two of the three hints are expected, since the first may already have left the
    // queue when the wait loop returns.
    EXPECT_GE(s->queuedHints(), 2u) << "shown one after another once it stops";
    app->advance(2.0);
    EXPECT_EQ(s->queuedHints(), 0u);
}

// ---- the ranking screen

TEST_F(LotteryWheelTest, TheRankingButtonsOpenTheirListsAndOtherListsAreIgnored) {
    TurntableViewScript* s = openWheel(1, 0, 0);
    ASSERT_NE(s, nullptr);
    tap("TurntableView/BtnRank1");
    auto* rank = sm->getSceneViewer<TurntableRankViewScript>(screens::kTurntableRankViewScript);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->labelTitle->text, "幸运排行");
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{78, 1}}));

    auto* target = sm->getSceneViewer<tg::ITurntableRankViewScript>(screens::kTurntableRankViewScript);
    ASSERT_NE(target, nullptr);
    // The first button opened the type 1 list, so a type 2 response must leave the text empty.
    target->setResponse(ranking(2, 3));
    EXPECT_EQ(rank->labelRankInfo->text, "") << "a list of the other type";
    target->setResponse(ranking(1, 2));
    EXPECT_EQ(rank->labelRankInfo->text, "第1名  [ff0000]玩家1\n第2名  [ff0000]玩家2");
    EXPECT_FALSE(rank->labelRankInfo->markup);
    // Two lines fit, so the label gets no drag component; the ten lines below need both the drag
    // component and a collider to take the touch.
    EXPECT_EQ(rank->labelRankInfo->node().getComponent<platform::ui::DragContents>(), nullptr);
    target->setResponse(ranking(1, 10));
    EXPECT_NE(rank->labelRankInfo->node().getComponent<platform::ui::DragContents>(), nullptr) << "ten lines scroll";
    EXPECT_NE(rank->labelRankInfo->node().getComponent<platform::ui::BoxCollider>(), nullptr);

    rank->OnBack();
    app->stepFrames(3);
    tap("TurntableView/BtnRank2");
    // The earlier screen was closed, so the pointer is looked up again before it is used.
    rank = sm->getSceneViewer<TurntableRankViewScript>(screens::kTurntableRankViewScript);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->labelTitle->text, "中奖记录");
    EXPECT_EQ(wheelRequests(), (std::vector<std::pair<int, int>>{{78, 2}}));
    rank->setResponse(ranking(2, 1));
    // The type 2 list adds amount and kind to each line and leaves out the rank that type 1 shows.
    EXPECT_EQ(rank->labelRankInfo->text, "[ff0000]玩家1 抽中 100 元宝");
}

}  // namespace
}  // namespace tk::test
