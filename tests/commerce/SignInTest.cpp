// The daily sign-in opened as its screen: the month drawn from the server's answer as the
// dispatcher hands it over, the day cells and boxes pressed by tapping, and the box detail.

#include "CommerceFixture.h"
#include "commerce/QianDaoViewScript.h"
#include "commerce/SignInAdviserView.h"
#include "framework/targets/CommerceTargets.h"

namespace tk::test {
namespace {

using com::varn::commerce::Adviser3View;
using com::varn::commerce::QianDaoDataScript;
using com::varn::commerce::QianDaoItemDetailViewScript;
using com::varn::commerce::QianDaoViewScript;
namespace tg = com::varn::manager::targets;

// The money follows the type, so the text a box shows tells which award was read: award(3, 0)
// gives 3000. State 0 is a box not yet due, 1 one that can be opened, 2 one already opened.
std::shared_ptr<msg::QianDaoAwardResponse> award(int type, int state) {
    auto a = std::make_shared<msg::QianDaoAwardResponse>();
    a->setType(static_cast<std::uint8_t>(type));
    a->setState(static_cast<std::uint8_t>(state));
    a->setMoney(1000 * type);
    return a;
}

// Neither map is set here, so an answer to a single press carries only a number: a day for types 1
// and 2, a box for types 3 and 4. times is the count the date label shows, and day 5 is today.
std::shared_ptr<msg::QianDaoResponse> answer(int type, int number, int times = 3) {
    auto r = std::make_shared<msg::QianDaoResponse>();
    r->setType(static_cast<std::uint8_t>(type));
    r->setNumber(static_cast<std::uint8_t>(number));
    r->setTimes(static_cast<std::uint8_t>(times));
    r->setCurrentDay(5);
    return r;
}

// Day 1 and 3 signed, 2 missed, 5 today, 6 ahead; boxes 8 opened, 9 due, 10 not yet, 11 absent.
std::shared_ptr<msg::QianDaoResponse> month(bool withAwards = true) {
    auto r = answer(0, 0);
    auto days = std::make_shared<protocol::OrderedMap<std::uint8_t, std::uint8_t>>();
    // Day 4 gets no entry, which the drawing test relies on to find an untouched cell. Key 40 lies
    // beyond any month, so the screen has to get past it and still draw the other days.
    for (auto [d, s] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 1}, {5, 0}, {6, 0}, {40, 1}})
        days->insert_or_assign(static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(s));
    r->setDayStateMap(days);
    // Leaving the map unset is a different case from a map that lacks box 11: without a map no box
    // is redrawn, while with one the box it lacks is drawn as opened.
    if (withAwards) {
        auto awards = std::make_shared<protocol::OrderedMap<std::uint8_t, std::shared_ptr<msg::QianDaoAwardResponse>>>();
        // Awards are keyed by box number, which starts at 8, so box n is boxs[n - 8] on the
        // screen: 8, 9 and 10 are indexes 0, 1 and 2.
        awards->insert_or_assign(8, award(1, 2));
        awards->insert_or_assign(9, award(2, 1));
        awards->insert_or_assign(10, award(3, 0));
        r->setQianDaoAwardMap(awards);
    }
    return r;
}

class SignInTest : public CommerceTest {
protected:
    // Reading signInRequests() here uses up the opening request {0, 0}, so later reads list only
    // what the test's own presses sent. A failed open is only passed on as a null pointer, so each
    // caller asserts on the result before using it.
    QianDaoViewScript* openSignIn() {
        auto* s = open<QianDaoViewScript>(screens::kQianDaoViewScript);
        EXPECT_EQ(signInRequests(), (std::vector<std::vector<int>>{{0, 0}})) << "the month is asked for at the start";
        return s;
    }
    // As the dispatcher hands response 115 to the open screen.
    void hand(std::shared_ptr<msg::QianDaoResponse> r) {
        // The viewer is looked up by its interface and not by the concrete screen class. A failed
        // assert returns from this helper only; the calling test runs on.
        auto* target = sm->getSceneViewer<tg::IQianDaoViewScript>(screens::kQianDaoViewScript);
        ASSERT_NE(target, nullptr);
        target->setResponse(std::move(r));
        app->step();
    }
    // Days count from 1 and datas from 0. There is no bounds check, and day 0 would wrap to a huge
    // index, so pass only days that have a cell.
    static QianDaoDataScript& day(QianDaoViewScript& s, int d) { return *s.datas[static_cast<std::size_t>(d - 1)]; }
    static bool buttonShown(QianDaoDataScript& c) { return c.objButton->activeSelf(); }
    static bool stamped(QianDaoDataScript& c) { return c.spriteZhang->activeSelf(); }
    static bool opened(QianDaoViewScript& s, int i) {
        auto& b = *s.boxs[static_cast<std::size_t>(i)];
        // Both signs must agree for a box to count as opened. A false result therefore means that
        // at least one is missing, not that the box is fully drawn as closed.
        return b.boxClose->activeSelf() && b.spriteBox->spriteName == "box_2";
    }
};

