/*
 * Builds the grid of bag cells step by step and keeps it, together with the selected general's
 * body slots, in line with the cached data. Cache notices enter through UpdateItem, which routes
 * an entry by owner: GeneralID 0 goes to the grid, the selected general's id goes to the body
 * slots. m_packageType is the current filter and decides which cells are active, how their nodes
 * are named and whether widgets can be dragged. While the grid is being built packageCells holds
 * empty references, so lookups may return null and callers check for it. A sale and a purchase
 * each span several calls, with m_selling and m_abi carrying the state between them.
 */
#include "items/PackageViewScript.h"

#include "framework/targets/CommerceTargets.h"
#include "framework/targets/GeneralsTargets.h"

#include <array>
#include <thread>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/EventHander.h"
#include "framework/Logger.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/GuideNotify.h"
#include "game/GeneralCore.h"
#include "items/ItemDetailViewScript.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::items {

namespace {

namespace cache = data::cache;
using cache::package::GoodsItem;
using cache::package::PackageItem;
using cache::package::PackageManager;
using io::RequestFactory;

// Indexed by body slot, so it needs one entry for each of the kBodySlots slots. Slot 0 gets its
// sprite chosen again in UpdateBodyPackage whenever a general is shown.
constexpr std::array<const char*, 6> kBodyPlaceholders{"10002", "10001", "10003", "10004", "10005", "10006"};
// Indexed by AutoBuyItem::priceType. The order has to match the switch in CheckAutoBuyItem, or the
// text would name a different currency from the one compared.
constexpr const char* kPriceNames[] = {"元宝", "铜钱", "军功"};

// Soldier types 5 and 6 differ in two places: the placeholder sprite of body slot 0 and the rule
// key used when buying for that slot.
bool archer(std::uint8_t soldiersType) { return soldiersType == 5 || soldiersType == 6; }

std::int64_t packageViewScriptProperty(cache::Property p) { return cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(p)); }

// Starts at the node itself and climbs through its parents, so the nearest UIRoot wins. Returns
// null when the node is under no UIRoot.
platform::ui::UISystem* systemOf(const platform::Node& n) {
    for (const platform::Node* p = &n; p; p = p->parent())
        if (auto* r = p->getComponent<platform::ui::UIRoot>()) return r->system();
    return nullptr;
}

}  // namespace


// ---- lifecycle ----

void PackageViewScript::_OnAwake() {
    // Position and clip area are recorded before any scrolling, because OnSwitchPackage puts the
    // panel back to exactly these values.
    if (dragPanel) {
        m_panelPosition = dragPanel->node().localPosition();
        if (auto* panel = dragPanel->node().getComponent<platform::ui::Panel>()) {
            m_clipCenter = panel->clipCenter;
            m_clipSize = panel->clipSize;
        }
    }
}

void PackageViewScript::_OnStart() {
    com::oru::core::EventHander::RunVoidFun(com::oru::core::EventFunType::PackageCloseOtherWnd);
    InitPackage();
    InitBodyPackage();
    if (cellBody) {
        cellBody->ItemType = cellkind::kBodyZone;
        cellBody->setPackageViewer(this);
    }
    if (cellPack) {
        cellPack->ItemType = cellkind::kBagZone;
        cellPack->setPackageViewer(this);
    }
    // The class has several updater bases, and the cast picks which one is registered. _OnDestroy
    // uses the same cast so that the pointer it removes is the one added here.
    cache::general::GeneralManager::instance().regist(static_cast<cache::IGeneralUpdater*>(this));
}

void PackageViewScript::_OnDestroy() {
    // m_worker is null if InitPackage found no App. The worker is stopped first, before the rest
    // of the screen is taken down.
    if (m_worker) m_worker->stop();
    cache::general::GeneralManager::instance().unregist(static_cast<cache::IGeneralUpdater*>(this));
    com::oru::core::EventHander::ClearVoidFun(com::oru::core::EventFunType::PackageCloseOtherWnd, false);
}

// ---- the bag grid ----

void PackageViewScript::InitPackage() {
    // The vector gets its full size up front, with empty references. makeCell can then write by
    // index, and packageCell returns null for a cell that has not been made yet.
    packageCells.assign(PackageManager::maxPackBoxNum, {});
    m_cellsMade = 0;
    platform::App* app = node().scene().app();
    if (!app) return;
    m_worker = std::make_unique<platform::thread::WorkerHelper>(app->dispatcher(), cellPause);
    // The callbacks capture a raw this, so the run is tied to the liveness token of this screen.
    m_worker->run(
        m_alive.token(), PackageManager::maxPackBoxNum, [this](int i) { makeCell(i); }, [this] { afterGrid(); });
}

