/*
 * Moves its node against each drag by the delta, holding x within 346 and y within 286 either side
 * of 0.
 */
#include "country/war/CaneraMove.h"

#include <algorithm>

#include "country/war/WarMapHost.h"

namespace com::varn::country::war {

void CaneraMove::OnDrag(std::shared_ptr<platform::ui::Vec2> delta) {
    if (!delta || !MapView || !MapView->viewMoveInit()) return;
    const platform::Vec3 p = node().localPosition();
    node().setLocalPosition({std::clamp(p.x - delta->x, -kMaxX, kMaxX), std::clamp(p.y - delta->y, -kMaxY, kMaxY), p.z});
}

}  // namespace com::varn::country::war
