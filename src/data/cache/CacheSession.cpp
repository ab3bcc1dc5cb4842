/*
 * Clears the caches in place, one after another, without replacing the manager objects.
 * PlayerManager goes last, so an observer that FriendManager notifies about its emptied lists runs
 * before the player store has been cleared.
 */
#include "data/cache/CacheSession.h"

#include "data/cache/CDTimeManager.h"
#include "data/cache/FriendManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/MessageManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"

namespace com::varn::data::cache {

void ClearSessionCaches() {
    package::PackageManager::instance().ClearSession();
    task::TaskManager::instance().ClearSession();
    general::GeneralManager::instance().ClearSession();
    CDTimeManager::instance().ClearSession();
    FriendManager::instance().ClearSession();
    MessageManager::instance().ClearSession();
    GameCache::ClearSession();
    PlayerManager::instance().ClearSession();
}

}  // namespace com::varn::data::cache
