#pragma once
// The fog of a scene's 3D view: off by default; in linear mode a surface at distance d from
// the camera takes the fog colour by (d - start) / (end - start), clamped to 0..1.

#include "platform/core/Math.h"

namespace platform {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    FogMode mode = FogMode::Linear;
    float start = 0;
    float end = 300;

    // How much of the fog colour a point at `distance` takes (0 when off). Only the linear
    // mode is drawn; the other modes count as linear.
    float amount(float distance) const;
};

}  // namespace platform
