#include "framework/pay/PayRecords.h"

#include <stdexcept>

#include "platform/lang/DateTime.h"
#include "platform/lang/Md5.h"

namespace com::varn::manager::pay {

using platform::lang::Json;
using platform::lang::jsonInt;
using platform::lang::jsonText;
using Args = std::map<std::string, std::string>;

namespace {

// The reasons name no part of the text: it may hold signing keys.
Json object(const std::string& text) {
    auto json = platform::lang::parseJson(text);
    if (!json) throw std::runtime_error("not JSON");
    if (!json->is_object()) throw std::runtime_error("not a JSON object");
    return *json;
}

Args stringMap(const Json& json) {
    Args out;
    if (!json.is_object()) return out;
    for (auto it = json.begin(); it != json.end(); ++it)
        if (auto text = platform::lang::jsonToText(it.value())) out[it.key()] = *text;
    return out;
}

// The value of a required key; false when it is missing.
bool take(const Args& args, const char* key, std::string& out) {
    auto it = args.find(key);
    if (it == args.end()) return false;
    out = it->second;
    return true;
}

std::string twoDecimals(int mount) {
    const long long cents = static_cast<long long>(mount) * 100;
    const long long whole = cents / 100;
    const long long rest = cents < 0 ? -(cents % 100) : cents % 100;
    return std::to_string(whole) + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string query(const platform::http::FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        out += name + "=" + platform::http::percentEncode(value);
    }
    return out;
}

}  // namespace

IapSdkObj readIapSdkObj(const std::string& text) {
    const Json j = object(text);
    return {jsonText(j, "appId", ""), jsonText(j, "orderUrl", ""), jsonText(j, "privateKey", ""),
            jsonText(j, "publicKey", ""), jsonText(j, "notifyUrl", "")};
}

IapWebObj readIapWebObj(const std::string& text) { return {jsonText(object(text), "url", "")}; }

IpwsfWebObj readIpwsfWebObj(const std::string& text) {
    const Json j = object(text);
    return {jsonText(j, "order_url", ""),    jsonText(j, "p1_usercode", ""), jsonText(j, "p4_returnurl", ""),
            jsonText(j, "p5_notifyurl", ""), jsonText(j, "CompKey", ""),     jsonText(j, "p9_paymethod", "")};
}

SubPayObj readSubPayObj(const std::string& text) {
    const Json j = object(text);
    SubPayObj out;
    out.payType = static_cast<int>(jsonInt(j, "payType", 0));
    auto it = j.find("payTypes");
    if (it != j.end() && it->is_object()) {
        out.payTypes.emplace();
        for (auto e = it->begin(); e != it->end(); ++e) {
            PayTypeObj entry;
            entry.payType = static_cast<int>(jsonInt(e.value(), "payType", 0));
            entry.payTypeName = jsonText(e.value(), "payTypeName", "");
            if (auto a = e.value().find("args"); e.value().is_object() && a != e.value().end()) entry.args = stringMap(*a);
            (*out.payTypes)[e.key()] = std::move(entry);
        }
    }
    return out;
}

PfbRespObj readPfbRespObj(const std::string& text) {
    const Json j = object(text);
    return {static_cast<int>(jsonInt(j, "status", -1)), jsonText(j, "pay_url", "")};
}

std::optional<IapSdkObj> iapSdkFromArgs(const Args& args) {
    IapSdkObj o;
    if (!take(args, "appId", o.appId) || !take(args, "orderUrl", o.orderUrl) || !take(args, "privateKey", o.privateKey) ||
        !take(args, "publicKey", o.publicKey) || !take(args, "notifyUrl", o.notifyUrl))
        return std::nullopt;
    return o;
}

std::optional<IapWebObj> iapWebFromArgs(const Args& args) {
    IapWebObj o;
    if (!take(args, "url", o.url)) return std::nullopt;
    return o;
}

std::optional<IpfbWebObj> ipfbFromArgs(const Args& args) {
    IpfbWebObj o;
    if (!take(args, "para_id", o.para_id) || !take(args, "app_id", o.app_id) || !take(args, "key", o.key) ||
        !take(args, "notify_url", o.notify_url) || !take(args, "order_url", o.order_url) ||
        !take(args, "order_type", o.order_type) || !take(args, "mch_app_id", o.mch_app_id) ||
        !take(args, "mch_app_name", o.mch_app_name))
        return std::nullopt;
    take(args, "pay_type", o.pay_type);
    take(args, "type", o.type);
    return o;
}

std::optional<IpwsfWebObj> ipwsfFromArgs(const Args& args) {
    IpwsfWebObj o;
    if (!take(args, "order_url", o.order_url) || !take(args, "p1_usercode", o.p1_usercode) ||
        !take(args, "p4_returnurl", o.p4_returnurl) || !take(args, "p5_notifyurl", o.p5_notifyurl) ||
        !take(args, "CompKey", o.CompKey) || !take(args, "p9_paymethod", o.p9_paymethod))
        return std::nullopt;
    return o;
}

std::string md5Hex(const std::string& text, bool upperCase) {
    platform::lang::Md5 md5;
    md5.update(text);
    return md5.finishHex(upperCase);
}

std::string webPayUrl(const std::string& url, int mount, const std::string& tradeNo, const std::string& ts,
                      const std::string& key) {
    const std::string price = twoDecimals(mount);
    const std::string sign = md5Hex(tradeNo + price + ts + key, false);
    return url + "?" + query({{"cpOrderId", tradeNo}, {"price", price}, {"ts", ts}, {"sign", sign}});
}

platform::http::FormFields pfbForm(const IpfbWebObj& obj, int mount, const std::string& tradeNo,
                                   const std::string& orderNo, const std::string& ip, const std::string& deviceId) {
    const std::string fee = std::to_string(static_cast<long long>(mount) * 100);
    platform::http::FormFields form{{"body", "元宝充值"}, {"total_fee", fee},     {"para_id", obj.para_id},
                                    {"app_id", obj.app_id}, {"order_no", orderNo}, {"notify_url", obj.notify_url},
                                    {"attach", tradeNo}};
    if (!obj.pay_type.empty()) form.emplace_back("pay_type", obj.pay_type);
    if (!obj.type.empty()) form.emplace_back("type", obj.type);
    if (!obj.mch_app_id.empty()) form.emplace_back("mch_app_id", obj.mch_app_id);
    if (!obj.mch_app_name.empty()) form.emplace_back("mch_app_name", obj.mch_app_name);
    form.emplace_back("child_para_id", "1");
    form.emplace_back("mch_create_ip", ip);
    form.emplace_back("device_id", "1");
    form.emplace_back("userIdentity", deviceId);
    form.emplace_back("sign", md5Hex(obj.para_id + obj.app_id + orderNo + fee + obj.key, false));
    return form;
}

std::string localTimeMark(std::int64_t unixMillis) {
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
    const std::uint64_t ticks = static_cast<std::uint64_t>(kTicksAtUnixEpoch + unixMillis * 10000);
    const std::uint64_t marked = ticks | (1ULL << 63);
    return std::to_string(static_cast<std::int64_t>(marked));
}

std::string wsfUrl(const IpwsfWebObj& obj, int mount, const std::string& tradeNo, const std::string& ordertime,
                   const std::string& random, const std::string& ip, const std::string& customName) {
    const std::string order = obj.p1_usercode + "-" + ordertime + "-" + random;
    const std::string money = std::to_string(mount) + ".00";
    const std::string sign = md5Hex(obj.p1_usercode + "&" + order + "&" + money + "&" + obj.p4_returnurl + "&" +
                                        obj.p5_notifyurl + "&" + ordertime + obj.CompKey,
                                    true);
    std::string customIp = ip;
    for (char& c : customIp)
        if (c == '.') c = '_';
    return obj.order_url + "?" +
           query({{"p1_usercode", obj.p1_usercode},
                  {"p2_order", order},
                  {"p3_money", money},
                  {"p4_returnurl", obj.p4_returnurl},
                  {"p5_notifyurl", obj.p5_notifyurl},
                  {"p6_ordertime", ordertime},
                  {"p7_sign", sign},
                  {"p8_signtype", "1"},
                  {"p9_paymethod", obj.p9_paymethod},
                  {"p14_customname", customName},
                  {"p17_customip", customIp},
                  {"p24_remark", tradeNo},
                  {"p25_terminal", "2"},
                  {"p26_iswappay", "3"}});
}

}  // namespace com::varn::manager::pay
