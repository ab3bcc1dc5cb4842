/*
 * Runs the login screen: it ends the previous session, puts one account panel under the host node
 * and, for the game's own accounts, connects to the login server. Waking sets the version labels
 * and then hands over to Init, which can run again on the same screen and so clears before it
 * builds. The current panel is not remembered in a field, because panels replace themselves; it is
 * looked up among the host's children. Account deletion is a chain of steps in which each dialog
 * names the message that leads on to the next.
 */
#include "login/account/LoginViewScript.h"

#include <algorithm>

#include "data/cache/CacheHooks.h"
#include "data/cache/CacheSession.h"
#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/sound/BackgroundMusic.h"
#include "login/account/AccountServices.h"
#include "login/boot/PrivancyPrompt.h"
#include "login/account/ServerScript.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/ProtectedStore.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::login {

using com::oru::data::SDKInfo;
using com::varn::data::cache::CacheHooks;
using com::varn::data::cache::GameCache;
using manager::Utils;

namespace {
constexpr int kNoSoftwareVersionPublisher = 1034;

#ifdef TK_TEST_SERVER_PICKER
// The picker's default address: its setting, else the login server of the endpoint set in use.
std::string pickerDefault() {
    AccountServices& services = AccountServices::instance();
    std::string value = services.setting(AccountServices::kPickerDefaultSetting);
    // Without the setting, host "gate" and port 9000 give "gate:9000". With neither source the
    // result is empty, and _OnAwake then leaves it out of the list.
    if (value.empty())
        if (const auto server = services.loginServer()) value = server->host + ":" + std::to_string(server->port);
    return value;
}
#endif
}  // namespace

void LoginViewScript::_OnAwake() {
    s_instance = this;
    SDKInfo& sdk = SDKInfo::instance();
    if (labelVersion) labelVersion->setText("V" + sdk.ClientVersion());
    if (labelSoftwareVersion) {
        const platform::App* app = com::oru::core::clientApp();
        const bool iphone = app && app->settings().platform == platform::PlatformKind::IOS;
        std::optional<std::string> text;
        // The text stays unset for this one publisher and on iOS. An unset text and an empty one
        // both hide the label.
        if (sdk.Publisher() != kNoSoftwareVersionPublisher && !iphone) text = Utils::GetSoftwareVersion(sdk.Publisher());
        Utils::SetActive(&labelSoftwareVersion->node(), text && !text->empty());
        if (text) labelSoftwareVersion->setText(*text);
    }
#ifdef TK_TEST_SERVER_PICKER
    Utils::SetActive(parentPopList.get(), true);
    if (popList) {
        // The picker lists the default and the last choice; showing them connects nowhere.
        const std::string fallback = pickerDefault();
        // With no saved choice both entries are the same text, and the search below keeps it from
        // being listed twice.
        const std::string saved = CacheHooks::store ? CacheHooks::store->getString(POP_LIST_KEY, fallback) : fallback;
        for (const std::string& entry : {fallback, saved})
            if (!entry.empty() && std::find(popList->items.begin(), popList->items.end(), entry) == popList->items.end())
                popList->items.push_back(entry);
        popList->selection = saved;
        if (platform::ui::Label* shown = popList->textLabel.get()) shown->setText(saved);
    }
#else
    Utils::SetActive(parentPopList.get(), false);
#endif
    Init();
}

void LoginViewScript::_OnDisable() {
    platform::Log::info("LoginView OnDisable");
    manager::BackgroundMusic::StopSound();
    SceneViewer::_OnDisable();
}

void LoginViewScript::_OnDestroy() {
    // Another login screen may have woken before this one is destroyed; the check keeps its
    // registration from being wiped.
    if (s_instance == this) s_instance = nullptr;
    platform::Log::info("LoginView OnDestroy");
}

void LoginViewScript::Init() {
    // A change of account starts a new session: nothing of the previous account stays.
    AccountServices& services = AccountServices::instance();
    // Clearing and disconnecting come before the saved account is read and the new connection is
    // opened. A connect placed above the disconnect would be cut again at once.
    com::varn::data::cache::ClearSessionCaches();
    GameCache::setIsInGame(false);
    services.disconnect();
    services.resetSessionId();

    destroyPanel();
    GameCache::userName = savedUserName();
    GameCache::userPassword = savedPassword();

    const std::int32_t type = loginType();
    if (type == SDKInfo::LoginType_Self || type == SDKInfo::LoginType_Http) {
        // Both parts must be stored: a name without a password still leads to the quick start
        // panel.
        const bool saved = !GameCache::userName->empty() && !GameCache::userPassword->empty();
        showPanel(panelId(saved ? kLoginPanel : kFastGamePanel));
    } else {
        // 1027 and 1030 lie outside the 1020 to 1025 range that panelId maps, so they are used as
        // they are.
        showPanel(isYsdkPublisher() ? kYsdkPanel : kSdkPanel);
    }

    if (auto address = services.loginServer()) {
        url = address->host;
        port = address->port;
    } else {
        platform::Log::error("LoginViewScript:::Init::: no login server configured");
    }
    // LoginType_Http shows the same panels as LoginType_Self but opens no connection here. On a
    // first run with no configured server url is still empty, so nothing is connected either.
    if (type == SDKInfo::LoginType_Self && !url.empty()) services.connect(url, port);

    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kLoginMusic, true);
}

LoginManagerScript* LoginViewScript::currentPanel() const {
    platform::Node* host = loginManagerParent.get();
    if (!host) return nullptr;
    // A replaced panel can still be a child while its destruction is pending, so such children are
    // skipped to find its successor.
    for (platform::Node* child : host->children())
        if (!child->isDestroying())
            if (auto* panel = child->getComponent<LoginManagerScript>()) return panel;
    return nullptr;
}

