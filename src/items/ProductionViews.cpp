/*
 * Draws the chosen piece and its recipe, counts materials against the package cache, and turns
 * button messages into requests. OnSelectItem hands a piece with a recipe to the item panel; for a
 * piece without one it sends a request and stops, and drawing resumes when UpdateItem receives the
 * changed piece and selects it again. The screen's current general, null while the bag is on show,
 * decides which package notices UpdateItem accepts. Widgets and list entries are null-checked
 * before use, so a template may leave some unbound.
 */
#include "items/ProductionViews.h"

#include <algorithm>
#include <string>

#include "battle/actors/TGFC_Utils.h"
#include "data/cache/GameCache.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Logger.h"
#include "framework/SceneManager.h"
#include "framework/targets/GeneralsTargets.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralsListScript.h"
#include "items/SidePackage.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/items/EquipWashBase.h"
#include "protocol/items/Synthesis.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/items/EquipmentRules.h"

namespace com::varn::items {

namespace {

namespace cache = data::cache;
using cache::GameCache;
using cache::package::GoodsItem;
using cache::package::PackageItem;
using cache::package::PackageManager;
using io::RequestFactory;

// First argument of GetEquipmentSynthesizeRequest: 0 is sent by OnSelectItem to fetch a missing
// recipe, 1 by OnIntensify to carry out the making.
constexpr std::uint8_t kAskRecipe = 0;
constexpr std::uint8_t kMake = 1;
// Key events that OnIntensify accepts from the two making buttons; other values are ignored there.
constexpr int kMakeOnce = 1;
constexpr int kMakeWithGold = 2;
const platform::Vec3 kPointerPlace{0, 110, -10};
const platform::Color kLacking = manager::Color_::GetColor(255, 91, 80);
const platform::Color kEnough = manager::Color_::GetColor(147, 255, 80);

using com::oru::data::constText;

std::int64_t productionViewsProperty(cache::Property p) {
    return cache::PropertyAsInt64(cache::PlayerManager::instance().GetProperty(p));
}


template <class W>
void show(W* w, bool shown) {
    if (w) w->node().setActive(shown);
}

template <class W>
W* at(const std::vector<platform::ComponentRef<W>>& list, std::size_t i) {
    // An index past the end gives null, as an unset reference does, so callers need one null check
    // for both cases.
    return i < list.size() ? list[i].get() : nullptr;
}

platform::Node* at(const std::vector<platform::NodeRef>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void setText(platform::ui::Label* label, const std::string& t) {
    if (label) label->setText(t);
}

const std::string& attributeName(std::uint8_t key) {
    // The result is a reference, so an unknown key needs an empty string that outlives the call.
    static const std::string none;
    const auto& names = GameCache::PropertiesNameMapping();
    auto it = names.find(key);
    return it == names.end() ? none : it->second;
}

using Materials = std::vector<std::shared_ptr<messages::MaterialResponse>>;

// Null covers three cases alike: no piece, no recipe on it, or a recipe without a list. The
// pointer is borrowed from the detail and must not outlive it.
const Materials* materialsOf(const messages::ItemDetailResponse* detail) {
    const auto* recipe = detail ? detail->Material().get() : nullptr;
    return recipe ? recipe->MaterialList().get() : nullptr;
}

const messages::MaterialResponse* materialAt(const messages::ItemDetailResponse* detail, std::size_t i) {
    const Materials* list = materialsOf(detail);
    return list && i < list->size() ? (*list)[i].get() : nullptr;
}

std::int32_t owned(std::int32_t itemId) { return PackageManager::instance().GetItemDetailNumItemId(itemId); }

}  // namespace

// ---- the item panel's making half ----

void ProductionItemInfoScript::clearMaking() {
    MaterialNumGnough.fill(false);
    HasNum.fill(false);
    // Zero species makes the loops of UpdateMaterialTip and TipsByItemNum cover nothing until a
    // recipe is set.
    packageProductionMaterialSpecies = 0;
    for (auto& s : spriteIcon) show(s.get(), false);
    for (auto* labels : {&labelAttributes1, &labelAttributes2, &labelAttributes3})
        for (auto& l : *labels) setText(l.get(), "");
    show(labelLimit.get(), false);
    for (auto& s : spriteItemIcon) show(s.get(), false);
    for (auto& s : icon_frames) show(s.get(), false);
    for (auto& l : labelDate) setText(l.get(), "");
}

// Null is a valid argument and leaves a cleared panel. A piece without a recipe gets its own icon
// and frame but no attributes or materials; with a recipe, the product is drawn beside it and
// UpdateMaterialNum finishes the job.
void ProductionItemInfoScript::setItemDetail(std::shared_ptr<messages::ItemDetailResponse> detail) {
    // This must come before the move below, which leaves the parameter empty.
    showTroughBoxes(detail.get());
    m_detail = std::move(detail);
    clearMaking();
    if (!m_detail) return;
    // The comparison is strict: a player exactly at kGoldMakeAboveLevel does not see the gold
    // button yet.
    show(buttonProductionGold.get(), productionViewsProperty(cache::Property::playerLevel) > kGoldMakeAboveLevel);
    if (platform::ui::Sprite* icon = at(spriteItemIcon, 0)) {
        icon->setSpriteName(std::to_string(m_detail->IconID()));
        show(icon, true);
    }
    show(at(icon_frames, 0), m_detail->Icon_frame() > 0);
    const auto* recipe = m_detail->Material().get();
    if (!recipe) return;
    if (platform::ui::Sprite* icon = at(spriteItemIcon, 1)) {
        icon->setSpriteName(std::to_string(recipe->Icon()));
        show(icon, true);
    }
    show(at(icon_frames, 1), recipe->Icon_frame() > 0);
    // This is the full length of the recipe's list and may exceed kMaterials, so code that indexes
    // the flag arrays with it clamps it first.
    packageProductionMaterialSpecies = recipe->MaterialList() ? static_cast<int>(recipe->MaterialList()->size()) : 0;
    if (platform::ui::Label* l = at(labelAttributes1, 0)) {
        l->setText(m_detail->GoodsName().value_or(""));
        l->color = manager::Color_::GetTraitColor(m_detail->Trait());
    }
    if (platform::ui::Label* l = at(labelAttributes1, 1)) {
        l->setText(recipe->GoodsName().value_or(""));
        l->color = manager::Color_::GetTraitColor(recipe->Trait());
    }
    setText(at(labelAttributes1, 2), std::to_string(m_detail->IntensifyLevel()));
    setText(at(labelAttributes1, 3), std::to_string(recipe->IntensifyLevel()));
    // The first two attributes of the product beside the piece's own value of each; a piece
    // without the attribute has none of it.
    std::size_t k = 0;
    if (const auto* product = recipe->AttributeMap().get())
        for (const auto& [key, value] : *product) {
            if (k == 2) break;
            const auto* own = m_detail->AttributeMap().get();
            // The product's attribute keys drive the table. An attribute that the piece has but
            // the product lacks is therefore not listed.
            const std::int32_t* mine = own ? own->find(key) : nullptr;
            const std::string& name = attributeName(key);
            // Row 0 is the product and row 1 the piece itself, which matches the order of the
            // label lists below: labelAttributes3 first, then labelAttributes2.
            const std::string pair[2][2] = {{name, std::to_string(value)}, {name, std::to_string(mine ? *mine : 0)}};
            std::size_t side = 0;
            for (auto* labels : {&labelAttributes3, &labelAttributes2}) {
                for (std::size_t j = 0; j < 2; ++j)
                    if (platform::ui::Label* l = at(*labels, 2 * k + j)) {
                        l->setText(pair[side][j]);
                        show(l, true);
                    }
                ++side;
            }
            ++k;
        }
    // With fewer than two attributes the second pair, labels 2 and 3, is hidden on both sides. The
    // loop above shows the pair again when a later product fills it.
    if (k < 2)
        for (auto* labels : {&labelAttributes3, &labelAttributes2})
            for (std::size_t j = 2; j < 4; ++j) show(at(*labels, j), false);
    UpdateMaterialNum();
}

// Recounts the materials on show from the package cache and redraws their boxes, then sets the
// shortage notice from the combined result. Without a piece, a recipe or a list it leaves the
// panel as it is.
void ProductionItemInfoScript::UpdateMaterialNum() {
    const auto* recipe = m_detail ? m_detail->Material().get() : nullptr;
    if (!recipe || !recipe->MaterialList()) return;
    const Materials shown = ::protocol::rules::items::shownMaterials(*recipe);
    bool lacking = false;
    for (std::size_t i = 0; i < kMaterials; ++i) {
        const bool isShown = i < shown.size();
        show(at(spriteIcon, i), isShown);
        // Labels go in pairs per material: 2 * i holds the needed number and 2 * i + 1 the owned
        // one, so the second material uses labels 2 and 3.
        show(at(labelDate, 2 * i), isShown);
        show(at(labelDate, 2 * i + 1), isShown);
        if (platform::Node* mark = at(spriteCheckMack, i)) mark->setActive(false);
        if (!isShown) continue;
        const messages::MaterialResponse* m = shown[i].get();
        MaterialNumGnough[i] = SetMaterialNum(static_cast<int>(i), m ? owned(m->MaterialId()) : 0);
        lacking = lacking || !MaterialNumGnough[i];
    }
    setLimit(lacking);
}

// Draws one material box against the count the caller supplies and returns whether that count is
// enough. The count is a parameter because UpdateProductionItemAttribute may pass less than the
// cache reports. An index out of range or an absent material gives false and changes nothing.
bool ProductionItemInfoScript::SetMaterialNum(int index, std::int32_t num) {
    if (index < 0 || index >= kMaterials) return false;
    const auto i = static_cast<std::size_t>(index);
    const messages::MaterialResponse* m = materialAt(m_detail.get(), i);
    if (!m) return false;
    // A material without its picture says which it is on its box.
    if (platform::ui::Sprite* icon = at(spriteIcon, i)) {
        icon->setSpriteName(std::to_string(m->Icon()));
        icon->setCaption(m->Name().value_or(""));
    }
    const bool lacking = ::protocol::rules::items::materialShort(*m, num);
    if (platform::ui::Label* have = at(labelDate, 2 * i + 1)) {
        have->setText(std::to_string(num));
        have->color = lacking ? kLacking : kEnough;
    }
    // HasNum holds the opposite of what MaterialNumGnough holds: true here means the material is
    // short. Both must be written together, since TipsByItemNum reads this one and
    // UpdateMaterialTip the other.
    HasNum[i] = lacking;
    setText(at(labelDate, 2 * i), manager::compositeFormat(constText(kNeedText), {std::to_string(m->Nums())}));
    MaterialNumGnough[i] = !lacking;
    return !lacking;
}

void ProductionItemInfoScript::setLimit(bool isLimit) {
    // The look only: making with gold stays possible.
    if (manager::UIButtonEventScript* gold = buttonProductionGold.get()) gold->setState(isLimit);
    show(labelLimit.get(), isLimit);
}

// Derives the shortage notice from the stored flags without recounting, so after a change to one
// material SetMaterialNum has to run first. One short material is enough to turn the notice on.
void ProductionItemInfoScript::UpdateMaterialTip() {
    const int species = std::clamp(packageProductionMaterialSpecies, 0, kMaterials);
    for (int i = 0; i < species; ++i)
        if (!MaterialNumGnough[static_cast<std::size_t>(i)]) {
            setLimit(true);
            return;
        }
    setLimit(false);
}

// Returns true when no material is flagged short, and the making may go on. Otherwise it points at
// the last short one, blocks the making button until CloseTips runs, and returns false. If the
// first two materials are both short, last ends at 1 and the second is marked.
bool ProductionItemInfoScript::TipsByItemNum() {
    const int species = std::clamp(packageProductionMaterialSpecies, 0, kMaterials);
    int last = -1;
    for (int i = 0; i < species; ++i)
        if (HasNum[static_cast<std::size_t>(i)]) last = i;
    if (last < 0) return true;
    platform::Node* mark = at(spriteCheckMack, static_cast<std::size_t>(last));
    if (mark) mark->setActive(true);
    if (platform::Node* tipObject = objHasNumTips.get()) {
        tipObject->setActive(true);
        // The parent changes before the position is set, because kPointerPlace is an offset from
        // the marked material's holder.
        if (mark && mark->parent()) tipObject->setParent(mark->parent(), false);
        tipObject->setLocalPosition(kPointerPlace);
    }
    if (manager::UIButtonEventScript* make = buttonProduction.get()) {
        make->setEnable(false);
        make->setState(false);
    }
    // While this is set, OnIntensify rejects an ordinary making, so the pointer is not started a
    // second time. CloseTips, scheduled on the next line, clears it.
    isTipsByNum = true;
    invoke("CloseTips", kPointerSeconds);
    return false;
}

// Undoes what TipsByItemNum did: marks, pointer, flag and button. It clears the marks of the whole
// range, so it need not know which one was set.
void ProductionItemInfoScript::CloseTips() {
    for (std::size_t i = 0; i < kMaterials; ++i)
        if (platform::Node* mark = at(spriteCheckMack, i)) mark->setActive(false);
    isTipsByNum = false;
    if (platform::Node* tipObject = objHasNumTips.get()) tipObject->setActive(false);
    if (manager::UIButtonEventScript* make = buttonProduction.get()) {
        make->setEnable(true);
        make->setState(true);
    }
}

// An ordinary making must pass the material check, while making with gold skips it. The request
// leaves at once and does not wait for the effects, and it is sent even if the production screen
// is not found.
void ProductionItemInfoScript::OnIntensify(int keyEvent) {
    if (!m_detail) return;
    if (keyEvent == kMakeOnce) {
        // The flag is tested first, so a press while the pointer is up does not reach
        // TipsByItemNum and its side effects.
        if (isTipsByNum || !TipsByItemNum()) return;
    } else if (keyEvent != kMakeWithGold) {
        return;
    }
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* production = sm->getSceneViewer<ProductionViewScript>(screens::kProduction))
            production->ShowParticleAnimation();
    RequestFactory::GetEquipmentSynthesizeRequest(kMake, m_detail->InstanceID());
}

// The index counts from 1: index 1 opens the first material, element 0 of the list. Zero, negative
// numbers and numbers beyond the list are ignored.
void ProductionItemInfoScript::OnSelectionItem(int index) {
    if (index < 1 || index > kMaterials) return;
    const Materials* list = materialsOf(m_detail.get());
    if (!list || list->size() < static_cast<std::size_t>(index)) return;
    std::shared_ptr<messages::MaterialResponse> material = (*list)[static_cast<std::size_t>(index - 1)];
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* detail = sm->loadScene<ProductionItemMateriaDetailScript>(screens::kProductionMaterial))
            detail->setResponse(std::move(material));
}

