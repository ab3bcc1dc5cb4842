#pragma once
// The texts and small helpers the king-war screens share.

#include <cstdint>
#include <string>

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/RefSetters.h"
#include "net/RequestFactory.h"
#include "startup/ComponentPrefabManager.h"
#include "platform/core/Component.h"

// The names the sources of the king-war and the cross-server screens use.
namespace com::varn::pvp {

using com::oru::data::constFormat;
using com::oru::data::constText;
using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::setColor;
using com::varn::manager::setPlayerText;
using com::varn::manager::Utils;

}  // namespace com::varn::pvp

namespace com::varn::pvp::kingwar {

// The UI component of one fight-log row.
inline constexpr int kFightLogRow = com::varn::manager::Param::KINGWAR_PLAYER_FIGHTLOG;

// Opens the information screen with a kind on a tab.
void openInfo(std::uint8_t kind, int tab);
// Opens another player's profile; one's own id gives the tip when there is one.
void openProfile(std::int32_t userId, int ownTip);
// Lets the player drag the panel's contents by the node: a collider fitted to its widgets and a
// drag handle, each added once.
void makeDraggable(platform::Node& node);

}  // namespace com::varn::pvp::kingwar
