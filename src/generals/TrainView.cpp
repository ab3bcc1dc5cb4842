/*
 * Runs the training ground: a row of slots, the screen that picks a general for one of them, and
 * the display of the player's resources. A full list rebuilds every slot widget, while a single
 * answer redraws one slot and passes on to the choice screen if that is up. Each slot draws itself
 * from its own row: closed, sliding open, or open with building, general and countdown. The static
 * map of occupied sites links the screens: TrainView keeps it current and TrainSelectView hides
 * those generals from its list. Buttons only send requests, and the slots change when the answers
 * come in.
 */
#include "generals/TrainView.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/AIRole.h"
#include "battle/model/ModelManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/GeneralSoliderView.h"
#include "game/GeneralsListScript.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/generals/Training.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/generals/RosterRules.h"
#include "startup/ComponentPrefabManager.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

using com::varn::manager::setPlayerText;

namespace cache = com::varn::data::cache;
namespace rules = protocol::rules::generals;
using com::oru::ai::AIOrder;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

using com::oru::data::constFormat;
using com::oru::data::constText;


// Null while there is no scene manager, so callers have to test the result.
com::oru::core::SecondUpdater* ticker() {
    auto* sm = SceneManager::Instance();
    return sm ? sm->SecondUpdater() : nullptr;
}

const platform::Color kWhite{1, 1, 1, 1};
const platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// ---- a slot ----

std::string TrainItemView::buildingTexturePath(int level) {
    const auto& ids = com::varn::manager::ConstData::TrainBackgroundTextureIds;
    // Levels count from 1 and the table from 0, so level 3 takes entry 2. A level below 1 or past
    // the table gives an empty path; testing for below 1 first keeps the cast from wrapping a
    // negative number.
    if (level < 1 || static_cast<std::size_t>(level) > ids.size()) return {};
    return "Ui/" + std::to_string(ids[static_cast<std::size_t>(level - 1)]);
}

// The cast is unchecked and holds because setParentViewer, the setter for this handle, accepts
// nothing but a TrainView.
TrainView* TrainItemView::ParentViewer() const { return static_cast<TrainView*>(m_parent.get()); }
void TrainItemView::setParentViewer(TrainView* parent) { m_parent = parent; }
void TrainItemView::setTween(platform::tween::TweenPosition* value) { m_tween = value; }
platform::tween::TweenPosition* TrainItemView::tween() const { return m_tween.get(); }
AIOrder* TrainItemView::order() const { return static_cast<AIOrder*>(m_order.get()); }
// A missing row and a row of level 0 both count as closed; code that passes this test may use
// response without a null check.
bool TrainItemView::isOpen() const { return response && response->Lvl() != 0; }

// Redraws even when given the row it already holds, which OnUpgrade uses to bring back the normal
// look.
void TrainItemView::setResponse(SlotPtr value) {
    response = std::move(value);
    Init();
}

void TrainItemView::Init() {
    platform::tween::TweenPosition* t = tween();
    if (isOpen()) {
        platform::Node* closed = closeGroup.get();
        // The slide runs only when the closed picture is still showing and there is a tween. The
        // picture is hidden at once, so another answer during the slide takes the direct path to
        // setData.
        if (closed && closed->activeSelf() && t) {
            closed->setActive(false);
            t->eventReceiver = node().ref();
            // The tween calls setData by this name when it ends, so the name must match the
            // registered message.
            t->callWhenFinished = "setData";
            t->playForward();
        } else {
            setData();
        }
        return;
    }
    // Closing undoes all that an open slot may have left: position, figure, ticker and remaining
    // time. A time left above 0 would outlive the slot it belonged to.
    setActive(closeGroup, true);
    setActive(openGroup, false);
    if (t) t->node().setLocalPosition(t->from);
    dropRole();
    tick(false);
    m_cdTime = 0;
}

void TrainItemView::dropRole() {
    if (AIOrder* shown = order()) {
        shown->node().setActive(false);
        shown->node().destroyNow();
    }
    m_order = {};
}

// Calls that change nothing return at once, so callers need not know the present state.
void TrainItemView::tick(bool on) {
    if (on == m_ticking) return;
    if (on) {
        auto* t = ticker();
        // Without an updater the flag stays false, so a later tick(true) tries again.
        if (!t) return;
        m_ticker = t;
        t->Regist(this);
    } else if (auto* t = m_ticker.get()) {
        t->Unregist(this);
    }
    m_ticking = on;
}

