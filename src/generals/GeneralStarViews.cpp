/*
 * Shows the star stones of generals and turns taps and drags on them into server requests. A drop
 * lands on another stone or on a cell; both routes end in the same equip or remove request, and a
 * stone's general id of 0 marks it as lying in the bag. Removing also clears the stone from the
 * cached general at once, while equipping waits for the cache or a reply to bring the new state
 * back. Those changes reach the star slots screen, which redraws the general through
 * OnActivateGeneral, with a short effect first when a stone was put on or rose in level.
 */
#include "generals/GeneralStarViews.h"

#include <algorithm>
#include <array>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/VipManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/StarStone.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/GeneralRecordRules.h"
#include "protocol/rules/generals/StarStoneRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

using com::oru::data::constFormat;

namespace cache = com::varn::data::cache;
using cache::general::GeneralManager;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
using com::varn::scene::generalStar::GeneralStarManager;

// Request types for sendStar. Type 0, with every id at 0, is what the star slots screen sends when
// it starts.
constexpr std::uint8_t kEquip = 1;
constexpr std::uint8_t kRemove = 2;
constexpr std::uint8_t kSlotCell = 0;
constexpr std::uint8_t kBagCell = 1;

SceneManager* generalStarViewsManager() { return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr; }

// Guards both ends of the table: a missing table, a negative index or one past the last entry
// gives no value. The sign is checked before the cast to size_t, which would turn -1 into a huge
// index.
std::optional<std::string> entryOf(const std::optional<std::vector<std::string>>& table, std::int64_t index) {
    if (!table || index < 0 || index >= static_cast<std::int64_t>(table->size())) return std::nullopt;
    return (*table)[static_cast<std::size_t>(index)];
}

// Equip or remove: the stone's kind travels as both its instance and its kind.
void sendStar(std::uint8_t type, std::int32_t starId, std::int32_t generalId) {
    RequestFactory::SendPlayerStarBagRequest(type, starId, starId, generalId, 0, 0, 0, false, false, 0);
}

// Returns a reference, so the null case needs a static empty pointer to refer to. For a real item
// the reference points into that item and dies with it.
const StarDetailPtr& stoneOf(const GeneralStarItem* item) {
    static const StarDetailPtr none;
    return item ? item->StarDetail() : none;
}

// Takes the worn stone off the cached general and tells every observer, so that what the
// screens show and the cache hold stay one.
void clearWornStone(std::int32_t generalId) {
    auto& generals = GeneralManager::instance();
    if (auto g = generals.GetGeneralById(generalId)) {
        // The stone must be gone before UpdateGeneral runs, since the observers draw from the
        // general handed to them. A general that is not in the cache is left alone and nobody is
        // told.
        g->setGeneralStar(nullptr);
        generals.UpdateGeneral(g);
    }
}

}  // namespace

// Icon ids count from 1: id 1 reads entry 0, and id 0 becomes index -1, which entryOf answers with
// no value.
std::optional<std::string> starIcon(std::int64_t iconId) { return entryOf(GeneralStarManager::instance().StarIcons(), iconId - 1); }

std::optional<std::string> starOverlay(std::int64_t iconId) {
    return entryOf(GeneralStarManager::instance().StarIcons2(), iconId - 1);
}

// Without a name the sprite keeps whatever it showed before, whereas "0" hides it.
void showOverlay(platform::ui::Sprite* sprite, const std::optional<std::string>& name) {
    if (!sprite || !name) return;
    if (*name == "0") {
        sprite->node().setActive(false);
        return;
    }
    sprite->setSpriteName(*name);
    sprite->node().setActive(true);
}

// ---- the stone item ----

void GeneralStarItem::awake() {
    // The callback holds a component reference and looks the item up on each change, so a change
    // that arrives after the item is destroyed does nothing.
    if (auto* box = checkBox.get())
        box->onStateChange = [h = platform::ComponentRef<GeneralStarItem>(this)](bool on) {
            if (auto* me = h.get()) me->OnSelection(on);
        };
}

