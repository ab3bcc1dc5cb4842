#pragma once
// Keeps a UI widget over a 3D node: each late update the target's point (plus an offset in
// world units) goes through the game camera to the screen and back into UI units. Off screen
// or behind the camera the follower is not visible: the widgets on its node are switched off
// until the target shows again.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace platform::ui {
class UISystem;
}

namespace platform::world {

class Camera3D;

class FollowTarget : public Component {
    TK_MESSAGES(FollowTarget, Component) {}

    NodeRef target;
    Vec3 offset;
    ComponentHandle gameCamera;  // a Camera3D
    ui::UISystem* uiSystem = nullptr;
    bool disableIfInvisible = true;

    bool isVisible() const { return m_visible; }
    // Places the widget now.
    void UpdatePosition();

protected:
    void lateUpdate() override { UpdatePosition(); }

private:
    void setVisible(bool visible);
    bool m_visible = true;
};

}  // namespace platform::world