// Reached directly or at the end of the slide. The row may have been replaced by a closed one in
// the meantime, hence the second test.
void TrainItemView::setData() {
    if (!isOpen()) return;
    // Places the slot at the end of its path, which matters when no slide ran or one was cut
    // short.
    if (platform::tween::TweenPosition* t = tween()) t->node().setLocalPosition(t->to);
    setActive(closeGroup, false);
    setActive(openGroup, true);
    // Hiding the upgrade panel here is what takes a slot out of upgrade mode when its row is set
    // again.
    setActive(upgradeGroup, false);
    if (platform::ui::Texture* picture = textureBuilding.get()) {
        picture->shader = kBuildingShader;
        picture->texturePath = buildingTexturePath(response->Lvl());
        // Without art, the picture says what it shows.
        picture->setCaption(std::to_string(response->Lvl()) + "级训练营");
    }
    // The figure is loaded afresh on each redraw, even for the same general, so the old one has to
    // go first or two would stand in the slot.
    dropRole();
    const std::int32_t generalId = response->General_id();
    setActive(generalGroup, generalId != 0);
    if (generalId != 0) {
        // The general may be missing from the cache; the name is then blank and no figure is
        // loaded, but the group still shows.
        auto general = cache::general::GeneralManager::instance().GetGeneralById(generalId);
        setPlayerText(labelGeneralName.get(), general ? general->Name().value_or("") : std::string());
        if (general && transGeneral) {
            const platform::ComponentRef<TrainItemView> self(this);
            auto loaded = [self, generalId](AIOrder* role) {
                if (!role) return;
                role->Active(static_cast<com::oru::message::BehaviorState>(GeneralSoliderViewScript::kIdleInCity));
                if (auto* host = role->_Host())
                    if (auto* data = host->_Data()) data->InstanceId = generalId;
            };
            m_order = com::oru::manager::ModelManager::Instance().Load(
                general->Image(), transGeneral.get(), false,
                GeneralSoliderViewScript::textureIndexOf(general->Chartlet_index()), loaded, false, false, false, 1);
        }
    }
    if (response->Cd_time() < 1) {
        m_cdTime = 0;
        setActive(cdGroup, false);
        tick(false);
    } else {
        setActive(cdGroup, true);
        // The count starts from the server's value and then runs locally. If the slot already
        // ticks, tick(true) does nothing and only the number is renewed.
        m_cdTime = response->Cd_time();
        setPlayerText(labelCd.get(), Utils::GetDurationTimeString(m_cdTime));
        tick(true);
    }
    platform::Node* open = openGroup.get();
    // All slots name the screen's node as their radio root, so their checkboxes act as one group
    // and not each for itself.
    if (auto* box = open ? open->getComponent<platform::ui::UICheckbox>() : nullptr)
        if (TrainView* screen = ParentViewer()) box->radioButtonRoot = screen->node().ref();
}

void TrainItemView::OnUpdate() {
    // Zero is shown for one step before the group hides: from 1 the label goes to 0, and the next
    // call hides it and leaves the updater.
    if (m_cdTime < 1) {
        setActive(cdGroup, false);
        tick(false);
        return;
    }
    --m_cdTime;
    setPlayerText(labelCd.get(), Utils::GetDurationTimeString(m_cdTime));
}

void TrainItemView::showUpgrade() {
    // Closed slots and those above the top upgradable level keep their normal look. For the others
    // a level 3 slot, for instance, fills the text with 3 and 4.
    if (!isOpen() || response->Lvl() > kTopUpgradableLevel) return;
    setActive(upgradeGroup, true);
    setActive(generalGroup, false);
    // Only the display is hidden: the countdown goes on behind the panel, so the time is right
    // when the slot returns to normal.
    setActive(cdGroup, false);
    setPlayerText(labelUpgradeDesc.get(),
        constFormat(kUpgradeDescTextId, {std::to_string(response->Lvl()), std::to_string(response->Lvl() + 1)}));
}

void TrainItemView::OnActivate() {
    // A slot that is still cooling down does not open the choice. m_cdTime is the local count, so
    // the slot responds again as soon as that reaches 0.
    if (!isOpen() || m_cdTime != 0) return;
    auto* sm = SceneManager::Instance();
    if (auto* choice = sm ? sm->loadScene<TrainSelectView>(screens::kTrainSelect) : nullptr) choice->setResponse(response);
}