// Fills the item from a bag entry. A null entry empties the stored response but leaves the stone
// and its picture as they were. The stone a general wears has no bag entry and comes in through
// setStarDetail instead.
void GeneralStarItem::setResponse(StarBagPtr entry) {
    m_response = std::move(entry);
    if (!m_response) return;
    // A single stone carries no number: a count of 1 hides the label and its background, a count
    // of 3 shows both with "3".
    const bool counted = m_response->Nums() >= 2;
    setActive(spriteBackground2.get(), counted);
    if (labelNum) {
        if (counted) labelNum->setText(std::to_string(m_response->Nums()));
        setActive(labelNum.get(), counted);
    }
    setStarDetail(m_response->StarDetail());
}

void GeneralStarItem::setStarDetail(StarDetailPtr stone) {
    m_detail = std::move(stone);
    SetStarInfo(m_detail);
}

// Draws the stone without storing it; setStarDetail does both. A null stone leaves the old picture
// standing, although setStarDetail has by then stored the null.
void GeneralStarItem::SetStarInfo(const StarDetailPtr& stone) {
    if (!stone) return;
    if (spriteIcon) {
        if (auto name = starIcon(stone->IconID())) spriteIcon->setSpriteName(*name);
        else platform::Log::warning("GeneralStarItem: no star picture for icon " + std::to_string(stone->IconID()));
        spriteIcon->setCaption(stone->StarName().value_or(""));  // without its picture the stone names itself
    }
    showOverlay(spriteIcon2.get(), starOverlay(stone->IconID()));
}

// Reacts to the box being checked, not to its being cleared. The item passes itself to the node in
// MParnt under the name in FunctionName; by default that ends in the screen's OnSelectionStarItem,
// which opens the popup.
void GeneralStarItem::OnSelection(bool isActivate) {
    if (!isActivate) return;
    if (platform::Node* receiver = MParnt.get()) receiver->sendMessage(FunctionName, this);
}

// Runs on the stone that was dropped onto, with go as the dragged one. Exactly one of the two must
// be worn: bag on worn equips, worn on bag removes, and two bag stones or two worn ones do
// nothing.
void GeneralStarItem::OnDrop(platform::Node* go) {
    auto* dropped = go ? go->getComponent<GeneralStarItem>() : nullptr;
    const StarDetailPtr& mine = m_detail;
    const StarDetailPtr& theirs = stoneOf(dropped);
    if (!dropped || dropped == this || !mine || !theirs) return;
    if (theirs->General_id() == 0 && mine->General_id() != 0) {
        // A bag stone on the worn one replaces it; one of the same level changes nothing.
        if (theirs->Star_lvl() != mine->Star_lvl()) sendStar(kEquip, theirs->Star_id(), mine->General_id());
        return;
    }
    if (theirs->General_id() != 0 && mine->General_id() == 0) {
        // The id is copied first because theirs refers into the dragged item, which the redraw
        // started by clearWornStone can destroy.
        const std::int32_t generalId = theirs->General_id();
        sendStar(kRemove, theirs->Star_id(), generalId);
        clearWornStone(generalId);
    }
}

// ---- the drop cell ----

void GeneralStarCell::OnDrop(platform::Node* go) {
    // Whatever is dropped that is not a stone is ignored, as is a drop when MParnt does not lead
    // to the star slots screen. The cell passes itself along so that OperationStar can read its
    // CellType.
    auto* item = go ? go->getComponent<GeneralStarItem>() : nullptr;
    platform::Node* receiver = MParnt.get();
    auto* screen = receiver ? receiver->getComponent<GeneralStarUpgradeViewer>() : nullptr;
    if (item && screen) screen->OperationStar(item, this);
}

// ---- the bag panel ----

bool GeneralStarPackage::loadTemplate() {
    // The template is loaded once and kept; after a failed load the next call tries again.
    if (!objStar) objStar = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kItemTemplate);
    return static_cast<bool>(objStar);
}