TEST_F(SignInTest, TheMonthDrawsEachDayByItsStateAndEachBoxByItsAward) {
    QianDaoViewScript* s = openSignIn();
    ASSERT_NE(s, nullptr);
    hand(month());
    EXPECT_EQ(s->labelQianDanDate->text, "本月已签到3次");

    struct Case {
        int day;
        bool button, stamp, highlight;
        const char* label;
    };
    // Days 5 and 6 both carry state 0; only the comparison with the current day, 5, gives day 5 a
    // button and leaves day 6 without one. A null label skips the text check, as signed day 1
    // shows no button.
    for (const Case& c : {Case{1, false, true, false, nullptr}, Case{2, true, false, true, "补签"},
                          Case{5, true, false, true, "签到"}, Case{6, false, false, false, "签到"}}) {
        SCOPED_TRACE(c.day);
        QianDaoDataScript& cell = day(*s, c.day);
        EXPECT_TRUE(cell.node().activeSelf());
        EXPECT_EQ(buttonShown(cell), c.button);
        EXPECT_EQ(stamped(cell), c.stamp);
        EXPECT_EQ(cell.highlighted(), c.highlight);
        EXPECT_EQ(cell.anim->IsPlaying("guide_up"), c.highlight);
        if (c.label) {
            EXPECT_EQ(cell.labelButtonName->text, c.label);
        }
    }
    EXPECT_EQ(day(*s, 2).spriteButtonBack->spriteName, "10095");
    EXPECT_FALSE(day(*s, 4).node().activeSelf()) << "a day the answer does not name is left alone";

    EXPECT_TRUE(opened(*s, 0));
    EXPECT_FALSE(opened(*s, 1));
    EXPECT_FALSE(opened(*s, 2));
    EXPECT_TRUE(opened(*s, 3)) << "a box without an award shows as opened";
}

TEST_F(SignInTest, AMonthWithoutAwardsLeavesTheBoxesAsTheTemplateDrawsThem) {
    QianDaoViewScript* s = openSignIn();
    ASSERT_NE(s, nullptr);
    hand(month(false));
    // The same four boxes as in the test above, where the award map made indexes 0 and 3 show as
    // opened. The day states are still applied, as the stamp on day 1 proves.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(opened(*s, i)) << i;
    EXPECT_TRUE(stamped(day(*s, 1)));
}

TEST_F(SignInTest, PressesSendTheirRequestsAndAnswersChangeOnlyTheirDayOrBox) {
    QianDaoViewScript* s = openSignIn();
    ASSERT_NE(s, nullptr);
    hand(month());
    tap("QianDaoView/Day5/Button");
    tap("QianDaoView/Day2/Button");
    tap("QianDaoView/Box1");
    tap("QianDaoView/Box0");
    // The second number changes its meaning with the first: in {2, 2} it is the day, in {3, 2} it
    // is the award type of box 9, not the box number or its index.
    EXPECT_EQ(signInRequests(), (std::vector<std::vector<int>>{{1, 5}, {2, 2}, {3, 2}}))
        << "today signs, a missed day makes up, a due box opens by its award's type, an opened box sends nothing";

    // This answer has no day map, so the cell is found by its number alone: day 5 becomes signed
    // and the count goes from 3 to 4.
    hand(answer(1, 5, 4));
    EXPECT_TRUE(stamped(day(*s, 5)));
    EXPECT_FALSE(buttonShown(day(*s, 5)));
    EXPECT_FALSE(day(*s, 5).highlighted());
    EXPECT_EQ(s->labelQianDanDate->text, "本月已签到4次");
    EXPECT_TRUE(buttonShown(day(*s, 2))) << "other days keep their state";

    // Unlike the request, the answer names the box by its number, so 9 leads to boxs[1], whose
    // award had state 1.
    hand(answer(3, 9));
    EXPECT_TRUE(opened(*s, 1));
    EXPECT_EQ(s->boxs[1]->Response()->State(), 2) << "the state is written into the kept award";
    // Type 4 makes a box due: box 10 goes from state 0 to 1. The same tap that would have shown
    // its contents before now sends {3, 3}, its award type being 3.
    hand(answer(4, 10));
    EXPECT_EQ(s->boxs[2]->Response()->State(), 1);
    tap("QianDaoView/Box2");
    EXPECT_EQ(signInRequests(), (std::vector<std::vector<int>>{{3, 3}}));

    // Days and boxes outside the screen's arrays have nothing to change.
    hand(answer(1, 0));
    hand(answer(2, 200));
    // Box numbers start at 8, so 7 would give index -1, and 30 would give 22, past the end of the
    // array. Box 10 must still be unopened after all four answers.
    hand(answer(3, 7));
    hand(answer(4, 30));
    EXPECT_FALSE(opened(*s, 2));
}

TEST_F(SignInTest, AnOpenedBoxAndABoxWithoutAnAwardDoNothing) {
    QianDaoViewScript* s = openSignIn();
    ASSERT_NE(s, nullptr);
    hand(month());
    // Messages from the opening are dropped, so the check below sees only what the two taps cause.
    tips->messages.clear();
    tap("QianDaoView/Box0");
    tap("QianDaoView/Box3");
    EXPECT_TRUE(tips->messages.empty());
    EXPECT_TRUE(signInRequests().empty());
    EXPECT_EQ(sm->getSceneViewer(screens::kQianDaoItemDetail), nullptr);
}

