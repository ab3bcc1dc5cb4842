/*
 * Collects the device's facts into a report and queues it for the server at most once per run.
 * Each call builds a fresh report and returns it, whether or not it was sent. Two shared flags
 * decide the sending: consent must be recorded and no earlier report may have gone out.
 */
#include "startup/sdk/DeviceInfo.h"

#include "data/cache/CacheHooks.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "protocol/account/ClientReport.h"
#include "protocol/rules/RequestIds.h"
#include "startup/ClientApp.h"
#include "startup/sdk/KWGameSdkPlugin.h"

namespace com::oru::sdk {
namespace {

platform::DeviceInfo device() {
    // Without a client app the facts are all defaults, so a report can still be built.
    if (platform::App* app = com::oru::core::clientApp()) return app->device();
    return {};
}

}  // namespace

void DeviceInfo::Reset() {
    s_sendDeviceInfo = true;
    s_consent = false;
}

std::string DeviceInfo::deviceUniqueIdentifier64() {
    std::string id = device().deviceUniqueIdentifier;
    if (id.size() > kIdentifierLimit) id.resize(kIdentifierLimit);
    return id;
}

std::shared_ptr<com::varn::messages::DataCollectionRequest> DeviceInfo::GetDeviceInfo() {
    const platform::DeviceInfo d = device();
    auto r = std::make_shared<com::varn::messages::DataCollectionRequest>();
    std::string os = d.operatingSystem;
    // Joined with one space, as in "Android" and "12" giving "Android 12"; an empty system name
    // adds no leading space.
    if (!d.operatingSystemVersion.empty()) os += (os.empty() ? "" : " ") + d.operatingSystemVersion;
    r->setOperatingSystem(os);
    r->setProcessorCount(d.processorCount);
    r->setProcessorType(d.processorType);
    r->setSupportedRenderTargetCount(d.supportedRenderTargetCount);
    r->setSystemMemorySize(d.systemMemorySize);
    r->setGraphicsMemorySize(d.graphicsMemorySize);
    r->setScreenWidth(d.screenWidth);
    r->setScreenHeight(d.screenHeight);
    r->setDeviceModel(d.deviceModel);
    r->setDeviceName(d.deviceName);
    r->setDeviceType(d.deviceType);
    r->setDeviceUniqueIdentifier(d.deviceUniqueIdentifier);
    r->setGraphicsDeviceID(d.graphicsDeviceID);
    r->setGraphicsDeviceName(d.graphicsDeviceName);
    r->setGraphicsDeviceVendor(d.graphicsDeviceVendor);
    r->setGraphicsDeviceVendorID(d.graphicsDeviceVendorID);
    r->setGraphicsDeviceVersion(d.graphicsDeviceVersion);
    r->setGraphicsShaderLevel(d.graphicsShaderLevel);
    r->setApplication(KWGameSdkPlugin::GetPluginValue("GetDeviceInfo").value_or(std::string()));

    // The checks come after building, so callers get the full report even when nothing is sent.
    if (!s_sendDeviceInfo) return r;
    if (!s_consent) {
        platform::Log::info("DeviceInfo:::GetDeviceInfo:::kept back until the privacy notice is accepted");
        return r;
    }
    com::varn::data::cache::ICacheRequests* requests = com::varn::data::cache::CacheHooks::requests;
    if (!requests) {
        platform::Log::error("DeviceInfo:::GetDeviceInfo:::no request queue");
        return r;
    }
    // Cleared only past the consent and queue checks, so a report held back by either can still go
    // out on a later call.
    s_sendDeviceInfo = false;
    requests->sendRequest(::requests::kDataCollection, r, false);
    return r;
}

}  // namespace com::oru::sdk