void TrainItemView::OnFunction(int key) {
    // Only key 2 sends the general's id, which is 0 for an empty slot; the other keys act on the
    // site alone. The site is a member of its own, so they work without a row too.
    const std::int32_t generalId = response ? response->General_id() : 0;
    switch (key) {
    case 1: RequestFactory::GetPlayerTrainRequest(5, site, 0); break;
    case 2: RequestFactory::GetPlayerTrainRequest(3, site, generalId); break;
    case 3: RequestFactory::GetPlayerTrainRequest(8, site, 0); break;
    case 4: RequestFactory::GetPlayerTrainRequest(4, site, 0); break;
    default: break;
    }
}

// Leaves the updater before the widget goes, so that no tick reaches a destroyed slot. The list
// rebuild relies on this when it destroys the old widgets.
void TrainItemView::onDestroy() {
    tick(false);
    dropRole();
}

// ---- the training ground ----

std::map<std::uint8_t, std::int32_t>& TrainView::GeneralIds() {
    // One map for the whole program, which outlives the screen. It holds occupied sites only, and
    // stays as it was until the next list or slot answer.
    static std::map<std::uint8_t, std::int32_t> ids;
    return ids;
}

void TrainView::_OnStart() { RequestFactory::GetPlayerTrainRequest(0, 0, 0); }

void TrainView::_OnEable() {
    SceneViewer::_OnEable();
    watch(true);
}

void TrainView::_OnDisable() {
    SceneViewer::_OnDisable();
    watch(false);
}

// The flag keeps Regist and Unregist in pairs, however often the screen is shown or hidden.
void TrainView::watch(bool on) {
    if (on == m_watching) return;
    m_watching = on;
    if (on)
        cache::PlayerManager::instance().Regist(cache::Property::train_num, this, true);
    else
        cache::PlayerManager::instance().Unregist(cache::Property::train_num, this);
}

void TrainView::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p == cache::Property::train_num) setPlayerText(labelTrainNums.get(), std::to_string(cache::PropertyAsInt64(&value)));
}

TrainItemView* TrainView::makeItem(std::uint8_t site, SlotPtr slot) {
    // A site without a position in the template gets no widget, and the caller stores null for it.
    platform::tween::TweenPosition* place = site < trainPositions.size() ? trainPositions[site].get() : nullptr;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kSlotTemplate);
    platform::Node* made = tmpl && place ? Utils::getInst(tmpl, &place->node()) : nullptr;
    auto* item = made ? made->getComponentInChildren<TrainItemView>(true) : nullptr;
    if (!item) {
        // A template instance without the slot component is of no use and would stay on the
        // screen, so it is removed.
        if (made) made->destroyNow();
        return nullptr;
    }
    made->setName("Slot" + std::to_string(site));
    // Tween, parent and site go in before the row, because setResponse draws at once and reads the
    // tween and the parent.
    item->setTween(place);
    item->setParentViewer(this);
    item->setSite(site);
    item->setResponse(std::move(slot));
    return item;
}

void TrainView::setResponses(ListPtr value) {
    // A null list changes nothing: the old widgets and the map both stay.
    if (!value) return;
    responses = std::move(value);
    // A new list replaces every slot: the widgets of the last list go first, so none is left
    // behind still ticking.
    for (auto& item : m_items) {
        if (TrainItemView* old = item.get()) old->node().destroyNow();
        item = {};
    }
    auto& ids = GeneralIds();
    ids.clear();
    // One widget a site: a later row for a site replaces an earlier one, rows for sites beyond
    // the six are left out, and the sites without a row stand closed.
    const auto slots = rules::trainingSlots(*responses);
    for (std::uint8_t site = 0; site < kSlotCount; ++site) {
        const SlotPtr& slot = slots[site];
        m_items[site] = makeItem(site, slot);
        // The id is recorded even if no widget could be made, since the choice screen needs to
        // know every occupied site.
        if (slot && slot->General_id() != 0) ids.emplace(site, slot->General_id());
    }
}

