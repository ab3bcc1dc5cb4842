#pragma once
// Requests that ask for a fight or a replay of one, answer the post-fight quiz, and the
// follow-ups that a fight record offers (garrison choice, sharing).

#include <cstdint>
#include <memory>

#include "protocol/account/PlayerInspection.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/pvp/Plunder.h"

namespace protocol::rules::pve {

// Replay types of PlayerFightRerunRequest.
inline constexpr uint8_t kRerunRecordedFight = 0;
inline constexpr uint8_t kRerunWinningFight = 1;

// Fight the player with this user id.
std::shared_ptr<com::varn::messages::PlayerFightRequest> makePlayerFightRequest(int32_t userId);

// The record of a past fight: type 0 for a fight from a log, type 1 for another player's
// winning fight of the battle just lost.
std::shared_ptr<com::varn::messages::PlayerFightRerunRequest> makePlayerFightRerunRequest(int32_t fightId,
                                                                                          uint8_t rerunType);

// An answer to the question of that type; all three fields are set.
std::shared_ptr<com::varn::messages::QuestionRequest> makeQuestionRequest(uint8_t questionType, int32_t questionId,
                                                                          int32_t answerId);
// The quiz answer; this client always sends question type 1.
std::shared_ptr<com::varn::messages::QuestionRequest> makeQuestionRequest(int32_t questionId, int32_t answerId);

// Watching another player's winning fight: a replay of type 1 for the row's fight id.
std::shared_ptr<com::varn::messages::PlayerFightRerunRequest> winningFightRerunRequest(
    const com::varn::messages::FightStrategyResponse& row);

// The answer chosen for a quiz question.
std::shared_ptr<com::varn::messages::QuestionRequest> quizAnswerRequest(
    const com::varn::messages::QuestionResponse& question, const com::varn::messages::Answer& answer);

// The garrison choice after a won plunder fight: type 4 for the first choice, 5 for the
// second (forced) one, with the plundered player and the map.
std::shared_ptr<com::varn::messages::NewPlunderRequest> garrisonChoiceRequest(
    const com::varn::messages::PlunderGarrisonResponse& offer, bool forced);

// Sharing a fight: show-off type 3 with the fight's id and its share text.
std::shared_ptr<com::varn::messages::ToShowOffRequest> shareFightRequest(
    const com::varn::messages::PlayerFightResponse& fight);

} // namespace protocol::rules::pve
