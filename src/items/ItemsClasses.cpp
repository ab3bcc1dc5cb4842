/*
 * Registers the component classes of the item screens by name and binds string keys to their
 * members, which is how template fields reach the C++ objects. Each class gets one add call, and
 * the field calls chained on it up to the semicolon belong to that class, so the same key can
 * occur under several classes. The compiler checks the member pointers but not the strings:
 * renaming a type or member in C++ leaves its registered name as it was.
 */
#include "items/ItemsClasses.h"

#include "items/NewBagScreens.h"

#include "items/BatchRefiningView.h"
#include "items/EEquipBtnItem.h"
#include "items/EasyGoodsBuyViewer.h"
#include "items/ExclusiveEquipment.h"
#include "items/ExclusiveEquipmentViewScript.h"
#include "items/ExclusiveOrdnanceViewScript.h"
#include "items/FragItemDetailViewScript.h"
#include "items/ItemDetailViewScript.h"
#include "items/NewItemDetailViewer.h"
#include "items/IntensifyViewScript.h"
#include "items/IntensifyWidgets.h"
#include "framework/widgets/RollingLabels.h"
#include "items/PackageDrawer.h"
#include "items/PackageViewScript.h"
#include "items/ProductionViews.h"
#include "items/RefiningViews.h"
#include "items/SoulStoneDetailView.h"
#include "items/SoulStoneExchangeView.h"
#include "items/SoulStonePackageViewScript.h"
#include "items/SoulStoneWidgets.h"
#include "items/StuffPackage.h"
#include "items/UpgradeStars.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::items {