void GeneralStarPackage::reposition() {
    if (gridStar) gridStar->reposition();
}

void GeneralStarPackage::clerrList() {
    // The references may already be dead, for instance when an item's node went away by other
    // means, so each is looked up before use.
    for (auto& item : m_items)
        if (auto* it = item.get()) {
            it->node().setActive(false);
            it->node().destroyNow();
        }
    m_items.clear();
}

// Replaces the whole bag. The list counts as received even when it is empty or the template fails
// to load, so later single entries are merged by setStarBag. Null entries are skipped, and the
// grid is laid out once at the end, not per item.
void GeneralStarPackage::setPlayerStarBag(const std::vector<StarBagPtr>& entries) {
    clerrList();
    m_hasList = true;
    if (!loadTemplate()) return;
    for (const auto& entry : entries)
        if (entry) AddItem(entry, objStar);
    reposition();
}

// Needs a non-null entry, because the row name is built from it by dereference; both callers
// check. It does not lay out the grid, so that a caller adding many items can do it once.
GeneralStarItem* GeneralStarPackage::AddItem(const StarBagPtr& entry, const std::shared_ptr<const platform::res::Template>& tmpl) {
    platform::Node* parent = gridStar ? &gridStar->node() : &node();
    auto* item = tmpl ? Utils::getInst<GeneralStarItem>(tmpl, parent) : nullptr;
    if (!item) return nullptr;
    // Without a receiver of its own the panel stands in as the target of the selection message.
    platform::Node* receiver = MParnt ? MParnt.get() : &node();
    item->MParnt = receiver ? receiver->ref() : platform::NodeRef();
    if (auto* box = item->checkBox.get()) {
        // All the boxes share one root and so form a single radio group; optionCanBeNone lets the
        // group be without a selection, as it is at the start.
        box->radioButtonRoot = receiver ? receiver->ref() : platform::NodeRef();
        box->startsChecked = false;
        box->optionCanBeNone = true;
    }
    item->setResponse(entry);
    item->setSkipDragSelf(skipDragSelf);
    // The grid sorts by node name, so the name has to be set before the next reposition.
    item->node().setName(protocol::rules::generals::starRowName(*entry));
    m_items.emplace_back(item);
    return item;
}

// Merges one changed entry, matched by stone kind. With kind 7 in the bag, an entry with count 3
// updates its item, and one with count 0 destroys the item and closes the gap. An unknown kind is
// added, unless its count is 0.
void GeneralStarPackage::setStarBag(const StarBagPtr& entry) {
    if (!entry || !loadTemplate()) return;
    if (!m_hasList) {
        m_hasList = true;
        if (entry->Nums() != 0) AddItem(entry, objStar);
        return;
    }
    const std::int32_t kind = entry->Star_id();
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const ItemRef& r) {
        const auto* it = r.get();
        return it && it->StarDetail() && it->StarDetail()->Star_id() == kind;
    });
    if (found != m_items.end()) {
        // An updated item keeps its place: it is neither renamed nor sorted again.
        if (entry->Nums() != 0) {
            (*found)->setResponse(entry);
            return;
        }
        (*found)->node().setActive(false);
        (*found)->node().destroyNow();
        m_items.erase(found);
        reposition();
        return;
    }
    if (entry->Nums() == 0) return;
    AddItem(entry, objStar);
    reposition();
}

// ---- the stone popup ----

