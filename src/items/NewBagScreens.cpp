/*
 * Turns bag cache contents into cells, and touches on those cells into package requests. The
 * player's bag and a general's worn items are both PackageItem objects, told apart by owner: 0 is
 * the player's bag. On the equipment screen a newly chosen general passes through a tween to the
 * slot redraw, and from there to the markers of fillable slots. The bag page builds its grid at
 * start, assigns entries by Index and ends in redraw, which settles locks, visibility and layout.
 * The picker reuses the page's cells as rows, since a touch goes to whichever node MParnt names.
 */
#include "items/NewBagScreens.h"

#include <algorithm>

#include "items/NewItemDetailViewer.h"
#include "items/PackageViewScript.h"

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/GeneralsTargets.h"
#include "game/GeneralCore.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/ui/Panel.h"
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

// Owner 0 stands for the player himself. The result is null while the cache holds no such package,
// so callers test it, and the two _OnStart methods then request the bag.
std::shared_ptr<PackageItem> playerBag() { return PackageManager::instance().GetPackageItemByOwnerUserId(0); }

template <class T>
T* at(const std::vector<platform::ComponentRef<T>>& list, int index) {
    // Indexes come straight from server entries (Index, BodyPart), so one outside the list gives
    // null instead of a bad access. A reference in range may be empty too, which is why callers
    // test the result.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void playAll(const std::vector<platform::ComponentRef<platform::tween::Tweener>>& tweens, bool forward) {
    for (const auto& ref : tweens)
        if (platform::tween::Tweener* t = ref.get()) t->play(forward);
}

const messages::ItemDetailResponse* detailOf(const messages::BagResponse& entry) { return entry.ItemDetail().get(); }

}  // namespace

// ---- the equipment screen ----

PackageItemCellViewScript* NewPackageViewer::cell(int index) const { return at(cells, index); }

platform::ui::Sprite* NewPackageViewer::marker(int index) const { return at(spriteCanAddItem, index); }

void NewPackageViewer::_OnAwake() {
    for (int i = 0; i < kSlots; ++i)
        if (PackageItemCellViewScript* slot = cell(i)) {
            // Index ties a slot to a body part: OnActivatePackageItem later compares it with
            // BodyPart, and worn entries are placed by the same number.
            slot->Index = i;
            slot->ItemType = cellkind::kBody;
            slot->setOwner(&node());
        }
}

void NewPackageViewer::_OnStart() {
    if (!playerBag()) RequestFactory::GetPackageOperation(1, 0, 0, 0, kNoCount);
}

std::string NewPackageViewer::getSpriteNameBodyWeaponBySoldiderType(std::uint8_t soldierType) {
    return soldierType == 5 || soldierType == 6 ? "10007" : "10002";
}

void NewPackageViewer::OnActivateGeneralRow(generals::GeneralCore* row) {
    if (row) OnActivateGeneral(row->Response());
}

void NewPackageViewer::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    // True only when a different general was already shown. The first choice, or the same general
    // again, redraws the slots at once; a change plays the tweens and leaves the redraw to
    // EndMove. The attribute panel below does not wait for either.
    const bool another = m_currentGeneral && m_currentGeneral->General_id() != general->General_id();
    m_currentGeneral = general;
    if (another) UpdateGeneramAi(true);
    else UpdateBodyPackage(m_currentGeneral);
    if (generalAttribute) generalAttribute->setResponse(m_currentGeneral);
}

void NewPackageViewer::UpdateGeneramAi(bool open) {
    if (platform::tween::Tweener* first = at(tweenGeneralUpdateAni, 0)) {
        // Only the opening run reports its end, and only through the first tween. The closing run
        // clears the receiver and the message name, since otherwise its own end would call EndMove
        // again and the animation would repeat without stopping.
        first->eventReceiver = open ? platform::NodeRef(&node()) : platform::NodeRef();
        first->callWhenFinished = open ? functioName : std::string();
    }
    // Without tweens there is nothing to wait for.
    if (open && tweenGeneralUpdateAni.empty()) {
        UpdateBodyPackage(m_currentGeneral);
        return;
    }
    playAll(tweenGeneralUpdateAni, open);
}

