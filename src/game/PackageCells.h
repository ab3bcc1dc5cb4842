#pragma once
// The cells and item widgets of the bag screen: a bag cell or body slot that takes drops, the
// draggable item widget it holds, and the older plain item widget.
// Cell kinds: 0 bag cell, 1 body slot, 100 bag drop zone, 101 body drop zone; drag and drop
// compares kinds modulo 100, so a drop zone counts as its kind of cell.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/SceneViewer.h"
#include "framework/targets/ItemsTargets.h"
#include "framework/widgets/DragDropItems.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::messages {
class BagResponse;
class GeneralResponse;
}  // namespace com::varn::messages

namespace com::varn::items {

class PackageItemCellViewScript;
class PackageItemDataViewScript;
class PackageItemViewScript;

// The screen that holds the cells (the bag screen): it takes the touches of its cells and item
// widgets, hears of every drop, and names the general whose body slots they are.
class IPackageCellsHost {
public:
    virtual ~IPackageCellsHost() = default;
    virtual void OnActivatePackageItem(PackageItemCellViewScript& cell) = 0;
    virtual void OnActivatePackageItem(PackageItemDataViewScript& item) = 0;
    virtual void OnActivatePackageItem(PackageItemViewScript& item) = 0;
    virtual void CallbackNotify() = 0;
    virtual const std::shared_ptr<messages::GeneralResponse>& currentGeneral() const = 0;
};

namespace cellkind {
inline constexpr std::uint8_t kBag = 0;
inline constexpr std::uint8_t kBody = 1;
inline constexpr std::uint8_t kBagZone = 100;
inline constexpr std::uint8_t kBodyZone = 101;
}  // namespace cellkind

class PackageItemCellViewScript : public manager::DroppableItem {
    TK_MESSAGES(PackageItemCellViewScript, manager::DroppableItem) {
        t.on("OnActivate", &PackageItemCellViewScript::OnActivate);
        t.on("CloseItemLight", &PackageItemCellViewScript::CloseItemLight);
    }

public:
    static constexpr const char* SPRITE_BACKGROUND_LOCK = "lock";
    static constexpr const char* SPRITE_BACKGROUND = "background";
    static constexpr const char* kItemTemplate = "item widget";
    static constexpr int kItemComponentId = 40180;
    static constexpr float kLightSeconds = 0.3f;
    static constexpr int kWrongVocationText = 10330;
    static constexpr int kTakeOffFullText = 50018;
    static constexpr int kNoGeneralOrLevelText = 50017;

    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> sprite;
    platform::ComponentRef<platform::ui::Sprite> spriteSelectionItem;
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    platform::ComponentRef<platform::ui::Sprite> spriteAdd;
    std::string functionName = "OnActivatePackageItem";

    std::int32_t Index = 0;
    std::uint8_t ItemType = cellkind::kBag;
    int Table = 0;

    bool IsLock() const { return isLock; }
    void setIsLock(bool value);
    IPackageCellsHost* PackageViewer() const;
    // A screen that is an IPackageCellsHost.
    void setPackageViewer(manager::SceneViewer* viewer);
    // A screen other than the bag screen that hears the touches of the cell and of its item
    // widget by name (functionName, with the cell or the widget).
    platform::Node* Owner() const { return owner.get(); }
    void setOwner(platform::Node* screen);

    // Shows an entry in the cell; null removes the item widget.
    void setResponse(const std::shared_ptr<messages::BagResponse>& response);
    PackageItemDataViewScript* dataViewer() const;
    void setDataViewer(PackageItemDataViewScript* viewer);

    void refresh();
    void SetSpriteName(const std::string& spriteName, bool lock);
    void SetActive(bool isActive);
    void OpenLight();
    void CloseItemLight();
    void hightLight();
    bool IsCanBuyItem() const;
    void OnActivate(bool isChecked);
    void doDrop(manager::DraggableItem* dragItem) override;

