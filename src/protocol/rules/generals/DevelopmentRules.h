#pragma once
// Knowledge, strategies and unique skills: request builders and the readings of their
// answers that need no screen or cache.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/generals/PlayerKnowledge.h"
#include "protocol/generals/Strategy.h"
#include "protocol/generals/UniqueSkill.h"

namespace protocol::rules::generals {

inline constexpr uint16_t kPlayerKnowledgeResponseId = 14;
inline constexpr uint16_t kPlayerKnowledgeUpgradeResponseId = 15;
inline constexpr uint16_t kPlayerStrategyResponseId = 126;
inline constexpr uint16_t kPlayerStrategyListResponseId = 127;
inline constexpr uint16_t kUniqueSkillResponseId = 104;
inline constexpr uint16_t kUniqueSkillGroupResponseId = 105;
inline constexpr uint16_t kUniqueSkillListResponseId = 106;

// A unique-skill query for every group.
inline constexpr uint8_t kAllSkillGroups = 255;

// ---- Knowledge

std::shared_ptr<com::varn::messages::PlayerKnowledgeRequest> makePlayerKnowledgeRequest();
std::shared_ptr<com::varn::messages::PlayerKnowledgeUpgradeRequest> makePlayerKnowledgeUpgradeRequest(int32_t id);

// A row may be raised while its level is below the level of the city building of type 5
// (9999 when the player has none).
bool knowledgeMayRaise(const com::varn::messages::KnowledgeResponse& entry, int32_t buildingLevel);

// The row that an upgrade answer replaces: the first whose entry has the answer's type (not
// its id). Nothing when no row matches or the answer carries no entry.
std::optional<std::size_t> knowledgeRowForUpgrade(
    const std::vector<std::shared_ptr<com::varn::messages::KnowledgeResponse>>& rows,
    const com::varn::messages::PlayerKnowledgeUpgradeResponse& answer);

// ---- Strategies

// All three fields are set.
std::shared_ptr<com::varn::messages::PlayerStrategyRequest> makePlayerStrategyRequest(uint8_t type,
                                                                                     int32_t strategyId,
                                                                                     int32_t exchangeNum);

// ---- Unique skills

// Both fields are set; group kAllSkillGroups travels as the byte 0xFF.
std::shared_ptr<com::varn::messages::UniqueSkillRequest> makeUniqueSkillRequest(uint8_t type,
                                                                               uint8_t skillGroupId);

// What touching a point does, by its lightType: a locked point shows tip 50024, a ready
// point asks for its activation (request 55 type 1 with its group), a lit one does nothing.
enum class SkillPointTouch { LockedTip, Activate, Nothing };
SkillPointTouch skillPointTouch(const com::varn::messages::UniqueSkillResponse& point);

// A point's description: with attributeMap present, "+<amount><name>" for each entry in map
// order with nothing between entries; else, with strategyName present, the strategy's name;
// else empty. The presence flags decide, not the contents.
std::string skillPointDescription(const com::varn::messages::UniqueSkillResponse& point,
                                  const std::function<std::string(uint8_t)>& attributeName);

} // namespace protocol::rules::generals
