#pragma once
// The registry of single-struct configs (one struct per type, no rows), fetched through a
// hook that the preload sets to the version store.

#include "protocol/TBase.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace com::oru::manager {

class KWConfigures {
public:
    // (qualified class name, version name) -> the struct, null when the store has none, or
    // nothing when the fetch failed.
    using GetVersionData =
        std::function<std::optional<std::shared_ptr<protocol::TBase>>(std::string_view, std::string_view)>;

    static KWConfigures& Instance();

    void setOnGetVersionData(GetVersionData hook) { m_hook = std::move(hook); }
    bool hasHook() const { return static_cast<bool>(m_hook); }
    // The hook that reads through the version store (downloaded copy allowed).
    static GetVersionData versionStoreHook();

    // Registers T once: fetched under versionName (empty: T's struct name). No hook, or T
    // registered already: nothing happens. A failed fetch leaves T unregistered.
    template <class T>
    bool Regist(const std::string& versionName = {}) {
        return registType(typeid(T), std::string(T::kClassName), versionName);
    }
    template <class T>
    std::shared_ptr<T> Get() const {
        auto it = m_configures.find(typeid(T));
        return it == m_configures.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second.value);
    }
    template <class T>
    bool IsRegistered() const {
        return m_configures.count(typeid(T)) != 0;
    }
    // The registered struct, else a fresh fetch that is not kept.
    template <class T>
    std::shared_ptr<T> GetDirect(const std::string& versionName = {}) const {
        if (auto held = Get<T>()) return held;
        if (!m_hook) return nullptr;
        auto got = m_hook(T::kClassName, versionName.empty() ? structName(T::kClassName) : versionName);
        return got ? std::dynamic_pointer_cast<T>(*got) : nullptr;
    }
    template <class T>
    void Unregist() {
        m_configures.erase(typeid(T));
    }

    // Fetches every registered struct again; a failing fetch stops the reload there and
    // returns false.
    bool Reload();

    void reset();

    // "com.oru.data.RuleConfig" -> "RuleConfig".
    static std::string structName(std::string_view className);

private:
    struct Entry {
        std::string className;
        std::shared_ptr<protocol::TBase> value;
    };
    bool registType(std::type_index type, std::string className, const std::string& versionName);
    std::string versionNameOf(std::type_index type, const std::string& className) const;

    GetVersionData m_hook;
    std::map<std::type_index, Entry> m_configures;
    std::map<std::type_index, std::string> m_configureVersionNames;
};

}  // namespace com::oru::manager
