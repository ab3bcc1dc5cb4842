/*
 * Chooses a skill's current or follow-up data by its flag alone, with no fallback when the chosen
 * one is null.
 */
#include "protocol/rules/battle/SkillRules.h"

namespace protocol::rules::battle {

using namespace com::oru::message;

const std::shared_ptr<SkillLiteData>& activeSkillData(const SkillLite& skill) {
    return skill.IsNextSkill() ? skill.NextSkillData() : skill.CurrentSkillData();
}

} // namespace protocol::rules::battle