void TrainView::setResponse(SlotPtr value) {
    // The range test must come before the site is used as an index into m_items.
    if (!value || value->Site() >= kSlotCount) return;
    const std::uint8_t site = value->Site();
    TrainItemView* item = m_items[site].get();
    if (item) {
        // Has to run before setResponse, while the widget still holds its old row, because it
        // takes from that row and writes into the new one.
        rules::carryOverCaoDian(item->Response().get(), *value);
        item->setResponse(value);
    }
    // Brings the map in line with this one row: a general in the slot is entered or replaced, and
    // an emptied slot loses its entry.
    auto& ids = GeneralIds();
    if (value->General_id() != 0)
        ids[site] = value->General_id();
    else
        ids.erase(site);
    // An answer that arrives in upgrade mode ends the mode: the toggle switches it off and redraws
    // every slot from its row.
    if (m_upgradeState) OnUpgrade();
    auto* sm = SceneManager::Instance();
    if (auto* choice = sm ? sm->getSceneViewer<TrainSelectView>(screens::kTrainSelect) : nullptr)
        if (!choice->Response() || choice->Response()->Site() == site) choice->setResponse(value);
}

void TrainView::OnUpgrade() {
    m_upgradeState = !m_upgradeState;
    for (auto& ref : m_items) {
        TrainItemView* item = ref.get();
        if (!item) continue;
        if (m_upgradeState)
            item->showUpgrade();
        else
            item->setResponse(item->Response());
    }
    setPlayerText(labelUpgrade.get(), constText(m_upgradeState ? kUpgradeOnTextId : kUpgradeOffTextId));
}

void TrainView::OnSpurt() {
    if (auto* sm = SceneManager::Instance()) sm->loadScene(rules::trainingSquadScreen(cache::GameCache::IsIOSChkMode));
}

// ---- the general choice ----

void TrainSelectView::_OnStart() {
    // Hides the generals of all occupied sites, including the one being chosen for. The map is
    // read once at the start, so later changes to it do not alter the list.
    if (auto* list = GetComponentView<GeneralsListScript>())
        for (const auto& [site, generalId] : TrainView::GeneralIds()) list->Hide(generalId);
}

void TrainSelectView::_OnEable() {
    SceneViewer::_OnEable();
    if (m_watching) return;
    m_watching = true;
    cache::PlayerManager::instance().Regist(cache::Property::train_book_gold, this, true);
}

void TrainSelectView::_OnDisable() {
    SceneViewer::_OnDisable();
    if (!m_watching) return;
    m_watching = false;
    cache::PlayerManager::instance().Unregist(cache::Property::train_book_gold, this);
}

void TrainSelectView::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p == cache::Property::train_book_gold)
        setPlayerText(labelGold.get(), constFormat(kGoldTextId, {std::to_string(cache::PropertyAsInt64(&value))}));
}

void TrainSelectView::setResponse(SlotPtr value) {
    // A null row is stored too, and the buttons then do nothing because OnFunction and showPlace
    // both test for it.
    response = std::move(value);
    if (!response) return;
    if (auto lit = rules::firstLitCaoDian(*response)) {
        // The selection is the lit place's own Site value, and showPlace compares it with
        // positions in the list. With no lit place the earlier selection stays.
        m_selection = (*response->CaoDianList())[*lit]->Site();
        showPlace(m_selection);
    }
}

// The index counts from 0. For the place in force the pictures and the one-key button are renewed;
// for any other place only name and price change, so the lit picture still marks the one in force.
void TrainSelectView::showPlace(std::size_t index) {
    if (!response || !response->CaoDianList()) return;
    const auto& places = *response->CaoDianList();
    if (index >= places.size() || !places[index]) return;
    if (index == m_selection) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            platform::ui::Sprite* picture = sprites[i].get();
            if (!picture) continue;
            picture->setColor(i == index ? kWhite : kGrey);
            Utils::ChangeSpriteGrayAtlas(*picture, i != index);
            // Without art, each picture names its drill place.
            picture->setCaption(i < places.size() && places[i] ? places[i]->Name().value_or("") : std::string());
        }
        // Hidden when the place in force has the last picture: with 5 pictures, index 3 shows the
        // button and index 4 does not.
        setActive(btnOneKey, index + 1 < sprites.size());
    }
    const auto& place = *places[index];
    setPlayerText(labelName.get(), constFormat(index == m_selection ? kPlaceInForceTextId : kPlaceTextId, {place.Name().value_or("")}));
    setPlayerText(labelPrice.get(), constFormat(kPriceTextId, {Utils::GetValString(place.Number(), 9999)}));
}

void TrainSelectView::OnSelectPosition(int key) {
    // Keys count from 1, so key 1 shows place 0. Lower keys are dropped before the cast, which
    // would turn them into huge indexes.
    if (key >= 1) showPlace(static_cast<std::size_t>(key - 1));
}

