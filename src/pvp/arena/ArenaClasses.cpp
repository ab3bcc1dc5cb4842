/*
 * Binds string names to the classes of the arena screen and its heroes ranking, and to the members
 * that a template fills in. Both names and member pointers are fixed at compile time, so
 * registering needs no instance of a class. One call enters the two screens together with the
 * cards, log lines and rows they create.
 */
#include "pvp/arena/ArenaClasses.h"

#include "platform/res/ComponentClasses.h"
#include "pvp/arena/ArenaHeroesScript.h"
#include "pvp/arena/ArenaViewScript.h"

namespace com::varn::pvp::arena {

// Each field string repeats its member's name exactly. Renaming a member therefore means changing
// the string and the templates that use it as well.
void registerArenaClasses(platform::res::ComponentClasses& classes) {
    classes.add<ArenaViewScript>("ArenaViewScript")
        .field("labelRankInfo", &ArenaViewScript::labelRankInfo)
        .field("labelPlayerGold", &ArenaViewScript::labelPlayerGold)
        .field("labelPlayerRank", &ArenaViewScript::labelPlayerRank)
        .field("labelPlayerFightNum", &ArenaViewScript::labelPlayerFightNum)
        .field("CDItem", &ArenaViewScript::CDItem)
        .field("grid", &ArenaViewScript::grid)
        .field("gridFight", &ArenaViewScript::gridFight)
        .field("prfabsPlayer", &ArenaViewScript::prfabsPlayer)
        .field("prfabsFightLog", &ArenaViewScript::prfabsFightLog)
        .field("panelDrag", &ArenaViewScript::panelDrag);
    // Only members set from the template are listed; the response a card shows is given to it by
    // code at run time.
    classes.add<ArenaPlayerInfoScript>("ArenaPlayerInfoScript")
        .field("labelLevel", &ArenaPlayerInfoScript::labelLevel)
        .field("labelName", &ArenaPlayerInfoScript::labelName)
        .field("labelRank", &ArenaPlayerInfoScript::labelRank)
        .field("spriteHeadIcon", &ArenaPlayerInfoScript::spriteHeadIcon)
        .field("spriteBackground", &ArenaPlayerInfoScript::spriteBackground)
        .field("labelOfficel", &ArenaPlayerInfoScript::labelOfficel)
        .field("buttonFight", &ArenaPlayerInfoScript::buttonFight);
    classes.add<ArenaFightInfoScript>("ArenaFightInfoScript").field("labelText", &ArenaFightInfoScript::labelText);
    // herosInfoPrefabs has a default path in its class, unlike the grid reference beside it.
    classes.add<ArenaHeroesScript>("ArenaHeroesScript")
        .field("grid", &ArenaHeroesScript::grid)
        .field("herosInfoPrefabs", &ArenaHeroesScript::herosInfoPrefabs);
    classes.add<HeroesInfoScript>("HeroesInfoScript")
        .field("labelLv", &HeroesInfoScript::labelLv)
        .field("labelName", &HeroesInfoScript::labelName)
        .field("labelMoney", &HeroesInfoScript::labelMoney)
        .field("labelShengW", &HeroesInfoScript::labelShengW)
        .field("labelRank", &HeroesInfoScript::labelRank)
        .field("spriteLv", &HeroesInfoScript::spriteLv);
}

}  // namespace com::varn::pvp::arena
