#pragma once
// The payment flows' services in the client: posts through the HTTP client pool, the page
// opener the app gives, the device identity of the SDK services and the in-app store. This
// platform has no extra payment SDK, so that channel never starts here and the payment falls
// back to the next one.

#include <functional>
#include <string>

#include "framework/pay/PayHooks.h"
#include "net/HttpClients.h"

namespace com::varn::manager::pay {

class ClientPayServices final : public IPayServices {
public:
    using PageOpener = std::function<void(const std::string& url)>;
    ClientPayServices(com::varn::io::KWHttpClient::Pool* pool, PageOpener openPage, platform::sdk::StorePurchase* store)
        : m_pool(pool), m_openPage(std::move(openPage)), m_store(store) {}
    ~ClientPayServices() override;

    bool startExtraSdk(const IapSdkObj& keys, const std::string& amount, const std::string& tradeNo) override;
    void post(const std::string& url, const platform::http::FormFields& form, float timeoutSeconds,
              std::function<void(bool isError, const std::string& text)> done) override;
    void openWebPage(const std::string& url) override;
    std::string deviceAddress() override { return {}; }
    std::string deviceId() override;
    platform::sdk::StorePurchase* store() override { return m_store; }

private:
    com::varn::io::KWHttpClient::Pool* m_pool;
    PageOpener m_openPage;
    platform::sdk::StorePurchase* m_store;
    platform::thread::Liveness m_alive;
};

}  // namespace com::varn::manager::pay
