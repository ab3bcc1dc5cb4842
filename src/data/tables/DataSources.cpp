/*
 * Resolves table names to paths and paths to bytes. A version store maps a name to a downloaded
 * path and a built-in path; DataSources then reads the first through the data files and the second
 * through the resources. install connects these sources to an app, and until a source is set,
 * reads from it give none or false.
 */
#include "data/tables/DataSources.h"

#include "platform/core/App.h"

#include <algorithm>

namespace com::oru::manager {

std::optional<VersionEntry> StaticVersionStore::GetItem(std::string_view versionName) {
    for (const auto& entry : m_entries) {
        if (entry.VersionName == versionName) return entry;
    }
    return std::nullopt;
}

StaticVersionStore StaticVersionStore::builtin() {
    StaticVersionStore store;
    for (const char* name : {"ResponseItemList", "ConstStringDict", "ShopMenuItemList", "RuleConfig",
                             "FightDataDefinition"}) {
        const std::string asset = std::string("Configure/thrift/") + name;
        // The order is name, downloaded path, built-in path, and only the downloaded one has an
        // extension: "RuleConfig" gives "Configure/thrift/RuleConfig.bytes" and
        // "Configure/thrift/RuleConfig".
        store.add({name, asset + ".bytes", asset});
    }
    for (const char* name : {"Rule", "MixRule", "Strategy", "Vip_0", "Vip_list", "StarSynthesis", "pointEvent",
                             "Lock", "Building", "Functions", "Pay", "Talk", "SixSecond", "World",
                             // the donation tiers of the country's treasury
                             "Donation"}) {
        const std::string asset = std::string("json/") + name;
        store.add({name, asset + ".json", asset});
    }
    // Plain text tables: the tutorial's steps.
    for (const char* name : {"Guide"}) {
        const std::string asset = std::string("text/") + name;
        store.add({name, asset + ".txt", asset});
    }
    return store;
}

DataSources& DataSources::Instance() {
    static DataSources instance;
    return instance;
}

void DataSources::reset() {
    resourcesSeam.reset();
    filesSeam.reset();
    versionsSeam.reset();
}

std::optional<std::vector<std::uint8_t>> DataSources::builtinBytes(std::string_view assetPath) const {
    if (!resourcesSeam || assetPath.empty()) return std::nullopt;
    auto text = resourcesSeam->loadText(assetPath);
    if (!text) return std::nullopt;
    return text->bytes();
}

bool DataSources::downloadedExists(std::string_view localPath) const {
    return filesSeam && !localPath.empty() && filesSeam->exists(localPath);
}

std::optional<std::vector<std::uint8_t>> DataSources::downloadedBytes(std::string_view localPath) const {
    // This check also covers a null filesSeam, so the dereference below is reached only with data
    // files installed.
    if (!downloadedExists(localPath)) return std::nullopt;
    return filesSeam->readBytes(localPath);
}

std::filesystem::path DataSources::builtinDataRoot() { return TK_BUILTIN_DATA_ROOT; }

void DataSources::install(platform::App& app, IVersionStore* store) {
    // Works on a copy of the root list and sets it back only when it was extended. The search
    // keeps a second install on the same app from adding the folder twice.
    auto roots = app.resources().roots();
    const auto builtin = builtinDataRoot();
    if (std::find(roots.begin(), roots.end(), builtin) == roots.end()) {
        roots.push_back(builtin);
        app.resources().setRoots(std::move(roots));
    }
    setResources(&app.resources());
    setDataFiles(&app.files());
    setVersionStore(store);
}

}  // namespace com::oru::manager
