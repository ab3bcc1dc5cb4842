/*
 * Keeps a list of observers and runs one repeating timer for as long as that list has entries: the
 * first registration starts it and removing the last entry cancels it. The list holds plain
 * pointers and owns nothing, so an observer has to be unregistered before it is destroyed.
 */
#include "framework/SecondUpdater.h"

#include <algorithm>

#include "data/cache/CDTimeManager.h"

namespace com::oru::core {

namespace {

class CooldownTicker final : public ISecondUpdate {
public:
    void OnUpdate() override { com::varn::data::cache::CDTimeManager::instance().OnUpdate(); }
};

}  // namespace

ISecondUpdate& SecondUpdater::cooldownTicker() {
    static CooldownTicker ticker;
    return ticker;
}

void SecondUpdater::Regist(ISecondUpdate* updater) {
    if (!updater) return;
    if (std::find(m_updaters.begin(), m_updaters.end(), updater) == m_updaters.end()) m_updaters.push_back(updater);
    if (!m_isRunning) {
        m_isRunning = true;
        invokeRepeating(MethodName, 0, timeInterval, [this] { OnUpdate(); });
    }
}

void SecondUpdater::Unregist(ISecondUpdate* updater) {
    auto it = std::find(m_updaters.begin(), m_updaters.end(), updater);
    if (it != m_updaters.end()) m_updaters.erase(it);
    if (m_updaters.empty()) {
        cancelInvoke(MethodName);
        m_isRunning = false;
    }
}

void SecondUpdater::OnUpdate() {
    const std::vector<ISecondUpdate*> snapshot = m_updaters;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // The live list is searched again for each entry, since an observer called earlier in this
        // tick may have unregistered it; the pointer is compared here, not followed.
        if (std::find(m_updaters.begin(), m_updaters.end(), *it) == m_updaters.end()) continue;
        (*it)->OnUpdate();
    }
}

}  // namespace com::oru::core
