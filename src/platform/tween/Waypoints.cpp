/*
 * Turns a path node's children into points, looks paths up by id text and moves a node along the
 * points. A mover needs setPath and then startMove; from there update spends each frame's distance
 * until the points run out, and finish reports the end.
 */
#include "platform/tween/Waypoints.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace platform::tween {

std::vector<Vec3> WaypointPath::points() const {
    std::vector<Vec3> out;
    for (Node* c : node().children()) out.push_back(c->position());
    return out;
}

Node* WaypointPath::first() const {
    auto kids = node().children();
    return kids.empty() ? nullptr : kids.front();
}

Node* WaypointPath::last() const {
    auto kids = node().children();
    return kids.empty() ? nullptr : kids.back();
}

void WaypointPaths::registerUnder(Node& root) {
    // When two paths share an id, the one visited later replaces the earlier.
    for (WaypointPath* p : root.getComponentsInChildren<WaypointPath>(true)) m_paths[std::to_string(p->id)] = p;
}

WaypointPath* WaypointPaths::find(std::string_view idText) const {
    auto it = m_paths.find(idText);
    return it == m_paths.end() ? nullptr : it->second.get();
}

// Copies the positions as they are now, so waypoints moved afterwards do not alter the route. A
// null path leaves no points.
void WaypointMover::setPath(const WaypointPath* path) { m_points = path ? path->points() : std::vector<Vec3>{}; }

void WaypointMover::startMove() {
    m_next = 0;
    m_moving = true;
    if (m_points.empty()) {
        finish();
        return;
    }
    node().setPosition(m_points[0]);
    m_next = 1;
    if (m_next >= m_points.size()) finish();
}

void WaypointMover::finish() {
    // Cleared before the callback, which may start the next move from inside; the copy lets it
    // replace onEnd as well.
    m_moving = false;
    if (onEnd) {
        auto cb = onEnd;
        cb();
    }
}

void WaypointMover::update() {
    if (!m_moving) return;
    float budget = static_cast<float>(clock().deltaTime()) * speed;
    // Written so that NaN is refused too. The mover stays in its moving state and goes on once
    // speed is positive.
    if (!(speed > 0)) return;
    while (m_next < m_points.size()) {
        const Vec3 at = node().position();
        const Vec3 to = m_points[m_next];
        const Vec3 d = to - at;
        const float len = d.length();
        if (lookAhead && len > 1e-6f) {
            // Yaw is measured from +z towards +x: a direction of (1, 0, 0) gives 90 degrees.
            // Height differences do not tilt the node.
            const float yaw = std::atan2(d.x, d.z) * 57.29578f;
            node().setEulerAngles({0, yaw, 0});
        }
        if (len > budget) {
            node().setPosition(at + d * (budget / len));
            return;
        }
        node().setPosition(to);
        // What is left carries over to the next segment, so corners cost no time. With a budget of
        // 1 and a waypoint 0.4 away, 0.6 remains for the next one.
        budget -= len;
        ++m_next;
    }
    finish();
}

}  // namespace platform::tween
