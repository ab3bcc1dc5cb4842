#pragma once
// Routes between the strongholds of the war map: one point per stronghold, one path per pair of
// joined strongholds weighted by its travel time; the shortest route between every ordered pair
// is computed once, when the manager is built, and later queries are look-ups.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace com::varn::country::war {

class MapPath;

// One stronghold of the route graph.
class MapPoint {
public:
    MapPoint(std::string m_name, int index, int vestingId, int pointId);

    std::string Point_Name;
    // 1-based position of the stronghold in the map's list; points compare by it.
    int Point_Index = 0;
    // The side holding the stronghold when the point was built; the routes do not read it.
    int VestingId = 0;
    bool IsCanUse = false;
    int Point_Id = 0;

    // The paths touching this point, in the order they were added.
    const std::vector<MapPath*>& PathList() const { return m_PathList; }
    void AddPath(MapPath* m_path);

    // The route to a target in walking order, and the points reached after each hop (the last
    // one is the target). Every target has a route entry (empty for the point itself and for
    // points out of reach); only targets reached by at least one hop have a point list.
    const std::map<const MapPoint*, std::vector<MapPath*>>& MiniPathList() const { return m_MiniPathList; }
    const std::map<const MapPoint*, std::vector<MapPoint*>>& MiniPointList() const { return m_MiniPointList; }

    // The weight of the direct path to a point (the last matching path wins), -1 when none.
    float GetLenghtToPoint(const MapPoint& m_point) const;
    // The first path whose other end is that point, or null.
    MapPath* GetDirPathToPoint(const MapPoint& m_point) const;

private:
    friend class MapMiniPathManager;
    std::vector<MapPath*> m_PathList;
    std::map<const MapPoint*, std::vector<MapPath*>> m_MiniPathList;
    std::map<const MapPoint*, std::vector<MapPoint*>> m_MiniPointList;
};

// One undirected path between two points.
class MapPath {
public:
    MapPath(std::string m_name, float m_lenght, std::uint8_t index);

    // "Path" and the 0-based number, two digits at least: Path00 ... Path49.
    static std::string nameFor(int index);

    MapPoint* m_Point01 = nullptr;
    MapPoint* m_Point02 = nullptr;
    std::uint8_t M_Path_Index = 0;
    int M_Path_Dir = 0;

    const std::string& Name() const { return m_Name; }
    float Lenght() const { return m_Lenght; }
    void setLenght(float value) { m_Lenght = value; }

    void SetMapPoint(MapPoint* m_point01, MapPoint* m_point02);
    // The far end seen from a point (matched by index), or null when the point is neither end.
    MapPoint* GetAn0therPoint(const MapPoint& m_point) const;

private:
    std::string m_Name;
    float m_Lenght = 0;
};

// The routes of one war map.
class MapMiniPathManager {
public:
    // One cell of the work matrix: the best length known (-1 none), whether it is settled, and
    // the route that gives it.
    struct LenghtV2 {
        float m_Value = -1;
        bool m_Check = false;
        std::vector<MapPath*> m_MapPath;
    };
    using Matrix = std::vector<std::vector<LenghtV2>>;

    // Computes every route at once; the points and paths are shared with the caller.
    MapMiniPathManager(std::vector<std::shared_ptr<MapPoint>> m_pointList,
                       std::vector<std::shared_ptr<MapPath>> m_pathList, int attackId, int defenderID);

    // Computes the routes again from the current path lengths.
    void InitPath();
    // Gives the point of that index in the list the side.
    static void UpdatePointVesting(int playerClanId, int pointIndex, const std::vector<std::shared_ptr<MapPoint>>& tempList);

    // The route from one point of this manager to another; null when either is null or is not
    // one of this manager's points (compared as objects), or the target has no entry.
    const std::vector<MapPath*>* GetPathList(const MapPoint* m_point01, const MapPoint* m_point02, bool IsPlayer) const;
    // The points reached after each hop; null as above, and for the source itself and points
    // out of reach.
    const std::vector<MapPoint*>* GetPointList(const MapPoint* m_point01, const MapPoint* m_point02, bool IsPlayer) const;

    const std::vector<std::shared_ptr<MapPoint>>& pointListPlayer() const { return m_pointListPlayer; }
    const std::vector<std::shared_ptr<MapPath>>& pathList() const { return m_pathList; }
    int attackId() const { return m_attackId; }
    int defenderID() const { return m_defenderID; }
    // The work matrix of the last computation (n × n over the points).
    const Matrix& matrix() const { return m_matrix; }

private:
    Matrix UpdatePointData(int playerCladId) const;
    void CreatePath(const Matrix& tempList);
    const MapPoint* own(const MapPoint* p) const;

    std::vector<std::shared_ptr<MapPoint>> m_pointListPlayer;
    std::vector<std::shared_ptr<MapPath>> m_pathList;
    int m_attackId = 0;
    int m_defenderID = 0;
    Matrix m_matrix;
};

}  // namespace com::varn::country::war
