/*
 * Reports accounts and payments to the analytics SDK, gated by the player's consent. Two events
 * are needed to start, in either order: awake() supplies the app id and SetConsent(true) the
 * permission; whichever comes second calls startTracking(). From then on a non-empty cacheAppID is
 * the started flag that the reporting methods test. A payment is remembered by RechareRequest and
 * reported as paid by RechargeSucc. All of this state is static and so shared by the whole
 * process.
 */
#include "startup/sdk/TrakingIOMonitor.h"

#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SdkConstant.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/sdk/Analytics.h"

namespace com::oru::sdk {

namespace {

struct State {
    // Unset means that no answer has come yet; awake() treats that like a refusal.
    std::optional<bool> consent;
    std::string pendingAppId;  // woke with an app id, waiting for consent
};

State& state() {
    static State s;
    return s;
}

}  // namespace

std::string TrakingIOMonitor::channel;
std::string TrakingIOMonitor::cacheAppID;
std::string TrakingIOMonitor::cacheTradeNo;
std::string TrakingIOMonitor::cachePaymentType;
float TrakingIOMonitor::cacheMount = 0.0f;

void TrakingIOMonitor::Reset() {
    state() = State();
    channel.clear();
    cacheAppID.clear();
    cacheTradeNo.clear();
    cachePaymentType.clear();
    cacheMount = 0.0f;
}

void TrakingIOMonitor::awake() {
    node().setPersistent(true);
    if (appId.empty()) return;
    state().pendingAppId = appId;
    if (state().consent.value_or(false)) startTracking();
}

void TrakingIOMonitor::SetConsent(bool granted) {
    State& s = state();
    s.consent = granted;
    if (analytics) analytics->setConsent(granted);
    // The empty cacheAppID keeps a repeated grant from starting twice. The pending app id survives
    // a withdrawal, so a later grant can start tracking again.
    if (granted && cacheAppID.empty() && !s.pendingAppId.empty()) startTracking();
    if (!granted) cacheAppID.clear();  // a withdrawn consent stops collection
}

void TrakingIOMonitor::startTracking() {
    State& s = state();
    cacheAppID = s.pendingAppId;
    // A channel that is already known is kept. If the bridge has no value, the channel stays empty
    // and init is left to OnGetChannelValue.
    if (channel.empty())
        channel = KWGameSdkPlugin::getExtraValue(SdkConstant::ExtraValueType_Publisher).value_or(std::string());
    platform::Log::info("TalkingDataChannel=" + channel);
    if (!channel.empty() && analytics) analytics->init(cacheAppID, channel);
}

void TrakingIOMonitor::OnGetChannelValue(int valueType, const std::string& value) {
    if (!channel.empty()) return;
    if (valueType == SdkConstant::ExtraValueType_Publisher) channel = value;
    platform::Log::info("TalkingDataChannel=" + channel);
    // Covers a channel that arrives after the start. If consent is still missing, cacheAppID is
    // empty and just the channel is stored for startTracking() to use.
    if (!channel.empty() && !cacheAppID.empty() && analytics) analytics->init(cacheAppID, channel);
}

void TrakingIOMonitor::Register(const std::string& account) {
    if (cacheAppID.empty() || !analytics) return;
    auto* a = analytics.get();
    // An empty account falls back to the device id, as in Login.
    a->registerAccount(account.empty() ? a->deviceId() : account);
}

void TrakingIOMonitor::Login(const std::string& account) {
    if (cacheAppID.empty() || !analytics) return;
    auto* a = analytics.get();
    a->login(account.empty() ? a->deviceId() : account);
}

void TrakingIOMonitor::RechareRequest(const std::string& tradeNo, float mount, const std::string& paymentType) {
    if (cacheAppID.empty() || !analytics) return;
    // There is one slot for the pending order, so a new request replaces the one before it.
    // Nothing is remembered while tracking is off, and a success for such an order is therefore
    // not reported later.
    cacheTradeNo = tradeNo;
    cacheMount = mount;
    cachePaymentType = paymentType;
    analytics->paymentStart(tradeNo, paymentType, Currency, mount);
}

void TrakingIOMonitor::RechargeSucc() {
    if (cacheAppID.empty() || cachePaymentType.empty() || cacheTradeNo.empty() || !analytics) return;
    analytics->paymentSuccess(cacheTradeNo, cachePaymentType, Currency, cacheMount);
    // Reported once: a later change of paid gold without a new order reports nothing.
    cacheTradeNo.clear();
    cachePaymentType.clear();
    cacheMount = 0.0f;
}

}  // namespace com::oru::sdk
