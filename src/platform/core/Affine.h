/*
 * Holds a pose as p' = m * p + t, with vectors as columns. Poses are built from position, rotation
 * and scale, chained with the product to go from child to parent space, and inverted to go back.
 * linear() leaves the translation out and suits directions; apply() adds it and suits points.
 */
#pragma once
// A rotation-and-scale matrix plus a translation: a node's pose relative to the world.

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

struct Affine {
    float m[3][3];
    Vec3 t;

    // Each column is the image of one scaled axis, so scale acts first, then rotation, then
    // translation.
    static Affine trs(Vec3 pos, Quat rot, Vec3 scale) {
        Affine a{};
        Vec3 cx = rot.rotate({scale.x, 0, 0});
        Vec3 cy = rot.rotate({0, scale.y, 0});
        Vec3 cz = rot.rotate({0, 0, scale.z});
        a.m[0][0] = cx.x, a.m[1][0] = cx.y, a.m[2][0] = cx.z;
        a.m[0][1] = cy.x, a.m[1][1] = cy.y, a.m[2][1] = cy.z;
        a.m[0][2] = cz.x, a.m[1][2] = cz.y, a.m[2][2] = cz.z;
        a.t = pos;
        return a;
    }
    Vec3 linear(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vec3 apply(Vec3 v) const { return linear(v) + t; }
    // The right operand acts first: (a * b).apply(v) equals a.apply(b.apply(v)), up to rounding.
    Affine operator*(const Affine& o) const {
        Affine r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        r.t = apply(o.t);
        return r;
    }
    // Inverse; a degenerate matrix (a zero scale) gives the translation's inverse only.
    Affine inverse() const {
        Affine r{};
        float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        // A uniform scale of 0.001 has a determinant near 1e-9 and is still inverted.
        if (std::fabs(det) < 1e-12f) {
            r.m[0][0] = r.m[1][1] = r.m[2][2] = 1;
            r.t = -t;
            return r;
        }
        float inv = 1.0f / det;
        r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
        r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
        r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
        r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
        r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
        r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
        r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
        r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
        r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
        // Needs r.m complete, since the offset is taken back through the inverse matrix. With
        // scale 2 and t = (4, 0, 0), r.t is (-2, 0, 0), so the point (4, 0, 0) returns to the
        // origin.
        r.t = -r.linear(t);
        return r;
    }
};

} // namespace platform
