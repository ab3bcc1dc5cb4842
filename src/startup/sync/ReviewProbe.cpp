/*
 * Settles GameCache::IsIOSChkMode by asking a list of hosts about this client version. CheckIOSRes
 * builds the URLs from the configuration and either decides at once or sends the first request;
 * Update() then drives the HTTP handler each frame. A failed answer moves on to the next host with
 * a longer time-out, and a good one is compared with the client version. Each of these paths ends
 * in decide(), which stops probing and runs the caller's callback. The parsed configuration stays
 * in a process-wide slot, where the answer handler looks up the login address.
 */
#include "startup/sync/ReviewProbe.h"

#include "data/cache/GameCache.h"
#include "platform/core/Log.h"
#include "platform/http/UrlPolicy.h"
#include "platform/lang/Json.h"
#include "platform/lang/Random.h"
#include "platform/res/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "startup/VersionManager.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sync/URLSelector.h"

namespace com::oru::manager {
namespace {

// Created on first use. IcmData() hands out a reference to this slot, so resetIcmData() also
// empties what a holder of that reference sees; copy the shared_ptr to keep the data.
std::shared_ptr<ICMData>& icmSlot() {
    static std::shared_ptr<ICMData> slot;
    return slot;
}

std::string randomDigits(int count) {
    static platform::lang::Random random;
    std::string out;
    for (int i = 0; i < count; ++i) out += static_cast<char>('0' + random.range(0, 9));
    return out;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, as it would match everywhere and the loop would
// not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::optional<ICMData> ICMData::parse(std::string_view json) {
    auto doc = platform::lang::parseJson(json);
    if (!doc || !doc->is_object()) return std::nullopt;
    using platform::lang::jsonText;
    ICMData d;
    d.httpUrlTemplete = jsonText(*doc, "httpUrlTemplete", {});
    // Entries that are not strings are skipped, and a missing or non-array "hosts" leaves the list
    // empty, which means no probe.
    if (auto it = doc->find("hosts"); it != doc->end() && it->is_array())
        for (const auto& h : *it)
            if (h.is_string()) d.hosts.push_back(h.get<std::string>());
    d.loginUrl = jsonText(*doc, "loginUrl", {});
    d.payUrl = jsonText(*doc, "payUrl", {});
    d.gameUrl = jsonText(*doc, "gameUrl", {});
    d.cdnUrl = jsonText(*doc, "cdnUrl", {});
    return d;
}

const std::shared_ptr<ICMData>& ReviewProbe::IcmData() { return icmSlot(); }
void ReviewProbe::resetIcmData() { icmSlot().reset(); }

ReviewProbe::ReviewProbe(std::function<double()> realTime) : m_realTime(std::move(realTime)) {}

// Template "{0}/v{1}?r={2}" with host "h1", publisher 4015 and digits "12345" gives
// "h1/v4015?r=12345". The replacements run in order, so a "{1}" inside the host would be filled in
// too.
std::string ReviewProbe::formatUrl(const std::string& templete, const std::string& host, int publisher,
                                   const std::string& digits) {
    std::string url = templete;
    replaceAll(url, "{0}", host);
    replaceAll(url, "{1}", std::to_string(publisher));
    replaceAll(url, "{2}", digits);
    return url;
}

void ReviewProbe::CheckIOSRes(platform::res::Resources& resources, platform::http::HttpClient* http,
                              platform::store::KeyValueStore* store, std::function<void()> onDecided) {
    m_handler = http ? std::make_unique<com::varn::io::HttpHandler>(*http, m_realTime) : nullptr;
    m_store = store;
    m_onDecided = std::move(onDecided);
    m_urls.clear();
    std::optional<ICMData> data;
    // Without a store the pass counts as not given, and the probe may run.
    const bool passed = store && store->getInt(PF_ICM_Pass, 0) >= 1;
    if (!passed) {
        if (auto asset = resources.loadText(kConfigAsset); asset && !asset->text().empty())
            data = ICMData::parse(asset->text());
    }
    if (data) {
        // Stored before any request goes out, because onCheckICMDResponse reads loginUrl from the
        // slot.
        icmSlot() = std::make_shared<ICMData>(*data);
        const int publisher = com::oru::data::SDKInfo::instance().Publisher();
        // The digits are drawn once per host, so a retry that comes back to a host uses the same
        // URL.
        if (!data->httpUrlTemplete.empty())
            for (const auto& host : data->hosts) m_urls.push_back(formatUrl(data->httpUrlTemplete, host, publisher, randomDigits(5)));
    }
    if (!m_urls.empty() && !m_handler) {
        platform::Log::error("SyncViewer:::checkICMD:::no HTTP client; not in review mode");
        m_urls.clear();
    }
    // Covers a stored pass, an absent or unusable configuration, an empty host list and a missing
    // HTTP client. The callback then runs before CheckIOSRes returns.
    if (m_urls.empty()) {
        com::varn::data::cache::GameCache::IsIOSChkMode = false;
        decide();
        return;
    }
    m_urlIndex = 0;
    m_chkTimeout = kFirstTimeout;
    m_attempts = 0;
    m_probing = true;
    checkICMD();
}

// Needs a handler and a non-empty m_urls, both ensured by CheckIOSRes. The attempt is counted
// before the request, so the first failure already sees m_attempts at 1.
void ReviewProbe::checkICMD() {
    ++m_attempts;
    const std::string& url = m_urls[static_cast<std::size_t>(m_urlIndex)];
    platform::Log::info("SyncViewer:::checkICMD:::url=" + platform::http::urlForLog(url) +
                        " timeout=" + std::to_string(m_chkTimeout));
    com::varn::io::HttpHandler::OnResponseCallback callback;
    callback.fn = [this](bool isError, const std::string& reply) { onCheckICMDResponse(isError, reply); };
    callback.name = "onCheckICMDResponse";
    // The callback captures this, so it is tied to the probe's liveness token.
    callback.target = m_alive.token();
    callback.targetName = "SyncViewer";
    m_handler->doGet(url, std::move(callback), static_cast<float>(m_chkTimeout));
}

void ReviewProbe::Update() {
    if (m_probing && m_handler) m_handler->Update();
}

void ReviewProbe::onCheckICMDResponse(bool isError, const std::string& reply) {
    platform::Log::info("SyncViewer:::onCheckICMDResponse:::isError=" + std::string(isError ? "True" : "False") +
                        " text=" + reply.substr(0, 64));
    using com::varn::data::cache::GameCache;
    if (isError) {
        // With two hosts the eight attempts use indexes 0, 1, 0, 1 and so on, with time-outs of 5,
        // 6, up to 12 seconds. If each one runs out, that is 68 seconds before the eighth failure
        // decides.
        if (m_attempts >= kMaxAttempts) {
            platform::Log::warning("SyncViewer:::onCheckICMDResponse:::no probe host answered; not in review mode");
            GameCache::IsIOSChkMode = false;
            decide();
            return;
        }
        m_urlIndex = (m_urlIndex + 1) % static_cast<int>(m_urls.size());
        m_chkTimeout += 1.0;
        checkICMD();
        return;
    }
    const std::string client = com::oru::data::SDKInfo::instance().ClientVersion();
    // The check for an empty reply matters when the client version is empty too, since the two
    // would otherwise be equal. The reply "-1" turns review mode on whatever the version.
    if ((!reply.empty() && reply == client) || reply == "-1") {
        GameCache::IsIOSChkMode = true;
        auto& selector = com::oru::data::URLSelector::Instance();
        selector.setForceID(com::oru::data::URLSelector::kReviewSetId);
        auto current = selector.Current();
        const auto& data = icmSlot();
        if (current && data && !data->loginUrl.empty()) {
            // A login address that cannot be parsed is logged and the set keeps its own; review
            // mode stays on either way.
            if (auto login = com::oru::data::URLSelector::parseEndpoint(data->loginUrl)) {
                current->setLoginIp(login->host);
                current->setLoginPort(login->port);
            } else {
                platform::Log::error("SyncViewer:::onCheckICMDResponse:::loginUrl is not address:port");
            }
        }
        platform::Log::info("======> IOSCHKModel  " + (current ? current->ToString() : std::string("none")));
    } else {
        GameCache::IsIOSChkMode = false;
        // The pass is for good: an empty reply, or a client that does not know its own version,
        // proves nothing and stores none.
        const auto cmp = com::oru::data::compareVersionText(client, reply);
        // The reply "1" is enough without a version comparison. Otherwise the comparison must have
        // a result, and that result must be 0 or lower. When nothing is stored, this run still
        // continues outside review mode.
        if (m_store && !reply.empty() && !client.empty() && (reply == "1" || (cmp && *cmp < 1))) {
            m_store->setInt(PF_ICM_Pass, 1);
            m_store->save();
        }
    }
    decide();
}

void ReviewProbe::decide() {
    m_probing = false;
    // The callback is moved to a local before it runs, so it can start another check and set
    // m_onDecided without replacing the function being executed.
    if (auto done = std::move(m_onDecided)) done();
}

}  // namespace com::oru::manager
