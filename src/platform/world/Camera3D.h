#pragma once
// A game camera for the 3D view. Camera space: x right, y up, +z forward (the node's
// forward). Screen points are pixels with the origin at the bottom left and y up; their z is
// the distance in front of the camera. Perspective (vertical field of view) or orthographic
// (half height in world units).

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace platform::world {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 point(float distance) const { return origin + direction * distance; }
};

// A rigid transform from world to camera space, as a row-major 3x4 (rotation, translation).
struct ViewMatrix {
    std::array<float, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    Vec3 apply(Vec3 p) const;
    // The world position and direction of camera-space ones (the transpose of the rotation).
    Vec3 inverseApply(Vec3 p) const;
    Vec3 inverseRotate(Vec3 d) const;
    // The view of a camera standing at `position` with `rotation`.
    static ViewMatrix fromPose(Vec3 position, const Quat& rotation);
};

class Camera3D : public Component {
    TK_MESSAGES(Camera3D, Component) {}

    // Template fields.
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    float depth = 0;
    int cullingMask = -1;  // all layers

    std::uint32_t culling() const { return static_cast<std::uint32_t>(cullingMask); }
    void setCullingMask(std::uint32_t m) { cullingMask = static_cast<int>(m); }
    bool sees(int layer) const { return layer >= 0 && layer < 32 && (culling() >> layer & 1u) != 0; }

    // The screen in pixels; the app's screen unless set.
    void setPixelSize(int width, int height);
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The view: the node's pose, unless overridden (a shake moves the view without moving
    // the node); reset goes back to the node's pose.
    ViewMatrix worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const ViewMatrix& view) { m_view = view; }
    void resetWorldToCameraMatrix() { m_view.reset(); }
    bool viewOverridden() const { return m_view.has_value(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The ray from the camera through a screen point (z is ignored).
    Ray ScreenPointToRay(Vec3 screen) const;

private:
    std::optional<ViewMatrix> m_view;
    int m_width = 0, m_height = 0;
};

}  // namespace platform::world
