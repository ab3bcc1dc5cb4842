// The daily activity degree opened as its screen: the task rows, the tier boxes
// and the bar drawn from merged answers as the dispatcher hands them over, the claim request,
// a box's award popup and a task row's way to its screen.

#include "CommerceFixture.h"
#include "commerce/DialySceneView.h"
#include "data/cache/CDTimeManager.h"
#include "framework/Color_.h"
#include "framework/targets/CommerceTargets.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/items/ActiveDegree.h"

namespace tk::test {
namespace {

using com::varn::commerce::DialyBoxDetailView;
using com::varn::commerce::DialySceneView;
using com::varn::commerce::DialyViewItem;
using com::varn::data::cache::CDTimeManager;
namespace tg = com::varn::manager::targets;

// A braced list gives the compiler no type to deduce, so callers that pass one name T, as in
// `<msg::ResourceResponse>({...})`; full() passes a real vector for its tiers and leaves T out.
// The result is a fresh shared list, so a test can replace one message's list without touching
// another's.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> dailyActivityTestListOf(std::vector<std::shared_ptr<T>> v) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(v));
}

// Type 0 is the kind the popup shows by its own name, coloured by the trait; the other kinds
// tested here are given no name. An empty name is not written, so the field keeps its default.
// Type and trait are narrowed to one byte, so pass values from 0 to 255.
std::shared_ptr<msg::ResourceResponse> award(int type, int num, const std::string& name = {}, int trait = 0) {
    auto a = std::make_shared<msg::ResourceResponse>();
    a->setType(static_cast<std::uint8_t>(type));
    a->setNum(num);
    if (!name.empty()) a->setResource(name);
    a->setTrait(static_cast<std::uint8_t>(trait));
    return a;
}

// Starts with one award of type 1 and amount 5000; a test that cares about the award list sets its
// own over it, as the popup test does.
std::shared_ptr<msg::ActiveAwardResponse> tier(int id, int required, bool got = false) {
    auto t = std::make_shared<msg::ActiveAwardResponse>();
    t->setId(id);
    t->setRequired_active(required);
    t->setHad_got(got);
    t->setListAward(dailyActivityTestListOf<msg::ResourceResponse>({award(1, 5000)}));
    return t;
}

// The defaults make the plainest row: cdType 0 follows no cooldown and target "0" names no screen.
// State 1 is what lights the row's completion mark.
std::shared_ptr<msg::ActiveMsgResponse> task(const std::string& name, int state, int cdType = 0,
                                             const std::string& target = "0") {
    auto t = std::make_shared<msg::ActiveMsgResponse>();
    t->setActive_name(name);
    t->setIcon(301);
    t->setState(state);
    t->setCdType(static_cast<std::uint8_t>(cdType));
    t->setProgressDesc("1/3");
    t->setActiveDegree(10);
    t->setQuestTarget(target);
    return t;
}

// An answer of respType 0 carrying points, rows and tiers together. Its two rows differ on
// purpose: the first has state 1 and no target, the second has state 0 and the target 60045, which
// the row test presses.
std::shared_ptr<msg::ActiveDegreeResponse> full(int points, std::vector<std::shared_ptr<msg::ActiveAwardResponse>> tiers) {
    auto r = std::make_shared<msg::ActiveDegreeResponse>();
    r->setRespType(0);
    r->setActive_degree(points);
    r->setActiveMsgResponseList(dailyActivityTestListOf<msg::ActiveMsgResponse>({task("征战", 1), task("签到", 0, 0, "60045")}));
    r->setActiveAwardList(dailyActivityTestListOf(std::move(tiers)));
    return r;
}

// A test opens the screen with openDaily(), passes it answers with hand(), then reads the result
// back through boxes(), lit() and the screen's own labels. Cooldowns live in a singleton outside
// the screen, so it is reset on both sides of a test to keep one test's timers out of the next.
class DailyActivityTest : public CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        CDTimeManager::resetInstance();
    }
    void TearDown() override {
        CDTimeManager::resetInstance();
        CommerceTest::TearDown();
    }
    // The HUD's button opens it through the function table (the e2e road shows that).
    DialySceneView* openDaily() {
        auto* s = open<DialySceneView>(screens::kDialySceneView);
        // Reading the queue also empties it, so a later sent() in a test holds just what that test
        // caused. The checks here are EXPECT because an ASSERT needs a function that returns void;
        // that is why the element access below is guarded by hand.
        const auto requests = sent();
        EXPECT_EQ(requests.size(), 1u);
        if (!requests.empty()) {
            EXPECT_EQ(requests[0].id, 90);
            EXPECT_EQ(requests[0].fields.value("reqType", -1), 0) << "the state is asked for at the start";
        }
        return s;
    }
    // Reaches the screen through its target interface, so it must be open already; a closed one
    // fails here. The ASSERT leaves this helper alone, not the calling test. The second on the
    // clock passes before the caller looks at the screen.
    void hand(std::shared_ptr<msg::ActiveDegreeResponse> r) {
        auto* target = sm->getSceneViewer<tg::IDialySceneView>(screens::kDialySceneView);
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(r));
        app->advance(1.0);
    }
    // One string per box in box order: "50/box_1" is the label and the picture of a shown box, "-"
    // stands for a hidden one. This lets a test compare the whole row at once.
    static std::vector<std::string> boxes(DialySceneView& s) {
        std::vector<std::string> out;
        for (auto& b : s.transBox)
            out.push_back(b->node().activeSelf() ? b->labelType->text + "/" + b->spriteBox->spriteName : "-");
        return out;
    }
    static bool lit(DialySceneView& s) { return s.lightId != 0; }
};

