/*
 * Draws the secret manuals screen for one general and turns touches on it into use and store
 * requests. MJViewScript holds the shown general and the chosen specialty; it hands the general to
 * the potential panel and, through InitView, the specialty's row to the manual panel. Bag counts
 * come from the package cache. Requests are sent without waiting: changes come back through
 * UpdateItem, which recounts the manuals or hands the fresh general record to the potential panel.
 * A chosen general must be set before InitView has any effect.
 */
#include "generals/MiJiView.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/KeyboardViewScript.h"
#include "game/GeneralListItemViewScript.h"
#include "generals/PlayerGenerals.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/generals/GeneralAttributeType.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/Bag.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

namespace cache = com::varn::data::cache;
using com::oru::data::ComponentPrefabManager;
using com::oru::data::ConstDict;
using com::varn::manager::Utils;
using cache::general::GeneralAttributeType;

constexpr std::uint8_t kBagQuery = 1;

// Gives null for an index past the end, so a template with fewer widgets skips the missing ones. A
// negative specialty cast to size_t becomes a huge index and ends up here as null too.
template <class T>
T* at(const std::vector<platform::ComponentRef<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

using com::oru::data::constText;

// An attribute that is absent, or held as something other than a 32- or 64-bit integer, counts as
// 0; a 64-bit value is narrowed to 32 bits.
std::int32_t miJiViewCurrentPotential(const messages::GeneralResponse& g, GeneralAttributeType type) {
    auto value = cache::general::GeneralManager::instance().GetGeneralAttributeByAttributeId(g, type);
    if (!value) return 0;
    if (const auto* i = std::get_if<std::int32_t>(&*value)) return *i;
    if (const auto* l = std::get_if<std::int64_t>(&*value)) return static_cast<std::int32_t>(*l);
    return 0;
}

// The property is a variant, so the visitor must compile for each alternative: integral ones are
// converted, others give 0. A progress of 0 leaves a manual with stage 0 or higher locked.
std::int32_t throughDungeon() {
    const auto* v = cache::PlayerManager::instance().GetProperty(cache::Property::through_dungeon);
    if (!v) return 0;
    return std::visit(
        [](const auto& x) -> std::int32_t {
            if constexpr (std::is_integral_v<std::decay_t<decltype(x)>>) return static_cast<std::int32_t>(x);
            return 0;
        },
        *v);
}

}  // namespace

// ---- the potential panel ----

GeneralListItemViewScript* MiJiGeneralAttributeUpdateScript::selectionGeneral() const { return m_card.get(); }

