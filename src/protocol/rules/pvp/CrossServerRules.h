#pragma once
// Cross-server king war: the request senders, the routing of the reply by its type, and the
// readings of fight logs, round logs, stages and the knock-out table.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/pvp/CrossServerKings.h"
#include "protocol/rules/ScreenIds.h"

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
// The match sender (operation 5): war_zone and fight_id are set whatever their values.
std::shared_ptr<com::varn::messages::NewCrossServerKingsFightRequest> makeCrossServerMatchRequest(int32_t warZone,
                                                                                                  int32_t fightId);

// The screen that a reply of response 230 goes to (opened when it is not open), by its type
// alone; nothing for a type outside 1 to 9, which is dropped.
std::optional<int32_t> crossServerReplyScreen(const com::varn::messages::NewCrossServerKingsResponse& reply);

// A fight-log line seen from one player (his 64-bit id).
enum class FightOutcome { Win, Loss, None };
FightOutcome fightOutcomeFor(const com::varn::messages::NewCrossServerKingsFightLogResponse& line,
                             int64_t viewerId);

// The entry screen's action in the war's stage.
enum class CrossEntryAction { Disabled, SignUp, NextWeedOutRound, KnockoutTable };
CrossEntryAction crossEntryAction(const com::varn::messages::NewCrossServerKingsFightResponse& overview);

// The request type that an entry action sends; nothing for Disabled.
std::optional<uint8_t> crossEntryRequestType(CrossEntryAction action);

// One attack of a packed round log: the defender's name and the supplies won (below 1: the
// attack failed).
struct RoundAttack {
    std::string defender;
    int32_t supplies = 0;
    bool won() const { return supplies >= 1; }
};
struct RoundLog {
    std::vector<RoundAttack> attacks;
    int64_t suppliesSum = 0;  // over every entry, failures included
};

// Splits "name,num|name,num". An entry without exactly one "," or with a number that does not
// parse as a decimal 32-bit integer is skipped.
RoundLog parseRoundLog(std::string_view fightMsg);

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
std::optional<MonthDay> nextWarDate(const com::varn::messages::NewCrossServerKingsFightTableListResponse& table);

} // namespace protocol::rules::pvp
