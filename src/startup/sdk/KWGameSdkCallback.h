#pragma once
// The receiver of the platform SDK's messages: decodes each one and, by callback type and
// result code, logs the player in, shows the SDK's messages, returns to the login screen,
// opens the exit flow, pauses or resumes music, keeps the push token, or finishes the
// privacy prompt's permission request. On iOS the native side sends channel values and the
// store-purchase trigger here too.
//
// The SDK's data is never logged by the dispatcher: it can carry login credentials.

#include "platform/core/Handlers.h"
#include "platform/core/Seam.h"
#include "startup/sdk/SdkHosts.h"

#include "platform/core/AppSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Message.h"
#include "platform/lang/Json.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform::store {
class ProtectedStore;
}

namespace com::oru::sdk {

class KWGameSdkCallback final : public platform::Component {
    TK_MESSAGES(KWGameSdkCallback, platform::Component) {
        t.on("OnGameSdkCallback", &KWGameSdkCallback::OnGameSdkCallback);
        t.on("SetIOSValue", &KWGameSdkCallback::SetIOSValue);
        t.on("CallIOSApplePay", &KWGameSdkCallback::CallIOSApplePay);
    }

    // The receiver name agreed with the SDK's native side.
    static constexpr const char* kReceiverName = "KWGameSdkCallback";

    // The parts of the game the callbacks reach; each may be empty.
    static inline platform::Seam<ISdkSceneHost> sceneHost{"KWGameSdkCallback.scene"};
    static inline platform::Seam<ISdkLoginRoad> loginRoad{"KWGameSdkCallback.login"};
    static inline platform::Seam<ISdkStoreHost> storeHost{"KWGameSdkCallback.store"};
    // Where the SDK's open id and token of a YSDK publisher are kept.
    static inline platform::Seam<platform::store::ProtectedStore> secrets{"KWGameSdkCallback.secrets"};
    // The privacy prompt registers itself here while it lives, to hear the permission answer.
    static inline platform::Handlers<ISdkPermissionListener> permissionListener;
    // Uninstalls the hosts and the iOS listeners (tests).
    static void Reset();

    using OnGetValueIOS = std::function<void(std::int32_t valueType, const std::string& value)>;
    // The listener runs while owner lives. Returns an id for the removal.
    static int AddGetIOSValueCallback(platform::ComponentHandle owner, OnGetValueIOS listener);
    static void RemoveGetIOSValueCallback(int id);

    void OnGameSdkCallback(const std::string& message);
    void SetIOSValue(const std::string& message);
    void CallIOSApplePay(const std::string& message);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onLogin(std::int32_t code, const platform::lang::Json& data);
    void onPay(std::int32_t code, const platform::lang::Json& data);
    void sendLoginRequest(std::string uid, std::string session, std::string gameId);
    void showDialogFor(std::int32_t publisher, const std::string& message);
};

}  // namespace com::oru::sdk
