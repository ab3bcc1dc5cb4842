/*
 * Receives the SDK's messages and turns them into game actions: login requests, dialogs, payment
 * events, audio control and stored settings. On waking, the component registers with the bridge,
 * which then calls its methods by name with a text message. OnGameSdkCallback() parses the message
 * and branches on its type, passing login and payment to their own handlers, while SetIOSValue()
 * stores single values and tells the listeners. The game side is reached through shared host seams
 * that may be empty, so each is tested before use.
 */
#include "startup/sdk/KWGameSdkCallback.h"

#include "platform/core/App.h"

#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/SdkConstant.h"
#include "startup/sdk/TalkingDataMonitor.h"

#include "data/cache/GameCache.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/sdk/SdkBridge.h"
#include "platform/store/ProtectedStore.h"

#include <map>

namespace com::oru::sdk {

namespace {

using platform::lang::Json;
using com::varn::data::cache::GameCache;

// A callback with the component it belongs to; SetIOSValue() skips the entry once the owner handle
// is empty.
struct Listener {
    platform::ComponentHandle owner;
    KWGameSdkCallback::OnGetValueIOS fn;
};

// Listeners are kept by id in an ordered map, so they are called in the order they were added.
struct Listeners {
    int next = 0;
    std::map<int, Listener> byId;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}

// The component that receives the SDK's messages now (the latest to wake).
platform::ComponentRef<KWGameSdkCallback>& registered() {
    static platform::ComponentRef<KWGameSdkCallback> current;
    return current;
}

// The data as text: a string as it stands, anything else (an object, a number) as JSON.
std::string dataText(const Json& data) {
    // Null is also what OnGameSdkCallback() passes when the message has no data, so missing data
    // becomes an empty text.
    if (data.is_null()) return {};
    if (data.is_string()) return data.get<std::string>();
    return platform::lang::writeJson(data);
}

// The data as a JSON object: an object as it stands, a text parsed as JSON.
std::optional<Json> dataObject(const Json& data) {
    if (data.is_object()) return data;
    if (!data.is_string()) return std::nullopt;
    auto parsed = platform::lang::parseJson(data.get<std::string>());
    // Valid JSON of another kind, such as "[1]" or "5", is refused as well, so callers can look up
    // keys in the result directly.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

}  // namespace

void KWGameSdkCallback::Reset() {
    sceneHost.reset();
    loginRoad.reset();
    storeHost.reset();
    secrets.reset();
    // Ids start again at 1, so an id handed out before the reset must not be used for removal
    // afterwards.
    listeners() = Listeners();
    registered() = nullptr;
}

int KWGameSdkCallback::AddGetIOSValueCallback(platform::ComponentHandle owner, OnGetValueIOS listener) {
    auto& l = listeners();
    // Incremented before use: the first id is 1, and removing a listener does not free its id for
    // another.
    const int id = ++l.next;
    l.byId[id] = Listener{std::move(owner), std::move(listener)};
    return id;
}

void KWGameSdkCallback::RemoveGetIOSValueCallback(int id) { listeners().byId.erase(id); }

void KWGameSdkCallback::awake() {
    platform::Log::info("KWGameSdkCallback::::Awake");
    // SDK messages can come at any time, so the receiver must outlive scene changes.
    node().setPersistent(true);
    if (auto* bridge = KWGameSdkPlugin::bridge()) {
        platform::ComponentRef<KWGameSdkCallback> self(this);
        registered() = self;
        // The lambda holds a reference instead of `this` and tests it for each message, so one
        // that arrives after the component is gone is dropped.
        bridge->setReceiver(kReceiverName, [self](const std::string& method, const std::string& message) {
            if (auto* receiver = self.get()) platform::callByName(*receiver, method, platform::Arg(message));
        });
    }
}

void KWGameSdkCallback::onDestroy() {
    platform::Log::info("KWGameSdkCallback::::OnDestroy");
    // Only the receiver that is registered unhooks it: another may have taken its place.
    if (registered().get() != this) return;
    // Cleared before the bridge is unhooked, so a component that is going away is no longer the
    // registered one.
    registered() = nullptr;
    if (auto* bridge = KWGameSdkPlugin::bridge()) bridge->removeReceiver(kReceiverName);
}

void KWGameSdkCallback::OnGameSdkCallback(const std::string& message) {
    const auto json = platform::lang::parseJson(message);
    if (!json || !json->is_object()) {
        platform::Log::warning("KWGameSdkCallback:::message=not JSON");
        return;
    }
    const std::string type = platform::lang::jsonText(*json, SdkConstant::JSON_TAG_CallbackType, std::string());
    const auto code = static_cast<std::int32_t>(platform::lang::jsonInt(*json, SdkConstant::JSON_TAG_Code, 0));
    // Data may be an object, a text or absent, so it stays JSON here and each branch converts it
    // with dataText() or dataObject().
    const Json data = json->contains(SdkConstant::JSON_TAG_Data) ? (*json)[SdkConstant::JSON_TAG_Data] : Json();
    platform::Log::info("KWGameSdkCallback:::message=" + type + "/" + std::to_string(code));

    ISdkSceneHost* scene = sceneHost.get();
    if (type == SdkConstant::CALLBACK_TYPE_Dialog || type == SdkConstant::CALLBACK_TYPE_EnterUI) {
        // These two types need no action from the game.
        return;
    } else if (type == SdkConstant::CALLBACK_TYPE_InitSDK) {
        if (code == SdkConstant::CODE_Error && scene) scene->OpenDialog("初始化SDK失败");
    } else if (type == SdkConstant::CALLBACK_TYPE_Login) {
        onLogin(code, data);
    } else if (type == SdkConstant::CALLBACK_TYPE_Logout) {
        if (code == SdkConstant::CODE_Success && scene) scene->ReLogin();
    } else if (type == SdkConstant::CALLBACK_TYPE_Pay) {
        onPay(code, data);
    } else if (type == SdkConstant::CALLBACK_TYPE_ExitSdk) {
        if (!scene) return;
        // CODE_Exit brings up the game's own exit view, while CODE_Success quits at once, provided
        // the SDK is set to show its exit screen.
        if (code == SdkConstant::CODE_Exit) scene->LoadExitView(false);
        else if (code == SdkConstant::CODE_Success && data::SDKInfo::instance().UseSdkExitUI()) scene->ExitGame();
    } else if (type == SdkConstant::CALLBACK_TYPE_GetValue) {
        const std::string text = dataText(data);
        platform::Log::info("AndroidSdkCallback:::::onGetValue::::code=" + std::to_string(code) + "/data=" + text);
        if (code != SdkConstant::CODE_Success) return;
        const auto value = dataObject(data);
        if (!value) {
            platform::Log::warning("AndroidSdkCallback:::::onGetValue::::data is not JSON");
            return;
        }
        // Of all the values the SDK may report here, only the push client id is used; others end
        // here.
        if (platform::lang::jsonInt(*value, SdkConstant::JSON_TAG_Gid, 0) != SdkConstant::GET_VALUE_GeTui_CID) return;
        const std::string token = platform::lang::jsonText(*value, SdkConstant::JSON_TAG_GValue, std::string());
        const platform::App* app = this->scene().app();
        const platform::PlatformKind kind = app ? app->platform() : platform::PlatformKind::Desktop;
        // The platform is put before the token, so "abc" becomes "android#abc" or "ios#abc".
        // Elsewhere, or without an app, the stored token is left alone.
        if (kind == platform::PlatformKind::Android) GameCache::PushMsgToken = "android#" + token;
        else if (kind == platform::PlatformKind::IOS) GameCache::PushMsgToken = "ios#" + token;
    } else if (type == SdkConstant::CALLBACK_TYPE_SCREENSTATEC) {
        const std::string text = dataText(data);
        platform::Log::info("AndroidSdkCallback:::::onChangeScreenState::::code=" + std::to_string(code) +
                            "/data=" + text);
        if (code != SdkConstant::CODE_Success) return;
        const auto value = dataObject(data);
        if (!value) {
            platform::Log::warning("AndroidSdkCallback:::::onChangeScreenState::::data is not JSON");
            return;
        }
        const auto se = platform::lang::jsonInt(*value, SdkConstant::Tag_ScreenEvent, 0);
        if (!scene) return;
        // Audio returns when the screen comes on or the user is present, and stops when the screen
        // goes off or home is pressed.
        if (se == SdkConstant::ScreenEvent_UserPresent || se == SdkConstant::ScreenEvent_ScreenOn) scene->replayAudio();
        else if (se == SdkConstant::ScreenEvent_ScreenOff || se == SdkConstant::ScreenEvent_HomePress) scene->stopAudio();
    } else if (type == SdkConstant::CALLBACK_CheckPermissions) {
        platform::Log::info("onCheckPermissions---------------------" + std::to_string(code) + "/" + dataText(data));
        ISdkPermissionListener* prompt = permissionListener;
        // Without a waiting permission prompt the answer is only logged.
        if (!prompt) return;
        if (code == SdkConstant::CODE_Error) prompt->OnPermissionFailure();
        else if (code == SdkConstant::CODE_Success) prompt->OnPermissionSuccess();
    }
}

void KWGameSdkCallback::onLogin(std::int32_t code, const Json& data) {
    ISdkSceneHost* scene = sceneHost.get();
    // The loading cover goes first for every result, so a dialog or a new login is not left behind
    // it.
    if (scene) scene->RemoveLoadingForce();
    auto& info = data::SDKInfo::instance();
    switch (code) {
    case SdkConstant::CODE_Success:
        // Empty arguments make sendLoginRequest() fetch the account from the plugin. A request
        // type below 1 means no request is sent from here.
        if (info.LoginRequestType() >= 1) sendLoginRequest({}, {}, {});
        break;
    case SdkConstant::CODE_SuccessExtraData:
        if (info.LoginRequestType() >= 1) {
            // Data that is not an object becomes an empty one, so all three texts are empty and
            // the plugin's values are used as for plain success.
            const auto object = dataObject(data).value_or(Json::object());
            sendLoginRequest(platform::lang::jsonText(object, SdkConstant::Tag_UserName, std::string()),
                             platform::lang::jsonText(object, SdkConstant::Tag_Password, std::string()),
                             platform::lang::jsonText(object, SdkConstant::Tag_ExtraData, std::string()));
        }
        break;
    case SdkConstant::CODE_Error:
    case SdkConstant::CODE_Unknow:
        if (scene) scene->OpenDialog(dataText(data));
        break;
    case SdkConstant::CODE_ReLogin:
        if (info.LoginRequestType() > 0 && scene) scene->ReLogin();
        break;
    default:
        break;
    }
}

void KWGameSdkCallback::sendLoginRequest(std::string uid, std::string session, std::string gameId) {
    // The user name decides for all three: when it is empty, the session and game id passed in are
    // replaced too, so the values come from one source.
    if (uid.empty()) {
        uid = KWGameSdkPlugin::getExtraValue(SdkConstant::ExtraValueType_UserName).value_or(std::string());
        session = KWGameSdkPlugin::getExtraValue(SdkConstant::ExtraValueType_Password).value_or(std::string());
        gameId = KWGameSdkPlugin::getExtraValue(SdkConstant::ExtraValueType_LoginExtraData).value_or(std::string());
    }
    platform::Log::info("uid=" + uid);
    auto& info = data::SDKInfo::instance();
    const std::int32_t publisher = info.Publisher();
    // The request carries the type in one byte, so only the low 8 bits are kept: 257 would be sent
    // as 1.
    const auto type = static_cast<std::uint8_t>(info.LoginRequestType() & 0xFF);
    ISdkLoginRoad* road = loginRoad.get();
    // Everything is captured by value and the login road is looked up again when it runs, because
    // the call may be delayed until after this method has returned.
    auto send = [type, uid, session, gameId] {
        if (ISdkLoginRoad* r = loginRoad.get()) r->SendLoginRequest(type, uid, session, gameId);
    };

    if (GameCache::IsYSDKPublisher(publisher)) {
        if (platform::store::ProtectedStore* store = secrets.get()) {
            // The token is stored only if the id was stored first. A failure is logged and the
            // login still goes on.
            const bool kept = store->put(SdkConstant::PP_YSDK_OpenId, uid) &&
                              store->put(SdkConstant::PP_YSDK_Token, session);
            if (!kept) platform::Log::error("KWGameSdkCallback:::login:::the SDK token could not be kept");
        }
        if (GameCache::IsInGame()) return;  // the SDK only renewed its token
        // The connection is asked for before the request that is to travel over it.
        if (road) road->ConnectToLoginServer();
        send();
        return;
    }
    if (road) road->ConnectToLoginServer();
    // For this publisher the request is put off by 1.0 after connecting; the others send it
    // straight away.
    if (publisher == SdkConstant::PublisherID_UC) invoke("SendLoginRequest", 1.0, send);
    else send();
}

void KWGameSdkCallback::showDialogFor(std::int32_t publisher, const std::string& message) {
    if (publisher == 1047) {
        // The dialog is delayed for this publisher, so the scene host is looked up when the call
        // fires, as it may have changed by then.
        invoke("ShowPayDialog", 1.0, [message] {
            if (ISdkSceneHost* scene = sceneHost.get()) scene->OpenDialog(message);
        });
    } else if (ISdkSceneHost* scene = sceneHost.get()) {
        scene->OpenDialog(message);
    }
}

void KWGameSdkCallback::onPay(std::int32_t code, const Json& data) {
    if (ISdkSceneHost* scene = sceneHost.get()) scene->RemoveLoadingForce();
    const std::int32_t publisher = data::SDKInfo::instance().Publisher();
    if (code == SdkConstant::CODE_Success) {
        TalkingDataMonitor::SendEvent(TalkingDataAction::RechargeSuccSdk);
    } else if (code == SdkConstant::CODE_Cancel) {
        const std::string message = dataText(data);
        // Both publishers skip the cancel dialog, but only 1024 skips the error dialog below: 1060
        // stays silent on a cancel and shows a message on an error. The event is recorded in each
        // case.
        if (publisher != 1060 && publisher != 1024) showDialogFor(publisher, message);
        TalkingDataMonitor::SendEvent(TalkingDataAction::RechargeUserCancel, {message});
    } else if (code == SdkConstant::CODE_Error || code == SdkConstant::CODE_Unknow) {
        const std::string message = dataText(data);
        if (publisher != 1024) showDialogFor(publisher, message);
        TalkingDataMonitor::SendEvent(TalkingDataAction::RechargeError, {message});
    }
}

void KWGameSdkCallback::SetIOSValue(const std::string& message) {
    const auto json = platform::lang::parseJson(message);
    if (!json || !json->is_object()) {
        platform::Log::warning("SetIOSValue:::not JSON");
        return;
    }
    const auto code = static_cast<std::int32_t>(platform::lang::jsonInt(*json, SdkConstant::JSON_TAG_Code, 0));
    const std::string value = platform::lang::jsonText(*json, SdkConstant::JSON_TAG_GValue, std::string());
    platform::Log::info("SetIOSValue:::code=" + std::to_string(code) + "/msg=" + value);
    auto& info = data::SDKInfo::instance();
    // Parsed once for all numeric settings. A text such as "abc" gives no number, and the
    // publisher, login and pay settings then keep their old values.
    const auto number = platform::lang::tryParseInt32(value);
    switch (code) {
    case SdkConstant::ExtraValueType_ClientVersion: info.setClientVersion(value); break;
    case SdkConstant::ExtraValueType_Publisher:
        if (number) info.setPublisher(*number);
        break;
    case SdkConstant::ExtraValueType_AppleId:
        if (ISdkStoreHost* store = storeHost.get()) {
            // The id is set before the reload, so the purchase list is requested with the new one.
            store->SetAppleId(value);
            store->ReloadPurchaseList();
        }
        break;
    case SdkConstant::ExtraValueType_LoginRequestType:
        if (number) info.setLoginRequestType(*number);
        break;
    case SdkConstant::ExtraValueType_LoginType:
        if (number) info.setLoginType(*number);
        break;
    case SdkConstant::ExtraValueType_PayType:
        if (number) info.setPayType(*number);
        break;
    // Unlike the other numeric settings this one is always written: "1" turns it on, while "0" or
    // a text that is no number turns it off.
    case SdkConstant::ExtraValueType_UseInnerApplePurchase: info.setUseInnerApplePurchase(number.value_or(0) > 0); break;
    default: break;
    }
    // A listener may remove itself (or others) while it runs: call over a copy.
    const auto snapshot = listeners().byId;
    // Runs after the settings are stored, so listeners see the new values, and for codes the
    // switch ignores too. A listener removed during the pass is still called in it, and one added
    // waits for the next value.
    for (const auto& [id, listener] : snapshot) {
        if (listener.owner && listener.fn) listener.fn(code, value);
    }
}

void KWGameSdkCallback::CallIOSApplePay(const std::string&) {
    if (ISdkSceneHost* scene = sceneHost.get()) scene->RechargeByApplePay();
}

}  // namespace com::oru::sdk
