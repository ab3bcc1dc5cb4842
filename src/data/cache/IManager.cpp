/*
 * Keeps one shared list of entries and tells registered observers about it, entry by entry through
 * CallUpdate or as a whole through CallUpdateAll. Lookups go through Contains, which relies on
 * CompareTo, so Add, Update and Remove agree on what counts as the same entry. The list is changed
 * before the notice goes out, so an observer that reads it in its callback sees the new content.
 */
#include "data/cache/IManager.h"

#include <algorithm>

namespace com::varn::data::cache {

IManager::IManager() : items(std::make_shared<ItemList>()) {}

bool IManager::IsRegistered(const IUpdater* listener) const {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

void IManager::regist(IUpdater* listener) {
    // A null or repeated registration returns before the notice, so the current list is handed
    // over once, on the first registration.
    if (listener == nullptr || IsRegistered(listener)) return;
    listeners.push_back(listener);
    listener->UpdateItemList(items);
}

void IManager::unregist(IUpdater* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

// Gives the index of the first match, or -1. Null slots are passed over but still counted in the
// index.
int IManager::Contains(const IUpdateItem& item) const {
    for (std::size_t i = 0; i < items->size(); ++i) {
        const ItemPtr& e = (*items)[i];
        if (e && item.CompareTo(*e) == 0) return static_cast<int>(i);
    }
    return -1;
}

void IManager::Init(ItemListPtr list) {
    // A null list becomes a fresh empty one, because the other methods dereference items without a
    // test.
    items = list ? std::move(list) : std::make_shared<ItemList>();
    CallUpdateAll();
}

void IManager::Add(const ItemPtr& item) {
    if (!item || Contains(*item) != -1) return;
    items->push_back(item);
    CallUpdate(item, UpdateType::Add);
}

void IManager::Update(const ItemPtr& item) {
    if (!item) return;
    int index = Contains(*item);
    if (index == -1) {
        items->push_back(item);
        CallUpdate(item, UpdateType::Add);
        return;
    }
    (*items)[static_cast<std::size_t>(index)] = item;
    CallUpdate(item, UpdateType::Update);
}

void IManager::Remove(const ItemPtr& item) {
    if (!item) return;
    int index = Contains(*item);
    if (index == -1) return;
    items->erase(items->begin() + index);
    // Observers receive the caller's object, which may be a different instance from the one just
    // erased.
    CallUpdate(item, UpdateType::Remove);
}

void IManager::Clear() {
    items->clear();
    CallUpdateAll();
}

void IManager::CallUpdate(const ItemPtr& item, UpdateType type) {
    // Walks a copy and skips observers that left during the pass, so a callback that
    // unregisters itself or another observer neither skips nor reaches a stale one.
    const std::vector<IUpdater*> pass = listeners;
    for (IUpdater* l : pass)
        if (IsRegistered(l)) l->UpdateItem(item, type);
}

void IManager::CallUpdateAll() {
    const std::vector<IUpdater*> pass = listeners;
    for (IUpdater* l : pass)
        if (IsRegistered(l)) l->UpdateItemList(items);
}

}  // namespace com::varn::data::cache
