/*
 * Converts points between world space and screen pixels and casts rays from screen points. Each
 * conversion combines the view matrix, which is the override when one is set and otherwise built
 * from the node's pose, with the half extents of the view and the pixel size. Projection and its
 * reverse use the same three inputs, so a point goes there and back unchanged as long as none of
 * them changes in between and, in perspective, its z is not 0.
 */
#include "platform/world/Camera3D.h"

#include <cmath>
#include <numbers>

#include "platform/core/App.h"
#include "platform/core/Scene.h"

namespace platform::world {

Vec3 ViewMatrix::apply(Vec3 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// Reads the matrix by columns, which undoes the rotation only while the 3x3 part is a pure
// rotation; a view with scale in it would not be undone.
Vec3 ViewMatrix::inverseRotate(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

// The translation comes off before the rotation, the reverse of the order in apply().
Vec3 ViewMatrix::inverseApply(Vec3 p) const { return inverseRotate(p - Vec3{m[3], m[7], m[11]}); }

ViewMatrix ViewMatrix::fromPose(Vec3 position, const Quat& rotation) {
    const Quat inv = rotation.inverse();
    const Vec3 x = inv.rotate({1, 0, 0}), y = inv.rotate({0, 1, 0}), z = inv.rotate({0, 0, 1});
    // Columns of the inverse rotation; translation = -R^-1 * position.
    const Vec3 t = -inv.rotate(position);
    ViewMatrix v;
    // The rotated axes are columns but the storage is by rows, hence the interleaving. An
    // unrotated camera at (0, 0, -10) gets t = (0, 0, 10), so the world origin lies 10 in front of
    // it.
    v.m = {x.x, y.x, z.x, t.x, x.y, y.y, z.y, t.y, x.z, y.z, z.z, t.z};
    return v;
}

void Camera3D::setPixelSize(int width, int height) {
    m_width = width;
    m_height = height;
}

int Camera3D::pixelWidth() const {
    // Zero or less means not set; width and height fall back separately.
    if (m_width > 0) return m_width;
    const App* app = scene().app();
    return app ? app->screenWidth() : 1;
}

int Camera3D::pixelHeight() const {
    if (m_height > 0) return m_height;
    const App* app = scene().app();
    return app ? app->screenHeight() : 1;
}

float Camera3D::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

ViewMatrix Camera3D::worldToCameraMatrix() const {
    return m_view ? *m_view : ViewMatrix::fromPose(node().position(), node().rotation());
}

namespace {

// Half extents of the view at distance 1 (perspective) or in world units (orthographic).
struct Frustum {
    float halfW, halfH;
};

}  // namespace

static Frustum frustumOf(const Camera3D& c) {
    // Dividing by 360 rather than 180 gives half the angle in radians: 60 degrees becomes tan(30
    // degrees), about 0.577.
    const float halfH = c.orthographic ? c.orthographicSize
                                       : std::tan(c.fieldOfView * std::numbers::pi_v<float> / 360.0f);
    return {halfH * c.aspect(), halfH};
}

Vec3 Camera3D::WorldToScreenPoint(Vec3 world) const {
    const Vec3 p = worldToCameraMatrix().apply(world);
    const Frustum f = frustumOf(*this);
    float nx, ny;
    // At z == 0 a perspective divide would be by zero, so the point is scaled as if orthographic.
    // A negative z is still divided, which mirrors x and y, so callers must check the returned z
    // before using the pixel position.
    if (orthographic || p.z == 0) {
        nx = f.halfW != 0 ? p.x / f.halfW : 0;
        ny = f.halfH != 0 ? p.y / f.halfH : 0;
    } else {
        nx = f.halfW != 0 ? p.x / (p.z * f.halfW) : 0;
        ny = f.halfH != 0 ? p.y / (p.z * f.halfH) : 0;
    }
    return {(nx + 1) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1) * 0.5f * static_cast<float>(pixelHeight()),
            p.z};
}

Vec3 Camera3D::ScreenToWorldPoint(Vec3 screen) const {
    const Frustum f = frustumOf(*this);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float nx = w > 0 ? screen.x / w * 2 - 1 : 0;
    const float ny = h > 0 ? screen.y / h * 2 - 1 : 0;
    // In perspective the view widens with distance, so the same pixel lies twice as far off axis
    // at twice the z; at z 0 every pixel gives the eye itself.
    const float scale = orthographic ? 1.0f : screen.z;
    const Vec3 cam{nx * f.halfW * scale, ny * f.halfH * scale, screen.z};
    return worldToCameraMatrix().inverseApply(cam);
}

Ray Camera3D::ScreenPointToRay(Vec3 screen) const {
    const ViewMatrix view = worldToCameraMatrix();
    const Frustum f = frustumOf(*this);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float nx = w > 0 ? screen.x / w * 2 - 1 : 0;
    const float ny = h > 0 ? screen.y / h * 2 - 1 : 0;
    if (orthographic) {
        // Orthographic rays are parallel: the pixel moves the origin and leaves the direction
        // alone.
        const Vec3 origin = view.inverseApply({nx * f.halfW, ny * f.halfH, nearClipPlane});
        return {origin, view.inverseRotate({0, 0, 1})};
    }
    // With z fixed at 1 the vector is at least 1 long under a rigid view, so the division below
    // cannot be by zero.
    Vec3 dir = view.inverseRotate({nx * f.halfW, ny * f.halfH, 1});
    const float len = dir.length();
    dir = dir * (1 / len);
    const Vec3 eye = view.inverseApply({0, 0, 0});
    // The near distance is measured along the ray, so away from the screen centre the origin lies
    // a little short of the near plane.
    return {eye + dir * nearClipPlane, dir};
}

}  // namespace platform::world
