#pragma once
// The newer bag: the equipment screen (a general's six slots, his attributes, a general list
// and the bag drawer that slides in), the bag page (the player's bag as a grid of cells that
// unlock when touched, with three filters, arrange and the shop), and the equipment picker that
// wears a touched entry on a given general. Like the older bag they only send bag requests and
// redraw from the bag cache's notices.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/widgets/DragDropItems.h"
#include "items/ItemDetailViewScript.h"
#include "game/GeneralCore.h"
#include "game/PackageCells.h"
#include "items/PackageDrawer.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::data::cache::package {
class PackageItem;
}
namespace com::varn::generals {
class NewGeneralAttribute;
}

namespace com::varn::items {

// The equipment screen, the newer form of the bag screen.
class NewPackageViewer : public manager::SceneViewer, public data::cache::IPackageUpdater {
    TK_MESSAGES(NewPackageViewer, manager::SceneViewer) {
        t.on("OnActivateGeneral", &NewPackageViewer::OnActivateGeneral);
        t.on("OnActivateGeneral", &NewPackageViewer::OnActivateGeneralRow);
        t.on("EndMove", &NewPackageViewer::EndMove);
        t.on("OnOpenPackage", &NewPackageViewer::OnOpenPackage);
        t.on("ClosePackageBag", &NewPackageViewer::ClosePackageBag);
        t.on("OnGeneralAttribute", &NewPackageViewer::OnGeneralAttribute);
        t.on("OnActivatePackageItem", &NewPackageViewer::onSlotTouched);
        t.on("OnActivatePackageItem", &NewPackageViewer::onWornTouched);
    }

public:
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr int kSlots = 6;
    static constexpr const char* kSwitchItemTip = "没有可更换的装备";

    // Template fields.
    std::vector<platform::ComponentRef<PackageItemCellViewScript>> cells;
    std::vector<platform::ComponentRef<platform::ui::Sprite>> spriteCanAddItem;
    platform::ComponentRef<generals::NewGeneralAttribute> generalAttribute;
    platform::ComponentRef<PackageBag> packageBag;
    std::vector<platform::ComponentRef<platform::tween::Tweener>> tweenGeneralUpdateAni;
    std::vector<platform::ComponentRef<platform::tween::Tweener>> tweenGeneralUpdateAni2;
    std::string functioName = "EndMove";

    void _OnAwake() override;
    void _OnStart() override;

    void OnActivateGeneral(GeneralPtr general);
    // The same from a row of the new general list.
    void OnActivateGeneralRow(generals::GeneralCore* row);
    void EndMove(platform::tween::Tweener* tween);
    void UpdateBodyPackage(const GeneralPtr& general);
    void UpdateBodyPackage(const data::cache::package::PackageItem& package);
    void SetBodyCellCanAdd();
    void UpdateGeneramAi(bool open);
    void OnOpenPackage(int filter);
    void ClosePackageBag();
    void OnGeneralAttribute();
    // An empty slot touched: the drawer on the equipment filter when the bag has equipment for
    // it, else a tip.
    void OnActivatePackageItem(PackageItemCellViewScript& slot);
    // A worn item touched: its detail popup for the chosen general, and the drawer on the
    // equipment filter beside it.
    void OnActivatePackageItem(PackageItemDataViewScript& view);

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}

    static std::string getSpriteNameBodyWeaponBySoldiderType(std::uint8_t soldierType);

    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    PackageItemCellViewScript* cell(int index) const;

private:
    void onSlotTouched(PackageItemCellViewScript* slot) {
        if (slot) OnActivatePackageItem(*slot);
    }
    void onWornTouched(PackageItemDataViewScript* view) {
        if (view) OnActivatePackageItem(*view);
    }
    platform::ui::Sprite* marker(int index) const;

    GeneralPtr m_currentGeneral;
};

// One cell of the bag page.
class NewPackageItem_Bag : public manager::DraggableItem, public manager::targets::IBagRecordItem {
    TK_MESSAGES(NewPackageItem_Bag, manager::DraggableItem) { t.on("OnClick", &NewPackageItem_Bag::OnSelection); }

public:
    using BagPtr = std::shared_ptr<messages::BagResponse>;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelName;
    platform::ComponentRef<platform::ui::Label> labelLv;
    platform::ComponentRef<platform::ui::Label> labelIntensifyLevel;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;
    platform::ComponentRef<platform::ui::Label> labelLock;
    platform::ComponentRef<platform::ui::Sprite> spriteLock;
    std::string functionName = "OperationItem";
    std::string icon_background = "background";
    std::string str_lv = "[a97d44]等级[-]  &";
    std::string key = "&";