void NewPackageViewer::EndMove(platform::tween::Tweener*) {
    // Reads the current general now rather than one captured when the tween began, so if the
    // choice changed while it ran, the latest general is drawn. The slots are refilled before the
    // reverse run starts.
    UpdateBodyPackage(m_currentGeneral);
    UpdateGeneramAi(false);
}

void NewPackageViewer::UpdateBodyPackage(const GeneralPtr& general) {
    if (!general) return;
    // Slots are emptied before the worn package is looked up, so the previous general's items do
    // not stay on view. If no package is at hand they remain empty until a Package notice for this
    // general reaches UpdateItem.
    for (int i = 0; i < kSlots; ++i)
        if (PackageItemCellViewScript* slot = cell(i)) slot->setDataViewer(nullptr);
    // Slot 0 is the weapon slot, and its sprite depends on the soldier type: types 5 and 6 get
    // "10007", the rest "10002".
    if (PackageItemCellViewScript* weapon = cell(0))
        weapon->SetSpriteName(getSpriteNameBodyWeaponBySoldiderType(general->Soldiers_type()), false);
    if (auto worn = wornPackageOrAsk(general->General_id())) UpdateBodyPackage(*worn);
}

void NewPackageViewer::UpdateBodyPackage(const PackageItem& package) {
    // Markers are cleared first because SetBodyCellCanAdd only switches them on. It has to run
    // after the slots are filled, as it takes a slot without a data viewer for an empty one.
    for (int i = 0; i < kSlots; ++i)
        if (platform::ui::Sprite* m = marker(i)) m->node().setActive(false);
    for (const auto& goods : package.Bags())
        if (goods && goods->Response)
            if (PackageItemCellViewScript* slot = cell(goods->Response->Index())) slot->setResponse(goods->Response);
    SetBodyCellCanAdd();
}

void NewPackageViewer::SetBodyCellCanAdd() {
    auto bag = playerBag();
    if (!bag) return;
    for (const auto& goods : bag->Bags()) {
        // Only bag entries of Type 1 that have a detail count here. For example, such an entry
        // with BodyPart 3 lights marker 3 if slot 3 is empty; if slot 3 is occupied, or no cell
        // exists for that part, nothing changes.
        if (!goods || !goods->Response || goods->Response->Type() != 1) continue;
        const auto* detail = detailOf(*goods->Response);
        if (!detail) continue;
        PackageItemCellViewScript* slot = cell(detail->BodyPart());
        if (slot && !slot->dataViewer())
            if (platform::ui::Sprite* m = marker(detail->BodyPart())) m->node().setActive(true);
    }
}

void NewPackageViewer::OnOpenPackage(int filter) {
    if (PackageBag* drawer = packageBag.get()) drawer->setPackageType(filter);
    playAll(tweenGeneralUpdateAni2, true);
}

void NewPackageViewer::ClosePackageBag() { playAll(tweenGeneralUpdateAni2, false); }

void NewPackageViewer::OnGeneralAttribute() {
    if (!m_currentGeneral) return;
    // The cache may hold a newer record than the one kept here, so that one is preferred; when the
    // cache has none, the kept record is shown.
    if (auto fresh = cache::general::GeneralManager::instance().GetGeneralById(m_currentGeneral->General_id()))
        m_currentGeneral = fresh;
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* view = dynamic_cast<manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute)))
            view->setResponse(m_currentGeneral);
}

void NewPackageViewer::OnActivatePackageItem(PackageItemCellViewScript& slot) {
    if (auto bag = playerBag())
        for (const auto& goods : bag->Bags())
            if (goods && goods->Response)
                if (const auto* detail = detailOf(*goods->Response); detail && detail->BodyPart() == slot.Index) {
                    OnOpenPackage(2);
                    return;
                }
    if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(kSwitchItemTip);
}

