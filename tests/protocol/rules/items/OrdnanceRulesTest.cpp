// Ordnance containers, operations and their routing.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/items/OrdnanceRules.h"

namespace {

using namespace protocol::rules::items;
using namespace com::varn::messages;
using rules_test::wireHex;

// A bag query sends its type and its integer argument even when both are 0.
TEST(OrdnanceRequests, AllFieldsTravel) {
    EXPECT_EQ(wireHex(*makePlayerOrdnanceBagRequest(0, 0)), "03000100" "08000200000000" "00");
    // A pick-up carries index, containerType and generalId as set zeros.
    EXPECT_EQ(wireHex(*makePlayerOrdnanceRequest(1, 0, 55, 0, 0, true, 0, 0)),
              "03000101" "03000200" "08000300000037" "03000400" "08000500000000" "02000601" "03000700"
              "08000800000000" "00");
    // The type byte is passed on as given, so it can be read without encoding the request.
    EXPECT_EQ(makePlayerOrdnanceRequest(9, 3, 0, 0, 0, false, 0, 0)->requestTypeByte(), 9);
}

// Only the find list leads to the hunting screen. A container with no rule of its own, such as 7,
// falls back to the bag instead of failing.
TEST(OrdnanceRouting, ByContainerAndByAnswerType) {
    EXPECT_EQ(ordnanceScreenForContainer(kOrdnanceFindList), OrdnanceScreen::Hunting);
    EXPECT_EQ(ordnanceScreenForContainer(kOrdnanceBag), OrdnanceScreen::Bag);
    EXPECT_EQ(ordnanceScreenForContainer(kGeneralBody), OrdnanceScreen::Bag);
    EXPECT_EQ(ordnanceScreenForContainer(7), OrdnanceScreen::Bag);

    // Types 1 and 3 are the exceptions, for hunting and its result. The others tried, up to 200,
    // go to the bag, so an unexpected type still has a target.
    const struct {
        uint8_t type;
        OrdnanceBagAnswerTarget target;
    } cases[] = {{0, OrdnanceBagAnswerTarget::Bag},
                 {1, OrdnanceBagAnswerTarget::Hunting},
                 {2, OrdnanceBagAnswerTarget::Bag},
                 {3, OrdnanceBagAnswerTarget::HuntingResult},
                 {200, OrdnanceBagAnswerTarget::Bag}};
    for (const auto& c : cases) {
        PlayerOrdnanceBagResponse answer;
        answer.setType(c.type);
        EXPECT_EQ(ordnanceBagAnswerTarget(answer), c.target) << int(c.type);
    }
}

TEST(OrdnanceReadings, TrainingMarksAndExchangePrice) {
    // The count of marks is the multiple held within 0 to 24, so 25 gives 24 and -3 gives 0. Code
    // that uses it as a count or index can rely on that range.
    const struct {
        int32_t multiple, marks;
    } cases[] = {{0, 0}, {7, 7}, {24, 24}, {25, 24}, {-3, 0}};
    for (const auto& c : cases) EXPECT_EQ(trainingFireMarks(c.multiple), c.marks) << c.multiple;
    ExchangeOrdnanceResponse row;
    // Owning exactly the price is enough: 500 buys the row, 499 does not.
    row.setExchange_num(500);
    EXPECT_FALSE(exchangeAffordable(row, 499));
    EXPECT_TRUE(exchangeAffordable(row, 500));
}

} // namespace
