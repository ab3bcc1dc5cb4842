/*
 * Fills one ComponentClasses registry with the names by which templates refer to the commerce
 * components and their fields. Each add ties a class to a string, and the field calls chained to
 * it tie further strings to member pointers of that class. registerCommerceClasses is the entry
 * point: it hands the same registry to the helpers for the bag shops, the activity and award
 * screens and the event screens, and adds the other classes itself. The compiler checks the member
 * pointers but not the strings, so after a rename the pointer must be changed to build, while an
 * old string goes unnoticed.
 */
#include "commerce/CommerceClasses.h"

#include "commerce/ActiviteItemScript.h"
#include "commerce/ActivityViews.h"
#include "commerce/AwardsViewScript.h"
#include "commerce/GarinViewScript.h"
#include "commerce/GuoKuViewer.h"
#include "commerce/SignInAdviserView.h"
#include "commerce/PayViewer.h"
#include "commerce/VipViewScript.h"

#include "commerce/QianDaoViewScript.h"
#include "commerce/ShopNumBuyPanelScript.h"
#include "commerce/ShopView.h"
#include "commerce/ShopViewScript.h"
#include "commerce/SilverIngotShop.h"
#include "commerce/TaskInfoScript.h"
#include "commerce/TaskViewScript.h"
#include "commerce/WheelAwardScript.h"
#include "commerce/WheelLotteryScript.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::commerce {