void GeneralStarDetailViewer::setResponse(const StarDetailPtr& stone) {
    if (!stone) return;
    if (labelName) {
        // Turned off before the text is set, so that a name containing markup characters is shown
        // literally.
        labelName->markup = false;
        labelName->setText(stone->StarName().value_or(""));
    }
    if (labelLv) labelLv->setText(constFormat(kLevelTextId, {std::to_string(stone->Star_lvl())}));
    if (spriteIcon)
        if (auto name = starIcon(stone->IconID())) spriteIcon->setSpriteName(*name);
    const auto overlay = starOverlay(stone->IconID());
    if (spriteIcon && overlay && *overlay != "0") {
        // The overlay is a sibling of the icon, made on first need and reused for later stones. It
        // copies the icon's atlas and sits one depth above it, so that it draws on top.
        platform::Node* copy = m_overlay.get();
        if (!copy) {
            platform::Node* parent = spriteIcon->node().parent();
            copy = &(parent ? *parent : node()).createChild("IconOverlay");
            auto& sprite = copy->addComponent<platform::ui::Sprite>();
            sprite.atlas = spriteIcon->atlas;
            sprite.setDepth(spriteIcon->depth + 1);
            m_overlay = copy->ref();
        }
        // Done on every call, not just on creation, so the overlay follows the icon if that has
        // moved.
        copy->setLocalPosition(spriteIcon->node().localPosition());
        if (auto* sprite = copy->getComponent<platform::ui::Sprite>()) {
            sprite->setSize({28, 71});
            sprite->setSpriteName(*overlay);
        }
        copy->setActive(true);
    } else if (platform::Node* copy = m_overlay.get()) {
        copy->setActive(false);
    }
    if (labelAttribute) {
        // Builds one "name:value" line per bonus, with the break put before every line but the
        // first so that none trails. An id without a known name still gets its line: a value of 25
        // reads ":25". A stone without bonuses clears the label.
        std::string lines;
        if (const auto& map = stone->AttributeMap()) {
            const auto& names = cache::GameCache::PropertiesNameMapping();
            for (const auto& [id, value] : *map) {
                auto name = names.find(static_cast<std::uint8_t>(id));
                if (!lines.empty()) lines += "\n";
                lines += (name != names.end() ? name->second : std::string()) + ":" + std::to_string(value);
            }
        }
        labelAttribute->setText(lines);
    }
}

// ---- the star slots screen ----

void GeneralStarUpgradeViewer::_OnStart() {
    // Sends the formation screen back first if the manager has one open.
    if (auto* sm = generalStarViewsManager())
        if (auto* formation = sm->getSceneViewer(screens::kMatrix)) formation->OnBack();
    RequestFactory::SendPlayerStarBagRequest(0, 0, 0, 0, 0, 0, 0, false, false, 0);
    // The manager is given this screen's own pointer, so _OnDestroy must take it back. The flag
    // keeps a screen that never started from unregistering.
    GeneralManager::instance().regist(this);
    m_registered = true;
}

void GeneralStarUpgradeViewer::_OnDestroy() {
    if (m_registered) GeneralManager::instance().unregist(this);
    m_registered = false;
}