// Null is ignored and the old general stays shown. The same general may be passed again after an
// update; that is the case in which changes are animated, while a switch to another general just
// redraws the numbers.
void MiJiGeneralAttributeUpdateScript::setResponse(GeneralPtr value) {
    if (!value) return;
    // Must be worked out before response is replaced, since it compares the old record with the
    // new one.
    const bool sameGeneral = response && response->General_id() == value->General_id();
    response = std::move(value);
    const auto* base = response->BaseProp().get();
    const std::array<std::int32_t, 3> values{base ? base->Power() : 0, base ? base->Skill() : 0, base ? base->Magic() : 0};
    const std::array<std::int32_t, 3> maxima{base ? base->PowerPotential() : 0, base ? base->SkillPotential() : 0,
                                             base ? base->MagicPotential() : 0};
    const std::array<std::int32_t, 3> current{miJiViewCurrentPotential(*response, GeneralAttributeType::powerPotential),
                                              miJiViewCurrentPotential(*response, GeneralAttributeType::skillPotential),
                                              miJiViewCurrentPotential(*response, GeneralAttributeType::magicPotential)};
    for (std::size_t i = 0; i < 3; ++i) {
        if (auto* l = at(general_attribute, i)) l->setText(std::to_string(values[i]));
        const std::int32_t v = current[i];
        // The comparison uses the numbers kept in m_last, not the old record, so it does not
        // depend on that record being a separate object. The -1 start value keeps the first
        // general from counting as a change. Example: 25 shown before and 30 now, for the same
        // general, plays the fade and raises a "+5" tip.
        if (m_last[i] != -1 && v != m_last[i]) {
            if (auto* fade = at(attribute_tip, i)) {
                fade->eventReceiver = platform::NodeRef(&node());
                fade->callWhenFinished = "OnAlpha";
                if (sameGeneral) fade->playForward();
            }
            if (sameGeneral) {
                auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kTipTemplate);
                auto* base = at(general_attribute, i);
                platform::Node* obj = tmpl && base ? Utils::getInst(tmpl, base->node().parent()) : nullptr;
                if (auto* tip = obj ? obj->getComponentInChildren<com::varn::manager::MoveUpAlphaTip>(true) : nullptr)
                    tip->setMsg("+" + std::to_string(v - m_last[i]));
            }
        }
        // Stored after the tip has used the old value; storing it earlier would make the
        // difference 0. It is stored for a different general as well, so the next update is
        // measured against the right one.
        m_last[i] = v;
        // A potential of 0 has no bar to fill.
        if (auto* bar = at(attribute_slider, i))
            bar->setValue(maxima[i] < 1 ? 0.f : static_cast<float>(v) / static_cast<float>(maxima[i]));
        if (auto* l = at(attribute, i))
            l->setText(platform::lang::formatComposite(constText(kPotentialTextId), {std::to_string(v), std::to_string(maxima[i])}));
    }
    // A card showing another general is destroyed and its handle cleared, so the next block builds
    // a new one in the same call. A card of the same general is kept and refreshed below.
    if (m_card && m_card->Response() && m_card->Response()->General_id() != response->General_id()) {
        m_card->node().destroyNow();
        m_card = nullptr;
    }
    if (!m_card && transGeneral) {
        auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        platform::Node* obj = tmpl ? Utils::getInst(tmpl, transGeneral.get()) : nullptr;
        m_card = obj ? obj->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
        // The card is here for display: with its collider off it takes no touches.
        if (m_card)
            if (auto* collider = m_card->node().getComponent<platform::ui::BoxCollider>()) collider->setEnabled(false);
    }
    if (GeneralListItemViewScript* card = m_card.get()) {
        card->setResponse(response);
        card->setIsActivateLv(false);
        card->setIsActivateName(false);
    }
}

// The message does not say which fade finished, so the fades are searched for those that still
// report to this node and are running forward. The receiver is cleared before playing back, so the
// end of the reverse run is not reported here again.
void MiJiGeneralAttributeUpdateScript::OnAlpha() {
    for (auto& fade : attribute_tip)
        if (fade && fade->eventReceiver.get() == &node() && fade->direction()) {
            fade->eventReceiver = nullptr;
            fade->callWhenFinished.clear();
            fade->playReverse();
        }
}

// ---- the manual panel ----

MJViewScript* MiJiItemScript::MParnt() const { return m_parent.get(); }
void MiJiItemScript::setMParnt(MJViewScript* screen) { m_parent = screen; }

// The shortest of the row's lists and the widget lists, e.g. 6 ids with 5 icon sprites give 5
// entries. The direct indexing in setRow, revealNext and UpdateItemNums relies on this bound; a
// new list indexed there has to be added here.
std::size_t MiJiItemScript::entryCount() const {
    if (!mjItem) return 0;
    return std::min({mjItem->ids.size(), mjItem->iconName.size(), spriteItems.size(), spriteBackgrounds.size(),
                     labelItems.size(), labelStates.size()});
}

// The progress must be past the stage, not equal to it: for stage 12, progress 12 is still locked
// and 13 is open. A row without a stage list has no locks.
bool MiJiItemScript::unlocked(std::size_t i) const {
    if (!mjItem || !mjItem->miji_use_lv) return true;
    // A stage missing from the list locks nothing.
    return i >= mjItem->miji_use_lv->size() || through_dungeon > (*mjItem->miji_use_lv)[i];
}

