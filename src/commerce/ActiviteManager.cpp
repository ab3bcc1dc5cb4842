/*
 * Keeps the session's hints in one ordered list and tells registered listeners about changes.
 * setResponse adds, replaces or deletes by hint id, and GetLastSkipHintItem works out the head's
 * remaining time and drops expired heads. Listeners may call back into the store while they are
 * being told, so the code works on copies and searches again after an announcement. Listeners are
 * held as raw pointers and must unregister before they are destroyed.
 */
#include "commerce/ActiviteManager.h"

#include <algorithm>
#include <cmath>

#include "protocol/items/Hint.h"
#include "protocol/rules/items/NoticeRules.h"

namespace com::varn::manager::activite_Server {

ActiviteManager& ActiviteManager::instance() {
    static ActiviteManager store;
    return store;
}

// A listener already registered is ignored and gets no second replay of the hints.
void ActiviteManager::regist(IActiviteUpdater* updater, bool getValueNow) {
    if (!updater || std::find(m_updaters.begin(), m_updaters.end(), updater) != m_updaters.end()) return;
    m_updaters.push_back(updater);
    if (!getValueNow) return;
    // A copy: the listener may change the store while it takes the hints.
    const std::vector<Item> items = m_items;
    for (const Item& item : items) updater->UpdateActiviteUpdate(SkipHintItem{item.response}, ActiviteType::Add);
}

void ActiviteManager::unregist(IActiviteUpdater* updater) {
    m_updaters.erase(std::remove(m_updaters.begin(), m_updaters.end(), updater), m_updaters.end());
}

ActiviteManager::Item ActiviteManager::stamped(std::shared_ptr<messages::SkipHintResponse> hint) const {
    Item item;
    // Read before the move on the next line, which leaves hint null.
    item.timeAtStore = hint->Time();
    item.response = std::move(hint);
    item.storedAt = now();
    return item;
}

void ActiviteManager::announce(const Item& item, ActiviteType type) {
    // The round runs over a copy, and each listener is checked against the live list just before
    // its call. One that unregistered during the round is therefore skipped, and one that joined
    // during it isn't told.
    const std::vector<IActiviteUpdater*> updaters = m_updaters;
    for (IActiviteUpdater* u : updaters)
        if (std::find(m_updaters.begin(), m_updaters.end(), u) != m_updaters.end())
            u->UpdateActiviteUpdate(SkipHintItem{item.response}, type);
}

void ActiviteManager::setResponse(const std::shared_ptr<messages::SkipHintResponse>& hint) {
    if (!hint) return;
    const auto sameId = [&](const Item& item) { return item.response->Id() == hint->Id(); };
    auto found = std::find_if(m_items.begin(), m_items.end(), sameId);
    if (protocol::rules::items::skipHintAction(*hint) == protocol::rules::items::SkipHintAction::Delete) {
        if (found == m_items.end()) return;
        // Told while the hint is still stored, then removed.
        const Item gone = *found;
        announce(gone, ActiviteType::Del);
        // Searched again because the announcement may have changed the list and made the old
        // iterator invalid. Matching the pointer and not the id keeps a replacement that a
        // listener stored under the same id.
        auto again = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.response == gone.response; });
        if (again != m_items.end()) m_items.erase(again);
        return;
    }
    if (found != m_items.end()) {
        // Keeps its place, even with a new level.
        *found = stamped(hint);
        // Copied, since a listener may change the list and with it the stored element.
        const Item changed = *found;
        announce(changed, ActiviteType::Add);
        return;
    }
    // Goes before the first lower level, so equal levels keep their order of arrival: with levels
    // 5, 3, 1 stored, a new 3 lands between the 3 and the 1.
    auto at = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.response->Level() < hint->Level(); });
    const Item added = *m_items.insert(at, stamped(hint));
    announce(added, ActiviteType::Add);
}

std::shared_ptr<messages::SkipHintResponse> ActiviteManager::GetLastSkipHintItem() {
    while (!m_items.empty()) {
        Item& head = m_items.front();
        // A hint stored with a time below 1 is untimed and never expires here.
        if (head.timeAtStore < 1) return head.response;
        // Whole seconds count, and a clock behind the stored moment counts as 0. A hint stored at
        // 100.0 with 60 seconds has 30 left at 130.7 and is dropped at 160.0. Expired hints behind
        // the head stay until they reach it.
        const double elapsed = std::floor(std::max(0.0, now() - head.storedAt));
        const double left = static_cast<double>(head.timeAtStore) - elapsed;
        if (left > 0) {
            head.response->setTime(static_cast<std::int32_t>(left));
            return head.response;
        }
        m_items.erase(m_items.begin());
    }
    return nullptr;
}

void ActiviteManager::RemoveSkipHintItem(int id) {
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) { return item.response->Id() == id; });
    if (found != m_items.end()) m_items.erase(found);
    // The call drops expired heads first, so a non-null result means that front() is that same
    // live hint. It is announced even when the id wasn't found; the removal itself sends no Del.
    if (auto next = GetLastSkipHintItem()) announce(m_items.front(), ActiviteType::Add);
}

// Sends no announcement.
void ActiviteManager::clear() { m_items.clear(); }

// The pointers are shared with the store and the times are not brought up to date here.
std::vector<std::shared_ptr<messages::SkipHintResponse>> ActiviteManager::hints() const {
    std::vector<std::shared_ptr<messages::SkipHintResponse>> out;
    for (const Item& item : m_items) out.push_back(item.response);
    return out;
}

}  // namespace com::varn::manager::activite_Server