// Taking a member's address from this free function needs a complete type and a public member,
// which is why the widget headers are included and the template fields sit in public sections. A
// new template field needs its own field line here; a member without one keeps the value that its
// initializer or other code gives it.
void registerItemsClasses(platform::res::ComponentClasses& classes) {
    // Runs first and on the same registry. ExclusiveOrdnanceViewScript is nonetheless registered
    // below, in this function.
    registerOrdnanceClasses(classes);
    // The class name starts with a capital. The upgradeStars key of UpgradeXiLian and
    // UpgradeXiLianAllViewer is a field name and does not refer to this string.
    classes.add<UpgradeStars>("UpgradeStars")
        .field("itemsList", &UpgradeStars::itemsList)
        .field("offset", &UpgradeStars::offset)
        .field("effectTemplate", &UpgradeStars::effectTemplate);
    // The m prefix is part of each key, because the keys repeat the member names in full.
    classes.add<EEquipBtnItem>("EEquipBtnItem")
        .field("mLblName", &EEquipBtnItem::mLblName)
        .field("mSprSelect", &EEquipBtnItem::mSprSelect)
        .field("mSprBg", &EEquipBtnItem::mSprBg);
    // Key and member are written separately on each line, so swapping two members of the same
    // type, for instance two labels, still compiles and shows up only as text in the wrong place.
    classes.add<EasyGoodsBuyViewer>("EasyGoodsBuyViewer")
        .field("labelTitle", &EasyGoodsBuyViewer::labelTitle)
        .field("labelName", &EasyGoodsBuyViewer::labelName)
        .field("spriteIcon", &EasyGoodsBuyViewer::spriteIcon)
        .field("labelIntroduce", &EasyGoodsBuyViewer::labelIntroduce)
        .field("labelPrice", &EasyGoodsBuyViewer::labelPrice)
        .field("labelBuyNum", &EasyGoodsBuyViewer::labelBuyNum)
        .field("buttonBuyList", &EasyGoodsBuyViewer::buttonBuyList);
    // ItemDetailViewScript reaches this class through its PackageViewer reference: OnItemOp calls
    // OperationItem on it with the button's code and the bag entry. The key prefabPackageItemCell
    // also occurs under PackageBag, where it is bound separately.
    classes.add<PackageViewScript>("PackageViewScript")
        .field("ComponentParents", &PackageViewScript::ComponentParents)
        .field("dragPanel", &PackageViewScript::dragPanel)
        .field("generalAttributes", &PackageViewScript::generalAttributes)
        .field("tablePackage", &PackageViewScript::tablePackage)
        .field("prefabPackageItemCell", &PackageViewScript::prefabPackageItemCell)
        .field("bodyCells", &PackageViewScript::bodyCells)
        .field("TransformAttribute", &PackageViewScript::TransformAttribute)
        .field("cellBody", &PackageViewScript::cellBody)
        .field("cellPack", &PackageViewScript::cellPack)
        .field("transShopButton", &PackageViewScript::transShopButton);
    // The keys mix two prefixes just as the members do: m_TexIcon has an underscore, mTexFrag has
    // none. StuffItem uses mTexIcon, which is a different key from the one here.
    classes.add<FragItemDetailViewScript>("FragItemDetailViewScript")
        .field("m_TexIcon", &FragItemDetailViewScript::m_TexIcon)
        .field("mTexFrag", &FragItemDetailViewScript::mTexFrag)
        .field("m_LblName", &FragItemDetailViewScript::m_LblName)
        .field("m_LblDesc", &FragItemDetailViewScript::m_LblDesc)
        .field("m_LblNum", &FragItemDetailViewScript::m_LblNum)
        .field("m_LblPrice", &FragItemDetailViewScript::m_LblPrice);
    // The order inside buttons matters, because setButton addresses them by index: entries 0 and 1
    // go with labelButton0 and labelButton1, and the default case of Init shows entry 2.
    // labelAttribute is the line that gets cloned under grid, so if either is unset no attribute,
    // price or description line appears. The openers and ItemType are left out here because they
    // change with the place the popup is opened from, and are set in code.
    classes.add<ItemDetailViewScript>("ItemDetailViewScript")
        .field("labelName", &ItemDetailViewScript::labelName)
        .field("labelIntensifyLevel", &ItemDetailViewScript::labelIntensifyLevel)
        .field("labelLv", &ItemDetailViewScript::labelLv)
        .field("spriteIcon", &ItemDetailViewScript::spriteIcon)
        .field("icon_frame", &ItemDetailViewScript::icon_frame)
        .field("labelAttribute", &ItemDetailViewScript::labelAttribute)
        .field("labelButton0", &ItemDetailViewScript::labelButton0)
        .field("labelButton1", &ItemDetailViewScript::labelButton1)
        .field("dragPanel", &ItemDetailViewScript::dragPanel)
        .field("grid", &ItemDetailViewScript::grid)
        .field("buttons", &ItemDetailViewScript::buttons);
    // ExclusiveEquipment, registered next, is a separate class and not a shorter name for this
    // one; the two have no key in common.
    classes.add<ExclusiveEquipmentViewScript>("ExclusiveEquipmentViewScript")
        .field("mEEquipBtnItems", &ExclusiveEquipmentViewScript::mEEquipBtnItems)
        .field("mAnchor", &ExclusiveEquipmentViewScript::mAnchor)
        .field("labelNoGeneral", &ExclusiveEquipmentViewScript::labelNoGeneral)
        .field("spriteBg", &ExclusiveEquipmentViewScript::spriteBg);
    // Several keys come in current and next pairs, such as mLblCurrentWeaponName with
    // mLblNextWeaponName, so check both halves when editing one. mLblmaterials and
    // mLblmaterialNeeds have a lower-case letter after the prefix, and the keys keep it.
    classes.add<ExclusiveEquipment>("ExclusiveEquipment")
        .field("roleRoot", &ExclusiveEquipment::roleRoot)
        .field("spriteStage", &ExclusiveEquipment::spriteStage)
        .field("mLblmaterials", &ExclusiveEquipment::mLblmaterials)
        .field("mLblmaterialNeeds", &ExclusiveEquipment::mLblmaterialNeeds)
        .field("mSprmaterials", &ExclusiveEquipment::mSprmaterials)
        .field("mSprfrags", &ExclusiveEquipment::mSprfrags)
        .field("mLblCurrentWeaponName", &ExclusiveEquipment::mLblCurrentWeaponName)
        .field("mLblNextWeaponName", &ExclusiveEquipment::mLblNextWeaponName)
        .field("mLblCurrentAttributes", &ExclusiveEquipment::mLblCurrentAttributes)
        .field("mLblNextAttributes", &ExclusiveEquipment::mLblNextAttributes)
        .field("mLblMoney", &ExclusiveEquipment::mLblMoney)
        .field("mLblBtn", &ExclusiveEquipment::mLblBtn)
        .field("mBtnCastOrUpdate", &ExclusiveEquipment::mBtnCastOrUpdate)
        .field("attrRoot", &ExclusiveEquipment::attrRoot)
        .field("grid", &ExclusiveEquipment::grid)
        .field("mObjAttriNext", &ExclusiveEquipment::mObjAttriNext);
    // soliderCurrent and soliderNext are spelled like the members, and a template has to use the
    // same spelling. Some keys differ only slightly: labelOrdnanceAttribute and
    // labelOrdnanceLAttribute by a single letter, labelOrdnanceLv and labelOrdnanceLvInfo by their
    // ending. Compare the whole key when adding or moving a line.
    classes.add<ExclusiveOrdnanceViewScript>("ExclusiveOrdnanceViewScript")
        .field("soliderCurrent", &ExclusiveOrdnanceViewScript::soliderCurrent)
        .field("soliderNext", &ExclusiveOrdnanceViewScript::soliderNext)
        .field("labelOrdnanceAttribute", &ExclusiveOrdnanceViewScript::labelOrdnanceAttribute)
        .field("labelOrdnanceLAttribute", &ExclusiveOrdnanceViewScript::labelOrdnanceLAttribute)
        .field("labelTitle", &ExclusiveOrdnanceViewScript::labelTitle)
        .field("labelOrdnanceTip", &ExclusiveOrdnanceViewScript::labelOrdnanceTip)
        .field("labelOrdnanceLvInfo", &ExclusiveOrdnanceViewScript::labelOrdnanceLvInfo)
        .field("labelAddExp", &ExclusiveOrdnanceViewScript::labelAddExp)
        .field("labelGold", &ExclusiveOrdnanceViewScript::labelGold)
        .field("labelOrdnanceLv", &ExclusiveOrdnanceViewScript::labelOrdnanceLv)
        .field("labelPeiYangNum", &ExclusiveOrdnanceViewScript::labelPeiYangNum)
        .field("buttonFanBei", &ExclusiveOrdnanceViewScript::buttonFanBei)
        .field("buttonLingQu", &ExclusiveOrdnanceViewScript::buttonLingQu)
        .field("buttonPaiYang", &ExclusiveOrdnanceViewScript::buttonPaiYang)
        .field("buttonActivity", &ExclusiveOrdnanceViewScript::buttonActivity)
        .field("spriteOrdnanceIcon", &ExclusiveOrdnanceViewScript::spriteOrdnanceIcon)
        .field("transFires", &ExclusiveOrdnanceViewScript::transFires)
        .field("transExp", &ExclusiveOrdnanceViewScript::transExp)
        .field("sliderExp", &ExclusiveOrdnanceViewScript::sliderExp)
        .field("taOrdn", &ExclusiveOrdnanceViewScript::taOrdn);
    // spriteUpgrade and spriteIntensifyLv may be absent from a template. eventReceiver,
    // functionName and mShowUpgrade are not bound here, so they hold their initial values until
    // code sets them; functionName, for one, starts as OnSelectItem.
    classes.add<IntensifyEquipItemViewScript>("IntensifyEquipItemViewScript")
        .field("icon", &IntensifyEquipItemViewScript::icon)
        .field("icon_frame", &IntensifyEquipItemViewScript::icon_frame)
        .field("labelName", &IntensifyEquipItemViewScript::labelName)
        .field("labelIntensifyLevel", &IntensifyEquipItemViewScript::labelIntensifyLevel)
        .field("spriteUpgrade", &IntensifyEquipItemViewScript::spriteUpgrade)
        .field("spriteIntensifyLv", &IntensifyEquipItemViewScript::spriteIntensifyLv)
        .field("checkBox", &IntensifyEquipItemViewScript::checkBox);
    // Plain values are bound next to the references: prefab is the name of the item widget's
    // template, and showUpgrade and IsIntensify start as false if nothing sets them. functionName
    // is not bound and starts as OnSelectItem.
    classes.add<IntensifyEquipUpdateScript>("IntensifyEquipUpdateScript")
        .field("grid", &IntensifyEquipUpdateScript::grid)
        .field("prefab", &IntensifyEquipUpdateScript::prefab)
        .field("showUpgrade", &IntensifyEquipUpdateScript::showUpgrade)
        .field("eventReceiver", &IntensifyEquipUpdateScript::eventReceiver)
        .field("IsIntensify", &IntensifyEquipUpdateScript::IsIntensify);
    // attributeName, addition and properties are lists for the attribute rows, and showRow takes a
    // single row index, so entries at the same position belong together and have to be listed in
    // the same order. The panel describes up to three attributes. labelDesc is the optional one
    // among the labels.
    classes.add<IntensifyPropertyViewScript>("IntensifyPropertyViewScript")
        .field("objGoldIntensify", &IntensifyPropertyViewScript::objGoldIntensify)
        .field("spriteIcon", &IntensifyPropertyViewScript::spriteIcon)
        .field("icon_frame", &IntensifyPropertyViewScript::icon_frame)
        .field("labelName", &IntensifyPropertyViewScript::labelName)
        .field("labelDesc", &IntensifyPropertyViewScript::labelDesc)
        .field("labelLevel", &IntensifyPropertyViewScript::labelLevel)
        .field("labelConst", &IntensifyPropertyViewScript::labelConst)
        .field("labelConstGold", &IntensifyPropertyViewScript::labelConstGold)
        .field("attributeName", &IntensifyPropertyViewScript::attributeName)
        .field("addition", &IntensifyPropertyViewScript::addition)
        .field("properties", &IntensifyPropertyViewScript::properties);
    // buttonIntensify and buttonIntensify5 are two members with a key each; the digit is part of
    // the name and not an index into a list.
    classes.add<IntensifyViewScript>("IntensifyViewScript")
        .field("ComponentParents", &IntensifyViewScript::ComponentParents)
        .field("propertyView", &IntensifyViewScript::propertyView)
        .field("equipUpdate", &IntensifyViewScript::equipUpdate)
        .field("labelLimit", &IntensifyViewScript::labelLimit)
        .field("buttonIntensify", &IntensifyViewScript::buttonIntensify)
        .field("buttonIntensify5", &IntensifyViewScript::buttonIntensify5)
        .field("particleIns", &IntensifyViewScript::particleIns)
        .field("TransformAttribute", &IntensifyViewScript::TransformAttribute);
    // Its first five keys also occur under UpgradeXiLianAllViewer, but the two classes are
    // registered apart, so a key added to one does not become available on the other.
    classes.add<UpgradeXiLian>("UpgradeXiLian")
        .field("spriteIcon", &UpgradeXiLian::spriteIcon)
        .field("labelName", &UpgradeXiLian::labelName)
        .field("upgradeStars", &UpgradeXiLian::upgradeStars)
        .field("labelItems", &UpgradeXiLian::labelItems)
        .field("labelXiLianShi", &UpgradeXiLian::labelXiLianShi)
        .field("labelCostTip", &UpgradeXiLian::labelCostTip)
        .field("labelJinJieTip", &UpgradeXiLian::labelJinJieTip);
    // labelAttributes1 to labelAttributes3 are separate members and not one list, so a fourth
    // would need both a new member and a new line here. spriteItemIcon and spriteIcon are likewise
    // two different keys, and spriteCheckMack keeps the member's spelling.
    classes.add<ProductionItemInfoScript>("ProductionItemInfoScript")
        .field("goXiLian", &ProductionItemInfoScript::goXiLian)
        .field("parent", &ProductionItemInfoScript::parent)
        .field("lockBoxes", &ProductionItemInfoScript::lockBoxes)
        .field("lockMarks", &ProductionItemInfoScript::lockMarks)
        .field("buttonJinJie", &ProductionItemInfoScript::buttonJinJie)
        .field("advanceEffect", &ProductionItemInfoScript::advanceEffect)
        .field("unlockEffect", &ProductionItemInfoScript::unlockEffect)
        .field("spriteItemIcon", &ProductionItemInfoScript::spriteItemIcon)
        .field("icon_frames", &ProductionItemInfoScript::icon_frames)
        .field("labelAttributes1", &ProductionItemInfoScript::labelAttributes1)
        .field("labelAttributes2", &ProductionItemInfoScript::labelAttributes2)
        .field("labelAttributes3", &ProductionItemInfoScript::labelAttributes3)
        .field("spriteIcon", &ProductionItemInfoScript::spriteIcon)
        .field("labelDate", &ProductionItemInfoScript::labelDate)
        .field("spriteCheckMack", &ProductionItemInfoScript::spriteCheckMack)
        .field("objHasNumTips", &ProductionItemInfoScript::objHasNumTips)
        .field("labelLimit", &ProductionItemInfoScript::labelLimit)
        .field("buttonProduction", &ProductionItemInfoScript::buttonProduction)
        .field("buttonProductionGold", &ProductionItemInfoScript::buttonProductionGold)
        .field("goOffset", &ProductionItemInfoScript::goOffset);
    // Here the key itemInfo and its member have the same name; UpgradeXiLianView2 offers the same
    // key but binds it to a member named differently.
    classes.add<ProductionViewScript>("ProductionViewScript")
        .field("ComponentParents", &ProductionViewScript::ComponentParents)
        .field("itemInfo", &ProductionViewScript::itemInfo)
        .field("equipUpdate", &ProductionViewScript::equipUpdate)
        .field("labelCostTip", &ProductionViewScript::labelCostTip)
        .field("checkBox", &ProductionViewScript::checkBox)
        .field("lockBG", &ProductionViewScript::lockBG)
        .field("particleIns", &ProductionViewScript::particleIns)
        .field("durations", &ProductionViewScript::durations);
    // The zero in part01 and part02 belongs to the key, so part1 would be a different name.
    classes.add<UpgradeXiLianUnlockEffect>("UpgradeXiLianUnlockEffect")
        .field("part01", &UpgradeXiLianUnlockEffect::part01)
        .field("part02", &UpgradeXiLianUnlockEffect::part02)
        .field("productionView", &UpgradeXiLianUnlockEffect::productionView);
    // The registered name follows the type, which has Materia without a final l, and a template
    // has to name the class that way.
    classes.add<ProductionItemMateriaDetailScript>("ProductionItemMateriaDetailScript")
        .field("spriteIcon", &ProductionItemMateriaDetailScript::spriteIcon)
        .field("labelAttributes", &ProductionItemMateriaDetailScript::labelAttributes);
    // The one class here where a key differs from its member: templates say itemInfo, while the
    // C++ member is itemInfoPanel. Changing the string to match the member would change the name
    // that templates have to use.
    classes.add<UpgradeXiLianView2>("UpgradeXiLianView2")
        .field("ComponentParents", &UpgradeXiLianView2::ComponentParents)
        .field("itemInfo", &UpgradeXiLianView2::itemInfoPanel)
        .field("equipUpdate", &UpgradeXiLianView2::equipUpdate)
        .field("labelCostTip", &UpgradeXiLianView2::labelCostTip);
    // labelItems is a key of three classes: this one, UpgradeXiLian and UpgradeXiLianAllViewer.
    // Each line binds the member of the class it is chained on.
    classes.add<UpgradeXiLianAllItem>("UpgradeXiLianAllItem")
        .field("checkBox", &UpgradeXiLianAllItem::checkBox)
        .field("labelItems", &UpgradeXiLianAllItem::labelItems)
        .field("spriteGood", &UpgradeXiLianAllItem::spriteGood);
    // btnJinjie and labelJinJie differ in the case of their last j, as the members do.
    // checkBoxItems is a key of this class, whereas the single checkBox belongs to
    // UpgradeXiLianAllItem.
    classes.add<UpgradeXiLianAllViewer>("UpgradeXiLianAllViewer")
        .field("spriteIcon", &UpgradeXiLianAllViewer::spriteIcon)
        .field("labelName", &UpgradeXiLianAllViewer::labelName)
        .field("upgradeStars", &UpgradeXiLianAllViewer::upgradeStars)
        .field("labelItems", &UpgradeXiLianAllViewer::labelItems)
        .field("labelXiLianShi", &UpgradeXiLianAllViewer::labelXiLianShi)
        .field("labelTip", &UpgradeXiLianAllViewer::labelTip)
        .field("checkBoxItems", &UpgradeXiLianAllViewer::checkBoxItems)
        .field("rowTemplate", &UpgradeXiLianAllViewer::rowTemplate)
        .field("grid", &UpgradeXiLianAllViewer::grid)
        .field("btnJinjie", &UpgradeXiLianAllViewer::btnJinjie)
        .field("labelJinJie", &UpgradeXiLianAllViewer::labelJinJie)
        .field("panelList", &UpgradeXiLianAllViewer::panelList);
    // generalAttribute is singular here, while PackageViewScript has generalAttributes and
    // SoulStonePackageViewScript has GeneralAttributes. These are three different strings, so a
    // key cannot be copied from one of the classes to another unchanged.
    classes.add<NewPackageViewer>("NewPackageViewer")
        .field("ComponentParents", &NewPackageViewer::ComponentParents)
        .field("cells", &NewPackageViewer::cells)
        .field("spriteCanAddItem", &NewPackageViewer::spriteCanAddItem)
        .field("generalAttribute", &NewPackageViewer::generalAttribute)
        .field("packageBag", &NewPackageViewer::packageBag)
        .field("tweenGeneralUpdateAni", &NewPackageViewer::tweenGeneralUpdateAni)
        .field("tweenGeneralUpdateAni2", &NewPackageViewer::tweenGeneralUpdateAni2);
    // functionName is bound here, unlike in the two intensify list classes, so for this widget it
    // can come from the template.
    classes.add<NewPackageItem_Bag>("NewPackageItem_Bag")
        .field("labelName", &NewPackageItem_Bag::labelName)
        .field("labelLv", &NewPackageItem_Bag::labelLv)
        .field("labelIntensifyLevel", &NewPackageItem_Bag::labelIntensifyLevel)
        .field("spriteIcon", &NewPackageItem_Bag::spriteIcon)
        .field("labelLock", &NewPackageItem_Bag::labelLock)
        .field("spriteLock", &NewPackageItem_Bag::spriteLock)
        .field("functionName", &NewPackageItem_Bag::functionName);
    // objPrfabs is spelled this way in the member and the key, both here and in
    // PackageEquipmentViewer.
    classes.add<NewPackageBagViewer>("NewPackageBagViewer")
        .field("ComponentParents", &NewPackageBagViewer::ComponentParents)
        .field("panelBag", &NewPackageBagViewer::panelBag)
        .field("grid", &NewPackageBagViewer::grid)
        .field("objPrfabs", &NewPackageBagViewer::objPrfabs)
        .field("labelPackageCell", &NewPackageBagViewer::labelPackageCell);
    // Nine of its ten keys also exist under ItemDetailViewScript. It adds switchItemTip and has no
    // labelButton0 or labelButton1, so a template made for one class does not fit the other
    // without changes.
    classes.add<NewItemDetailViewer>("NewItemDetailViewer")
        .field("labelName", &NewItemDetailViewer::labelName)
        .field("labelIntensifyLevel", &NewItemDetailViewer::labelIntensifyLevel)
        .field("labelLv", &NewItemDetailViewer::labelLv)
        .field("spriteIcon", &NewItemDetailViewer::spriteIcon)
        .field("icon_frame", &NewItemDetailViewer::icon_frame)
        .field("labelAttribute", &NewItemDetailViewer::labelAttribute)
        .field("buttons", &NewItemDetailViewer::buttons)
        .field("dragPanel", &NewItemDetailViewer::dragPanel)
        .field("grid", &NewItemDetailViewer::grid)
        .field("switchItemTip", &NewItemDetailViewer::switchItemTip);
    // Both of its keys also occur under NewPackageBagViewer, but without the panel and cell label
    // that class binds.
    classes.add<PackageEquipmentViewer>("PackageEquipmentViewer")
        .field("objPrfabs", &PackageEquipmentViewer::objPrfabs)
        .field("grid", &PackageEquipmentViewer::grid);
    // Registered by name alone: with no field call, this line binds none of its members to a
    // template key.
    classes.add<PackageBagViewer>("PackageBagViewer");
    classes.add<StuffItem>("StuffItem")
        .field("mTexIcon", &StuffItem::mTexIcon)
        .field("mTexFrag", &StuffItem::mTexFrag)
        .field("mLblName", &StuffItem::mLblName)
        .field("mLblNum", &StuffItem::mLblNum);
    // The members carry the m prefix, so the keys are mGrid and mDragPanel, not grid and dragPanel
    // as in the detail popups.
    classes.add<StuffPackage>("StuffPackage")
        .field("mCailiaoItem", &StuffPackage::mCailiaoItem)
        .field("mGrid", &StuffPackage::mGrid)
        .field("mDragPanel", &StuffPackage::mDragPanel);
    // As with PackageBagViewer, only the name is registered and no key is bound.
    classes.add<BaseItem>("BaseItem");
    // MParnt is the member's own spelling and occurs again under PackageCell; the string and the
    // member have to be kept in step by hand in both places.
    classes.add<PackageBag>("PackageBag")
        .field("gridPackage", &PackageBag::gridPackage)
        .field("prefabPackageItemCell", &PackageBag::prefabPackageItemCell)
        .field("spritePackageTypeIcon", &PackageBag::spritePackageTypeIcon)
        .field("panelList", &PackageBag::panelList)
        .field("MParnt", &PackageBag::MParnt);
    // Besides its references this class binds functionName, Index and Type, so cells of the same
    // class can be given different values in the template. sirpteAddTip follows the spelling of
    // the member.
    classes.add<PackageCell>("PackageCell")
        .field("sprite", &PackageCell::sprite)
        .field("sirpteAddTip", &PackageCell::sirpteAddTip)
        .field("checkBox", &PackageCell::checkBox)
        .field("MParnt", &PackageCell::MParnt)
        .field("functionName", &PackageCell::functionName)
        .field("Index", &PackageCell::Index)
        .field("Type", &PackageCell::Type);
    // Index is also a key of PackageCell and SoulStoneEquipItem, bound for each class on its own.
    classes.add<SoulStoneItemPackage>("SoulStoneItemPackage").field("Index", &SoulStoneItemPackage::Index);
    // Value and ValueName are two keys, the first being the beginning of the second, so a text
    // search for Value finds both.
    classes.add<SoulStoneEquipItem>("SoulStoneEquipItem")
        .field("Index", &SoulStoneEquipItem::Index)
        .field("Value", &SoulStoneEquipItem::Value)
        .field("ValueName", &SoulStoneEquipItem::ValueName);
    // The soul stone widgets mostly have capitalised member names, so the key is Icon here where
    // the item popups use spriteIcon.
    classes.add<SoulStoneItem>("SoulStoneItem")
        .field("Icon", &SoulStoneItem::Icon)
        .field("Number", &SoulStoneItem::Number)
        .field("Background", &SoulStoneItem::Background);
    // Most keys start with a capital, but stoneTemplate and cellTemplate do not. TablePackage
    // differs from the tablePackage of PackageViewScript only in its first letter.
    classes.add<SoulStonePackageViewScript>("SoulStonePackageViewScript")
        .field("ComponentParents", &SoulStonePackageViewScript::ComponentParents)
        .field("GeneralAttributes", &SoulStonePackageViewScript::GeneralAttributes)
        .field("TablePackage", &SoulStonePackageViewScript::TablePackage)
        .field("EquipItems", &SoulStonePackageViewScript::EquipItems)
        .field("SpecialAttribute1", &SoulStonePackageViewScript::SpecialAttribute1)
        .field("SpecialAttribute2", &SoulStonePackageViewScript::SpecialAttribute2)
        .field("DragItems", &SoulStonePackageViewScript::DragItems)
        .field("stoneTemplate", &SoulStonePackageViewScript::stoneTemplate)
        .field("cellTemplate", &SoulStonePackageViewScript::cellTemplate);
    // Button1 and Button2 are separate members counted from one, whereas ItemDetailViewScript
    // keeps its buttons in one list counted from zero. Code or templates written for one scheme do
    // not carry over to the other.
    classes.add<SoulStoneDetailView>("SoulStoneDetailView")
        .field("Icon", &SoulStoneDetailView::Icon)
        .field("spriteBackground", &SoulStoneDetailView::spriteBackground)
        .field("Name", &SoulStoneDetailView::Name)
        .field("NeedLevel", &SoulStoneDetailView::NeedLevel)
        .field("Attribute", &SoulStoneDetailView::Attribute)
        .field("Describe", &SoulStoneDetailView::Describe)
        .field("Button1", &SoulStoneDetailView::Button1)
        .field("Button2", &SoulStoneDetailView::Button2);
    classes.add<SoulStoneExchangeMenuItem>("SoulStoneExchangeMenuItem")
        .field("labelMenu", &SoulStoneExchangeMenuItem::labelMenu);
    // The name has no e before Item, unlike SoulStoneExchangeMenuItem and SoulStoneExchangeView,
    // so a search for SoulStoneExchange does not find this class.
    classes.add<SoulStoneExchangItem>("SoulStoneExchangItem")
        .field("Icon", &SoulStoneExchangItem::Icon)
        .field("Background", &SoulStoneExchangItem::Background)
        .field("Name", &SoulStoneExchangItem::Name)
        .field("Attribute", &SoulStoneExchangItem::Attribute)
        .field("HaveNumber", &SoulStoneExchangItem::HaveNumber)
        .field("Consume", &SoulStoneExchangItem::Consume)
        .field("Previous", &SoulStoneExchangItem::Previous);
    // The key is IconBackground here but Background in SoulStoneItem and SoulStoneExchangItem, and
    // ConsumeSource here but Consume in SoulStoneExchangItem.
    classes.add<SoulStoneMergeItem>("SoulStoneMergeItem")
        .field("Icon", &SoulStoneMergeItem::Icon)
        .field("IconBackground", &SoulStoneMergeItem::IconBackground)
        .field("spriteConsume", &SoulStoneMergeItem::spriteConsume)
        .field("Name", &SoulStoneMergeItem::Name)
        .field("HaveNumber", &SoulStoneMergeItem::HaveNumber)
        .field("ConsumeSource", &SoulStoneMergeItem::ConsumeSource);
    // The grid keys are not named alike: gridMenu and gridShop put the word grid first, MergeGrid
    // puts it last and starts with a capital. The three template keys follow one pattern.
    classes.add<SoulStoneExchangeView>("SoulStoneExchangeView")
        .field("gridMenu", &SoulStoneExchangeView::gridMenu)
        .field("gridShop", &SoulStoneExchangeView::gridShop)
        .field("MergeGrid", &SoulStoneExchangeView::MergeGrid)
        .field("panel", &SoulStoneExchangeView::panel)
        .field("menuTemplate", &SoulStoneExchangeView::menuTemplate)
        .field("shopTemplate", &SoulStoneExchangeView::shopTemplate)
        .field("mergeTemplate", &SoulStoneExchangeView::mergeTemplate);
}

}  // namespace com::varn::items
