#include "commerce/CommerceClasses.h"

#include "commerce/QianDaoViewScript.h"
#include "commerce/ShopNumBuyPanelScript.h"
#include "commerce/ShopView.h"
#include "commerce/WheelAwardScript.h"
#include "commerce/WheelLotteryScript.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::commerce {

void registerCommerceClasses(platform::res::ComponentClasses& classes) {
    classes.add<ShopNumBuyPanelScript>("ShopNumBuyPanelScript")
        .field("mShopName", &ShopNumBuyPanelScript::mShopName)
        .field("mShopPrice1", &ShopNumBuyPanelScript::mShopPrice1)
        .field("mShopPrice2", &ShopNumBuyPanelScript::mShopPrice2)
        .field("mShopPrice3", &ShopNumBuyPanelScript::mShopPrice3)
        .field("mShopTitle", &ShopNumBuyPanelScript::mShopTitle)
        .field("mDescription", &ShopNumBuyPanelScript::mDescription)
        .field("mShopIcon", &ShopNumBuyPanelScript::mShopIcon)
        .field("mBuy1", &ShopNumBuyPanelScript::mBuy1)
        .field("mBuy2", &ShopNumBuyPanelScript::mBuy2)
        .field("mBuy3", &ShopNumBuyPanelScript::mBuy3)
        .field("mMoneyIcons", &ShopNumBuyPanelScript::mMoneyIcons);
    classes.add<ShopView>("ShopView")
        .field("prefabMenuItem", &ShopView::prefabMenuItem)
        .field("prefabShopItem", &ShopView::prefabShopItem)
        .field("gridMenu", &ShopView::gridMenu)
        .field("gridItem", &ShopView::gridItem)
        .field("panelItem", &ShopView::panelItem);
    classes.add<ShopMenuItemS>("ShopMenuItemS")
        .field("labelName", &ShopMenuItemS::labelName)
        .field("spriteIcon", &ShopMenuItemS::spriteIcon);
    classes.add<ShopItem>("ShopItem")
        .field("spriteIcon", &ShopItem::spriteIcon)
        .field("spriteMoneyType", &ShopItem::spriteMoneyType)
        .field("spriteTags", &ShopItem::spriteTags)
        .field("labelName", &ShopItem::labelName)
        .field("labelDown", &ShopItem::labelDown)
        .field("labelMoney", &ShopItem::labelMoney)
        .field("labelOldMoney", &ShopItem::labelOldMoney)
        .field("labelOldMoneyLine", &ShopItem::labelOldMoneyLine)
        .field("labelOldMoneyTag", &ShopItem::labelOldMoneyTag)
        .field("spriteOldMoneyType", &ShopItem::spriteOldMoneyType)
        .field("buttonBuy", &ShopItem::buttonBuy);
    classes.add<ShopItemInfomationView>("ShopItemInfomationView")
        .field("labelName", &ShopItemInfomationView::labelName)
        .field("labelDesc", &ShopItemInfomationView::labelDesc)
        .field("labelLimit", &ShopItemInfomationView::labelLimit)
        .field("spriteIcon", &ShopItemInfomationView::spriteIcon);
    classes.add<QianDaoViewScript>("QianDaoViewScript")
        .field("labelQianDanDate", &QianDaoViewScript::labelQianDanDate)
        .field("boxs", &QianDaoViewScript::boxs)
        .field("datas", &QianDaoViewScript::datas)
        .field("mParntBoxTips", &QianDaoViewScript::mParntBoxTips);
    classes.add<QianDaoDataScript>("QianDaoDataScript")
        .field("objButton", &QianDaoDataScript::objButton)
        .field("labelButtonName", &QianDaoDataScript::labelButtonName)
        .field("spriteBack", &QianDaoDataScript::spriteBack)
        .field("spriteButtonBack", &QianDaoDataScript::spriteButtonBack)
        .field("spriteZhang", &QianDaoDataScript::spriteZhang)
        .field("anim", &QianDaoDataScript::anim);
    classes.add<QianDaoBoxScript>("QianDaoBoxScript")
        .field("activeGroup", &QianDaoBoxScript::activeGroup)
        .field("boxClose", &QianDaoBoxScript::boxClose)
        .field("spriteBox", &QianDaoBoxScript::spriteBox);
    classes.add<QianDaoItemDetailViewScript>("QianDaoItemDetailViewScript")
        .field("labelAttributes", &QianDaoItemDetailViewScript::labelAttributes)
        .field("labelAttributesVip", &QianDaoItemDetailViewScript::labelAttributesVip);
    classes.add<TurntableAwardScript>("TurntableAwardScript")
        .field("tranRewardPointer", &TurntableAwardScript::tranRewardPointer)
        .field("labelAwards", &TurntableAwardScript::labelAwards)
        .field("labelAwardNum", &TurntableAwardScript::labelAwardNum);
    classes.add<TurntableViewScript>("TurntableViewScript")
        .field("labelMoney", &TurntableViewScript::labelMoney)
        .field("labelGold", &TurntableViewScript::labelGold)
        .field("labelMoneyNum", &TurntableViewScript::labelMoneyNum)
        .field("labelGoldNum", &TurntableViewScript::labelGoldNum)
        .field("labelRank", &TurntableViewScript::labelRank)
        .field("labelGoldNo1", &TurntableViewScript::labelGoldNo1)
        .field("labelMoneyNo1", &TurntableViewScript::labelMoneyNo1)
        .field("tranRewardPointer", &TurntableViewScript::tranRewardPointer)
        .field("rewardIcons", &TurntableViewScript::rewardIcons)
        .field("rewardNames", &TurntableViewScript::rewardNames);
    classes.add<TurntableRankViewScript>("TurntableRankViewScript")
        .field("labelTitle", &TurntableRankViewScript::labelTitle)
        .field("labelRankInfo", &TurntableRankViewScript::labelRankInfo);
}

}  // namespace com::varn::commerce
