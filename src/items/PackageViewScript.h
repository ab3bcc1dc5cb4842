#pragma once
// The bag screen: the player's bag as a scrolling grid of cells (the first ones unlocked, the
// rest drawn locked), the six body slots of the selected general, two drop zones, the filter
// tabs and the bag's actions. It draws only what the bag and general caches hold and changes
// nothing itself: every action is a request, and the caches' notices redraw the cells.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "data/cache/PackageManager.h"
#include "data/tables/RuleManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "game/PackageCells.h"
#include "items/OperationType.h"
#include "platform/core/Handle.h"
#include "platform/thread/Liveness.h"
#include "platform/thread/WorkerHelper.h"
#include "platform/ui/Grid.h"
#include "protocol/generals/GeneralRecord.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::data::cache::package {
class PackageItem;
}
namespace com::varn::generals {
class NewGeneralAttribute;
}

namespace com::varn::items {

class PackageViewScript : public manager::SceneViewer,
                          public IPackageCellsHost,
                          public data::cache::IPackageUpdater,
                          public data::cache::IGeneralUpdater,
                          public data::cache::IGeneralAttriUpdater,
                          public manager::targets::IPackageView {
    TK_MESSAGES(PackageViewScript, manager::SceneViewer) {
        t.on("OnActivateGeneral", &PackageViewScript::OnActivateGeneral);
        t.on("OnDeleteGeneral", &PackageViewScript::OnDeleteGeneral);
        t.on("OnSwitchPackage", &PackageViewScript::OnSwitchPackage);
        t.on("CallbackNotify", &PackageViewScript::CallbackNotify);
        t.on("AddAttributeTip", &PackageViewScript::AddAttributeTip);
        t.on("OnSelItemToShop", &PackageViewScript::OnSelItemToShop);
        t.on("SendBuyItem", &PackageViewScript::SendBuyItem);
        t.on("OnCanelBuyItem", &PackageViewScript::OnCanelBuyItem);
        t.on("Arrangement", &PackageViewScript::Arrangement);
        t.on("OnArrage", &PackageViewScript::OnArrage);
        t.on("OnShop", &PackageViewScript::OnShop);
        t.on("OnGeneralAttribute", &PackageViewScript::OnGeneralAttribute);
        t.on("ChuanCheng", &PackageViewScript::ChuanCheng);
        t.on("ExclusiveEuquipment", &PackageViewScript::ExclusiveEuquipment);
    }

public:
    using BagPtr = std::shared_ptr<messages::BagResponse>;
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;

    static constexpr int kBodySlots = 6;
    static constexpr int kFirstUnlocked = 8;
    static constexpr float kTipInterval = 0.5f;
    static constexpr const char* kBagFull = "背包已满";
    static constexpr const char* kWrongVocation = "类型不符,请选择合适武器";
    static constexpr const char* kInheritLevel = "级才能传承";
    static constexpr const char* packName = "pack-00";
    static constexpr const char* autoBuyItemTip = "是否花费&%购买[ff0000]#[-]？";
    static constexpr const char* noEnouthTip = "不足！";

    // The pause between two bag cells on the worker; tests set none.
    static inline std::chrono::milliseconds cellPause = platform::thread::WorkerHelper::kStepInterval;

    // Template fields.
    platform::ComponentRef<platform::ui::ScrollView> dragPanel;
    platform::ComponentRef<generals::NewGeneralAttribute> generalAttributes;  // the selected general's attributes
    platform::ComponentRef<platform::ui::Grid> tablePackage;
    std::string prefabPackageItemCell;  // template of one bag cell
    std::vector<platform::ComponentRef<PackageItemCellViewScript>> bodyCells;
    platform::NodeRef TransformAttribute;
    platform::ComponentRef<PackageItemCellViewScript> cellBody;
    platform::ComponentRef<PackageItemCellViewScript> cellPack;
    platform::NodeRef transShopButton;

    // Lifecycle.
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;

    // Handlers the general list, the widgets and the tabs reach by name.
    void OnActivateGeneral(GeneralPtr general);
    void OnDeleteGeneral(GeneralPtr general);
    void OnSwitchPackage(int keyEvent);
    void OnActivatePackageItem(PackageItemCellViewScript& picvs) override;
    void OnActivatePackageItem(PackageItemDataViewScript& pidvs) override;
    void OnActivatePackageItem(PackageItemViewScript& pivs) override;
    void CallbackNotify() override;

    // Cache notices.
    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}
    void UpdateUnLock() override;

