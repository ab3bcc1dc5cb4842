/*
 * Builds the requests for activities, activeness, sign-in, wheel, turntable and dice, and turns
 * their answers into what a screen needs: whether something can be claimed, which cell or box a
 * map key belongs to, and which award lines to show. The functions hold no state; limits such as
 * the number of boxes or day cells come from the caller, and keys outside them give an empty
 * optional.
 */
#include "protocol/rules/items/EventRules.h"

#include <algorithm>

namespace protocol::rules::items {

using namespace com::varn::messages;

namespace {

bool tierClaimable(int32_t activeDegree, const ActiveAwardResponse& tier) {
    // Reaching the requirement exactly is enough.
    return activeDegree >= tier.Required_active() && !tier.Had_got();
}

} // namespace

int32_t awardMenuPicksAllowed(int32_t vipLevel) { return vipLevel >= 6 ? 2 : 1; }

std::shared_ptr<ActivityRequest> makeActivityRequest(uint8_t type) {
    auto r = std::make_shared<ActivityRequest>();
    r->setType(type);
    return r;
}

bool activityHasJoinButton(const ActivityResponse& activity) { return activity.State() == 1; }

std::shared_ptr<ActiveDegreeRequest> makeActiveDegreeRequest(uint8_t reqType) {
    auto r = std::make_shared<ActiveDegreeRequest>();
    r->setReqType(reqType);
    return r;
}

std::shared_ptr<AwardMenuRequest> makeAwardMenuRequest(uint8_t awardType) {
    auto r = std::make_shared<AwardMenuRequest>();
    r->setAward_type(awardType);
    return r;
}

bool anyTierClaimable(const ActiveDegreeResponse& state, std::size_t shownBoxes) {
    const auto& tiers = state.ActiveAwardList();
    if (!tiers) return false;
    // Limits the range to the list's real length, since the screen may have more boxes than there
    // are tiers and the end iterator below must stay inside the list.
    std::size_t shown = std::min(shownBoxes, tiers->size());
    // Null entries are skipped, and an empty range gives false.
    return std::any_of(tiers->begin(), tiers->begin() + static_cast<std::ptrdiff_t>(shown),
                       [&](const auto& t) { return t && tierClaimable(state.Active_degree(), *t); });
}

std::shared_ptr<QianDaoRequest> makeQianDaoRequest(uint8_t type, uint8_t number) {
    auto r = std::make_shared<QianDaoRequest>();
    r->setType(type);
    r->setNumber(number);
    return r;
}

std::optional<std::size_t> qianDaoDayCell(uint8_t dayKey, std::size_t dayCells) {
    // Key 0 must be refused before the subtraction, which is unsigned and would wrap to a huge
    // index. With 7 cells, key 7 gives cell 6 and key 8 nothing.
    if (dayKey < 1 || dayKey > dayCells) return std::nullopt;
    return std::size_t{dayKey} - 1;
}

std::optional<std::size_t> qianDaoBox(uint8_t boxKey, std::size_t boxes) {
    // The test against 8 has to come first so that the unsigned subtraction cannot wrap. With 3
    // boxes, key 10 gives box 2 and key 11 nothing.
    if (boxKey < 8 || std::size_t{boxKey} - 8 >= boxes) return std::nullopt;
    return std::size_t{boxKey} - 8;
}

QianDaoBoxTouch qianDaoBoxTouch(const QianDaoAwardResponse& award) {
    switch (award.State()) {
    case 0: return QianDaoBoxTouch::ShowAward;
    case 1: return QianDaoBoxTouch::Open;
    default: return QianDaoBoxTouch::Nothing;
    }
}

QianDaoAwardLines qianDaoAwardLines(const QianDaoAwardResponse& award) {
    QianDaoAwardLines lines;
    // The order of this table is the order of the resulting lines.
    const AwardLine all[] = {
        {2005, award.Token()},    {2001, award.Money()},   {2004, award.Prestige()},
        {2008, award.Adam_war()}, {2003, award.Exploit()}, {2002, award.Gold()},
    };
    for (const auto& line : all) {
        // Amounts of 0 or less are dropped here, which keeps them out of the vip lines too.
        if (line.amount > 0) lines.resources.push_back(line);
    }
    lines.itemLine = award.Item_id() > 0 && award.Item_num() > 0;
    if (award.Vip_rate() > 0) {
        for (const auto& line : lines.resources) {
            // Multiplying before dividing keeps the precision: 150 at a rate of 25 gives 37,
            // rounded down. A small amount can come out as 0 and still gets its line, so vip
            // matches resources index by index.
            lines.vip.push_back(AwardLine{line.nameTextId, line.amount * award.Vip_rate() / 100});
        }
    }
    return lines;
}

std::shared_ptr<TurnplateRequest> makeTurnplateRequest(uint8_t type) {
    auto r = std::make_shared<TurnplateRequest>();
    r->setType(type);
    return r;
}

std::shared_ptr<TurntableRequest> makeTurntableRequest(uint8_t reqType) {
    auto r = std::make_shared<TurntableRequest>();
    r->setReqType(reqType);
    return r;
}

std::shared_ptr<RollDiceRequest> makeRollDiceRequest(uint8_t type) {
    auto r = std::make_shared<RollDiceRequest>();
    r->setType(type);
    return r;
}

bool diceHeld(const RollDiceResponse& dice) { return dice.RollPoints() && !dice.RollPoints()->empty(); }

bool diceCanReroll(const RollDiceResponse& dice) {
    // Must come first, because the list is dereferenced right after it.
    if (!diceHeld(dice)) return false;
    const auto& points = *dice.RollPoints();
    // Dice showing 5, 4, 6 allow a re-roll; 5, 6, 5 do not.
    return std::any_of(points.begin(), points.end(), [](int32_t p) { return p < 5; });
}

} // namespace protocol::rules::items