    // The wear check of drag and drop and of the general cards: the allowed soldier types,
    // then the wear request. False, with text 10330, when the general may not wear it.
    bool wear(const std::shared_ptr<messages::BagResponse>& item, const messages::GeneralResponse& general);

protected:
    void awake() override;

private:
    bool isLock = false;
    float saveSpriteSelectionItemAlpha = 1;
    platform::ComponentRef<manager::SceneViewer> packageViewer;
    platform::NodeRef owner;
    platform::ComponentRef<PackageItemDataViewScript> m_dataViewer;
};

class PackageItemDataViewScript : public manager::DraggableItem,
                                  public manager::targets::IWearableItem,
                                  public manager::targets::IBagRecordItem {
    TK_MESSAGES(PackageItemDataViewScript, manager::DraggableItem) {
        t.on("OnActivate", &PackageItemDataViewScript::OnActivate);
        t.on("OnDrop", &PackageItemDataViewScript::OnDrop);
        t.on("OnDragEnd", &PackageItemDataViewScript::OnDragEnd);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> icon;
    platform::ComponentRef<platform::ui::Sprite> upgrade;
    platform::ComponentRef<platform::ui::Sprite> icon_frame;
    platform::ComponentRef<platform::ui::Label> num;
    platform::ComponentRef<platform::ui::UICheckbox> checkBox;
    platform::ComponentRef<platform::tween::TweenPosition> packTween;
    platform::ComponentRef<platform::tween::TweenScale> packScal;
    std::string functionName = "OnActivatePackageItem";

    const std::shared_ptr<messages::BagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::BagResponse> value);
    IPackageCellsHost* PackageViewer() const;
    // A screen that is an IPackageCellsHost.
    void setPackageViewer(manager::SceneViewer* viewer);
    PackageItemCellViewScript* CellViewer() const { return cellViewer.get(); }
    void setCellViewer(PackageItemCellViewScript* cell) { cellViewer = cell; }

    void Init();
    void OnActivate(bool isChecked);
    void Drop() override;
    void OnDrop(platform::Node* go);
    void OnDragEnd() {}
    // Whether the player may pick the widget up (the bag screen allows it only unfiltered).
    void setCanDrag(bool value) { setSkipDragSelf(!value); }
    bool canDrag() const { return !skipDragSelf; }
    // Dropped on a general card: worn through its cell's wear check.
    bool wearOn(const messages::GeneralResponse& general) override;
    void returnToCell() override { Back(); }
    std::shared_ptr<messages::BagResponse> bagRecord() const override { return response; }

private:
    std::shared_ptr<messages::BagResponse> response;
    platform::ComponentRef<manager::SceneViewer> packageViewer;
    platform::ComponentRef<PackageItemCellViewScript> cellViewer;
};

// The older plain item widget; only the bag screen's touch handler knows it.
class PackageItemViewScript : public platform::Component {
    TK_MESSAGES(PackageItemViewScript, platform::Component) {
        t.on("OnActivate", &PackageItemViewScript::OnActivate);
    }

public:
    // Template fields.
    platform::ComponentRef<platform::ui::Sprite> icon;
    platform::ComponentRef<platform::ui::Label> num;
    platform::NodeRef objectUp;
    std::string functionName = "OnActivatePackageItem";

    bool IsLock = false;
    bool IsShowUpgrade = false;
    std::int32_t Index = 0;
    std::uint8_t Type = 0;

    const std::shared_ptr<messages::BagResponse>& Response() const { return response; }
    void setResponse(std::shared_ptr<messages::BagResponse> value);
    IPackageCellsHost* PackageViewer() const;
    // A screen that is an IPackageCellsHost.
    void setPackageViewer(manager::SceneViewer* viewer);

    void Init();
    void OnActivate(bool isChecked);

private:
    std::shared_ptr<messages::BagResponse> response;
    platform::ComponentRef<manager::SceneViewer> packageViewer;
};

// True when the entry may go on a general of that soldier type: the entry's allowed types
// (a ","-separated list of numbers 0 to 255) hold it, or the entry names none (no text or an
// empty one, as the auto-wear search reads it). A piece that is not such a number allows
// nothing.
bool vocationAllows(const messages::BagResponse& item, std::uint8_t soldierType);

}  // namespace com::varn::items
