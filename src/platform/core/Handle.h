#pragma once
// Generation-checked handles to nodes and components. A handle never dangles:
// once its object is destroyed it reads as null.

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Node;
class Component;

// Slot table shared by a scene and every handle into it. A slot's generation
// changes when its object goes away, so old handles stop matching.
class ObjectTable {
public:
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    Key add(void* object);
    void remove(Key key);
    void* get(Key key) const;

private:
    struct Slot {
        void* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
};

class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const Node* node);  // NOLINT: implicit, a node converts to its handle
    NodeRef(std::nullptr_t) {}

    Node* get() const;
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True for a handle that was set and whose node is gone.
    bool expired() const { return m_table && get() == nullptr; }

    bool operator==(const NodeRef& o) const { return get() == o.get(); }

private:
    std::shared_ptr<ObjectTable> m_table;
    ObjectTable::Key m_key;
};

// Untyped access shared by every ComponentRef<T>.
Component* resolveComponent(const std::shared_ptr<ObjectTable>& table, ObjectTable::Key key);
const std::shared_ptr<ObjectTable>& componentTable(const Component& c);
ObjectTable::Key componentKey(const Component& c);

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    ComponentRef(const T* component) {  // NOLINT: implicit on purpose
        if (component) {
            m_table = componentTable(*component);
            m_key = componentKey(*component);
        }
    }
    template <class U>
    ComponentRef(const ComponentRef<U>& other)  // from a handle to a subclass
        requires std::is_convertible_v<U*, T*>
        : m_table(other.m_table), m_key(other.m_key) {}

    T* get() const {
        if (!m_table) return nullptr;
        return static_cast<T*>(resolveComponent(m_table, m_key));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return m_table && get() == nullptr; }
    template <class U>
    bool operator==(const ComponentRef<U>& o) const { return static_cast<const void*>(get()) == o.get(); }

private:
    template <class U>
    friend class ComponentRef;
    std::shared_ptr<ObjectTable> m_table;
    ObjectTable::Key m_key;
};

using ComponentHandle = ComponentRef<Component>;

}  // namespace platform