    std::int16_t BagIndex = 0;
    platform::NodeRef MParnt;  // the screen that hears the touches

    const BagPtr& Response() const { return m_response; }
    void setResponse(BagPtr entry);
    BagPtr bagRecord() const override { return m_response; }
    bool IsLock() const { return m_isLock; }
    void setIsLock(bool lock);
    void SetActivate(bool isActivate);
    void OnSelection();

private:
    BagPtr m_response;
    bool m_isLock = true;
};

// The bag page.
class NewPackageBagViewer : public manager::SceneViewer,
                            public data::cache::IPackageUpdater,
                            public manager::targets::INewPackageBagView,
                            public IPackageBagOperator {
    TK_MESSAGES(NewPackageBagViewer, manager::SceneViewer) {
        t.on("OnPackage", &NewPackageBagViewer::OnPackage);
        t.on("OnZhengLi", &NewPackageBagViewer::OnZhengLi);
        t.on("OnToShop", &NewPackageBagViewer::OnToShop);
        t.on("OnActivateGeneral", &NewPackageBagViewer::OnActivateGeneral);
        t.on("OnActivateGeneral", &NewPackageBagViewer::OnActivateGeneralRow);
        t.on("OperationItem", &NewPackageBagViewer::OperationItem);
    }

public:
    using BagPtr = std::shared_ptr<messages::BagResponse>;
    using GeneralPtr = std::shared_ptr<messages::GeneralResponse>;
    static constexpr const char* kWrongVocation = "类型不符,请选择合适武器";

    // Template fields.
    platform::NodeRef panelBag;
    platform::ComponentRef<platform::ui::Grid> grid;
    std::string objPrfabs;  // the cell template
    platform::ComponentRef<platform::ui::Label> labelPackageCell;

    void _OnStart() override;
    void OnPackage(int filter);
    void OnZhengLi();
    void OnToShop();
    void OnActivateGeneral(GeneralPtr general);
    // The same from a row of the new general list.
    void OnActivateGeneralRow(generals::GeneralCore* row);
    void UpdateUnLock() override;
    void OperationItem(BagPtr entry);
    void OperationBagItem(int code, const BagPtr& entry) override;
    void wear(const BagPtr& entry, const messages::GeneralResponse& general);

    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type) override;
    void UpdateItemList(const data::cache::ItemListPtr&) override {}

    void InitPackage();
    void InitPackageBags(const data::cache::package::PackageItem& package);
    bool IsPassItem(const messages::BagResponse& entry) const;

    int packageType() const { return m_packageType; }
    const GeneralPtr& currentGeneral() const { return m_currentGeneral; }
    // The cell standing for a bag cell, whatever the filter.
    NewPackageItem_Bag* cell(int bagIndex) const;

private:
    // Every cell keeps its bag cell: a filter only hides the cells whose entry does not pass
    // and orders the shown ones by their place in the bag, so the layout survives sales,
    // removals and filter changes. Locks follow the unlocked count on every redraw.
    void redraw();
    void writeCount();

    std::vector<platform::ComponentRef<NewPackageItem_Bag>> items;
    GeneralPtr m_currentGeneral;
    int m_packageType = 1;
    platform::Vec3 m_panelPosition;
    platform::Vec3 m_clipCenter;
    platform::Vec3 m_clipSize;
};

// The equipment picker: lists entries and wears the touched one on a given general.
class PackageEquipmentViewer : public manager::SceneViewer {
    TK_MESSAGES(PackageEquipmentViewer, manager::SceneViewer) {
        t.on("OperationItem", &PackageEquipmentViewer::OperationItem);
    }

public:
    using BagPtr = std::shared_ptr<messages::BagResponse>;

    // Template fields.
    std::string objPrfabs;  // the row template, a bag page cell
    platform::ComponentRef<platform::ui::Grid> grid;

    void SetItemList(const std::vector<BagPtr>& items, std::int32_t generalId);
    void OperationItem(BagPtr response);
    std::int32_t generalId() const { return m_generalId; }

private:
    std::int32_t m_generalId = 0;
};

// A screen with one button handler that does nothing.
class PackageBagViewer : public manager::SceneViewer {
    TK_MESSAGES(PackageBagViewer, manager::SceneViewer) { t.on("OnPackage", &PackageBagViewer::OnPackage); }

public:
    void OnPackage(int) {}
};

}  // namespace com::varn::items