// Central redraw, reached from the cache, from replies and by message. It takes one of three
// paths: no stone, a first stone that needs a new worn item, or another stone in the existing
// item.
void GeneralStarUpgradeViewer::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    // Has to be worked out before m_general is replaced by the incoming general.
    const bool same = m_general && m_general->General_id() == general->General_id();
    m_general = std::move(general);
    // Hides all bonus labels up front; UpdateGeneralAttribute shows again those the new stone
    // fills. While the upgrade effect plays they stay hidden until its redraw.
    for (auto& label : generalAttributeAdd) setActive(label.get(), false);
    const StarDetailPtr& stone = m_general->GeneralStar();
    if (!stone) {
        // UpdageGeneralStarInfo skips its category part when there is no stone, so this branch
        // sets the figure, the tip and the name itself. The later call still ends a running
        // effect.
        showCurrentSolider();
        setActive(objNextCategroy.get(), false);
        if (labelCategroyTip) {
            labelCategroyTip->setText(constFormat(kNoStoneTextId));
            setActive(labelCategroyTip.get(), true);
        }
        if (labelCurrentStarName) labelCurrentStarName->setText(m_general->Category().value_or(""));
        if (auto* worn = m_worn.get()) worn->node().destroyNow();
        m_worn = {};
        AddAttributeTip();
        UpdateGeneralAttribute();
        UpdageGeneralStarInfo();
        return;
    }
    if (!m_worn) {
        platform::Node* at = transGeneralStar.get();
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(GeneralStarPackage::kItemTemplate);
        if (auto* item = (at && tmpl) ? Utils::getInst<GeneralStarItem>(tmpl, at) : nullptr) {
            // The worn item reports to this screen directly, so tapping it opens the same popup as
            // a bag stone.
            item->MParnt = node().ref();
            item->node().setName("star");
            item->setStarDetail(stone);
            m_worn = platform::ComponentRef<GeneralStarItem>(item);
        }
        showCurrentSolider();
        // A stone appearing on the general already shown was just put on and gets the effect; one
        // that came with a switch to another general is drawn at once.
        if (same) playUpgradeEffect();
        else UpdageGeneralStarInfo();
        return;
    }
    // The old level is read from the worn item, because the cached general may already hold the
    // new stone. It must be compared before setStarDetail, which overwrites the pointer that was
    // refers to. For the same general, going from level 3 to 4 plays the effect, while 4 to 3
    // redraws directly.
    const StarDetailPtr& was = m_worn->StarDetail();
    const bool rose = was && was->General_id() == m_general->General_id() && was->Star_lvl() < stone->Star_lvl();
    m_worn->setStarDetail(stone);
    showCurrentSolider();
    if (same && rose) playUpgradeEffect();
    else UpdageGeneralStarInfo();
}

void GeneralStarUpgradeViewer::showCurrentSolider() {
    if (auto* view = currentGeneralSolider.get()) view->setResponse(m_general);
}

// Starts the effect and puts off the redraw by 1.2 seconds; UpdageGeneralStarInfo then removes the
// effect. If the effect cannot be made, the redraw happens at once so that the screen does not
// keep old values.
void GeneralStarUpgradeViewer::playUpgradeEffect() {
    if (m_effect) return;  // the pending redraw of the effect draws this change too
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kEffectTemplate);
    platform::Node* at = transSoliderAmi.get();
    platform::Node* made = (tmpl && at) ? Utils::getInst(tmpl, at) : nullptr;
    if (!made) {
        UpdageGeneralStarInfo();
        return;
    }
    m_effect = made->ref();
    ExecuteAction([this](platform::Node*) { UpdageGeneralStarInfo(); }, kRedrawSeconds, &node());
}

void GeneralStarUpgradeViewer::UpdageGeneralStarInfo() {
    if (m_general && m_general->GeneralStar()) {
        const auto& stone = *m_general->GeneralStar();
        showCurrentSolider();
        if (labelCurrentStarName) labelCurrentStarName->setText(stone.CategoryName().value_or(""));
        // A next category image of 0 means there is no higher category: the tip then replaces the
        // preview.
        if (stone.Next_categoryImage() != 0) {
            setActive(labelCategroyTip.get(), false);
            setActive(objNextCategroy.get(), true);
            if (auto* next = nextGeneralSolider.get())
                next->setResponse(::protocol::rules::account::makeNextCategoryPreview(*m_general));
            if (labelNextStarName) labelNextStarName->setText(stone.Next_categoryName().value_or(""));
            // The level serves as the icon id too, so level 5 takes entry 4 of the star tables.
            const std::int32_t level = stone.Next_categoryStarLvl();
            if (labelNextStarInfo) labelNextStarInfo->setText(constFormat(kNextTextId, {std::to_string(level)}));
            if (auto name = starIcon(level); name && spriteNextStarIcon) {
                spriteNextStarIcon->setSpriteName(*name);
                spriteNextStarIcon->setCaption(std::to_string(level) + "星");  // the star level it asks for
                setActive(spriteNextStarIcon.get(), true);
            }
            showOverlay(spriteNextStarIcon2.get(), starOverlay(level));
        } else {
            if (labelCategroyTip) {
                labelCategroyTip->setText(constFormat(kTopCategoryTextId));
                setActive(labelCategroyTip.get(), true);
            }
            setActive(objNextCategroy.get(), false);
            setActive(spriteNextStarIcon2.get(), false);
            setActive(spriteNextStarIcon.get(), false);
        }
    }
    // Runs with or without a stone. Clearing m_effect is what lets playUpgradeEffect start another
    // effect.
    if (platform::Node* effect = m_effect.get()) {
        effect->setActive(false);
        effect->destroyNow();
    }
    m_effect = {};
    UpdateGeneralAttribute();
    AddAttributeTip();
}

