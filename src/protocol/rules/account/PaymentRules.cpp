/*
 * Fills payment requests from the caller's values without checking them. The optional texts are
 * moved into the request, so an absent one is passed on as absent.
 */
#include "protocol/rules/account/PaymentRules.h"

namespace protocol::rules::account {

std::shared_ptr<msg::PayRequest> makePayRequest(uint8_t reqType, int32_t publisherId) {
    auto r = std::make_shared<msg::PayRequest>();
    r->setReqType(reqType);
    r->setPublisher_id(publisherId);
    return r;
}

std::shared_ptr<msg::YeePayRequest> makeYeePayRequest(uint8_t payType, uint8_t cardType, int32_t price,
                                                      std::optional<std::string> cardNo,
                                                      std::optional<std::string> cardPw) {
    auto r = std::make_shared<msg::YeePayRequest>();
    r->setPayType(payType);
    // For other pay types the card type, price, number and password are ignored and their fields
    // stay untouched, so a record query carries no card data even when the caller passes some.
    if (payType == 0) {
        r->setCardType(cardType);
        r->setCardFee(price);
        r->setCardNo(std::move(cardNo));
        r->setCardPw(std::move(cardPw));
    }
    return r;
}

std::shared_ptr<msg::AlipayRequest> makeAlipayRequest(std::optional<std::string> tradeNo, int32_t price) {
    auto r = std::make_shared<msg::AlipayRequest>();
    r->setOut_trade_no(std::move(tradeNo));
    r->setSubject(std::string("1"));
    r->setTotal_fee(price);
    return r;
}

} // namespace protocol::rules::account
