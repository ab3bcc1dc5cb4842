#pragma once
// The store on the desktop: products and results are configured; results arrive through
// the main-thread dispatcher. Receipts are not logged.

#include "platform/sdk/StorePurchase.h"
#include "platform/thread/MainDispatcher.h"

#include <map>
#include <set>
#include <vector>

namespace platform::sdk {

class DesktopStorePurchase final : public StorePurchase {
public:
    explicit DesktopStorePurchase(thread::MainDispatcher& dispatcher);

    void setAppId(std::string_view appId) override;
    bool isStoreReady() const override { return m_ready; }
    bool buy(std::string_view productId, Callback done) override;
    void reload() override { ++m_reloads; }

    void setReady(bool ready) { m_ready = ready; }
    // A product the store knows, and how buying it ends.
    void addProduct(const std::string& productId, bool succeeds, std::string detail);

    const std::string& appId() const { return m_appId; }
    const std::vector<std::string>& purchases() const { return m_purchases; }
    int reloads() const { return m_reloads; }

private:
    thread::MainDispatcher& m_dispatcher;
    std::string m_appId;
    bool m_ready = false;
    std::map<std::string, PurchaseResult, std::less<>> m_products;
    std::vector<std::string> m_purchases;
    int m_reloads = 0;
};

}  // namespace platform::sdk