    const GeneralPtr& currentGeneral() const override { return m_currentGeneral; }
    void setCurrentGeneral(GeneralPtr general) { m_currentGeneral = std::move(general); }

    // Operations.
    bool OperationItem(int opType, const BagPtr& item);
    bool wear(const BagPtr& item, const messages::GeneralResponse& general);
    void NewSendPackage(std::uint8_t num);
    // The quantity panel for using some of a stack; its choice comes back to NewSendPackage.
    void openQuantityPanel(const messages::BagResponse& item);
    void OnSelItemToShop();
    void CheckAutoBuyItem(int _index);
    BagPtr findCanWearEquipment(int index, std::uint8_t soliderType, int generalLevel) const;
    void SendBuyItem();
    void OnCanelBuyItem();
    void Arrangement();
    // The dismissal button: the selected general is dismissed.
    void OnArrage();
    void OnShop();
    void OnGeneralAttribute();
    void ChuanCheng();
    void ExclusiveEuquipment();
    void SendPackage(std::uint8_t operationType, std::int32_t generalId, std::int32_t itemInstanceId,
                     std::int16_t bagIndex, std::int16_t num);
    void ReplaceItemInBag(std::uint8_t opType, const BagPtr& item, std::int16_t bagIndex);
    void ReplaceItemInBag(std::uint8_t opType, std::int32_t generalId, const BagPtr& item, std::int16_t bagIndex);
    void UpdateGeneralResponse(const GeneralPtr& general);

    // Steps.
    void InitPackage();
    void InitBodyPackage();
    void UpdatePackage(const data::cache::package::PackageItem& pi);
    void UpdateBodyPackage(const GeneralPtr& general);
    void UpdateBodyPackage(const data::cache::package::PackageItem& pi);
    static std::string NameConversion(int index);
    bool isCanPass(PackageItemCellViewScript& cell, int type);
    BagPtr getBagResponseInPackageByIndex(int index) const;
    void AddAttributeTip();
    void hightlightLockCell(int selection);
    static std::string getSpriteNameBodyWeaponBySoldiderType(std::uint8_t soldiersType);
    BagPtr GetPackBagResponse(int index) const { return getBagResponseInPackageByIndex(index); }

    // What the screen holds, for its panels and tests.
    int packageType() const { return m_packageType; }
    bool gridComplete() const { return m_cellsMade == data::cache::package::PackageManager::maxPackBoxNum; }
    PackageItemCellViewScript* packageCell(int index) const;
    PackageItemCellViewScript* bodyCell(int index) const;
    const BagPtr& recordBagResponse() const { return m_recordBagResponse; }
    const std::optional<data::rule::AutoBuyItem>& abi() const { return m_abi; }

private:
    void makeCell(int index);
    void openDetail(std::uint8_t kind, const BagPtr& entry);
    void afterGrid();
    // The cell an entry belongs in, by owner and index; null outside the cell arrays.
    PackageItemCellViewScript* cellFor(const messages::BagResponse& entry) const;
    void layout();
    void dropWidget(PackageItemDataViewScript& widget);
    static bool bagFull();

    GeneralPtr m_currentGeneral;
    BagPtr m_recordBagResponse;
    std::optional<data::rule::AutoBuyItem> m_abi;
    std::vector<platform::ComponentRef<PackageItemCellViewScript>> packageCells;
    std::vector<std::string> attributeLists;
    platform::NodeRef cachedTransShopButtonParent;
    platform::ComponentRef<PackageItemDataViewScript> m_selling;
    bool isInitBodyCell = false;
    int m_packageType = 1;
    int m_cellsMade = 0;
    platform::Vec3 m_panelPosition;
    platform::Vec3 m_clipCenter;
    platform::Vec3 m_clipSize;
    std::unique_ptr<platform::thread::WorkerHelper> m_worker;
    platform::thread::Liveness m_alive;
};

}  // namespace com::varn::items
