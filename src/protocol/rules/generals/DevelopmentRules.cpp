/*
 * Builds the knowledge, strategy and unique-skill requests and turns parts of their answers into
 * plain results. The functions keep no state: the caller hands in the entry, rows or point and
 * gets back a new request, an index, an enum value or a text. Acting on such a result, for example
 * replacing the row whose index comes back, is left to the caller.
 */
#include "protocol/rules/generals/DevelopmentRules.h"

namespace protocol::rules::generals {

using namespace com::varn::messages;

std::shared_ptr<PlayerKnowledgeRequest> makePlayerKnowledgeRequest() {
    return std::make_shared<PlayerKnowledgeRequest>();
}

std::shared_ptr<PlayerKnowledgeUpgradeRequest> makePlayerKnowledgeUpgradeRequest(int32_t id) {
    auto r = std::make_shared<PlayerKnowledgeUpgradeRequest>();
    r->setId(id);
    return r;
}

// The comparison is strict: under a building of level 10 a row at level 9 may rise, one at level
// 10 may not.
bool knowledgeMayRaise(const KnowledgeResponse& entry, int32_t buildingLevel) { return entry.Lvl() < buildingLevel; }

std::optional<std::size_t> knowledgeRowForUpgrade(const std::vector<std::shared_ptr<KnowledgeResponse>>& rows,
                                                  const PlayerKnowledgeUpgradeResponse& answer) {
    if (!answer.Knowledge()) return std::nullopt;
    uint8_t type = answer.Knowledge()->Type();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Null rows are skipped but still counted, so the index fits the caller's vector as it
        // stands: rows {null, type 4, type 7} and an answer of type 7 give 2.
        if (rows[i] && rows[i]->Type() == type) return i;
    }
    return std::nullopt;
}

std::shared_ptr<PlayerStrategyRequest> makePlayerStrategyRequest(uint8_t type, int32_t strategyId,
                                                                 int32_t exchangeNum) {
    auto r = std::make_shared<PlayerStrategyRequest>();
    r->setType(type);
    r->setStrategy_id(strategyId);
    r->setExchange_num(exchangeNum);
    return r;
}

std::shared_ptr<UniqueSkillRequest> makeUniqueSkillRequest(uint8_t type, uint8_t skillGroupId) {
    auto r = std::make_shared<UniqueSkillRequest>();
    r->setType(type);
    r->setSkill_group_id(skillGroupId);
    return r;
}

SkillPointTouch skillPointTouch(const UniqueSkillResponse& point) {
    switch (point.LightType()) {
    case 1: return SkillPointTouch::LockedTip;
    case 3: return SkillPointTouch::Activate;
    default: return SkillPointTouch::Nothing;
    }
}

std::string skillPointDescription(const UniqueSkillResponse& point,
                                  const std::function<std::string(uint8_t)>& attributeName) {
    std::string text;
    // A map that is flagged but null or empty ends in an empty text and does not fall back to
    // strategyName. Amounts 5 and 12 with the names A and B give "+5A+12B".
    if (point.__isset.attributeMap) {
        if (point.AttributeMap()) {
            for (const auto& [key, amount] : *point.AttributeMap()) {
                text += '+';
                text += std::to_string(amount);
                text += attributeName(key);
            }
        }
    } else if (point.__isset.strategyName) {
        text = point.StrategyName().value_or("");
    }
    return text;
}

} // namespace protocol::rules::generals
