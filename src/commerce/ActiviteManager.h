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
#include "platform/core/Clock.h"
#include "platform/core/Seam.h"

namespace com::varn::messages {
class SkipHintResponse;
}

namespace com::varn::manager::activite_Server {

using mainui::ActiviteType;
using mainui::IActiviteUpdater;
using mainui::SkipHintItem;

class ActiviteManager final : public mainui::IActiviteStore, public IActivityCache {
public:
    static ActiviteManager& instance();

    // The clock whose real time the store counts on (the composition root installs the
    // client's); without one the time stands at 0.
    static inline platform::Seam<platform::Clock> clock{"ActiviteManager.clock"};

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

    double now() const { return clock ? clock->realtimeSinceStartup() : 0.0; }
    Item stamped(std::shared_ptr<messages::SkipHintResponse> hint) const;
    void announce(const Item& item, ActiviteType type);

    std::vector<IActiviteUpdater*> m_updaters;
    std::vector<Item> m_items;
};

}  // namespace com::varn::manager::activite_Server
