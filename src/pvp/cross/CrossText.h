#pragma once
// The colours and small helpers the cross-server screens share; the names their sources use are
// the king war's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "pvp/kingwar/KingWarText.h"

namespace com::oru::data {
class ScenePrefabItem;
}

namespace com::varn::pvp::cross {

inline constexpr platform::Color kRed{1, 0, 0, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};

// Shows or hides the node of a reference, when it has one.
void show(const platform::NodeRef& ref, bool on);
void show(const std::vector<platform::NodeRef>& refs, bool on);
// Shows again the screen of that id, when it is loaded.
void showAgain(int id);
// The player's own id across the servers.
std::int64_t ownLongId();
// The profile of a player of another server, without its follow button.
void openCrossProfile(std::int64_t userId);
// The help popup, without its ask panel, with the help text of a row of the screen table;
// nothing when there is no row or it has no help.
void openHelp(const std::shared_ptr<com::oru::data::ScenePrefabItem>& row);

}  // namespace com::varn::pvp::cross
