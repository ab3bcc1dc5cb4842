/*
 * Keeps one list per kind, of seams and of not-built entries: constructors append, destructors
 * remove, and all() returns the live list itself by reference.
 */
#include "platform/core/Seam.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Every live object of a kind, in the order they were made.
template <class T>
std::vector<T*>& registry() {
    // Built on first use, so seams that are static objects elsewhere can register in whatever
    // order start-up runs them, and the list outlives them.
    static std::vector<T*> items;
    return items;
}

template <class T>
void unregister(T* item) {
    auto& items = registry<T>();
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

}  // namespace

SeamBase::SeamBase(std::string name) : m_name(std::move(name)) { registry<SeamBase>().push_back(this); }

SeamBase::~SeamBase() { unregister<SeamBase>(this); }

void SeamBase::setState(State state, std::string missing) {
    m_state = state;
    m_missing = std::move(missing);
}

const std::vector<SeamBase*>& SeamBase::all() { return registry<SeamBase>(); }

NotBuilt::NotBuilt(std::string what) : m_what(std::move(what)) { registry<const NotBuilt>().push_back(this); }

NotBuilt::~NotBuilt() { unregister<const NotBuilt>(this); }

void NotBuilt::operator()() const {
    if (m_warned) return;
    // Set before logging, so later calls return silently.
    m_warned = true;
    Log::warning("not built: " + m_what);
}

const std::vector<const NotBuilt*>& NotBuilt::all() { return registry<const NotBuilt>(); }

}  // namespace platform