TEST_F(DailyActivityTest, TheBarTheBoxesAndTheClaimLightFollowThePointsAgainstTheTiers) {
    DialySceneView* s = openDaily();
    ASSERT_NE(s, nullptr);
    // The bar is not points divided by the highest tier. It reaches 0.222 at the first tier and
    // 0.545 at the second, and runs straight between them: 75 points lie halfway from 50 to 100,
    // so 0.222 + 0.323 / 2 = 0.3835. Below the first tier, 10 of 50 gives 0.222 / 5 = 0.0444. With
    // no tiers the bar is full. The light needs a shown tier that is reached and unclaimed.
    struct Case {
        int points;
        std::vector<std::pair<int, bool>> tiers;  // required, claimed
        float bar;
        std::vector<std::string> boxes;
        bool claimable;
    } cases[] = {
        {0, {{50, false}, {100, false}, {150, false}}, 0.0f, {"50/box_1", "100/box_1", "150/box_1"}, false},
        {50, {{50, false}, {100, false}, {150, false}}, 0.222f, {"50/box_1", "100/box_1", "150/box_1"}, true},
        {75, {{50, false}, {100, false}, {150, false}}, 0.3835f, {"50/box_1", "100/box_1", "150/box_1"}, true},
        {75, {{50, true}, {100, false}, {150, false}}, 0.3835f, {"已领取/box_2", "100/box_1", "150/box_1"}, false},
        {200, {{50, true}, {100, true}, {150, false}}, 1.0f, {"已领取/box_2", "已领取/box_2", "150/box_1"}, true},
        // More tiers than boxes: the fourth is neither shown nor counted.
        {160, {{50, true}, {100, true}, {150, true}, {160, false}}, 1.0f, {"已领取/box_2", "已领取/box_2", "已领取/box_2"}, false},
        {10, {{50, false}}, 0.0444f, {"50/box_1", "-", "-"}, false},
        {10, {}, 1.0f, {"-", "-", "-"}, false},
    };
    // The same screen takes the cases in turn, so a box or light left over from the case before
    // would show up as a failure. The last cases drop from three boxes to one and then none for
    // that reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        std::vector<std::shared_ptr<msg::ActiveAwardResponse>> tiers;
        // Ids count from 1 in list order, as in the other tests.
        for (std::size_t i = 0; i < c.tiers.size(); ++i)
            tiers.push_back(tier(static_cast<int>(i) + 1, c.tiers[i].first, c.tiers[i].second));
        hand(full(c.points, tiers));
        EXPECT_NEAR(s->sliderActivity->value(), c.bar, 1e-4);
        EXPECT_EQ(boxes(*s), c.boxes);
        EXPECT_EQ(lit(*s), c.claimable);
        EXPECT_EQ(s->labelActivityData->text, std::to_string(c.points));
    }
}

