// The scene manager's payment flows: the channel choice and its fallbacks, the chooser, the
// Apple store, the signed web page, the two web gateways and the identity page.

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "data/cache/GameCache.h"
#include "protocol/rules/ScreenIds.h"
#include "data/tables/ConstDict.h"
#include "data/tables/KWConfigures.h"
#include "framework/ManagerServices.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/pay/PayHooks.h"
#include "platform/core/Log.h"
#include "platform/http/UrlEncoding.h"
#include "platform/lang/DateTime.h"
#include "platform/sdk/StorePurchase.h"
#include "protocol/account/Payment.h"
#include "protocol/data/ConfigTables.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sdk/TrakingIOMonitor.h"

namespace com::varn::manager {

using com::varn::data::cache::GameCache;
using pay::PayHooks;

namespace {

constexpr int kTextPayClosed = 50019;
constexpr int kTextNoAmount = 10344;
constexpr int kTextIdentityPage = 400010;
constexpr int kPlatformPayApple = 10;
constexpr float kPayLockSeconds = 10.0f;
constexpr float kStoreLockSeconds = 120.0f;
constexpr float kGatewayTimeoutSeconds = 10.0f;
const char* const kStoreNotReady = "StoreKit正在准备,请稍候再试";
const char* const kPayError = "支付异常,请重试";

void reportStart(const std::string& tradeNo, int mount, const std::string& name) {
    com::oru::sdk::TrakingIOMonitor::RechareRequest(tradeNo, static_cast<float>(mount), name);
}

IManagerPayMethodHook* payMethods() { return ManagerHooks::payMethods; }

bool payClosedByRules() {
    auto rules = com::oru::manager::KWConfigures::Instance().Get<com::oru::data::RuleConfig>();
    return rules && rules->__isset.isOpenPay && !rules->IsOpenPay();
}

void buy(platform::sdk::StorePurchase& store, const std::string& productId) {
    store.buy(productId, [](const platform::sdk::PurchaseResult& result) {
        platform::Log::info("SceneManager:::buy:::" + result.productId + (result.success ? " bought" : " not bought"));
    });
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

pay::PaySettings& PayHooks::settings() {
    static pay::PaySettings settings;
    return settings;
}

bool PayHooks::allowed(const std::string& url) {
    const std::string low = lower(url);
    bool plain = false;
    std::size_t start = 0;
    if (low.rfind("https://", 0) == 0) {
        start = 8;
    } else if (low.rfind("http://", 0) == 0) {
        start = 7;
        plain = true;
    } else {
        return false;
    }
    const std::size_t end = low.find_first_of("/?#", start);
    std::string authority = low.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find('@') != std::string::npos) return false;
    const std::string host = authority.substr(0, authority.find(':'));
    if (host.empty()) return false;
    const auto& s = settings();
    const auto listed = [&host](const std::vector<std::string>& hosts) {
        return std::any_of(hosts.begin(), hosts.end(), [&host](const std::string& h) { return lower(h) == host; });
    };
    return plain ? listed(s.plainHttpHosts) : listed(s.hosts);
}

void SceneManager::Recharge() {
    if (com::oru::data::SDKInfo::instance().PayType() != 0)
        loadScene(screens::kRechargeScreen);
    else
        FunctionClose();
}

void SceneManager::Recharge(int mount, const std::string& extraProductId, int goodsId) {
    if (payClosedByRules()) {
        AddTips(com::oru::data::ConstDict::Instance().Get(kTextPayClosed));
        return;
    }
    if (mount == 0) {
        AddTips(com::oru::data::ConstDict::Instance().Get(kTextNoAmount));
        return;
    }
    const std::string tradeNo = Utils::createTradeNo(goodsId);
    cacheMount = mount;
    cacheGoodsId = goodsId;
    cacheTradeNo = tradeNo;
    std::string productId = extraProductId;
    if (goodsId >= 1 && productId.empty()) {
        if (auto* methods = payMethods())
            if (auto listed = methods->extraProductIdOfGoods(goodsId)) productId = *listed;
    }
    cacheExtraProductId = productId;

    const auto settings = GameCache::payResponse;
    if (settings && settings->Pay_type() != 0) {
        const int type = settings->Pay_type();
        const std::string config = settings->Pay_config().value_or("");
        try {
            switch (type) {
                case 1:
                    if (payByIpSdk(pay::readIapSdkObj(config), mount, tradeNo, goodsId)) return;
                    break;
                case 2:
                    if (payByIpWeb(pay::readIapWebObj(config), mount, tradeNo, goodsId)) return;
                    break;
                case 4:
                    if (payByWSF(pay::readIpwsfWebObj(config), mount, tradeNo, goodsId)) return;
                    break;
                case 99: {
                    const SubPayObj choice = pay::readSubPayObj(config);
                    if (!choice.payTypes) break;
                    std::string names;
                    for (const auto& [name, entry] : *choice.payTypes) names += (names.empty() ? "" : ",") + name;
                    platform::Log::info("SceneManager:::Recharge:::iwo= payType " + std::to_string(choice.payType) +
                                        ", entries " + names);
                    if (auto* chooser = loadScene<pay::IPayModelView>(screens::kPayModel)) {
                        chooser->setPayConfig(choice);
                        return;
                    }
                    break;
                }
                default:
                    break;
            }
        } catch (const std::exception& e) {
            platform::Log::error("-->P" + std::to_string(type) + ":" + e.what());
        }
    }

    IManagerPayMethodHook* methods = payMethods();
    const bool appleChannel = com::oru::data::SDKInfo::instance().PayType() == kPlatformPayApple ||
                              (settings && settings->Pay_type() == 0);
    if (appleChannel && methods && methods->IsIOSPublisherID()) {
        payByApple(productId, tradeNo, mount, goodsId);
        return;
    }
    const int publisher = com::oru::data::SDKInfo::instance().Publisher();
    if (publisher != 11007 && publisher != 1007) AddLockScene(kPayLockSeconds);
    com::oru::sdk::KWGameSdkPlugin::pay(mount, tradeNo, 0, goodsId);
    reportStart(tradeNo, mount, "PublisherSdk");
}

void SceneManager::PayBySubPay(const PayTypeObj& obj) {
    const int mount = cacheMount;
    const std::string& tradeNo = cacheTradeNo;
    const int goodsId = cacheGoodsId;
    const auto skipped = [&obj] {
        platform::Log::warning("SceneManager:::PayBySubPay:::entry " + obj.payTypeName + " lacks an argument");
    };
    switch (obj.payType) {
        case 0:
            payByApple(cacheExtraProductId, tradeNo, mount, goodsId);
            break;
        case 1:
            if (auto r = pay::iapSdkFromArgs(obj.args))
                payByIpSdk(*r, mount, tradeNo, goodsId);
            else
                skipped();
            break;
        case 2:
            if (auto r = pay::iapWebFromArgs(obj.args))
                payByIpWeb(*r, mount, tradeNo, goodsId);
            else
                skipped();
            break;
        case 3:
        case 5:
        case 7:
            if (auto r = pay::ipfbFromArgs(obj.args))
                payByPfb(*r, mount, tradeNo);
            else
                skipped();
            break;
        case 4:
        case 6:
            if (auto r = pay::ipwsfFromArgs(obj.args))
                payByWSF(*r, mount, tradeNo, goodsId);
            else
                skipped();
            break;
        default:
            break;
    }
}

void SceneManager::RechargeByApplePay() {
    pay::IPayServices* services = PayHooks::services;
    platform::sdk::StorePurchase* store = services ? services->store() : nullptr;
    if (store && store->isStoreReady()) {
        AddLockScene(kStoreLockSeconds);
        buy(*store, cacheExtraProductId);
        return;
    }
    RemoveLoadingForce();
    AddTips(kStoreNotReady);
    if (auto* methods = payMethods()) methods->ReloadIOSPurchase();
}

void SceneManager::payByApple(const std::string& extraProductId, const std::string& tradeNo, int mount, int goodsId) {
    pay::IPayServices* services = PayHooks::services;
    platform::sdk::StorePurchase* store = services ? services->store() : nullptr;
    if (!store || !store->isStoreReady()) {
        AddTips(kStoreNotReady);
        if (auto* methods = payMethods()) methods->ReloadIOSPurchase();
        return;
    }
    AddLockScene(kStoreLockSeconds);
    buy(*store, extraProductId);
    reportStart(tradeNo, mount, "PublisherSdk");
}

bool SceneManager::payByIpSdk(const IapSdkObj& iso, int mount, const std::string& tradeNo, int goodsId) {
    if (iso.appId.empty() || iso.privateKey.empty()) return false;
    pay::IPayServices* services = PayHooks::services;
    if (!services || !services->startExtraSdk(iso, std::to_string(mount), tradeNo)) {
        platform::Log::info("SceneManager:::payByIpSdk:::no payment SDK started, order " + tradeNo);
        return false;
    }
    reportStart(tradeNo, mount, "IapSdk");
    return true;
}

bool SceneManager::payByIpWeb(const IapWebObj& iwo, int mount, const std::string& tradeNo, int goodsId) {
    if (iwo.url.empty()) return false;
    if (PayHooks::settings().webPaySignKey.empty()) {
        platform::Log::info("SceneManager:::payByIpWeb:::the payment web page has no sign key set");
        return false;
    }
    if (!PayHooks::allowed(iwo.url)) {
        platform::Log::warning("SceneManager:::payByIpWeb:::payment page address refused, order " + tradeNo);
        return false;
    }
    PayByWeb(iwo.url, mount, tradeNo);
    reportStart(tradeNo, mount, "IapWeb");
    return true;
}

bool SceneManager::payByWSF(const IpwsfWebObj& iwo, int mount, const std::string& tradeNo, int goodsId) {
    if (iwo.p1_usercode.empty()) return false;
    if (!PayHooks::allowed(iwo.order_url)) {
        platform::Log::warning("SceneManager:::payByWSF:::gateway address refused, order " + tradeNo);
        return false;
    }
    payByWSFHandle(iwo, mount, tradeNo);
    reportStart(tradeNo, mount, "IwsfWeb");
    return true;
}

void SceneManager::PayByWeb(const std::string& url, int mount, const std::string& tradeNo) {
    if (pay::IPayServices* services = PayHooks::services) services->openWebPage(parseWebPayUrl(url, mount, tradeNo));
}

std::string SceneManager::parseWebPayUrl(const std::string& url, int mount, const std::string& tradeNo) {
    const auto now = platform::lang::localParts(platform::lang::nowUnixMillis());
    return pay::webPayUrl(url, mount, tradeNo, platform::lang::longTimeText(now), PayHooks::settings().webPaySignKey);
}

void SceneManager::payByPfb(const IpfbWebObj& obj, int mount, const std::string& tradeNo) {
    pay::IPayServices* services = PayHooks::services;
    if (!services) return;
    if (!PayHooks::allowed(obj.order_url)) {
        platform::Log::warning("SceneManager:::payByPfb:::gateway address refused, order " + tradeNo);
        return;
    }
    std::string ip = services->deviceAddress();
    if (ip.empty()) ip = PayHooks::settings().fallbackIp;
    const auto form = pay::pfbForm(obj, mount, tradeNo, pay::localTimeMark(platform::lang::nowUnixMillis()), ip,
                                   services->deviceId());
    AddLockScene(kPayLockSeconds);
    platform::ComponentRef<SceneManager> self(this);
    services->post(obj.order_url, form, kGatewayTimeoutSeconds, [self](bool isError, const std::string& text) {
        if (SceneManager* sm = self.get()) sm->OnResponsePFBCallback(isError, text);
    });
}

void SceneManager::OnResponsePFBCallback(bool isError, const std::string& response) {
    RemoveLoadingForce();
    if (isError) {
        AddTips(response);
        return;
    }
    PfbRespObj answer;
    try {
        answer = pay::readPfbRespObj(response);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("SceneManager:::OnResponsePFBCallback:::") + e.what());
        AddTips(kPayError);
        return;
    }
    if (answer.status != 0) {
        AddTips(kPayError);
        return;
    }
    if (!PayHooks::allowed(answer.pay_url)) {
        platform::Log::warning("SceneManager:::OnResponsePFBCallback:::payment address refused");
        AddTips(kPayError);
        return;
    }
    com::oru::sdk::KWGameSdkPlugin::OpenUrl(answer.pay_url);
}

void SceneManager::payByWSFHandle(const IpwsfWebObj& obj, int mount, const std::string& tradeNo) {
    const std::string url = pay::wsfUrl(obj, mount, tradeNo, Utils::getCurrentTimeYYYYMMDDHHMMSS(), Utils::GetRanStr(4),
                                        PayHooks::settings().fallbackIp, Utils::GetUserInfo());
    platform::Log::info("SceneManager:::payByWSFHandle:::order " + tradeNo);
    AddLockScene(kPayLockSeconds);
    com::oru::sdk::KWGameSdkPlugin::OpenUrl(url);
}

void SceneManager::OpenShiMingRenZheng() {
    const std::string format = com::oru::data::ConstDict::Instance().Get(kTextIdentityPage);
    if (format.empty()) return;
    const std::string publisher = std::to_string(com::oru::data::SDKInfo::instance().Publisher());
    const std::string user = platform::http::percentEncode(GameCache::userName.value_or(""));
    const std::string url = replaceAll(replaceAll(format, "{0}", publisher), "{1}", user);
    if (!PayHooks::allowed(url)) {
        platform::Log::warning("SceneManager:::OpenShiMingRenZheng:::address refused");
        return;
    }
    if (pay::IPayServices* services = PayHooks::services) services->openWebPage(url);
}

}  // namespace com::varn::manager
