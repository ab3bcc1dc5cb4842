#pragma once
// What the response handlers hand to the item screens: the bags and refining. A screen
// class implements the interface of its row; the handler finds the screen by id and
// reaches it by cast, so a screen of another class changes nothing.

#include <memory>

namespace com::varn::messages {
class BagResponse;
class ItemDetailResponse;
class EquipmentWashBaseDataResponse;
class EquipmentWashOpenResponse;
class EquipmentBatchWashResponse;
class WashStoneShopResponse;
class WashStoneBuyResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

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
