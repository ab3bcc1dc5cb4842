#pragma once
// The colours and small helpers the cross-server screens share; the names their sources use are
// the king war's.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "pvp/kingwar/KingWarText.h"

namespace com::varn::manager {
class SceneViewer;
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
// The help popup with the help text of the screen's own table row, without its ask panel;
// nothing when the row has none.
void openHelp(const manager::SceneViewer& screen);

}  // namespace com::varn::pvp::cross