void ProductionItemInfoScript::OnShowHeCheng() {
    if (platform::Node* offset = goOffset.get())
        if (auto* slide = offset->getComponent<platform::tween::TweenPosition>()) slide->playReverse();
}

void ProductionItemInfoScript::UnlockXiLian(bool unlocked) {
    if (goXiLian) goXiLian->isLock = !unlocked;
}

// ---- the production screen ----

void ProductionViewScript::_OnStart() { bagOrAsk(); }

// Returns true when it has ticked the bag card in place of the general. It gives up, and the
// general is shown as usual, when no piece is wanted, the general already wears it, the bag lacks
// it, or no bag card with a check box is found.
bool ProductionViewScript::chooseBagFor(const GeneralPtr& general) {
    const std::int32_t wanted = GameCache::upgradeItemId;
    if (wanted == 0) return false;
    auto holds = [wanted](const PackageItem* pi) {
        if (pi)
            for (const auto& goods : pi->Bags())
                if (goods && goods->Response && goods->Response->Type() == 1 && goods->Response->ItemDetail() &&
                    goods->Response->ItemDetail()->ItemId() == wanted)
                    return true;
        return false;
    };
    if (holds(PackageManager::instance().GetPackageItemByOwnerUserId(general->General_id()).get())) return false;
    // Owner id 0 addresses the player's bag; the line above looks under the general's own id.
    if (!holds(PackageManager::instance().GetPackageItemByOwnerUserId(0).get())) return false;
    auto* list = GetComponentView<generals::GeneralsListScript>();
    if (!list) return false;
    for (const auto& card : list->listItems())
        if (card && card->IsBag())
            if (auto* box = card->checkBox()) {
                box->Set(true, true);
                return true;
            }
    return false;
}

