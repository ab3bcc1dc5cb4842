// Next-day awards, activities, daily activeness, sign-in, and the wheel, turntable and dice.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/EventRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

TEST(EventRequests, OneByteRequests) {
    EXPECT_EQ(wireHex(*makeActivityRequest(7)), "03000107" "00");
    EXPECT_EQ(wireHex(*makeActiveDegreeRequest(1)), "03000101" "00");
    EXPECT_EQ(wireHex(*makeAwardMenuRequest(1)), "03000101" "00");
    EXPECT_EQ(wireHex(*makeTurnplateRequest(3)), "03000103" "00");
    EXPECT_EQ(wireHex(*makeTurntableRequest(1)), "03000101" "00");
    EXPECT_EQ(wireHex(*makeRollDiceRequest(2)), "03000102" "00");
    // A zero type and a zero second argument are both sent, as two single-byte fields.
    EXPECT_EQ(wireHex(*makeQianDaoRequest(0, 0)), "03000100" "03000200" "00");
    // Only the structs with a byte property Type raise the loading lock.
    EXPECT_EQ(makeActivityRequest(7)->requestTypeByte(), 7);
    EXPECT_EQ(makeActiveDegreeRequest(1)->requestTypeByte(), std::nullopt);
    EXPECT_EQ(makeAwardMenuRequest(1)->requestTypeByte(), std::nullopt);
    EXPECT_EQ(makeTurntableRequest(1)->requestTypeByte(), std::nullopt);
}

// The allowance changes between 5 and 6, the two values on either side of the step.
TEST(MorrowAward, PicksAllowed) {
    EXPECT_EQ(awardMenuPicksAllowed(5), 1);
    EXPECT_EQ(awardMenuPicksAllowed(6), 2);
}

TEST(Activities, JoinButton) {
    for (uint8_t state : {0, 1, 2}) {
        ActivityResponse activity;
        activity.setState(state);
        EXPECT_EQ(activityHasJoinButton(activity), state == 1);
    }
}

// Builds one award tier from the points it requires and whether it has been collected.
std::shared_ptr<ActiveAwardResponse> tier(int32_t required, bool got) {
    auto t = std::make_shared<ActiveAwardResponse>();
    t->setRequired_active(required);
    t->setHad_got(got);
    return t;
}

TEST(ActiveDegree, ClaimableTiers) {
    using List = std::vector<std::shared_ptr<ActiveAwardResponse>>;
    // Reaching the required points exactly is enough, one point less is not, and a tier already
    // collected stays closed however many points there are.
    const struct {
        int32_t points;
        bool got, claimable;
    } single[] = {{50, false, true}, {49, false, false}, {80, true, false}};
    for (const auto& c : single) {
        ActiveDegreeResponse one;
        one.setActive_degree(c.points);
        one.setActiveAwardList(std::make_shared<List>(List{tier(50, c.got)}));
        EXPECT_EQ(anyTierClaimable(one, 1), c.claimable) << c.points << " " << c.got;
    }

    ActiveDegreeResponse state;
    state.setActive_degree(100);
    // Without a tier list there is nothing to claim, whatever the points.
    EXPECT_FALSE(anyTierClaimable(state, 4));
    // At 100 points the first tier is collected and the third is out of reach, which leaves the
    // last one at position 3. The null entry still takes up a position, so four boxes are needed
    // to show it.
    state.setActiveAwardList(std::make_shared<List>(List{tier(20, true), nullptr, tier(200, false), tier(90, false)}));
    EXPECT_TRUE(anyTierClaimable(state, 4));
    EXPECT_FALSE(anyTierClaimable(state, 3));  // the claimable tier has no box
}

