#pragma once
// Dragging on the war map moves its view against the finger, within the map's bounds.

#include <memory>

#include "framework/widgets/DragDropItems.h"
#include "platform/core/Handle.h"

namespace com::varn::country::war {

class WarMapHost;

class CaneraMove : public com::varn::manager::DraggableItem {
    TK_MESSAGES(CaneraMove, com::varn::manager::DraggableItem) { t.on("OnDrag", &CaneraMove::OnDrag); }

    static constexpr float kMaxX = 346;
    static constexpr float kMaxY = 286;

    // Template fields.
    platform::NodeRef boyT;

    WarMapHost* MapView = nullptr;

    void OnDrag(std::shared_ptr<platform::ui::Vec2> delta);
};

}  // namespace com::varn::country::war
