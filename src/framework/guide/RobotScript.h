#pragma once
// Generals comment on what happens to them: the talk-event service. Cards that show a general
// register as receivers; an event for a general reaches the receivers showing that general
// when a draw passes the event's rate, and the line they show comes from the "Talk" table.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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
    std::uint8_t Rate = 0;  // percent chance that a receiver speaks
};

class RobotScript {
public:
    static constexpr const char* kTableName = "Talk";

    static RobotScript& instance();

    // Adds the receiver once; the flag is not used.
    void regist(IRobotUpdater* updater, bool getValueNow);
    void unregist(IRobotUpdater* updater);
    bool isRegistered(const IRobotUpdater* updater) const;

    // Raises "general trained" for that general.
    void AddGeneralEventToTrain(std::int32_t generalId);
    // Every receiver showing the general speaks when its draw passes the event's rate. The
    // table is loaded on the first event.
    void raise(RobotOperationType type, std::int32_t generalId);
    // A line of the event for this general or for any general, picked at random; none
    // without one (and before the first event has loaded the table).
    std::optional<std::string> GeneralTalkByEvent(RobotOperationType type, std::int32_t generalId) const;

    // One draw from 1 to 100 at or below the rate passes: 0 never, 100 always.
    bool passes(std::uint8_t rate) const;

    // The random source: inclusive integers from min to max (the shared one by default).
    void setRandom(std::function<int(int, int)> source);
    // Forgets the receivers and the table, and goes back to the shared random source.
    void reset();

private:
    RobotScript();
    void load();

    std::vector<IRobotUpdater*> updaters;
    std::map<RobotOperationType, std::vector<GeneralEventItem>> generalEventDetail;
    bool isLoad = false;
    std::function<int(int, int)> random;
};

}  // namespace com::varn::robot
