/*
 * Finds the open war map through the scene manager, giving null when no manager is alive or the
 * cast fails, and reads the user id from the player cache.
 */
#include "country/warfight/WarFightShared.h"

#include "data/cache/PlayerManager.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::country::warfight {

manager::targets::ICountryFightMapWar* openWarMap() {
    auto* sm = scenes();
    return sm ? dynamic_cast<manager::targets::ICountryFightMapWar*>(sm->getSceneViewer(screens::kWarMap)) : nullptr;
}

std::int32_t ownUserId() {
    return data::cache::PropertyAsInt32(data::cache::PlayerManager::instance().GetProperty(data::cache::Property::user_id));
}

}  // namespace com::varn::country::warfight
