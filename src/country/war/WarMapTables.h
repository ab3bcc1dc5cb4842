#pragma once
// The fixed tables of the war map picture: the 50 pairs of joined strongholds (1-based
// positions in the map's stronghold list; pair p is path p), the four quadrants of the view with
// the strongholds each shows, and the scroll position that shows each quadrant.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "country/war/MapMiniPathManager.h"
#include "platform/core/Math.h"

namespace com::varn::country::war {

inline constexpr int kPathCount = 50;
inline constexpr std::array<int, kPathCount * 2> pointPath = {
    1, 2,   2, 3,   3, 4,   4, 5,   5, 6,   6, 7,   7, 8,   8, 9,   1, 13,  1, 14,
    6, 10,  7, 18,  9, 19,  10, 16, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17,
    17, 18, 18, 19, 19, 20, 21, 20, 13, 23, 14, 25, 16, 22, 18, 31, 19, 31, 22, 26,
    23, 24, 24, 25, 25, 26, 26, 27, 27, 28, 28, 29, 29, 30, 30, 31, 25, 32, 29, 34,
    32, 33, 33, 34, 12, 23, 12, 1,  9, 20,  31, 20, 11, 1,  2, 10,  27, 17, 31, 21};

inline constexpr int kQuadrantCells = 9;
inline constexpr std::array<int, 4 * kQuadrantCells> pointManager = {
    22, 25, 26, 27, 28, 29, 32, 33, 34,
    30, 31, 21, 20, 19, 18, 17, 9,  -1,
    24, 23, 12, 11, 14, 13, 15, 1,  -1,
    16, 8,  7,  10, 6,  5,  4,  3,  2};

inline const std::array<platform::Vec3, 4> vPointMove = {
    platform::Vec3{347, -364, 0}, platform::Vec3{347, 364, 0}, platform::Vec3{-347, -364, 0},
    platform::Vec3{-347, 364, 0}};

// The quadrant that shows the stronghold at a 0-based list position; none for a position the
// table does not hold.
std::optional<int> quadrantOf(int index);

// The path joining two 1-based positions as {path number from 1, 1 when the walk runs from the
// pair's first member to its second}; none when no pair joins them.
std::optional<std::array<std::uint8_t, 2>> pairPath(int a, int b);

// One stronghold as the route graph needs it.
struct RoutePointData {
    int id = 0;
    int group = 0;
};
// The points and paths of the route graph: a point per stronghold in list order, a path of
// length 1 per pair of the table, each added to its two points in table order. Pairs naming a
// position beyond the list have no ends.
struct RouteGraph {
    std::vector<std::shared_ptr<MapPoint>> points;
    std::vector<std::shared_ptr<MapPath>> paths;
};
RouteGraph buildRouteGraph(const std::vector<RoutePointData>& strongholds);

}  // namespace com::varn::country::war
