#pragma once
// Readings of the skill records of a role template.

#include <memory>

#include "protocol/battle/MotionSkill.h"

namespace protocol::rules::battle {

// The active data of a skill record: the follow-up when isNextSkill is true, otherwise the
// current data. Worked out at every use, so an effect still alive after a follow-up launch
// reads the follow-up from then on. Null when the selected data is absent.
const std::shared_ptr<com::oru::message::SkillLiteData>& activeSkillData(const com::oru::message::SkillLite& skill);

} // namespace protocol::rules::battle