void PackageViewScript::makeCell(int i) {
    platform::Node* grid = tablePackage ? &tablePackage->node() : nullptr;
    // Steps are spread over time, so the grid may have started to go away since the previous one.
    if (!grid || grid->isDestroying()) return;
    platform::App* app = node().scene().app();
    platform::Node* made = app ? app->templates().instantiate(prefabPackageItemCell, grid) : nullptr;
    auto* cell = made ? made->getComponent<PackageItemCellViewScript>() : nullptr;
    // A failed cell leaves its reference empty and does not count in m_cellsMade, so
    // gridComplete() stays false from then on.
    if (!cell) {
        manager::KWLogger::LogError("PackageViewScript:::InitPackage:::no bag cell template " + prefabPackageItemCell);
        return;
    }
    made->setName(NameConversion(i));
    cell->setPackageViewer(this);
    cell->Index = i;
    cell->ItemType = cellkind::kBag;
    // Indexes start at 0: with a limit of 8, cells 0 to 7 are open and cell 8 is the first locked
    // one.
    cell->setIsLock(i >= PackageManager::PlayerBagUnLoackMaxNum);
    packageCells[static_cast<std::size_t>(i)] = cell;
    ++m_cellsMade;
    // The bag may have arrived before this cell existed, and UpdatePackage skips missing cells.
    // Each new cell therefore looks up its own entry.
    if (BagPtr entry = getBagResponseInPackageByIndex(i)) cell->setResponse(entry);
    layout();
}

void PackageViewScript::afterGrid() { bagOrAsk(); }

void PackageViewScript::layout() {
    if (tablePackage) tablePackage->reposition();
}

// Pads the number to three digits so that names sort as text in index order: 7 gives "pack-007",
// 42 gives "pack-042" and 123 gives "pack-123".
std::string PackageViewScript::NameConversion(int index) {
    const std::string n = std::to_string(index);
    if (index < 10) return std::string(packName) + n;
    if (index < 100) return "pack-0" + n;
    return "pack-" + n;
}

// Searches owner 0's package by each entry's own Index(), because the position in Bags() does not
// tell which cell an entry belongs to. Null means that the bag is not cached or that the cell is
// empty.
PackageViewScript::BagPtr PackageViewScript::getBagResponseInPackageByIndex(int index) const {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    if (!bag) return nullptr;
    for (const auto& goods : bag->Bags())
        if (goods && goods->Response && goods->Response->Index() == index) return goods->Response;
    return nullptr;
}

// Null has two meanings here: the index is out of range, or the cell has not been built.
PackageItemCellViewScript* PackageViewScript::packageCell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= packageCells.size()) return nullptr;
    return packageCells[static_cast<std::size_t>(index)].get();
}

PackageItemCellViewScript* PackageViewScript::bodyCell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bodyCells.size()) return nullptr;
    return bodyCells[static_cast<std::size_t>(index)].get();
}

// Entries of a general other than the selected one also give null, which is how UpdateItem ignores
// goods changes for generals that are not on screen.
PackageItemCellViewScript* PackageViewScript::cellFor(const messages::BagResponse& entry) const {
    if (entry.GeneralID() == 0) return packageCell(entry.Index());
    if (m_currentGeneral && entry.GeneralID() == m_currentGeneral->General_id()) return bodyCell(entry.Index());
    return nullptr;
}

// ---- body slots ----

void PackageViewScript::InitBodyPackage() {
    // The first call names and binds the slots and sets their placeholder sprites. Later calls,
    // such as the one from OnDeleteGeneral, only take the widgets out.
    if (!isInitBodyCell) {
        isInitBodyCell = true;
        for (int i = 0; i < kBodySlots; ++i) {
            PackageItemCellViewScript* slot = bodyCell(i);
            if (!slot) continue;
            slot->node().setName("body-" + std::to_string(i));
            slot->setPackageViewer(this);
            slot->Index = i;
            slot->ItemType = cellkind::kBody;
            slot->SetSpriteName(kBodyPlaceholders[static_cast<std::size_t>(i)], false);
        }
        return;
    }
    for (int i = 0; i < kBodySlots; ++i)
        if (PackageItemCellViewScript* slot = bodyCell(i)) slot->setDataViewer(nullptr);
}

std::string PackageViewScript::getSpriteNameBodyWeaponBySoldiderType(std::uint8_t soldiersType) {
    return archer(soldiersType) ? "10007" : "10002";
}

