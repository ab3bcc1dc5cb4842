#pragma once
// The texts and small helpers the king-war screens share.

#include <cstdint>
#include <string>

#include "data/tables/ConstDict.h"
#include "framework/widgets/RefSetters.h"
#include "framework/Param.h"
#include "startup/ComponentPrefabManager.h"
#include "platform/core/Component.h"

namespace com::varn::pvp::kingwar {

using com::oru::data::constFormat;
using com::oru::data::constText;
using com::varn::manager::setColor;
using com::varn::manager::setPlayerText;

// The UI component of one fight-log row.
inline constexpr int kFightLogRow = com::varn::manager::Param::KINGWAR_PLAYER_FIGHTLOG;

// Opens the information screen with a kind on a tab.
void openInfo(std::uint8_t kind, int tab);
// Opens another player's profile; one's own id gives the tip when there is one.
void openProfile(std::int32_t userId, int ownTip);

}  // namespace com::varn::pvp::kingwar
