#pragma once
// Where config tables come from: the built-in resources, the writable data folder that holds
// downloaded copies, and the version store that names the copies of versioned tables. Each is
// a seam: the client's start installs the App's objects once; tests install their own and
// reset afterwards.

#include "platform/core/Seam.h"
#include "platform/res/DataFiles.h"
#include "platform/res/Resources.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class App;
}

namespace com::oru::manager {

// One entry of the version list: the downloaded copy (relative to the data folder) and the
// built-in resource path of a versioned table.
struct VersionEntry {
    std::string VersionName;
    std::string LocalPath;
    std::string AssetPath;
};

// The version store as the tables see it.
class IVersionStore {
public:
    virtual ~IVersionStore() = default;
    // The first entry with exactly that name, or none.
    virtual std::optional<VersionEntry> GetItem(std::string_view versionName) = 0;
    // True while every lookup must skip downloaded copies.
    virtual bool ForceUseInnerData() const = 0;
};

// A fixed list of entries: the built-in tables before any version list exists.
class StaticVersionStore final : public IVersionStore {
public:
    void add(VersionEntry entry) { m_entries.push_back(std::move(entry)); }
    std::optional<VersionEntry> GetItem(std::string_view versionName) override;
    bool ForceUseInnerData() const override { return m_forceInner; }
    void setForceUseInnerData(bool on) { m_forceInner = on; }

    // One entry per table shipped with the client: Thrift tables at "Configure/thrift/<Name>"
    // (downloaded as "Configure/thrift/<Name>.bytes"), JSON tables at "json/<Name>"
    // (downloaded as "json/<Name>.json").
    static StaticVersionStore builtin();

private:
    std::vector<VersionEntry> m_entries;
    bool m_forceInner = false;
};

class DataSources {
public:
    static DataSources& Instance();

    static inline platform::Seam<platform::res::Resources> resourcesSeam{"DataSources.resources"};
    static inline platform::Seam<const platform::res::DataFiles> filesSeam{"DataSources.files"};
    static inline platform::Seam<IVersionStore> versionsSeam{"DataSources.versions"};

    // Not owned; each must outlive its installation. Null empties that source.
    void setResources(platform::res::Resources* resources) { put(resourcesSeam, resources); }
    void setDataFiles(const platform::res::DataFiles* files) { put(filesSeam, files); }
    void setVersionStore(IVersionStore* store) { put(versionsSeam, store); }
    void reset();

    IVersionStore* versionStore() const { return versionsSeam; }
    platform::res::Resources* resources() const { return resourcesSeam; }

    // The bytes of the built-in text asset at a resource path, or none.
    std::optional<std::vector<std::uint8_t>> builtinBytes(std::string_view assetPath) const;
    // Whether a downloaded copy exists at a path relative to the data folder (unsafe paths
    // never do), and its bytes.
    bool downloadedExists(std::string_view localPath) const;
    std::optional<std::vector<std::uint8_t>> downloadedBytes(std::string_view localPath) const;

    // The folder the build writes the compiled built-in data to; add it as a resource root.
    static std::filesystem::path builtinDataRoot();

    // Wires the tables to an app: its resources (with the compiled built-in data appended as
    // the last root when it is not a root yet), its data folder, and a version store.
    void install(platform::App& app, IVersionStore* store);

private:
    template <class I>
    static void put(platform::Seam<I>& seam, I* impl) {
        if (impl)
            seam.install(impl);
        else
            seam.reset();
    }
};

}  // namespace com::oru::manager