// m_currentGeneral changes first because cellFor and UpdateItem compare owners against it.
void PackageViewScript::OnActivateGeneral(GeneralPtr general) {
    m_currentGeneral = general;
    if (generalAttributes) generalAttributes->setResponse(general);
    UpdateBodyPackage(general);
    // Queued tips belong to the general shown before. Both the queue and the pending timer are
    // dropped so that none of them appears for the new one.
    attributeLists.clear();
    cancelInvoke("AddAttributeTip");
}

void PackageViewScript::UpdateBodyPackage(const GeneralPtr& general) {
    if (!general) return;
    if (PackageItemCellViewScript* weapon = bodyCell(0))
        weapon->SetSpriteName(getSpriteNameBodyWeaponBySoldiderType(general->Soldiers_type()), false);
    // With no worn package at hand the slots are emptied rather than left showing the previous
    // general's items. A later Package notice owned by this general fills them through UpdateItem.
    if (auto worn = wornPackageOrAsk(general->General_id())) {
        UpdateBodyPackage(*worn);
        return;
    }
    for (int i = 0; i < kBodySlots; ++i)
        if (PackageItemCellViewScript* slot = bodyCell(i)) slot->setDataViewer(nullptr);
}

void PackageViewScript::UpdateBodyPackage(const PackageItem& pi) {
    // The package lists only what is worn, so a slot whose item came off is not mentioned in it.
    // Clearing all slots first removes such leftovers.
    for (int i = 0; i < kBodySlots; ++i)
        if (PackageItemCellViewScript* slot = bodyCell(i)) slot->setDataViewer(nullptr);
    for (const auto& goods : pi.Bags()) {
        if (!goods || !goods->Response) continue;
        if (PackageItemCellViewScript* slot = bodyCell(goods->Response->Index())) {
            slot->setResponse(goods->Response);
            // Dragging is allowed only under filter 1. A widget that has just been filled has to
            // be given the current state.
            if (auto* w = slot->dataViewer()) w->setCanDrag(m_packageType == 1);
        }
    }
}

void PackageViewScript::UpdatePackage(const PackageItem& pi) {
    // Opens the cells between the first eight and the current limit: a limit of 20 unlocks 8 to
    // 19. This loop never locks a cell, and cells not built yet get their state in makeCell.
    const int unlocked = PackageManager::PlayerBagUnLoackMaxNum;
    if (unlocked > kFirstUnlocked)
        for (int i = kFirstUnlocked; i < unlocked; ++i)
            if (PackageItemCellViewScript* cell = packageCell(i)) cell->setIsLock(false);
    // As with the body slots, cells that the new bag does not mention must lose their old widget
    // before the entries are placed.
    for (auto& cell : packageCells)
        if (cell) cell->setDataViewer(nullptr);
    for (const auto& goods : pi.Bags())
        if (goods && goods->Response)
            if (PackageItemCellViewScript* cell = packageCell(goods->Response->Index())) {
                cell->setResponse(goods->Response);
                if (auto* w = cell->dataViewer()) w->setCanDrag(m_packageType == 1);
            }
    // A whole new bag (an arrangement, a fresh list) is filtered again: under a filter the old
    // contents decided which cells show and in what order.
    if (m_packageType != 1) {
        for (auto& ref : packageCells)
            if (PackageItemCellViewScript* cell = ref.get()) cell->node().setActive(isCanPass(*cell, m_packageType));
        layout();
    }
}

void PackageViewScript::OnDeleteGeneral(GeneralPtr general) {
    // Only the general on display matters; deleting another one leaves the screen alone. Ids are
    // compared because the notice may carry a different object for the same general.
    if (!general || !m_currentGeneral || general->General_id() != m_currentGeneral->General_id()) return;
    InitBodyPackage();
    if (generalAttributes) generalAttributes->setResponse(nullptr);
    m_currentGeneral = nullptr;
}

void PackageViewScript::UpdateGeneralResponse(const GeneralPtr& general) {
    if (!general || !m_currentGeneral || general->General_id() != m_currentGeneral->General_id()) return;
    // The record is swapped for the newer object, since later actions read the level and soldier
    // type from m_currentGeneral.
    m_currentGeneral = general;
    UpdateBodyPackage(general);
    if (generalAttributes) generalAttributes->setResponse(general);
}

// ---- filters and unlocking ----

