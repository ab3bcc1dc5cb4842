/*
 * Keeps one PackageItem per owner: the player's bag under owner 0, held in both piPack and items,
 * and the worn equipment of each general. Server responses replace or adjust the stacks in those
 * bags, and observers then hear of the changed stack or bag. The upgrade flag of a worn item
 * depends on what piPack holds of its first synthesis material, which ties the equipment bags to
 * the player's bag. Stack updates for an owner without a bag are dropped, so InitBagList and
 * UpdateGeneralEquip have to come first.
 */
#include "data/cache/PackageManager.h"

#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/items/Synthesis.h"

namespace com::varn::data::cache::package {

namespace {

std::unique_ptr<PackageManager>& packageManagerSlot() {
    static std::unique_ptr<PackageManager> s;
    return s;
}

// The type tag is tested before the static_cast, which checks nothing at run time. A null entry or
// one of another kind gives null.
PackageItem* asPackage(const ItemPtr& item) {
    return item && item->GetUpdateItemType() == UpdateItemType::Package ? static_cast<PackageItem*>(item.get())
                                                                         : nullptr;
}

// The first synthesis material of a stack, when it has one.
std::optional<std::int32_t> firstMaterial(const messages::BagResponse& r) {
    // Each level can be absent, so each is tested. A result also proves that ItemDetail is set,
    // which lets checkStack and checkBag dereference it without a test of their own.
    const auto& detail = r.ItemDetail();
    if (!detail || !detail->Material()) return std::nullopt;
    const auto& list = detail->Material()->MaterialList();
    if (!list || list->empty() || !list->front()) return std::nullopt;
    return list->front()->MaterialId();
}

bool isFlagged(const messages::BagResponse& r) { return r.ItemDetail() && r.ItemDetail()->IsUpgrade(); }

}  // namespace

std::int32_t PackageManager::PlayerBagUnLoackMaxNum = 8;

// Two stacks are the same when their InstanceID matches; cell and count play no part. The result
// is 0 or -1, so it tells equality but gives no order for sorting.
int GoodsItem::CompareTo(const IUpdateItem& other) const {
    if (other.GetUpdateItemType() != UpdateItemType::Goods) return -1;
    const auto& o = static_cast<const GoodsItem&>(other);
    if (!o.Response || !Response) return -1;
    return o.Response->InstanceID() == Response->InstanceID() ? 0 : -1;
}

// A bag is identified by its owner alone: two objects for owner 7 match whatever stacks they hold.
int PackageItem::CompareTo(const IUpdateItem& other) const {
    if (other.GetUpdateItemType() != UpdateItemType::Package) return -1;
    return static_cast<const PackageItem&>(other).OwnerUserID == OwnerUserID ? 0 : -1;
}

PackageManager& PackageManager::instance() {
    auto& s = packageManagerSlot();
    if (!s) s.reset(new PackageManager());
    return *s;
}

void PackageManager::resetInstance() {
    packageManagerSlot().reset(new PackageManager());
    // The count is static, so replacing the object does not touch it and it is restored
    // separately.
    PlayerBagUnLoackMaxNum = 8;
}

std::shared_ptr<PackageItem> PackageManager::GetPackageItemByOwnerUserId(std::int32_t ownerUserId) const {
    // Owner 0 is answered from piPack, which is null until InitBagList has run.
    if (ownerUserId == 0) return piPack;
    for (const ItemPtr& item : *items)
        if (auto* p = asPackage(item); p && p->OwnerUserID == ownerUserId)
            return std::static_pointer_cast<PackageItem>(item);
    return nullptr;
}

// Sets the flag to whether the player's bag holds at least one piece of the stack's first
// material: a total of 3 sets it, a total of 0 clears it. Without piPack there is no total to go
// by, so the flag stays as it came with the record.
void PackageManager::checkStack(const std::shared_ptr<GoodsItem>& stack, bool notify) {
    if (!piPack || !stack || !stack->Response) return;
    auto wanted = firstMaterial(*stack->Response);
    if (!wanted) return;
    const bool has = GetItemDetailNumItemId(*wanted) > 0;
    auto& detail = *stack->Response->ItemDetail();
    // A flag that already agrees ends the check, so observers are not told of a change that did
    // not happen.
    if (detail.IsUpgrade() == has) return;
    detail.setIsUpgrade(has);
    if (notify) CallUpdate(stack, UpdateType::Update);
}

void PackageManager::checkBag(const messages::BagResponse& changed, const PackageItem& bag, bool notify) {
    if (!changed.ItemDetail() || bag.Bags().empty()) return;
    const std::int32_t itemId = changed.ItemDetail()->ItemId();
    // The flag follows what the bag holds of the material in all, not the one stack that changed.
    const bool has = GetItemDetailNumItemId(itemId) > 0;
    // Walks a copy, because observers called from CallUpdate may change this bag; the copy keeps
    // the iterators valid and the stacks alive.
    const auto stacks = bag.Bags();
    for (const auto& s : stacks) {
        if (!s || !s->Response) continue;
        auto wanted = firstMaterial(*s->Response);
        if (!wanted || *wanted != itemId) continue;
        auto& detail = *s->Response->ItemDetail();
        if (detail.IsUpgrade() == has) continue;
        detail.setIsUpgrade(has);
        if (notify) CallUpdate(s, UpdateType::Update);
    }
}

void PackageManager::InitBagList(const messages::PlayerBagResponse& bagList) {
    // Set ahead of the notice below, so an observer that reads the count in its callback gets the
    // new one.
    PlayerBagUnLoackMaxNum = bagList.Size();
    if (!piPack) {
        // The bag is created once and later lists replace only its stacks, so a pointer to this
        // PackageItem held elsewhere stays current.
        piPack = std::make_shared<PackageItem>(0);
        items->push_back(piPack);
    }
    // Starts empty, so a response without a list still empties the bag.
    std::vector<std::shared_ptr<GoodsItem>> stacks;
    if (bagList.PlayerBag())
        for (const auto& r : *bagList.PlayerBag())
            if (r) stacks.push_back(std::make_shared<GoodsItem>(r));
    piPack->setBags(std::move(stacks));
    CallUpdate(piPack, UpdateType::Update);
}

void PackageManager::UpdateGeneralEquip(const messages::GeneralResponse& general) {
    // An unset or null list leaves the worn equipment as it was, while a list that is present but
    // empty clears it.
    if (!general.__isset.equipmentOnBody || !general.EquipmentOnBody()) return;
    auto bag = GetPackageItemByOwnerUserId(general.General_id());
    if (!bag) {
        bag = std::make_shared<PackageItem>(general.General_id());
        items->push_back(bag);
    }
    std::vector<std::shared_ptr<GoodsItem>> stacks;
    for (const auto& r : *general.EquipmentOnBody()) {
        if (!r) continue;
        auto stack = std::make_shared<GoodsItem>(r);
        // No notice for the single item: the stack is not in the bag yet, and the bag's Update
        // below covers the flags too.
        checkStack(stack, false);
        stacks.push_back(stack);
    }
    bag->setBags(std::move(stacks));
    CallUpdate(bag, UpdateType::Update);
}

// A stack that belongs to a general has just its own flag worked out again. A stack of the
// player's bag can affect any worn item, so each equipment bag is checked. Callers change the bag
// first, since the total is read from piPack.
void PackageManager::checkAfterPlayerChange(const std::shared_ptr<GoodsItem>& stack,
                                            const messages::BagResponse& response) {
    if (response.GeneralID() != 0) {
        checkStack(stack, false);
        return;
    }
    const ItemList bags = *items;
    for (const ItemPtr& item : bags)
        if (auto* p = asPackage(item); p && p->OwnerUserID != 0) checkBag(response, *p, true);
}

// Matches by cell within the bag of the response's GeneralID. If cell 5 is taken, a count of 20
// replaces the record and sends Update, and a count of 0 sends Remove and erases the stack. If
// cell 5 is empty, a count of 20 appends a stack and sends Add.
void PackageManager::UpdateBagResponse(const BagPtr& response) {
    if (!response) return;
    auto bag = GetPackageItemByOwnerUserId(response->GeneralID());
    if (!bag) return;
    auto& stacks = bag->Bags();
    for (const auto& found : stacks) {
        // found refers into the vector; this second owner keeps the stack alive through the erase
        // below. The loop is left right after a match, so its invalidated iterators are not used
        // again.
        auto stack = found;
        if (!stack || !stack->Response || stack->Response->Index() != response->Index()) continue;
        if (response->Nums() != 0) {
            stack->Response = response;
            checkAfterPlayerChange(stack, *response);
            CallUpdate(stack, UpdateType::Update);
        } else {
            // Observers hear of the removal while the stack is still in the bag, so a total taken
            // in the callback still includes it.
            CallUpdate(stack, UpdateType::Remove);
            // The position is looked up again after the notice, since a callback may have changed
            // the vector.
            auto& now = bag->Bags();
            for (auto at = now.begin(); at != now.end(); ++at)
                if (*at == stack) {
                    now.erase(at);
                    break;
                }
            // A used-up material of the player's bag clears the flags of the worn items that wanted it.
            if (response->GeneralID() == 0 && stack->Response) checkAfterPlayerChange(stack, *stack->Response);
        }
        return;
    }
    // A count of 0 for a cell that holds nothing removes nothing, and adds no empty stack.
    if (response->Nums() == 0) return;
    auto stack = std::make_shared<GoodsItem>(response);
    // The stack joins the bag before the check, so that its count is part of the total the flags
    // follow.
    stacks.push_back(stack);
    checkAfterPlayerChange(stack, *response);
    CallUpdate(stack, UpdateType::Add);
}

// Matches by InstanceID, where UpdateBagResponse goes by cell. An instance the bag does not hold
// is ignored, not added, and only the item's own flag is checked.
void PackageManager::UpdateItem(const BagPtr& item) {
    if (!item) return;
    auto bag = GetPackageItemByOwnerUserId(item->GeneralID());
    if (!bag) return;
    for (const auto& stack : bag->Bags()) {
        if (!stack || !stack->Response || stack->Response->InstanceID() != item->InstanceID()) continue;
        auto keep = stack;
        keep->Response = item;
        checkStack(keep, false);
        CallUpdate(keep, UpdateType::Update);
        return;
    }
}

void PackageManager::UpdateBagPackageItem(
    const std::vector<std::shared_ptr<messages::PlayerBagItemUpdateResponse>>& changes) {
    for (const auto& c : changes)
        if (c) UpdateBagPackageItem(*c);
}

// The change is applied by cell and count, so the existing record stays and only its Nums is
// rewritten. A cell without a stack is ignored.
void PackageManager::UpdateBagPackageItem(const messages::PlayerBagItemUpdateResponse& item) {
    if (!piPack) return;
    auto& stacks = piPack->Bags();
    std::shared_ptr<GoodsItem> stack;
    for (const auto& s : stacks)
        if (s && s->Response && s->Response->Index() == item.Index()) {
            stack = s;
            break;
        }
    if (!stack) return;
    if (item.Nums() != 0) {
        stack->Response->setNums(item.Nums());
        CallUpdate(stack, UpdateType::Update);
        return;
    }
    CallUpdate(stack, UpdateType::Remove);
    auto& now = piPack->Bags();
    for (auto at = now.begin(); at != now.end(); ++at)
        if (*at == stack) {
            now.erase(at);
            break;
        }
    // Runs after the erase, because it looks for stacks of the same item that are still in the
    // bag. The local pointer keeps the record readable.
    checkAfterPlayerRemoval(stack->Response->ItemId());
}

void PackageManager::checkAfterPlayerRemoval(std::int32_t itemId) {
    if (!piPack) return;
    for (const auto& s : piPack->Bags())
        if (s && s->Response && s->Response->ItemId() == itemId) return;
    const ItemList bags = *items;
    for (const ItemPtr& entry : bags) {
        auto* p = asPackage(entry);
        if (!p || p->OwnerUserID == 0) continue;
        // Losing stock can turn a flag off but not on, so the loop below passes over items that
        // are not flagged.
        const auto worn = p->Bags();
        for (const auto& s : worn)
            if (s && s->Response && isFlagged(*s->Response)) checkStack(s, true);
    }
}

// Looks for the instance in each bag, the player's included, and attaches the material to the
// first match in each.
void PackageManager::UpdateItemSynthesizeMaterial(const std::shared_ptr<messages::ItemSynthesizeMaterialResponse>& resp) {
    if (!resp) return;
    const ItemList bags = *items;
    for (const ItemPtr& entry : bags) {
        auto* p = asPackage(entry);
        if (!p) continue;
        std::shared_ptr<GoodsItem> stack;
        for (const auto& s : p->Bags())
            if (s && s->Response && s->Response->InstanceID() == resp->InstanceID()) {
                stack = s;
                break;
            }
        if (!stack) continue;
        // A stack without detail gets an empty one, so that the material has a place to be stored.
        if (!stack->Response->ItemDetail()) stack->Response->setItemDetail(std::make_shared<messages::ItemDetailResponse>());
        stack->Response->ItemDetail()->setMaterial(resp);
        if (stack->Response->OwnerUserID() != 0) checkStack(stack, false);
        CallUpdate(stack, UpdateType::Update);
    }
}

// Adds up pieces, not stacks: stacks of 20, 20 and 5 give 45, where GetItemNumByItemId gives 3.
std::int32_t PackageManager::GetItemDetailNumItemId(std::int32_t itemID) const {
    if (!piPack) return 0;
    std::int32_t sum = 0;
    for (const auto& s : piPack->Bags())
        if (s && s->Response && s->Response->ItemId() == itemID) sum += s->Response->Nums();
    return sum;
}

std::int32_t PackageManager::GetItemNumByItemId(std::int32_t itemID) const {
    if (!piPack) return 0;
    std::int32_t count = 0;
    for (const auto& s : piPack->Bags())
        if (s && s->Response && s->Response->ItemId() == itemID) ++count;
    return count;
}

// Gives the first match in bag order. It is the cache's own record, so a change made through it
// shows in the bag.
PackageManager::BagPtr PackageManager::GetBagResponse(std::int32_t itemId) const {
    if (!piPack) return nullptr;
    for (const auto& s : piPack->Bags())
        if (s && s->Response && s->Response->ItemId() == itemId) return s->Response;
    return nullptr;
}

int PackageManager::SortByIndex(const messages::BagResponse& a, const messages::BagResponse& b) {
    return a.Index() < b.Index() ? -1 : (a.Index() > b.Index() ? 1 : 0);
}

int PackageManager::SortByType(const messages::BagResponse& a, const messages::BagResponse& b) {
    return a.Type() < b.Type() ? -1 : (a.Type() > b.Type() ? 1 : 0);
}

void PackageManager::ClearSession() {
    // Dropped before Clear runs the observers, so a callback that asks for owner 0 gets null and
    // item totals of 0.
    piPack.reset();
    PlayerBagUnLoackMaxNum = 8;
    Clear();
}

}  // namespace com::varn::data::cache::package
