#pragma once
// What one fight record may ask of the battlefield. A record may list any number of hits in an
// action and any number of effects on a hit or a unit within the decoding limits; the
// battlefield shows at most what fits on it, so longer lists are cut before the fight plays
// and each piece of work it makes stays bounded.

#include <cstddef>
#include <string>

#include "protocol/pve/FightRecord.h"

namespace protocol::rules::battle {

// Every unit of both sides can be hit a few times by one action.
inline constexpr std::size_t kMaxHitsPerAction = 64;
// Buffers one hit puts on its target.
inline constexpr std::size_t kMaxBuffersPerHit = 16;
// Equipment effects one unit carries into the fight.
inline constexpr std::size_t kMaxEffectsPerUnit = 32;

// How many entries a bound cut off.
struct FightCuts {
    std::size_t hits = 0;
    std::size_t buffers = 0;
    std::size_t effects = 0;
    bool any() const { return hits + buffers + effects > 0; }
    // "hits 99936, buffers 0, effects 0"
    std::string describe() const;
};

// Cuts the record's lists to the bounds above, in place, keeping their first entries.
FightCuts boundFightRecord(com::varn::messages::PlayerFightResponse& fight);

} // namespace protocol::rules::battle