// Splits each attribute over two labels: the bonus from the stone, and the general's value without
// it. A total of 500 with a bonus of 80 shows 420 beside the 80.
void GeneralStarUpgradeViewer::UpdateGeneralAttribute() {
    if (!m_general) return;
    std::array<std::int32_t, 6> bonus{};
    if (const auto& stone = m_general->GeneralStar(); stone && stone->AttributeMap()) {
        bonus = protocol::rules::generals::starCombatValues(*stone);
        for (const auto& [id, value] : *stone->AttributeMap()) {
            // Attribute ids 7 to 12 map to labels 0 to 5; other ids have no label here and are
            // passed over.
            const int index = static_cast<int>(id) - 7;
            if (index < 0 || index >= 6 || static_cast<std::size_t>(index) >= generalAttributeAdd.size()) continue;
            SetAttributeVaue(generalAttributeAdd[static_cast<std::size_t>(index)].get(),
                             constFormat(kBonusTextId, {std::to_string(value)}));
        }
    }
    const auto* adv = m_general->AdvProp().get();
    const std::array<std::int32_t, 6> values = {
        adv ? adv->PhysicsAttack() : 0, adv ? adv->PhysicsDefense() : 0, adv ? adv->MagicAttack() : 0,
        adv ? adv->MagicDefense() : 0,  adv ? adv->SkillAttack() : 0,    adv ? adv->SkillDefense() : 0};
    // Subtracts in 64 bits, so that no pair of 32-bit values can overflow. The loop also stops at
    // the last label the template provides.
    for (std::size_t i = 0; i < values.size() && i < generalAttribute.size(); ++i)
        SetAttributeVaue(generalAttribute[i].get(), std::to_string(static_cast<std::int64_t>(values[i]) - bonus[i]));
}

void GeneralStarUpgradeViewer::AddAttributeTip() {
    // Every call starts a chain of its own: one text now, the next one 0.5 s later.
    if (m_tips.empty()) return;
    // The text is copied and taken off the queue before it is shown. One call with three texts
    // shows them at 0, 0.5 and 1 second, and the call at 1.5 finds the queue empty and ends the
    // chain. Two chains draw on the same queue, so each text still appears once.
    const std::string first = m_tips.front();
    m_tips.erase(m_tips.begin());
    AddViewTip2(kTipTemplate, TransformAttribute ? TransformAttribute.get() : &node(), first);
    ExecuteAction([this](platform::Node*) { AddAttributeTip(); }, kTipSeconds, &node());
}

void GeneralStarUpgradeViewer::SetAttributeVaue(platform::ui::Label* labelAttribute, const std::string& value) {
    if (!labelAttribute) return;
    labelAttribute->node().setActive(true);
    labelAttribute->setText(value);
}

// Handles a drop on a cell: a worn stone on the bag area is removed, a bag stone on the slot is
// equipped on the shown general. Dropping a stone where it already belongs does nothing.
void GeneralStarUpgradeViewer::OperationStar(GeneralStarItem* star, GeneralStarCell* cell) {
    const StarDetailPtr& stone = stoneOf(star);
    if (!stone || !cell) return;
    if (stone->General_id() != 0 && cell->CellType == kBagCell) {
        // Both ids are copied because stone refers into the dragged item, which may be gone once
        // clearWornStone returns.
        const std::int32_t generalId = stone->General_id();
        const std::int32_t starId = stone->Star_id();
        clearWornStone(generalId);  // the redraw destroys the dragged item
        sendStar(kRemove, starId, generalId);
        return;
    }
    if (stone->General_id() == 0 && cell->CellType == kSlotCell) {
        if (m_general) sendStar(kEquip, stone->Star_id(), m_general->General_id());
        // The stone goes back to its place in the bag; the slot changes when the new state
        // arrives.
        star->Back();
    }
}

