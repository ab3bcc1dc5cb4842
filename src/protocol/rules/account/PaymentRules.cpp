#include "protocol/rules/account/PaymentRules.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

namespace protocol::rules::account {

namespace {

PaymentSettings stringMembers(const nlohmann::ordered_json& object) {
    PaymentSettings settings;
    for (const auto& [key, value] : object.items())
        if (value.is_string()) settings[key] = value.get<std::string>();
    return settings;
}

bool hasAll(const PaymentSettings& settings, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const auto it = settings.find(key);
        if (it == settings.end() || it->second.empty()) return false;
    }
    return true;
}

std::optional<int32_t> integerMember(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace

std::shared_ptr<msg::PayRequest> makePayRequest(uint8_t reqType, int32_t publisherId) {
    auto r = std::make_shared<msg::PayRequest>();
    r->setReqType(reqType);
    r->setPublisher_id(publisherId);
    return r;
}

std::shared_ptr<msg::PayRequest> makePayRequest(int32_t publisherId) { return makePayRequest(0, publisherId); }

std::shared_ptr<msg::YeePayRequest> makeYeePayRequest(uint8_t payType, uint8_t cardType, int32_t price,
                                                      std::optional<std::string> cardNo,
                                                      std::optional<std::string> cardPw) {
    auto r = std::make_shared<msg::YeePayRequest>();
    r->setPayType(payType);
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

PaymentChannel chooserEntryChannel(int32_t payType) {
    switch (payType) {
    case 0: return PaymentChannel::Default;
    case 1: return PaymentChannel::PaymentSdk;
    case 2: return PaymentChannel::WebPage;
    case 3:
    case 5:
    case 7: return PaymentChannel::SecondGateway;
    case 4:
    case 6: return PaymentChannel::WebGateway;
    default: return PaymentChannel::None;
    }
}

PaymentChoice choosePayment(const msg::PayResponse* latest) {
    PaymentChoice choice;
    if (!latest) return choice;
    const uint8_t payType = latest->Pay_type();
    if (payType != 1 && payType != 2 && payType != 4 && payType != 99) return choice;

    const nlohmann::ordered_json config =
        platform::lang::parseBoundedJson<nlohmann::ordered_json>(latest->Pay_config().value_or(""));
    if (!config.is_object()) {
        choice.configInvalid = true;
        return choice;
    }
    PaymentSettings settings = stringMembers(config);

    switch (payType) {
    case 1:
        if (!hasAll(settings, {"appId", "privateKey"})) return choice;
        choice.channel = PaymentChannel::PaymentSdk;
        break;
    case 2:
        if (!hasAll(settings, {"url"})) return choice;
        choice.channel = PaymentChannel::WebPage;
        break;
    case 4:
        if (!hasAll(settings, {"p1_usercode"})) return choice;
        choice.channel = PaymentChannel::WebGateway;
        break;
    default: {
        const auto types = config.find("payTypes");
        if (types == config.end() || !types->is_object()) return choice;
        for (const auto& [key, entry] : types->items()) {
            if (!entry.is_object()) continue;
            PaymentChoiceEntry e;
            e.payType = integerMember(entry, "payType").value_or(-1);
            e.channel = chooserEntryChannel(e.payType);
            if (const auto name = entry.find("payTypeName"); name != entry.end() && name->is_string())
                e.buttonText = name->get<std::string>();
            if (const auto args = entry.find("args"); args != entry.end() && args->is_object())
                e.settings = stringMembers(*args);
            choice.entries.push_back(std::move(e));
        }
        choice.channel = PaymentChannel::Chooser;
        break;
    }
    }
    choice.settings = std::move(settings);
    return choice;
}

} // namespace protocol::rules::account
