/*
 * Builds the two forms of the king war request and turns server records into what a screen shows:
 * a result for one player, one view of the table, a calendar date. The functions share no state
 * and do not call each other. The readings change nothing in the records they get and have a
 * fallback value for input that fits no case.
 */
#include "protocol/rules/pvp/CrossServerRules.h"

#include <chrono>

namespace protocol::rules::pvp {

using namespace com::varn::messages;

std::shared_ptr<NewCrossServerKingsFightRequest> makeCrossServerKingsRequest(
    uint8_t type, int32_t userId, int32_t userId2, int32_t fightId, int32_t warZone,
    const std::vector<int64_t>* fightPlayerList) {
    auto r = std::make_shared<NewCrossServerKingsFightRequest>();
    r->setType(type);
    if (userId >= 0) r->setUser_id(userId);
    if (userId2 >= 0) r->setUser_id2(static_cast<int64_t>(userId2));
    if (fightId >= 0) r->setFight_id(fightId);
    if (warZone >= 0) r->setWar_zone(warZone);
    // The request gets its own copy of the list, so the caller may change or drop the original
    // afterwards. An empty list is still handed over; only null skips the field.
    if (fightPlayerList) r->setFightPlayerList(std::make_shared<std::vector<int64_t>>(*fightPlayerList));
    return r;
}

std::shared_ptr<NewCrossServerKingsFightRequest> makeCrossServerMatchRequest(uint8_t type, int32_t warZone,
                                                                             int32_t fightId) {
    auto r = std::make_shared<NewCrossServerKingsFightRequest>();
    r->setType(type);
    r->setWar_zone(warZone);
    r->setFight_id(fightId);
    return r;
}

FightOutcome fightOutcomeFor(const NewCrossServerKingsFightLogResponse& line, int64_t viewerId) {
    if (line.User_id() == viewerId) {
        if (line.State() == 1) return FightOutcome::Win;
        if (line.State() == 2) return FightOutcome::Loss;
    } else if (line.Target_user_id() == viewerId) {
        if (line.State() == 2) return FightOutcome::Win;
        if (line.State() == 1) return FightOutcome::Loss;
    }
    return FightOutcome::None;
}

KnockoutView knockoutView(const NewCrossServerKingsFightTableListResponse& table) {
    if (table.KonckoutMatch()) return KnockoutView::Groups;
    if (table.ListTable() && !table.ListTable()->empty()) return KnockoutView::Matches;
    if (table.KingUser()) return KnockoutView::Champion;
    return KnockoutView::TitleOnly;
}

std::optional<MonthDay> nextWarDate(int64_t ms) {
    using namespace std::chrono;
    // 0000-01-01 and 9999-12-31 23:59:59.999 UTC; beyond them the arithmetic would overflow.
    constexpr int64_t kEarliest = -62167219200000;
    constexpr int64_t kLatest = 253402300799999;
    if (ms < kEarliest || ms > kLatest) return std::nullopt;
    const sys_time<milliseconds> utc{milliseconds{ms}};
    // The eight hours are added before rounding down to a day: 57600000 ms is 16:00 UTC on 1
    // January 1970 and gives 2 January. floor also rounds down before 1970, where plain division
    // would land a day late.
    const year_month_day date{floor<days>(utc + hours{8})};
    return MonthDay{static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

} // namespace protocol::rules::pvp
