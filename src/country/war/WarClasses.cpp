/*
 * Ties the names used in templates to the war map's component classes and to the members that
 * templates fill. Each statement adds one class under a text name and chains its fields as pairs
 * of a key and a pointer to member. The compiler checks the member but not the spelling of the
 * key, so renaming a member here leaves the template's key as it is.
 */
#include "country/war/WarClasses.h"

#include "country/war/CaneraMove.h"
#include "country/war/CountryFightMapPlayer.h"
#include "country/war/CountryFightMapViewer.h"
#include "country/war/CountryFightPath.h"
#include "country/war/CountryFightStronghold.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::country::war {

// All results go into the registry passed in; nothing is kept here. The fields must stay
// accessible from outside their classes, because this free function takes their addresses.
void registerCountryWarClasses(platform::res::ComponentClasses& classes) {
    // The index, MParnt, IsSelfPoint and PointFightEffect are not bound, so a template can't
    // supply them through these keys. vA, vD and vT have starting values in the class, with vA and
    // vD mirrored at x -60 and 60.
    classes.add<CountryFightStronghold>("CountryFightStronghold")
        .field("spriteBuild", &CountryFightStronghold::spriteBuild)
        .field("spriteBanner", &CountryFightStronghold::spriteBanner)
        .field("spriteUp", &CountryFightStronghold::spriteUp)
        .field("labelPointName", &CountryFightStronghold::labelPointName)
        .field("labelPointPlayerNumA", &CountryFightStronghold::labelPointPlayerNumA)
        .field("labelPointPlayerNumD", &CountryFightStronghold::labelPointPlayerNumD)
        .field("tranVs", &CountryFightStronghold::tranVs)
        .field("tranHead", &CountryFightStronghold::tranHead)
        .field("sliderPointHp", &CountryFightStronghold::sliderPointHp)
        .field("vA", &CountryFightStronghold::vA)
        .field("vD", &CountryFightStronghold::vD)
        .field("vT", &CountryFightStronghold::vT);
    // functionButtons is bound as a whole list under one key, and the menu expects at least three
    // entries in it. Its host, stronghold index and flags are left out, as they belong to one
    // opening of the menu.
    classes.add<CountryStrongholdMenu>("CountryStrongholdMenu")
        .field("functionButtons", &CountryStrongholdMenu::functionButtons)
        .field("buttonGo", &CountryStrongholdMenu::buttonGo)
        .field("spriteBack", &CountryStrongholdMenu::spriteBack);
    // Bound by name alone, with no field for a template to fill.
    classes.add<CountryFightPath>("CountryFightPath");
    classes.add<CaneraMove>("CaneraMove").field("boyT", &CaneraMove::boyT);
    // Two keys differ from their members: FightMain fills fightMainNode and viewMoveInit fills
    // viewMoveInitFlag. Templates must use the key, not the member's name.
    classes.add<CountryFightMapViewer>("CountryFightMapViewer")
        .field("draggablePanel", &CountryFightMapViewer::draggablePanel)
        .field("maxW", &CountryFightMapViewer::maxW)
        .field("maxH", &CountryFightMapViewer::maxH)
        .field("FightMain", &CountryFightMapViewer::fightMainNode)
        .field("transStronghold", &CountryFightMapViewer::transStronghold)
        .field("objPathFightEffect", &CountryFightMapViewer::objPathFightEffect)
        .field("objPointFightEffect", &CountryFightMapViewer::objPointFightEffect)
        .field("viewTipTrans", &CountryFightMapViewer::viewTipTrans)
        .field("viewMoveInit", &CountryFightMapViewer::viewMoveInitFlag)
        .field("boxButton", &CountryFightMapViewer::boxButton)
        .field("transLine", &CountryFightMapViewer::transLine)
        .field("tranCountryTip", &CountryFightMapViewer::tranCountryTip)
        .field("UILable_kill_Item_Num", &CountryFightMapViewer::UILable_kill_Item_Num)
        .field("frameMax", &CountryFightMapViewer::frameMax)
        .field("PathManager", &CountryFightMapViewer::PathManager)
        .field("player", &CountryFightMapViewer::player)
        .field("prfabMenu", &CountryFightMapViewer::prfabMenu)
        .field("upgradeParnt", &CountryFightMapViewer::upgradeParnt)
        .field("sliderUpgrade", &CountryFightMapViewer::sliderUpgrade);
    classes.add<CountryFightMapPlayerOffice>("CountryFightMapPlayerOffice")
        .field("labelName", &CountryFightMapPlayerOffice::labelName)
        .field("labelKill", &CountryFightMapPlayerOffice::labelKill)
        .field("spriteIcon", &CountryFightMapPlayerOffice::spriteIcon)
        .field("spriteBack", &CountryFightMapPlayerOffice::spriteBack)
        .field("tG", &CountryFightMapPlayerOffice::tG);
    // A separate entry from CountryFightMapPlayerOffice above: each name has its own set of keys,
    // and neither statement takes over fields from the other.
    classes.add<CountryFightMapPlayer>("CountryFightMapPlayer")
        .field("AM", &CountryFightMapPlayer::AM)
        .field("spriteYun", &CountryFightMapPlayer::spriteYun)
        .field("spritePlayer", &CountryFightMapPlayer::spritePlayer)
        .field("headParent", &CountryFightMapPlayer::headParent);
}

}  // namespace com::varn::country::war
