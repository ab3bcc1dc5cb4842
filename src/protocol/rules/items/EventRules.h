#pragma once
// Next-day awards, activities, daily activeness with the award menu, sign-in, and the wheel,
// turntable and dice: request builders and the readings of their answers that need no
// screen or cache.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/items/ActiveDegree.h"
#include "protocol/items/Activity.h"
#include "protocol/items/MorrowAward.h"
#include "protocol/items/QianDao.h"
#include "protocol/items/Turnplate.h"

namespace protocol::rules::items {

inline constexpr uint16_t kMorrowAwardListResponseId = 198;
inline constexpr uint16_t kListActivityResponseId = 78;
inline constexpr uint16_t kActivityStartResponseId = 211;
inline constexpr uint16_t kActiveDegreeResponseId = 199;
inline constexpr uint16_t kAwardMenuListResponseId = 93;
inline constexpr uint16_t kAwardMenuResponseId = 110;
inline constexpr uint16_t kAwardDeleteResponseId = 128;
inline constexpr uint16_t kQianDaoResponseId = 115;
inline constexpr uint16_t kTurnplateResponseId = 164;
inline constexpr uint16_t kTurnplateRankingListResponseId = 165;
inline constexpr uint16_t kTurntableResponseId = 200;
inline constexpr uint16_t kRollDiceResponseId = 160;

// ---- Next-day awards

// The award menu allows one pick below VIP level 6 and two from level 6 on.
int32_t awardMenuPicksAllowed(int32_t vipLevel);
// The exit dialog's exit button: sprite "20752" while fewer than checkedNum awards are
// picked, "20751" once that many or more are.
std::string_view exitButtonSprite(const com::varn::messages::MorrowAwardListResponse& offer, std::size_t picked);

// ---- Activities

// type alone: 0 lists the activities, any other value enters that activity.
std::shared_ptr<com::varn::messages::ActivityRequest> makeActivityRequest(uint8_t type);
// A row shows its join button only while its activity is open (state 1).
bool activityHasJoinButton(const com::varn::messages::ActivityResponse& activity);
// Only the start of the country war (activity 6) is acted on.
bool activityStartIsCountryWar(const com::varn::messages::ActivityStartResponse& start);

// ---- Daily activeness and the award menu

std::shared_ptr<com::varn::messages::ActiveDegreeRequest> makeActiveDegreeRequest(uint8_t reqType);
std::shared_ptr<com::varn::messages::AwardMenuRequest> makeAwardMenuRequest(uint8_t awardType);

// A tier is claimable when the points reach its required_active and it is not yet claimed.
bool tierClaimable(int32_t activeDegree, const com::varn::messages::ActiveAwardResponse& tier);
// Whether any of the shown tiers (the first `shownBoxes` of the list) is claimable.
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

// The prize a spin won: element id (0-based) of award; nothing when id names no element.
std::shared_ptr<com::varn::messages::TurnplateResourceResponse> turnplatePrize(
    const com::varn::messages::TurnplateResponse& wheel);

// The sector (from 0) of a turntable result, whose resualt counts from 1 (0 = none); nothing
// for no result or one beyond the sectors.
std::optional<std::size_t> turntableSector(const com::varn::messages::TurntableResponse& table,
                                           std::size_t sectors);

// Seconds to hold a spin result back so that it is applied no earlier than 1 s after the
// spin started.
double spinResultDelay(double secondsSinceSpin);

// A ranking list of type 0 belongs to the wheel screen, any other type to the ranking
// screen.
enum class RankingTarget { Wheel, RankingScreen };
RankingTarget rankingTarget(const com::varn::messages::TurnplateRankingListResponse& ranking);

// The price of a spin: money_consume while money spins are left (property 82 at 1 or
// more), else gold_consume.
struct SpinPrice {
    bool money = false;
    int32_t price = 0;
};
SpinPrice turnplateSpinPrice(const com::varn::messages::TurnplateResponse& wheel, int32_t moneySpinsLeft);

// Dice are held while rollPoints is not empty; a re-roll is possible while dice are held and
// at least one shows a value below 5.
bool diceHeld(const com::varn::messages::RollDiceResponse& dice);
bool diceCanReroll(const com::varn::messages::RollDiceResponse& dice);

} // namespace protocol::rules::items
