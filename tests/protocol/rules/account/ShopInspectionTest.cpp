// Player inspection, customer service and shop rules.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "protocol/rules/RulesWire.h"
#include "protocol/rules/account/InspectionRules.h"
#include "protocol/rules/account/ServiceRules.h"
#include "protocol/rules/account/StoreRules.h"

namespace {

using namespace protocol::rules::account;
using rules_test::overTheWire;
using rules_test::wireHex;

// The last argument uses -1 to mean that no long id is given, and the field then stays off the
// wire. General id 0 is still sent.
TEST(Inspection, LongIdOnlyWhenNotMinusOne) {
    auto byId = overTheWire(*makeQueryPlayerDetailRequest(0, 77, 0, -1));
    EXPECT_FALSE(byId->__isset.user_id_long);
    EXPECT_TRUE(byId->__isset.generalId);

    // Five billion does not fit in 32 bits, so any narrowing of the long id on the way would
    // change the value and fail here.
    auto byLong = overTheWire(*makeQueryPlayerDetailRequest(0, 0, 0, 5000000000LL));
    EXPECT_EQ(byLong->User_id(), 0);
    EXPECT_EQ(byLong->User_id_long(), 5000000000LL);
}

// A profile with a nonzero user_id is addressed by that id alone, even when it also has a long id,
// as byId does. With user_id 0 the follow-up sends 0 together with the long id.
TEST(Inspection, FollowUpsAddressThePlayerLikeTheProfile) {
    msg::QueryPlayerDetailResponse byId;
    byId.setUser_id(77);
    byId.setUser_id_long(5000000000LL);
    msg::QueryPlayerDetailResponse byLong;
    byLong.setUser_id(0);
    byLong.setUser_id_long(5000000000LL);

    // The general id 301 is passed every time but is not always used. Type 5 sends 0 for both
    // profiles, while type 4 sends 0 for byId and 301 for byLong.
    const struct {
        const msg::QueryPlayerDetailResponse* profile;
        uint8_t type;
        int32_t userId;
        int32_t generalId;
        std::optional<int64_t> userIdLong;
    } cases[] = {
        {&byId, 1, 77, 301, std::nullopt},   {&byId, 4, 77, 0, std::nullopt},  {&byId, 5, 77, 0, std::nullopt},
        {&byLong, 2, 0, 301, 5000000000LL},  {&byLong, 4, 0, 301, 5000000000LL}, {&byLong, 5, 0, 0, 5000000000LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile->User_id() << " type " << int(c.type));
        auto r = overTheWire(*makeProfileFollowUp(*c.profile, c.type, 301));
        EXPECT_EQ(r->Type(), c.type);
        EXPECT_EQ(r->User_id(), c.userId);
        EXPECT_EQ(r->GeneralId(), c.generalId);
        // Presence and value are folded into one optional, so a long id sent where none is
        // expected fails just like a wrong one.
        EXPECT_EQ(r->__isset.user_id_long ? std::optional<int64_t>(r->User_id_long()) : std::nullopt, c.userIdLong);
    }

    // The answer has user_id 0 and no long id, yet it matches byLong, whose user_id is also 0. It
    // does not match byId, whose user_id is 77.
    msg::QueryPlayerGeneralDetailResponse answer;
    answer.setUser_id(0);
    EXPECT_TRUE(answerMatchesProfile(answer, byLong));
    EXPECT_FALSE(answerMatchesProfile(answer, byId));
}

TEST(Inspection, FigureAndCountryLine) {
    msg::QueryPlayerDetailResponse p;
    // The results fit a clamp to the range 1 to 8: index 0 is raised to 1, and 12 and 255 are
    // lowered to 8.
    for (const auto& [index, variant] : {std::pair<uint8_t, uint8_t>{0, 1}, {1, 1}, {8, 8}, {12, 8}, {255, 8}}) {
        p.setChartlet_index(index);
        EXPECT_EQ(figureTextureVariant(p), variant) << int(index);
    }
    // Icons other than 10001 and 10002, here 10003 and 0, fall back to image 10001.
    for (const auto& [icon, image] : {std::pair<int32_t, int32_t>{10001, 10001}, {10002, 10002}, {10003, 10001}, {0, 10001}}) {
        p.setIcon(icon);
        EXPECT_EQ(figureRoleImage(p), image) << icon;
    }
    EXPECT_EQ(countryLine(p), "");
    p.setClan_name(std::string("蜀"));
    EXPECT_EQ(countryLine(p), "蜀");
    // A rank that is set but empty is treated like a missing one, so no empty brackets follow the
    // clan name.
    p.setClan_ranking_name(std::string(""));
    EXPECT_EQ(countryLine(p), "蜀");
    p.setClan_ranking_name(std::string("丞相"));
    EXPECT_EQ(countryLine(p), "蜀(丞相)");
}

// A list request sends problem type 0 as a set field but leaves the description out. A submission
// with an empty question gives null, so the caller must check before sending.
TEST(Service, RequestsAndSubmission) {
    auto list = overTheWire(*makeServiceProblemRequest(1, 0, std::nullopt));
    EXPECT_EQ(list->Type(), 1);
    EXPECT_TRUE(list->__isset.proplemType);
    EXPECT_FALSE(list->__isset.problem_desc);

    EXPECT_EQ(makeQuestionSubmission(2, ""), nullptr);
    auto question = makeQuestionSubmission(0, "充值未到账");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Type(), 0);
    EXPECT_EQ(question->ProplemType(), 0);
    EXPECT_EQ(question->Problem_desc().value_or(""), "充值未到账");
}

