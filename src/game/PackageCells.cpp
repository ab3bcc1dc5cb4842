/*
 * Fills the bag's cells and body slots with item widgets and turns drag and drop into take-off and
 * wear requests. A cell creates its widget on the first entry, reuses it for later ones and
 * destroys it when cleared; its own touch parts work only while it is empty. A released widget
 * first checks in Drop what it hit; then an empty cell answers in doDrop and an occupied one
 * through its widget's OnDrop. Both end in dropOn, and a refusal sends the widget back. Touches go
 * to the bag screen or, without one, by message to the cell's owner.
 */
#include "game/PackageCells.h"

#include "data/cache/PackageManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/account/BagRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::items {

namespace {

using data::cache::package::PackageManager;

// Climbs from the node itself to the nearest UIRoot above it. Null when the node hangs under no
// root, which Drop treats like a release over nothing.
platform::ui::UISystem* systemOf(const platform::Node& n) {
    for (const platform::Node* p = &n; p; p = p->parent())
        if (auto* r = p->getComponent<platform::ui::UIRoot>()) return r->system();
    return nullptr;
}

// Opposite kinds: a bag cell or zone against a body slot or zone.
bool opposite(std::uint8_t source, std::uint8_t target) {
    // A widget from a body slot (1) over the bag zone (100) gives 1 and 0, so it passes; a bag
    // cell (0) over the same zone gives 0 and 0 and does not.
    return (source % 100 == 0 && target % 100 == 1) || (source % 100 == 1 && target % 100 == 0);
}

// Counts entries, not pieces: a stack of 20 is one. A bag that is not there counts as 0, so the
// take-off check then passes.
int bagCount() {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    return bag ? static_cast<int>(bag->Bags().size()) : 0;
}

// Without a scene manager the tip is dropped silently; the callers still refuse the drop.
void tip(int textId) {
    if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(com::oru::data::ConstDict::Instance().Get(textId));
}

// The shared end of a drop on a cell of `targetKind` from `source`'s cell: take off into the
// bag or wear on the selected general. False when the widget must go back.
bool dropOn(std::uint8_t targetKind, PackageItemDataViewScript& dragged, IPackageCellsHost* screen) {
    PackageItemCellViewScript* source = dragged.CellViewer();
    // A reference into the dragged widget, not a copy. Clearing the source cell destroys the
    // widget it holds, so the requests below go out before that, and neither entry nor dragged may
    // be used afterwards.
    const auto& entry = dragged.Response();
    if (!entry) return false;
    if (entry->Type() == 0) return false;
    if (targetKind == cellkind::kBag || targetKind == cellkind::kBagZone) {
        // The limit itself already refuses, since the piece taken off needs one more entry.
        if (bagCount() >= PackageManager::PlayerBagUnLoackMaxNum) {
            tip(PackageItemCellViewScript::kTakeOffFullText);
            return false;
        }
        const auto& general = screen ? screen->currentGeneral() : nullptr;
        // With no general selected the id comes from the entry itself, so a take-off needs no
        // selection, unlike wearing below.
        io::RequestFactory::GetPackageOperation(2, general ? general->General_id() : entry->GeneralID(),
                                                     entry->InstanceID(), entry->Index(), -1);
        if (source) {
            source->setDataViewer(nullptr);
        } else {
            dragged.node().setActive(false);
            dragged.node().destroy();
        }
        return true;
    }
    if (targetKind == cellkind::kBody || targetKind == cellkind::kBodyZone) {
        const auto& general = screen ? screen->currentGeneral() : nullptr;
        const auto& detail = entry->ItemDetail();
        // The general's level must reach the required one: for a piece of level 30, level 29 is
        // refused and 30 passes. A missing general or missing item detail ends in the same tip.
        if (!general || !detail || general->Level() < detail->RequiredLevel()) {
            tip(PackageItemCellViewScript::kNoGeneralOrLevelText);
            return false;
        }
        // wear opens its own message when the soldier type does not fit, so no tip is added here.
        if (!source || !source->wear(entry, *general)) return false;
        if (source) source->setDataViewer(nullptr);
        return true;
    }
    return true;  // any other kind: nothing happens
}

}  // namespace

// An entry without detail counts as allowed here; a drop on a body slot has already refused such
// an entry before it asks.
bool vocationAllows(const messages::BagResponse& item, std::uint8_t soldierType) {
    const auto& detail = item.ItemDetail();
    return !detail || ::protocol::rules::account::vocationAllows(*detail, soldierType);
}

