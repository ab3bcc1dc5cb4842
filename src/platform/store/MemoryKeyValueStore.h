/*
 * Declares the store as one map guarded by one mutex; its contents end with the object.
 */
#pragma once
// The key-value store in memory only (tests, and a fallback when no file can be opened).

#include "platform/store/KeyValueStore.h"

#include <map>
#include <mutex>
#include <variant>

namespace platform::store {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key, std::string fallback = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void removeAll() override;
    // There is nothing to write, so this cannot fail.
    bool save() override { return true; }

private:
    using Value = std::variant<int, float, std::string>;
    // Mutable so that the const getters can lock it.
    mutable std::mutex m_mutex;
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace platform::store
