#pragma once
// What the SDK callbacks act on, as far as the bridge reaches it. The scene manager, the
// login road, the privacy prompt and the iOS store plug-in implement these and register
// while they exist; a callback whose target is not registered does nothing.

#include <cstdint>
#include <string>

namespace com::oru::sdk {

// The scene manager and its dialog queue.
class ISdkSceneHost {
public:
    virtual ~ISdkSceneHost() = default;
    // Releases a loading overlay that waits for a response.
    virtual void RemoveLoadingForce() = 0;
    // Back to the login screen with the session cleared.
    virtual void ReLogin() = 0;
    virtual void LoadExitView(bool isChangeUser) = 0;
    virtual void ExitGame() = 0;
    virtual void replayAudio() = 0;
    virtual void stopAudio() = 0;
    virtual void RechargeByApplePay() = 0;
    // An information dialog with the text.
    virtual void OpenDialog(const std::string& text) = 0;
};

// The road of an SDK login to the login server.
class ISdkLoginRoad {
public:
    virtual ~ISdkLoginRoad() = default;
    // Drops the game connection and connects to the current endpoint set's login server.
    virtual void ConnectToLoginServer() = 0;
    // Sends LoginRequest: type, user name, password, new password; request type 0, no e-mail.
    virtual void SendLoginRequest(std::uint8_t type, const std::string& userName, const std::string& password,
                                  const std::string& newPassword) = 0;
};

// The privacy prompt while it waits for the permission answer.
class ISdkPermissionListener {
public:
    virtual ~ISdkPermissionListener() = default;
    virtual void OnPermissionSuccess() = 0;
    virtual void OnPermissionFailure() = 0;
};

// The iOS store plug-in.
class ISdkStoreHost {
public:
    virtual ~ISdkStoreHost() = default;
    virtual void SetAppleId(const std::string& appleId) = 0;
    virtual void ReloadPurchaseList() = 0;
};

}  // namespace com::oru::sdk
