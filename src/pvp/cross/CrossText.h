#pragma once
// The colours and shared helpers the cross-server screens use.

#include <cstdint>
#include <string>

#include "data/tables/ConstDict.h"
#include "framework/widgets/RefSetters.h"
#include "platform/core/Component.h"

namespace com::varn::pvp::cross {

using com::oru::data::constFormat;
using com::oru::data::constText;
using com::varn::manager::setColor;
using com::varn::manager::setPlayerText;

inline constexpr platform::Color kRed{1, 0, 0, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};

}  // namespace com::varn::pvp::cross