void TrainSelectView::OnActivateGeneral(GeneralPtr general) {
    if (!general) return;
    // Kept even when there is no label to fill, because OnFunction sends this general's id.
    m_currentGeneral = std::move(general);
    // What is still missing for the next level: 1000 needed with 250 gained gives 750.
    const std::int64_t needed = m_currentGeneral->UpgradeNeedExp() - m_currentGeneral->Exp();
    if (platform::ui::Label* label = labelGeneralExp.get()) {
        setPlayerText(label, constFormat(kGeneralExpTextId, {m_currentGeneral->Name().value_or(""), std::to_string(needed)}));
        label->setColor(com::varn::manager::Color_::GetTraitColor(m_currentGeneral->General_type()));
    }
}

void TrainSelectView::OnFunction(int key) {
    if (!response) return;
    const std::uint8_t site = response->Site();
    // These two keys concern the slot itself, so they work without a chosen general and leave the
    // screen open.
    if (key == 1 || key == 3) {
        RequestFactory::GetPlayerTrainRequest(key == 1 ? 1 : 7, site, 0);
        return;
    }
    if (key != 2 || !m_currentGeneral) return;
    const std::int32_t playerLevel =
        cache::PropertyAsInt32(cache::PlayerManager::instance().GetProperty(cache::Property::playerLevel));
    // The general must be below the player's level: for a player of level 30, one of 29 is sent
    // and one of 30 brings the tip, with the screen left open for another choice.
    if (m_currentGeneral->Level() >= playerLevel) {
        SceneManager::Tip(constText(kLevelTooHighTextId));
        return;
    }
    RequestFactory::GetPlayerTrainRequest(2, site, m_currentGeneral->General_id());
    // The screen closes as soon as the request is out; the result reaches the slot through
    // TrainView.
    OnBack();
}

// ---- the player's resources ----

void TrainPlayerInfoViewScript::start() { watch(true); }
// Paired with start instead of the enable calls, so the values are followed while the widget is
// hidden too.
void TrainPlayerInfoViewScript::onDestroy() { watch(false); }

void TrainPlayerInfoViewScript::watch(bool on) {
    if (on == m_watching) return;
    m_watching = on;
    auto& players = cache::PlayerManager::instance();
    for (cache::Property p :
         {cache::Property::gold, cache::Property::exploit, cache::Property::token, cache::Property::maxTokenNum}) {
        if (on)
            players.Regist(p, this, true);
        else
            players.Unregist(p, this);
    }
}

void TrainPlayerInfoViewScript::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    const std::int64_t v = cache::PropertyAsInt64(&value);
    switch (p) {
    case cache::Property::gold: setPlayerText(labelGold.get(), std::to_string(v)); return;
    case cache::Property::exploit: setPlayerText(labelExploit.get(), std::to_string(v)); return;
    // Token and maximum arrive separately and in either order, so each is stored and both lead to
    // the shared text below.
    case cache::Property::token: token = static_cast<std::int32_t>(v); break;
    case cache::Property::maxTokenNum: maxToken = static_cast<std::int32_t>(v); break;
    default: return;
    }
    // Nothing is written until a maximum is known: a token count of 5 alone shows no text, and a
    // maximum of 20 arriving later fills in 5 and 20.
    if (maxToken > 0) setPlayerText(labelToken.get(), constFormat(kTokenTextId, {std::to_string(token), std::to_string(maxToken)}));
}

// ---- the idle widgets ----

void TrainCdScript::awake() {
    // The time label is optional and starts hidden; nothing in this class shows it again.
    if (auto* time = labelCdTime.get()) time->node().setActive(false);
    setPlayerText(labelButton.get(), constText(kButtonTextId));
}

void TrainGeneralInfoViewScript::awake() {
    // Each part may be unset in the template, so the null ones are skipped. The whole node is
    // switched off, not just the component.
    for (platform::Component* part : std::initializer_list<platform::Component*>{
             labelName.get(), labelLevel.get(), labelRate.get(), spriteIcon.get(), slider.get()})
        if (part) part->node().setActive(false);
}

void TrainGeneralInfoViewScript::start() {
    cache::general::GeneralManager::instance().regist(this);
    // Remembers that start has run, so a disable before it, or a second one after it, does not
    // unregister a listener that is not there.
    m_registered = true;
}

void TrainGeneralInfoViewScript::onDisable() {
    if (!m_registered) return;
    cache::general::GeneralManager::instance().unregist(this);
    m_registered = false;
}

}  // namespace com::varn::generals
