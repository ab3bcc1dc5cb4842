#pragma once
// The template classes of the battle field's playback.

namespace platform::res {
class ComponentClasses;
}

namespace com::oru::fight {

void registerBattleCoreClasses(platform::res::ComponentClasses& classes);

}  // namespace com::oru::fight