// Day keys run from 1 to the number of days and box keys start at 8. Both are turned into
// zero-based positions, and a key outside the range gives no value rather than an index past the
// end: with four boxes, 11 is the last valid key and 12 is refused.
TEST(QianDao, DayAndBoxKeys) {
    EXPECT_EQ(qianDaoDayCell(1, 30), 0u);
    EXPECT_EQ(qianDaoDayCell(30, 30), 29u);
    EXPECT_EQ(qianDaoDayCell(0, 30), std::nullopt);
    EXPECT_EQ(qianDaoDayCell(31, 30), std::nullopt);
    EXPECT_EQ(qianDaoBox(8, 4), 0u);
    EXPECT_EQ(qianDaoBox(11, 4), 3u);
    EXPECT_EQ(qianDaoBox(7, 4), std::nullopt);
    EXPECT_EQ(qianDaoBox(12, 4), std::nullopt);
}

TEST(QianDao, BoxTouchAndAwardLines) {
    QianDaoAwardResponse award;
    // Only state 1 opens the box; state 0 just shows what is inside, and state 2 ignores the
    // touch.
    const struct {
        uint8_t state;
        QianDaoBoxTouch touch;
    } touches[] = {{0, QianDaoBoxTouch::ShowAward}, {1, QianDaoBoxTouch::Open}, {2, QianDaoBoxTouch::Nothing}};
    for (const auto& c : touches) {
        award.setState(c.state);
        EXPECT_EQ(qianDaoBoxTouch(award), c.touch) << int(c.state);
    }

    award.setGold(7);
    award.setToken(3);
    award.setMoney(1000);
    award.setExploit(0);
    award.setItem_id(5);
    auto lines = qianDaoAwardLines(award);
    // Four resources were set but the exploit of 0 gets no line. The lines come in a fixed order
    // of token, money and gold, not in the order of the setters above.
    ASSERT_EQ(lines.resources.size(), 3u);
    EXPECT_EQ(lines.resources[0].nameTextId, 2005);
    EXPECT_EQ(lines.resources[1].nameTextId, 2001);
    EXPECT_EQ(lines.resources[2].nameTextId, 2002);
    EXPECT_FALSE(lines.itemLine);  // item_num is 0
    EXPECT_TRUE(lines.vip.empty());

    // The same award goes on with its earlier amounts, so now both the item line and the VIP lines
    // appear.
    award.setItem_num(2);
    award.setVip_rate(50);
    lines = qianDaoAwardLines(award);
    EXPECT_TRUE(lines.itemLine);
    ASSERT_EQ(lines.vip.size(), 3u);
    EXPECT_EQ(lines.vip[0].amount, 1);    // 3 x 50 / 100, truncated
    // The VIP lines follow the resource lines: 1000 x 50 / 100 = 500 for the money, and 7 x 50 /
    // 100 = 3 for the gold, with the fraction dropped.
    EXPECT_EQ(lines.vip[1].amount, 500);
    EXPECT_EQ(lines.vip[2].amount, 3);

    // The product is about 4.6e18, which fits in 64 bits but not in 32, so the multiplication has
    // to be widened before the division by 100.
    award.setMoney(2147483647);
    award.setVip_rate(2147483647);
    EXPECT_EQ(qianDaoAwardLines(award).vip[1].amount, 2147483647LL * 2147483647 / 100);
}

// Dice are held as soon as the list has an entry. A reroll also needs a 0 among the points, so
// three fives are held but cannot be rolled again.
TEST(Dice, HeldAndReroll) {
    const struct {
        std::optional<std::vector<int32_t>> points;
        bool held, reroll;
    } cases[] = {{std::nullopt, false, false},
                 {std::vector<int32_t>{}, false, false},
                 {std::vector<int32_t>{5, 5, 5}, true, false},
                 {std::vector<int32_t>{5, 0, 5}, true, true}};
    for (const auto& c : cases) {
        RollDiceResponse dice;
        // The list is set only for rows that have one, which keeps an unset list apart from an
        // empty one.
        if (c.points) dice.setRollPoints(std::make_shared<std::vector<int32_t>>(*c.points));
        EXPECT_EQ(diceHeld(dice), c.held);
        EXPECT_EQ(diceCanReroll(dice), c.reroll);
    }
}

} // namespace
