#pragma once
// In-app store purchases: the app id, whether the store is ready, buying a product id known
// to the store, reloading the product list, and a result callback on the main thread.

#include <functional>
#include <string>
#include <string_view>

namespace platform::sdk {

struct PurchaseResult {
    std::string productId;
    bool success = false;
    std::string detail;  // the receipt on success, the reason otherwise
};

class StorePurchase {
public:
    using Callback = std::function<void(const PurchaseResult&)>;

    virtual ~StorePurchase() = default;

    virtual void setAppId(std::string_view appId) = 0;
    virtual bool isStoreReady() const = 0;
    // False (and no callback) when the store is not ready; otherwise the callback runs once.
    virtual bool buy(std::string_view productId, Callback done) = 0;
    virtual void reload() = 0;
};

}  // namespace platform::sdk
