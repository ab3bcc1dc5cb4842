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

TEST(Inspection, LongIdOnlyWhenNotMinusOne) {
    auto byId = overTheWire(*makeQueryPlayerDetailRequest(0, 77, 0, -1));
    EXPECT_FALSE(byId->__isset.user_id_long);
    EXPECT_TRUE(byId->__isset.generalId);

    auto byLong = overTheWire(*makeQueryPlayerDetailRequest(0, 0, 0, 5000000000LL));
    EXPECT_EQ(byLong->User_id(), 0);
    EXPECT_EQ(byLong->User_id_long(), 5000000000LL);
}

TEST(Inspection, FollowUpsAddressThePlayerLikeTheProfile) {
    msg::QueryPlayerDetailResponse byId;
    byId.setUser_id(77);
    byId.setUser_id_long(5000000000LL);
    msg::QueryPlayerDetailResponse byLong;
    byLong.setUser_id(0);
    byLong.setUser_id_long(5000000000LL);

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
        EXPECT_EQ(r->__isset.user_id_long ? std::optional<int64_t>(r->User_id_long()) : std::nullopt, c.userIdLong);
    }

    msg::QueryPlayerGeneralDetailResponse answer;
    answer.setUser_id(0);
    EXPECT_TRUE(answerMatchesProfile(answer, byLong));
    EXPECT_FALSE(answerMatchesProfile(answer, byId));
}

TEST(Inspection, FigureAndCountryLine) {
    msg::QueryPlayerDetailResponse p;
    for (const auto& [index, variant] : {std::pair<uint8_t, uint8_t>{0, 1}, {1, 1}, {8, 8}, {12, 8}, {255, 8}}) {
        p.setChartlet_index(index);
        EXPECT_EQ(figureTextureVariant(p), variant) << int(index);
    }
    for (const auto& [icon, image] : {std::pair<int32_t, int32_t>{10001, 10001}, {10002, 10002}, {10003, 10001}, {0, 10001}}) {
        p.setIcon(icon);
        EXPECT_EQ(figureRoleImage(p), image) << icon;
    }
    EXPECT_EQ(countryLine(p), "");
    p.setClan_name(std::string("蜀"));
    EXPECT_EQ(countryLine(p), "蜀");
    p.setClan_ranking_name(std::string(""));
    EXPECT_EQ(countryLine(p), "蜀");
    p.setClan_ranking_name(std::string("丞相"));
    EXPECT_EQ(countryLine(p), "蜀(丞相)");
}

TEST(Inspection, FightShareIsTypeThree) {
    auto r = makeFightShare(9001, std::string("大战"));
    EXPECT_EQ(r->ShowOff_type(), 3);
    EXPECT_EQ(r->ShowOff_id(), 9001);
    EXPECT_EQ(r->Show_name().value_or(""), "大战");
}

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
    entries->push_back(std::make_shared<msg::ServiceProblemResponse>());
    list.setServiceProblemList(entries);
    EXPECT_EQ(serviceLog(list, texts), "刘备:问|回复:答;刘备:再问|回复:暂无回复;:|回复:暂无回复;");

    list.setServiceProblemList(std::make_shared<std::vector<std::shared_ptr<msg::ServiceProblemResponse>>>());
    EXPECT_EQ(serviceLog(list, texts), "");
    auto one = std::make_shared<msg::ServiceProblemResponse>();
    one->setNickName(std::string("a"));
    list.setServiceProblemList(std::make_shared<std::vector<std::shared_ptr<msg::ServiceProblemResponse>>>(1, one));
    EXPECT_EQ(serviceLog(list, {"{{{0}}} {4} {x", "c", "d"}), "{a} {4} {x");
}

TEST(Store, RequestBytes) {
    EXPECT_EQ(wireHex(*makeStoreRequest(2, 300, 99)), "03000102" "08000200000" "12c" "03000363" "00");
    EXPECT_EQ(makeSyceeStoreRequest(2, 14)->Pos(), 14);
}

