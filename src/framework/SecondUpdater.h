#pragma once
// The once-a-second ticker on the manager object. Observers tick from the
// last registered to the first; the tick walks a copy of the list and skips
// observers removed meanwhile, so an observer may remove itself or others.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace com::oru::core {

class ISecondUpdate {
public:
    virtual ~ISecondUpdate() = default;
    virtual void OnUpdate() = 0;
};

class SecondUpdater : public platform::Component {
    TK_MESSAGES(SecondUpdater, platform::Component) {}

    static inline const std::string MethodName = "OnUpdate";

    // Template field.
    float timeInterval = 1;

    void Regist(ISecondUpdate* updater);
    void Unregist(ISecondUpdate* updater);
    void OnUpdate();

    bool isRunning() const { return m_isRunning; }
    // The cooldown cache's tick, registered when the ticker starts.
    ISecondUpdate& cooldownTicker();
    const std::vector<ISecondUpdate*>& updaters() const { return m_updaters; }

protected:
    void start() override { Regist(&cooldownTicker()); }

private:
    std::vector<ISecondUpdate*> m_updaters;
    bool m_isRunning = false;
};

}  // namespace com::oru::core
