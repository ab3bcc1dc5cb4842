#pragma once
// Payment requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/account/Payment.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// A payment request of reqType for the given publisher (reqType 0 asks for the payment
// settings); both fields are set.
std::shared_ptr<msg::PayRequest> makePayRequest(uint8_t reqType, int32_t publisherId);

// Card payment (pay type 0) or the recharge record (pay type 2). The card fields are set
// for pay type 0 only.
std::shared_ptr<msg::YeePayRequest> makeYeePayRequest(uint8_t payType, uint8_t cardType, int32_t price,
                                                      std::optional<std::string> cardNo,
                                                      std::optional<std::string> cardPw);

// An order: subject is always "1".
std::shared_ptr<msg::AlipayRequest> makeAlipayRequest(std::optional<std::string> tradeNo, int32_t price);

} // namespace protocol::rules::account
