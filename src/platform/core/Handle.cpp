/*
 * Hands out reusable slots, each key pairing a slot's index with its generation at that time.
 */
#include "platform/core/Handle.h"

namespace platform {

ObjectTable::Key ObjectTable::add(void* object) {
    std::uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back({});
    }
    m_slots[index].object = object;
    return {index, m_slots[index].generation};
}

void ObjectTable::remove(Key key) {
    if (key.index >= m_slots.size()) return;
    Slot& slot = m_slots[key.index];
    // A second remove of the same key stops here, so the index cannot enter the free list twice.
    if (slot.generation != key.generation) return;
    slot.object = nullptr;
    // Key {3, 1} no longer matches once slot 3 is at generation 2, even when a new object uses the
    // slot.
    ++slot.generation;
    m_free.push_back(key.index);
}

void* ObjectTable::get(Key key) const {
    if (key.index >= m_slots.size()) return nullptr;
    const Slot& slot = m_slots[key.index];
    return slot.generation == key.generation ? slot.object : nullptr;
}

}  // namespace platform
