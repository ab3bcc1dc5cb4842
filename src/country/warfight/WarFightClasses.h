#pragma once
// Makes the classes of the war's notice, census, ranking, scores and stronghold battle known
// to templates.

namespace platform::res {
class ComponentClasses;
}

namespace com::varn::country::warfight {

void registerWarFightClasses(platform::res::ComponentClasses& classes);

}  // namespace com::varn::country::warfight