TEST_F(SignInTest, ABoxNotYetDueShowsItsContentsWithTheVipExtra) {
    QianDaoViewScript* s = openSignIn();
    ASSERT_NE(s, nullptr);
    hand(month());
    tap("QianDaoView/Box2");
    EXPECT_TRUE(signInRequests().empty());
    auto* detail = sm->getSceneViewer<QianDaoItemDetailViewScript>(screens::kQianDaoItemDetail);
    ASSERT_NE(detail, nullptr);
    // The amount comes from award(3, 0), 1000 * 3. Each part of the text ends with a space, the
    // last one too, so the expected strings keep it.
    EXPECT_EQ(detail->labelAttributes->text, "铜钱3000 ");
    EXPECT_FALSE(detail->labelAttributesVip->node().activeSelf()) << "no VIP rate, no VIP line";

    auto rich = std::make_shared<msg::QianDaoAwardResponse>();
    rich->setState(0);
    rich->setToken(2);
    rich->setMoney(1001);
    rich->setGold(-5);
    rich->setExploit(30);
    rich->setItem_id(5001);
    rich->setItem_num(3);
    rich->setItemName("行军干粮");
    rich->setVip_rate(50);
    // The open detail is given a second award directly, and its texts are replaced. The gold of -5
    // yields no part, and the item appears by name and count instead of its id.
    detail->setResponse(rich);
    EXPECT_EQ(detail->labelAttributes->text, "军令2 铜钱1001 军功30 行军干粮×3 ");
    EXPECT_TRUE(detail->labelAttributesVip->node().activeSelf());
    // The extra is the rate in percent, rounded down: 2 * 50 / 100 = 1, 1001 * 50 / 100 = 500 and
    // 30 * 50 / 100 = 15. The item gets no VIP share.
    EXPECT_EQ(detail->labelAttributesVip->text, "VIP额外:军令1 铜钱500 军功15 ");
}

// The adviser button leads to the advisers' older list and leaves the sign-in. The list asks for
// the advisers, shows the sign-in count, and its sign-in panel slides out with its entries one by
// one and back.
TEST_F(SignInTest, TheAdviserButtonOpensTheOlderListWithItsSignInPanel) {
    // Set before the list exists, so 12 shows that the list reads the count when it opens; the
    // later change to 13 shows that an open list follows the property.
    setProperty(com::varn::data::cache::Property::qiao_dao_num, 12);
    ASSERT_NE(openSignIn(), nullptr);
    tap("QianDaoView/BtnAdviser");
    app->stepFrames(2);
    EXPECT_EQ(sm->getSceneViewer(screens::kQianDaoViewScript), nullptr);
    EXPECT_TRUE(tips->messages.empty());
    auto* list = shown<Adviser3View>(screens::kSignInAdviser);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(sent(), (std::vector<SentRequest>{{86, {{"type", 0}, {"army_adviser_id", 0}}}}));
    EXPECT_EQ(list->labelQianDaoNum->text, "总签到：[ffffff]12次");
    setProperty(com::varn::data::cache::Property::qiao_dao_num, 13);
    EXPECT_EQ(list->labelQianDaoNum->text, "总签到：[ffffff]13次");

    auto itemsShown = [&] {
        int n = 0;
        for (const auto& item : list->qianDaoItems) n += item->activeSelf() ? 1 : 0;
        return n;
    };
    tap("Adviser3View/Slide/BtnQianDao");
    EXPECT_TRUE(list->isQianDao) << "the slide has ended";
    EXPECT_FALSE(list->parentAdvisers->activeSelf());
    EXPECT_TRUE(list->parentQianDaoAdvisers->activeSelf());
    EXPECT_TRUE(list->labelQianDaoNum->node().activeSelf());
    EXPECT_NEAR(list->transTag->localEulerAngles().z, 0.0f, 1e-3f);
    // The number depends on how long the tap lets the app run after the slide ends, so a change to
    // the tap's, the slide's or the entries' timing changes this 3.
    EXPECT_EQ(itemsShown(), 3) << "one entry every 0.1 s";
    app->advance(3.1);
    EXPECT_TRUE(list->pulsing()) << "the tag pulses 3 s after the last entry";

    tap("Adviser3View/Slide/BtnQianDao");
    EXPECT_FALSE(list->isQianDao);
    EXPECT_TRUE(list->parentAdvisers->activeSelf());
    EXPECT_FALSE(list->parentQianDaoAdvisers->activeSelf());
    EXPECT_FALSE(list->labelQianDaoNum->node().activeSelf());
    EXPECT_FALSE(list->pulsing());
    // The pulse changes the tag's scale, so stopping it has to put the scale back to 1, or the tag
    // would stay at whatever size it had reached. The angle tells the two positions apart: 0 when
    // out, 180 when in.
    EXPECT_EQ(list->transTag->localScale(), (platform::Vec3{1, 1, 1}));
    EXPECT_NEAR(list->transTag->localEulerAngles().z, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace tk::test
