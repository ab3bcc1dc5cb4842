#pragma once
// Payment requests, and the choice of payment channel from the server's payment settings.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/account/Payment.h"

namespace protocol::rules::account {

namespace msg = ::com::varn::messages;

// A payment request of reqType for the given publisher; both fields are set.
std::shared_ptr<msg::PayRequest> makePayRequest(uint8_t reqType, int32_t publisherId);
// Asks for the payment settings (reqType 0) for the given publisher.
std::shared_ptr<msg::PayRequest> makePayRequest(int32_t publisherId);

// Card payment (pay type 0) or the recharge record (pay type 2). The card fields are set
// for pay type 0 only.
std::shared_ptr<msg::YeePayRequest> makeYeePayRequest(uint8_t payType, uint8_t cardType, int32_t price,
                                                      std::optional<std::string> cardNo,
                                                      std::optional<std::string> cardPw);

// An order: subject is always "1".
std::shared_ptr<msg::AlipayRequest> makeAlipayRequest(std::optional<std::string> tradeNo, int32_t price);

// How a recharge pays.
enum class PaymentChannel {
    Default,       // store purchase or the platform SDK's own payment
    PaymentSdk,    // pay_type 1
    WebPage,       // pay_type 2
    WebGateway,    // pay_type 4
    SecondGateway, // chooser entries 3, 5 and 7
    Chooser,       // pay_type 99
    None,          // a chooser entry above 7
};

using PaymentSettings = std::map<std::string, std::string>;

struct PaymentChoiceEntry {
    PaymentChannel channel = PaymentChannel::None;
    int32_t payType = 0;
    std::string buttonText;
    PaymentSettings settings;
};

struct PaymentChoice {
    PaymentChannel channel = PaymentChannel::Default;
    PaymentSettings settings;                 // the string members of pay_config
    std::vector<PaymentChoiceEntry> entries;  // the chooser's buttons (Chooser only)
    bool configInvalid = false;               // pay_config was not the JSON object expected
};

// The channel of a chooser entry's "payType".
PaymentChannel chooserEntryChannel(int32_t payType);

// The channel a recharge uses with the latest payment settings (null before any arrived).
// A channel whose required keys are missing or empty, and any unlisted pay_type, falls back
// to the default payment.
PaymentChoice choosePayment(const msg::PayResponse* latest);

} // namespace protocol::rules::account
