#include "protocol/rules/pve/FightRequests.h"

namespace protocol::rules::pve {

using namespace com::varn::messages;

std::shared_ptr<PlayerFightRequest> makePlayerFightRequest(int32_t userId) {
    auto r = std::make_shared<PlayerFightRequest>();
    r->setUser_id(userId);
    return r;
}

std::shared_ptr<PlayerFightRerunRequest> makePlayerFightRerunRequest(int32_t fightId, uint8_t rerunType) {
    auto r = std::make_shared<PlayerFightRerunRequest>();
    r->setId(fightId);
    r->setRerun_type(rerunType);
    return r;
}

std::shared_ptr<QuestionRequest> makeQuestionRequest(int32_t questionId, int32_t answerId) {
    auto r = std::make_shared<QuestionRequest>();
    r->setQuestionType(1);
    r->setQuestion_id(questionId);
    r->setAnswer_id(answerId);
    return r;
}

std::shared_ptr<PlayerFightRerunRequest> winningFightRerunRequest(const FightStrategyResponse& row) {
    return makePlayerFightRerunRequest(row.Id(), kRerunWinningFight);
}

std::shared_ptr<QuestionRequest> quizAnswerRequest(const QuestionResponse& question, const Answer& answer) {
    return makeQuestionRequest(question.Question_id(), answer.Answer_id());
}

std::shared_ptr<NewPlunderRequest> garrisonChoiceRequest(const PlunderGarrisonResponse& offer, bool forced) {
    auto r = std::make_shared<NewPlunderRequest>();
    r->setType(forced ? 5 : 4);
    r->setUser_id(offer.User_id());
    r->setMapId(offer.MapId());
    return r;
}

std::shared_ptr<ToShowOffRequest> shareFightRequest(const PlayerFightResponse& fight) {
    auto r = std::make_shared<ToShowOffRequest>();
    r->setShowOff_type(3);
    r->setShowOff_id(fight.Id());
    r->setShow_name(fight.Fight_share_name());
    return r;
}

} // namespace protocol::rules::pve