void ProductionViewScript::OnActivateGeneral(GeneralPtr general) {
    // The bag check comes before any state changes, so a redirected activation leaves the current
    // general and piece untouched.
    if (!general || chooseBagFor(general)) return;
    // The general is stored before the package is looked up, because UpdateItem compares later
    // package notices with it. If the lookup gives nothing, such a notice draws the list.
    m_currentGeneral = general;
    if (equipUpdate) equipUpdate->Refresh(nullptr);
    m_currentBag = nullptr;
    if (itemInfo) itemInfo->setItemDetail(nullptr);
    if (auto worn = wornPackageOrAsk(general->General_id())) UpdatePackage(worn.get());
}

void ProductionViewScript::OnActivatePackage() {
    m_currentBag = nullptr;
    // A null general marks the bag as the side on show, both for UpdateItem and for
    // OnGeneralAttribute, which then does nothing.
    m_currentGeneral = nullptr;
    if (equipUpdate) equipUpdate->Refresh(nullptr);
    if (itemInfo) itemInfo->setItemDetail(nullptr);
    if (auto bag = bagOrAsk()) UpdatePackage(bag.get());
}

void ProductionViewScript::UpdatePackage(const PackageItem* pi) {
    if (!pi) {
        std::vector<BagPtr> none;
        if (equipUpdate) equipUpdate->Refresh(&none);
        return;
    }
    // Only equipment is listed, and only listed equipment is ever chosen: the piece the player
    // came for, else the first piece.
    auto [equips, matched] = bagEquipment(*pi, GameCache::upgradeItemId);
    if (matched) {
        m_currentBag = matched;
        if (itemInfo && matched->ItemDetail()->Material()) itemInfo->setItemDetail(matched->ItemDetail());
    } else if (equips.empty()) {
        OnSelectItem(nullptr);
    } else {
        OnSelectItem(equips.front(), 1);
    }
    if (equipUpdate) equipUpdate->Refresh(&equips);
}

