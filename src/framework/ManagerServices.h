#pragma once
// What the manager object asks of the network client and the platform SDK at
// wake-up, preload, pause and shutdown. ClientManagerServices talks to the
// real socket client, request queue, response-id table and SDK; tests give
// the manager a recording one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.h"

namespace platform {
class App;
}

namespace com::varn::manager {

class ManagerServices {
public:
    virtual ~ManagerServices() = default;
    virtual void setSocketTimeouts(int connectSeconds, int sendSeconds, int heartbeatAnswerSeconds) = 0;
    // The socket client's and request queue's debug switches go off.
    virtual void switchNetDiagnosticsOff() = 0;
    // The response-id table: the built-in copy, or the downloaded one when it reads.
    virtual bool loadResponseTable(platform::App& app, bool downloaded) = 0;
    virtual void resetQueue() = 0;
    virtual void disconnect() = 0;
    virtual void release() = 0;
    virtual void showToast(const std::string& text) = 0;
    // Waits until the queued requests have been written to the connection, at most
    // capSeconds of real time, or at once when there is no connection.
    virtual void flushRequests(double capSeconds) = 0;
};

class ClientManagerServices final : public ManagerServices {
public:
    void setSocketTimeouts(int connectSeconds, int sendSeconds, int heartbeatAnswerSeconds) override;
    void switchNetDiagnosticsOff() override;
    bool loadResponseTable(platform::App& app, bool downloaded) override;
    void resetQueue() override;
    void disconnect() override;
    void release() override;
    void showToast(const std::string& text) override;
    void flushRequests(double capSeconds) override;
};

class SceneManager;

// What the manager asks of the subsystems above it at wake-up and in the preload. Each hook
// is installed by its subsystem once it exists; an absent hook is skipped.
class IManagerGuideHook {
public:
    virtual ~IManagerGuideHook() = default;
    // The guide engine's debug switch goes off.
    virtual void switchDebugOff() = 0;
    // The manager becomes the guide engine's step listener.
    virtual void registHandle(SceneManager& manager) = 0;
    // Replays the guide step held back while a loading screen was up (and clears the
    // holder's flag for it, ISceneManager::IsCallBackFunctionManagerByLoaded).
    virtual void processCachedFunctionGuide() = 0;
};

class IManagerPayMethodHook {
public:
    virtual ~IManagerPayMethodHook() = default;
    // Reads the payment-method list.
    virtual void loadPayMethodList() = 0;
    // The review build's payment callback address.
    virtual void setPayCallbackUrl(const std::string& url) = 0;
    // The store product id of a listed goods; none when the goods is not listed.
    virtual std::optional<std::string> extraProductIdOfGoods(int goodsId) = 0;
    // Whether the publisher pays through the Apple store.
    virtual bool IsIOSPublisherID() = 0;
    // Asks the store for its product list again.
    virtual void ReloadIOSPurchase() = 0;
};

class IManagerConfigHook {
public:
    virtual ~IManagerConfigHook() = default;
    // Registers the fight definition with the config registry (its hook is set already).
    virtual void registFightDataDefinition() = 0;
};

class IManagerFunctionHook {
public:
    virtual ~IManagerFunctionHook() = default;
    // The feature table is told that a feature was used.
    virtual void OnFunction(std::int32_t functionId) = 0;
    // Whether the feature table has a feature under that id.
    virtual bool IsFunction(std::int32_t functionId) = 0;
};

struct ManagerHooks {
    static inline platform::Seam<IManagerGuideHook> guide{"ManagerHooks.guide"};
    static inline platform::Seam<IManagerPayMethodHook> payMethods{"ManagerHooks.payMethods"};
    static inline platform::Seam<IManagerConfigHook> configs{"ManagerHooks.configs"};
    static inline platform::Seam<IManagerFunctionHook> functions{"ManagerHooks.functions"};
    static void ResetAll();
};

}  // namespace com::varn::manager
