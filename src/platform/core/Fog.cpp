/*
 * Ramps fog linearly between two distances: 150 in a range of 0 to 300 gives 0.5.
 */
#include "platform/core/Fog.h"

#include <algorithm>

namespace platform {

float Fog::amount(float distance) const {
    if (!enabled) return 0;
    // An empty or reversed range cannot be divided by, so fog becomes a step at end.
    if (end <= start) return distance >= end ? 1.0f : 0.0f;
    return std::clamp((distance - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace platform