TEST(Service, LogEntries) {
    // The format's slots are {0} for the name, {1} for the question, {2} for the reply label and
    // {3} for the reply. The third text stands in for {3} when there is no reply.
    const ServiceLogTexts texts{"{0}:{1}|{2}{3};", "回复:", "暂无回复"};
    msg::ServiceProblemListResponse list;
    auto entries = std::make_shared<std::vector<std::shared_ptr<msg::ServiceProblemResponse>>>();
    auto answered = std::make_shared<msg::ServiceProblemResponse>();
    answered->setNickName(std::string("刘备"));
    answered->setProblem_desc(std::string("问"));
    answered->setProblem_reply(std::string("答"));
    auto open = std::make_shared<msg::ServiceProblemResponse>();
    open->setNickName(std::string("刘备"));
    open->setProblem_desc(std::string("再问"));
    open->setProblem_reply(std::string());
    entries->push_back(answered);
    entries->push_back(open);
    // This entry has no fields set. Its name and question come out empty, and the unset reply gets
    // the same placeholder as the empty reply above it.
    entries->push_back(std::make_shared<msg::ServiceProblemResponse>());
    list.setServiceProblemList(entries);
    EXPECT_EQ(serviceLog(list, texts), "刘备:问|回复:答;刘备:再问|回复:暂无回复;:|回复:暂无回复;");

    list.setServiceProblemList(std::make_shared<std::vector<std::shared_ptr<msg::ServiceProblemResponse>>>());
    EXPECT_EQ(serviceLog(list, texts), "");
    auto one = std::make_shared<msg::ServiceProblemResponse>();
    one->setNickName(std::string("a"));
    list.setServiceProblemList(std::make_shared<std::vector<std::shared_ptr<msg::ServiceProblemResponse>>>(1, one));
    // Doubled braces become single ones, so "{{{0}}}" with the name "a" gives "{a}". The unknown
    // slot {4} and the unclosed "{x" are copied unchanged and do not fail.
    EXPECT_EQ(serviceLog(list, {"{{{0}}} {4} {x", "c", "d"}), "{a} {4} {x");
}

TEST(Store, RequestBytes) {
    // The pieces join into byte field 1 with 2, a 32-bit field 2 with 0000012c, which is 300, and
    // byte field 3 with 0x63, which is 99. The split inside 0000012c only affects the source text.
    EXPECT_EQ(wireHex(*makeStoreRequest(2, 300, 99)), "03000102" "08000200000" "12c" "03000363" "00");
    EXPECT_EQ(makeSyceeStoreRequest(2, 14)->Pos(), 14);
}

TEST(Store, PriceAndMarkers) {
    msg::StoreResponse offer;
    offer.setConsume(120);
    EXPECT_EQ(offerPrice(offer), 120);
    EXPECT_FALSE(offerShowsStruckPrice(offer));

    // A sale price of 0 is a real price. Whether the field is set decides, not whether it is above
    // zero, so the offer costs 0 and the old price is struck out.
    offer.setSale_consume(0);
    EXPECT_EQ(offerPrice(offer), 0);
    EXPECT_TRUE(offerShowsStruckPrice(offer));

    offer.setSale(true);
    offer.setLimit(true);
    auto markers = offerMarkers(offer);
    EXPECT_TRUE(markers.sale && markers.limited && !markers.takenOff);
    // The sale and limit flags are still set from above, so this shows that taken off hides both
    // of the other markers.
    offer.setDown(true);
    markers = offerMarkers(offer);
    EXPECT_TRUE(markers.takenOff && !markers.sale && !markers.limited);
}

// Currency 0 is checked against the 100 and currency 1 against the 5. Spending exactly the balance
// is allowed, and one more gives 50004 or 50005. Currencies 2 and 3 are not checked here.
TEST(Store, BagShopPriceChecks) {
    const PlayerPurse purse{100, 5};
    const struct {
        uint8_t currency;
        int32_t consume;
        std::optional<int32_t> bagShop;
    } cases[] = {
        {0, 100, std::nullopt}, {0, 101, 50004}, {1, 6, 50005}, {1, 5, std::nullopt}, {2, 3, std::nullopt},
        {3, 999, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.currency) << " " << c.consume);
        msg::StoreResponse offer;
        offer.setConsume_type(c.currency);
        offer.setConsume(c.consume);
        // With a sale price of 0, offerPrice would return 0 and nothing would be refused. The
        // refusals at 101 and 6 show that this check uses the full consume value.
        offer.setSale_consume(0);
        EXPECT_EQ(bagShopBuyRefusal(offer, purse), c.bagShop);
    }
}

TEST(Store, SilverIngotOfferCurrency) {
    msg::PrivateStoreResponse offer;
    offer.setExchangetype(2);
    EXPECT_EQ(privateOfferCurrency(offer), "龙币");
    offer.setExchangetype(1);
    EXPECT_EQ(privateOfferCurrency(offer), "元宝");
}

} // namespace
