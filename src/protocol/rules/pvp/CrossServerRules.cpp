#include "protocol/rules/pvp/CrossServerRules.h"

#include <charconv>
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

std::shared_ptr<NewCrossServerKingsFightRequest> makeCrossServerMatchRequest(int32_t warZone, int32_t fightId) {
    return makeCrossServerMatchRequest(5, warZone, fightId);
}

std::optional<int32_t> crossServerReplyScreen(const NewCrossServerKingsResponse& reply) {
    switch (reply.Type()) {
    case 1: return screens::kCrossEntry;
    case 2: return screens::kCrossFightTable;
    case 3:
    case 4: return screens::kCrossRecord;
    case 5:
    case 6:
    case 8:
    case 9: return screens::kCrossWeedOut;
    case 7: return screens::kCrossScoreRank;
    default: return std::nullopt;
    }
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

CrossEntryAction crossEntryAction(const NewCrossServerKingsFightResponse& overview) {
    switch (overview.Active_state()) {
    case 0: return CrossEntryAction::Disabled;
    case 1: return overview.IsApply() ? CrossEntryAction::Disabled : CrossEntryAction::SignUp;
    case 2: return CrossEntryAction::NextWeedOutRound;
    default: return CrossEntryAction::KnockoutTable;
    }
}

std::optional<uint8_t> crossEntryRequestType(CrossEntryAction action) {
    switch (action) {
    case CrossEntryAction::SignUp: return 1;
    case CrossEntryAction::NextWeedOutRound: return 8;
    case CrossEntryAction::KnockoutTable: return 2;
    case CrossEntryAction::Disabled: break;
    }
    return std::nullopt;
}

RoundLog parseRoundLog(std::string_view fightMsg) {
    RoundLog log;
    while (!fightMsg.empty()) {
        std::size_t bar = fightMsg.find('|');
        std::string_view entry = fightMsg.substr(0, bar);
        fightMsg = bar == std::string_view::npos ? std::string_view{} : fightMsg.substr(bar + 1);

        std::size_t comma = entry.find(',');
        if (comma == std::string_view::npos || entry.find(',', comma + 1) != std::string_view::npos) continue;
        std::string_view number = entry.substr(comma + 1);
        int32_t supplies = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), supplies);
        if (ec != std::errc{} || end != number.data() + number.size()) continue;
        log.attacks.push_back({std::string(entry.substr(0, comma)), supplies});
        log.suppliesSum += supplies;
    }
    return log;
}

KnockoutView knockoutView(const NewCrossServerKingsFightTableListResponse& table) {
    if (table.KonckoutMatch()) return KnockoutView::Groups;
    if (table.ListTable() && !table.ListTable()->empty()) return KnockoutView::Matches;
    if (table.KingUser()) return KnockoutView::Champion;
    return KnockoutView::TitleOnly;
}

std::optional<MonthDay> nextWarDate(const NewCrossServerKingsFightTableListResponse& table) {
    using namespace std::chrono;
    // 0000-01-01 and 9999-12-31 23:59:59.999 UTC; beyond them the arithmetic would overflow.
    constexpr int64_t kEarliest = -62167219200000;
    constexpr int64_t kLatest = 253402300799999;
    const int64_t ms = table.NextActiviTime();
    if (ms < kEarliest || ms > kLatest) return std::nullopt;
    const sys_time<milliseconds> utc{milliseconds{ms}};
    const year_month_day date{floor<days>(utc + hours{8})};
    return MonthDay{static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())};
}

} // namespace protocol::rules::pvp
