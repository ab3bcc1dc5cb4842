#pragma once
// Cross-server king war: the request senders, and the readings of fight logs and of the
// knock-out table.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/pvp/CrossServerKings.h"

namespace protocol::rules::pvp {

// The general sender: every number argument below 0 (callers pass -1 for an argument they do
// not use) leaves its field unset; userId2 is widened with its sign; the list is set only
// when given.
std::shared_ptr<com::varn::messages::NewCrossServerKingsFightRequest> makeCrossServerKingsRequest(
    uint8_t type, int32_t userId, int32_t userId2, int32_t fightId, int32_t warZone,
    const std::vector<int64_t>* fightPlayerList = nullptr);

// The request of a war zone's fight: type, war_zone and fight_id are set whatever their values.
std::shared_ptr<com::varn::messages::NewCrossServerKingsFightRequest> makeCrossServerMatchRequest(uint8_t type,
                                                                                                  int32_t warZone,
                                                                                                  int32_t fightId);

// A fight-log line seen from one player (his 64-bit id): a win when he is the first player and
// the state is 1 or the second and it is 2, a loss the other way round, else neither.
enum class FightOutcome { Win, Loss, None };
FightOutcome fightOutcomeFor(const com::varn::messages::NewCrossServerKingsFightLogResponse& line,
                             int64_t viewerId);

// The one view of the knock-out table: the groups when konckoutMatch is present, else the
// matches when listTable is present and not empty, else the champion when kingUser is
// present, else only the title.
enum class KnockoutView { Groups, Matches, Champion, TitleOnly };
KnockoutView knockoutView(const com::varn::messages::NewCrossServerKingsFightTableListResponse& table);

// The date shown for the next war: nextActiviTime (milliseconds since 1970-01-01 00:00 UTC)
// as month and day in UTC+8. Nothing for a time outside the years 0 to 9999.
struct MonthDay {
    unsigned month = 0;
    unsigned day = 0;
    bool operator==(const MonthDay&) const = default;
};
std::optional<MonthDay> nextWarDate(int64_t nextActiviTime);

} // namespace protocol::rules::pvp
