/*
 * Drives the panel that shows the chosen server and leads into the game, the server list or back
 * to the YSDK login. The response is kept both in the panel and in GameCache, and its state and
 * role flag decide where OnToGame goes.
 */
#include "login/account/ServerScript.h"

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "platform/core/Node.h"
#include "platform/store/ProtectedStore.h"
#include "startup/sdk/SdkConstant.h"

namespace com::varn::login {

using com::varn::data::cache::CacheHooks;
using com::varn::data::cache::GameCache;

int sceneId(int baseId) { return screens::inMode(baseId, GameCache::IsIOSChkMode); }

std::string serverStateName(int state) {
    auto names = com::oru::data::ConstDict::Instance().GetArray(kServerStateNames);
    // Checked for a negative value before the cast, which would turn -1 into a huge index. An
    // unknown state gives an empty name.
    if (!names || state < 0 || static_cast<std::size_t>(state) >= names->size()) return {};
    return (*names)[static_cast<std::size_t>(state)];
}

void ServerScript::start() { manager::Utils::SetActive(btnBack.get(), isYsdkPublisher()); }

void ServerScript::setSResponse(std::shared_ptr<com::varn::messages::ServerResponse> server) {
    // Stored before the checks, so the cache is updated even when there is no label or the
    // response is null.
    sResponse = server;
    GameCache::sResponse = server;
    if (!serverName || !server) return;
    serverName->setText(server->Server_name().value_or(std::string{}));
    serverName->setColor(manager::Color_::GetServerState(server->State()));
}

void ServerScript::OnToGame() {
    if (!sResponse || sResponse->State() == 0) {
        tipText(kServerClosedTip);
        return;
    }
    // An account with a role here enters directly with request type 1; one without goes to the
    // server list. State 0 has already been turned away above.
    if (sResponse->IsHasRole()) {
        GameCache::sResponse = sResponse;
        sendServerRequest(1, sResponse->Server_id(), "0", 0, 0);
    } else {
        OnToServerList();
    }
}

void ServerScript::OnToServerList() {
    if (manager::SceneManager* sm = manager::SceneManager::Instance()) sm->loadScene(sceneId(screens::kServerList));
}

void ServerScript::OnSendServer() {
    auto login = protocol::rules::account::makeStoredAccountLogin(savedUserName(), savedPassword(), loginClient());
    // Null means the stored name or password gave no usable login, so nothing is sent.
    if (!login) {
        tipText(protocol::rules::account::kEmptyStoredAccountTip);
        return;
    }
    sendLogin(std::move(login));
}

void ServerScript::OnBackLogin() {
    if (!isYsdkPublisher()) return;
    if (CacheHooks::secrets) {
        // The stored id and token are removed before the login panel is created, so that it cannot
        // start from the old ones.
        CacheHooks::secrets->remove(com::oru::sdk::SdkConstant::PP_YSDK_OpenId);
        CacheHooks::secrets->remove(com::oru::sdk::SdkConstant::PP_YSDK_Token);
    }
    LoadNextView(kYsdkPanel);
    Back();
}

}  // namespace com::varn::login