void PackageViewScript::OnSwitchPackage(int keyEvent) {
    // Choosing the current filter again returns early, which also keeps the scroll position.
    if (keyEvent == m_packageType) return;
    if (dragPanel) {
        // A filter can leave far fewer active cells, so the view goes back to its starting place.
        // Position and clip area are restored together, as they were recorded together in
        // _OnAwake.
        dragPanel->node().setLocalPosition(m_panelPosition);
        if (auto* panel = dragPanel->node().getComponent<platform::ui::Panel>()) {
            panel->clipCenter = m_clipCenter;
            panel->clipSize = m_clipSize;
        }
    }
    m_packageType = keyEvent;
    for (auto& ref : packageCells)
        if (PackageItemCellViewScript* cell = ref.get()) cell->node().setActive(isCanPass(*cell, m_packageType));
    // isCanPass sets the drag state for bag widgets only, so the body slots are handled
    // separately.
    for (int i = 0; i < kBodySlots; ++i)
        if (PackageItemCellViewScript* slot = bodyCell(i))
            if (auto* w = slot->dataViewer()) w->setCanDrag(m_packageType == 1);
    layout();
}

// Besides answering whether the cell shows under the filter, this renames its node and sets its
// widget's drag state, so it must run again whenever the filter or the contents change. Type 1
// passes everything and restores the plain name. Empty and locked cells pass every filter.
bool PackageViewScript::isCanPass(PackageItemCellViewScript& cell, int type) {
    const std::string plain = NameConversion(cell.Index);
    PackageItemDataViewScript* widget = cell.dataViewer();
    if (type == 1) {
        cell.node().setName(plain);
        if (widget) widget->setCanDrag(true);
        return true;
    }
    if (widget) {
        const auto& entry = widget->Response();
        // An entry without detail gets -1, which matches neither filter. Filter 2 accepts goods
        // type 1 and filter 3 accepts goods type 3; a rejected cell returns before its name or
        // drag state is touched.
        const int single = entry && entry->ItemDetail() ? entry->ItemDetail()->SingleGoodsType() : -1;
        if (!((type == 2 && single == 1) || (type == 3 && single == 3))) return false;
        widget->setCanDrag(false);
    }
    // The prefix groups the names: items, then empty cells, then locked ones, each group still in
    // index order. A matching item in cell 5 becomes "A-pack-005", while an empty cell 2 becomes
    // "B-pack-002" and sorts after it.
    const char* prefix = cell.IsLock() ? "C-" : widget ? "A-" : "B-";
    cell.node().setName(prefix + plain);
    return true;
}

void PackageViewScript::UpdateUnLock() {
    // Only cells that are still locked are looked at, so a cell that is already open stays open
    // whatever the limit becomes.
    for (auto& ref : packageCells)
        if (PackageItemCellViewScript* cell = ref.get(); cell && cell->IsLock())
            cell->setIsLock(cell->Index >= PackageManager::PlayerBagUnLoackMaxNum);
}

void PackageViewScript::hightlightLockCell(int selection) {
    // Lights the locked cells below the selection: with 8 open cells and a selection of 12, these
    // are cells 8 to 11.
    for (auto& ref : packageCells)
        if (PackageItemCellViewScript* cell = ref.get(); cell && cell->IsLock() && cell->Index < selection)
            cell->hightLight();
}

// ---- cache notices ----

void PackageViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    // The casts below are static, so they depend on this kind matching the item's real class. A
    // new kind needs its own branch.
    const auto kind = item->GetUpdateItemType();
    if (type == cache::UpdateType::Update) {
        if (kind == cache::UpdateItemType::Package) {
            const auto& pi = static_cast<const PackageItem&>(*item);
            // Owner 0 is the player's bag. Any other owner is a general's worn package and is
            // drawn only if that general is selected.
            if (pi.OwnerUserID == 0) UpdatePackage(pi);
            else if (m_currentGeneral && pi.OwnerUserID == m_currentGeneral->General_id()) UpdateBodyPackage(pi);
        } else if (kind == cache::UpdateItemType::Goods) {
            const auto& entry = static_cast<const GoodsItem&>(*item).Response;
            if (entry)
                if (PackageItemCellViewScript* cell = cellFor(*entry)) cell->setResponse(entry);
        } else if (kind == cache::UpdateItemType::General) {
            const auto& record = static_cast<const cache::general::GeneralItem&>(*item).Response;
            const auto& shown = generalAttributes ? generalAttributes->Response() : nullptr;
            // Compares with the record the attribute panel shows, not with m_currentGeneral, and
            // refreshes the panel alone. Replacing the selected record is the work of
            // UpdateGeneralResponse.
            if (record && shown && shown->General_id() == record->General_id()) generalAttributes->setResponse(record);
        } else if (kind == cache::UpdateItemType::GeneralAttribute) {
            const auto& attr = static_cast<const cache::general::GeneralAttribItem&>(*item);
            if (m_currentGeneral && attr.GeneralId == m_currentGeneral->General_id()) {
                // Names are appended to what is still waiting, so a second notice does not discard
                // tips from the first.
                attributeLists.insert(attributeLists.end(), attr.propertyName.begin(), attr.propertyName.end());
                if (!attr.propertyName.empty()) AddAttributeTip();
            }
        }
        return;
    }
    if (kind != cache::UpdateItemType::Goods) return;
    const auto& entry = static_cast<const GoodsItem&>(*item).Response;
    if (!entry) return;
    if (type == cache::UpdateType::Add) {
        PackageItemCellViewScript* cell = cellFor(*entry);
        if (!cell) return;
        cell->setResponse(entry);
        if (entry->GeneralID() == 0) {
            // The new item may not match the filter, and its arrival changes the cell's name
            // prefix. The check therefore runs before layout().
            cell->node().setActive(isCanPass(*cell, m_packageType));
            if (auto* w = cell->dataViewer(); w && m_packageType == 1) w->setCanDrag(true);
            layout();
        } else {
            if (auto* w = cell->dataViewer()) w->setCanDrag(m_packageType == 1);
            cell->OpenLight();
        }
        return;
    }
    if (type == cache::UpdateType::Remove) {
        if (entry->GeneralID() != 0) {
            PackageItemCellViewScript* slot = bodyCell(entry->Index());
            PackageItemDataViewScript* w = slot ? slot->dataViewer() : nullptr;
            // The slot at this index may already show another general's item. If general 12 loses
            // the item in slot 3 while general 15 is displayed, the ids differ and the slot is
            // kept.
            if (w && w->Response() && w->Response()->GeneralID() == entry->GeneralID()) slot->setDataViewer(nullptr);
            return;
        }
        PackageItemCellViewScript* cell = packageCell(entry->Index());
        if (!cell) return;
        // Under a filter, a visible cell that loses its item is hidden so that no gap stays among
        // the matching items. The next filter pass shows it again with the empty cells.
        const bool passed = m_packageType != 1 && cell->node().activeSelf();
        cell->setDataViewer(nullptr);
        if (passed) {
            cell->node().setActive(false);
            layout();
        }
    }
}

void PackageViewScript::AddAttributeTip() {
    if (attributeLists.empty()) return;
    // Copied, not referenced, because the erase below destroys the front element.
    const std::string text = attributeLists.front();
    attributeLists.erase(attributeLists.begin());
    AddViewTip2(manager::Param::OTHER_Tip5, TransformAttribute.get(), text);
    // Schedules itself by the name registered in the message table. Three queued names appear at
    // 0, 0.5 and 1 second; the call after the last one finds the queue empty and ends the chain.
    invoke("AddAttributeTip", kTipInterval);
}

void PackageViewScript::CallbackNotify() {
    if (!cellPack) return;
    auto hook = manager::iGuideNotify::findOn(cellPack->node());
    if (manager::iGuideNotify* notify = manager::iGuideNotify::of(hook)) notify->CallbackNotify();
}

// ---- touches ----

void PackageViewScript::OnActivatePackageItem(PackageItemCellViewScript& picvs) {
    // The lock is tested first, so a locked bag cell sends its request and never opens a detail
    // popup. An empty body slot reaches the last branch, which looks for something to wear or buy.
    if (picvs.ItemType == cellkind::kBag && picvs.IsLock()) {
        RequestFactory::GetPackageOperation(7, 0, 0, static_cast<std::int16_t>(picvs.Index), kNoCount);
        return;
    }
    if (PackageItemDataViewScript* widget = picvs.dataViewer()) {
        OnActivatePackageItem(*widget);
        return;
    }
    if (picvs.ItemType == cellkind::kBody && m_currentGeneral && picvs.IsCanBuyItem()) CheckAutoBuyItem(picvs.Index);
}

void PackageViewScript::OnActivatePackageItem(PackageItemDataViewScript& pidvs) {
    if (!pidvs.Response()) return;
    // A widget that sits in no cell is treated as a bag item.
    const std::uint8_t kind = pidvs.CellViewer() ? pidvs.CellViewer()->ItemType : cellkind::kBag;
    openDetail(kind, pidvs.Response());
}

void PackageViewScript::openDetail(std::uint8_t kind, const BagPtr& entry) {
    auto* sm = manager::SceneManager::Instance();
    auto* popup = sm ? sm->loadScene<ItemDetailViewScript>(screens::kItemDetail) : nullptr;
    if (!popup) return;
    // The popup gets its host and item kind before the entry, so both are in place when
    // setResponse runs.
    popup->PackageViewer = this;
    popup->ItemType = kind;
    popup->setResponse(entry);
}

