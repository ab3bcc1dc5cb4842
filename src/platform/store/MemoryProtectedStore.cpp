/*
 * Keeps secrets as plain strings in a map, with each call holding the mutex throughout; put
 * replaces an earlier secret of the same name.
 */
#include "platform/store/MemoryProtectedStore.h"

namespace platform::store {

bool MemoryProtectedStore::put(std::string_view name, std::string_view secret) {
    std::lock_guard lock(m_mutex);
    m_secrets.insert_or_assign(std::string(name), std::string(secret));
    return true;
}

std::optional<std::string> MemoryProtectedStore::get(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    auto it = m_secrets.find(name);
    if (it == m_secrets.end()) return std::nullopt;
    // A copy, so it stays valid after the lock is released.
    return it->second;
}

bool MemoryProtectedStore::remove(std::string_view name) {
    std::lock_guard lock(m_mutex);
    auto it = m_secrets.find(name);
    if (it != m_secrets.end()) m_secrets.erase(it);
    // An absent name counts as removed.
    return true;
}

bool MemoryProtectedStore::removeAll() {
    std::lock_guard lock(m_mutex);
    m_secrets.clear();
    return true;
}

}  // namespace platform::store
