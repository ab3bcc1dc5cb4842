#include "protocol/rules/pve/FightRequests.h"

#include "protocol/rules/account/InspectionRules.h"
#include "protocol/rules/pvp/PlunderRules.h"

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

std::shared_ptr<QuestionRequest> makeQuestionRequest(uint8_t questionType, int32_t questionId, int32_t answerId) {
    auto r = std::make_shared<QuestionRequest>();
    r->setQuestionType(questionType);
    r->setQuestion_id(questionId);
    r->setAnswer_id(answerId);
    return r;
}

std::shared_ptr<QuestionRequest> makeQuestionRequest(int32_t questionId, int32_t answerId) {
    return makeQuestionRequest(1, questionId, answerId);
}

std::shared_ptr<PlayerFightRerunRequest> winningFightRerunRequest(const FightStrategyResponse& row) {
    return makePlayerFightRerunRequest(row.Id(), kRerunWinningFight);
}

std::shared_ptr<QuestionRequest> quizAnswerRequest(const QuestionResponse& question, const Answer& answer) {
    return makeQuestionRequest(question.Question_id(), answer.Answer_id());
}

std::shared_ptr<NewPlunderRequest> garrisonChoiceRequest(const PlunderGarrisonResponse& offer, bool forced) {
    return pvp::makeNewPlunderRequest(forced ? 5 : 4, offer.User_id(), offer.MapId(), std::nullopt);
}

std::shared_ptr<ToShowOffRequest> shareFightRequest(const PlayerFightResponse& fight) {
    return account::makeFightShare(fight.Id(), fight.Fight_share_name());
}

} // namespace protocol::rules::pve