void PackageViewScript::OnActivatePackageItem(PackageItemViewScript& pivs) {
    if (pivs.IsLock && pivs.Type == 0) {
        RequestFactory::GetPackageOperation(7, 0, 0, static_cast<std::int16_t>(pivs.Index), kNoCount);
        return;
    }
    if (!pivs.Response()) return;
    openDetail(pivs.Type, pivs.Response());
}

// ---- operations ----

bool PackageViewScript::bagFull() {
    // Compares the number of entries with the unlocked limit, so with 8 open cells the eighth
    // entry makes the bag full. A bag that is not cached counts as having 0 entries.
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    const int count = bag ? static_cast<int>(bag->Bags().size()) : 0;
    return count >= PackageManager::PlayerBagUnLoackMaxNum;
}

bool PackageViewScript::OperationItem(int opType, const BagPtr& item) {
    // Every operation needs a selected general, even those that do not send its id. False means
    // refused: nothing selected, no item, the wrong vocation or a full bag. True does not prove
    // that a request was sent.
    if (!m_currentGeneral || !item) return false;
    const std::int32_t general = m_currentGeneral->General_id();
    switch (static_cast<OperationType>(opType)) {
        case OperationType::Event_Use:
            if (item->Nums() == 1) {
                RequestFactory::GetPackageOperation(6, general, item->InstanceID(), item->Index(), 1);
            } else {
                // The choice comes back later with just a number, so the entry is kept here for
                // NewSendPackage.
                m_recordBagResponse = item;
                openQuantityPanel(*item);
            }
            return true;
        case OperationType::Event_Wear:
            return wear(item, *m_currentGeneral);
        case OperationType::Event_Off:
            // An item taken off needs a free bag cell, so this is checked before the request goes
            // out.
            if (bagFull()) {
                manager::SceneManager::Tip(kBagFull);
                return false;
            }
            RequestFactory::GetPackageOperation(2, general, item->InstanceID(), item->Index(), kNoCount);
            return true;
        case OperationType::Event_Del: {
            // Only bag entries that have a widget on screen go on to the shop; otherwise nothing
            // is sent and the result is still true.
            if (item->GeneralID() != 0) return true;
            PackageItemCellViewScript* cell = packageCell(item->Index());
            PackageItemDataViewScript* widget = cell ? cell->dataViewer() : nullptr;
            if (!widget) return true;
            // Held as a component reference because the tween takes time and the widget may be
            // gone when it ends; OnSelItemToShop checks for that.
            m_selling = widget;
            platform::ui::UISystem* sys = systemOf(node());
            platform::Node* layer = sys ? sys->dragRoot() : nullptr;
            platform::Node* shop = transShopButton.get();
            if (layer) {
                widget->node().setParent(layer, true);
                if (shop) {
                    // The parent has to be saved before the move, since OnSelItemToShop uses it to
                    // put the button back.
                    cachedTransShopButtonParent = shop->parent();
                    shop->setParent(layer, true);
                }
            }
            node().broadcastMessage("CheckParent");
            if (widget->packTween && shop) {
                auto& tween = *widget->packTween;
                // Both ends are local positions. They can be compared because the widget and the
                // button were placed under the same layer above.
                tween.from = widget->node().localPosition();
                tween.to = shop->localPosition();
                tween.eventReceiver = &node();
                // The tween reports back by name, so this string must match the entry in the
                // message table.
                tween.callWhenFinished = "OnSelItemToShop";
                tween.resetToBeginning();
                tween.playForward();
                if (widget->packScal) {
                    widget->packScal->resetToBeginning();
                    widget->packScal->playForward();
                }
            } else {
                // With no tween or no shop button there is nothing to wait for, so the sale
                // finishes at once.
                OnSelItemToShop();
            }
            return true;
        }
        case OperationType::Event_Up:
            // Stored before the production screen loads, so the id is already set when that screen
            // starts.
            if (item->ItemDetail()) cache::GameCache::upgradeItemId = item->ItemDetail()->ItemId();
            if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kProduction);
            OnBack();
            return true;
        default:
            return true;
    }
}

