#pragma once
// Recruitment, the training ground, attribute culture with timed study, and inheritance
// with investiture: request builders and the readings of their answers that need no
// screen or cache.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/generals/Culture.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Inheritance.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/generals/Training.h"
#include "protocol/rules/ScreenIds.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kRecruitGeneralResponseId = 34;
inline constexpr uint16_t kPlayerRecruitGeneralResponseId = 147;
inline constexpr uint16_t kPlayerTrainResponseId = 52;
inline constexpr uint16_t kPlayerTrainListResponseId = 53;
inline constexpr uint16_t kPlayerWashPointResponseId = 40;
inline constexpr uint16_t kCureWaterResponseId = 100;
inline constexpr uint16_t kInheritResponseId = 178;
inline constexpr uint16_t kInvestitureResponseId = 185;

// Passed as use_type by the senders other than the tavern: the field stays off the wire.
inline constexpr uint8_t kNoUseType = 255;

// ---- Recruitment

// Both fields are set, also for general 0 and a dismissal.
std::shared_ptr<com::varn::messages::RecruitGeneralRequest> makeRecruitGeneralRequest(int32_t generalId,
                                                                                      bool isRecruit);

// type and general_id are set; use_type unless it is kNoUseType.
std::shared_ptr<com::varn::messages::PlayerRecruitGeneralRequest> makePlayerRecruitGeneralRequest(
    uint8_t type, int32_t generalId, uint8_t useType);

// What an answer to request 26 does to the roster: a successful recruit adds `general`,
// a successful dismissal removes `general_id`, anything else changes nothing.
enum class RecruitOutcome { AddGeneral, RemoveGeneral, Nothing };
RecruitOutcome recruitOutcome(const com::varn::messages::RecruitGeneralResponse& answer);

// Where an answer to request 70 goes: types 0 to 4 become the tavern's cached offer (and go
// to an open tavern); 5 and above go to the general-soul exchange screen, opening it.
enum class RecruitAnswerTarget { TavernOffer, ExchangeScreen };
RecruitAnswerTarget recruitAnswerTarget(const com::varn::messages::PlayerRecruitGeneralResponse& answer);

// Only an exchange answer of type 5 changes what the exchange screen lists.
bool recruitAnswerFillsExchange(const com::varn::messages::PlayerRecruitGeneralResponse& answer);

// ---- Training ground

inline constexpr std::size_t kTrainingSlotCount = 6;

// All three fields are set, 0s included.
std::shared_ptr<com::varn::messages::PlayerTrainRequest> makePlayerTrainRequest(uint8_t type, uint8_t site,
                                                                                int32_t generalId);

// A slot list of type 9 carries the squad's spurt price; any other type is the slot list.
enum class TrainListTarget { TrainingSquad, TrainingGround };
TrainListTarget trainListTarget(const com::varn::messages::PlayerTrainListResponse& answer);
int32_t trainingSquadScreen(bool reviewMode);

// The six slots of a slot list, by site: a site that the list does not name, or names only
// with a site outside 0 to 5, is a slot that is not opened (null). A later entry for a site
// replaces an earlier one.
std::array<std::shared_ptr<com::varn::messages::PlayerTrainResponse>, kTrainingSlotCount> trainingSlots(
    const com::varn::messages::PlayerTrainListResponse& answer);

// Before a slot update replaces the slot's struct: an update without caoDianList takes the
// old slot's list over; an update with a list (empty or not) keeps its own.
void carryOverCaoDian(const com::varn::messages::PlayerTrainResponse* oldSlot,
                      com::varn::messages::PlayerTrainResponse& update);

// The entry the option panel opens on: the first lit CaoDian entry.
std::optional<std::size_t> firstLitCaoDian(const com::varn::messages::PlayerTrainResponse& slot);

// ---- Attribute culture and timed study

// All three fields are set; a query carries washType 0.
std::shared_ptr<com::varn::messages::PlayerWashPointRequest> makePlayerWashPointRequest(uint8_t type,
                                                                                       int32_t generalId,
                                                                                       uint8_t washType);
// type alone.
std::shared_ptr<com::varn::messages::CureWaterReqeust> makeCureWaterReqeust(uint8_t type);

// The culture kinds on offer: 0 and 1 always, 2 to 4 only when their price is not 0.
std::vector<uint8_t> offeredCultureKinds(const com::varn::messages::PlayerWashPointResponse& answer);
// The price of a kind (exploit for kind 0, gold for 1 to 4); nothing for a kind above 4.
std::optional<int32_t> culturePrice(const com::varn::messages::PlayerWashPointResponse& answer, uint8_t kind);
// Whether the answer carries a pending change to show: any of the three changes not 0.
bool hasPendingCultureChange(const com::varn::messages::PlayerWashPointResponse& answer);

// Whole minutes until exp reaches maxExp at `efficiency` a minute; nothing when efficiency
// is not above 0 or the cap is already reached.
std::optional<int32_t> studyMinutesToCap(const com::varn::messages::CureWaterResponse& answer);
// A duration in minutes as "<h>小时" (from 60 minutes up) followed by "<m>分钟" (only when
// not a whole number of hours).
std::string studyDurationText(int32_t minutes);

// ---- Inheritance and investiture

// All four fields are set.
std::shared_ptr<com::varn::messages::InheritRequest> makeInheritRequest(uint8_t type, int32_t generalId,
                                                                        int32_t beGeneralId, uint8_t inheritType);
// The inheritance screen keeps its chosen kind as 2 (ordinary) or 3 (perfect) and sends the
// kind minus 2; no kind chosen (0, or any other value) sends nothing.
std::optional<uint8_t> inheritTypeForKind(int32_t kind);

// Both fields are set.
std::shared_ptr<com::varn::messages::InvestitureRequest> makeInvestitureRequest(uint8_t type, int32_t generalId);

// The general's specialty attribute: base power for specialty type 0, base skill for 1,
// base magic for 2; nothing for another type or a record without base attributes.
std::optional<int32_t> specialtyAttribute(const com::varn::messages::GeneralResponse& general);

// The tutorial step that a conferred title starts.
int64_t investitureGuideHook(int32_t generalId);

} // namespace protocol::rules::generals