// Hides the old entries, fills in the new ones while hidden, then starts the timed reveal. The
// progress is read here and kept until the next row is set. With a null row the entries stay
// hidden, and a reveal still waiting stops because entryCount is then 0.
void MiJiItemScript::setRow(RowPtr row) {
    mjItem = std::move(row);
    through_dungeon = throughDungeon();
    // Sized by the ids, which is never less than entryCount, so the loops below can index it
    // freely.
    itemNums.assign(mjItem ? mjItem->ids.size() : 0, 0);
    for (std::size_t i = 0; i < spriteItems.size(); ++i) {
        setActive(at(spriteItems, i), false);
        setActive(at(spriteBackgrounds, i), false);
        setActive(at(labelItems, i), false);
        setActive(at(labelStates, i), false);
    }
    if (!mjItem) return;
    for (std::size_t i = 0; i < entryCount(); ++i) {
        itemNums[i] = cache::package::PackageManager::instance().GetItemDetailNumItemId(mjItem->ids[i]);
        labelItems[i]->setText(std::to_string(itemNums[i]));
        spriteItems[i]->setSpriteName(mjItem->iconName[i]);
        // Without its picture each manual names itself.
        spriteItems[i]->setCaption(i < mjItem->miji_name.size() ? mjItem->miji_name[i] : std::string());
        labelStates[i]->setText(constText(itemNums[i] < 1 ? kBuyTextId : kUseTextId));
    }
    Specialty_type = mjItem->miji_type - 1;
    count = 0;
    // Reveals still waiting from an earlier row carry the old number and do nothing when they
    // fire. Without this, two chains would advance the same count and the entries would appear too
    // fast.
    const unsigned generation = ++m_generation;
    invoke("reveal", kRevealDelay, [this, generation] {
        if (generation == m_generation) revealNext();
    });
}

// Shows one entry and schedules the next, until count reaches entryCount. The delays add up: the
// first entry appears after 0.5, the sixth after 0.5 + 5 x 0.05 = 0.75.
void MiJiItemScript::revealNext() {
    if (static_cast<std::size_t>(count) >= entryCount()) return;
    const auto i = static_cast<std::size_t>(count++);
    setActive(spriteItems[i].get(), true);
    applyState(i);
    const unsigned generation = m_generation;
    invoke("reveal", kRevealStep, [this, generation] {
        if (generation == m_generation) revealNext();
    });
}

// The background stands for a manual that is neither unlocked nor owned; otherwise the count and
// the buy or use text show. Owning outweighs the lock: with 2 owned and the stage not yet passed,
// the entry still shows its count and the use text.
void MiJiItemScript::applyState(std::size_t i) {
    const bool open = unlocked(i);
    const bool owned = i < itemNums.size() && itemNums[i] > 0;
    setActive(at(spriteBackgrounds, i), !open && !owned);
    setActive(at(labelItems, i), open || owned);
    setActive(at(labelStates, i), open || owned);
}

// Recounts in place, without the hiding and new reveal of setRow, so a used or bought manual does
// not make the panel flicker. Locks are judged by the progress setRow read.
void MiJiItemScript::UpdateItemNums() {
    if (!mjItem) return;
    for (std::size_t i = 0; i < entryCount(); ++i) {
        itemNums[i] = cache::package::PackageManager::instance().GetItemDetailNumItemId(mjItem->ids[i]);
        labelItems[i]->setText(std::to_string(itemNums[i]));
        labelStates[i]->setText(constText(itemNums[i] < 1 ? kBuyTextId : kUseTextId));
        applyState(i);
    }
}

