#pragma once
// The top of a UI tree: one design (manual) height, and so one scale factor
// from UI units to screen pixels. Cameras and widgets live below it.

#include "platform/core/Component.h"

namespace platform::ui {

class UISystem;

class UIRoot : public Component {
    TK_MESSAGES(UIRoot, Component) {}

    // Template fields.
    int manualHeight = 800;

    int activeHeight() const { return manualHeight > 0 ? manualHeight : 800; }
    void setManualHeight(int h) { manualHeight = h; }
    // UI units per screen pixel.
    float pixelSizeAdjustment(int screenHeight) const;

    UISystem* system() const { return m_system; }

private:
    friend class UISystem;
    UISystem* m_system = nullptr;
};

// A UI camera: draws the widgets on the layers of its culling mask, in order
// of depth, and turns touches on the layers of its event mask into events.
class UICamera : public Component {
    TK_MESSAGES(UICamera, Component) {}

    // Template fields.
    float depth = 0;
    int cullingMask = -1;  // all layers
    int eventMask = -1;
    float orthographicSize = 1;

    void setDepth(float d) { depth = d; }
    std::uint32_t culling() const { return static_cast<std::uint32_t>(cullingMask); }
    std::uint32_t events() const { return static_cast<std::uint32_t>(eventMask); }
    void setCullingMask(std::uint32_t m) { cullingMask = static_cast<int>(m); }
    void setEventMask(std::uint32_t m) { eventMask = static_cast<int>(m); }
};

}  // namespace platform::ui