// The answers here build on one another, so their order matters: 40 points reach no tier, 100
// points reach the first two, and the two claims then put the light out in two steps.
TEST_F(DailyActivityTest, PartialAnswersMergeIntoTheHeldStateAndAClaimedTierReplacesItsBox) {
    DialySceneView* s = openDaily();
    ASSERT_NE(s, nullptr);
    hand(full(40, {tier(1, 50), tier(2, 100), tier(3, 150)}));
    ASSERT_EQ(s->dialyList.size(), 2u);
    EXPECT_FALSE(lit(*s));

    // Only the points: rows, boxes and bar are drawn again from the held lists.
    auto points = std::make_shared<msg::ActiveDegreeResponse>();
    // Sets the type and the points and leaves both lists unset, so the two rows counted below can
    // come just from the earlier answer.
    points->setRespType(0);
    points->setActive_degree(100);
    hand(points);
    EXPECT_EQ(s->labelActivityData->text, "100");
    EXPECT_EQ(s->dialyList.size(), 2u);
    // 100 points sit exactly on the second tier, so the bar is at that tier's mark with nothing to
    // interpolate.
    EXPECT_NEAR(s->sliderActivity->value(), 0.545f, 1e-4);
    EXPECT_TRUE(lit(*s));

    // The claim names no tier; the answer carries the one that changed.
    tap("DialySceneView/Claim/BtnLingJiang");
    const auto claims = sent();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].id, 90);
    EXPECT_EQ(claims[0].fields.value("reqType", -1), 1);
    // An answer of type 1 brings a single tier in place of the list. It is matched by id: tier 1
    // turns its own box to claimed, and the boxes for 100 and 150 stay as they were.
    auto claimed = std::make_shared<msg::ActiveDegreeResponse>();
    claimed->setRespType(1);
    claimed->setActiveAwardResponse(tier(1, 50, true));
    hand(claimed);
    EXPECT_EQ(boxes(*s), (std::vector<std::string>{"已领取/box_2", "100/box_1", "150/box_1"}));
    EXPECT_TRUE(lit(*s)) << "the second tier is still due";
    // The same message object is used again with another tier in it. After this one, just the 150
    // tier is unclaimed, and 100 points do not reach it.
    claimed->setActiveAwardResponse(tier(2, 100, true));
    hand(claimed);
    EXPECT_FALSE(lit(*s));
    // A changed tier the held list does not have changes no box.
    claimed->setActiveAwardResponse(tier(9, 10, true));
    hand(claimed);
    EXPECT_EQ(boxes(*s), (std::vector<std::string>{"已领取/box_2", "已领取/box_2", "150/box_1"}));
}

// An answer that arrives after the player closed the screen brings it back with that state.
TEST_F(DailyActivityTest, AnAnswerAfterTheScreenClosedOpensItAgain) {
    ASSERT_NE(openDaily(), nullptr);
    tap("DialySceneView/BtnBack");
    app->stepFrames(2);
    ASSERT_EQ(shown<DialySceneView>(screens::kDialySceneView), nullptr);
    // hand() would fail here because it needs the open screen, so the answer goes in by its
    // message id, the way the dispatcher receives it.
    receive(199, full(75, {tier(1, 50), tier(2, 100), tier(3, 150)}));
    app->advance(1.0);
    DialySceneView* s = shown<DialySceneView>(screens::kDialySceneView);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->labelActivityData->text, "75");
    EXPECT_EQ(boxes(*s), (std::vector<std::string>{"50/box_1", "100/box_1", "150/box_1"}));
    EXPECT_EQ(s->dialyList.size(), 2u);
}

