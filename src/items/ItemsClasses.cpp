#include "items/ItemsClasses.h"

#include "items/EEquipBtnItem.h"
#include "items/EasyGoodsBuyViewer.h"
#include "items/UpgradeStars.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::items {

void registerItemsClasses(platform::res::ComponentClasses& classes) {
    classes.add<UpgradeStars>("UpgradeStars")
        .field("itemsList", &UpgradeStars::itemsList)
        .field("offset", &UpgradeStars::offset)
        .field("effectTemplate", &UpgradeStars::effectTemplate);
    classes.add<EEquipBtnItem>("EEquipBtnItem")
        .field("mLblName", &EEquipBtnItem::mLblName)
        .field("mSprSelect", &EEquipBtnItem::mSprSelect)
        .field("mSprBg", &EEquipBtnItem::mSprBg);
    classes.add<EasyGoodsBuyViewer>("EasyGoodsBuyViewer")
        .field("labelTitle", &EasyGoodsBuyViewer::labelTitle)
        .field("labelName", &EasyGoodsBuyViewer::labelName)
        .field("spriteIcon", &EasyGoodsBuyViewer::spriteIcon)
        .field("labelIntroduce", &EasyGoodsBuyViewer::labelIntroduce)
        .field("labelPrice", &EasyGoodsBuyViewer::labelPrice)
        .field("labelBuyNum", &EasyGoodsBuyViewer::labelBuyNum)
        .field("buttonBuyList", &EasyGoodsBuyViewer::buttonBuyList);
}

}  // namespace com::varn::items
