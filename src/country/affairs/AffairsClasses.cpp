#include "country/affairs/AffairsClasses.h"

#include "country/affairs/OfficerArena.h"
#include "country/affairs/Standings.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/Controls.h"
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

    classes.add<StandingRankDetailItem>("StandingRankDetailItem")
        .field("labelRanks", &StandingRankDetailItem::labelRanks)
        .field("spriteBackground", &StandingRankDetailItem::spriteBackground);
    classes.add<SkillNumItem>("SkillNumItem")
        .field("labelRanks", &SkillNumItem::labelRanks)
        .field("spriteBackground", &SkillNumItem::spriteBackground);
    classes.add<StandingItem>("StandingItem")
        .field("labelRankName", &StandingItem::labelRankName)
        .field("checkBox", &StandingItem::checkBox);
    classes.add<StandingViewScript>("StandingViewScript")
        .field("labelRank", &StandingViewScript::labelRank)
        .field("mlabelRank3", &StandingViewScript::mlabelRank3)
        .field("gridRank", &StandingViewScript::gridRank)
        .field("gridRankListDetail", &StandingViewScript::gridRankListDetail)
        .field("mPanel", &StandingViewScript::mPanel);
    classes.add<StandingWorldScript>("StandingWorldScript")
        .field("labelRank", &StandingWorldScript::labelRank)
        .field("mlabelRank3", &StandingWorldScript::mlabelRank3)
        .field("gridRankListDetail", &StandingWorldScript::gridRankListDetail)
        .field("mPanel", &StandingWorldScript::mPanel);
}

}  // namespace com::varn::country
