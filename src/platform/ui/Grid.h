#pragma once
// Layouts that place a node's children: a grid of fixed cells, and a table
// whose columns and rows take the size of their widest and tallest child.
// Both reposition when they start, when asked (at once, or in the next layout
// pass with `repositionNow`), and leave inactive children out when told to.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Grid : public Component {
    TK_MESSAGES(Grid, Component) {}

    // Template fields.
    int arrangement = 0;  // 0 horizontal (fill a row first), 1 vertical
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;  // 0: a single line
    bool sorted = false;  // order children by name
    bool hideInactive = true;
    bool repositionNow = false;
    bool centered = false;  // the cells placed stand centred on the grid's origin

    // Places the children now.
    void reposition();
    // In the next layout pass.
    void requestReposition() { repositionNow = true; }

    // The children placed, in order (what the last reposition used).
    std::vector<Node*> placedChildren() const;

    // What the last reposition placed, in order with each child's place among its siblings,
    // while every child still stands where it was put (none added, removed, moved, shown or
    // hidden since); null otherwise.
    struct Placed {
        Node* node;
        std::size_t sibling;
    };
    const std::vector<Placed>* placement() const;
    // The cell of the n-th placed child (column, row).
    std::pair<int, int> cellOf(std::size_t n) const;

protected:
    void start() override { reposition(); }

private:
    std::vector<Placed> m_placed;
    std::uint32_t m_placedEdits = 0;
    bool m_placedKnown = false;
};

class Table : public Component {
    TK_MESSAGES(Table, Component) {}

    // Template fields.
    int columns = 0;  // 0: one row
    Vec3 padding;      // x between columns, y between rows
    bool sorted = false;
    bool hideInactive = true;
    bool repositionNow = false;

    void reposition();
    void requestReposition() { repositionNow = true; }

protected:
    void start() override { reposition(); }
};

// The nearest grid (else table) on `node` or up to `maxAncestors` above it,
// laid out at once. Returns whether one was found.
bool repositionNearestLayout(Node& node, int maxAncestors);

}  // namespace platform::ui