void ProductionViewScript::OnSelectItem(BagPtr bag, int reset) {
    if (reset == 1 && itemInfo) itemInfo->UnlockXiLian(false);
    OnSelectItem(std::move(bag));
}

// Makes the piece current and brings the panel in line with it. Null, or a piece whose wash base
// reports it is not open, locks refining and clears the panel; a piece without a wash base skips
// that step. The piece is passed by value, so it stays alive even when the panel drops its own
// reference.
void ProductionViewScript::OnSelectItem(BagPtr bag) {
    ProductionItemInfoScript* panel = itemInfo.get();
    const auto* detail = bag ? bag->ItemDetail().get() : nullptr;
    const auto* base = detail ? detail->EquipWashBase().get() : nullptr;
    if (!bag || (base && base->IsOpen() == 0)) {
        if (panel) {
            panel->UnlockXiLian(false);
            panel->setItemDetail(nullptr);
        }
    } else if (panel && panel->ItemDetail() && panel->ItemDetail()->InstanceID() != bag->InstanceID()) {
        panel->setItemDetail(nullptr);
    }
    m_currentBag = bag;
    if (bag) {
        if (detail && detail->Material()) {
            if (panel) {
                panel->setItemDetail(bag->ItemDetail());
                panel->UpdateMaterialNum();
            }
        } else {
            // The piece is drawn when its recipe comes back through the bag cache.
            RequestFactory::GetEquipmentSynthesizeRequest(kAskRecipe, bag->InstanceID());
        }
        if (panel) panel->setItemDetailXiLianResponse(bag->ItemDetail());
    }
    UpdateCostTip();
}

