/*
 * Tells the template system which plunder components exist and which of their members a template
 * can fill. An add call gives a class its template name, and the field calls chained to it pair a
 * field name with a member pointer. The pointers are checked by the compiler, but the strings are
 * not, so a mistyped one shows up only when a template is used. All of it happens in one function,
 * which has to run before templates with these components are loaded.
 */
#include "pvp/plunder/PlunderClasses.h"

#include "pvp/plunder/PlunderEntrance.h"
#include "pvp/plunder/PlunderMap.h"
#include "pvp/plunder/PlunderPoint.h"

namespace com::varn::pvp::plunder {

// The strings are the contract with the templates and must keep their spelling, however odd.
// Renaming a member means changing its pointer here but leaving its string. Run-time state such as
// lockBannerUpgrade or the stored responses has no entry, because code sets it and not a template.
void registerPlunderClasses(platform::res::ComponentClasses& classes) {
    // A resource row. The overload of SetResourseInfo that takes a number leaves labelName alone;
    // the one that takes three strings fills all three fields.
    classes.add<PlunderResourseItem>("PlunderResourseItem")
        .field("labelNum", &PlunderResourseItem::labelNum)
        .field("spriteIcon", &PlunderResourseItem::spriteIcon)
        .field("labelName", &PlunderResourseItem::labelName);
    // MParnt is the owner through which the attribute tips appear. The tweens drive the upgrade
    // animation: position and scale start together, alpha starts with the flash, and the effect is
    // placed under transBannerUpgrade. Code sets the finish calls of the position and alpha tweens
    // at run time.
    classes.add<BannerInfoScript>("BannerInfoScript")
        .field("MParnt", &BannerInfoScript::MParnt)
        .field("labelBannerName", &BannerInfoScript::labelBannerName)
        .field("labelBannerPlayer", &BannerInfoScript::labelBannerPlayer)
        .field("labelBannerIntegration", &BannerInfoScript::labelBannerIntegration)
        .field("spriteBannerName", &BannerInfoScript::spriteBannerName)
        .field("sliderBanner", &BannerInfoScript::sliderBanner)
        .field("buttonUpgrade", &BannerInfoScript::buttonUpgrade)
        .field("spriteUpgradeLight", &BannerInfoScript::spriteUpgradeLight)
        .field("tweenPositionBanner", &BannerInfoScript::tweenPositionBanner)
        .field("tweenScaleBanner", &BannerInfoScript::tweenScaleBanner)
        .field("tweenAlphaBanner", &BannerInfoScript::tweenAlphaBanner)
        .field("transBannerUpgrade", &BannerInfoScript::transBannerUpgrade);
    // objButtonDetail is active while the log is open and buttonDetail while it is closed. The
    // clip that closing brings back is read from panelPlunderDetail, whereas the open clip is
    // fixed in code.
    classes.add<PlunderInfoScript>("PlunderInfoScript")
        .field("spriteDetailBackground", &PlunderInfoScript::spriteDetailBackground)
        .field("spriteDetailBackground2", &PlunderInfoScript::spriteDetailBackground2)
        .field("labelPlunderDetail", &PlunderInfoScript::labelPlunderDetail)
        .field("panelPlunderDetail", &PlunderInfoScript::panelPlunderDetail)
        .field("objButtonDetail", &PlunderInfoScript::objButtonDetail)
        .field("buttonDetail", &PlunderInfoScript::buttonDetail)
        .field("spriteArrow", &PlunderInfoScript::spriteArrow)
        .field("spriteInfoBackground", &PlunderInfoScript::spriteInfoBackground);
    // resourseItems needs at least one row for the list to grow: the first is the pattern for
    // clones, which are placed under gridResourse. With either one missing, no row is added.
    classes.add<PlunderEntranceViewer>("PlunderEntranceViewer")
        .field("ComponentParents", &PlunderEntranceViewer::ComponentParents)
        .field("banner", &PlunderEntranceViewer::banner)
        .field("plunderInfo", &PlunderEntranceViewer::plunderInfo)
        .field("labelSlogan", &PlunderEntranceViewer::labelSlogan)
        .field("labelPlunderCd", &PlunderEntranceViewer::labelPlunderCd)
        .field("gridResourse", &PlunderEntranceViewer::gridResourse)
        .field("resourseItems", &PlunderEntranceViewer::resourseItems);
    // labelBanner is a list in which order matters: slot 0 gets the flag text of the current
    // banner, slot 1 that of the next. objNextBanner and objMaxBanner are never both switched on
    // by SetBannerDetail.
    classes.add<PlunderBannerVierew>("PlunderBannerVierew")
        .field("ComponentParents", &PlunderBannerVierew::ComponentParents)
        .field("labelBannerName", &PlunderBannerVierew::labelBannerName)
        .field("labelBannerNameNext", &PlunderBannerVierew::labelBannerNameNext)
        .field("labelAttribute", &PlunderBannerVierew::labelAttribute)
        .field("labelAttributeNext", &PlunderBannerVierew::labelAttributeNext)
        .field("labelBanner", &PlunderBannerVierew::labelBanner)
        .field("spriteBannerCurrent", &PlunderBannerVierew::spriteBannerCurrent)
        .field("spriteBannerNext", &PlunderBannerVierew::spriteBannerNext)
        .field("objNextBanner", &PlunderBannerVierew::objNextBanner)
        .field("objMaxBanner", &PlunderBannerVierew::objMaxBanner);
    // labelBannerName is also a field of other classes here. That is no clash, since a field call
    // belongs to the class whose add call began its chain.
    classes.add<PlunderMapItem>("PlunderMapItem")
        .field("ParentView", &PlunderMapItem::ParentView)
        .field("tranBanner", &PlunderMapItem::tranBanner)
        .field("labelName", &PlunderMapItem::labelName)
        .field("spriteBackground", &PlunderMapItem::spriteBackground)
        .field("spriteCollectionFlag", &PlunderMapItem::spriteCollectionFlag)
        .field("spriteBuilding", &PlunderMapItem::spriteBuilding)
        .field("textureBackground", &PlunderMapItem::textureBackground)
        .field("spriteBannerIcon", &PlunderMapItem::spriteBannerIcon)
        .field("labelBannerName", &PlunderMapItem::labelBannerName);
    // Binds its own ParentView, apart from the one in PlunderMapItem; a template has to fill the
    // two separately.
    classes.add<PlunderMapInfomation>("PlunderMapInfomation")
        .field("ParentView", &PlunderMapInfomation::ParentView)
        .field("mapItems", &PlunderMapInfomation::mapItems);
    // "Infomation" is the spelling of the class and of its template name alike, so a change to the
    // string alone would cut off templates that use it.
    classes.add<PlunderPlayerInfomation>("PlunderPlayerInfomation")
        .field("labelName", &PlunderPlayerInfomation::labelName)
        .field("labelForce", &PlunderPlayerInfomation::labelForce)
        .field("labelLevel", &PlunderPlayerInfomation::labelLevel)
        .field("spriteIcon", &PlunderPlayerInfomation::spriteIcon)
        .field("spriteBanner", &PlunderPlayerInfomation::spriteBanner)
        .field("labelBannerName", &PlunderPlayerInfomation::labelBannerName)
        .field("isOrder", &PlunderPlayerInfomation::isOrder)
        .field("roleRoot", &PlunderPlayerInfomation::roleRoot);
    classes.add<PlunderBanAnimation>("PlunderBanAnimation")
        .field("labelBannerName", &PlunderBanAnimation::labelBannerName)
        .field("spriteBanner", &PlunderBanAnimation::spriteBanner)
        .field("objBanner", &PlunderBanAnimation::objBanner)
        .field("objMan", &PlunderBanAnimation::objMan)
        .field("objLight", &PlunderBanAnimation::objLight);
    // labelCdTime and labelPlunderCd are two separate fields. Nothing compares a string with the
    // pointer beside it, so take care not to cross them when editing.
    classes.add<PlunderMapView>("PlunderMapView")
        .field("ComponentParents", &PlunderMapView::ComponentParents)
        .field("mapGroups", &PlunderMapView::mapGroups)
        .field("enemy", &PlunderMapView::enemy)
        .field("labelCdTime", &PlunderMapView::labelCdTime)
        .field("objCdCaption", &PlunderMapView::objCdCaption)
        .field("labelPlunderCd", &PlunderMapView::labelPlunderCd)
        .field("buttonNextPlayer", &PlunderMapView::buttonNextPlayer)
        .field("ttyun", &PlunderMapView::ttyun)
        .field("tweenOperation", &PlunderMapView::tweenOperation)
        .field("tweenTip", &PlunderMapView::tweenTip)
        .field("transTip", &PlunderMapView::transTip);
    // Shares several field names with PlunderPlayerInfomation, but not the whole set: the banner's
    // text is labelBanner here and labelBannerName there.
    classes.add<PlunderPlayerItem>("PlunderPlayerItem")
        .field("spriteIcon", &PlunderPlayerItem::spriteIcon)
        .field("labelPlayerName", &PlunderPlayerItem::labelPlayerName)
        .field("spriteBanner", &PlunderPlayerItem::spriteBanner)
        .field("labelBanner", &PlunderPlayerItem::labelBanner)
        .field("labelFight", &PlunderPlayerItem::labelFight)
        .field("labelButtonName", &PlunderPlayerItem::labelButtonName)
        .field("isOrder", &PlunderPlayerItem::isOrder)
        .field("roleRoot", &PlunderPlayerItem::roleRoot);
    // prfabsSolider is written the same way in the string and the member. Only the member could be
    // renamed without touching the templates.
    classes.add<PlunderPlayerViewer>("PlunderPlayerViewer")
        .field("ComponentParents", &PlunderPlayerViewer::ComponentParents)
        .field("labelTitle", &PlunderPlayerViewer::labelTitle)
        .field("playerMe", &PlunderPlayerViewer::playerMe)
        .field("playerMonster", &PlunderPlayerViewer::playerMonster)
        .field("prfabsSolider", &PlunderPlayerViewer::prfabsSolider)
        .field("tempDefenderTrans", &PlunderPlayerViewer::tempDefenderTrans)
        .field("items", &PlunderPlayerViewer::items)
        .field("gridResourse", &PlunderPlayerViewer::gridResourse)
        .field("labelCdTime", &PlunderPlayerViewer::labelCdTime)
        .field("labelXiaoHao", &PlunderPlayerViewer::labelXiaoHao)
        .field("labelAddFight", &PlunderPlayerViewer::labelAddFight)
        .field("tranBannerFire", &PlunderPlayerViewer::tranBannerFire)
        .field("labelSlogan", &PlunderPlayerViewer::labelSlogan);
    // The pairs ending in 1 and 2, and transGenerals beside transGeneralAs, differ by a letter or
    // digit, so check both the string and the pointer when changing one.
    classes.add<FightPlunder>("FightPlunder")
        .field("labelJianghun1", &FightPlunder::labelJianghun1)
        .field("labelJianghun2", &FightPlunder::labelJianghun2)
        .field("labelGold", &FightPlunder::labelGold)
        .field("transGenerals", &FightPlunder::transGenerals)
        .field("transGeneralAs", &FightPlunder::transGeneralAs);
}

}  // namespace com::varn::pvp::plunder
