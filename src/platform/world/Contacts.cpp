/*
 * Finds the overlapping box colliders under a node and reports what changed since the previous
 * step. A step collects the enabled colliders, sweeps them for overlapping pairs, compares these
 * with the remembered pairs and only then sends messages, exits before enters. Pairs are keyed by
 * component address and carry handles that show whether the address still means the same
 * component.
 */
#include "platform/world/Contacts.h"

#include <algorithm>
#include <map>

#include "platform/core/Message.h"
#include "platform/core/Node.h"
#include "platform/world/Physics.h"

namespace platform::world {

// All eight corners are transformed because a rotation can make any of them the outermost; a unit
// cube turned 45 degrees about y spans about 1.41 in x and z.
WorldBox worldBox(const BoxCollider3D& collider) {
    const Node& n = collider.node();
    const Vec3 h{collider.size.x / 2, collider.size.y / 2, collider.size.z / 2};
    WorldBox box{};
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side: 5 (binary 101) is +x, -y, +z.
        const Vec3 local{collider.center.x + ((corner & 1) ? h.x : -h.x), collider.center.y + ((corner & 2) ? h.y : -h.y),
                         collider.center.z + ((corner & 4) ? h.z : -h.z)};
        const Vec3 w = n.transformPoint(local);
        // The first corner seeds the bounds; starting from the zero box would stretch them to the
        // world origin.
        if (first) {
            box.min = box.max = w;
            first = false;
            continue;
        }
        box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y), std::min(box.min.z, w.z)};
        box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y), std::max(box.max.z, w.z)};
    }
    return box;
}

void ContactArea::step() {
    struct Entry {
        BoxCollider3D* collider;
        WorldBox box;
        std::size_t order;  // tree order, which the events follow
    };
    std::vector<Entry> live;
    for (Node* n : node().subtreeBreadthFirst()) {
        if (!n->activeInHierarchy()) continue;
        n->forEachComponent<BoxCollider3D>([&](BoxCollider3D& c) {
            if (c.enabled()) live.push_back({&c, worldBox(c), live.size()});
        });
    }
    // Sweep along x: only boxes whose x ranges meet are compared.
    std::sort(live.begin(), live.end(), [](const Entry& l, const Entry& r) { return l.box.min.x < r.box.min.x; });
    std::vector<std::pair<const Component*, const Component*>> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        // The boxes are sorted by min.x, so the first one starting at or beyond this box's max.x
        // ends the search: all later ones start at least as far along.
        for (std::size_t j = i + 1; j < live.size() && live[j].box.min.x < live[i].box.max.x; ++j) {
            if (&live[i].collider->node() == &live[j].collider->node()) continue;
            if (!live[i].box.overlaps(live[j].box)) continue;
            const Component* a = live[i].collider;
            const Component* b = live[j].collider;
            // Ordering by address gives a pair the same key in every step, whichever box the sweep
            // meets first.
            now.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    // The binary search below needs this order.
    std::sort(now.begin(), now.end());
    std::map<const Component*, std::size_t> order;
    for (const Entry& e : live) order.emplace(e.collider, e.order);
    auto isLive = [&](const Component* c) { return order.count(c) != 0; };
    // A pair's nodes, the earlier in tree order first.
    auto nodes = [&](const Component* a, const Component* b) {
        if (order[b] < order[a]) std::swap(a, b);
        return std::make_pair(a->node().ref(), b->node().ref());
    };
    std::map<Key, Pair> kept;
    std::vector<std::pair<NodeRef, NodeRef>> entered, left;
    for (const auto& [key, p] : m_pairs) {
        const Component* a = p.a.get();
        const Component* b = p.b.get();
        // An address can be reused after its component is gone, so a pair whose handles no longer
        // lead to the key's own pointers is dropped with no exit message.
        if (!a || !b || a != key.first || b != key.second) continue;
        if (std::binary_search(now.begin(), now.end(), key))
            kept.emplace(key, p);
        else if (isLive(a) && isLive(b))
            left.push_back(nodes(a, b));
    }
    for (const auto& key : now) {
        if (kept.count(key)) continue;
        kept.emplace(key, Pair{key.first->ref(), key.second->ref()});
        entered.push_back(nodes(key.first, key.second));
    }
    // Stored before any message goes out, so a handler that calls touching() sees the new state.
    m_pairs = std::move(kept);
    auto tell = [](const std::vector<std::pair<NodeRef, NodeRef>>& pairs, const char* message) {
        for (const auto& [a, b] : pairs) {
            // Both references are looked up again for each message, since an earlier handler may
            // have removed either node.
            if (Node* na = a.get(); na && b.get()) sendMessage(*na, message, b.get());
            if (Node* nb = b.get(); nb && a.get()) sendMessage(*nb, message, a.get());
        }
    };
    tell(left, kExit);
    tell(entered, kEnter);
}

}  // namespace platform::world
