/*
 * Projects the target through the camera, switches the follower's visibility by the result and,
 * when on screen, moves the node there.
 */
#include "platform/world/FollowTarget.h"

#include "platform/ui/UISystem.h"
#include "platform/ui/Widget.h"
#include "platform/world/Camera3D.h"

namespace platform::world {

void FollowTarget::setVisible(bool visible) {
    // Widgets are touched only when visibility changes, not on every update.
    if (visible == m_visible) return;
    m_visible = visible;
    if (!disableIfInvisible) return;
    for (ui::Widget* w : node().getComponents<ui::Widget>()) w->setEnabled(visible);
}

void FollowTarget::UpdatePosition() {
    Node* t = target.get();
    auto* cam = dynamic_cast<Camera3D*>(gameCamera.get());
    if (t == nullptr || cam == nullptr || uiSystem == nullptr) return;
    const Vec3 s = cam->WorldToScreenPoint(t->position() + offset);
    const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
    const bool onScreen = s.z > 0 && s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h;
    setVisible(onScreen);
    if (!onScreen) return;
    // Camera pixels count y from the bottom, so y is flipped here: 100 on a 600 high screen
    // becomes 500.
    const Vec3 at = uiSystem->screenToWorld({s.x, h - s.y});
    node().setPosition({at.x, at.y, node().position().z});
}

}  // namespace platform::world
