#pragma once
// Requests that ask for a fight or a replay of one, and answer the post-fight quiz.

#include <cstdint>
#include <memory>

#include "protocol/pve/FightRecord.h"

namespace protocol::rules::pve {

// The replay type of another player's winning fight (0 is a fight from a log).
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

} // namespace protocol::rules::pve
