#pragma once
// The payment channels' parameter records as the server's payment settings carry them (one
// JSON key per field, same names), and the signed orders the gateways take. Signing keys
// stay in these records in memory only: they are never logged nor stored.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/UrlEncoding.h"
#include "platform/lang/Json.h"

namespace com::varn::manager::pay {

struct IapSdkObj {
    std::string appId, orderUrl, privateKey, publicKey, notifyUrl;
};

struct IapWebObj {
    std::string url;
};

// Web gateway A.
struct IpfbWebObj {
    std::string para_id, app_id, key, notify_url, order_url, order_type, mch_app_id, mch_app_name, pay_type, type;
};

// Web gateway B.
struct IpwsfWebObj {
    std::string order_url, p1_usercode, p4_returnurl, p5_notifyurl, CompKey, p9_paymethod;
};

struct PayTypeObj {
    int payType = 0;
    std::string payTypeName;
    std::map<std::string, std::string> args;
};

struct SubPayObj {
    int payType = 0;
    std::optional<std::map<std::string, PayTypeObj>> payTypes;
};

// Gateway A's answer.
struct PfbRespObj {
    int status = 0;
    std::string pay_url;
};

// Reading a record from its JSON text; a text that is not a JSON object throws
// std::runtime_error with a reason that quotes nothing of the text. Absent keys leave their field empty.
IapSdkObj readIapSdkObj(const std::string& json);
IapWebObj readIapWebObj(const std::string& json);
IpwsfWebObj readIpwsfWebObj(const std::string& json);
SubPayObj readSubPayObj(const std::string& json);
PfbRespObj readPfbRespObj(const std::string& json);

// Records of a chooser entry's arguments; none when a required key is missing.
std::optional<IapSdkObj> iapSdkFromArgs(const std::map<std::string, std::string>& args);
std::optional<IapWebObj> iapWebFromArgs(const std::map<std::string, std::string>& args);
std::optional<IpfbWebObj> ipfbFromArgs(const std::map<std::string, std::string>& args);
std::optional<IpwsfWebObj> ipwsfFromArgs(const std::map<std::string, std::string>& args);

// MD5 of the UTF-8 bytes as 32 hex digits, with a hasher of its own.
std::string md5Hex(const std::string& text, bool upperCase);

// The payment web page's address: url?cpOrderId=..&price=..&ts=..&sign=.., every value
// percent-encoded; the sign covers tradeNo + price + ts + key. price is the amount with two
// decimals.
std::string webPayUrl(const std::string& url, int mount, const std::string& tradeNo, const std::string& ts,
                      const std::string& key);

// Gateway A's order form, in the gateway's order; orderNo the order's time mark.
platform::http::FormFields pfbForm(const IpfbWebObj& obj, int mount, const std::string& tradeNo,
                                   const std::string& orderNo, const std::string& ip, const std::string& deviceId);
// The local time now as the gateway's order mark: UTC ticks of 100 ns since the year 1 with
// the top bit set, in decimal (negative).
std::string localTimeMark(std::int64_t unixMillis);

// Gateway B's address; ordertime is 14 digits, random 4 digits, ip a dotted IPv4 address.
std::string wsfUrl(const IpwsfWebObj& obj, int mount, const std::string& tradeNo, const std::string& ordertime,
                   const std::string& random, const std::string& ip, const std::string& customName);

}  // namespace com::varn::manager::pay
