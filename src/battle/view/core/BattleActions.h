#pragma once
// The kinds of a battle record's actions and the entry state of a role that walks in, as the
// loader and the battle field controller both read them.

#include <cstdint>

namespace com::oru::fight {

inline constexpr std::uint8_t kOpWait = 2;         // waits for what is outstanding
inline constexpr std::uint8_t kOpExitRun = 3;      // the living defenders run to their entry cells
inline constexpr std::uint8_t kOpBufferOnly = 4;   // buffers without an attack
inline constexpr std::uint8_t kOpOutage = 5;       // a role's outage
inline constexpr std::uint8_t kOpFailOutage = 6;   // a failed outage
inline constexpr std::uint8_t kOpHideBar = 7;      // hides a role's bar
inline constexpr std::uint8_t kEnterWalkIn = 2;    // a role's entry state: it walks in

}  // namespace com::oru::fight
