#pragma once
// What the dungeon point events share: the event request that tells the server the outcome
// of an event played here, and the return to the dungeon map.
//
// The server expects the outcome itself (the event kind in the highest byte of the award,
// the values drawn here in the lower ones); the values come from `Utils::GetRand`, which
// tests seed.

#include <cstdint>

namespace com::varn::pve {

enum class DungeonEventKind : std::uint8_t { Dice = 1, FingerGuessing = 2 };

// A dungeon event request (type 9) for the current dungeon and map and the given general.
void sendDungeonEvent(std::int32_t generalId, DungeonEventKind kind, std::uint8_t b, std::uint8_t c, std::uint8_t d);

// Back to the map point's enemy generals, where the event started (the review variant in
// review mode).
void openDungeonPoint();

// The number of dice icons of the point event table, at most 255 (one byte of the award).
int diceIconCount();

}  // namespace com::varn::pve
