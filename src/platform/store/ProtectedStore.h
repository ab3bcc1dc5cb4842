#pragma once
// Named secrets (the remembered password, platform tokens), kept apart from the plain
// key-value store. Implementations never log a secret and never write one in clear.

#include <optional>
#include <string>
#include <string_view>

namespace platform::store {

class ProtectedStore {
public:
    virtual ~ProtectedStore() = default;

    // False when the secret could not be stored durably.
    virtual bool put(std::string_view name, std::string_view secret) = 0;
    virtual std::optional<std::string> get(std::string_view name) const = 0;
    virtual bool remove(std::string_view name) = 0;
    virtual bool removeAll() = 0;
};

}  // namespace platform::store
