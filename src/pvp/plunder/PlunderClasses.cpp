#include "pvp/plunder/PlunderClasses.h"

#include "pvp/plunder/PlunderEntrance.h"

namespace com::varn::pvp::plunder {

void registerPlunderClasses(platform::res::ComponentClasses& classes) {
    classes.add<PlunderResourseItem>("PlunderResourseItem")
        .field("labelNum", &PlunderResourseItem::labelNum)
        .field("spriteIcon", &PlunderResourseItem::spriteIcon)
        .field("labelName", &PlunderResourseItem::labelName);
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
    classes.add<PlunderInfoScript>("PlunderInfoScript")
        .field("spriteDetailBackground", &PlunderInfoScript::spriteDetailBackground)
        .field("spriteDetailBackground2", &PlunderInfoScript::spriteDetailBackground2)
        .field("labelPlunderDetail", &PlunderInfoScript::labelPlunderDetail)
        .field("panelPlunderDetail", &PlunderInfoScript::panelPlunderDetail)
        .field("objButtonDetail", &PlunderInfoScript::objButtonDetail)
        .field("buttonDetail", &PlunderInfoScript::buttonDetail)
        .field("spriteArrow", &PlunderInfoScript::spriteArrow)
        .field("spriteInfoBackground", &PlunderInfoScript::spriteInfoBackground);
    classes.add<PlunderEntranceViewer>("PlunderEntranceViewer")
        .field("ComponentParents", &PlunderEntranceViewer::ComponentParents)
        .field("banner", &PlunderEntranceViewer::banner)
        .field("plunderInfo", &PlunderEntranceViewer::plunderInfo)
        .field("labelSlogan", &PlunderEntranceViewer::labelSlogan)
        .field("labelPlunderCd", &PlunderEntranceViewer::labelPlunderCd)
        .field("gridResourse", &PlunderEntranceViewer::gridResourse)
        .field("resourseItems", &PlunderEntranceViewer::resourseItems);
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
}

}  // namespace com::varn::pvp::plunder
