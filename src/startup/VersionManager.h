#pragma once
// The version store: the one list of replaceable data files, and for each of them which copy
// to read, the downloaded one under the data folder when it exists, else the built-in one.
//
// The list itself is read from the data folder ("Configure/thrift/VersionItemList.bytes"),
// else from the built-in asset "Configure/thrift/VersionItemList". A client that carries no
// built-in list answers from a stand-in store (the table entries shipped with the client)
// until a merge gives it a list of its own.
//
// Every relative path of an entry goes through the data folder's path check: an absolute
// path or one with ".." never names a downloaded copy, so such an entry is served from its
// built-in asset.

#include "data/tables/DataSources.h"
#include "protocol/TBase.h"
#include "protocol/data/VersionTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::res {
class DataFiles;
class Resources;
}  // namespace platform::res

namespace com::oru::data {

class VersionManager final : public com::oru::manager::IVersionStore {
public:
    using Items = std::vector<std::shared_ptr<VersionItem>>;

    static inline const std::string PATH_LOCAL = "/Configure/thrift/VersionItemList.bytes";
    static inline const std::string PATH_ASSET = "Configure/thrift/VersionItemList";
    static inline const std::string TYPE_JSON = "json";
    static inline const std::string TYPE_THRIFT = "thrift";
    static inline const std::string TYPE_GZIP = "gzip";

    static VersionManager& Instance();

    // Where the copies live; not owned, each must outlive its use. Forgets the loaded list.
    void attach(const platform::res::DataFiles* files, platform::res::Resources* resources);
    // Answers for names while no list could be read; not owned, null for none.
    void setStandIn(com::oru::manager::IVersionStore* standIn) { m_standIn = standIn; }

    // (Re)reads the list: the device copy, else the built-in one. False when neither reads.
    bool LoadData();
    static bool IsMatch(const VersionItem& kValue, std::string_view key);
    // The first row with exactly that name, loading the list on first use; null when none.
    std::shared_ptr<VersionItem> GetVersionItem(std::string_view name);

    std::optional<com::oru::manager::VersionEntry> GetItem(std::string_view versionName) override;
    bool ForceUseInnerData() const override { return m_forceInner; }
    void setForceUseInnerData(bool on) { m_forceInner = on; }

    // The text of the named file, or none (no entry, no copy).
    std::optional<std::string> GetResVersionText(std::string_view name, bool onlyUseInnerData);
    // The named file read as a struct of that class (as registered, "com.oru.data.X"); a
    // downloaded copy that does not read is logged and the built-in copy is read instead.
    std::shared_ptr<::protocol::TBase> GetResVersionData(std::string_view className, std::string_view name,
                                                         bool onlyUseInnerData);
    template <class T>
    std::shared_ptr<T> GetResVersionData(std::string_view name, bool onlyUseInnerData) {
        return std::dynamic_pointer_cast<T>(GetResVersionData(T::kClassName, name, onlyUseInnerData));
    }

    // Merges the server's list into the loaded one and marks what needs a download.
    void SetLastest(const VersionItemList& lastest);
    // Writes the whole list to the device through a temporary file that is renamed over the
    // old copy, so the device holds the old list or the new one, never a part. False (logged)
    // when that fails; the old copy then stays as it was.
    bool Write();

    std::int32_t NeedUpdateResourceCount() const { return m_needUpdateCount; }
    const std::shared_ptr<VersionItemList>& Data() const { return m_data; }
    // The rows: the same list object as Data()->Items(); null before a load or when absent.
    std::shared_ptr<Items> List() const { return m_data ? m_data->Items() : nullptr; }

    // Called after the temporary copy is complete and before it is renamed; returning false
    // stops there as a process ended at that moment would. Tests only.
    void setBeforeRename(std::function<bool()> hook) { m_beforeRename = std::move(hook); }

    // Back to nothing attached and nothing loaded.
    void reset();

private:
    std::optional<std::vector<std::uint8_t>> downloaded(const std::string& localPath) const;
    std::optional<std::vector<std::uint8_t>> builtin(const std::string& assetPath) const;
    bool useDownloaded(bool onlyUseInnerData) const { return !onlyUseInnerData && !m_forceInner; }

    const platform::res::DataFiles* m_files = nullptr;
    platform::res::Resources* m_resources = nullptr;
    com::oru::manager::IVersionStore* m_standIn = nullptr;
    std::shared_ptr<VersionItemList> m_data;
    bool m_loaded = false;
    bool m_fromList = false;
    bool m_forceInner = false;
    std::int32_t m_needUpdateCount = 0;
    std::function<bool()> m_beforeRename;
};

// Dotted decimal versions compared part by part over the shorter length: 1, 0 or -1; 0 when
// either text is empty. None when a part is not a decimal number.
std::optional<int> compareVersionText(std::string_view first, std::string_view second);

}  // namespace com::oru::data
