/*
 * Runs the bag drawer and the body cell of the equipment screen. Opening the drawer with
 * setPackageType builds its cells the first time, fills them from the bag cache and then shows
 * those that pass the filter. Later cache notices reach the same cells through UpdateItem, and an
 * entry's Index is directly its position in packageCells. The body cell works apart from the
 * drawer: it holds one widget and accepts clicks only while it is empty.
 */
#include "items/PackageDrawer.h"

#include "data/cache/PackageManager.h"
#include "framework/Logger.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Panel.h"
#include "protocol/items/Bag.h"

namespace com::varn::items {

namespace {

namespace cache = data::cache;
using cache::package::GoodsItem;
using cache::package::PackageItem;
using cache::package::PackageManager;

}  // namespace

// ---- the drawer ----

PackageItemCellViewScript* PackageBag::cell(int index) const {
    // The negative test comes before the cast to an unsigned type. The result can also be null for
    // a valid index whose cell was not made, so callers have to test it.
    if (index < 0 || static_cast<std::size_t>(index) >= packageCells.size()) return nullptr;
    return packageCells[static_cast<std::size_t>(index)].get();
}

void PackageBag::setPackageType(int type) {
    node().setActive(true);
    m_packageType = type;
    platform::Node* panel = panelList.get();
    // The first opening records where the panel and its clip area stand; later openings put them
    // back, so a scrolled list starts from its first position again.
    if (!m_isInit) {
        if (panel) {
            m_panelPosition = panel->localPosition();
            if (auto* p = panel->getComponent<platform::ui::Panel>()) {
                m_clipCenter = p->clipCenter;
                m_clipSize = p->clipSize;
            }
        }
        InitPackage();
        m_isInit = true;
    } else if (panel) {
        panel->setLocalPosition(m_panelPosition);
        if (auto* p = panel->getComponent<platform::ui::Panel>()) {
            p->clipCenter = m_clipCenter;
            p->clipSize = m_clipSize;
        }
    }
    // Filling comes before filtering, because IsCanPass reads the entry from each cell's widget.
    UpdatePackageBag(PackageManager::instance().GetPackageItemByOwnerUserId(0).get());
    InitPackageListByType(type == 1);
    // The icon name follows from the filter: type 2 gives 10711 + 2 = "10713".
    if (spritePackageTypeIcon) spritePackageTypeIcon->setSpriteName(std::to_string(type + kIconBase));
}

void fillBagGrid(platform::Node& host, platform::ui::Grid* grid, const std::string& prefab, const char* who,
                 const std::function<bool(int, platform::Node&)>& place) {
    platform::App* app = host.scene().app();
    if (!app || !grid) return;
    for (int i = 0; i < PackageManager::maxPackBoxNum; ++i) {
        platform::Node* made = app->templates().instantiate(prefab, &grid->node());
        // When instantiate gives null, place is not called, and the error is logged just the same.
        if (!made || !place(i, *made)) {
            std::string message = who;
            message += ": no bag cell in ";
            message += prefab;
            manager::KWLogger::LogError(message);
            // Destroyed at once, so the rejected object is no longer in the grid when the caller
            // repositions it. Cells made before it stay.
            if (made) made->destroyNow();
            return;
        }
    }
}

void PackageBag::InitPackage() {
    // Sized for every place before filling, so the callback can store by index and places left
    // unfilled remain empty references.
    packageCells.assign(PackageManager::maxPackBoxNum, {});
    platform::ui::Grid* grid = gridPackage.get();
    fillBagGrid(node(), grid, prefabPackageItemCell, "PackageBag", [this](int i, platform::Node& made) {
        auto* c = made.getComponent<PackageItemCellViewScript>();
        if (!c) return false;
        // All cells name the drawer's node as their radio root, which makes their check boxes one
        // group.
        if (c->checkBox) c->checkBox->radioButtonRoot = platform::NodeRef(&node());
        made.setName("pack-" + std::to_string(i));
        c->Index = i;
        c->ItemType = cellkind::kBag;
        // With 20 places unlocked, cells 0 to 19 are open and those from 20 on are locked.
        c->setIsLock(i >= PackageManager::PlayerBagUnLoackMaxNum);
        packageCells[static_cast<std::size_t>(i)] = c;
        return true;
    });
    if (grid) grid->reposition();
}

// Only writes the entries it finds and empties no cell, which is why UpdateItem calls InitList
// first. An Index outside the drawer is skipped.
void PackageBag::UpdatePackageBag(const PackageItem* pi) {
    if (!pi) return;
    for (const auto& goods : pi->Bags())
        if (goods && goods->Response)
            if (PackageItemCellViewScript* c = cell(goods->Response->Index())) c->setResponse(goods->Response);
}

// An empty cell has neither entry nor detail, so it passes filter 1 only. A filter outside 1 to 4
// passes nothing.
bool PackageBag::IsCanPass(PackageItemCellViewScript& c) const {
    PackageItemDataViewScript* widget = c.dataViewer();
    const auto* entry = widget ? widget->Response().get() : nullptr;
    const auto* detail = entry ? entry->ItemDetail().get() : nullptr;
    switch (m_packageType) {
        case 1: return true;
        case 2: return entry && entry->Type() == 1;
        case 3: return detail && detail->SingleGoodsType() == 1;
        case 4: return detail && detail->SingleGoodsType() == 3;
        default: return false;
    }
}

// Sets all cells to one state, then for filters other than 1 switches the matching ones on again.
// Filter 1 therefore also shows empty and locked cells, and without a cached bag the other filters
// show none.
void PackageBag::InitPackageListByType(bool isActivate) {
    for (auto& ref : packageCells)
        if (PackageItemCellViewScript* c = ref.get()) c->node().setActive(isActivate);
    if (m_packageType != 1 && PackageManager::instance().GetPackageItemByOwnerUserId(0))
        for (auto& ref : packageCells)
            if (PackageItemCellViewScript* c = ref.get(); c && c->dataViewer() && IsCanPass(*c)) c->node().setActive(true);
    if (gridPackage) gridPackage->reposition();
}

// Removes the item widgets but keeps the cells for reuse.
void PackageBag::InitList(bool) {
    for (auto& ref : packageCells)
        if (PackageItemCellViewScript* c = ref.get(); c && c->dataViewer()) c->setDataViewer(nullptr);
}

// The kind reported by the item decides the static_cast, so it must agree with the item's real
// class. Before the first opening there are no cells, so a notice changes nothing; setPackageType
// then reads the cache itself.
void PackageBag::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    const auto kind = item->GetUpdateItemType();
    if (kind == cache::UpdateItemType::Package) {
        InitList(true);
        UpdatePackageBag(static_cast<const PackageItem*>(item.get()));
        // A whole new bag is filtered again: the old contents decided what was shown.
        if (m_isInit) InitPackageListByType(m_packageType == 1);
        return;
    }
    if (kind != cache::UpdateItemType::Goods) return;
    const auto& entry = static_cast<const GoodsItem&>(*item).Response;
    if (!entry) return;
    PackageItemCellViewScript* c = cell(entry->Index());
    if (!c) return;
    if (type == cache::UpdateType::Remove) c->setDataViewer(nullptr);
    else c->setResponse(entry);
}

