// The dice game opened as its screen: the throw, the re-throw (free, or paid after a dialog) and
// taking the award, each checked on the wire; the dice's flight, landing and spin stepped on
// the virtual clock with the random source seeded; the answers as the dispatcher hands them over.

#include <set>

#include "CommerceFixture.h"
#include "commerce/TouZiViewScript.h"
#include "data/cache/PlayerManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/CommerceTargets.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/Turnplate.h"

namespace tk::test {
namespace {

using com::varn::commerce::TouZiItwmScript;
using com::varn::commerce::TouZiViewScript;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::dialog::DialogManager;
namespace tg = com::varn::manager::targets;

// Points count from zero: 5 is the six, 0 is the one. Every award carries the item name, but just
// the one of type 0 shows it; type 1 reads as its resource. The gold is the price of a re-throw
// once no free one is left.
std::shared_ptr<msg::RollDiceResponse> faces(std::vector<std::int32_t> points, int gold = 20) {
    auto r = std::make_shared<msg::RollDiceResponse>();
    r->setRollPoints(std::make_shared<std::vector<std::int32_t>>(std::move(points)));
    auto awards = std::make_shared<std::vector<std::shared_ptr<msg::ResourceResponse>>>();
    for (auto [type, num] : std::vector<std::pair<int, int>>{{1, 8000}, {0, 2}, {2, 50}}) {
        auto a = std::make_shared<msg::ResourceResponse>();
        a->setType(static_cast<std::uint8_t>(type));
        a->setNum(num);
        a->setResource("骰子令");
        awards->push_back(a);
    }
    r->setAward(awards);
    r->setConsume_gold(gold);
    return r;
}

// With no points in it the answer says that no throw stands. The price is still set, as it comes
// with either kind of answer.
std::shared_ptr<msg::RollDiceResponse> idle() {
    auto r = std::make_shared<msg::RollDiceResponse>();
    r->setConsume_gold(20);
    return r;
}

// openDice() opens the screen and passes the first answer, throwByHand() or a button starts a
// throw, run() moves the clock, and hand() brings the reply. types() empties the request queue at
// each call, so a test checks what was sent step by step.
class DiceTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        DialogManager::reset();
        auto env = std::make_shared<com::varn::manager::dialog::DialogEnvironment>();
        // The environment goes in after the reset, which would otherwise drop it. A dialog opened
        // in this mode can still be read from the manager's items, as dialogs() does.
        env->setSkipDialog(true);
        DialogManager::instance().setEnvironment(env);
        PlayerManager::resetInstance();
        // Flight and landing layout come from the random source; a fixed seed makes a run
        // repeatable. The properties below give three throws, one free re-throw and 100 gold, and
        // tests override them where they need to.
        com::varn::manager::Utils::seed(11);
        set(Property::roll_num, 3);
        set(Property::roll_refresh_num, 1);
        set(Property::gold, 100);
    }
    void TearDown() override {
        DialogManager::reset();
        PlayerManager::resetInstance();
        CommerceTest::TearDown();
    }
    static void set(Property p, std::int32_t v) { PlayerManager::instance().SetProperty(p, v); }
    TouZiViewScript* openDice(std::shared_ptr<msg::RollDiceResponse> first) {
        auto* s = open<TouZiViewScript>(screens::kTouZiViewScript);
        // Takes the opening request out of the queue, so the next types() call starts empty. The
        // answer is passed in just when the screen did open, since an EXPECT here does not stop
        // the test.
        EXPECT_EQ(types(), std::vector<int>{0}) << "the state is asked for at the start";
        if (s) hand(std::move(first));
        return s;
    }
    // Steps a single frame, so an answer takes effect without moving the dice far; tests give the
    // dice their time with run().
    void hand(std::shared_ptr<msg::RollDiceResponse> r) {
        auto* target = sm->getSceneViewer<tg::ITouZiViewScript>(screens::kTouZiViewScript);
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(r));
        app->step();
    }
    // The dice requests queued since the last call, by type.
    std::vector<int> types() {
        std::vector<int> out;
        for (const auto& r : sent()) {
            EXPECT_EQ(r.id, 75);
            out.push_back(r.fields.value("type", -1));
        }
        return out;
    }
    // Presses and releases the dice area, as a finger does.
    void throwByHand() { tap("TouZiView/Table"); }
    // Small steps let the dice go through their bounces as in play. The sum of 0.05s is not exact,
    // so a run can take one step more than the division suggests; do not rely on an exact end
    // time.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) app->advance(0.05);
    }
    static std::vector<std::string> shown(TouZiViewScript& s) {
        std::vector<std::string> out;
        for (auto& d : s.sirpteTz) out.push_back(d->sprite->spriteName);
        return out;
    }
    // What each die's box says where its picture is missing.
    static std::vector<std::string> captions(TouZiViewScript& s) {
        std::vector<std::string> out;
        for (auto& d : s.sirpteTz) out.push_back(d->sprite->caption);
        return out;
    }
    // A count of -1 marks a die at rest; one die with another value is enough to count as moving.
    static bool moving(TouZiViewScript& s) {
        for (auto& d : s.sirpteTz)
            if (d->count != -1) return true;
        return false;
    }
    static bool enabled(com::varn::manager::UIButtonEventScript* b) { return b->enabled(); }
    std::vector<std::string> dialogs() {
        std::vector<std::string> out;
        for (const auto& item : DialogManager::instance().items()) out.push_back(item->content);
        return out;
    }
};

