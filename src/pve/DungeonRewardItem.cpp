/*
 * Runs the base row's set-up and teardown first, then shows a named icon or closes the row's
 * highlight, where -1 means none.
 */
#include "pve/DungeonRewardItem.h"

#include "framework/SceneManager.h"

namespace com::varn::pve {

void DungeonRewardItem::SetItemInfo(const std::string& iconName, const std::string& text, int hightId_) {
    RewardRow::SetItemInfo(iconName, text, hightId_);
    if (icon && !iconName.empty()) icon->node().setActive(true);
}

void DungeonRewardItem::onDestroy() {
    RewardRow::onDestroy();
    if (hightId != -1) manager::SceneManager::closeHightLight(hightId);
}

}  // namespace com::varn::pve
