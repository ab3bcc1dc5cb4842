/*
 * Answers lookups by scanning the fixed tables and builds a graph of points and paths from the
 * pair table. The tables count strongholds from 1 and the vectors from 0, hence the shifts by one
 * throughout.
 */
#include "country/war/WarMapTables.h"

#include <string>

namespace com::varn::country::war {

// The table holds 1-based numbers: index 30 seeks 31, finds it at cell 10, and 10 / 9 gives
// quadrant 1. The -1 fillers match no index from 0 up.
std::optional<int> quadrantOf(int index) {
    for (std::size_t cell = 0; cell < pointManager.size(); ++cell)
        if (pointManager[cell] == index + 1) return static_cast<int>(cell) / kQuadrantCells;
    return std::nullopt;
}

// pairPath(13, 1) meets the ninth pair, {1, 13}, in reverse and returns {9, 0}.
std::optional<std::array<std::uint8_t, 2>> pairPath(int a, int b) {
    for (int p = 0; p < kPathCount; ++p) {
        const int first = pointPath[2 * p], second = pointPath[2 * p + 1];
        if (first == a && second == b) return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(p + 1), 1};
        if (first == b && second == a) return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(p + 1), 0};
    }
    return std::nullopt;
}

RouteGraph buildRouteGraph(const std::vector<RoutePointData>& strongholds) {
    RouteGraph g;
    for (std::size_t k = 0; k < strongholds.size(); ++k)
        g.points.push_back(std::make_shared<MapPoint>(std::to_string(strongholds[k].id), static_cast<int>(k) + 1,
                                                      strongholds[k].group, strongholds[k].id));
    for (int p = 0; p < kPathCount; ++p)
        g.paths.push_back(std::make_shared<MapPath>(MapPath::nameFor(p), 1.0f, static_cast<std::uint8_t>(p)));
    const int n = static_cast<int>(g.points.size());
    for (int s = 1; s <= n; ++s)
        for (int p = 0; p < kPathCount; ++p)
            if (pointPath[2 * p] == s || pointPath[2 * p + 1] == s) g.points[s - 1]->AddPath(g.paths[p].get());
    // Both ends must exist before they are indexed. With 33 strongholds the pair {33, 34} gets no
    // ends, though point 33 still received that path in the loop above.
    for (int p = 0; p < kPathCount; ++p) {
        const int first = pointPath[2 * p], second = pointPath[2 * p + 1];
        if (first <= n && second <= n) g.paths[p]->SetMapPoint(g.points[first - 1].get(), g.points[second - 1].get());
    }
    return g;
}

}  // namespace com::varn::country::war