// keyEvent counts from 1. For 0 the computed index wraps to a huge number, but the check returns
// before it is used. An owned manual is used, a locked one explains itself with a tip, and any
// other opens the keypad to buy.
void MiJiItemScript::OnSceleItem(int keyEvent) {
    const std::size_t i = static_cast<std::size_t>(keyEvent - 1);
    if (!mjItem || keyEvent < 1 || i >= entryCount()) return;
    // Checked before the stage, so an owned manual can be used even while buying it is locked. If
    // the cache has no bag for it, nothing is sent.
    if (itemNums[i] >= 1) {
        auto bag = cache::package::PackageManager::instance().GetBagResponse(mjItem->ids[i]);
        if (bag) com::varn::io::RequestFactory::GetPackageOperation(kUseOperation, GeneralId, bag->InstanceID(), bag->Index(), -1);
        return;
    }
    const auto& stages = mjItem->miji_use_lv;
    const auto& stageNames = mjItem->miji_use_lv_name;
    // The same boundary as unlocked(): a stage equal to the progress still refuses. The tip names
    // the stage and the manual, with an empty string where a name list is too short.
    if (stageNames && stages && i < stages->size() && (*stages)[i] >= through_dungeon) {
        const std::string stage = i < stageNames->size() ? (*stageNames)[i] : std::string();
        const std::string name = i < mjItem->miji_name.size() ? mjItem->miji_name[i] : std::string();
        if (auto* sm = com::varn::manager::SceneManager::Instance())
            sm->AddTips(platform::lang::formatComposite(constText(kLockedTipTextId), {stage, name}));
        return;
    }
    // Buying needs the offer and its price; a row whose lists are short offers nothing.
    if (i >= mjItem->miji_instanceID.size() || i >= mjItem->miji_consume.size() || i >= mjItem->miji_name.size()) {
        platform::Log::warning("secret manuals: row " + std::to_string(mjItem->miji_type) + " has no offer for entry " +
                               std::to_string(keyEvent));
        return;
    }
    // Kept for OnInputNum, which receives just the amount and has to know what is being bought.
    MiJi_InstanceID = mjItem->miji_instanceID[i];
    auto* sm = com::varn::manager::SceneManager::Instance();
    auto* keypad = sm ? sm->loadScene<com::varn::manager::KeyboardViewScript>(screens::kKeyboard) : nullptr;
    if (!keypad) return;
    // Makes this node the keypad's receiver, where OnInputNum is registered as a message. The
    // fields are filled in before InitView is called on the keypad.
    keypad->objEventReceiver = platform::NodeRef(&node());
    keypad->Consume = static_cast<float>(mjItem->miji_consume[i]);
    keypad->Target_Name = mjItem->miji_name[i];
    keypad->Resourse_Name = mjItem->miji_resourse;
    keypad->setTransaction_Name(constText(kBuyTextId));
    keypad->MaxBuyNum = kMaxBuy;
    keypad->InitView();
}

// Amounts outside 1 to 99 are dropped, as is an amount with no offer chosen yet. The upper limit
// also keeps the cast to uint8_t from losing anything.
void MiJiItemScript::OnInputNum(int num) {
    if (num < 1 || num > kMaxBuy || MiJi_InstanceID == 0) return;
    com::varn::io::RequestFactory::SendStoreRequest(kBuyStoreType, MiJi_InstanceID, static_cast<std::uint8_t>(num));
}

// ---- the screen ----

void MJViewScript::_OnStart() {
    // Registers for general updates, which arrive in UpdateItem. A general set before the start is
    // kept; if the cache has none to offer, setResponse ignores the null and the screen stays
    // without one.
    cache::general::GeneralManager::instance().regist(this);
    if (!response) setResponse(cache::general::GeneralManager::instance().GetFirstGeneral());
}

// The cache was given a plain pointer to this screen, so it has to be taken back before the screen
// is gone.
void MJViewScript::_OnDestroy() { cache::general::GeneralManager::instance().unregist(this); }

// Switches the whole screen to a general: potential panel, tab, markers and manuals. The order
// matters, because the old row is looked up and dimmed through m_specialty before that is
// overwritten, and light(true) then acts on the new one. Null changes nothing.
void MJViewScript::setResponse(GeneralPtr value) {
    if (!value) return;
    response = std::move(value);
    if (MJResponse) MJResponse->setResponse(response);
    // Skipped for the first general, when no marker has been placed and no row lit yet.
    if (isInit) {
        if (auto* row = at(tranAttribute, static_cast<std::size_t>(m_specialty)); row && at(spriteYou, 1)) {
            auto& wids = row->wids;
            wids.erase(std::remove_if(wids.begin(), wids.end(),
                                      [&](const auto& w) { return w.get() == static_cast<platform::ui::Widget*>(spriteYou[1].get()); }),
                       wids.end());
        }
        light(false);
    }
    m_specialty = response->Specialty_type();
    placeMarkers();
    light(true);
    isInit = true;
    // Without a cached bag the counts are unknown, so the bag is requested and the manuals wait.
    // Its arrival reaches the Package case of UpdateItem, which calls InitView.
    if (cache::package::PackageManager::instance().GetPackageItemByOwnerUserId(0))
        InitView();
    else
        com::varn::io::RequestFactory::GetPackageOperation(kBagQuery, 0, 0, 0, -1);
}