namespace {

// Groups the activity, award and ingot shop classes, eight in all, into one step of
// registerCommerceClasses. It sits in the unnamed namespace, so code outside this source reaches
// these registrations only through that function. The registry comes by reference and is filled in
// place; there is no result to check.
void registerActivityClasses(platform::res::ComponentClasses& classes) {
    classes.add<ActiveteListViewScript>("ActiveteListViewScript")
        .field("prefabItem", &ActiveteListViewScript::prefabItem)
        .field("grid", &ActiveteListViewScript::grid);
    // The spelling Activete belongs to both the type and the string. If the type is ever renamed,
    // the string has to stay as it is for as long as templates use it.
    classes.add<ActiveteInfoScript>("ActiveteInfoScript")
        .field("labelTip", &ActiveteInfoScript::labelTip)
        .field("labelActiveName", &ActiveteInfoScript::labelActiveName)
        .field("labelActiveTime", &ActiveteInfoScript::labelActiveTime)
        .field("labelActiveInfo", &ActiveteInfoScript::labelActiveInfo)
        .field("spriteIcon", &ActiveteInfoScript::spriteIcon)
        .field("button", &ActiveteInfoScript::button);
    // panelCunrrentActivity is spelled alike in the string and in the member. Changing the member
    // alone forces a change to the pointer but not to the text beside it, so the two can drift
    // apart without a build error.
    classes.add<WonderfulActivityViewScript>("WonderfulActivityViewScript")
        .field("prefabItem", &WonderfulActivityViewScript::prefabItem)
        .field("grid", &WonderfulActivityViewScript::grid)
        .field("labelActivityTitle", &WonderfulActivityViewScript::labelActivityTitle)
        .field("labelActivityInfo", &WonderfulActivityViewScript::labelActivityInfo)
        .field("labelActivityReward", &WonderfulActivityViewScript::labelActivityReward)
        .field("panelCunrrentActivity", &WonderfulActivityViewScript::panelCunrrentActivity)
        .field("objReward", &WonderfulActivityViewScript::objReward);
    classes.add<WonderfulActivityItemScript>("WonderfulActivityItemScript")
        .field("checkBox", &WonderfulActivityItemScript::checkBox)
        .field("labelActivityName", &WonderfulActivityItemScript::labelActivityName);
    // labelAwardCd, awardIds and checkedNum are left out, so they start from their defaults and
    // only code changes them. The listed members are of several kinds: a string, component and
    // node references, and Awards, a vector of references that goes under a single name however
    // many cells it holds. prefabItem already has a path in the class, which stands unless
    // something replaces it. mParnt can also be set while running, through setParnt, where a null
    // parent clears it.
    classes.add<AwardsViewScript>("AwardsViewScript")
        .field("prefabItem", &AwardsViewScript::prefabItem)
        .field("table", &AwardsViewScript::table)
        .field("itemRoot", &AwardsViewScript::itemRoot)
        .field("Awards", &AwardsViewScript::Awards)
        .field("awardPos", &AwardsViewScript::awardPos)
        .field("mParnt", &AwardsViewScript::mParnt);
    // These three references are all the members AwardItemS has. A reference added to the class
    // later needs its own line here before a template can name it.
    classes.add<AwardItemS>("AwardItemS")
        .field("spriteIcon", &AwardItemS::spriteIcon)
        .field("labelName", &AwardItemS::labelName)
        .field("labelCDTime", &AwardItemS::labelCDTime);
    classes.add<SilverIngotShop>("SilverIngotShop")
        .field("prefabItem", &SilverIngotShop::prefabItem)
        .field("mBtnRefresh", &SilverIngotShop::mBtnRefresh)
        .field("mGrid", &SilverIngotShop::mGrid)
        .field("mLblInfo", &SilverIngotShop::mLblInfo)
        .field("mLblGold", &SilverIngotShop::mLblGold);
    // MLblName starts with a capital M, unlike the other members here, in the string as well as in
    // the class. Writing it like its neighbours would give a different name.
    classes.add<SilverIngotShopItem>("SilverIngotShopItem")
        .field("mTexIcon", &SilverIngotShopItem::mTexIcon)
        .field("mTexFrag", &SilverIngotShopItem::mTexFrag)
        .field("MLblName", &SilverIngotShopItem::MLblName)
        .field("mLblPrice", &SilverIngotShopItem::mLblPrice)
        .field("mLblNum", &SilverIngotShopItem::mLblNum)
        .field("mLblPriceType", &SilverIngotShopItem::mLblPriceType)
        .field("mObjDiscount", &SilverIngotShopItem::mObjDiscount)
        .field("mBtnBuy", &SilverIngotShopItem::mBtnBuy);
}

// The bag's store and its secret-manual variant share their template fields.
template <class T>
void registerBagShop(platform::res::ComponentClasses& classes, const char* name) {
    // The member pointers are taken from ShopViewScript, not from T, so T must be ShopViewScript
    // itself or a class built on it. With T as ShopCheatsViewScript, for example, "grid" still
    // refers to the grid that class inherits. A member that only the derived class declares is not
    // covered here; adding it to this chain would not compile for the base, so it would need a
    // registration of its own.
    classes.add<T>(name)
        .field("labelButtonName", &ShopViewScript::labelButtonName)
        .field("grid", &ShopViewScript::grid)
        .field("prefabItem", &ShopViewScript::prefabItem)
        .field("prefabBuyItem", &ShopViewScript::prefabBuyItem)
        .field("transButtonShop", &ShopViewScript::transButtonShop)
        .field("transButtonPackage", &ShopViewScript::transButtonPackage)
        .field("draggable", &ShopViewScript::draggable);
}

// Runs the shared chain once for each bag shop and then adds the item classes, which have fields
// of their own and so do not go through the template.
void registerBagShopClasses(platform::res::ComponentClasses& classes) {
    // The name is passed as text because a template parameter cannot supply it. Nothing ties the
    // text to T: with the two names swapped between these calls the code would still build, and
    // each name would stand for the wrong class.
    registerBagShop<ShopViewScript>(classes, "ShopViewScript");
    registerBagShop<ShopCheatsViewScript>(classes, "ShopCheatsViewScript");
    classes.add<ShopItemScript>("ShopItemScript")
        .field("labelName", &ShopItemScript::labelName)
        .field("labelNum", &ShopItemScript::labelNum)
        .field("labelPrice", &ShopItemScript::labelPrice)
        .field("labelBuyName", &ShopItemScript::labelBuyName)
        .field("spriteIcon", &ShopItemScript::spriteIcon)
        .field("spritePrice", &ShopItemScript::spritePrice);
    // tweenPoss and twwenScal are the members' real spellings, repeated exactly in the strings.
    classes.add<ShopItemBuyScript>("ShopItemBuyScript")
        .field("tweenPoss", &ShopItemBuyScript::tweenPoss)
        .field("twwenScal", &ShopItemBuyScript::twwenScal)
        .field("spriteIcon", &ShopItemBuyScript::spriteIcon);
}


}  // namespace