void ProductionViewScript::OnGeneralAttribute() {
    if (!m_currentGeneral) return;
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* view = dynamic_cast<manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute)))
            view->setResponse(m_currentGeneral);
}

float ProductionViewScript::duration(int stage) const {
    const auto i = static_cast<std::size_t>(stage);
    // A missing entry counts as 0 seconds and a negative one is raised to 0. A negative stage
    // turns into a huge unsigned index and so also gives 0.
    return i < durations.size() ? std::max(0.0f, durations[i]) : 0.0f;
}

platform::Node* ProductionViewScript::effect(int stage) const { return at(particleIns, static_cast<std::size_t>(stage)); }

void ProductionViewScript::ShowParticleAnimation() {
    if (isShowing) return;
    isShowing = true;
    if (platform::Node* first = effect(0)) {
        first->setActive(true);
        com::oru::ai::TGFC_Utils::ReplayParticle(*first);
    }
    invoke("particle move", duration(0), [this] {
        platform::Node* first = effect(0);
        platform::Node* second = effect(1);
        platform::Node* third = effect(2);
        if (first) first->setActive(false);
        platform::Node* mover = second ? second->parent() : nullptr;
        platform::Node* target = third ? third->parent() : nullptr;
        if (!mover || !target) {
            // Without a holder to move or a place to move to, the travel stage is skipped. Going
            // on through EndParticleMove still matters, since the timer it starts is what resets
            // isShowing.
            EndParticleMove(nullptr);
            return;
        }
        // Positions are copied as local coordinates, so the holders of the three effects must
        // share one coordinate space. The start is set here because the tween reads it back as its
        // from value.
        if (first && first->parent()) mover->setLocalPosition(first->parent()->localPosition());
        second->setActive(true);
        com::oru::ai::TGFC_Utils::ReplayParticle(*second);
        // The tween from an earlier run is removed first; otherwise tweens would pile up on the
        // holder with every making.
        if (auto* old = mover->getComponent<platform::tween::TweenPosition>()) old->destroyNow();
        auto& move = mover->addComponent<platform::tween::TweenPosition>();
        move.from = mover->localPosition();
        move.to = target->localPosition();
        move.duration = duration(1);
        move.eventReceiver = platform::NodeRef(&node());
        // The end is reported by name, so this text must match the entry in the class's message
        // table. A mismatch would leave the run unfinished and isShowing set.
        move.callWhenFinished = "EndParticleMove";
        move.resetToBeginning();
        move.playForward();
    });
}

