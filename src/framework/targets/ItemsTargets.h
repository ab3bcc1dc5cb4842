#pragma once
// What the response handlers hand to the screens of the ordnance merchants, materials, exclusive
// equipment, the war drums and the soul stones.
// A screen class implements the interface of its rows; a handler finds the screen by id and
// reaches it by cast, so a screen of another class, or none, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Component;
}

namespace com::varn::messages {
class BagResponse;
class DeletePlayerOrdnanceResponse;
class EquipmentBatchWashResponse;
class EquipmentWashBaseDataResponse;
class EquipmentWashOpenResponse;
class ExclusiveOrdnanceTrainResponse;
class FightDrumAllResponse;
class ItemDetailResponse;
class ListDeletePlayerOrdnanceResponse;
class ListExchangeOrdnanceResponse;
class LivingStoneShopResponse;
class LivingStoneUpgradeListResponse;
class MapItemsListResponse;
class OrdnanceBagResponse;
class OrdnanceBusinessmanResponse;
class PlayerDebrisBagResponse;
class PlayerLivingStoneBagResponse;
class PlayerMapItemsResponse;
class PlayerOrdnanceBagResponse;
class PlayerYiJianOrdnanceBagResponse;
class PrivateListStoreResponse;
class SpecialEquipmentPanelResponse;
class WashStoneBuyResponse;
class WashStoneShopResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

namespace msg = com::varn::messages;

class IWeiPaiViewScript;
class IWeiPaiPackageViewScript;
class IExclusiveOrdnanceViewScript;
class IWaiPaiItemListScript;
class IWeiPaiViewScript1;
class IMaterialCollectionView;
class IMaterialDetailViewScript;
class IExclusiveEquipmentViewScript;
class IFightDrumPanel;
class ISoulStonePackageViewScript;
class ISoulStoneExchangeView;

// The WeiPaiViewScript screen (50111).
class IWeiPaiViewScript {
public:
    virtual ~IWeiPaiViewScript() = default;
    virtual void UpdateOrdnanceBusinessmanResponse(std::shared_ptr<msg::OrdnanceBusinessmanResponse> value) = 0;
    virtual void AddOrdnanceBagResponse(std::shared_ptr<msg::OrdnanceBagResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::PlayerOrdnanceBagResponse> value) = 0;
    virtual void DelPlayerOrdnanceResponse(std::shared_ptr<msg::DeletePlayerOrdnanceResponse> value, bool a,
                                           bool b) = 0;
    virtual void setDelListResponse(std::shared_ptr<msg::ListDeletePlayerOrdnanceResponse> value) = 0;
    virtual void setYiJianReResponse(std::shared_ptr<msg::PlayerYiJianOrdnanceBagResponse> value) = 0;
};

// The WeiPaiPackageViewScript screen (60025).
class IWeiPaiPackageViewScript {
public:
    virtual ~IWeiPaiPackageViewScript() = default;
    virtual void AddOrdnanceBagResponse(std::shared_ptr<msg::OrdnanceBagResponse> value) = 0;
    virtual void setResponse(std::shared_ptr<msg::PlayerOrdnanceBagResponse> value) = 0;
    virtual void DelPlayerOrdnanceResponse(std::shared_ptr<msg::DeletePlayerOrdnanceResponse> value) = 0;
    virtual void DelListPlayerOrdnanceResponse(std::shared_ptr<msg::ListDeletePlayerOrdnanceResponse> value) = 0;
};

// The ExclusiveOrdnanceViewScript screen (60202).
class IExclusiveOrdnanceViewScript {
public:
    virtual ~IExclusiveOrdnanceViewScript() = default;
    virtual void setTempOrdnanceResponse(std::shared_ptr<msg::OrdnanceBagResponse> value) = 0;
    virtual void setExclusiveResponse(std::shared_ptr<msg::ExclusiveOrdnanceTrainResponse> value) = 0;
};

// The WaiPaiItemListScript screen (60651).
class IWaiPaiItemListScript {
public:
    virtual ~IWaiPaiItemListScript() = default;
    virtual void setResponse(std::shared_ptr<msg::PlayerOrdnanceBagResponse> value) = 0;
};

// The WeiPaiViewScript1 screen (60027).
class IWeiPaiViewScript1 {
public:
    virtual ~IWeiPaiViewScript1() = default;
    virtual void setResponse(std::shared_ptr<msg::ListExchangeOrdnanceResponse> value) = 0;
};

// The MaterialCollectionViewScript screen (60031).
class IMaterialCollectionView {
public:
    virtual ~IMaterialCollectionView() = default;
    virtual void setResponse(std::shared_ptr<msg::MapItemsListResponse> value) = 0;
    // The map a quest points at.
    virtual void setMapId(std::int32_t mapId) = 0;
    // The name of the city the list belongs to, shown in its title.
    virtual void setCollectionName(const std::string& name) = 0;
};

// The MaterialDetailViewScript screen (60052).
class IMaterialDetailViewScript {
public:
    virtual ~IMaterialDetailViewScript() = default;
    virtual void setResponse(std::shared_ptr<msg::PlayerMapItemsResponse> value) = 0;
};

// The ExclusiveEquipmentViewScript screen (60618).
class IExclusiveEquipmentViewScript {
public:
    virtual ~IExclusiveEquipmentViewScript() = default;
    virtual void setPDebrisBagResponse(std::shared_ptr<msg::PlayerDebrisBagResponse> value) = 0;
    virtual void setEEquipmentResponse(std::shared_ptr<msg::SpecialEquipmentPanelResponse> value) = 0;
    virtual void setPStoreResponse(std::shared_ptr<msg::PrivateListStoreResponse> value) = 0;
};

// The silver-ingot shop panel that the exclusive equipment screen's third tab carries.
class ISilverIngotShop {
public:
    virtual ~ISilverIngotShop() = default;
    virtual void setResponse(std::shared_ptr<msg::PrivateListStoreResponse> value) = 0;
};

// The FightDrumPanel screen (60640).
class IFightDrumPanel {
public:
    virtual ~IFightDrumPanel() = default;
    virtual void SetData(std::shared_ptr<msg::FightDrumAllResponse> value) = 0;
};

// The SoulStonePackageViewScript screen (60641).
class ISoulStonePackageViewScript {
public:
    virtual ~ISoulStonePackageViewScript() = default;
    virtual void InitItem(std::shared_ptr<msg::PlayerLivingStoneBagResponse> value) = 0;
};

// The SoulStoneExchangeView screen.
class ISoulStoneExchangeView {
public:
    virtual ~ISoulStoneExchangeView() = default;
    enum SoulWindowOpenType : std::uint8_t { Merge = 0, Exchange = 1 };
    virtual void OpenType(std::uint8_t type, std::shared_ptr<msg::LivingStoneShopResponse> shop,
                          std::shared_ptr<msg::LivingStoneUpgradeListResponse> upgrades) = 0;
};


// The bag screen (screens::kPackage) and the new bag screen (screens::kNewPackageBag): a bag
// cell was unlocked.
class IPackageView {
public:
    virtual ~IPackageView() = default;
    virtual void UpdateUnLock() = 0;
};

class INewPackageBagView {
public:
    virtual ~INewPackageBagView() = default;
    virtual void UpdateUnLock() = 0;
};

// The item panel of the refining screen.
class IProductionItemInfo {
public:
    virtual ~IProductionItemInfo() = default;
    virtual void setEquipmentWashBaseDataResponse(
        std::shared_ptr<com::varn::messages::EquipmentWashBaseDataResponse> response) = 0;
    virtual void UnlockXiLian(std::shared_ptr<com::varn::messages::EquipmentWashOpenResponse> response) = 0;
    virtual void PlayJinJieAnimation() = 0;
    virtual void setWashStoneShopResponse(std::shared_ptr<com::varn::messages::WashStoneShopResponse> response) = 0;
    virtual void setWashStoneBuyResponse(std::shared_ptr<com::varn::messages::WashStoneBuyResponse> response) = 0;
};

// The refining screen (screens::kUpgradeXiLian).
class IUpgradeXiLianView {
public:
    virtual ~IUpgradeXiLianView() = default;
    // Its item panel; null while the screen has none.
    virtual IProductionItemInfo* itemInfo() = 0;
    virtual void OnXiLianItem(std::shared_ptr<com::varn::messages::BagResponse> item) = 0;
};

// The batch refining screen (screens::kUpgradeXiLianAll).
class IUpgradeXiLianAllView {
public:
    virtual ~IUpgradeXiLianAllView() = default;
    virtual void setEquipmentWashBaseDataResponse(
        std::shared_ptr<com::varn::messages::EquipmentWashBaseDataResponse> response) = 0;
    virtual void setEquipmentBatchWashResponse(
        std::shared_ptr<com::varn::messages::EquipmentBatchWashResponse> response) = 0;
    virtual void setItemDetailResponse(std::shared_ptr<com::varn::messages::ItemDetailResponse> detail) = 0;
};

}  // namespace com::varn::manager::targets

