/*
 * Steps the smoothing helpers at 30 frames per second and checks the values they return. The
 * velocity is state the caller keeps between steps: each run starts its own variable at 0 and
 * passes that same one every frame. Look rotations are checked by rotating the forward and up
 * axes.
 */
#include <gtest/gtest.h>

#include "platform/world/Smoothing.h"

using namespace platform;
using namespace platform::world;

TEST(Smoothing, ApproachesWithoutOvershootAndStopsOnTheGoal) {
    float v = 0, x = 0;
    float last = 0;
    for (int i = 0; i < 300; ++i) {
        x = smoothDamp(x, 10, v, 0.5f, 1.0f / 30);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, last);
        last = x;
    }
    EXPECT_NEAR(x, 10, 1e-3);
    // A tiny smoothing time arrives within a frame or two.
    float v2 = 0;
    float y = smoothDamp(0, 5, v2, 0.001f, 1.0f / 30);
    y = smoothDamp(y, 5, v2, 0.001f, 1.0f / 30);
    EXPECT_NEAR(y, 5, 0.01);
    // A step of 0 changes nothing.
    float v3 = 0;
    EXPECT_EQ(smoothDamp(3, 5, v3, 0.1f, 0), 3);
}

TEST(Smoothing, AngleTakesTheShorterWay) {
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
    float v = 0;
    const float a = smoothDampAngle(350, 10, v, 0.2f, 1.0f / 30);
    EXPECT_GT(a, 350);  // went up across 360, not down through 180
    float b = 350;
    for (int i = 0; i < 200; ++i) b = smoothDampAngle(b, 10, v, 0.2f, 1.0f / 30);
    // The angle is not wrapped back into one turn: 10 degrees is reached as 350 + 20 = 370.
    EXPECT_NEAR(b, 370, 1e-2);
}

TEST(Smoothing, LookRotationPointsForwardAlongTheDirection) {
    const Vec3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, -1, 1}, {-3, 2, -5}, {0, 1, 0}};
    for (Vec3 d : dirs) {
        const Quat q = lookRotation(d);
        const Vec3 f = q.rotate({0, 0, 1});
        const float l = d.length();
        EXPECT_TRUE(nearlyEqual(f, d * (1 / l), 1e-4f)) << d.x << "," << d.y << "," << d.z;
        // A direction within about 8 degrees of vertical skips the check: for {0, 1, 0} the
        // rotated up axis lies flat and its y is about 0.
        if (std::fabs(d.y) < l * 0.99f) {
            EXPECT_GT(q.rotate({0, 1, 0}).y, 0);  // stays upright
        }
    }
}