void PackageViewScript::OnSelItemToShop() {
    PackageItemDataViewScript* widget = m_selling.get();
    // Cleared before anything is sent, so a second call finds no widget and sends no second
    // request.
    m_selling = nullptr;
    if (widget && widget->Response()) {
        // This refers to the entry held by the widget, so the request is built before the widget
        // is removed below.
        const auto& entry = widget->Response();
        RequestFactory::GetPackageOperation(3, m_currentGeneral ? m_currentGeneral->General_id() : 0,
                                            entry->InstanceID(), entry->Index(), kNoCount);
        if (PackageItemCellViewScript* cell = widget->CellViewer()) cell->setDataViewer(nullptr);
        else widget->node().destroyNow();
    }
    // Runs even when the widget has disappeared, so the button does not stay on the drag layer.
    if (platform::Node* shop = transShopButton.get())
        if (platform::Node* parent = cachedTransShopButtonParent.get()) shop->setParent(parent, true);
    cachedTransShopButtonParent = nullptr;
}

void PackageViewScript::openQuantityPanel(const messages::BagResponse& item) {
    auto* sm = manager::SceneManager::Instance();
    auto* panel = sm ? dynamic_cast<com::varn::manager::targets::IShopNumBuyPanelScript*>(
                           sm->loadScene(screens::kShopNumBuyPanel))
                     : nullptr;
    if (!panel) return;
    const auto& detail = item.ItemDetail();
    // The panel can outlive this screen. The callback tests this handle before it uses the raw
    // this.
    const platform::ComponentHandle self = ref();
    panel->showUse(detail ? detail->GoodsName().value_or(std::string{}) : std::string{},
                   detail ? std::to_string(detail->IconID()) : std::string{},
                   detail ? detail->Description().value_or(std::string{}) : std::string{},
                   [this, self](std::uint8_t num) {
                       if (self) NewSendPackage(num);
                   });
}

void PackageViewScript::NewSendPackage(std::uint8_t num) {
    if (!m_recordBagResponse) return;
    // The general is read when the number is chosen, not when the panel opened, and is 0 if none
    // is selected by then.
    RequestFactory::GetPackageOperation(6, m_currentGeneral ? m_currentGeneral->General_id() : 0,
                                        m_recordBagResponse->InstanceID(), m_recordBagResponse->Index(), num);
}

bool PackageViewScript::wear(const BagPtr& item, const messages::GeneralResponse& general) {
    if (!item) return false;
    if (!vocationAllows(*item, general.Soldiers_type())) {
        manager::dialog::DialogManager::instance().OpenMessage(kWrongVocation);
        return false;
    }
    RequestFactory::GetPackageOperation(4, general.General_id(), item->InstanceID(), item->Index(), kNoCount);
    return true;
}

PackageViewScript::BagPtr PackageViewScript::findCanWearEquipment(int index, std::uint8_t soliderType,
                                                                  int generalLevel) const {
    auto bag = PackageManager::instance().GetPackageItemByOwnerUserId(0);
    if (!bag) return nullptr;
    // Takes the first fit in bag order, not the best one. For a level 20 general, an item that
    // requires level 25 is skipped and a later one that requires level 10 is returned, if body
    // part and vocation match.
    for (const auto& goods : bag->Bags()) {
        if (!goods || !goods->Response || !goods->Response->ItemDetail()) continue;
        const auto& detail = *goods->Response->ItemDetail();
        if (detail.BodyPart() != index || detail.RequiredLevel() > generalLevel) continue;
        if (vocationAllows(*goods->Response, soliderType)) return goods->Response;
    }
    return nullptr;
}

void PackageViewScript::CheckAutoBuyItem(int _index) {
    if (!m_currentGeneral) return;
    const auto& general = *m_currentGeneral;
    // Something suitable that is already in the bag is put on, and the purchase is considered only
    // when there is none.
    if (BagPtr found = findCanWearEquipment(_index, general.Soldiers_type(), general.Level())) {
        wear(found, general);
        return;
    }
    // Slot 0 has a separate rule for soldier types 5 and 6: type 5 looks up key 100 there, while
    // slot 3 uses key 3 for every type.
    const int key = _index == 0 && archer(general.Soldiers_type()) ? 100 : _index;
    const data::rule::AutoBuyItem* rule = data::rule::RuleManager::instance().autoBuyItemMap.find(key);
    if (!rule) return;
    // The dialog answers in a later call, so a copy of the rule is kept for SendBuyItem.
    m_abi = *rule;
    std::int64_t have = 0;
    std::string currency;
    switch (rule->priceType) {
        case 0: have = packageViewScriptProperty(cache::Property::gold); break;
        case 1: have = packageViewScriptProperty(cache::Property::money); break;
        case 2: have = packageViewScriptProperty(cache::Property::exploit); break;
        // An unknown price type leaves the balance at 0 and the currency name empty, so any
        // positive price is refused below.
        default: break;
    }
    if (rule->priceType < std::size(kPriceNames)) currency = kPriceNames[rule->priceType];
    // An exact balance is enough: a price of 100 with 100 in hand goes on to the dialog, and with
    // 99 it ends in the tip.
    if (rule->priceValue > have) {
        manager::SceneManager::Tip(currency + noEnouthTip);
        return;
    }
    // Keys and values pair up by position. A price of 50 in 铜钱 turns the start of the text into
    // 是否花费50铜钱购买, followed by the item name.
    const std::vector<std::string> keys{"&", "%", "#"};
    const std::vector<std::string> values{std::to_string(rule->priceValue), currency, rule->itemName};
    // The two buttons answer by message name to this node, so both names must stay registered in
    // the message table.
    manager::dialog::DialogManager::instance().OpenDialog(manager::Utils::replace(autoBuyItemTip, keys, values),
                                                          &node(), "SendBuyItem", "OnCanelBuyItem");
}

