#pragma once
// The server panel (1021) of the login screen: the server the login server named, with
// enter game, the full server list and a fresh login with the remembered account.

#include <memory>

#include "login/account/LoginManagerScript.h"
#include "platform/ui/Label.h"
#include "protocol/account/Session.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::login {

inline constexpr int kServerClosedTip = 50011;
// The list of state names, element s for state s.
inline constexpr int kServerStateNames = 10271;

// The id a screen opens under where the client asks for its review-mode variant.
int sceneId(int baseId);
// The name of a server state (empty when the list has none for it).
std::string serverStateName(int state);

class ServerScript : public LoginManagerScript {
    TK_MESSAGES(ServerScript, LoginManagerScript) {
        t.on("OnToGame", &ServerScript::OnToGame);
        t.on("OnToServerList", &ServerScript::OnToServerList);
        t.on("OnSendServer", &ServerScript::OnSendServer);
        t.on("OnBackLogin", &ServerScript::OnBackLogin);
    }

    platform::ComponentRef<platform::ui::Label> serverName;
    platform::NodeRef btnBack;
    std::shared_ptr<com::varn::messages::ServerResponse> sResponse;

    void setSResponse(std::shared_ptr<com::varn::messages::ServerResponse> server);
    void OnToGame();
    void OnToServerList();
    void OnSendServer();
    void OnBackLogin();

protected:
    void start() override;
};

}  // namespace com::varn::login
