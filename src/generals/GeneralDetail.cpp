/*
 * Shows a general's attribute panel and places an item widget in the body cell of each piece of
 * equipment. setResponse starts the work: Init loads the item template, fills the panel and passes
 * the general to UpdateBodyPackage, whose overloads reduce both equipment sources to one list of
 * bag records. IsSelf selects the source, so it has to be set before the general. Cells are
 * emptied before each fill, and every item joins a radio group rooted at the widget's node.
 */
#include "generals/GeneralDetail.h"

#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "generals/GeneralAttributes.h"
#include "framework/targets/ItemsTargets.h"
#include "game/PackageCells.h"
#include "platform/ui/Controls.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using com::varn::items::PackageItemCellViewScript;

}  // namespace

// ---- a worn item ----

void GeneralPackageItem::setResponse(std::shared_ptr<messages::BagResponse> value) {
    // Init copies m_parent into the checkbox, so setMParnt has to be called before this.
    response = std::move(value);
    Init();
}

void GeneralPackageItem::Init() {
    // An item with a count of 0 or without detail is left as the template made it, and its
    // checkbox is not wired.
    if (!response || response->Nums() <= 0 || !response->ItemDetail()) return;
    const auto& detail = *response->ItemDetail();
    if (icon) icon->setSpriteName(std::to_string(detail.IconID()));
    if (icon_frame) icon_frame->node().setActive(detail.Icon_frame() > 0);
    if (auto* box = node().getComponent<platform::ui::UICheckbox>()) {
        box->radioButtonRoot = m_parent;
        box->eventReceiver = node().ref();
    }
}

void GeneralPackageItem::OnActivate(bool isChecked) {
    // A box also reports being unchecked, for instance when another item of the group is chosen;
    // only checking opens the detail screen.
    if (!isChecked || !response) return;
    auto* sm = com::varn::manager::SceneManager::Instance();
    auto* detail = sm ? dynamic_cast<com::varn::manager::targets::IItemDetailView*>(sm->loadScene(screens::kItemDetail)) : nullptr;
    if (!detail) return;
    detail->setItemType(kViewOnly);
    detail->setResponse(response);
}

// ---- the widget ----

void GeneralDetail::setResponse(GeneralPtr value) {
    // Null is stored, yet Init is skipped and the cells stay as they were.
    response = std::move(value);
    if (response) Init();
}

void GeneralDetail::Init() {
    // Loaded before the cells are filled, because createPackageItemDataViewer adds nothing without
    // it. It is kept for later generals.
    if (!m_itemCell) m_itemCell = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kItemCellTemplate);
    if (auto* panel = generalAttribute.get()) panel->setGeneralAttribute(response);
    UpdateBodyPackage(response);
}

std::string GeneralDetail::getSpriteNameBodyWeaponBySoldiderType(std::uint8_t soldiersType) {
    // Soldier types 5 and 6 share one weapon cell sprite; all other values get the second.
    return soldiersType == 5 || soldiersType == 6 ? "10007" : "10002";
}

void GeneralDetail::UpdateBodyPackage(const GeneralPtr& general) {
    if (!general) return;
    if (!bodyCells.empty())
        if (auto* weapon = bodyCells[0].get()) weapon->SetSpriteName(getSpriteNameBodyWeaponBySoldiderType(general->Soldiers_type()), false);
    // Another player's general carries his equipment in the record itself.
    if (!IsSelf) {
        UpdateBodyPackage(general->EquipmentOnBody().get());
        return;
    }
    // The player's own general wears what the bag cache holds for him; without an equipment
    // bag the cells stay empty.
    auto bag = cache::package::PackageManager::instance().GetPackageItemByOwnerUserId(general->General_id());
    // The local bag pointer keeps the list alive during the call. Null still goes through, so the
    // cells are cleared.
    UpdateBodyPackage(bag ? &bag->Bags() : nullptr);
}

void GeneralDetail::UpdateBodyPackage(const std::vector<std::shared_ptr<cache::package::GoodsItem>>* bags) {
    if (!bags) {
        // The cast picks the overload for bag records; a bare nullptr would fit several overloads
        // and not compile.
        UpdateBodyPackage(static_cast<const std::vector<BagPtr>*>(nullptr));
        return;
    }
    std::vector<BagPtr> items;
    for (const auto& goods : *bags)
        if (goods) items.push_back(goods->Response);
    UpdateBodyPackage(&items);
}

void GeneralDetail::UpdateBodyPackage(const std::vector<BagPtr>* bags) {
    // Clears before the null test, so a general without equipment does not keep the items of the
    // one before.
    ClearPackage();
    if (!bags) return;
    for (const auto& item : *bags) {
        if (!item) continue;
        // The server names the cell; one outside the widget's cells is not shown.
        const int index = item->Index();
        // The negative test comes first because a cast to size_t would turn -1 into a huge number.
        // With 6 cells, indexes 0 to 5 are shown.
        if (index < 0 || static_cast<std::size_t>(index) >= bodyCells.size()) continue;
        if (auto* cell = bodyCells[static_cast<std::size_t>(index)].get()) createPackageItemDataViewer(*cell, item);
    }
}

void GeneralDetail::ClearPackage() {
    for (auto& ref : bodyCells) {
        PackageItemCellViewScript* cell = ref.get();
        if (!cell) continue;
        bool held = false;
        // Runs from the last child to the first, since destroying a child moves the later ones
        // down and a forward loop would skip some. Only children with a GeneralPackageItem go; the
        // cell's other children stay.
        for (std::size_t i = cell->node().childCount(); i-- > 0;) {
            platform::Node* child = cell->node().child(i);
            if (child && child->getComponent<GeneralPackageItem>()) {
                child->destroyNow();
                held = true;
            }
        }
        if (held) cell->setDataViewer(nullptr);
    }
}

void GeneralDetail::createPackageItemDataViewer(PackageItemCellViewScript& picvs, const BagPtr& item) {
    // The cell's own checkbox is turned off because the item placed in it brings its own.
    if (picvs.checkBox) picvs.checkBox->setEnabled(false);
    if (!m_itemCell) return;
    auto* shown = com::varn::manager::Utils::getInst<GeneralPackageItem>(m_itemCell, &picvs.node());
    if (!shown) return;
    // The parent is the widget's node, not the cell's, so items in different cells exclude each
    // other. It is set before the item, whose Init reads it.
    shown->setMParnt(&node());
    shown->setResponse(item);
}

GeneralPackageItem* GeneralDetail::itemIn(std::size_t cell) const {
    if (cell >= bodyCells.size() || !bodyCells[cell]) return nullptr;
    platform::Node& n = bodyCells[cell]->node();
    for (std::size_t i = 0; i < n.childCount(); ++i)
        if (auto* item = n.child(i)->getComponent<GeneralPackageItem>()) return item;
    return nullptr;
}

void GeneralDetail::OnGeneralAttribute() {
    GeneralPtr shown = response;
    // For the player's own general the cache's current record is opened instead of the one held
    // here, which may be older.
    if (IsSelf && response) shown = cache::general::GeneralManager::instance().GetGeneralById(response->General_id());
    auto* sm = com::varn::manager::SceneManager::Instance();
    auto* screen = sm ? dynamic_cast<GeneralAttributeViewScript*>(sm->loadScene(screens::kGeneralAttribute)) : nullptr;
    if (screen) screen->setResponse(std::move(shown));
}

}  // namespace com::varn::generals