// Only key 1 closes. The drawer hides itself before the owner hears of it, and it still hides when
// no owner is set.
void PackageBag::OnPackageOperation(int keyEvent) {
    if (keyEvent != 1) return;
    node().setActive(false);
    if (platform::Node* owner = MParnt.get()) owner->sendMessage(kCloseHandler);
}

void PackageBag::EndMove(platform::tween::Tweener* tw) {
    // Detaches the drawer from the tween so that it is no longer the receiver of its events.
    if (tw) tw->eventReceiver = platform::NodeRef();
    node().setActive(false);
}

// ---- the body cell ----

void PackageCell::setDataViewer(platform::Node* viewer) {
    // Null takes the held widget away; it is hidden first because destruction waits until the end
    // of the frame.
    if (!viewer)
        if (platform::Node* held = m_dataViewer.get()) {
            held->setActive(false);
            held->destroy();
        }
    m_dataViewer = viewer ? platform::NodeRef(viewer) : platform::NodeRef();
    // Holding a widget switches the cell's own check box and collider off; an empty cell gets them
    // back.
    SetActive(viewer == nullptr);
}

void PackageCell::SetActive(bool isActive) {
    if (checkBox) {
        checkBox->Set(false, false);
        checkBox->setEnabled(isActive);
    }
    if (auto* box = node().getComponent<platform::ui::BoxCollider>()) box->setEnabled(isActive);
    if (isActive && Type == 1 && PackageManager::instance().GetPackageItemByOwnerUserId(0) && sirpteAddTip) sirpteAddTip->node().setActive(false);
}

// Reacts only to checking an empty cell. The owner gets Index, so one handler can serve many
// cells, and functionName lets a template choose another handler.
void PackageCell::OnActivate(bool isChecked) {
    if (!isChecked || m_dataViewer) return;
    if (platform::Node* receiver = MParnt.get()) receiver->sendMessage(functionName, platform::Arg(Index));
}

void PackageCell::SetSpriteName(const std::string& spriteName) {
    if (sprite) sprite->setSpriteName(spriteName);
}

}  // namespace com::varn::items
