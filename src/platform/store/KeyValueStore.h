#pragma once
// Small persistent settings by key: whole numbers, floats and texts. A value has the type it
// was last set with; reading it as another type gives the fallback. Never for secrets: those
// go to a ProtectedStore.

#include <string>
#include <string_view>

namespace platform::store {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string fallback = {}) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool has(std::string_view key) const = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void removeAll() = 0;

    // Makes everything set so far durable. False when the store could not write.
    virtual bool save() = 0;
};

}  // namespace platform::store