// Reached from the tween's finish message or directly with null, so the argument must not be
// relied on.
void ProductionViewScript::EndParticleMove(platform::tween::Tweener*) {
    if (platform::Node* second = effect(1)) second->setActive(false);
    if (platform::Node* third = effect(2)) {
        third->setActive(true);
        com::oru::ai::TGFC_Utils::ReplayParticle(*third);
    }
    invoke("particle end", duration(2), [this] {
        if (platform::Node* third = effect(2)) third->setActive(false);
        isShowing = false;
    });
}

void ProductionViewScript::UpdateCostTip() {
    if (!labelCostTip) return;
    const std::int64_t free = productionViewsProperty(cache::Property::wash_free_num);
    // With 3 free tries left the text is the head, "3" and the tail; at zero or below the fixed
    // cost text is used.
    labelCostTip->setText(free > 0 ? kFreeTipHead + std::to_string(free) + kFreeTipTail : std::string(kCostTip));
}

void ProductionViewScript::UpdateCheckButton() {
    for (std::size_t i = 0; i < kStages; ++i) {
        if (platform::ui::UICheckbox* box = at(checkBox, i)) {
            box->node().setActive(true);
            box->Set(false, false);
        }
        if (platform::Node* bg = at(lockBG, i)) bg->setActive(false);
    }
}

void ProductionViewScript::OnXiLianItem(BagPtr item) {
    m_currentBag = item;
    if (item && itemInfo) itemInfo->setItemDetailXiLianResponse(item->ItemDetail());
    if (equipUpdate) equipUpdate->RefreshSingle(m_currentBag);
}

// The panel finishes its own effect first, and then the piece is redrawn with its new state.
void ProductionViewScript::AffterXiLianAffterEffect(const BagPtr& item) {
    if (itemInfo) itemInfo->AffterXiLianAffterEffect();
    OnXiLianItem(item);
}

void UpgradeXiLianUnlockEffect::PlayerEffect(BagPtr item) {
    node().setActive(true);
    unlockBagResponse = std::move(item);
    for (const platform::NodeRef& ref : {part01, part02}) {
        platform::Node* part = ref.get();
        if (!part) continue;
        if (auto* move = part->getComponent<platform::tween::TweenPosition>()) {
            move->resetToBeginning();
            move->playForward();
        }
        for (auto* fade : part->getComponents<platform::tween::TweenAlpha>()) {
            fade->resetToBeginning();
            fade->playForward();
        }
    }
}

void UpgradeXiLianUnlockEffect::HideEffect() {
    // The piece is handed over before the node is hidden. It stays in unlockBagResponse
    // afterwards, until the next PlayerEffect replaces it.
    if (ProductionViewScript* production = productionView.get()) production->AffterXiLianAffterEffect(unlockBagResponse);
    node().setActive(false);
}

