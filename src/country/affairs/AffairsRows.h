#pragma once
// The row lists of the affairs tabs: rows beyond the answer's count go, the grid lays out what
// is left, and the rows slide in from the right.

#include <cstddef>
#include <vector>

#include "framework/Utils.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/ui/Grid.h"

namespace com::varn::country {

template <class Row>
void trimAndSlideIn(std::vector<platform::ComponentRef<Row>>& itemList, std::size_t count, platform::ui::Grid& grid,
                    float fromX, float seconds, float delayStep) {
    while (itemList.size() > count) {
        if (auto* row = itemList.back().get()) {
            row->node().setActive(false);
            row->node().destroyNow();
        }
        itemList.pop_back();
    }
    grid.reposition();
    std::vector<platform::Node*> rows;
    for (auto& ref : itemList)
        if (auto* row = ref.get()) rows.push_back(&row->node());
    com::varn::manager::Utils::TweenInScreen(rows, true, fromX, seconds, delayStep);
}

}  // namespace com::varn::country
