/*
 * Keeps settings in one map from key to a variant, so the type a value was set with is the
 * alternative it holds. The getters share one typed lookup and the setters replace the whole
 * entry. Each method here holds the mutex for its full length, so calls from several threads do
 * not interleave.
 */
#include "platform/store/MemoryKeyValueStore.h"

namespace platform::store {

namespace {
// The caller holds m_mutex. An absent key and a value of another type both give the fallback:
// after setInt("a", 3), getFloat("a", 1.5f) finds an int, get_if<float> yields null and 1.5 is
// returned.
template <typename T, typename Map>
T readAs(const Map& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}
}  // namespace

int MemoryKeyValueStore::getInt(std::string_view key, int fallback) const {
    std::lock_guard lock(m_mutex);
    return readAs<int>(m_values, key, fallback);
}

float MemoryKeyValueStore::getFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(m_mutex);
    return readAs<float>(m_values, key, fallback);
}

std::string MemoryKeyValueStore::getString(std::string_view key, std::string fallback) const {
    std::lock_guard lock(m_mutex);
    return readAs<std::string>(m_values, key, std::move(fallback));
}

void MemoryKeyValueStore::setInt(std::string_view key, int value) {
    std::lock_guard lock(m_mutex);
    // Replaces the type along with the value, so a key never holds two.
    m_values.insert_or_assign(std::string(key), Value(value));
}

void MemoryKeyValueStore::setFloat(std::string_view key, float value) {
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), Value(value));
}

void MemoryKeyValueStore::setString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
}

bool MemoryKeyValueStore::has(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_values.find(key) != m_values.end();
}

void MemoryKeyValueStore::remove(std::string_view key) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void MemoryKeyValueStore::removeAll() {
    std::lock_guard lock(m_mutex);
    m_values.clear();
}

}  // namespace platform::store