void NewPackageViewer::OnActivatePackageItem(PackageItemDataViewScript& view) {
    // A view without an entry does nothing at all, so the drawer stays as it was. With an entry
    // the drawer opens even if the popup could not be loaded.
    if (!view.Response()) return;
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* popup = sm->loadScene<NewItemDetailViewer>(screens::kNewItemDetail)) {
            popup->General = m_currentGeneral;
            popup->setResponse(view.Response());
        }
    OnOpenPackage(2);
}

void NewPackageViewer::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    const auto kind = item->GetUpdateItemType();
    if (kind == cache::UpdateItemType::Package) {
        // The cast relies on GetUpdateItemType naming the concrete class. The chosen general's
        // package redraws the slots and returns early, because UpdateBodyPackage already refreshes
        // the markers; the player's package goes to the drawer and then falls through to the
        // marker pass.
        const auto& package = static_cast<const PackageItem&>(*item);
        if (m_currentGeneral && package.OwnerUserID == m_currentGeneral->General_id()) {
            UpdateBodyPackage(package);
            return;
        }
        if (package.OwnerUserID == 0)
            if (PackageBag* drawer = packageBag.get()) drawer->UpdateItem(item, type);
    } else if (kind == cache::UpdateItemType::Goods) {
        const auto& entry = static_cast<const GoodsItem&>(*item).Response;
        if (!entry) return;
        // GeneralID says where an entry lies: the chosen general's id means a worn slot, 0 means
        // the player's bag. For worn entries Index is the slot number.
        if (m_currentGeneral && entry->GeneralID() == m_currentGeneral->General_id()) {
            PackageItemCellViewScript* slot = cell(entry->Index());
            if (slot) {
                if (type == cache::UpdateType::Update) {
                    if (PackageItemDataViewScript* view = slot->dataViewer()) view->setResponse(entry);
                } else if (type == cache::UpdateType::Remove) {
                    if (slot->dataViewer()) slot->setDataViewer(nullptr);
                } else if (type == cache::UpdateType::Add) {
                    slot->setResponse(entry);
                    // The newly filled slot's marker must be hidden by hand, since the marker pass
                    // that follows never switches one off.
                    if (platform::ui::Sprite* m = marker(entry->Index())) m->node().setActive(false);
                }
            }
            SetBodyCellCanAdd();
            return;
        }
        if (entry->GeneralID() == 0)
            if (PackageBag* drawer = packageBag.get()) drawer->UpdateItem(item, type);
    }
    SetBodyCellCanAdd();
}

// ---- a bag page cell ----

void NewPackageItem_Bag::setResponse(BagPtr entry) {
    m_response = std::move(entry);
    // Runs before the early return so that a cleared cell also loses its labels and gets the
    // background icon. The lock state is left alone in that case; redraw or InitPackage sets it.
    SetActivate(m_response != nullptr);
    if (!m_response) return;
    // An entry always opens its cell, even one beyond the unlocked count; redraw keeps to the same
    // rule.
    setIsLock(false);
    const auto* detail = detailOf(*m_response);
    if (labelName) {
        labelName->setText(detail ? detail->GoodsName().value_or("") : std::string());
        if (detail) labelName->color = manager::Color_::GetTraitColor(detail->Trait());
    }
    // The level replaces the key inside the template text: with the defaults, level 12 turns the
    // "&" into "12". An entry without a detail shows level 0.
    if (labelLv)
        labelLv->setText(manager::Utils::replace(str_lv, key, std::to_string(detail ? detail->RequiredLevel() : 0)));
    if (labelIntensifyLevel) {
        const std::string lvl = detail ? detail->IntensifyLvl().value_or("") : std::string();
        // Type 1 entries show their intensify level, others their quantity, so Nums of 20 is
        // written as "X20".
        labelIntensifyLevel->setText(m_response->Type() == 1 ? lvl : "X" + std::to_string(m_response->Nums()));
    }
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(detail ? detail->IconID() : 0));
}

void NewPackageItem_Bag::setIsLock(bool lock) {
    m_isLock = lock;
    // Icon and lock are never active together. When an empty cell is opened, the background sprite
    // is put back so that it does not show an old icon.
    if (spriteIcon) spriteIcon->node().setActive(!lock);
    if (spriteLock) spriteLock->node().setActive(lock);
    if (labelLock) labelLock->node().setActive(lock);
    if (!lock && !m_response && spriteIcon) spriteIcon->setSpriteName(icon_background);
}