void MJViewScript::placeMarkers() {
    const auto s = static_cast<std::size_t>(m_specialty);
    if (auto* tab = at(checkAts, s)) {
        if (auto* marker = at(spriteYou, 0)) {
            marker->node().setParent(&tab->node(), false);
            marker->node().setLocalPosition({-60, 15, -0.04f});
        }
        // m_specialty is already set here, so if checking the tab sends OnGeneralSpecialty for it,
        // that call returns at once.
        tab->setChecked(true);
    }
    if (auto* row = at(tranAttribute, s))
        if (auto* marker = at(spriteYou, 1)) {
            marker->node().setParent(&row->node(), false);
            marker->node().setLocalPosition({-384, 25, -0.04f});
            marker->node().setLocalScale({56, 56, 1});
            // Puts the marker in the row's widget list, the list setResponse searches when another
            // general is set.
            row->wids.emplace_back(marker);
        }
}

// Works on the row of the current m_specialty, so callers dim before changing it and light after.
// A row without widgets in the template is skipped.
void MJViewScript::light(bool lit) {
    const auto s = static_cast<std::size_t>(m_specialty);
    if (auto* row = at(tranAttribute, s)) row->setAlphaValue(lit ? 1.f : kDimmed);
    if (auto* tween = at(tweemAttribute, s)) tween->play(lit);
}

// Changes which manuals are listed, not the general: keyEvent 3 selects index 2. The tab already
// chosen is ignored, so touching it does not start the reveal over.
void MJViewScript::OnGeneralSpecialty(int keyEvent) {
    if (keyEvent == m_specialty + 1 || keyEvent < 1) return;
    light(false);
    m_specialty = keyEvent - 1;
    light(true);
    InitView();
}

// Can be called again at any time; each call that gets past the check hands over the row afresh
// and restarts the reveal. The general's id is handed over too, as the panel sends it when a
// manual is used.
void MJViewScript::InitView() {
    MiJiItemScript* panel = mIIs.get();
    if (!panel || !response) return;
    const auto& rows = com::varn::data::rule::RuleManager::instance().GetMiJiList();
    panel->setMParnt(this);
    panel->GeneralId = response->General_id();
    // A specialty without its row of manuals shows no entries.
    const auto s = static_cast<std::size_t>(m_specialty);
    if (s >= rows.size()) platform::Log::warning("secret manuals: no row for specialty " + std::to_string(m_specialty));
    panel->setRow(s < rows.size() ? rows[s] : nullptr);
}

// The picker gets this node as its parent viewer and the current id to start from;
// OnActivateGeneral takes a newly chosen general into setResponse.
void MJViewScript::OnSelectionGeneral() {
    if (!response) return;
    auto tmpl = ComponentPrefabManager::Instance().LoadPrefab(kPickerTemplate);
    platform::Node* obj = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
    if (auto* picker = obj ? obj->getComponentInChildren<MJGeneralViewScript>(true) : nullptr) {
        picker->setParentViewer(&node());
        picker->setCurrentGeneralId(response->General_id());
    }
}

void MJViewScript::OnActivateGeneral(GeneralPtr general) { setResponse(std::move(general)); }

// The casts below rely on the item's reported type matching its real class.
void MJViewScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item) return;
    MiJiItemScript* panel = mIIs.get();
    switch (item->GetUpdateItemType()) {
        case cache::UpdateItemType::Goods:
            if (!panel) return;
            // A removal is recounted after a delay of 0.2 instead of at once. The panel handle is
            // checked again inside the action, because the panel may be gone by then.
            if (type == cache::UpdateType::Remove)
                invoke("recount", kRecountDelay, [this] {
                    if (mIIs) mIIs->UpdateItemNums();
                });
            else
                panel->UpdateItemNums();
            break;
        case cache::UpdateItemType::Package:
            // Owner 0 is the bag that setResponse asks for; packages of other owners do not touch
            // the manuals.
            if (static_cast<const cache::package::PackageItem&>(*item).OwnerUserID == 0) InitView();
            break;
        case cache::UpdateItemType::General: {
            const auto& g = static_cast<const cache::general::GeneralItem&>(*item).Response;
            // Updates of other generals are ignored. The record is stored directly instead of
            // through this screen's setResponse, so the tab the player chose and the manual list
            // stay as they are. The potential panel sees the same id and can show the gain.
            if (g && response && g->General_id() == response->General_id() && type == cache::UpdateType::Update) {
                response = g;
                if (MJResponse) MJResponse->setResponse(g);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace com::varn::generals