// Follows one throw from the request to the taken award, with a second throw tried at the two
// points where it has to be refused: in flight, and while landed faces wait.
TEST_F(DiceTest, AThrowFliesTheDiceUntilTheAnswerAndLandsEachOnItsOwnSlot) {
    TouZiViewScript* s = openDice(idle());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->sirpteTz.size(), 6u);
    EXPECT_EQ(s->labelTouCiShu->text, "3");
    EXPECT_EQ(s->labelGaiCiShu->text, "1");
    EXPECT_FALSE(enabled(s->buttonGetAward.get()));
    EXPECT_EQ(captions(*s), std::vector<std::string>(6, "?")) << "no throw stands: no die reads as a six";

    throwByHand();
    EXPECT_EQ(types(), std::vector<int>{1});
    EXPECT_TRUE(s->isStartTouZi);
    throwByHand();
    EXPECT_TRUE(types().empty()) << "one throw at a time";
    // The answer is held back for 1.5 seconds, so the dice have to stay in the air by themselves.
    run(1.5);
    EXPECT_TRUE(moving(*s));
    hand(faces({5, 0, 4, 5, 1, 3}));
    run(4);
    ASSERT_FALSE(moving(*s));
    // The picture numbers do not run with the faces: point 5 is 12100, 0 is 12103, 4 is 12105, 1
    // is 12101 and 3 is 12104. The captions below check the same throw in plain numbers, each one
    // above its point.
    EXPECT_EQ(shown(*s), (std::vector<std::string>{"12100", "12103", "12105", "12100", "12101", "12104"}));
    EXPECT_EQ(captions(*s), (std::vector<std::string>{"6", "1", "5", "6", "2", "4"}));
    // Every die on its own slot of the throw's layout.
    const auto& layout = TouZiViewScript::tPoints[static_cast<std::size_t>(s->touPointIndex)];
    // The layout row is flat, x and y in turn, so slot i is at 2i and 2i + 1. Comparing sets
    // leaves open which die takes which slot, but two dice on one slot would leave another slot
    // missing.
    std::set<std::pair<int, int>> slots;
    for (std::size_t i = 0; i < 6; ++i) slots.insert({layout[2 * i], layout[2 * i + 1]});
    std::set<std::pair<int, int>> landed;
    for (auto& d : s->sirpteTz) {
        const auto p = d->node().localPosition();
        landed.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    }
    EXPECT_EQ(landed, slots);
    // 1400 down by 100 a bounce; the landing segment at the first bounce end at 600 or less
    // after the answer.
    for (auto& d : s->sirpteTz) {
        const auto& v = d->speeds();
        // Going from 1400 to 600 in steps of 100 takes nine entries, so fewer would mean a die
        // landed early. The last entry is the landing and is left out of the step check: entry 0
        // is 1400, entry 3 is 1100, and from entry 8 on it stays at 600.
        ASSERT_GE(v.size(), 9u);
        for (std::size_t i = 0; i + 1 < v.size(); ++i) EXPECT_EQ(v[i], std::max(1400 - 100 * static_cast<int>(i), 600));
        EXPECT_LE(v.back(), 600);
    }
    EXPECT_EQ(s->labelJiangLi1->text, "铜钱+8000");
    EXPECT_EQ(s->labelJiangLi2->text, "骰子令+2") << "an item is named by the award";
    EXPECT_TRUE(enabled(s->buttonGetAward.get()));
    EXPECT_TRUE(enabled(s->buttonUpdate.get()));

    // Faces pending: no new throw until the award is taken.
    throwByHand();
    EXPECT_TRUE(types().empty());
    tap("TouZiView/BtnGetAward");
    EXPECT_EQ(types(), std::vector<int>{2});
    // The cleared dice show 12100, which is also the picture of a six, so the caption "?" has to
    // tell the two apart.
    EXPECT_EQ(shown(*s), std::vector<std::string>(6, "12100"));
    EXPECT_EQ(captions(*s), std::vector<std::string>(6, "?")) << "the award taken, no throw stands";
    EXPECT_FALSE(s->labelJiangLi1->node().activeSelf());
    EXPECT_FALSE(enabled(s->buttonGetAward.get()));
}

