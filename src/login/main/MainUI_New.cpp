/*
 * Opens the screens the reduced HUD leads to, using a review-mode id where one applies.
 */
#include "login/main/MainUI_New.h"

#include "data/cache/GameCache.h"
#include "data/cache/TaskManager.h"
#include "game/MainHooks.h"

namespace com::varn::manager::mainui {

void MainUI_New::openTaskScreen(std::uint8_t questType) {
    // Stored before the load starts, so the choice is already in place when the screen comes up.
    com::varn::data::cache::task::TaskManager::instance().navipaneIndex = questType;
    MainHooks::scene().loadScene(screens::reviewId(screens::kTask));
}

void MainUI_New::open(int id, bool reviewVariant) {
    const bool review = reviewVariant && com::varn::data::cache::GameCache::IsIOSChkMode;
    MainHooks::scene().loadScene(screens::inMode(id, review));
}

}  // namespace com::varn::manager::mainui