void NewPackageItem_Bag::SetActivate(bool isActivate) {
    for (platform::ui::Label* label : {labelName.get(), labelLv.get(), labelIntensifyLevel.get()})
        if (label) label->node().setActive(isActivate);
    if (!isActivate && spriteIcon) spriteIcon->setSpriteName(icon_background);
    setSkipDragSelf(isActivate);
}

void NewPackageItem_Bag::OnSelection() {
    platform::Node* owner = MParnt.get();
    if (!owner) return;
    // An entry is sent under functionName, "OperationItem" by default, which both the bag page and
    // the picker handle. Without an entry, a locked cell asks for operation 7 with its BagIndex,
    // and an open one does nothing.
    if (m_response) owner->sendMessage(functionName, platform::Arg(m_response));
    else if (m_isLock) RequestFactory::GetPackageOperation(7, 0, 0, BagIndex, kNoCount);
}

// ---- the bag page ----

NewPackageItem_Bag* NewPackageBagViewer::cell(int bagIndex) const { return at(items, bagIndex); }

void NewPackageBagViewer::_OnStart() {
    if (platform::Node* panel = panelBag.get()) {
        // The panel's position and clip are saved before any scrolling, so that OnPackage can
        // return to them when the filter changes.
        m_panelPosition = panel->localPosition();
        if (auto* p = panel->getComponent<platform::ui::Panel>()) {
            m_clipCenter = p->clipCenter;
            m_clipSize = p->clipSize;
        }
    }
    // The cells must exist before InitPackageBags, which only writes into cells already made. If
    // the bag is not cached yet, it is drawn when its Package notice arrives in UpdateItem.
    if (m_packageType == 1) InitPackage();
    if (auto bag = playerBag()) InitPackageBags(*bag);
    else RequestFactory::GetPackageOperation(1, 0, 0, 0, kNoCount);
}

void NewPackageBagViewer::InitPackage() {
    // The list gets its full length first, so a position always equals a bag index and the
    // callback can store by i. A cell that could not be made stays an empty reference, which
    // readers skip.
    items.assign(PackageManager::maxPackBoxNum, {});
    fillBagGrid(node(), grid.get(), objPrfabs, "NewPackageBagViewer", [this](int i, platform::Node& made) {
        auto* c = made.getComponent<NewPackageItem_Bag>();
        if (!c) return false;
        made.setName(PackageViewScript::NameConversion(i));
        c->MParnt = platform::NodeRef(&node());
        c->setResponse(nullptr);
        // The unlocked count is also the first locked index: with 30 unlocked, cells 0 to 29 are
        // open and 30 onwards are locked.
        c->setIsLock(i >= PackageManager::PlayerBagUnLoackMaxNum);
        c->BagIndex = static_cast<std::int16_t>(i);
        items[static_cast<std::size_t>(i)] = c;
        return true;
    });
}

bool NewPackageBagViewer::IsPassItem(const messages::BagResponse& entry) const {
    // An entry without a detail passes filter 1 alone, and a filter number outside 1 to 3 lets
    // nothing through.
    const auto* detail = detailOf(entry);
    switch (m_packageType) {
        case 1: return true;
        case 2: return detail && detail->SingleGoodsType() == 1;
        case 3: return detail && detail->SingleGoodsType() == 3;
        default: return false;
    }
}

void NewPackageBagViewer::InitPackageBags(const PackageItem& package) {
    // Every cell is emptied first, because entries may have moved or gone since the last drawing.
    // Entries whose Index has no cell are skipped, and redraw then settles locks and visibility
    // for the new contents.
    for (auto& ref : items)
        if (NewPackageItem_Bag* c = ref.get()) c->setResponse(nullptr);
    for (const auto& goods : package.Bags())
        if (goods && goods->Response)
            if (NewPackageItem_Bag* c = cell(goods->Response->Index())) c->setResponse(goods->Response);
    redraw();
}

