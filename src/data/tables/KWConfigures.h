#pragma once
// The registry of single-struct configs (one struct per type, no rows), fetched from the
// config source installed in its seam (the composition root installs the version store's).

#include "platform/core/Seam.h"
#include "protocol/TBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace com::oru::manager {

// Where the configs come from.
class IConfigSource {
public:
    virtual ~IConfigSource() = default;
    // (qualified class name, version name) -> the struct, null when the store has none, or
    // nothing when the fetch failed.
    virtual std::optional<std::shared_ptr<protocol::TBase>> fetch(std::string_view className,
                                                                  std::string_view versionName) = 0;
};

// The client's source: the version store's copy (a downloaded one allowed).
class VersionStoreConfigs final : public IConfigSource {
public:
    std::optional<std::shared_ptr<protocol::TBase>> fetch(std::string_view className,
                                                          std::string_view versionName) override;
};

class KWConfigures {
public:
    static KWConfigures& Instance();

    static inline platform::Seam<IConfigSource> source{"KWConfigures.source"};

    // Registers T once: fetched under versionName (empty: T's struct name). No source, or T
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
        if (!source) return nullptr;
        auto got = source->fetch(T::kClassName, versionName.empty() ? structName(T::kClassName) : versionName);
        return got ? std::dynamic_pointer_cast<T>(*got) : nullptr;
    }
    template <class T>
    void Unregist() {
        m_configures.erase(typeid(T));
    }

    // Fetches every registered struct again; a failing fetch stops the reload there and
    // returns false.
    bool Reload();

    // Forgets every registration (the installed source stays).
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

    std::map<std::type_index, Entry> m_configures;
    std::map<std::type_index, std::string> m_configureVersionNames;
};

}  // namespace com::oru::manager
