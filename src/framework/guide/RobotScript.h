#pragma once
// Generals comment on what happens to them: the talk-event service. It derives an event from
// each server response about a general (placed on or taken off the formation, equipment worn or
// taken off, an item intensified, an ordnance piece attached, potential raised by a secret
// manual) and from the training screen. Cards that show a general register as receivers; an
// event for a general reaches the receivers showing that general whose chance test passes the
// event's rate, and the line they show comes from the "Talk" table.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Seam.h"

namespace com::varn::io {
class ResponseWrapper;
}

namespace com::varn::robot {

// The talk events, as the "Talk" table numbers them.
enum class RobotOperationType : std::uint8_t {
    NULL_ = 0,
    General_To_Cell = 1,
    General_Un_Cell = 2,
    General_PeiYang = 3,
    General_Add_Ordnance = 4,
    General_Remove_Ordnance = 5,
    General_Add_Bag = 6,
    General_Remove_Bag = 7,
    General_Bag_Equipment = 8,
    General_Use_MiJi = 9,
    General_Train_T = 10,
};

// A talk-event receiver (a general card).
class IRobotUpdater {
public:
    virtual ~IRobotUpdater() = default;
    // The general shown; 0 without one.
    virtual std::int32_t getRobotGeneralId() const = 0;
    virtual void UpdateGeneral(RobotOperationType type, std::int32_t generalId) = 0;
};

// One row of the "Talk" table.
struct GeneralEventItem {
    RobotOperationType EventType = RobotOperationType::NULL_;
    std::int32_t GeneralId = 0;  // 0: any general
    std::string GeneralInfo;
    std::uint8_t Rate = 0;  // the chance weight of the event (see passes)
};

class RobotScript {
public:
    static constexpr const char* kTableName = "Talk";
    // Response-driven events closer together than this are dropped (seconds of engine time).
    static constexpr double IntervalTime = 5.0;

    static RobotScript& instance();
    // The game clock the response-driven events are spaced on (the composition root installs
    // the client's); without one the time stands at 0.
    static inline platform::Seam<platform::Clock> clock{"RobotScript.clock"};

    // Adds the receiver once; the flag is not used.
    void regist(IRobotUpdater* updater, bool getValueNow);
    void unregist(IRobotUpdater* updater);
    bool isRegistered(const IRobotUpdater* updater) const;

    // Derives the event of one response from what it carries and what the general cache still
    // holds (the dispatcher calls this before it applies the response), and raises it when the
    // last response-driven event is more than IntervalTime ago.
    void OperationByResponseWrapper(const io::ResponseWrapper& rw);
    // Raises "general trained" for that general at once, outside the interval rule.
    void AddGeneralEventToTrain(std::int32_t generalId);
    // A line of the event for this general or for any general, picked at random; none
    // without one (and before the first event has loaded the table).
    std::optional<std::string> GeneralTalkByEvent(RobotOperationType type, std::int32_t generalId) const;

    // The chance test of one receiver: 100 draws from 0 to 1000 pass when more than `rate` of
    // them are below 10 x rate. Rates 0 and 100 never pass; the chance peaks a little below one
    // half for rates around 50.
    bool passes(std::uint8_t rate) const;

    // The random source: inclusive integers from min to max (the shared one by default).
    void setRandom(std::function<int(int, int)> source);
    // Forgets the receivers, the table and the last event's time, and goes back to the shared
    // random source.
    void reset();

private:
    RobotScript();
    void load();
    // Every receiver showing the general speaks when its own chance test passes the rate of the
    // event's first row. The table is loaded on the first event.
    void raise(RobotOperationType type, std::int32_t generalId);

    std::vector<IRobotUpdater*> updaters;
    std::map<RobotOperationType, std::vector<GeneralEventItem>> generalEventDetail;
    double lastTime = 0;
    bool isLoad = false;
    std::function<int(int, int)> random;
};

}  // namespace com::varn::robot
