#pragma once
// Contact events between box colliders: a ContactArea watches the colliders on the active
// nodes of its subtree and, after every frame's updates, tells the two nodes of a pair when
// their boxes begin to overlap ("OnContactEnter" with the other node) and when they part
// ("OnContactExit"). Boxes are compared by their bounds in world space, so a turned box counts
// as the axis-aligned box around it; boxes that only touch at a face do not overlap. Events
// go out pair by pair, the node that comes first in the subtree (breadth first) told first.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform::world {

class BoxCollider3D;

// World-space bounds of a collider's box.
struct WorldBox {
    Vec3 min, max;
    bool overlaps(const WorldBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z &&
               o.min.z < max.z;
    }
};
WorldBox worldBox(const BoxCollider3D& collider);

class ContactArea : public Component {
    TK_MESSAGES(ContactArea, Component) {}

    static constexpr const char* kEnter = "OnContactEnter";
    static constexpr const char* kExit = "OnContactExit";

    // Tests the colliders now and sends the events of what changed; the frame does this after
    // its updates.
    void step();
    // Pairs overlapping since the last step.
    std::size_t touching() const { return m_pairs.size(); }

protected:
    void lateUpdate() override { step(); }

private:
    using Key = std::pair<const Component*, const Component*>;
    struct Pair {
        ComponentHandle a, b;
    };
    std::map<Key, Pair> m_pairs;
};

}  // namespace platform::world
