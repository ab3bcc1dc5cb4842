#pragma once
// Insertion-ordered map and set: Thrift maps and sets keep the order in which entries arrived.

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace protocol {

// A repeated key replaces the value in place, keeping the key's first position.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& e : entries) insert_or_assign(e.first, e.second);
    }

    // Returns true when the key was new.
    bool insert_or_assign(K key, V value) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_entries[it->second].second = std::move(value);
            return false;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    V* find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    bool contains(const K& key) const { return m_index.count(key) != 0; }

    // Removes the key and keeps the order of the others; returns true when it was there.
    bool erase(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        std::size_t pos = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [k, idx] : m_index)
            if (idx > pos) --idx;
        return true;
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    std::vector<value_type> m_entries;
    std::unordered_map<K, std::size_t> m_index;
};

// An element equal to one already present is absorbed.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> elements) {
        for (const auto& e : elements) insert(e);
    }

    // Returns true when the element was new.
    bool insert(T value) {
        auto [it, added] = m_index.emplace(value, m_elements.size());
        if (!added) return false;
        m_elements.push_back(std::move(value));
        return true;
    }

    bool contains(const T& value) const { return m_index.count(value) != 0; }

    bool erase(const T& value) {
        auto it = m_index.find(value);
        if (it == m_index.end()) return false;
        std::size_t pos = it->second;
        m_index.erase(it);
        m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [v, idx] : m_index)
            if (idx > pos) --idx;
        return true;
    }

    void clear() {
        m_elements.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

private:
    std::vector<T> m_elements;
    std::unordered_map<T, std::size_t> m_index;
};

} // namespace protocol
