/*
 * Builds and sends the account requests and drives the login panels that trigger them. The panels
 * replace one another under a shared parent node, which each hands on to the next. What a button
 * does depends on the channel's login type: the game's own login sends a request directly, the
 * HTTP type goes through HttpLoginHandler, and the SDK types hand over to the account services.
 * The free functions at the top are the common way to the request factory, so the client details
 * are filled in at one place.
 */
#include "login/account/LoginManagerScript.h"

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "login/account/AccountServices.h"
#include "login/account/ActiveEMailViewer.h"
#include "login/account/HttpLoginHandler.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/ProtectedStore.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/SdkConstant.h"

namespace com::varn::login {

using com::oru::data::SDKInfo;
using com::varn::data::cache::CacheHooks;
using com::varn::data::cache::GameCache;
namespace rules = protocol::rules::account;

int panelId(int baseId) {
    // Only ids from kFastGamePanel to kRegistrationPanel, both included, can take the variant for
    // IsIOSChkMode; any other id is resolved with the mode off.
    const bool shifted = baseId >= kFastGamePanel && baseId <= kRegistrationPanel;
    return screens::inMode(baseId, shifted && GameCache::IsIOSChkMode);
}

std::int32_t loginType() { return SDKInfo::instance().LoginType(); }

bool isYsdkPublisher() { return GameCache::IsYSDKPublisher(SDKInfo::instance().Publisher()); }

// The request rules take publisher and client type as text, so the numeric settings are converted.
// They are read anew for each request, so a changed setting takes effect with the next one.
rules::LoginClientInfo loginClient() {
    const auto& s = io::RequestFactory::settings();
    return {std::to_string(s.Publisher), std::to_string(s.ClientType), s.ClientVersion};
}

void sendLogin(std::shared_ptr<com::varn::messages::LoginRequest> request) {
    // A null request is dropped without a message.
    if (request) io::RequestFactory::_sendRequest(::requests::kLogin, std::move(request), true);
}

// The fields change meaning with the type: type 2 carries the old and the new password, while type
// 30 carries a token as the password. An absent optional is passed on as absent, not as empty
// text.
void sendLoginRequest(std::uint8_t type, std::optional<std::string> userName, std::optional<std::string> password,
                      std::optional<std::string> newPassword, std::int32_t reqType, std::optional<std::string> email) {
    sendLogin(rules::makeLoginRequest(type, std::move(userName), std::move(password), std::move(newPassword), reqType,
                                      std::move(email), loginClient()));
}

void sendServerRequest(std::uint8_t type, std::int32_t serverId, std::optional<std::string> nickName, std::uint8_t sex,
                       std::uint8_t headIcon, std::optional<std::int32_t> userId) {
    io::RequestFactory::_sendRequest(::requests::kServer,
                                     rules::makeServerRequest(type, serverId, std::move(nickName), sex, headIcon, userId),
                                     true);
}

std::string savedUserName() { return GameCache::RememberedUser(); }

// No remembered password and an empty one look the same to callers, which test for empty text.
std::string savedPassword() { return GameCache::RememberedPassword().value_or(std::string{}); }

void tipText(int textId) {
    manager::dialog::DialogManager::instance().OpenMessage(com::oru::data::ConstDict::Instance().Get(textId));
}

// Ends this panel, so a caller should do nothing more with it afterwards; replaceWith calls it
// last for that reason.
void LoginManagerScript::Back() {
    node().setActive(false);
    node().destroy();
}

LoginManagerScript* LoginManagerScript::LoadNextView(int id) {
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
    // The new panel is created under the same parent as this one.
    platform::Node* n = manager::Utils::getInst(tmpl, LoginParent.get());
    LoginManagerScript* next = n ? n->getComponent<LoginManagerScript>() : nullptr;
    if (!next) {
        platform::Log::error("LoginManagerScript:::LoadNextView::: no panel " + std::to_string(id));
        // An instance without a panel component would stay on the screen with nothing to control
        // it, so it is removed before the null return.
        if (n) n->destroy();
        return nullptr;
    }
    // Without this hand-over the new panel would have no parent under which to load its own
    // successor.
    next->LoginParent = LoginParent;
    return next;
}

// The next panel is loaded first because loading reads this panel's LoginParent; only then is this
// one taken away.
void LoginManagerScript::replaceWith(int baseId) {
    LoadNextView(panelId(baseId));
    Back();
}

// Login panel.

void StartGameScript::GetUser() {
    const std::int32_t type = loginType();
    if (type == SDKInfo::LoginType_Self || type == SDKInfo::LoginType_Http) {
        const std::string name = savedUserName();
        const std::string password = savedPassword();
        // Name and password are filled in independently, but the account counts as an old one only
        // when both are there. A saved name with no password fills one box and leaves
        // hasOldAccount false.
        if (!name.empty() && inputUserName) inputUserName->setText(name);
        if (!password.empty() && inputPassWord) inputPassWord->setText(password);
        GameCache::hasOldAccount = !name.empty() && !password.empty();
    } else if (type == SDKInfo::LoginType_QuickSdk) {
        GameCache::hasOldAccount = true;
        // Publishers outside the YSDK group go straight to the SDK's login; the rest below is for
        // the YSDK ones, which can reuse a stored session.
        if (!isYsdkPublisher()) {
            AccountServices::instance().sdkLogin();
            return;
        }
        std::string openId, token;
        // With no secret store installed both values stay empty, which ends the automatic login
        // just as a missing entry does.
        if (CacheHooks::secrets) {
            openId = CacheHooks::secrets->get(com::oru::sdk::SdkConstant::PP_YSDK_OpenId).value_or("");
            token = CacheHooks::secrets->get(com::oru::sdk::SdkConstant::PP_YSDK_Token).value_or("");
        }
        if (openId.empty() || token.empty()) return;  // the player's button starts the login
        AccountServices& services = AccountServices::instance();
        // The connection is asked for before the request is sent. The open id takes the place of
        // the user name and the token that of the password, with the request type set by the
        // channel.
        if (auto address = services.loginServer()) services.connect(address->host, address->port);
        sendLoginRequest(static_cast<std::uint8_t>(SDKInfo::instance().LoginRequestType()), openId, token,
                         std::string{}, 0, std::nullopt);
    } else if (type == SDKInfo::LoginType_Sdk) {
        GameCache::hasOldAccount = true;
    }
}

// Missing input boxes count as empty text. The texts go out as typed, without a check here; for
// types other than Self and Http they are not used at all.
void StartGameScript::OnLogin() {
    const std::string name = inputUserName ? inputUserName->text : std::string{};
    const std::string password = inputPassWord ? inputPassWord->text : std::string{};
    const std::int32_t type = loginType();
    if (type == SDKInfo::LoginType_Self) {
        sendLoginRequest(0, name, password, std::nullopt, 0, std::nullopt);
    } else if (type == SDKInfo::LoginType_Http) {
        if (HttpLoginHandler* http = HttpLoginHandler::Instance()) http->SendLogin(name, password);
    } else {
        AccountServices::instance().sdkLogin();
    }
}

// The key of the pressed button is handed to the SDK login, so several buttons can share this
// handler.
void StartGameScript::OnToLogin(int keyEvent) {
    GameCache::hasOldAccount = true;
    AccountServices::instance().sdkLogin(keyEvent, 1);
}

void StartGameScript::OnActiveEMail() {
    manager::SceneManager* sm = manager::SceneManager::Instance();
    auto* mail = sm ? sm->loadScene<ActiveEMailViewer>(screens::kActiveEMail) : nullptr;
    // Tells the e-mail screen that it was opened from the login panel, for a forgotten password
    // rather than for binding an address.
    if (mail) mail->isFindPassName = true;
}

// Quick-start panel.

void FastGameScript::ToLogin() {
    const std::int32_t type = loginType();
    if (type == SDKInfo::LoginType_Http) {
        replaceWith(kRegistrationPanel);  // the account service has no quick start
    } else if (type == SDKInfo::LoginType_Self) {
        sendLogin(rules::makeQuickStartLogin(loginClient()));
    } else {
        GameCache::hasOldAccount = true;
        platform::Log::info("Fast SDKLogin");
        AccountServices::instance().sdkLogin();
    }
}

// Leads from quick start to the login with an existing account. Only the Self and DoubleSdk types
// act here; with any other type the button does nothing.
void FastGameScript::OnToLogin() {
    const std::int32_t type = loginType();
    if (type == SDKInfo::LoginType_Self) {
        replaceWith(kLoginPanel);
    } else if (type == SDKInfo::LoginType_DoubleSdk) {
        GameCache::hasOldAccount = true;
        AccountServices::instance().sdkLogin();
    }
}

// Registration panel.

void RegristrationScript::OnRegistration() {
    const std::string name = inputUserName ? inputUserName->text : std::string{};
    const std::string password = inputPassWord ? inputPassWord->text : std::string{};
    const std::int32_t type = loginType();
    if (type == SDKInfo::LoginType_Self) {
        sendLoginRequest(1, name, password, "0", 0, std::nullopt);
    } else if (type == SDKInfo::LoginType_Http) {
        if (HttpLoginHandler* http = HttpLoginHandler::Instance()) http->SendRegist(name, password);
    }
}

// Password panel.

void ModifyPasswordScript::OnModifyPassword() {
    sendLoginRequest(2, m_userName, inputPassWord1 ? inputPassWord1->text : std::string{},
                     inputPassWord2 ? inputPassWord2->text : std::string{}, 0, std::nullopt);
}

}  // namespace com::varn::login
