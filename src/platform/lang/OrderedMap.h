/*
 * Pairs a vector, which holds the entries in order, with a sorted index from key to vector
 * position. Lookups go through the index and iteration goes straight over the vector. Each change
 * has to keep both in step, so the index holds exactly one position per entry.
 */
#pragma once
// A map that iterates in insertion order. Assigning to a key already present replaces its
// value in place (its position stays); erasing keeps the order of the rest.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace platform::lang {

// Key needs operator< for the index and must be copyable, as it is stored in both containers.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // True when the key was new.
    bool insertOrAssign(const Key& key, Value value) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_entries[it->second].second = std::move(value);
            return false;
        }
        // Taken before the append, so size() is the position the new entry will have.
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    // A missing key is added with Value{}. The reference, like the pointers from find(), can
    // dangle after a later insertion or erasure, since the vector moves its entries.
    Value& operator[](const Key& key) {
        auto it = m_index.find(key);
        if (it != m_index.end()) return m_entries[it->second].second;
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, Value{});
        return m_entries.back().second;
    }

    const Value* find(const Key& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    Value* find(const Key& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    bool contains(const Key& key) const { return m_index.count(key) != 0; }

    bool erase(const Key& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        // Saved first, because erasing from the index invalidates it.
        const std::size_t at = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        // Entries behind the gap moved down one place: erasing b from a=0, b=1, c=2 leaves c=1.
        // This makes erase linear in the map's size.
        for (auto& [k, position] : m_index)
            if (position > at) --position;
        return true;
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Entries are open to change through these iterators. Change the value alone: an altered key
    // would no longer match the index.
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::map<Key, std::size_t> m_index;
};

}  // namespace platform::lang
