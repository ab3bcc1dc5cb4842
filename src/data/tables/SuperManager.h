#pragma once
// The registry of table managers, for a reload of everything after a live update.

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

namespace com::oru::manager {

// What the registry can do with any table manager.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Reload() = 0;
    virtual void Regist() = 0;
    virtual void Unregist() = 0;
};

class SuperManager {
public:
    static SuperManager& Instance();

    // Adds a manager (not owned) under an id; false, and an error line, for an id already
    // registered.
    bool Regist(const std::string& id, IManager* manager);
    void Unregist(const std::string& id);
    bool contains(const std::string& id) const { return m_dict.count(id) != 0; }

    // The manager under id (empty: the name T gives itself) when it is a T.
    template <class T>
    T* Get(std::string id = {}) const {
        if (id.empty()) id = T::kManagerName;
        auto it = m_dict.find(id);
        return it == m_dict.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    // Reloads every manager (a failing one is logged, the next follows), then the
    // single-struct configs.
    void Reload();

    void reset() { m_dict.clear(); }

private:
    std::map<std::string, IManager*> m_dict;
};

}  // namespace com::oru::manager