namespace com::varn::messages {
class GeneralResponse;
}

namespace com::varn::manager::targets {

// A bag item widget dropped on a general card of a general list: the card asks it to go on its
// general (the wear check, then the wear request) and then sends it back to its cell.
class IWearableItem {
public:
    virtual ~IWearableItem() = default;
    // True when the wear request went out.
    virtual bool wearOn(const com::varn::messages::GeneralResponse& general) = 0;
    virtual void returnToCell() = 0;
};

// A bag item widget that carries its bag record; a general row it is dropped on reads it.
class IBagRecordItem {
public:
    virtual ~IBagRecordItem() = default;
    // The entry shown, or none.
    virtual std::shared_ptr<com::varn::messages::BagResponse> bagRecord() const = 0;
};

}  // namespace com::varn::manager::targets

namespace com::varn::manager::targets {

// What the refining panel hands the batch refining screen (screens::kUpgradeXiLianAll) besides
// the reply rows: its three lock states when it opens the screen, and each stone offer and
// stone count it receives.
class IBatchRefiningLink {
public:
    virtual ~IBatchRefiningLink() = default;
    virtual void setLockStates(const std::vector<bool>& states) = 0;
    virtual void setWashStoneShopResponse(std::shared_ptr<com::varn::messages::WashStoneShopResponse> offer) = 0;
    virtual void setWashStoneNum(std::int32_t stones) = 0;
};

// The shop list as an opener of the item detail popup: it buys the offer whose detail it opened.
class IShopItemOperator {
public:
    virtual ~IShopItemOperator() = default;
    virtual bool OperationItem(int code, const std::shared_ptr<com::varn::messages::ItemDetailResponse>& detail) = 0;
};

// The item detail popup (ItemDetailViewScript, screens::kItemDetail): one item, with the
// buttons of the place it was touched (its item type); a button's operation goes back to the
// opener that set itself.
class IItemDetailView {
public:
    virtual ~IItemDetailView() = default;
    virtual void setItemType(std::uint8_t type) = 0;
    // A shop list component that is an IShopItemOperator.
    virtual void setShopView(platform::Component* shop) = 0;
    virtual void setItemDetail(std::shared_ptr<com::varn::messages::ItemDetailResponse> detail) = 0;
    virtual void setResponse(std::shared_ptr<com::varn::messages::BagResponse> entry) = 0;
};

}  // namespace com::varn::manager::targets

namespace com::varn::manager::targets {

// The unseal success popup (KaiGuangChengGongViewer, screens::kKaiGuangChengGong): the opener
// gives it the fight capacity before (SetValue) and after (SetValue2) the unseal, right after
// opening it and again whenever the capacity changes while it is loaded.
class IKaiGuangChengGongViewer {
public:
    virtual ~IKaiGuangChengGongViewer() = default;
    virtual void SetValue(std::int32_t before) = 0;
    virtual void SetValue2(std::int32_t after) = 0;
};

}  // namespace com::varn::manager::targets
