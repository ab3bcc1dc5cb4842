#pragma once
// Next-day awards, activities, daily activeness with the award menu, sign-in, and the wheel,
// turntable and dice: request builders and the readings of their answers that need no
// screen or cache.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/items/QianDao.h"
#include "protocol/items/Turnplate.h"

namespace protocol::rules::items {

// ---- Next-day awards

// The award menu allows one pick below VIP level 6 and two from level 6 on.
int32_t awardMenuPicksAllowed(int32_t vipLevel);

// ---- Activities

// type alone: 0 lists the activities, any other value enters that activity.
std::shared_ptr<com::varn::messages::ActivityRequest> makeActivityRequest(uint8_t type);
// A row shows its join button only while its activity is open (state 1).
bool activityHasJoinButton(const com::varn::messages::ActivityResponse& activity);
// ---- Daily activeness and the award menu

std::shared_ptr<com::varn::messages::ActiveDegreeRequest> makeActiveDegreeRequest(uint8_t reqType);
std::shared_ptr<com::varn::messages::AwardMenuRequest> makeAwardMenuRequest(uint8_t awardType);

// Whether any of the shown tiers (the first `shownBoxes` of the list) is claimable: the points
// reach its required_active and it is not yet claimed.
bool anyTierClaimable(const com::varn::messages::ActiveDegreeResponse& state, std::size_t shownBoxes);

// ---- Sign-in

// Both fields are set.
std::shared_ptr<com::varn::messages::QianDaoRequest> makeQianDaoRequest(uint8_t type, uint8_t number);

// The day cell (from 0) of a dayStateMap key (from 1); nothing when the screen has no such
// cell.
std::optional<std::size_t> qianDaoDayCell(uint8_t dayKey, std::size_t dayCells);
// The box (from 0) of a qianDaoAwardMap key (from 8); nothing when the screen has no such
// box.
std::optional<std::size_t> qianDaoBox(uint8_t boxKey, std::size_t boxes);

// What touching a box does by its state: 0 shows its award, 1 opens it (request 60 type 3
// with the award's type), 2 nothing.
enum class QianDaoBoxTouch { ShowAward, Open, Nothing };
QianDaoBoxTouch qianDaoBoxTouch(const com::varn::messages::QianDaoAwardResponse& award);

// One resource line of a box's award detail: the text id that names the resource and the
// amount.
struct AwardLine {
    int32_t nameTextId = 0;
    int64_t amount = 0;
};
struct QianDaoAwardLines {
    std::vector<AwardLine> resources; // token, money, prestige, adam_war, exploit, gold
    bool itemLine = false;            // item_id and item_num both above 0
    std::vector<AwardLine> vip;       // each resource again at amount x vip_rate / 100
};
QianDaoAwardLines qianDaoAwardLines(const com::varn::messages::QianDaoAwardResponse& award);

// ---- Wheel, turntable and dice

std::shared_ptr<com::varn::messages::TurnplateRequest> makeTurnplateRequest(uint8_t type);
std::shared_ptr<com::varn::messages::TurntableRequest> makeTurntableRequest(uint8_t reqType);
std::shared_ptr<com::varn::messages::RollDiceRequest> makeRollDiceRequest(uint8_t type);

// Dice are held while rollPoints is not empty; a re-roll is possible while dice are held and
// at least one shows a value below 5.
bool diceHeld(const com::varn::messages::RollDiceResponse& dice);
bool diceCanReroll(const com::varn::messages::RollDiceResponse& dice);

} // namespace protocol::rules::items
