// Routes between the strongholds of the war map, as a table of small graphs, and over the map's
// own table of pairs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "country/war/MapMiniPathManager.h"
#include "country/war/WarMapTables.h"

namespace {

using namespace com::varn::country::war;

struct Edge {
    int a, b;  // 1-based points
    float length;
};

// A small map built from a list of edges. The graph keeps points and paths alive, because they
// refer to each other, and the queries hand them over, by plain pointer.
struct Graph {
    std::vector<std::shared_ptr<MapPoint>> points;
    std::vector<std::shared_ptr<MapPath>> paths;
    std::unique_ptr<MapMiniPathManager> routes;

    // Points are numbered from 1 and paths from 0, in the order of the edges. Each path is added
    // to both of its ends so that it can be walked either way. The route manager comes last
    // because it works out its routes from the finished graph when it is built.
    Graph(int n, const std::vector<Edge>& edges) {
        for (int k = 0; k < n; ++k) points.push_back(std::make_shared<MapPoint>(std::to_string(100 + k), k + 1, 0, 100 + k));
        for (std::size_t p = 0; p < edges.size(); ++p) {
            auto path = std::make_shared<MapPath>(MapPath::nameFor(static_cast<int>(p)), edges[p].length,
                                                  static_cast<std::uint8_t>(p));
            path->SetMapPoint(points[edges[p].a - 1].get(), points[edges[p].b - 1].get());
            points[edges[p].a - 1]->AddPath(path.get());
            points[edges[p].b - 1]->AddPath(path.get());
            paths.push_back(path);
        }
        routes = std::make_unique<MapMiniPathManager>(points, paths, 1, 2);
    }
    // The route as 0-based path numbers; nothing when there is no entry.
    std::optional<std::vector<int>> route(int from, int to) const {
        // A missing list and an empty one are kept apart here. A stronghold to itself and an
        // unreachable one both give an empty route, while hops() gives nothing for them.
        const auto* r = routes->GetPathList(points[from - 1].get(), points[to - 1].get(), true);
        if (!r) return std::nullopt;
        std::vector<int> out;
        for (const MapPath* p : *r) out.push_back(p->M_Path_Index);
        return out;
    }
    // The points reached, as 1-based positions; nothing when there is no list.
    std::optional<std::vector<int>> hops(int from, int to) const {
        const auto* r = routes->GetPointList(points[from - 1].get(), points[to - 1].get(), true);
        if (!r) return std::nullopt;
        std::vector<int> out;
        for (const MapPoint* p : *r) out.push_back(p->Point_Index);
        return out;
    }
};

// One graph and one question. The length is the sum of the ways along the route, 0 from a point to
// itself and -1 where no route exists, so a way of length 0 still counts as a connection.
struct RouteCase {
    const char* name;
    int n;
    std::vector<Edge> edges;
    int from, to;
    std::vector<int> route;                  // path numbers
    std::optional<std::vector<int>> points;  // positions reached
    float length;                            // the matrix value
};

TEST(RouteFinder, ShortestRoutesByTravelTime) {
    // In the tie, 1-2-4 and 1-3-4 both cost 2 and relay 2 wins, giving paths 0 and 2. Where times
    // differ, 10 + 10 = 20 beats 30 + 30 = 60 over as many hops, and also a direct way of 50.
    const std::vector<RouteCase> cases = {
        {"a stronghold to itself", 3, {{1, 2, 1}, {2, 3, 1}}, 2, 2, {}, std::nullopt, 0},
        {"a neighbour", 3, {{1, 2, 1}, {2, 3, 1}}, 1, 2, {0}, std::vector<int>{2}, 1},
        {"two hops", 3, {{1, 2, 1}, {2, 3, 1}}, 1, 3, {0, 1}, std::vector<int>{2, 3}, 2},
        {"walked backwards", 3, {{1, 2, 1}, {2, 3, 1}}, 3, 1, {1, 0}, std::vector<int>{2, 1}, 2},
        {"unreachable stronghold", 4, {{1, 2, 1}, {3, 4, 1}}, 1, 4, {}, std::nullopt, -1},
        {"equal lengths take the lower relay", 4, {{1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {3, 4, 1}}, 1, 4, {0, 2},
         std::vector<int>{2, 4}, 2},
        {"travel times pick the longer way round", 4, {{1, 2, 30}, {2, 4, 30}, {1, 3, 10}, {3, 4, 10}}, 1, 4, {2, 3},
         std::vector<int>{3, 4}, 20},
        {"a direct way slower than a detour", 3, {{1, 3, 50}, {1, 2, 10}, {2, 3, 10}}, 1, 3, {1, 2}, std::vector<int>{2, 3},
         20},
        {"a zero-length way is a route", 3, {{1, 2, 0}, {2, 3, 5}}, 1, 2, {0}, std::vector<int>{2}, 0},
        {"and leads on beyond it", 3, {{1, 2, 0}, {2, 3, 5}}, 1, 3, {0, 1}, std::vector<int>{2, 3}, 5},
        {"and back again", 3, {{1, 2, 0}, {2, 3, 5}}, 3, 1, {1, 0}, std::vector<int>{2, 1}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph g(c.n, c.edges);
        EXPECT_EQ(g.route(c.from, c.to), c.route);
        EXPECT_EQ(g.hops(c.from, c.to), c.points);
        EXPECT_FLOAT_EQ(g.routes->matrix()[c.from - 1][c.to - 1].m_Value, c.length);
    }
}

TEST(RouteFinder, QueriesNeedPointsOfTheManagerItself) {
    Graph g(2, {{1, 2, 1}});
    // The copy has the same name, position and id as the first point. It is refused all the same,
    // because the manager knows its points by address and not by value.
    MapPoint lookalike("100", 1, 0, 100);
    EXPECT_EQ(g.routes->GetPathList(&lookalike, g.points[1].get(), true), nullptr);
    EXPECT_EQ(g.routes->GetPointList(nullptr, g.points[1].get(), true), nullptr);
    EXPECT_EQ(g.routes->GetPointList(g.points[0].get(), nullptr, false), nullptr);
}

TEST(RouteFinder, RoutesStayThoseOfTheBuildAndRecomputeOnRequest) {
    Graph g(3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}});
    MapMiniPathManager::UpdatePointVesting(2, 2, g.points);
    EXPECT_EQ(g.points[1]->VestingId, 2);
    EXPECT_EQ(g.route(1, 3), (std::vector<int>{0, 1}));  // side changes leave the routes alone
    // By way of 2 the trip costs 1 + 1 = 2 against 5 direct. With the first way at 10 it would
    // cost 11, but the stored route changes only when InitPath runs, so whoever changes a length
    // has to call it.
    g.paths[0]->setLenght(10);
    EXPECT_EQ(g.route(1, 3), (std::vector<int>{0, 1}));
    g.routes->InitPath();
    EXPECT_EQ(g.route(1, 3), (std::vector<int>{2}));
}

TEST(RouteFinder, TheMapTableJoinsEveryStronghold) {
    std::vector<RoutePointData> strongholds;
    for (int k = 0; k < 34; ++k) strongholds.push_back({200 + k, k % 3});
    RouteGraph graph = buildRouteGraph(strongholds);
    EXPECT_EQ(graph.paths[0]->Name(), "Path00");
    EXPECT_EQ(graph.paths[49]->Name(), "Path49");
    // Set before the manager is built, so that its routes already count this way as 0. It must
    // neither vanish from the graph nor lead a route in circles.
    graph.paths[43]->setLenght(0);  // a way of no travel time (pair 12, 1)
    MapMiniPathManager routes(graph.points, graph.paths, 1, 2);
    for (int a = 0; a < 34; ++a) {
        // Asks for every ordered pair, so both directions are covered. Only a stronghold paired
        // with itself has no list; the others must end at their target and move along joined
        // pairs.
        for (int b = 0; b < 34; ++b) {
            const auto* hops = routes.GetPointList(graph.points[a].get(), graph.points[b].get(), true);
            if (a == b) {
                EXPECT_EQ(hops, nullptr);
                continue;
            }
            ASSERT_NE(hops, nullptr) << a << " -> " << b;
            EXPECT_EQ(hops->back(), graph.points[b].get());
            // Each hop is a pair of the table.
            int at = a + 1;
            // The list leaves out the starting stronghold, so the position begins at a + 1,
            // counted from 1 as pairPath expects, and moves along with each hop.
            for (const MapPoint* p : *hops) {
                EXPECT_TRUE(pairPath(at, p->Point_Index).has_value()) << at << " -> " << p->Point_Index;
                at = p->Point_Index;
            }
        }
    }
    // Strongholds 12 and 1 are joined by the way that now takes no time, so the route is that
    // single hop.
    EXPECT_EQ(routes.GetPointList(graph.points[11].get(), graph.points[0].get(), true)->size(), 1u);
}

TEST(RouteFinder, PairsAndQuadrants) {
    // The first number is the path and the second tells the directions apart, so 2 to 1 and 1 to 2
    // share path 1 and differ only in the second. Strongholds without a common way give no value.
    EXPECT_EQ(pairPath(2, 1), (std::array<std::uint8_t, 2>{1, 0}));
    EXPECT_EQ(pairPath(1, 2), (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_EQ(pairPath(5, 6), (std::array<std::uint8_t, 2>{5, 1}));
    EXPECT_EQ(pairPath(1, 34), std::nullopt);
    EXPECT_EQ(quadrantOf(21), 0);
    EXPECT_EQ(quadrantOf(24), 0);
    // Quadrants are looked up by position from 0, unlike the pairs above, so 0 is a valid
    // stronghold and 34 lies just past the last one.
    EXPECT_EQ(quadrantOf(0), 2);
    EXPECT_EQ(quadrantOf(34), std::nullopt);
}

}  // namespace
