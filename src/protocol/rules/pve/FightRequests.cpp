/*
 * Each builder allocates a request, copies its parameters into it unchecked and returns it;
 * sending is left to the caller.
 */
#include "protocol/rules/pve/FightRequests.h"

namespace protocol::rules::pve {

using namespace com::varn::messages;

std::shared_ptr<PlayerFightRequest> makePlayerFightRequest(int32_t userId) {
    auto r = std::make_shared<PlayerFightRequest>();
    r->setUser_id(userId);
    return r;
}

// Any rerunType is accepted, so the caller must pick the one that matches where fightId came from.
std::shared_ptr<PlayerFightRerunRequest> makePlayerFightRerunRequest(int32_t fightId, uint8_t rerunType) {
    auto r = std::make_shared<PlayerFightRerunRequest>();
    r->setId(fightId);
    r->setRerun_type(rerunType);
    return r;
}

std::shared_ptr<QuestionRequest> makeQuestionRequest(uint8_t questionType, int32_t questionId, int32_t answerId) {
    auto r = std::make_shared<QuestionRequest>();
    r->setQuestionType(questionType);
    r->setQuestion_id(questionId);
    r->setAnswer_id(answerId);
    return r;
}

} // namespace protocol::rules::pve
