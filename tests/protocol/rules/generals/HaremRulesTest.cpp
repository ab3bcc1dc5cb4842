// The harem and the belles.

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/generals/HaremRules.h"

namespace {

using namespace protocol::rules::generals;
using namespace com::varn::messages;
using rules_test::wireHex;

// Both zeros are written with their headers, so neither field may be skipped for being 0.
TEST(Harem, RequestCarriesBothFields) {
    EXPECT_EQ(wireHex(*makeHaremRequest(0, 0)), "03000100" "08000200000000" "00");
}

// The null entry in the list is skipped, so 100 and 250 add up to 350, and a missing list totals
// 0. Without a discount the full sum applies.
TEST(Harem, TotalGoldWithAndWithoutDiscount) {
    using List = std::vector<std::shared_ptr<HaremResponse>>;
    auto girl = [](int32_t gold) {
        auto g = std::make_shared<HaremResponse>();
        g->setGold(gold);
        return g;
    };
    HaremListResponse harem;
    EXPECT_EQ(haremTotalGold(harem), 0);
    harem.setHaremList(std::make_shared<List>(List{girl(100), nullptr, girl(250)}));
    EXPECT_EQ(haremTotalGold(harem), 350);
    // The discounted total is cut, not rounded: 350 times 0.33 is 115.5 and gives 115. A discount
    // set to 0.0 makes the total 0, unlike an unset one. A product too large for 64 bits, as with
    // 1e300, gives 0.
    const struct {
        double discount;
        int64_t total;
    } cases[] = {{0.8, 280}, {0.33, 115}, {1.0, 350}, {0.0, 0}, {1e300, 0}};
    for (const auto& c : cases) {
        harem.setDiscount(c.discount);
        EXPECT_EQ(haremTotalGold(harem), c.total) << c.discount;
    }
}

// The next touch is critical when progress is exactly one short of the total, as 4 of 5 is. For
// 255 against 0, adding 1 within a byte would give 0 and match wrongly, so the sum needs a wider
// type.
TEST(Harem, CriticalTouchAndBar) {
    HaremResponse girl;
    EXPECT_EQ(haremProgressFill(girl), 0.0);
    girl.setProgress(4);
    girl.setTotal_progress(5);
    EXPECT_TRUE(haremNextTouchCritical(girl));
    EXPECT_DOUBLE_EQ(haremProgressFill(girl), 0.8);
    girl.setProgress(3);
    EXPECT_FALSE(haremNextTouchCritical(girl));
    girl.setProgress(255);
    girl.setTotal_progress(0);
    EXPECT_FALSE(haremNextTouchCritical(girl));  // no wrap of the unsigned byte
}

// Both ids, 9 and 17, are passed each time and the code picks which is written: 1 writes neither,
// 2 and 3 write 9 as field 3, and 4 writes 17, hex 11, as field 4.
TEST(Belle, RequestFieldsByCode) {
    const struct {
        uint8_t reqType;
        const char* hex;
    } cases[] = {
        {1, "03000101" "00"},
        {2, "03000102" "08000300000009" "00"},
        {3, "03000103" "08000300000009" "00"},
        {4, "03000104" "08000400000011" "00"},
    };
    for (const auto& c : cases) EXPECT_EQ(wireHex(*makePlayerBelleRequest(c.reqType, 9, 17)), c.hex) << int(c.reqType);
}

} // namespace