TEST(Store, Routes) {
    msg::StoreResponse offer;
    const std::pair<uint8_t, StoreOfferRoute> offerCases[] = {{3, StoreOfferRoute::CountryStore},
                                                              {127, StoreOfferRoute::NewOfferNotice},
                                                              {0, StoreOfferRoute::GeneralStore},
                                                              {1, StoreOfferRoute::GeneralStore}};
    for (const auto& [type, route] : offerCases) {
        offer.setConsume_type(type);
        EXPECT_EQ(storeOfferRoute(offer), route) << int(type);
    }
    msg::StoreListResponse list;
    const std::pair<uint8_t, StoreListRoute> listCases[] = {{1, StoreListRoute::BagShop},
                                                            {4, StoreListRoute::SecretManualShop},
                                                            {9, StoreListRoute::CountryStore},
                                                            {0, StoreListRoute::GeneralStore},
                                                            {6, StoreListRoute::GeneralStore}};
    for (const auto& [type, route] : listCases) {
        list.setList_type(type);
        EXPECT_EQ(storeListRoute(list), route) << int(type);
    }
    EXPECT_EQ(bagShopList(0), 0);
    EXPECT_EQ(bagShopList(1), 1);
    EXPECT_EQ(bagShopList(7), 1);
}

TEST(Store, PriceMarkersAndTotals) {
    msg::StoreResponse offer;
    offer.setConsume(120);
    EXPECT_EQ(offerPrice(offer), 120);
    EXPECT_FALSE(offerShowsStruckPrice(offer));
    EXPECT_EQ(quantityTotals(offer), (std::array<int64_t, 3>{120, 1200, 11880}));

    offer.setSale_consume(0);
    EXPECT_EQ(offerPrice(offer), 0);
    EXPECT_TRUE(offerShowsStruckPrice(offer));
    EXPECT_EQ(quantityTotals(offer), std::nullopt);

    offer.setSale_consume(INT32_MAX);
    EXPECT_EQ(quantityTotals(offer)->back(), int64_t{INT32_MAX} * 99);

    offer.setSale(true);
    offer.setLimit(true);
    auto markers = offerMarkers(offer);
    EXPECT_TRUE(markers.sale && markers.limited && !markers.takenOff);
    offer.setDown(true);
    markers = offerMarkers(offer);
    EXPECT_TRUE(markers.takenOff && !markers.sale && !markers.limited);

    EXPECT_EQ(currencySprite(3), "20854");
    EXPECT_EQ(currencySprite(127), std::nullopt);
}

TEST(Store, BagShopPriceChecks) {
    const PlayerPurse purse{100, 5, 2};
    const struct {
        uint8_t currency;
        int32_t consume;
        std::optional<int32_t> bagShop;
        std::optional<int32_t> secretShop;
    } cases[] = {
        {0, 100, std::nullopt, std::nullopt}, {0, 101, 50004, std::nullopt}, {1, 6, 50005, 50005},
        {1, 5, std::nullopt, std::nullopt},   {2, 3, std::nullopt, 50020},   {3, 999, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.currency) << " " << c.consume);
        msg::StoreResponse offer;
        offer.setConsume_type(c.currency);
        offer.setConsume(c.consume);
        offer.setSale_consume(0);
        EXPECT_EQ(bagShopBuyRefusal(offer, purse), c.bagShop);
        EXPECT_EQ(secretManualShopBuyRefusal(offer, purse), c.secretShop);
    }
}

TEST(Store, SilverIngotShop) {
    msg::PrivateListStoreResponse list;
    EXPECT_EQ(privateStoreUpdate(list), PrivateStoreUpdate::Ignore);
    auto offers = std::make_shared<std::vector<std::shared_ptr<msg::PrivateStoreResponse>>>();
    list.setPrivateStorelist(offers);
    EXPECT_EQ(privateStoreUpdate(list), PrivateStoreUpdate::Ignore);
    offers->push_back(std::make_shared<msg::PrivateStoreResponse>());
    EXPECT_EQ(privateStoreUpdate(list), PrivateStoreUpdate::ReplaceOne);
    offers->push_back(std::make_shared<msg::PrivateStoreResponse>());
    EXPECT_EQ(privateStoreUpdate(list), PrivateStoreUpdate::Rebuild);

    msg::PrivateStoreResponse offer;
    offer.setExchangetype(2);
    EXPECT_EQ(privateOfferCurrency(offer), "龙币");
    offer.setExchangetype(1);
    EXPECT_EQ(privateOfferCurrency(offer), "元宝");
}

} // namespace
