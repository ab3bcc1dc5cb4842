/*
 * Finds the endpoint set the client talks to. LoadData() decodes the device copy or, failing that,
 * the built-in asset, and take() installs the table and chooses the id in use. Lookups load on
 * first use, so attach() has to come before them unless a client app exists to supply the sources.
 * A non-null m_list is what marks the table as loaded.
 */
#include "startup/sync/URLSelector.h"

#include "platform/lang/Text.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/res/DataFiles.h"
#include "platform/res/Resources.h"
#include "protocol/Codec.h"
#include "startup/ClientApp.h"


namespace com::oru::data {
namespace {

// The table is small: tight caps on what a device copy may announce.
constexpr ::protocol::DecodeLimits kTableLimits{1 << 20, 4096, 16};

// DataFiles is given a path relative to its root, so the leading slash goes:
// "/Configure/thrift/URLItemList.bytes" becomes "Configure/thrift/URLItemList.bytes".
std::string localPath() { return URLSelector::PATH_LOCAL.substr(1); }

}  // namespace

URLSelector& URLSelector::Instance() {
    static URLSelector selector;
    return selector;
}

void URLSelector::attach(platform::App& app) {
    attach(&app.files(), &app.resources());
    setLoginServerOverride(app.settings().value(kLoginServerSetting));
}

void URLSelector::attach(const platform::res::DataFiles* files, platform::res::Resources* resources) {
    m_files = files;
    m_resources = resources;
}

bool URLSelector::setLoginServerOverride(std::string_view hostPort) {
    // Cleared before parsing, so a malformed setting leaves no override instead of keeping the
    // previous one.
    m_loginOverride.reset();
    if (hostPort.empty()) return true;
    m_loginOverride = parseEndpoint(hostPort);
    if (!m_loginOverride)
        platform::Log::error("URLSelector:::loginServer setting is not host:port: " + std::string(hostPort));
    return m_loginOverride.has_value();
}

std::optional<URLSelector::Endpoint> URLSelector::parseEndpoint(std::string_view hostPort) {
    auto address = platform::lang::parseHostPort(hostPort);
    if (!address) return std::nullopt;
    return Endpoint{std::move(address->host), address->port};
}

bool URLSelector::take(const std::shared_ptr<URLItemList>& table) {
    m_data = table;
    // A table without rows still yields an empty list, not null; otherwise each lookup would take
    // it for unloaded and read it again.
    m_list = table->Items() ? table->Items() : std::make_shared<Items>();
    // A forced id outlives reloads: with 300 forced and a default of 1, the id stays 300. Zero
    // means nothing is forced.
    m_id = mForceID != 0 ? mForceID : table->DefaultId();
    return true;
}

void URLSelector::LoadData() {
    const platform::res::DataFiles* files = m_files;
    platform::res::Resources* resources = m_resources;
    // The fallback fills only the local pointers, so a later load asks for the client app again.
    if (platform::App* app = com::oru::core::clientApp(); app && !files) {
        files = &app->files();
        resources = &app->resources();
    }
    if (files && files->exists(localPath())) {
        if (auto bytes = files->readBytes(localPath())) {
            auto read = ::protocol::decode<URLItemList>(*bytes, kTableLimits);
            if (read)
                take(read.value);
            else
                platform::Log::error("URLSelector:::LoadData error =" + read.error);
        } else {
            platform::Log::error("URLSelector:::LoadData error =cannot read " + localPath());
        }
    }
    // Reached with m_list set when the device copy was read just now or a table was loaded
    // earlier; a failed reload therefore keeps the old table.
    if (m_list || !resources) return;
    if (auto asset = resources->loadText(PATH_ASSET)) {
        auto read = ::protocol::decode<URLItemList>(asset->bytes());
        if (read)
            take(read.value);
        else
            platform::Log::error("URLSelector:::LoadData error =" + read.error);
    } else {
        platform::Log::error("URLSelector:::LoadData error =no built-in table " + PATH_ASSET);
    }
}

bool URLSelector::IsMatch(const URLItem& kValue, std::int32_t key) { return kValue.Id() == key; }

std::shared_ptr<URLItem> URLSelector::GetItem(std::int32_t key) {
    if (!m_list) LoadData();
    if (!m_list) return nullptr;
    for (const auto& row : *m_list)
        if (row && IsMatch(*row, key)) return row;
    return nullptr;
}

std::shared_ptr<URLItem> URLSelector::Current() {
    if (!m_list) LoadData();  // the id comes with the table
    auto row = GetItem(m_id);
    if (row && m_loginOverride) {
        row->setLoginIp(m_loginOverride->host);
        row->setLoginPort(m_loginOverride->port);
    }
    return row;
}

std::optional<URLSelector::Endpoint> URLSelector::LoginServer() {
    auto row = Current();
    if (!row) return std::nullopt;
    return Endpoint{row->LoginIp().value_or(std::string()), row->LoginPort()};
}

void URLSelector::setForceID(std::int32_t id) {
    // Both are set because m_id takes effect at once, while mForceID is what take() consults at
    // the next load.
    mForceID = id;
    m_id = id;
}

void URLSelector::reset() { *this = URLSelector(); }

}  // namespace com::oru::data
