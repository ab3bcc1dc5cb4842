#pragma once
// The colours the cross-server screens use; the names their sources use are the king war's.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "pvp/kingwar/KingWarText.h"

namespace com::varn::pvp::cross {

inline constexpr platform::Color kRed{1, 0, 0, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};

}  // namespace com::varn::pvp::cross
