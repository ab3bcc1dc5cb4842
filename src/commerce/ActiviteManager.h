#pragma once
// The activity hint store: every live hint the server pushed in this session, highest level
// first, at most one per hint id. The main screen listens and shows the head on its hint button.
//
// A timed hint keeps its deadline here: the remaining time is always worked out from the
// moment it was stored and the time it came with, so the hint button's own countdown on the
// shared hint and the store's bringing it up to date never take the same seconds twice.

#include <functional>
#include <memory>
#include <vector>

#include "framework/SessionHooks.h"
#include "game/MainHooks.h"

namespace com::varn::messages {
class SkipHintResponse;
}

namespace com::varn::manager::activite_Server {

using mainui::ActiviteType;
using mainui::IActiviteUpdater;
using mainui::SkipHintItem;

class ActiviteManager final : public mainui::IActiviteStore, public IActivityCache {
public:
    using Now = std::function<double()>;

    static ActiviteManager& instance();

    // The time source of the store, in seconds (the app's real-time clock).
    void setClock(Now now) { m_now = std::move(now); }

    void regist(IActiviteUpdater* updater, bool getValueNow) override;
    void unregist(IActiviteUpdater* updater) override;
    // Stores, replaces or (type 2) deletes a hint.
    void setResponse(const std::shared_ptr<messages::SkipHintResponse>& hint);
    void RemoveSkipHintItem(int id) override;
    // The first live hint, dropping expired timed hints from the head on the way.
    std::shared_ptr<messages::SkipHintResponse> GetLastSkipHintItem();
    // Empties the hints; listeners stay.
    void clear() override;

    // The stored hints in order.
    std::vector<std::shared_ptr<messages::SkipHintResponse>> hints() const;

private:
    struct Item {
        std::shared_ptr<messages::SkipHintResponse> response;
        double storedAt = 0;
        int timeAtStore = 0;
    };

    double now() const { return m_now ? m_now() : 0.0; }
    Item stamped(std::shared_ptr<messages::SkipHintResponse> hint) const;
    void announce(const Item& item, ActiviteType type);

    std::vector<IActiviteUpdater*> m_updaters;
    std::vector<Item> m_items;
    Now m_now;
};

}  // namespace com::varn::manager::activite_Server
