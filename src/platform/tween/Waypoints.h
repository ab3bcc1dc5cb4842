#pragma once
// Waypoint paths and the mover that walks a node along one: a path is a node whose children,
// in order, are its waypoints; the mover goes from waypoint to waypoint in straight lines at a
// constant speed on scaled time, optionally facing where it goes, and calls back at the end.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace platform::tween {

class WaypointPath : public Component {
    TK_MESSAGES(WaypointPath, Component) {}

public:
    int id = 0;
    // The waypoints' world positions, in child order.
    std::vector<Vec3> points() const;
    // None when the path has no waypoint.
    Node* first() const;
    Node* last() const;
};

// The paths found under a root, by the decimal text of their ids.
class WaypointPaths {
public:
    void registerUnder(Node& root);
    WaypointPath* find(std::string_view idText) const;
    void clear() { m_paths.clear(); }

private:
    std::map<std::string, ComponentRef<WaypointPath>, std::less<>> m_paths;
};

class WaypointMover : public Component {
    TK_MESSAGES(WaypointMover, Component) {}

public:
    float speed = 1;
    bool lookAhead = false;
    std::function<void()> onEnd;

    void setPath(const WaypointPath* path);
    // Starts from the first waypoint; a path of no points ends at once.
    void startMove();
    void stopMove() { m_moving = false; }
    bool moving() const { return m_moving; }

protected:
    void update() override;

private:
    void finish();

    std::vector<Vec3> m_points;
    std::size_t m_next = 0;
    bool m_moving = false;
};

}  // namespace platform::tween
