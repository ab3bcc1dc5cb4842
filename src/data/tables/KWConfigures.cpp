/*
 * Keeps one config struct per C++ type, keyed by type index, and fills it through whatever source
 * is installed in the seam. Registration fetches a struct once, and Reload fetches each registered
 * one again under the same version name. Both resolve that name through versionNameOf, so an
 * override given at registration also holds for later reloads. With no source installed, neither
 * does anything but return false.
 */
#include "data/tables/KWConfigures.h"

#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"

#include <vector>

namespace com::oru::manager {

KWConfigures& KWConfigures::Instance() {
    static KWConfigures instance;
    return instance;
}

// Only a failure that carries an error text becomes nullopt. Otherwise the data goes back as it
// is, even when null, and callers treat that null as a successful fetch.
std::optional<std::shared_ptr<protocol::TBase>> VersionStoreConfigs::fetch(std::string_view className,
                                                                            std::string_view versionName) {
    auto loaded = loadVersionStruct(className, versionName, false);
    if (!loaded && !loaded.error.empty()) {
        platform::Log::error("KWConfigures:::" + std::string(versionName) + ":::" + loaded.error);
        return std::nullopt;
    }
    return loaded.data;
}

// Cuts after the last dot; a name without a dot comes back whole.
std::string KWConfigures::structName(std::string_view className) {
    const auto dot = className.rfind('.');
    return std::string(dot == std::string_view::npos ? className : className.substr(dot + 1));
}

std::string KWConfigures::versionNameOf(std::type_index type, const std::string& className) const {
    auto it = m_configureVersionNames.find(type);
    return it != m_configureVersionNames.end() ? it->second : structName(className);
}

// The override name is stored before the fetch because versionNameOf looks it up in the map. It
// stays there after a failed fetch, so a later registration without a name still uses it. A
// fetched null also counts as registered.
bool KWConfigures::registType(std::type_index type, std::string className, const std::string& versionName) {
    if (!source || m_configures.count(type) != 0) return false;
    if (!versionName.empty()) m_configureVersionNames[type] = versionName;
    auto got = source->fetch(className, versionNameOf(type, className));
    if (!got) return false;
    m_configures[type] = Entry{std::move(className), std::move(*got)};
    return true;
}

bool KWConfigures::Reload() {
    if (!source) return false;
    // The keys are copied first, so the loop does not hold an iterator into the map while the
    // source runs.
    std::vector<std::type_index> types;
    for (const auto& [type, entry] : m_configures) types.push_back(type);
    for (const auto& type : types) {
        const Entry current = m_configures.at(type);
        const std::string name = versionNameOf(type, current.className);
        platform::Log::error("t=" + current.className + "/OnGetVersionData=versionStore");
        platform::Log::error("vn=" + name);
        platform::Log::error("old=" + (current.value ? current.value->ToString() : std::string()));
        auto logged = source->fetch(current.className, name);
        if (!logged) return false;
        platform::Log::error("new=" + (*logged ? (*logged)->ToString() : std::string()));
        // The struct stored is a second fetch of its own.
        auto fresh = source->fetch(current.className, name);
        // Entries replaced before a failure keep their new struct. If the second of three fetches
        // fails, the first is new and the other two are still the old ones.
        if (!fresh) return false;
        m_configures[type].value = std::move(*fresh);
    }
    return true;
}

void KWConfigures::reset() {
    m_configures.clear();
    m_configureVersionNames.clear();
}

}  // namespace com::oru::manager
