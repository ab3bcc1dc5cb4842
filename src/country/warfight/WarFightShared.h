#pragma once
// What the war's notice, census, ranking and battle screens share: small widget helpers, the
// scene manager while it lives, and the war map's side for these screens.

#include <cstdint>
#include <string>

#include "framework/SceneManager.h"
#include "framework/targets/CountryTargets.h"
#include "framework/widgets/RefSetters.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::country::warfight {

inline manager::SceneManager* scenes() {
    return manager::SceneManager::HasInstance() && !manager::SceneManager::IsQuit() ? manager::SceneManager::Instance() : nullptr;
}

// The open war map as these screens see it; none when the map is closed or offers no such side.
manager::targets::ICountryFightMapWar* openWarMap();

// The player's own user id.
std::int32_t ownUserId();

using com::varn::manager::setActive;
using com::varn::manager::setPlayerText;
using com::varn::manager::setText;
inline void setSprite(const platform::ComponentRef<platform::ui::Sprite>& s, const std::string& name) {
    if (auto* sprite = s.get()) sprite->setSpriteName(name);
}

}  // namespace com::varn::country::warfight