// ---- PackageItemCellViewScript ----

void PackageItemCellViewScript::awake() {
    // A check box set in the template wins; otherwise the one on the cell's own node is taken. The
    // alpha is saved now so that CloseItemLight has the template's value even before the first
    // OpenLight.
    if (!checkBox) checkBox = node().getComponent<platform::ui::UICheckbox>();
    if (spriteSelectionItem) saveSpriteSelectionItemAlpha = spriteSelectionItem->alpha();
}

void PackageItemCellViewScript::setIsLock(bool value) {
    isLock = value;
    refresh();
}

// Null when no viewer is set or when the viewer is not an IPackageCellsHost; callers use that to
// tell the bag screen from other owners.
IPackageCellsHost* PackageItemCellViewScript::PackageViewer() const { return dynamic_cast<IPackageCellsHost*>(packageViewer.get()); }

void PackageItemCellViewScript::setPackageViewer(manager::SceneViewer* viewer) {
    packageViewer = viewer;
    // The screen's node becomes the radio group's root, so the cells and item widgets under one
    // screen share one selection. A null viewer leaves the former root in place.
    if (checkBox && viewer) checkBox->radioButtonRoot = &viewer->node();
}

void PackageItemCellViewScript::setOwner(platform::Node* screen) {
    owner = screen ? platform::NodeRef(screen) : platform::NodeRef();
    if (checkBox && screen) checkBox->radioButtonRoot = platform::NodeRef(screen);
}

PackageItemDataViewScript* PackageItemCellViewScript::dataViewer() const { return m_dataViewer.get(); }

void PackageItemCellViewScript::setDataViewer(PackageItemDataViewScript* viewer) {
    // Only null destroys the held widget, at once and not at the end of the frame. A non-null
    // viewer merely replaces the reference, which is why setResponse gets here with a new widget
    // only when the cell holds none.
    if (!viewer) {
        if (PackageItemDataViewScript* old = m_dataViewer.get()) {
            old->node().setActive(false);
            old->node().destroyNow();
        }
    }
    m_dataViewer = viewer;
    // The cell takes touches itself only while empty; with a widget inside, its check box, add
    // sprite and collider are off.
    SetActive(viewer == nullptr);
}

void PackageItemCellViewScript::setResponse(const std::shared_ptr<messages::BagResponse>& response) {
    if (!response) {
        setDataViewer(nullptr);
        return;
    }
    // A widget already in the cell is refilled, not rebuilt, so it keeps its viewer and cell
    // links.
    if (PackageItemDataViewScript* widget = m_dataViewer.get()) {
        widget->setResponse(response);
        SetActive(false);
        return;
    }
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kItemComponentId);
    auto* widget = manager::Utils::getInst<PackageItemDataViewScript>(tmpl, &node());
    if (!widget) return;
    // Both links come before the entry, because setResponse runs Init, which reads the cell's kind
    // and the screen. The other way round, a body slot's widget would be laid out as a bag item,
    // without its upgrade mark.
    widget->setPackageViewer(packageViewer.get());
    widget->setCellViewer(this);
    widget->setResponse(response);
    setDataViewer(widget);
}

void PackageItemCellViewScript::refresh() {
    if (sprite) sprite->setSpriteName(isLock ? SPRITE_BACKGROUND_LOCK : SPRITE_BACKGROUND);
}

// Sets the lock flag without calling refresh, so the given sprite stays until the next refresh
// puts back the lock or background one.
void PackageItemCellViewScript::SetSpriteName(const std::string& spriteName, bool lock) {
    isLock = lock;
    if (sprite) sprite->setSpriteName(spriteName);
}

void PackageItemCellViewScript::SetActive(bool isActive) {
    if (checkBox) {
        checkBox->Set(false, false);
        checkBox->setEnabled(isActive);
    }
    if (spriteAdd) spriteAdd->node().setActive(isActive);
    if (auto* collider = node().getComponent<platform::ui::BoxCollider>()) collider->setEnabled(isActive);
}

void PackageItemCellViewScript::OpenLight() {
    if (ItemType != cellkind::kBody || !spriteSelectionItem) return;
    saveSpriteSelectionItemAlpha = spriteSelectionItem->alpha();
    // Flips the selection sprite for 0.3 s: a saved alpha of 1 goes to 0, any other value goes to
    // 1, and CloseItemLight then restores the saved one. The invoke finds that method by its name
    // in the message table, so the two names must match.
    spriteSelectionItem->setAlpha(saveSpriteSelectionItemAlpha == 1 ? 0.0f : 1.0f);
    invoke("CloseItemLight", kLightSeconds);
}

