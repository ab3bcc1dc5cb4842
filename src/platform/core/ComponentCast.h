#pragma once
// A component cast that remembers its answer per class. Whether a component is a T depends
// only on its dynamic class, so the walk over the class tree (and the name comparisons the
// runtime makes when classes differ) is made once per class on each thread; the frame's hot
// loops over every node of the UI ask the same few questions thousands of times.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace platform {

template <class T>
T* componentCast(Component* c) {
    static_assert(std::is_base_of_v<Component, T>);
    if (!c) return nullptr;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        // Direct-mapped by the address of the class's type record; a class whose record is
        // duplicated (two shared objects) just takes two slots.
        static thread_local Slot slots[16];
        const std::type_info* type = &typeid(*c);
        Slot& s = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
        if (s.type != type) s = {type, dynamic_cast<T*>(c) != nullptr};
        // Component is a single, non-virtual base of T (static_cast would not compile
        // otherwise), so the downcast of a known T is the one dynamic_cast gives.
        return s.is ? static_cast<T*>(c) : nullptr;
    }
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<T>(const_cast<Component*>(c));
}

// Node::getComponent<T>() through the remembered cast.
template <class T>
T* cachedComponent(const Node& node) {
    T* found = nullptr;
    node.forEachComponent<Component>([&](Component& c) {
        if (!found) found = componentCast<T>(&c);
    });
    return found;
}

// Node::forEachComponent<T>(f) through the remembered cast.
template <class T, class F>
void forEachCachedComponent(const Node& node, F&& f) {
    node.forEachComponent<Component>([&](Component& c) {
        if (T* t = componentCast<T>(&c)) f(*t);
    });
}

}  // namespace platform