// Redraws one material's count when the changed entry is a material of the recipe on show; other
// entries are ignored. The first match ends the search.
void ProductionViewScript::UpdateProductionItemAttribute(const BagPtr& entry, std::int32_t leaving) {
    ProductionItemInfoScript* panel = itemInfo.get();
    const Materials* list = panel ? materialsOf(panel->ItemDetail().get()) : nullptr;
    if (!entry || !list) return;
    for (std::size_t i = 0; i < list->size() && i < ProductionItemInfoScript::kMaterials; ++i)
        if ((*list)[i] && (*list)[i]->MaterialId() == entry->ItemId()) {
            // The number comes from the cache's total for the item id, not from the entry, since
            // several stacks may hold the same material. With 8 counted and a stack of 5 leaving,
            // 3 is shown.
            panel->SetMaterialNum(static_cast<int>(i), std::max(0, owned(entry->ItemId()) - leaving));
            panel->UpdateMaterialTip();
            return;
        }
}

// Receives the cache's notices. Additions and removals of goods affect material counts only, while
// updates can also redraw the list or the chosen piece.
void ProductionViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    // The kind tells which concrete class the item is, and the static casts below rely on it. They
    // must stay behind these checks.
    const auto kind = item->GetUpdateItemType();
    if (kind == cache::UpdateItemType::Goods && type == cache::UpdateType::Add) {
        UpdateProductionItemAttribute(static_cast<const GoodsItem&>(*item).Response);
        return;
    }
    // A used-up stack is reported while the bag still holds it: its count no longer counts.
    if (kind == cache::UpdateItemType::Goods && type == cache::UpdateType::Remove) {
        const BagPtr& entry = static_cast<const GoodsItem&>(*item).Response;
        if (entry) UpdateProductionItemAttribute(entry, entry->Nums());
        return;
    }
    if (type != cache::UpdateType::Update) return;
    if (kind == cache::UpdateItemType::Package) {
        const auto& pi = static_cast<const PackageItem&>(*item);
        // Notices about other generals' packages are dropped here, so they cannot replace the list
        // on show.
        if (isSidePackage(pi, m_currentGeneral.get())) UpdatePackage(&pi);
    } else if (kind == cache::UpdateItemType::Goods) {
        // Copying the pointer keeps the piece alive through the calls below, which replace the
        // screen's own references.
        const BagPtr entry = static_cast<const GoodsItem&>(*item).Response;
        if (!entry) return;
        if (equipUpdate) equipUpdate->RefreshSingle(entry);
        if (m_currentBag && entry->InstanceID() == m_currentBag->InstanceID()) {
            // The chosen piece again, or the piece it was made into: either way the board shows
            // what the player now holds, with the recipe that comes for it.
            tempProductionBag = entry;
            if (entry->ItemDetail() && m_currentBag->ItemDetail()) {
                OnSelectItem(entry);
                UpdateProductionItemAttribute(entry);
                tempProductionBag = nullptr;
            }
        }
        // A piece in hand can itself be a material of the recipe. The count is taken afresh from
        // the cache, so repeating it after the branch above does no harm.
        UpdateProductionItemAttribute(entry);
    }
}

// ---- the material detail screen ----

void ProductionItemMateriaDetailScript::setResponse(std::shared_ptr<messages::MaterialResponse> material) {
    response = std::move(material);
    if (response) Init();
}

void ProductionItemMateriaDetailScript::Init() {
    if (!response) return;
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(response->Icon()));
    setText(at(labelAttributes, 0), response->Name().value_or(""));
    const auto [first, second] = ::protocol::rules::items::materialDescriptionLines(*response);
    setText(at(labelAttributes, 1), first);
    // An absent second line empties the label, so text from an earlier material does not remain.
    setText(at(labelAttributes, 2), second.value_or(""));
}

void ProductionItemMateriaDetailScript::OnToView() {
    // The local copy keeps the material alive if closing the screen releases the field. After
    // OnBack the method uses this copy and no members of the screen.
    const std::shared_ptr<messages::MaterialResponse> material = response;
    OnBack();
    if (!material) return;
    if (auto* sm = manager::SceneManager::Instance()) sm->GetTaskGuide(material->FindMap().value_or(""));
    GameCache::materialId = material->MaterialId();
}

}  // namespace com::varn::items