void NewPackageBagViewer::redraw() {
    for (auto& ref : items) {
        NewPackageItem_Bag* c = ref.get();
        if (!c) continue;
        // Only an empty cell can be locked. With 30 unlocked, cell 30 is locked while empty and
        // open while it holds an entry.
        c->setIsLock(!c->Response() && c->BagIndex >= PackageManager::PlayerBagUnLoackMaxNum);
        // Empty cells are visible under filter 1 only. If filter 2 passes the entries in cells 0,
        // 4 and 9, just those three show, still with their own BagIndex. The grid is repositioned
        // after the loop, once visibility is final.
        const bool shown = m_packageType == 1 || (c->Response() && IsPassItem(*c->Response()));
        c->node().setActive(shown);
    }
    if (grid) grid->reposition();
    writeCount();
}

void NewPackageBagViewer::writeCount() {
    auto bag = playerBag();
    // Counts the whole bag whatever the filter shows, so 12 entries with 30 cells unlocked read
    // "12/30". A bag not yet cached counts as 0.
    const std::size_t count = bag ? bag->Bags().size() : 0;
    if (labelPackageCell)
        labelPackageCell->setText(std::to_string(count) + "/" + std::to_string(PackageManager::PlayerBagUnLoackMaxNum));
}

void NewPackageBagViewer::OnPackage(int filter) {
    // Choosing the current filter again keeps the scroll position; a real change goes back to the
    // saved start. The filter is stored before the redraw that reads it, and if no bag is cached
    // it simply waits for the next drawing.
    if (filter == m_packageType) return;
    m_packageType = filter;
    if (platform::Node* panel = panelBag.get()) {
        panel->setLocalPosition(m_panelPosition);
        if (auto* p = panel->getComponent<platform::ui::Panel>()) {
            p->clipCenter = m_clipCenter;
            p->clipSize = m_clipSize;
        }
    }
    if (auto bag = playerBag()) InitPackageBags(*bag);
}

// Redraw reads the unlocked count afresh, so that count has to be raised before this is called.
void NewPackageBagViewer::UpdateUnLock() { redraw(); }

void NewPackageBagViewer::OnActivateGeneralRow(generals::GeneralCore* row) {
    if (row) OnActivateGeneral(row->Response());
}

void NewPackageBagViewer::OnActivateGeneral(GeneralPtr general) {
    if (general) m_currentGeneral = std::move(general);
}

void NewPackageBagViewer::OperationItem(BagPtr entry) {
    if (!entry) return;
    auto* sm = manager::SceneManager::Instance();
    auto* popup = sm ? sm->loadScene<ItemDetailViewScript>(screens::kItemDetail) : nullptr;
    if (!popup) return;
    popup->NewPackageBag = platform::ComponentHandle(this);
    popup->ItemType = cellkind::kBag;
    popup->setResponse(entry);
}

void NewPackageBagViewer::OperationBagItem(int code, const BagPtr& entry) {
    // Without a chosen general no operation goes through, not even selling or upgrading.
    if (!m_currentGeneral || !entry) return;
    const std::int32_t general = m_currentGeneral->General_id();
    switch (static_cast<OperationType>(code)) {
        case OperationType::Event_Use:
            RequestFactory::GetPackageOperation(6, general, entry->InstanceID(), entry->Index(), kNoCount);
            break;
        case OperationType::Event_Wear: wear(entry, *m_currentGeneral); break;
        case OperationType::Event_Del:
            // The cell empties when the bag cache tells of the sale, not before: a refused sale
            // leaves the entry where it was.
            for (auto& ref : items)
                if (NewPackageItem_Bag* c = ref.get(); c && c->Response() && c->Response()->InstanceID() == entry->InstanceID()) {
                    // The request is built from the entry the cell holds now, matched by
                    // InstanceID, so an index updated since the popup opened is used. If no cell
                    // holds it any more, nothing is sent.
                    RequestFactory::GetPackageOperation(3, general, c->Response()->InstanceID(), c->Response()->Index(), kNoCount);
                    break;
                }
            break;
        case OperationType::Event_Up:
            // The id is left in GameCache before the production screen is loaded, so it is already
            // set while that screen comes up.
            if (const auto* detail = detailOf(*entry)) cache::GameCache::upgradeItemId = detail->ItemId();
            if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kProduction);
            OnBack();
            break;
        default: break;
    }
}