void LoginViewScript::destroyPanel() {
    platform::Node* host = loginManagerParent.get();
    if (!host) return;
    for (platform::Node* child : host->children())
        if (!child->isDestroying())
            if (auto* panel = child->getComponent<LoginManagerScript>()) panel->Back();
}

// The host is emptied before the new panel is loaded, so a failed load leaves no panel at all and
// returns null.
LoginManagerScript* LoginViewScript::showPanel(int id) {
    destroyPanel();
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(id);
    platform::Node* n = Utils::getInst(tmpl, loginManagerParent.get());
    LoginManagerScript* panel = n ? n->getComponent<LoginManagerScript>() : nullptr;
    if (!panel) {
        platform::Log::error("LoginViewScript:::showPanel::: no panel " + std::to_string(id));
        // An instance without a panel component could never close itself through Back, so it is
        // removed here.
        if (n) n->destroy();
        return nullptr;
    }
    // LoadNextView creates the following panel under LoginParent, so without this the first panel
    // could not be replaced by another.
    panel->LoginParent = loginManagerParent;
    panel->Parent = &node();
    return panel;
}

void LoginViewScript::setSResponse(std::shared_ptr<com::varn::messages::ServerResponse> response) {
    // The cast gives null both when no panel opened and when the panel is of another class. The
    // help object is hidden in either case, and only the response is dropped.
    auto* panel = dynamic_cast<ServerScript*>(showPanel(panelId(kServerPanel)));
    Utils::SetActive(objHelp.get(), false);
    if (panel) panel->setSResponse(std::move(response));
}

void LoginViewScript::OnHelp() {
    if (!mConfig || !mConfig->Help() || mConfig->Help()->empty()) return;
    AccountServices::instance().openHelp(*mConfig->Help());
}

void LoginViewScript::OnAgreement() {
    platform::Node* prompt = privancy.get();
    if (!prompt) return;
    auto* view = prompt->getComponent<::login::boot::IPrivancyPrompt>();
    if (!view) return;
    Utils::SetActive(prompt, true);
    // The callbacks outlive this call, so they hold a node reference and resolve it when they run
    // instead of keeping the raw pointer. Both are the same function: either answer just hides the
    // prompt.
    platform::NodeRef ref(prompt);
    auto hide = [ref] { Utils::SetActive(ref.get(), false); };
    view->OnStart(true, hide, hide);
}

// Wipes both stores whole, not just the account, so other settings kept there go too. No saved
// account remains, hence the quick start panel without the check Init makes.
void LoginViewScript::OnClearSave() {
    if (CacheHooks::store) {
        CacheHooks::store->removeAll();
        CacheHooks::store->save();
    }
    if (CacheHooks::secrets) CacheHooks::secrets->removeAll();
    showPanel(panelId(kFastGamePanel));
}

void LoginViewScript::OnMoreGame() { AccountServices::instance().enterUI(kMoreGamesUi); }

void LoginViewScript::OnShare(int keyEvent) { AccountServices::instance().enterUI(keyEvent); }

void LoginViewScript::OnDel() {
    // The dialog answers by sending one of these names to this node. A renamed handler must change
    // here and in the message table together.
    manager::dialog::DialogManager::instance().OpenDialog("您确定要注销当前登录的账号吗", &node(), "OnDelConfirmStep2",
                                                         "OnDelCancel");
}

void LoginViewScript::OnDelConfirmStep2() {
    manager::dialog::DialogManager::instance().OpenDialog("注销账户将无法恢复。您真的要注销吗？", &node(),
                                                         "OnDelConfirmStep3", "OnDelCancel");
}

platform::Node* LoginViewScript::deletionBox() const {
    platform::Node* n = inputDelText ? &inputDelText->node() : nullptr;
    // The box is the third ancestor of the input field: input, parent, grandparent, box. Moving
    // the field to another depth in the template makes this return a different node, or null if
    // the chain is shorter.
    for (int i = 0; i < 3 && n; ++i) n = n->parent();
    return n;
}

void LoginViewScript::OnDelConfirmStep3() {
    Utils::SetActive(deletionBox(), true);
    // Emptying the field makes the player type the word anew; text from an earlier attempt does
    // not count.
    if (inputDelText) inputDelText->clear();
}

void LoginViewScript::OnDelConfirmStep4() {
    Utils::SetActive(deletionBox(), false);
    // The match is exact, so a trailing space is enough to fail. The box is already hidden by
    // then, and another try starts again from OnDel.
    if (inputDelText && inputDelText->text == kDeleteWord) {
        sendServerRequest(6, 0, std::nullopt, 0, 0);
    } else {
        manager::dialog::DialogManager::instance().OpenConfirmDialog("输入错误");
    }
}

void LoginViewScript::OnDelCancel4() { Utils::SetActive(deletionBox(), false); }

#ifdef TK_TEST_SERVER_PICKER
void LoginViewScript::OnSelectionChange() {
    if (popList) usePickedAddress(popList->selection);
}

void LoginViewScript::setDefaultPopList() { usePickedAddress(pickerDefault()); }

void LoginViewScript::usePickedAddress(const std::string& text) {
    if (CacheHooks::store) {
        CacheHooks::store->setString(POP_LIST_KEY, text);
        CacheHooks::store->save();
    }
    // Text that does not parse leaves url and port alone, so the reconnect below goes to the
    // address used before. The choice is stored either way.
    if (auto address = parseServerAddress(text)) {
        url = address->host;
        port = address->port;
    }
    if (url.empty()) return;
    AccountServices::instance().disconnect();
    AccountServices::instance().connect(url, port);
}
#endif

}  // namespace com::varn::login