void GeneralStarUpgradeViewer::OnSelectionStarItem(GeneralStarItem* star) {
    auto* sm = generalStarViewsManager();
    if (!star || !sm) return;
    // The popup shows the stone as it is at this moment and is not refreshed when the item changes
    // later.
    if (auto* popup = sm->loadScene<GeneralStarDetailViewer>(screens::kGeneralStarDetailViewer))
        popup->setResponse(star->StarDetail());
}

void GeneralStarUpgradeViewer::OnSynthesis() {
    if (auto* sm = generalStarViewsManager()) sm->loadScene(screens::kGeneralStarSynthesisViewer);
}

void GeneralStarUpgradeViewer::setStarList(std::shared_ptr<messages::PlayerStarBagResponse> value) {
    if (!value) return;
    const auto& list = value->PlayerStarBag();
    if (auto* pack = starPack.get()) {
        // Must come before the bag is filled, since AddItem copies the receiver into each item as
        // it is made.
        pack->MParnt = node().ref();
        // A reply without a list empties the bag.
        pack->setPlayerStarBag(list ? *list : std::vector<StarBagPtr>{});
    }
    if (spriteButtonSynthesisBackground)
        spriteButtonSynthesisBackground->setSpriteName(list && !list->empty() ? kSynthesisOn : kSynthesisOff);
}

// Ignores stones for generals other than the one shown. The stone is stored on the cached general
// first, and the redraw then reads it from there; a null stone leads to the empty slot.
void GeneralStarUpgradeViewer::showStoneOf(std::int32_t generalId, StarDetailPtr stone) {
    if (!m_general || generalId != m_general->General_id()) return;
    if (auto g = GeneralManager::instance().GetGeneralById(generalId)) {
        g->setGeneralStar(std::move(stone));
        OnActivateGeneral(g);
    }
}

void GeneralStarUpgradeViewer::setStarDetail(std::shared_ptr<messages::StarDetailResponse> value) {
    // The reply is itself the stone, so it serves both as the source of the general id and as the
    // value to store.
    if (value) showStoneOf(value->General_id(), value);
}

void GeneralStarUpgradeViewer::setStarBag(std::shared_ptr<messages::StarBagResponse> value) {
    if (!value) return;
    // General id 0 means a change in the bag; otherwise the entry describes the stone worn by that
    // general.
    if (value->General_id() == 0) {
        if (auto* pack = starPack.get()) pack->setStarBag(value);
        return;
    }
    showStoneOf(value->General_id(), value->StarDetail());
}

// Takes updates for the shown general and drops the rest. The item type decides which class the
// cast may assume, so it has to be tested before each cast.
void GeneralStarUpgradeViewer::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    if (!item || type != cache::UpdateType::Update || !m_general) return;
    if (item->GetUpdateItemType() == cache::UpdateItemType::General) {
        const auto& g = static_cast<const cache::general::GeneralItem&>(*item).Response;
        if (g && g->General_id() == m_general->General_id()) OnActivateGeneral(g);
        return;
    }
    if (item->GetUpdateItemType() == cache::UpdateItemType::GeneralAttribute) {
        const auto& changes = static_cast<const cache::general::GeneralAttribItem&>(*item);
        if (changes.GeneralId != m_general->General_id()) return;
        // Texts are just queued here, in the order received; they appear when a redraw next calls
        // AddAttributeTip, or through a chain still running.
        m_tips.insert(m_tips.end(), changes.propertyName.begin(), changes.propertyName.end());
    }
}

}  // namespace com::varn::generals