// The one registration function defined here that other code can call. It runs straight through
// with no condition or early return, so one call adds the whole set. No step uses a result of
// another; they share only the registry. A new commerce component belongs either in this body or
// in one of the helpers it calls, otherwise its name is never added.
void registerCommerceClasses(platform::res::ComponentClasses& classes) {
    registerBagShopClasses(classes);
    classes.add<ActiviteItemScript>("ActiviteItemScript")
        .field("textureIcon", &ActiviteItemScript::textureIcon)
        .field("spriteIcon", &ActiviteItemScript::spriteIcon)
        .field("labelName", &ActiviteItemScript::labelName)
        .field("objGeneral", &ActiviteItemScript::objGeneral)
        .field("buttonActivite", &ActiviteItemScript::buttonActivite)
        .field("Mui", &ActiviteItemScript::Mui);
    // Field names count within their class only. prefabItem and grid recur in many chains of this
    // source, and each time the string is bound to that class's own member, so the same text in
    // two classes is no clash. Within one chain a name should appear once.
    classes.add<TaskViewScript>("TaskViewScript")
        .field("prefabItem", &TaskViewScript::prefabItem)
        .field("grid", &TaskViewScript::grid)
        .field("dragPanel", &TaskViewScript::dragPanel)
        .field("tabMain", &TaskViewScript::tabMain)
        .field("tabDaily", &TaskViewScript::tabDaily)
        .field("updateBar", &TaskViewScript::updateBar);
    // labelAward and labelAward2, like T1 and T2, are separate members and not elements of a list,
    // so each needs its own string. A further one would need both a new member and a new line.
    classes.add<TaskListItemViewScript>("TaskListItemViewScript")
        .field("labelTitle", &TaskListItemViewScript::labelTitle)
        .field("labelDesc", &TaskListItemViewScript::labelDesc)
        .field("labelAwardItemName", &TaskListItemViewScript::labelAwardItemName)
        .field("labelAward", &TaskListItemViewScript::labelAward)
        .field("labelAward2", &TaskListItemViewScript::labelAward2)
        .field("btnUp", &TaskListItemViewScript::btnUp)
        .field("btnDown", &TaskListItemViewScript::btnDown)
        .field("btnFinish", &TaskListItemViewScript::btnFinish)
        .field("labelTaskOperation", &TaskListItemViewScript::labelTaskOperation)
        .field("T1", &TaskListItemViewScript::T1)
        .field("T2", &TaskListItemViewScript::T2)
        .field("itemIcon", &TaskListItemViewScript::itemIcon);
    classes.add<TaskInfoScript>("TaskInfoScript")
        .field("labelTaskName", &TaskInfoScript::labelTaskName)
        .field("labelTaskState", &TaskInfoScript::labelTaskState)
        .field("spriteIcon", &TaskInfoScript::spriteIcon)
        .field("acceptTaskButton", &TaskInfoScript::acceptTaskButton)
        .field("notifies", &TaskInfoScript::notifies);
    classes.add<TaskInfoUpdateScript>("TaskInfoUpdateScript")
        .field("labelTaskNum", &TaskInfoUpdateScript::labelTaskNum)
        .field("labelUpdateGold", &TaskInfoUpdateScript::labelUpdateGold)
        .field("receiver", &TaskInfoUpdateScript::receiver);
    // The three price members and the three buy members are numbered one by one, and the digit in
    // each string matches the digit in its member. A crossed pair, such as "mBuy1" with mBuy2,
    // could still build if both have the same type, so check the digits when editing these lines.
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
    // ShopView is a different class from ShopViewScript, which registerBagShopClasses adds, and
    // they share no field names apart from their general style: this one has gridMenu and gridItem
    // where the other has a single grid. The full string tells them apart, so neither can be
    // shortened or merged.
    classes.add<ShopView>("ShopView")
        .field("prefabMenuItem", &ShopView::prefabMenuItem)
        .field("prefabShopItem", &ShopView::prefabShopItem)
        .field("gridMenu", &ShopView::gridMenu)
        .field("gridItem", &ShopView::gridItem)
        .field("panelItem", &ShopView::panelItem);
    classes.add<ShopMenuItemS>("ShopMenuItemS")
        .field("labelName", &ShopMenuItemS::labelName)
        .field("spriteIcon", &ShopMenuItemS::spriteIcon);
    // ShopItem is likewise distinct from ShopItemScript. Both have labelName and spriteIcon, yet
    // the price is labelMoney here and labelPrice there, so a chain cannot be copied from one to
    // the other.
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
    // Infomation is the spelling of both the type and the registered name.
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
    // QianDaoDataScript and QianDaoBoxScript are added as classes of their own, because a
    // registration covers one class and does not reach into the components its fields refer to.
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
    classes.add<PayViewer>("PayViewer")
        .field("prefabMenuItem", &PayViewer::prefabMenuItem)
        .field("prefabFeeItem", &PayViewer::prefabFeeItem)
        .field("grid", &PayViewer::grid)
        .field("table", &PayViewer::table)
        .field("inputPrice", &PayViewer::inputPrice)
        .field("labelMethod", &PayViewer::labelMethod)
        .field("labelRate", &PayViewer::labelRate)
        .field("buttonHelp", &PayViewer::buttonHelp);
    classes.add<PayMenuItem>("PayMenuItem").field("labelName", &PayMenuItem::labelName);
    classes.add<PayFeeItem>("PayFeeItem").field("labelPrice", &PayFeeItem::labelPrice);
    classes.add<PayHelpViewer>("PayHelpViewer")
        .field("labelHelp", &PayHelpViewer::labelHelp)
        .field("labelTitle", &PayHelpViewer::labelTitle);
    classes.add<PayLogViewer>("PayLogViewer")
        .field("prefabLogItem", &PayLogViewer::prefabLogItem)
        .field("grid", &PayLogViewer::grid);
    classes.add<PayLogItem>("PayLogItem").field("labelLog", &PayLogItem::labelLog);
    classes.add<PayModelViewer>("PayModelViewer")
        .field("prefabModelItem", &PayModelViewer::prefabModelItem)
        .field("grid", &PayModelViewer::grid)
        .field("spriteFrameBackground", &PayModelViewer::spriteFrameBackground)
        .field("offsetList", &PayModelViewer::offsetList)
        .field("offsetTitle", &PayModelViewer::offsetTitle)
        .field("threePos", &PayModelViewer::threePos)
        .field("twoPos", &PayModelViewer::twoPos);
    classes.add<PayModelItem>("PayModelItem").field("labelContent", &PayModelItem::labelContent);
    classes.add<VipViewScript>("VipViewScript")
        .field("grid", &VipViewScript::grid)
        .field("prefabPage", &VipViewScript::prefabPage)
        .field("panel", &VipViewScript::panel)
        .field("vipRecharge", &VipViewScript::vipRecharge)
        .field("buttonOldRewardBox", &VipViewScript::buttonOldRewardBox);
    // The registered grid and prefabItem are this class's own, apart from the grid and prefabPage
    // of VipViewScript above.
    classes.add<VipFunctionDetailInfoScript>("VipFunctionDetailInfoScript")
        .field("buttonAccept", &VipFunctionDetailInfoScript::buttonAccept)
        .field("buttonUnfold", &VipFunctionDetailInfoScript::buttonUnfold)
        .field("grid", &VipFunctionDetailInfoScript::grid)
        .field("prefabItem", &VipFunctionDetailInfoScript::prefabItem)
        .field("labelFunctionTitle", &VipFunctionDetailInfoScript::labelFunctionTitle)
        .field("objFunction", &VipFunctionDetailInfoScript::objFunction);
    classes.add<VipItemScript>("VipItemScript")
        .field("labelItemName", &VipItemScript::labelItemName)
        .field("labelItemNum", &VipItemScript::labelItemNum)
        .field("spriteItemIcon", &VipItemScript::spriteItemIcon);
    classes.add<VipRechargeInfoScript>("VipRechargeInfoScript")
        .field("slider", &VipRechargeInfoScript::slider)
        .field("labelVipLv", &VipRechargeInfoScript::labelVipLv)
        .field("labelDesc", &VipRechargeInfoScript::labelDesc)
        .field("labelVipNeedGold", &VipRechargeInfoScript::labelVipNeedGold);
    classes.add<FirstVipViewScript>("FirstVipViewScript")
        .field("labelItemInfos", &FirstVipViewScript::labelItemInfos)
        .field("labelItemNums", &FirstVipViewScript::labelItemNums)
        .field("labelViewInfo", &FirstVipViewScript::labelViewInfo)
        .field("spriteItems", &FirstVipViewScript::spriteItems)
        .field("labelRecharge", &FirstVipViewScript::labelRecharge);
    // The class is spelled Garin while its members are spelled Grain, and GrainOpertionInfo has a
    // spelling of its own. All three forms are in the strings as well, so a search for one of them
    // does not find the others.
    classes.add<GarinViewScript>("GarinViewScript")
        .field("GrainOpertionInfo", &GarinViewScript::GrainOpertionInfo)
        .field("GrainNum", &GarinViewScript::GrainNum)
        .field("btns", &GarinViewScript::btns)
        .field("viewInfo", &GarinViewScript::viewInfo)
        .field("labelMoney", &GarinViewScript::labelMoney);
    // tranRewardPointer appears here and again in TurntableViewScript. They are two members of two
    // classes, so a change to one chain leaves the other as it was.
    classes.add<TurntableAwardScript>("TurntableAwardScript")
        .field("tranRewardPointer", &TurntableAwardScript::tranRewardPointer)
        .field("labelAwards", &TurntableAwardScript::labelAwards)
        .field("labelAwardNum", &TurntableAwardScript::labelAwardNum);
    // The endings Num and No1 mark different members: labelMoney, labelMoneyNum and labelMoneyNo1
    // are three labels, and the same goes for the gold ones. Mixing them up could build without
    // complaint if their types agree.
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
    // Passes on the same registry, so these eight classes end up beside the ones added directly.
    registerActivityClasses(classes);
    classes.add<TurntableRankViewScript>("TurntableRankViewScript")
        .field("labelTitle", &TurntableRankViewScript::labelTitle)
        .field("labelRankInfo", &TurntableRankViewScript::labelRankInfo);
    // Makes one call to registerCommerceClasses enough for the event screens too. A caller that
    // also ran registerEventClasses on the same registry would add those classes twice.
    registerEventClasses(classes);
    classes.add<GuoKuItemView>("GuoKuItemView")
        .field("resourceTypeIcon", &GuoKuItemView::resourceTypeIcon)
        .field("labelResourceSum", &GuoKuItemView::labelResourceSum)
        .field("labelResourceName", &GuoKuItemView::labelResourceName)
        .field("textureResourceType", &GuoKuItemView::textureResourceType)
        .field("labelCDTip", &GuoKuItemView::labelCDTip)
        .field("labelCDTime", &GuoKuItemView::labelCDTime)
        .field("shadow", &GuoKuItemView::shadow);
    classes.add<GuoKuLogView>("GuoKuLogView").field("labelText", &GuoKuLogView::labelText);
    // The two templates are registered as itemTemplate and logTemplate, not with the prefab prefix
    // used by most screens here, so a search for prefab fields passes over this class.
    classes.add<GuoKuViewer>("GuoKuViewer")
        .field("itemTemplate", &GuoKuViewer::itemTemplate)
        .field("logTemplate", &GuoKuViewer::logTemplate)
        .field("gridResource", &GuoKuViewer::gridResource)
        .field("gridLog", &GuoKuViewer::gridLog);
    classes.add<Adviser3View>("Adviser3View")
        .field("labelQianDaoNum", &Adviser3View::labelQianDaoNum)
        .field("parentAdvisers", &Adviser3View::parentAdvisers)
        .field("parentQianDaoAdvisers", &Adviser3View::parentQianDaoAdvisers)
        .field("qianDaoItems", &Adviser3View::qianDaoItems)
        .field("positionQianDao", &Adviser3View::positionQianDao)
        .field("alphaQianDaoNum", &Adviser3View::alphaQianDaoNum)
        .field("transTag", &Adviser3View::transTag);
}

}  // namespace com::varn::commerce
