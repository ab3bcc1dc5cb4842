#pragma once
// Names the template classes of the king-war screens.

#include "platform/res/ComponentClasses.h"
#include "pvp/kingwar/MatchRow.h"

namespace com::varn::pvp::kingwar {

void registerKingWarClasses(platform::res::ComponentClasses& classes);

// Registers a match row class under its name with the fields every match row's template sets.
template <class T>
platform::res::ClassBuilder<T>& addMatchRow(platform::res::ComponentClasses& classes, const char* name) {
    return classes.add<T>(name)
        .field("labelPlayerName", &T::labelPlayerName)
        .field("labelTargetName", &T::labelTargetName)
        .field("labelButtonName", &T::labelButtonName)
        .field("spritePlayerIcon", &T::spritePlayerIcon)
        .field("spriteTargetIcon", &T::spriteTargetIcon)
        .field("spriteBackground", &T::spriteBackground)
        .field("buttonBet", &T::buttonBet);
}

}  // namespace com::varn::pvp::kingwar
