/*
 * Ties the component classes of the country screens to the text keys under which a registry knows
 * them and their template fields. registerCountryClasses makes one add call per class and chains a
 * field call for each member it exposes, pairing a key with a pointer to member. No component is
 * created here, and the caller owns the registry. The screens' own code reads the members later,
 * for example as bounds, delays or label targets. A member left out of a chain keeps its
 * initialiser from the class until code assigns it.
 */
#include "country/CountryClasses.h"

#include "country/CountryBaYe.h"
#include "country/CountryDungeon.h"
#include "country/CountryElection.h"
#include "country/CountryEntrance.h"
#include "country/CountryViewer.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::country {

// The compiler checks the pointer to member but not the text beside it. Renaming a member
// therefore leaves its key as it was, and a mistyped key still compiles. Keep the key spelled as
// the template data has it, odd spellings included.
void registerCountryClasses(platform::res::ComponentClasses& classes) {
    // The four sC_ values together form the colour OnSelection gives to the banner that loses the
    // choice. countFontTime is the delay before each step of the typed award text.
    classes.add<CountryEntranceView>("CountryEntranceView")
        .field("sC_r", &CountryEntranceView::sC_r)
        .field("sC_g", &CountryEntranceView::sC_g)
        .field("sC_b", &CountryEntranceView::sC_b)
        .field("sC_a", &CountryEntranceView::sC_a)
        .field("objCountryTip", &CountryEntranceView::objCountryTip)
        .field("spriteBanners", &CountryEntranceView::spriteBanners)
        .field("labelCountryAward", &CountryEntranceView::labelCountryAward)
        .field("tweenButton", &CountryEntranceView::tweenButton)
        .field("countFontTime", &CountryEntranceView::countFontTime);
    // str_award, str_contribute and d_key are not bound here, so the sentences on a candidate's
    // entry come from the initialisers in the header. addTipTime spaces the vote animations, 0.2 s
    // apart by default.
    classes.add<CountryElectionPlayer>("CountryElectionPlayer")
        .field("labelPlayerVote", &CountryElectionPlayer::labelPlayerVote)
        .field("labelPlayerName", &CountryElectionPlayer::labelPlayerName)
        .field("labelAward", &CountryElectionPlayer::labelAward)
        .field("labelWeekResources", &CountryElectionPlayer::labelWeekResources)
        .field("labelDeclaration", &CountryElectionPlayer::labelDeclaration)
        .field("texturePlayer", &CountryElectionPlayer::texturePlayer)
        .field("inputEditor", &CountryElectionPlayer::inputEditor)
        .field("labelTip", &CountryElectionPlayer::labelTip)
        .field("buttonVote", &CountryElectionPlayer::buttonVote)
        .field("addTipTime", &CountryElectionPlayer::addTipTime);
    // Keys belong to their class: labelTip is a list of labels here but a single label in
    // CountryElectionPlayer. vX is the step from one candidate to the next along x.
    classes.add<CountryElectionViewer>("CountryElectionViewer")
        .field("labelTip", &CountryElectionViewer::labelTip)
        .field("labelTitle", &CountryElectionViewer::labelTitle)
        .field("vX", &CountryElectionViewer::vX)
        .field("grid", &CountryElectionViewer::grid);
    classes.add<CountryPlayer>("CountryPlayer")
        .field("labelName1", &CountryPlayer::labelName1)
        .field("labelName2", &CountryPlayer::labelName2)
        .field("labelName3", &CountryPlayer::labelName3)
        .field("spritePlayer", &CountryPlayer::spritePlayer)
        .field("objEffect", &CountryPlayer::objEffect)
        .field("roleRoot", &CountryPlayer::roleRoot)
        .field("delayAlpha", &CountryPlayer::delayAlpha)
        .field("durationAlpha", &CountryPlayer::durationAlpha);
    classes.add<CountryInfo>("CountryInfo")
        .field("countryNum", &CountryInfo::countryNum)
        .field("labelCountryData", &CountryInfo::labelCountryData)
        .field("spriteBanner", &CountryInfo::spriteBanner)
        .field("playerGuoWang", &CountryInfo::playerGuoWang)
        .field("playerWangHou", &CountryInfo::playerWangHou)
        .field("playerChengXiang", &CountryInfo::playerChengXiang)
        .field("players", &CountryInfo::players);
    classes.add<CountryDetail>("CountryDetail")
        .field("panelCountry", &CountryDetail::panelCountry)
        .field("mElectiontimelbl", &CountryDetail::mElectiontimelbl)
        .field("labelFightName", &CountryDetail::labelFightName)
        .field("functionButtons", &CountryDetail::functionButtons)
        .field("spriteTempCountryBanner", &CountryDetail::spriteTempCountryBanner)
        .field("atg", &CountryDetail::atg);
    classes.add<CountryMenu>("CountryMenu").field("buttonBack", &CountryMenu::buttonBack);
    classes.add<CountryInput>("CountryInput")
        .field("inputTxt", &CountryInput::inputTxt)
        .field("labelTitle", &CountryInput::labelTitle)
        .field("twennMove", &CountryInput::twennMove);
    classes.add<CountryViewer>("CountryViewer").field("transCountry", &CountryViewer::transCountry);
    // progressText and progress are parallel lists: GetPercent uses one bar number for both, so
    // their entries must stand in the same order. clickInterval is the least time in seconds
    // between two attacks.
    classes.add<CountryDungeonView>("CountryDungeonView")
        .field("tranCitys", &CountryDungeonView::tranCitys)
        .field("progressText", &CountryDungeonView::progressText)
        .field("progress", &CountryDungeonView::progress)
        .field("clickInterval", &CountryDungeonView::clickInterval);
    // The patterns S_Templete1 and S_Templete2 are not bound, so a change to their wording belongs
    // in the class.
    classes.add<CountryBaYePlayer>("CountryBaYePlayer")
        .field("labelName", &CountryBaYePlayer::labelName)
        .field("labelCountry", &CountryBaYePlayer::labelCountry)
        .field("spriteEmpty", &CountryBaYePlayer::spriteEmpty)
        .field("objParticle", &CountryBaYePlayer::objParticle)
        .field("roleRoot", &CountryBaYePlayer::roleRoot);
    classes.add<CountryBaYeViewer>("CountryBaYeViewer")
        .field("labelInfo", &CountryBaYeViewer::labelInfo)
        .field("players", &CountryBaYeViewer::players);
    // The reward fields are lists, so the number of reward places comes from the bound data and
    // not from the class.
    classes.add<CountyIntroduceViewScript>("CountyIntroduceViewScript")
        .field("labelBossName", &CountyIntroduceViewScript::labelBossName)
        .field("labelName", &CountyIntroduceViewScript::labelName)
        .field("labelTitleName", &CountyIntroduceViewScript::labelTitleName)
        .field("labelDesc", &CountyIntroduceViewScript::labelDesc)
        .field("textureBossIcon", &CountyIntroduceViewScript::textureBossIcon)
        .field("textureMapIcon", &CountyIntroduceViewScript::textureMapIcon)
        .field("labelReward", &CountyIntroduceViewScript::labelReward)
        .field("spriteReward", &CountyIntroduceViewScript::spriteReward);
}

}  // namespace com::varn::country
