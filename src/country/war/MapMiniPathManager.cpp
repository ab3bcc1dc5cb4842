/*
 * Finds the shortest route between every ordered pair of points in a weighted graph and stores the
 * answers in the points themselves. Paths hang on their end points through AddPath; building the
 * manager runs InitPath, which fills a matrix of best lengths and then unrolls it into lists of
 * paths and points per source. The lookups only read those lists. Points and paths are shared with
 * the caller, so a changed length leaves the routes as they were until InitPath runs again.
 */
#include "country/war/MapMiniPathManager.h"

#include <cstdio>

namespace com::varn::country::war {

MapPoint::MapPoint(std::string m_name, int index, int vestingId, int pointId)
    : Point_Name(std::move(m_name)), Point_Index(index), VestingId(vestingId), Point_Id(pointId) {}

void MapPoint::AddPath(MapPath* m_path) {
    // Dropping null here lets the searches below dereference every entry without a check.
    if (m_path) m_PathList.push_back(m_path);
}

float MapPoint::GetLenghtToPoint(const MapPoint& m_point) const {
    float length = -1;
    for (MapPath* path : m_PathList) {
        const MapPoint* other = path->GetAn0therPoint(*this);
        if (other && other->Point_Index == m_point.Point_Index) length = path->Lenght();
    }
    return length;
}

MapPath* MapPoint::GetDirPathToPoint(const MapPoint& m_point) const {
    for (MapPath* path : m_PathList)
        if (path->GetAn0therPoint(*this) == &m_point) return path;
    return nullptr;
}

MapPath::MapPath(std::string m_name, float m_lenght, std::uint8_t index)
    : M_Path_Index(index), m_Name(std::move(m_name)), m_Lenght(m_lenght) {}

// The buffer just fits the longest 32-bit int: 4 letters, 11 characters and the terminator. 7
// gives Path07, 123 gives Path123.
std::string MapPath::nameFor(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "Path%02d", index);
    return buf;
}

void MapPath::SetMapPoint(MapPoint* m_point01, MapPoint* m_point02) {
    m_Point01 = m_point01;
    m_Point02 = m_point02;
}

MapPoint* MapPath::GetAn0therPoint(const MapPoint& m_point) const {
    if (m_Point01 && m_Point01->Point_Index == m_point.Point_Index) return m_Point02;
    if (m_Point02 && m_Point02->Point_Index == m_point.Point_Index) return m_Point01;
    return nullptr;
}

MapMiniPathManager::MapMiniPathManager(std::vector<std::shared_ptr<MapPoint>> m_pointList,
                                       std::vector<std::shared_ptr<MapPath>> m_pathList, int attackId, int defenderID)
    : m_pointListPlayer(std::move(m_pointList)), m_pathList(std::move(m_pathList)), m_attackId(attackId),
      m_defenderID(defenderID) {
    // The points must already carry their paths, since weights are read from each point's own list
    // and not from m_pathList.
    InitPath();
}

void MapMiniPathManager::InitPath() {
    m_matrix = UpdatePointData(m_attackId);
    CreatePath(m_matrix);
}

void MapMiniPathManager::UpdatePointVesting(int playerClanId, int pointIndex,
                                            const std::vector<std::shared_ptr<MapPoint>>& tempList) {
    for (const auto& p : tempList) {
        if (p && p->Point_Index == pointIndex) {
            // No weight depends on the holder, so the routes need no new computation after this.
            p->VestingId = playerClanId;
            return;
        }
    }
}

