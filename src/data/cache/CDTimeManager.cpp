/*
 * Keeps the running countdowns, lowers them by one with each OnUpdate and tells observers about
 * changes. Server timers and the client's own share one list; the type range and the private flag
 * keep them apart. When a server timer in state 0 runs out, the manager asks the server through
 * CacheHooks instead of announcing the end itself. Lookups hand out the stored records, so a
 * caller that changes one changes the cache.
 */
#include "data/cache/CDTimeManager.h"

#include "data/cache/CacheHooks.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/rules/RequestIds.h"

namespace com::varn::data::cache {

namespace {

std::unique_ptr<CDTimeManager>& cdTimeManagerSlot() {
    // Held by a unique_ptr so that it can be replaced. resetInstance destroys the old manager, so
    // a reference from instance() mustn't be kept across it.
    static std::unique_ptr<CDTimeManager> s;
    return s;
}

const CDTimeItem* asCd(const ItemPtr& item) {
    return item ? dynamic_cast<const CDTimeItem*>(item.get()) : nullptr;
}


bool clientType(std::uint8_t type) { return type >= CDTimeManager::kClientTypeFirst; }

// The server's timers are one per id; the client's own are told apart by their type too, so
// the two never stand for each other.
bool sameTimer(const messages::CDTimeResponse& a, const messages::CDTimeResponse& b) {
    if (a.Id() != b.Id()) return false;
    return a.Type() == b.Type() || (!clientType(a.Type()) && !clientType(b.Type()));
}

}  // namespace

int CDTimeItem::CompareTo(const IUpdateItem& other) const {
    auto* o = dynamic_cast<const CDTimeItem*>(&other);
    if (o == nullptr || !o->Response || !Response) return -1;
    // Stricter than Contains, as the type must match even for server timers. It yields 0 or -1 and
    // no order, so it can't be used for sorting.
    return o->Response->Id() == Response->Id() && o->Response->Type() == Response->Type() ? 0 : -1;
}

CDTimeManager& CDTimeManager::instance() {
    auto& s = cdTimeManagerSlot();
    if (!s) s.reset(new CDTimeManager());
    return *s;
}

void CDTimeManager::resetInstance() { cdTimeManagerSlot().reset(new CDTimeManager()); }

int CDTimeManager::Contains(const IUpdateItem& item) const {
    auto* probe = dynamic_cast<const CDTimeItem*>(&item);
    if (probe == nullptr || !probe->Response) return -1;
    for (std::size_t i = 0; i < items->size(); ++i) {
        auto* e = asCd((*items)[i]);
        if (e && e->Response && sameTimer(*e->Response, *probe->Response)) return static_cast<int>(i);
    }
    return -1;
}

void CDTimeManager::InitCdTimeList(const messages::CDTimeListResponse& listResponse) {
    auto list = std::make_shared<ItemList>();
    if (listResponse.CdTimeResponseList())
        for (const auto& r : *listResponse.CdTimeResponseList())
            if (r) list->push_back(std::make_shared<CDTimeItem>(r, true, false));
    Init(list);
    // The collect timer is made here and added anew after each Init. With time 0, OnUpdate passes
    // over it until an update gives it a time.
    auto collect = std::make_shared<messages::CDTimeResponse>();
    collect->setId(kCollectTimerId);
    collect->setType(kCollectTimerType);
    collect->setCdTime(0);
    collect->setState(0);
    Add(std::make_shared<CDTimeItem>(collect, true, true));
}

void CDTimeManager::UpdateCDTimeResponse(std::shared_ptr<messages::CDTimeResponse> response) {
    UpdateCDTimeResponse(std::move(response), true);
}

void CDTimeManager::UpdateCDTimeResponse(std::shared_ptr<messages::CDTimeResponse> response, bool isInCdList) {
    if (!response) return;
    Update(std::make_shared<CDTimeItem>(std::move(response), isInCdList, false));
}

void CDTimeManager::RemoveCDTimeResponse(std::shared_ptr<messages::CDTimeResponse> response) {
    if (!response) return;
    Remove(std::make_shared<CDTimeItem>(std::move(response)));
}

void CDTimeManager::removeFirst(bool byId, std::int32_t key) {
    for (std::size_t i = 0; i < items->size(); ++i) {
        auto* e = asCd((*items)[i]);
        if (!e || !e->Response) continue;
        const std::int32_t value = byId ? e->Response->Id() : e->Response->Type();
        // A search by id passes over client timers, whose ids may equal a server timer's; a search
        // by type takes the first entry of that type.
        if (value != key || (byId && clientType(e->Response->Type()))) continue;
        ItemPtr stored = (*items)[i];
        // Announced first: an observer that looks into the cache still finds the timer.
        CallUpdate(stored, UpdateType::Remove);
        // Searched again by pointer, as an observer may have changed the list during the call and
        // the index may no longer fit.
        for (auto it = items->begin(); it != items->end(); ++it)
            if (*it == stored) {
                items->erase(it);
                break;
            }
        return;
    }
}

void CDTimeManager::RemoveCDTimeById(std::int32_t id) { removeFirst(true, id); }

void CDTimeManager::RemoveCDTime(std::uint8_t type) { removeFirst(false, type); }

void CDTimeManager::UpdateClientCDTime(std::shared_ptr<messages::CDTimeResponse> response) {
    if (!response || response->Type() < kClientTypeFirst) return;
    Update(std::make_shared<CDTimeItem>(std::move(response), true, true));
}

void CDTimeManager::RemoveCDTime(std::int32_t id, std::uint8_t type) {
    for (auto it = items->begin(); it != items->end(); ++it) {
        auto* e = asCd(*it);
        if (!e || !e->Response || e->Response->Id() != id || e->Response->Type() != type) continue;
        ItemPtr stored = *it;
        // Unlike in removeFirst, the entry leaves the list before the call, so an observer no
        // longer finds it; the copied pointer keeps it alive.
        items->erase(it);
        CallUpdate(stored, UpdateType::Remove);
        return;
    }
}

void CDTimeManager::UpdateCDTime(std::uint8_t type, std::int32_t cdTime) {
    for (const ItemPtr& item : *items) {
        auto* e = asCd(item);
        if (!e || !e->Response || e->Response->Type() != type) continue;
        e->Response->setCdTime(cdTime);
        // The copy holds the item should an observer remove it from the list, and the return keeps
        // the loop from going on over a changed list.
        ItemPtr keep = item;
        CallUpdate(keep, UpdateType::Update);
        return;
    }
}

std::shared_ptr<messages::CDTimeResponse> CDTimeManager::GetCDTimeResponseByType(std::uint8_t type) const {
    for (const ItemPtr& item : *items)
        if (auto* e = asCd(item); e && e->Response && e->Response->Type() == type) return e->Response;
    return nullptr;
}

std::shared_ptr<messages::CDTimeResponse> CDTimeManager::GetCDTimeResonseById(std::int32_t id,
                                                                           std::uint8_t cdType) const {
    for (const ItemPtr& item : *items)
        if (auto* e = asCd(item); e && e->Response && e->Response->Id() == id && e->Response->Type() == cdType)
            return e->Response;
    return nullptr;
}

std::shared_ptr<std::vector<std::shared_ptr<messages::CDTimeResponse>>> CDTimeManager::GetCDTimeListResponseByType(
    std::uint8_t type) const {
    auto out = std::make_shared<std::vector<std::shared_ptr<messages::CDTimeResponse>>>();
    for (const ItemPtr& item : *items)
        if (auto* e = asCd(item); e && e->Response && e->Response->Type() == type) out->push_back(e->Response);
    // No match gives null and not an empty list, so callers check the pointer.
    return out->empty() ? nullptr : out;
}

bool CDTimeManager::CanUseCDTimeByType(std::uint8_t type) const {
    for (const ItemPtr& item : *items)
        if (auto* e = asCd(item); e && e->Response && e->Response->Type() == type && e->Response->IsCanUse())
            return true;
    return false;
}

void CDTimeManager::OnUpdate() {
    // A snapshot of the content: a removal during the pass leaves every other timer counted
    // down once in this same pass.
    const ItemList pass = *items;
    for (const ItemPtr& item : pass) {
        auto* e = asCd(item);
        // Timers already at zero are left alone, so the ending below runs once per countdown.
        if (!e || !e->Response || e->Response->CdTime() < 1) continue;
        auto& r = *e->Response;
        r.setCdTime(r.CdTime() - 1);
        // A time of 3 becomes 2 and is just updated; a time of 1 becomes 0 and goes on to the
        // ending.
        if (r.CdTime() != 0) {
            Update(item);
            continue;
        }
        r.setIsCanUse(true);
        // State 0 ends with a request for server timers and with an announcement for private ones.
        // State 1 is removed, and other states become usable without a call to observers.
        if (r.State() == 0 && !e->IsPrivate()) {
            SendResetCDRequest(r);
        } else if (r.State() == 1) {
            Remove(item);
        } else if (r.State() == 0) {
            CallUpdate(item, UpdateType::Update);
        }
    }
}

void CDTimeManager::SendResetCDRequest(const messages::CDTimeResponse& response) {
    // With no request hook nothing is sent, and the timer stays in the list at zero.
    if (CacheHooks::requests == nullptr) return;
    auto request = std::make_shared<messages::CDTimeRequest>();
    request->setType(2);
    request->setId(response.Id());
    CacheHooks::requests->sendRequest(::requests::kCDTime, request, true);
}

// Clears the content but keeps the instance, so references to the manager stay valid, unlike after
// resetInstance.
void CDTimeManager::ClearSession() { Clear(); }

}  // namespace com::varn::data::cache