TEST_F(DailyActivityTest, ABoxListsItsAwardsInItsPopup) {
    DialySceneView* s = openDaily();
    ASSERT_NE(s, nullptr);
    // Replaces the tier's default award with five that cover the popup's line formats: a plain
    // resource, an item with a count, a single item whose count is left off, an unknown kind, and
    // another plain resource.
    auto t = tier(1, 50);
    t->setListAward(dailyActivityTestListOf<msg::ResourceResponse>(
        {award(1, 5000), award(0, 3, "青龙刀", 4), award(0, 1, "虎符", 2), award(16, 9), award(11, 20)}));
    hand(full(10, {t, tier(2, 100)}));
    tap("DialySceneView/Box0");
    auto* detail = s->node().getComponentInChildren<DialyBoxDetailView>(true);
    ASSERT_NE(detail, nullptr);
    // The colour codes are asked from the same table the game uses, so a change of palette does
    // not break the expected text.
    const std::string item4 = "[" + com::varn::manager::Color_::GetTraitColorStringValue(4) + "]";
    const std::string item2 = "[" + com::varn::manager::Color_::GetTraitColorStringValue(2) + "]";
    EXPECT_EQ(detail->labelDetail->text,
              "铜钱+5000\n" + item4 + "青龙刀[-] x3\n" + item2 + "虎符[-]\n将魂+20\n")
        << "an unknown resource kind is left out";
    tap("DialySceneView/DialyBoxDetail/Outside");
    app->stepFrames(2);
    EXPECT_EQ(s->node().getComponentInChildren<DialyBoxDetailView>(true), nullptr);
}

TEST_F(DailyActivityTest, ARowShowsItsTaskAndCooldownAndGoesToItsScreen) {
    auto cd = std::make_shared<msg::CDTimeResponse>();
    cd->setId(1);
    cd->setType(7);
    // 3725 seconds are 01:02:05. The row reads 01:02:03 further down because the clock has moved
    // on since, one second of that in hand(). The cooldown is cached before the screen opens, so
    // the row has to find it there and not wait for an update.
    cd->setCdTime(3725);
    cd->setColor(1);
    CDTimeManager::instance().UpdateCDTimeResponse(cd);
    DialySceneView* s = openDaily();
    ASSERT_NE(s, nullptr);
    auto r = full(10, {tier(1, 50)});
    // The first row's cdType 7 equals the cached cooldown's type; that match ties the two
    // together. The second row has type 0 and follows nothing.
    r->setActiveMsgResponseList(dailyActivityTestListOf<msg::ActiveMsgResponse>({task("征战", 1, 7), task("签到", 0, 0, "60045")}));
    hand(r);
    ASSERT_EQ(s->dialyList.size(), 2u);
    // This reference is good just until the next answer replaces the rows; the last use of it
    // comes before that.
    DialyViewItem& fight = *s->dialyList[0];
    EXPECT_EQ(fight.labelName->text, "征战");
    EXPECT_EQ(fight.labelNumber->text, "1/3");
    EXPECT_EQ(fight.labelVitality->text, "活跃度+10");
    EXPECT_TRUE(fight.spriteComplete->activeSelf());
    EXPECT_EQ(fight.labelTime->text, "01:02:03") << "counted down with the clock since it was put in the cache";
    EXPECT_FALSE(s->dialyList[1]->spriteComplete->activeSelf());
    EXPECT_FALSE(s->dialyList[1]->followsCooldown());

    // A cooldown of its kind moves the text; one of another kind does not.
    cd->setCdTime(60);
    // No frame is stepped between this update and the check of the text, so the row must change
    // inside the call itself, as a listener of the cache.
    CDTimeManager::instance().UpdateCDTimeResponse(cd);
    auto other = std::make_shared<msg::CDTimeResponse>();
    other->setId(2);
    other->setType(8);
    other->setCdTime(5);
    CDTimeManager::instance().UpdateCDTimeResponse(other);
    EXPECT_EQ(fight.labelTime->text, "00:01:00");

    // A new task list replaces the rows; the old ones stop following the cooldowns.
    hand(full(10, {tier(1, 50)}));
    EXPECT_EQ(s->dialyList.size(), 2u);
    // Both new rows have cdType 0, so a row found among the listeners could just be an old one,
    // and the cache would later call into a row that is gone.
    for (auto* l : CDTimeManager::instance().Listeners()) EXPECT_EQ(dynamic_cast<DialyViewItem*>(l), nullptr);

    // Rows get new nodes with each task list, so the name is read from the current row. The second
    // one is pressed because it has a target.
    tap("DialySceneView/Tasks/" + s->dialyList[1]->node().name() + "/BtnGo");
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kDialySceneView), nullptr) << "the screen closes for the task's screen";
}

}  // namespace
}  // namespace tk::test
