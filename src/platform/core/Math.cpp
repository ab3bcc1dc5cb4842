/*
 * Implements the quaternion side of the transform maths, with degrees at the interface and radians
 * inside. Products apply the right factor first, which is how fromEuler gets its z, x, y order,
 * and toEuler undoes exactly that order through rotation matrix entries. The formulas of toEuler
 * and rotate hold for unit quaternions only; normalized restores that length after rounding.
 */
#include "platform/core/Math.h"

#include <numbers>

namespace platform {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Maps an angle into [0, 360): -90 becomes 270 and 725 becomes 5. Values within 1e-4 below 360
// become 0, so rounding noise around zero does not show up as nearly a full turn.
float wrapDegrees(float d) {
    float r = std::fmod(d, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

}  // namespace

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    float len = axis.length();
    if (len == 0) return {};
    float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length lets callers pass an axis that is not of unit length: (0, 2, 0) with
    // 90 degrees gives y = 0.7071. A zero axis has returned the identity above.
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 d) {
    return axisAngle({0, 1, 0}, d.y) * axisAngle({1, 0, 0}, d.x) * axisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::toEuler() const {
    // Rotation matrix entries that the z-x-y order needs.
    float m00 = 1 - 2 * (y * y + z * z);
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float ex, ey, ez;
    // m12 is minus the sine of the x angle. Near 90 or -90 degrees, y and z turn about the same
    // line and cannot be told apart, so z is set to 0 and y takes the whole turn.
    if (std::fabs(m12) > 0.99999f) {
        ex = m12 < 0 ? 90.0f : -90.0f;
        ey = std::atan2(-m20, m00) * kRadToDeg;
        ez = 0;
    } else {
        ex = std::asin(-m12) * kRadToDeg;
        ey = std::atan2(m02, m22) * kRadToDeg;
        ez = std::atan2(m10, m11) * kRadToDeg;
    }
    return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    // v' = q v q^-1, expanded.
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0) return {};
    return {x / n, y / n, z / n, w / n};
}

bool nearlyEqual(const Quat& a, const Quat& b, float eps) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1.0f) <= eps;
}

}  // namespace platform
