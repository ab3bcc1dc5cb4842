#pragma once
// What the payment flows reach outside the manager: the platform's extra payment SDK, the
// HTTP client, the web-page screen, the device's identity and the in-app store; and the
// payment settings of the client build.

#include <functional>
#include <string>
#include <vector>

#include "framework/pay/PayRecords.h"
#include "platform/core/Seam.h"
#include "platform/http/UrlEncoding.h"

namespace platform::sdk {
class StorePurchase;
}

namespace com::varn::manager::pay {

class IPayServices {
public:
    virtual ~IPayServices() = default;
    // Starts the extra payment SDK with the keys, then its payment; false when the platform
    // has none or it did not start.
    virtual bool startExtraSdk(const IapSdkObj& keys, const std::string& amount, const std::string& tradeNo) = 0;
    // A form post; done runs once on the main thread with the answer or the error text.
    virtual void post(const std::string& url, const platform::http::FormFields& form, float timeoutSeconds,
                      std::function<void(bool isError, const std::string& text)> done) = 0;
    // The web-page screen on that address.
    virtual void openWebPage(const std::string& url) = 0;
    // The device's network address; empty when it has none.
    virtual std::string deviceAddress() = 0;
    virtual std::string deviceId() = 0;
    // The in-app store; null where there is none.
    virtual platform::sdk::StorePurchase* store() = 0;
};

struct PaySettings {
    // The payment web page's sign key, shared with its server; empty turns that channel off.
    std::string webPaySignKey;
    // Hosts that payment addresses from the server or the tables may name (https only).
    std::vector<std::string> hosts;
    // Hosts also reached over plain http (test servers).
    std::vector<std::string> plainHttpHosts;
    // The private address sent when the device has none of its own.
    std::string fallbackIp = "10.0.0.1";
};

struct PayHooks {
    static inline platform::Seam<IPayServices> services{"PayHooks.services"};
    static PaySettings& settings();
    // Whether an address from the server or a table may be opened or posted to: https (or
    // plain http to a test host) to a listed host.
    static bool allowed(const std::string& url);
};

}  // namespace com::varn::manager::pay

namespace com::varn::manager::pay {

// The sub-channel chooser (60092): the channels the server offers.
class IPayModelView {
public:
    virtual ~IPayModelView() = default;
    virtual void setPayConfig(const SubPayObj& config) = 0;
};

}  // namespace com::varn::manager::pay
