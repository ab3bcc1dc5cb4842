/*
 * Packs the outcome of a point event into one integer award and sends it to the server, returns to
 * the enemy screen, and counts dice icons in a range that fits one byte of that award.
 */
#include "pve/DungeonEvent.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/tables/VipManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"

namespace com::varn::pve {

using data::cache::GameCache;

namespace {
constexpr std::uint8_t kEventRequest = 9;
}

void sendDungeonEvent(std::int32_t generalId, DungeonEventKind kind, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    io::RequestFactory::SendDungeonEventRequest(kEventRequest, GameCache::CurrentDungeonId, generalId,
                                                GameCache::dungeonMapID, true, 0, true,
                                                manager::Utils::GetIntData(static_cast<std::uint8_t>(kind), b, c, d));
}

void openDungeonPoint() {
    if (auto* sm = manager::SceneManager::Instance())
        sm->loadScene(screens::inMode(screens::kDungeonGeneral5, GameCache::IsIOSChkMode));
}

int diceIconCount() {
    const auto& icons = scene::dungeonMap::EventManager::instance().GetDiceIcon();
    // A missing icon table counts as 0. The clamp runs before the cast to int, so 300 icons give
    // 255.
    return icons ? static_cast<int>(std::min<std::size_t>(icons->size(), 255)) : 0;
}

}  // namespace com::varn::pve
