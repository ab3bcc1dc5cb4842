#include "platform/core/Seam.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::vector<SeamBase*>& registry() {
    static std::vector<SeamBase*> seams;
    return seams;
}

}  // namespace

SeamBase::SeamBase(std::string name) : m_name(std::move(name)) { registry().push_back(this); }

SeamBase::~SeamBase() {
    auto& seams = registry();
    seams.erase(std::remove(seams.begin(), seams.end(), this), seams.end());
}

void SeamBase::setState(State state, std::string missing) {
    m_state = state;
    m_missing = std::move(missing);
}

const std::vector<SeamBase*>& SeamBase::all() { return registry(); }

SeamBase* SeamBase::find(const std::string& name) {
    for (SeamBase* seam : registry())
        if (seam->name() == name) return seam;
    return nullptr;
}

void SeamBase::resetAll() {
    for (SeamBase* seam : registry()) seam->reset();
}

namespace {

std::vector<const NotBuilt*>& notBuiltRegistry() {
    static std::vector<const NotBuilt*> entries;
    return entries;
}

}  // namespace

NotBuilt::NotBuilt(std::string what) : m_what(std::move(what)) { notBuiltRegistry().push_back(this); }

NotBuilt::~NotBuilt() {
    auto& entries = notBuiltRegistry();
    entries.erase(std::remove(entries.begin(), entries.end(), this), entries.end());
}

void NotBuilt::operator()() const {
    if (m_warned) return;
    m_warned = true;
    Log::warning("not built: " + m_what);
}

const std::vector<const NotBuilt*>& NotBuilt::all() { return notBuiltRegistry(); }

}  // namespace platform
