#pragma once
// The generic config table managers. T is the root struct of a table file, K its row type.
//
//   ThriftDataManager<T>            holds the root struct last loaded (_Data)
//   ThriftListDataManager<T, K>     adds the row list (_List) and key lookup hooks
//   TavDataManager<T, K>            data through the version store by version name
//   DefaultTavDataManager<T, K>     rows from the root's Items, matched on the row's Id;
//                                   remembers how it last loaded, for Reload
//   DefaultTavDataCacheManager<T,K> adds a per-id cache of loaded templates
//
// Loading never throws: a failed load returns false, leaves the previous rows in place and
// keeps the reason in lastError().

#include "data/tables/SuperManager.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"
#include "platform/res/Resources.h"
#include "protocol/Codec.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace com::oru::manager {

template <class T>
class ThriftDataManager : public IManager {
public:
    const std::shared_ptr<T>& _Data() const { return m_data; }
    void set_Data(std::shared_ptr<T> data) { m_data = std::move(data); }

    virtual bool LoadData() = 0;
    // Reads T from the built-in text asset at a resource path.
    virtual bool LoadData(const std::string& path) {
        auto loaded = loadBuiltin<T>(path);
        if (!loaded) return fail(loaded.error);
        m_data = std::move(loaded.data);
        return true;
    }
    // Reads T from bytes; on a read error _Data is left as it was.
    bool LoadData(std::span<const std::uint8_t> bytes) {
        auto decoded = protocol::decode<T>(bytes);
        if (!decoded) return fail(decoded.error);
        m_data = std::move(decoded.value);
        return true;
    }

    const std::string& lastError() const { return m_lastError; }

protected:
    bool fail(std::string error) {
        m_lastError = std::move(error);
        return false;
    }
    void clearError() { m_lastError.clear(); }

    std::shared_ptr<T> m_data;
    std::string m_lastError;
};

template <class T, class K, class Key = std::int32_t>
class ThriftListDataManager : public ThriftDataManager<T> {
public:
    using Row = std::shared_ptr<K>;
    using RowList = std::shared_ptr<std::vector<Row>>;

    const RowList& _List() const { return m_list; }
    void set_List(RowList list) { m_list = std::move(list); }

    virtual bool IsMatch(const K& row, const Key& key) const = 0;
    virtual void LoadList() {}
    virtual Row GetItem(const Key& key) { return nullptr; }
    virtual void DebugSelf() const {
        if (!m_list) {
            platform::Log::debug("ThriftListDataManager:::Debug::_List is Null");
            return;
        }
        for (std::size_t i = 0; i < m_list->size(); ++i) {
            const Row& row = (*m_list)[i];
            platform::Log::debug("ThriftListDataManager:::Debug::_List[" + std::to_string(i) +
                                 "]:" + (row ? row->ToString() : std::string("null")));
        }
    }

protected:
    RowList m_list;
};

template <class T, class K, class Key = std::int32_t>
class TavDataManager : public ThriftListDataManager<T, K, Key> {
public:
    using typename ThriftListDataManager<T, K, Key>::Row;

    // The version name: the one given, else the struct name of T ("ResponseItemList").
    virtual const std::string& _VersionName() {
        if (m_versionName.empty()) {
            const std::string_view name = T::kClassName;
            const auto dot = name.rfind('.');
            m_versionName = std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
        }
        return m_versionName;
    }
    void setVersionName(std::string name) { m_versionName = std::move(name); }

    // _Data from the version store; the row list is not touched. No entry leaves _Data empty.
    bool LoadData() override {
        auto loaded = loadFromVersionStore<T>(_VersionName());
        this->m_data = loaded.data;
        if (!loaded.error.empty()) return this->fail(loaded.error);
        return loaded.data != nullptr;
    }
    using ThriftListDataManager<T, K, Key>::LoadData;

    // Loads on demand (nothing loaded yet), then the first row in file order that matches.
    Row GetItem(const Key& key) override {
        if (!this->m_list || this->m_list->empty()) this->LoadData();
        if (!this->m_list) return nullptr;
        for (const Row& row : *this->m_list) {
            if (row && this->IsMatch(*row, key)) return row;
        }
        return nullptr;
    }

    bool IsMatch(const K&, const Key&) const override {
        platform::Log::error("TavDataManager:::IsMatch:::not implemented");
        return false;
    }

protected:
    std::string m_versionName;
};

template <class T, class K, class Key = std::int32_t>
class DefaultTavDataManager : public TavDataManager<T, K, Key> {
public:
    // name: the manager's own class name, its key in SuperManager.
    explicit DefaultTavDataManager(std::string name) : m_name(std::move(name)) {}

