#pragma once
// The states of the 2D battle presentations: 0 to 7 a unit's animations, 9 to 18 the replay
// screen's own states.

#include <cstdint>

namespace com::oru::ai {

enum class FightAction : std::uint8_t {
    Stand = 0,
    Fight = 1,
    BeAttack = 2,
    Dodge = 3,
    Fight_End = 4,
    BeAttack_End = 5,
    Dodge_End = 6,
    Move = 7,
    XiQi = 8,
    Init = 9,
    Attacker_Enter = 10,
    Attacker_Move = 11,
    Attacker_Begin = 12,
    Attacker_Doing = 13,
    Attacker_End = 14,
    Target_Begin = 15,
    Target_Doing = 16,
    Target_End = 17,
    Wait = 18,
    ZhuZhan = 19,
};

}  // namespace com::oru::ai
