#pragma once
// Critically damped smoothing towards a goal, with the velocity kept by the caller, a
// smoothing time (roughly the time to reach the goal), no speed limit and an explicit time
// step; and the rotation that looks along a direction.

#include "platform/core/Math.h"

namespace platform::world {

// One step of `current` towards `target`; never overshoots the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// The same for angles in degrees, taking the shorter way across 360.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// The signed shortest turn from `from` to `to`, in (-180, 180].
float deltaAngle(float from, float to);

// The rotation whose forward (+z) is `forward` and whose up lies in the plane of `forward`
// and `up`. A zero `forward` gives the identity; an `up` along `forward` picks another up.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace platform::world