    const std::string& managerName() const { return m_name; }
    bool _loadDefault() const { return m_loadDefault; }
    const std::string& _loadPath() const { return m_loadPath; }

    bool LoadData() override {
        m_loadDefault = true;
        if (!TavDataManager<T, K, Key>::LoadData() && !this->m_data) {
            if (this->m_lastError.empty()) this->m_lastError = "no table " + this->_VersionName();
            return false;
        }
        return loadListChecked();
    }
    bool LoadData(const std::string& path) override {
        m_loadDefault = false;
        m_loadPath = path;
        if (!ThriftDataManager<T>::LoadData(path)) return false;
        return loadListChecked();
    }
    using TavDataManager<T, K, Key>::LoadData;

    void LoadList() override {
        if (!this->m_data) return;
        this->m_list = this->m_data->Items() ? this->m_data->Items() : std::make_shared<std::vector<std::shared_ptr<K>>>();
    }

    // The row's Id equals the key by value and by type: a key of another integer width never
    // matches, nor does a row without an Id. Tables keyed otherwise override this.
    bool IsMatch(const K& row, const Key& key) const override {
        if constexpr (requires { row.Id(); }) {
            if constexpr (std::is_same_v<std::decay_t<decltype(row.Id())>, Key>) return row.Id() == key;
        }
        return false;
    }

    void Reload() override {
        if (m_loadDefault) {
            this->LoadData();
        } else if (!m_loadPath.empty()) {
            this->LoadData(m_loadPath);
        }
    }
    void Regist() override { SuperManager::Instance().Regist(m_name, this); }
    void Unregist() override { SuperManager::Instance().Unregist(m_name); }

protected:
    // The fixed-file lookup: the downloaded copy first, the built-in copy when it is absent or
    // does not read (the built-in load then counts as a load by path). A successful downloaded
    // read leaves the remembered way of loading as it was.
    bool LoadFixedFile(const std::string& tableName) {
        const std::string local = fixedDownloadPath(tableName);
        auto& sources = DataSources::Instance();
        if (sources.downloadedExists(local)) {
            if (auto bytes = sources.downloadedBytes(local)) {
                auto decoded = protocol::decode<T>(*bytes);
                std::string why;
                if (decoded && !canServe(*decoded.value, &why)) {
                    platform::Log::error(m_name + ": the downloaded " + tableName + " is refused (" + why +
                                         "); the built-in one is used");
                } else if (decoded) {
                    this->m_data = std::move(decoded.value);
                    this->LoadList();
                    this->clearError();
                    return true;
                } else {
                    platform::Log::error(m_name + ": the downloaded " + tableName + " is unreadable (" +
                                         (decoded.error.empty() ? std::string("unreadable") : decoded.error) +
                                         "); the built-in one is used");
                }
            }
        }
        return LoadData(fixedBuiltinPath(tableName));
    }

    // Whether a downloaded copy can stand in for the built-in one; `why` says what is wrong.
    virtual bool canServe(const T&, std::string*) const { return true; }

    void resetManager() {
        this->m_data.reset();
        this->m_list.reset();
        this->m_lastError.clear();
        m_loadDefault = true;
        m_loadPath.clear();
    }

private:
    bool loadListChecked() {
        LoadList();
        this->clearError();
        return true;
    }

    std::string m_name;
    bool m_loadDefault = true;
    std::string m_loadPath;
};

template <class T, class K, class Key = std::int32_t>
class DefaultTavDataCacheManager : public DefaultTavDataManager<T, K, Key> {
public:
    using Template = std::shared_ptr<const platform::res::Template>;
    using DefaultTavDataManager<T, K, Key>::DefaultTavDataManager;

    // Keeps the first template cached under an id.
    void Cache(std::int32_t id, Template obj) { m_caches.emplace(id, std::move(obj)); }
    // No list: empties the cache. A list: drops each listed id. An empty list does nothing.
    void ClearCache(const std::optional<std::vector<std::int32_t>>& ids = std::nullopt) {
        if (m_caches.empty()) return;
        if (!ids) {
            m_caches.clear();
            return;
        }
        for (std::int32_t id : *ids) m_caches.erase(id);
    }
    bool IsCache(std::int32_t id) const { return m_caches.count(id) != 0; }
    Template cached(std::int32_t id) const {
        auto it = m_caches.find(id);
        return it == m_caches.end() ? nullptr : it->second;
    }

protected:
    // The resource path of the template of a row; none here.
    virtual std::string GetLoadPath(std::int32_t id) { return {}; }

    std::map<std::int32_t, Template> m_caches;
};

}  // namespace com::oru::manager
