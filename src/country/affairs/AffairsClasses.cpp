#include "country/affairs/AffairsClasses.h"

#include "country/affairs/OfficerArena.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::country {

void registerAffairsClasses(platform::res::ComponentClasses& classes) {
    classes.add<CountryOfficeAreanItem>("CountryOfficeAreanItem")
        .field("labelName", &CountryOfficeAreanItem::labelName)
        .field("spriteIcon", &CountryOfficeAreanItem::spriteIcon)
        .field("labelOffice", &CountryOfficeAreanItem::labelOffice);
    classes.add<OfficerArenaViewer>("OfficerArenaViewer")
        .field("labelSelfOfficeerInfo", &OfficerArenaViewer::labelSelfOfficeerInfo)
        .field("spriteCountryBanner", &OfficerArenaViewer::spriteCountryBanner)
        .field("draggablePanel", &OfficerArenaViewer::draggablePanel)
        .field("grid", &OfficerArenaViewer::grid)
        .field("boxMask", &OfficerArenaViewer::boxMask)
        .field("prefabItem", &OfficerArenaViewer::prefabItem);
    classes.add<OfficerArenaPlayerViewer>("OfficerArenaPlayerViewer")
        .field("spritePlayerIcon", &OfficerArenaPlayerViewer::spritePlayerIcon)
        .field("labelPlayerName", &OfficerArenaPlayerViewer::labelPlayerName)
        .field("labelRanking", &OfficerArenaPlayerViewer::labelRanking)
        .field("labelOfficerName", &OfficerArenaPlayerViewer::labelOfficerName)
        .field("labelOfficerPrice", &OfficerArenaPlayerViewer::labelOfficerPrice)
        .field("buttonChallenge", &OfficerArenaPlayerViewer::buttonChallenge);
}

}  // namespace com::varn::country
