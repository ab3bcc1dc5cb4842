#pragma once
// Quests: the quest request and the readings of a quest that need no cache or screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/items/Quest.h"

namespace protocol::rules::items {

// The quest state of a finished quest, whose reward can be claimed.
inline constexpr uint8_t kQuestCompleted = 2;

// All three fields are set.
std::shared_ptr<com::varn::messages::QuestRequest> makeQuestRequest(uint8_t type, uint8_t questType,
                                                                    int32_t questId);

// The quest type a tab of the quest screen lists: tab 1 the main quests (0), any other tab
// the daily quests (2).
uint8_t questTypeForTab(int32_t tab);

// The quest row colours the title by questTrait 1 to 5 and replaces 0 and every value of 6
// or more by 1 in the struct itself. Returns the trait in force.
uint8_t normaliseQuestTrait(com::varn::messages::QuestResponse& quest);

// One reward of a quest row: the format text id and the amount it is filled with.
struct QuestRewardText {
    int32_t textId = 0;
    int32_t amount = 0;
};
// The rewards of a quest row in the order exploit, money, prestige, exp, general_exp, gold,
// token; a reward is listed when its amount is above 0.
std::vector<QuestRewardText> questRewardTexts(const com::varn::messages::QuestResponse& quest);

// A quest not in state 2 shows its go button only when the first "#"-separated part of
// questTarget is not "0".
bool questHasGoButton(const com::varn::messages::QuestResponse& quest);

} // namespace protocol::rules::items