void PackageItemCellViewScript::CloseItemLight() {
    if (spriteSelectionItem) spriteSelectionItem->setAlpha(saveSpriteSelectionItemAlpha);
}

void PackageItemCellViewScript::hightLight() {
    if (checkBox && checkBox->checkSprite) {
        checkBox->checkSprite->node().setActive(true);
        checkBox->checkSprite->setAlpha(1);
    }
}

// Follows the add sprite, which SetActive shows only while the cell is empty. A cell without that
// sprite always answers true.
bool PackageItemCellViewScript::IsCanBuyItem() const {
    return !spriteAdd || spriteAdd->node().activeSelf();
}

void PackageItemCellViewScript::OnActivate(bool isChecked) {
    // Being unchecked, as when another member of the radio group is chosen, is not a touch.
    if (!isChecked) return;
    if (IPackageCellsHost* screen = PackageViewer()) screen->OnActivatePackageItem(*this);
    else if (platform::Node* screen = owner.get()) screen->sendMessage(functionName, platform::Arg(this));
}

void PackageItemCellViewScript::doDrop(manager::DraggableItem* dragItem) {
    auto* dragged = dynamic_cast<PackageItemDataViewScript*>(dragItem);
    if (!dragged || !dragged->IsDragging()) return;
    IPackageCellsHost* screen = PackageViewer();
    // The screen hears of the drop before it is judged, so also of one that is sent back.
    if (screen) screen->CallbackNotify();
    PackageItemCellViewScript* source = dragged->CellViewer();
    // Without an owning screen (the bag drawer) a drop sends nothing.
    if (!screen || !dragged->PackageViewer() || !source) {
        dragged->Back();
        return;
    }
    // A body slot's widget on the body zone compares 1 with 1 and goes back; on a bag cell it
    // compares 1 with 0 and goes on.
    if (source->ItemType % 100 == ItemType % 100) {
        dragged->Back();
        return;
    }
    if (!dropOn(ItemType, *dragged, screen)) dragged->Back();
}

// True means the request was sent, not that the server accepted it. Only the soldier type is
// checked here; the level check for drops is in dropOn.
bool PackageItemCellViewScript::wear(const std::shared_ptr<messages::BagResponse>& item,
                                     const messages::GeneralResponse& general) {
    if (!item) return false;
    if (!vocationAllows(*item, general.Soldiers_type())) {
        manager::dialog::DialogManager::instance().OpenMessage(
            com::oru::data::ConstDict::Instance().Get(kWrongVocationText));
        return false;
    }
    io::RequestFactory::GetPackageOperation(4, general.General_id(), item->InstanceID(), item->Index(), -1);
    return true;
}

// ---- PackageItemDataViewScript ----

void PackageItemDataViewScript::setResponse(std::shared_ptr<messages::BagResponse> value) {
    response = std::move(value);
    Init();
}

IPackageCellsHost* PackageItemDataViewScript::PackageViewer() const { return dynamic_cast<IPackageCellsHost*>(packageViewer.get()); }

void PackageItemDataViewScript::setPackageViewer(manager::SceneViewer* viewer) { packageViewer = viewer; }

void PackageItemDataViewScript::Init() {
    // An entry with no pieces or no detail leaves the widget's look untouched.
    if (!response || response->Nums() < 1 || !response->ItemDetail()) return;
    const auto& detail = *response->ItemDetail();
    const bool inBody = cellViewer && cellViewer->ItemType == cellkind::kBody;
    if (icon) {
        icon->setSpriteName(std::to_string(detail.IconID()));
        icon->setCaption(detail.GoodsName().value_or(""));
        icon->node().setActive(true);
    }
    if (icon_frame) icon_frame->node().setActive(detail.Icon_frame() > 0);
    if (num) {
        // A single piece never shows a number. Five pieces show 5 in a body slot, but in the bag
        // only when the entry's type is 0.
        const bool shown = response->Nums() >= 2 && (inBody || response->Type() == 0);
        num->node().setActive(shown);
        if (shown) num->setText(std::to_string(response->Nums()));
    }
    if (checkBox && packageViewer) checkBox->radioButtonRoot = &packageViewer->node();
    if (upgrade) upgrade->node().setActive(inBody && detail.IsUpgrade());
}

