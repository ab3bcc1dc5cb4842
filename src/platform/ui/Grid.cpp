/*
 * Places a node's children in rows and columns, with y falling from one row to the next. Grid and
 * Table take their children from the same filter and sort, then set local positions while keeping
 * each child's z. Grid also remembers what it placed along with the node's edit count, so that
 * placement() can tell whether the record still holds. Table measures every child before it moves
 * one, because a cell's size depends on its whole column and row.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

namespace platform::ui {

namespace {
std::vector<Node*> layoutChildren(const Node& parent, bool sorted, bool hideInactive) {
    std::vector<Node*> list;
    for (Node* c : parent.children()) {
        if (c->isDestroying()) continue;
        if (hideInactive && !c->activeSelf()) continue;
        list.push_back(c);
    }
    // A stable sort, so children whose names compare equal stay in sibling order.
    if (sorted)
        std::stable_sort(list.begin(), list.end(),
                         [](const Node* a, const Node* b) { return Node::nameLess(a->name(), b->name()); });
    return list;
}
}  // namespace

std::vector<Node*> Grid::placedChildren() const { return layoutChildren(node(), sorted, hideInactive); }

// Mirrors the fill order of reposition(). With maxPerLine 3, child 5 is at column 2, row 1 when
// horizontal and at column 1, row 2 when vertical.
std::pair<int, int> Grid::cellOf(std::size_t n) const {
    const int i = static_cast<int>(n);
    if (maxPerLine <= 0) return arrangement == 0 ? std::pair{i, 0} : std::pair{0, i};
    return arrangement == 0 ? std::pair{i % maxPerLine, i / maxPerLine} : std::pair{i / maxPerLine, i % maxPerLine};
}

const std::vector<Grid::Placed>* Grid::placement() const {
    return m_placedKnown && m_placedEdits == node().childEdits() ? &m_placed : nullptr;
}

void Grid::reposition() {
    repositionNow = false;
    const auto list = placedChildren();
    m_placed.clear();
    m_placed.reserve(list.size());
    {
        // Pairs of node and sibling index, sorted by pointer, let each placed child find its index
        // by binary search. Searching with index 0 lands on the child's own pair, as no index is
        // lower.
        std::vector<std::pair<const Node*, std::size_t>> order;
        order.reserve(node().childCount());
        for (std::size_t i = 0; i < node().childCount(); ++i) order.emplace_back(node().child(i), i);
        std::sort(order.begin(), order.end());
        for (Node* c : list) {
            auto it = std::lower_bound(order.begin(), order.end(), std::pair<const Node*, std::size_t>{c, 0});
            m_placed.push_back({c, it->second});
        }
    }
    float left = 0, top = 0;
    if (centered && !list.empty()) {
        const int n = static_cast<int>(list.size());
        const int along = maxPerLine > 0 ? std::min(n, maxPerLine) : n;
        // Rounds up: 5 children at 3 per line need 2 lines. With horizontal 200 by 200 cells, left
        // is then -200 and top 100, which centres the block on the origin.
        const int across = (n + along - 1) / along;
        const int cols = arrangement == 0 ? along : across;
        const int rows = arrangement == 0 ? across : along;
        left = -cellWidth * static_cast<float>(cols - 1) / 2;
        top = cellHeight * static_cast<float>(rows - 1) / 2;
    }
    int x = 0, y = 0;
    for (Node* c : list) {
        const float z = c->localPosition().z;
        c->setLocalPosition({left + cellWidth * x, top - cellHeight * y, z});
        if (arrangement == 0) {
            if (++x >= maxPerLine && maxPerLine > 0) x = 0, ++y;
        } else {
            if (++y >= maxPerLine && maxPerLine > 0) y = 0, ++x;
        }
    }
    // Read after the loop, so the moves made above do not make the new record look outdated.
    m_placedEdits = node().childEdits();
    m_placedKnown = true;
}

void Table::reposition() {
    repositionNow = false;
    const auto list = layoutChildren(node(), sorted, hideInactive);
    // At least one column even with no children, since the count is a divisor below.
    const int cols = columns > 0 ? columns : std::max<int>(1, static_cast<int>(list.size()));
    const int rows = list.empty() ? 0 : (static_cast<int>(list.size()) + cols - 1) / cols;
    std::vector<Bounds> bounds;
    bounds.reserve(list.size());
    for (Node* c : list) {
        // The child's extent in the table's units, relative to the child's origin.
        Bounds b = subtreeBounds(node(), *c);
        const Vec3 at = c->localPosition();
        // A child at x 10 that spans 0 to 40 gets minX -10 and maxX 30.
        if (b.valid) b = {b.minX - at.x, b.minY - at.y, b.maxX - at.x, b.maxY - at.y, true};
        else b.add(0, 0);
        bounds.push_back(b);
    }
    std::vector<float> colW(cols, 0), rowH(rows, 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        colW[col] = std::max(colW[col], bounds[i].width());
        rowH[row] = std::max(rowH[row], bounds[i].height());
    }
    float y = 0;
    for (int row = 0; row < rows; ++row) {
        float x = 0;
        for (int col = 0; col < cols; ++col) {
            const std::size_t i = static_cast<std::size_t>(row) * cols + col;
            if (i >= list.size()) break;
            // The child's own top left corner goes to the cell's top left corner.
            const Bounds& b = bounds[i];
            const float z = list[i]->localPosition().z;
            // Subtracting minX and maxY puts the child's visible corner, not its origin, at the
            // padded cell corner. With minX -10 the origin lands 10 to the right of it.
            list[i]->setLocalPosition({x + padding.x - b.minX, y - padding.y - b.maxY, z});
            x += colW[col] + padding.x * 2;
        }
        y -= rowH[row] + padding.y * 2;
    }
}

// A grid within range wins even when a table is closer.
bool repositionNearestLayout(Node& node, int maxAncestors) {
    if (auto* g = node.findInParents<Grid>(maxAncestors)) {
        g->reposition();
        return true;
    }
    if (auto* t = node.findInParents<Table>(maxAncestors)) {
        t->reposition();
        return true;
    }
    return false;
}

}  // namespace platform::ui
