#pragma once
// Pieces of the newer equipment screen: the bag drawer it slides in (the player's bag in bag
// cells under one of four filters) and a body cell that holds one item widget, with the empty
// base of item widgets. The drawer reports its closing to its owner by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/cache/IManager.h"
#include "game/PackageCells.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

namespace com::varn::data::cache::package {
class PackageItem;
}

namespace com::varn::items {

// Makes one cell per bag place from `prefab` under `grid`. `place(i, made)` sets up cell i and
// answers false when the made object is no cell of the caller's kind: filling stops there with
// one error naming `who`, and the object is destroyed. Nothing is made without an app or grid.
void fillBagGrid(platform::Node& host, platform::ui::Grid* grid, const std::string& prefab, const char* who,
                 const std::function<bool(int, platform::Node&)>& place);

// The empty base of item widgets that other screens derive from.
class BaseItem : public platform::Component {
    TK_MESSAGES(BaseItem, platform::Component) {}
};

class PackageBag : public platform::Component {
    TK_MESSAGES(PackageBag, platform::Component) {
        t.on("OnPackageOperation", &PackageBag::OnPackageOperation);
        t.on("EndMove", &PackageBag::EndMove);
    }

public:
    static constexpr int kIconBase = 10711;
    static constexpr const char* kCloseHandler = "ClosePackageBag";

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> gridPackage;
    std::string prefabPackageItemCell;
    platform::ComponentRef<platform::ui::Sprite> spritePackageTypeIcon;
    platform::NodeRef panelList;
    platform::NodeRef MParnt;  // the screen that owns the drawer

    int packageType() const { return m_packageType; }
    // Opens the drawer on a filter (1 all, 2 equipment, 3 and 4 two kinds of goods).
    void setPackageType(int type);
    // The owner passes on the bag cache's notices about the player's bag.
    void UpdateItem(const data::cache::ItemPtr& item, data::cache::UpdateType type);
    void UpdateItemList(const data::cache::ItemListPtr&) {}
    void OnPackageOperation(int keyEvent);
    // The end of the drawer's closing tween.
    void EndMove(platform::tween::Tweener* tw);

    void InitPackage();
    void UpdatePackageBag(const data::cache::package::PackageItem* pi);
    void InitPackageListByType(bool isActivate);
    bool IsCanPass(PackageItemCellViewScript& cell) const;
    void InitList(bool isActivate);

    PackageItemCellViewScript* cell(int index) const;
    bool isInit() const { return m_isInit; }

private:
    std::vector<platform::ComponentRef<PackageItemCellViewScript>> packageCells;
    bool m_isInit = false;
    int m_packageType = 1;
    platform::Vec3 m_panelPosition;
    platform::Vec3 m_clipCenter;
    platform::Vec3 m_clipSize;
};

// A body cell of the newer equipment screen.
class PackageCell : public platform::Component {
    TK_MESSAGES(PackageCell, platform::Component) { t.on("OnActivate", &PackageCell::OnActivate); }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> sprite;
    platform::ComponentRef<platform::ui::Sprite> sirpteAddTip;
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    platform::NodeRef MParnt;
    std::string functionName = "OnActivatePackageCell";
    std::int32_t Index = 0;
    std::uint8_t Type = 0;  // 1: a body cell

    platform::Node* dataViewer() const { return m_dataViewer.get(); }
    // Holds an item widget, or none: the one held before goes at the end of the frame.
    void setDataViewer(platform::Node* viewer);
    void SetSpriteName(const std::string& spriteName);
    void SetActive(bool isActive);
    void OnActivate(bool isChecked);

private:
    platform::NodeRef m_dataViewer;
};

}  // namespace com::varn::items