void PackageItemDataViewScript::OnActivate(bool isChecked) {
    if (!isChecked) return;
    if (IPackageCellsHost* screen = PackageViewer()) screen->OnActivatePackageItem(*this);
    else if (PackageItemCellViewScript* cell = cellViewer.get())
        if (platform::Node* screen = cell->Owner()) screen->sendMessage(functionName, platform::Arg(this));
}

void PackageItemDataViewScript::Drop() {
    if (skipDragSelf) return;
    platform::ui::UISystem* sys = systemOf(node());
    platform::Node* hit = sys ? sys->lastHit() : nullptr;
    auto* cell = hit ? hit->getComponent<PackageItemCellViewScript>() : nullptr;
    auto* item = hit ? hit->getComponent<PackageItemDataViewScript>() : nullptr;
    if (!cell && !item) {
        Back();
        return;
    }
    // Only a hit on a cell is judged by kind here; over another item widget the decision is left
    // to that widget's OnDrop. A widget without a cell counts as coming from the bag.
    if (cell) {
        const std::uint8_t source = cellViewer ? cellViewer->ItemType : cellkind::kBag;
        if (!opposite(source, cell->ItemType)) {
            Back();
            return;
        }
    }
    // Stays where it was released until the receiver handles it.
}

// Leaves the widget in its cell even when the request went out, unlike dropOn, which clears the
// source cell.
bool PackageItemDataViewScript::wearOn(const messages::GeneralResponse& general) {
    PackageItemCellViewScript* cell = cellViewer.get();
    return cell && response && cell->wear(response, general);
}

// Runs on the widget that was dropped upon; go is the node being dragged. The target's cell
// decides what the drop means, and the target's own item is neither moved nor swapped here.
void PackageItemDataViewScript::OnDrop(platform::Node* go) {
    auto* dragged = go ? go->getComponent<PackageItemDataViewScript>() : nullptr;
    if (!dragged || !dragged->IsDragging() || dragged == this) return;
    IPackageCellsHost* screen = PackageViewer();
    if (screen) screen->CallbackNotify();
    PackageItemCellViewScript* source = dragged->CellViewer();
    PackageItemCellViewScript* target = CellViewer();
    if (!screen || !dragged->PackageViewer() || !source || !target) {
        dragged->Back();
        return;
    }
    if (source->ItemType == target->ItemType) {
        dragged->Back();
        return;
    }
    if (!dropOn(target->ItemType, *dragged, screen)) dragged->Back();
}

// ---- PackageItemViewScript ----

void PackageItemViewScript::setResponse(std::shared_ptr<messages::BagResponse> value) {
    // Read before the move below empties value. An entry without detail, or null, keeps the former
    // flag.
    if (value && value->ItemDetail()) IsShowUpgrade = value->ItemDetail()->IsUpgrade();
    response = std::move(value);
    Init();
}

IPackageCellsHost* PackageItemViewScript::PackageViewer() const { return dynamic_cast<IPackageCellsHost*>(packageViewer.get()); }

void PackageItemViewScript::setPackageViewer(manager::SceneViewer* viewer) { packageViewer = viewer; }

void PackageItemViewScript::Init() {
    platform::Node* up = objectUp.get();
    // The lock wins over any entry: the number and the upgrade mark go, and the icon turns into
    // the lock.
    if (IsLock) {
        if (num) num->node().setActive(false);
        if (up) up->setActive(false);
        if (icon) {
            icon->setSpriteName("lock");
            icon->setCaption("");
        }
        return;
    }
    if (response && response->Nums() >= 1 && response->ItemDetail()) {
        const auto& detail = *response->ItemDetail();
        if (icon) {
            icon->setSpriteName(std::to_string(detail.IconID()));
            icon->setCaption(detail.GoodsName().value_or(""));
            icon->node().setActive(true);
        }
        if (num) {
            num->setText(std::to_string(response->Nums()));
            num->node().setActive(true);
        }
        // The flag, Type 1 and the item's own upgrade state must all hold. The flag is public, so
        // a screen can switch the mark off after setResponse and call Init again.
        if (up) up->setActive(IsShowUpgrade && Type == 1 && detail.IsUpgrade());
        return;
    }
    if (num) num->node().setActive(false);
    if (icon) icon->node().setActive(false);
    if (up) up->setActive(false);
}

void PackageItemViewScript::OnActivate(bool isChecked) {
    if (!isChecked) return;
    // No owner fallback here: without a bag screen the touch is ignored.
    if (IPackageCellsHost* screen = PackageViewer()) screen->OnActivatePackageItem(*this);
}

}  // namespace com::varn::items