void PackageViewScript::SendBuyItem() {
    // With no purchase pending nothing is sent. The reset below means that one confirmation sends
    // one request.
    if (!m_abi) return;
    RequestFactory::GetPackageOperation(10, m_currentGeneral ? m_currentGeneral->General_id() : 0, m_abi->itemId, 0,
                                        kNoCount);
    m_abi.reset();
}

void PackageViewScript::OnCanelBuyItem() { m_abi.reset(); }

void PackageViewScript::Arrangement() { RequestFactory::GetPackageOperation(5, 0, 0, 0, kNoCount); }

void PackageViewScript::OnArrage() {
    if (m_currentGeneral) RequestFactory::GetGeneralsOperation(m_currentGeneral->General_id(), false);
}

void PackageViewScript::OnShop() {
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kShopViewScriptMain);
}

void PackageViewScript::OnGeneralAttribute() {
    if (!m_currentGeneral) return;
    // General notices refresh the attribute panel but not m_currentGeneral, so the held record may
    // be older than the cached one. It is kept if the cache has no such general.
    if (auto fresh = cache::general::GeneralManager::instance().GetGeneralById(m_currentGeneral->General_id()))
        m_currentGeneral = fresh;
    auto* sm = manager::SceneManager::Instance();
    if (auto* view = sm ? dynamic_cast<com::varn::manager::targets::IGeneralAttributeView*>(
                              sm->loadScene(screens::kGeneralAttribute))
                        : nullptr)
        view->setResponse(m_currentGeneral);
}

void PackageViewScript::ChuanCheng() {
    if (!m_currentGeneral) return;
    const std::int64_t required = packageViewScriptProperty(cache::Property::inherit_level);
    // The required level itself qualifies: if it is 40, level 40 opens the screen and level 39
    // gets the tip 40级才能传承.
    if (m_currentGeneral->Level() >= required) {
        if (auto* sm = manager::SceneManager::Instance()) {
            sm->loadScene(screens::kInheritanceViewScript);
            // The viewer is looked up after loading, and the cast gives null if it lacks the
            // interface, in which case no id is passed.
            if (auto* view = dynamic_cast<com::varn::manager::targets::IInheritanceViewScript*>(
                    sm->getSceneViewer(screens::kInheritanceViewScript)))
                view->setGeneralId(m_currentGeneral->General_id());
        }
        return;
    }
    manager::SceneManager::Tip(std::to_string(required) + kInheritLevel);
}

// The selected general's exclusive equipment, on the exclusive equipment screen that shows it.
void PackageViewScript::ExclusiveEuquipment() {
    if (!m_currentGeneral) return;
    RequestFactory::SendSpecialEquipmentRequest(0, m_currentGeneral->General_id(), 0);
}

void PackageViewScript::SendPackage(std::uint8_t operationType, std::int32_t generalId, std::int32_t itemInstanceId,
                                    std::int16_t bagIndex, std::int16_t num) {
    RequestFactory::GetPackageOperation(operationType, generalId, itemInstanceId, bagIndex, num);
}

void PackageViewScript::ReplaceItemInBag(std::uint8_t opType, const BagPtr& item, std::int16_t bagIndex) {
    // Sends the index given by the caller, not the item's own Index(), and general id 0. A null
    // item sends nothing.
    if (item) RequestFactory::GetPackageOperation(opType, 0, item->InstanceID(), bagIndex, kNoCount);
}

void PackageViewScript::ReplaceItemInBag(std::uint8_t opType, std::int32_t generalId, const BagPtr& item,
                                         std::int16_t bagIndex) {
    // Differs from the overload above only in passing the caller's general id.
    if (item) RequestFactory::GetPackageOperation(opType, generalId, item->InstanceID(), bagIndex, kNoCount);
}

}  // namespace com::varn::items
