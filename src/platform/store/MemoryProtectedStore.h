/*
 * Declares a mutex-guarded map of names to secrets, which vanish with the object.
 */
#pragma once
// Secrets held in memory only, for tests.

#include "platform/store/ProtectedStore.h"

#include <map>
#include <mutex>

namespace platform::store {

class MemoryProtectedStore final : public ProtectedStore {
public:
    bool put(std::string_view name, std::string_view secret) override;
    std::optional<std::string> get(std::string_view name) const override;
    bool remove(std::string_view name) override;
    bool removeAll() override;

private:
    // Mutable because get is const but must lock.
    mutable std::mutex m_mutex;
    // Transparent comparison finds a string_view without a temporary string.
    std::map<std::string, std::string, std::less<>> m_secrets;
};

}  // namespace platform::store