void NewPackageBagViewer::wear(const BagPtr& entry, const messages::GeneralResponse& general) {
    // A mismatch between the entry and the soldier type ends in a message, and operation 4, which
    // wears the item, is not sent.
    if (!vocationAllows(*entry, general.Soldiers_type())) {
        manager::dialog::DialogManager::instance().OpenMessage(kWrongVocation);
        return;
    }
    RequestFactory::GetPackageOperation(4, general.General_id(), entry->InstanceID(), entry->Index(), kNoCount);
}

void NewPackageBagViewer::OnZhengLi() { RequestFactory::GetPackageOperation(5, 0, 0, 0, kNoCount); }

void NewPackageBagViewer::OnToShop() {
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kShopViewScriptMain);
    OnBack();
}

void NewPackageBagViewer::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    const auto kind = item->GetUpdateItemType();
    if (kind == cache::UpdateItemType::Package) {
        const auto& package = static_cast<const PackageItem&>(*item);
        // A general's package is ignored here, as are changes to the player's package other than
        // Update. This is also the path by which a bag requested at start reaches the grid.
        if (type == cache::UpdateType::Update && package.OwnerUserID == 0) InitPackageBags(package);
        return;
    }
    if (kind != cache::UpdateItemType::Goods) return;
    const auto& entry = static_cast<const GoodsItem&>(*item).Response;
    // Goods worn by a general (GeneralID not 0) do not belong on this page, and before the grid is
    // built there is nothing to change.
    if (!entry || entry->GeneralID() != 0 || items.empty()) return;
    NewPackageItem_Bag* c = cell(entry->Index());
    if (type == cache::UpdateType::Add) {
        if (c) c->setResponse(entry);
    } else if (type == cache::UpdateType::Remove) {
        if (c) c->setResponse(nullptr);
    } else if (type == cache::UpdateType::Update) {
        // Add and Remove address the cell by Index, while Update looks for the cell that already
        // holds the same InstanceID.
        for (auto& ref : items)
            if (NewPackageItem_Bag* u = ref.get(); u && u->Response() && u->Response()->InstanceID() == entry->InstanceID()) {
                u->setResponse(entry);
                break;
            }
    } else {
        return;
    }
    // Needed after single changes too: a removed entry beyond the unlocked count locks its cell
    // again, a new one may fail the filter, and the count label changes.
    redraw();
}

// ---- the equipment picker ----

void PackageEquipmentViewer::SetItemList(const std::vector<BagPtr>& list, std::int32_t generalId) {
    m_generalId = generalId;
    platform::App* app = node().scene().app();
    if (!app || !grid) return;
    for (const BagPtr& entry : list) {
        if (!entry) continue;
        platform::Node* made = app->templates().instantiate(objPrfabs, &grid->node());
        auto* row = made ? made->getComponent<NewPackageItem_Bag>() : nullptr;
        if (!row) {
            // All rows come from one template, so the first failure ends the loop; the unusable
            // node is destroyed so that it does not stay in the grid.
            manager::KWLogger::LogError("PackageEquipmentViewer: no row in " + objPrfabs);
            if (made) made->destroyNow();
            return;
        }
        // Makes this screen the receiver of the row's touch, which arrives in OperationItem below.
        row->MParnt = platform::NodeRef(&node());
        row->setResponse(entry);
    }
    grid->reposition();
}

void PackageEquipmentViewer::OperationItem(BagPtr response) {
    if (!response) return;
    // Wears the entry on the general given to SetItemList, then closes at once without waiting for
    // the answer.
    RequestFactory::GetPackageOperation(4, m_generalId, response->InstanceID(), response->Index(), kNoCount);
    OnBack();
}

}  // namespace com::varn::items
