/*
 * Plays a store from configured endings: buy looks the product up, records the id and hands the
 * result to the dispatcher instead of calling back itself. The store starts out not ready, so
 * setReady(true) must come before buy can succeed.
 */
#include "platform/sdk/DesktopStorePurchase.h"

#include "platform/core/Log.h"

namespace platform::sdk {

DesktopStorePurchase::DesktopStorePurchase(thread::MainDispatcher& dispatcher)
    : m_dispatcher(dispatcher) {}

void DesktopStorePurchase::setAppId(std::string_view appId) { m_appId = std::string(appId); }

void DesktopStorePurchase::addProduct(const std::string& productId, bool succeeds,
                                      std::string detail) {
    m_products[productId] = PurchaseResult{productId, succeeds, std::move(detail)};
}

bool DesktopStorePurchase::buy(std::string_view productId, Callback done) {
    if (!m_ready) {
        platform::Log::warning("StorePurchase: store not ready");
        return false;
    }
    m_purchases.emplace_back(productId);
    // An id without an entry still counts as a started purchase: buy returns true and the callback
    // gets success false.
    PurchaseResult result{std::string(productId), false, "unknown product"};
    if (auto it = m_products.find(productId); it != m_products.end()) result = it->second;
    platform::Log::info("StorePurchase: buy " + result.productId);
    m_dispatcher.post([done = std::move(done), result] {
        if (done) done(result);
    });
    return true;
}

}  // namespace platform::sdk