// Shortest routes from every source, settling the nearest unsettled target first. A cell of -1
// has no route; the diagonal is the point itself. A path of length 0 is a route like any other
// (its far end is reached at no cost), so only -1 and the diagonal are left out.
MapMiniPathManager::Matrix MapMiniPathManager::UpdatePointData(int) const {
    const std::size_t n = m_pointListPlayer.size();
    Matrix m(n, std::vector<LenghtV2>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            LenghtV2& cell = m[i][j];
            if (i == j) {
                cell.m_Value = 0;
                continue;
            }
            const float w = m_pointListPlayer[i]->GetLenghtToPoint(*m_pointListPlayer[j]);
            if (w < 0) continue;
            cell.m_Value = w;
            // The length was matched by index, the path by object. Without a direct path the cell
            // goes back to -1, so a cell with a length off the diagonal always has a route too.
            if (MapPath* direct = m_pointListPlayer[i]->GetDirPathToPoint(*m_pointListPlayer[j]))
                cell.m_MapPath = {direct};
            else
                cell.m_Value = -1;
        }
    }
    // Row i is the search from source i. With A-B 2, B-C 3 and A-C 10, row A starts as 0, 2, 10; B
    // is settled first, and C then drops to 2 + 3 = 5 with the route A-B, B-C.
    for (std::size_t i = 0; i < n; ++i) {
        for (;;) {
            std::size_t a = n;
            for (std::size_t j = 0; j < n; ++j) {
                const LenghtV2& c = m[i][j];
                if (j == i || c.m_Value < 0 || c.m_Check) continue;
                if (a == n || c.m_Value < m[i][a].m_Value) a = j;
            }
            if (a == n) break;
            // Settling is final because negative lengths were left out above: a detour through a
            // later point can't be shorter.
            m[i][a].m_Check = true;
            const float d = m[i][a].m_Value;
            for (std::size_t j = 0; j < n; ++j) {
                if (j == a || j == i) continue;
                // Row a is complete when a is below i and may hold only direct paths when a is
                // above i. Both describe real routes, so either can extend the one to a.
                const LenghtV2& via = m[a][j];
                if (via.m_Value < 0) continue;
                const float length = d + via.m_Value;
                LenghtV2& cell = m[i][j];
                if (cell.m_Value < 0 || length < cell.m_Value) {
                    cell.m_Value = length;
                    std::vector<MapPath*> route = m[i][a].m_MapPath;
                    route.insert(route.end(), via.m_MapPath.begin(), via.m_MapPath.end());
                    cell.m_MapPath = std::move(route);
                }
            }
        }
    }
    return m;
}

void MapMiniPathManager::CreatePath(const Matrix& tempList) {
    const std::size_t n = m_pointListPlayer.size();
    for (std::size_t i = 0; i < n; ++i) {
        MapPoint& source = *m_pointListPlayer[i];
        source.m_MiniPathList.clear();
        source.m_MiniPointList.clear();
        for (std::size_t j = 0; j < n; ++j) {
            const MapPoint* target = m_pointListPlayer[j].get();
            const auto& route = tempList[i][j].m_MapPath;
            // Stored even when empty, so GetPathList answers an unreachable target with an empty
            // list while GetPointList answers null.
            source.m_MiniPathList[target] = route;
            if (route.empty()) continue;
            auto& points = source.m_MiniPointList[target];
            MapPoint* current = &source;
            for (MapPath* path : route) {
                // A path has no direction of its own, so its far end depends on where the walk
                // stands: A-B seen from A gives B, then B-C seen from B gives C.
                if (MapPoint* next = path->GetAn0therPoint(*current)) {
                    points.push_back(next);
                    current = next;
                }
            }
        }
    }
}

const MapPoint* MapMiniPathManager::own(const MapPoint* p) const {
    for (const auto& q : m_pointListPlayer)
        if (q.get() == p) return p;
    return nullptr;
}

const std::vector<MapPath*>* MapMiniPathManager::GetPathList(const MapPoint* m_point01, const MapPoint* m_point02,
                                                             bool) const {
    if (!m_point01 || !m_point02) return nullptr;
    const MapPoint* source = own(m_point01);
    if (!source) return nullptr;
    auto it = source->m_MiniPathList.find(m_point02);
    // The result points into the source's map, which InitPath clears, so it must be fetched again
    // after a new computation.
    return it == source->m_MiniPathList.end() ? nullptr : &it->second;
}

const std::vector<MapPoint*>* MapMiniPathManager::GetPointList(const MapPoint* m_point01, const MapPoint* m_point02,
                                                               bool) const {
    if (!m_point01 || !m_point02) return nullptr;
    const MapPoint* source = own(m_point01);
    if (!source) return nullptr;
    auto it = source->m_MiniPointList.find(m_point02);
    return it == source->m_MiniPointList.end() ? nullptr : &it->second;
}

}  // namespace com::varn::country::war
