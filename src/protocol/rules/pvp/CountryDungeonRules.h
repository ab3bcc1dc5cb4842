#pragma once
// Country dungeon: the fort action request and the fort progress of the dungeon map.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/pvp/CountryDungeon.h"

namespace protocol::rules::pvp {

inline constexpr uint8_t kCountryDungeonActivity = 7;

// A country-war request with the given values; all four fields are set.
std::shared_ptr<com::varn::messages::NationFightRequest> makeNationFightRequest(uint8_t type, uint8_t activityId,
                                                                               int32_t pos, int32_t line);

inline constexpr int32_t kCentreFortBar = 9;
inline constexpr char kPercentKey[] = "percent";

struct FortProgress {
    int32_t bar = 0;      // 0 to 8 for the forts of nodeInfo, kCentreFortBar for the centre
    int32_t percent = 0;  // the bar fills to percent * 0.01
    bool operator==(const FortProgress&) const = default;
};

// The forts of nodeInfo numbered from 0 over the keys 1, 2, ... up to the number of keys, each
// key's list in order, then the centre fort. The walk stops at the first missing key and after
// bar 8, so no fort takes the centre's bar; a fort without "percent" keeps its number and shows
// no progress.
std::vector<FortProgress> fortProgress(const com::varn::messages::NationMapResponse& map);

} // namespace protocol::rules::pvp
