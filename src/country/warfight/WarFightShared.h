#pragma once
// What the war's notice, census, ranking and battle screens share: small widget helpers, the
// scene manager while it lives, and the war map's side for these screens.

#include <cstdint>
#include <string>

#include "framework/SceneManager.h"
#include "framework/targets/CountryTargets.h"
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

template <class T>
void setActive(const platform::ComponentRef<T>& c, bool on) {
    if (T* comp = c.get()) comp->node().setActive(on);
}
inline void setActive(const platform::NodeRef& n, bool on) {
    if (platform::Node* node = n.get()) node->setActive(on);
}
inline void setText(const platform::ComponentRef<platform::ui::Label>& l, const std::string& text) {
    if (auto* label = l.get()) label->setText(text);
}
// A name a player chose: shown as typed, colour tags included, never read as mark-up.
inline void setPlayerText(const platform::ComponentRef<platform::ui::Label>& l, const std::string& text) {
    if (auto* label = l.get()) {
        label->markup = false;
        label->setText(text);
    }
}
inline void setSprite(const platform::ComponentRef<platform::ui::Sprite>& s, const std::string& name) {
    if (auto* sprite = s.get()) sprite->setSpriteName(name);
}

}  // namespace com::varn::country::warfight