TEST_F(DiceTest, TheFirstAnswerShowsPendingFacesAtOnceAndTheButtonsFollowThem) {
    // Six top faces leave nothing to throw again, while a single lower face, the 2 at the third
    // place, is enough to open the re-throw.
    struct Case {
        std::vector<std::int32_t> points;
        bool rethrow;
    } cases[] = {{{5, 5, 5, 5, 5, 5}, false}, {{5, 5, 2, 5, 5, 5}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rethrow);
        TouZiViewScript* s = openDice(faces(c.points));
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(moving(*s));
        EXPECT_EQ(shown(*s)[2], c.rethrow ? "12102" : "12100");
        EXPECT_EQ(enabled(s->buttonUpdate.get()), c.rethrow);
        EXPECT_TRUE(enabled(s->buttonGetAward.get()));
        tap("TouZiView/BtnUpdate");
        EXPECT_EQ(types(), c.rethrow ? std::vector<int>{3} : std::vector<int>{}) << "all on the top face: nothing to throw";
        // Closes the screen and empties the queue, so the next case opens a new screen and finds
        // just its own opening request.
        sm->RemoveScene(screens::kTouZiViewScript);
        app->stepFrames(2);
        sent();
    }
}

TEST_F(DiceTest, ARethrowSpinsTheOtherDiceForTwoSecondsAndAsksForGoldWhenNotFree) {
    TouZiViewScript* s = openDice(faces({5, 1, 5, 2, 5, 3}));
    ASSERT_NE(s, nullptr);
    // Die 0 already shows the top face. Its position is kept to prove at the end that the re-throw
    // did not move it.
    const auto before = s->sirpteTz[0]->node().localPosition();
    ASSERT_EQ(app->tap("UI Root/TouZiView/BtnUpdate"), "");
    EXPECT_EQ(types(), std::vector<int>{3});
    EXPECT_TRUE(s->sirpteTz[1]->IsUpdate());
    EXPECT_FALSE(s->sirpteTz[0]->IsUpdate()) << "a die on the top face stays";
    // The answer comes after 0.5 s; the spin lasts until 2 s have passed.
    run(0.5);
    set(Property::roll_refresh_num, 0);
    EXPECT_EQ(s->labelButtonGaiMing->text, "元宝改命");
    // Passed in about half a second after the press. The check at about one second must still find
    // the dice spinning, and by about 2.5 seconds they must show these points: dice 1, 3 and 5
    // change, the others were 5 before and stay 5.
    hand(faces({5, 4, 5, 5, 5, 0}));
    run(0.5);
    EXPECT_TRUE(s->sirpteTz[3]->IsSpriteAnimation()) << "still spinning at " << app->clock().time();
    run(1.5);
    EXPECT_EQ(shown(*s), (std::vector<std::string>{"12100", "12105", "12100", "12100", "12100", "12103"}));
    EXPECT_EQ(s->sirpteTz[0]->node().localPosition(), before);
    EXPECT_FALSE(s->isUpdateTouZi);

    // No free re-throw left: a dialog with the price; without the gold, a tip and nothing sent.
    tap("TouZiView/BtnUpdate");
    // The price in the text is the 20 from the answer's gold. Opening the dialog sends nothing
    // yet.
    EXPECT_EQ(dialogs(), std::vector<std::string>{"是否花费20元宝改命?"});
    EXPECT_TRUE(types().empty());
    set(Property::gold, 19);
    // Calls the sending step directly, past the dialog, to try its gold check on both sides of the
    // price: 19 is refused with a tip, 20 goes through.
    s->SendUpdateShiLian();
    EXPECT_EQ(tips->messages, std::vector<std::string>{"元宝不足"});
    EXPECT_TRUE(types().empty());
    set(Property::gold, 20);
    s->SendUpdateShiLian();
    EXPECT_EQ(types(), std::vector<int>{3}) << "gold equal to the price is enough";
}

TEST_F(DiceTest, AThrowTheServerNeverAnswersGivesUpAndLeavesTheScreenUsable) {
    TouZiViewScript* s = openDice(idle());
    ASSERT_NE(s, nullptr);
    // Taken before the throw, so the wait below is measured from it, whatever time opening the
    // screen took.
    const double thrownAt = app->clock().time();
    throwByHand();
    EXPECT_EQ(types(), std::vector<int>{1});
    while (app->clock().time() < thrownAt + 9.5) app->advance(0.05);
    EXPECT_TRUE(moving(*s));
    for (int v : s->sirpteTz[0]->speeds()) EXPECT_GE(v, 600) << "the dice never slow to a stop";
    // The throw was still flying at 9.5 seconds and must be over by about 11.5, so the limit lies
    // between the two.
    run(2);
    EXPECT_FALSE(moving(*s));
    EXPECT_FALSE(s->isStartTouZi);
    throwByHand();
    EXPECT_EQ(types(), std::vector<int>{1}) << "the next throw is possible";

    // No throw left: the dice area does nothing.
    sm->RemoveScene(screens::kTouZiViewScript);
    app->stepFrames(2);
    sent();
    set(Property::roll_num, 0);
    s = openDice(idle());
    ASSERT_NE(s, nullptr);
    throwByHand();
    // The button and the dice area are two ways to the same throw, so both are tried with no throw
    // left.
    tap("TouZiView/BtnThrow");
    EXPECT_TRUE(types().empty());
    EXPECT_FALSE(moving(*s));
}

}  // namespace
}  // namespace tk::test
