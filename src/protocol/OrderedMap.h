#pragma once
// Insertion-ordered map and set: Thrift maps and sets keep the order in which entries arrived.
// Entries live in one vector; small ones are searched in place, and a hash index is built once
// a container reaches kIndexFrom entries (most maps of a message hold a handful).

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace protocol {

namespace detail {
inline constexpr std::size_t kIndexFrom = 16;
}  // namespace detail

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
        const std::size_t at = position(key);
        if (at != npos) {
            m_entries[at].second = std::move(value);
            return false;
        }
        if (m_indexed) m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(value));
        if (!m_indexed && m_entries.size() >= detail::kIndexFrom) buildIndex();
        return true;
    }

    V* find(const K& key) {
        const std::size_t at = position(key);
        return at == npos ? nullptr : &m_entries[at].second;
    }
    const V* find(const K& key) const {
        const std::size_t at = position(key);
        return at == npos ? nullptr : &m_entries[at].second;
    }
    bool contains(const K& key) const { return position(key) != npos; }

    // Removes the key and keeps the order of the others; returns true when it was there.
    bool erase(const K& key) {
        const std::size_t pos = position(key);
        if (pos == npos) return false;
        if (m_indexed) {
            m_index.erase(key);
            for (auto& [k, idx] : m_index)
                if (idx > pos) --idx;
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
        return true;
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
        m_indexed = false;
    }

    // Room for n entries (a decoder knows the count before it reads them).
    void reserve(std::size_t n) { m_entries.reserve(n); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t position(const K& key) const {
        if (m_indexed) {
            auto it = m_index.find(key);
            return it == m_index.end() ? npos : it->second;
        }
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first == key) return i;
        return npos;
    }

    void buildIndex() {
        m_index.reserve(m_entries.size() * 2);
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
        m_indexed = true;
    }

    std::vector<value_type> m_entries;
    std::unordered_map<K, std::size_t> m_index;
    bool m_indexed = false;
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
        if (position(value) != npos) return false;
        if (m_indexed) m_index.emplace(value, m_elements.size());
        m_elements.push_back(std::move(value));
        if (!m_indexed && m_elements.size() >= detail::kIndexFrom) buildIndex();
        return true;
    }

    bool contains(const T& value) const { return position(value) != npos; }

    bool erase(const T& value) {
        const std::size_t pos = position(value);
        if (pos == npos) return false;
        if (m_indexed) {
            m_index.erase(value);
            for (auto& [v, idx] : m_index)
                if (idx > pos) --idx;
        }
        m_elements.erase(m_elements.begin() + static_cast<std::ptrdiff_t>(pos));
        return true;
    }

    void clear() {
        m_elements.clear();
        m_index.clear();
        m_indexed = false;
    }

    void reserve(std::size_t n) { m_elements.reserve(n); }

    std::size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }
    const_iterator begin() const { return m_elements.begin(); }
    const_iterator end() const { return m_elements.end(); }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t position(const T& value) const {
        if (m_indexed) {
            auto it = m_index.find(value);
            return it == m_index.end() ? npos : it->second;
        }
        for (std::size_t i = 0; i < m_elements.size(); ++i)
            if (m_elements[i] == value) return i;
        return npos;
    }

    void buildIndex() {
        m_index.reserve(m_elements.size() * 2);
        for (std::size_t i = 0; i < m_elements.size(); ++i) m_index.emplace(m_elements[i], i);
        m_indexed = true;
    }

    std::vector<T> m_elements;
    std::unordered_map<T, std::size_t> m_index;
    bool m_indexed = false;
};

} // namespace protocol
