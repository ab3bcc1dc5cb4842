/*
 * Enters the affairs, store, technology, officer arena and standings components in a class
 * register, each under a text name, with its fields tied to names through member pointers. One
 * function does it all: every add call opens a class and the chained field calls describe it. The
 * compiler checks the member pointers but not the strings, so a misspelt or stale string still
 * builds. Members filled at run time, such as the tab panels of CountryAffairsViewer, are not
 * entered here.
 */
#include "country/affairs/AffairsClasses.h"

#include "country/affairs/CountryAffairs.h"
#include "country/affairs/CountryStore.h"
#include "country/affairs/CountryTechnology.h"
#include "country/affairs/OfficerArena.h"
#include "country/affairs/Standings.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/GeneralWidgets.h"
#include "platform/ui/Controls.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::country {

// The caller owns the register and passes it by reference; nothing is kept here between calls.
// Each string repeats its member's identifier letter for letter, odd spellings included, so a
// rename has to touch both the string and the pointer.
void registerAffairsClasses(platform::res::ComponentClasses& classes) {
    // Both fields are tested for null before use in CountryAffairs.cpp, so a panel without the
    // editor button still shows its text.
    classes.add<CountryAnnouncement>("CountryAnnouncement")
        .field("labelAnnouncement", &CountryAnnouncement::labelAnnouncement)
        .field("buttonEditor", &CountryAnnouncement::buttonEditor);
    // CountryContribution::awake reads panelView to note the starting position and clip, and grid
    // becomes the parent of the ranking rows; with no grid, addRow gives up before making a row.
    classes.add<CountryContribution>("CountryContribution")
        .field("grid", &CountryContribution::grid)
        .field("panelView", &CountryContribution::panelView)
        .field("labelValueHead", &CountryContribution::labelValueHead);
    // Order inside the two lists carries meaning: an entry's place in navipaneItems becomes its
    // tab index, and countryButtons[0] and countryButtons[1] get different captions.
    // ShowHighLightBtn does nothing unless countryButtons has exactly two entries.
    classes.add<CountryAffairsViewer>("CountryAffairsViewer")
        .field("navipaneItems", &CountryAffairsViewer::navipaneItems)
        .field("countryButtons", &CountryAffairsViewer::countryButtons)
        .field("labelCountryResourse", &CountryAffairsViewer::labelCountryResourse)
        .field("labelPlayerResourse", &CountryAffairsViewer::labelPlayerResourse)
        .field("playerResourseFrame", &CountryAffairsViewer::playerResourseFrame)
        .field("spriteBanner", &CountryAffairsViewer::spriteBanner);
    // labelButtonMoneys and labelPrices are parallel lists: place i in both shows entry i of the
    // same donation tier, so their order must match. A shorter labelPrices is tolerated.
    classes.add<CountryDonationViewer>("CountryDonationViewer")
        .field("labelButtonMoneys", &CountryDonationViewer::labelButtonMoneys)
        .field("labelPrices", &CountryDonationViewer::labelPrices)
        .field("labelMoney", &CountryDonationViewer::labelMoney)
        .field("spriteMoneyIcon", &CountryDonationViewer::spriteMoneyIcon);
    classes.add<CountryStoreItem>("CountryStoreItem")
        .field("spriteIcon", &CountryStoreItem::spriteIcon)
        .field("labelName", &CountryStoreItem::labelName)
        .field("spriteTags", &CountryStoreItem::spriteTags)
        .field("labelDown", &CountryStoreItem::labelDown)
        .field("spriteOldMoneyType", &CountryStoreItem::spriteOldMoneyType)
        .field("labelOldMoneyTag", &CountryStoreItem::labelOldMoneyTag)
        .field("labelOldMoney", &CountryStoreItem::labelOldMoney)
        .field("labelOldMoneyLine", &CountryStoreItem::labelOldMoneyLine)
        .field("spriteNowMoneyType", &CountryStoreItem::spriteNowMoneyType)
        .field("labelNowMoneyTag", &CountryStoreItem::labelNowMoneyTag)
        .field("labelNowMoney", &CountryStoreItem::labelNowMoney)
        .field("buttonBuy", &CountryStoreItem::buttonBuy);
    classes.add<CountryStore>("CountryStore")
        .field("rowTemplate", &CountryStore::rowTemplate)
        .field("grid", &CountryStore::grid);
    classes.add<CountryTechnologyItem>("CountryTechnologyItem")
        .field("technologyStar", &CountryTechnologyItem::technologyStar)
        .field("technologySlider", &CountryTechnologyItem::technologySlider)
        .field("labelTechnologyTime", &CountryTechnologyItem::labelTechnologyTime)
        .field("labelTechnologyName", &CountryTechnologyItem::labelTechnologyName)
        .field("labelTechnologyDesc", &CountryTechnologyItem::labelTechnologyDesc)
        .field("spriteTechnologyIcon", &CountryTechnologyItem::spriteTechnologyIcon)
        .field("buttonPress", &CountryTechnologyItem::buttonPress)
        .field("spriteBtnBG", &CountryTechnologyItem::spriteBtnBG)
        .field("labelBtnBG", &CountryTechnologyItem::labelBtnBG)
        .field("spriteFinished", &CountryTechnologyItem::spriteFinished)
        .field("labelOpenNext", &CountryTechnologyItem::labelOpenNext)
        .field("labelTechnologyLevel", &CountryTechnologyItem::labelTechnologyLevel);
    classes.add<CountryTechnology>("CountryTechnology")
        .field("rowTemplate", &CountryTechnology::rowTemplate)
        .field("grid", &CountryTechnology::grid);

    // The class is spelled Arean while the viewer below uses Arena; the string follows the class,
    // so the two spellings must not be mixed.
    classes.add<CountryOfficeAreanItem>("CountryOfficeAreanItem")
        .field("labelName", &CountryOfficeAreanItem::labelName)
        .field("spriteIcon", &CountryOfficeAreanItem::spriteIcon)
        .field("labelOffice", &CountryOfficeAreanItem::labelOffice)
        .field("objVacant", &CountryOfficeAreanItem::objVacant)
        .field("objTake", &CountryOfficeAreanItem::objTake);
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

    // CountryContribution builds its ranking rows from this class too, one for each entry of the
    // answer.
    classes.add<StandingRankDetailItem>("StandingRankDetailItem")
        .field("labelRanks", &StandingRankDetailItem::labelRanks)
        .field("spriteBackground", &StandingRankDetailItem::spriteBackground);
    // Has the same two field names as StandingRankDetailItem, but the pointers belong to
    // SkillNumItem, so a block copied from there needs its type and pointers changed.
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
    // Differs from StandingViewScript in having no gridRank entry; the other four names are the
    // same.
    classes.add<StandingWorldScript>("StandingWorldScript")
        .field("labelRank", &StandingWorldScript::labelRank)
        .field("mlabelRank3", &StandingWorldScript::mlabelRank3)
        .field("gridRankListDetail", &StandingWorldScript::gridRankListDetail)
        .field("mPanel", &StandingWorldScript::mPanel);
}

}  // namespace com::varn::country
