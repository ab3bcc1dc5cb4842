/*
 * Runs the screen of one plunder point and the garrison panel shown after a won fight.
 * PlunderPlayerViewer::setResponse rebuilds the holder's side from an answer, while _OnStart fills
 * the player's card from cached properties and then observes them. m_isSelf splits the screen into
 * two modes and has to be set before both run: another player's point counts m_cdTime down on the
 * shared second ticker, the player's own counts the occupation time down with an action that
 * reschedules itself. OnStartFight turns key events into plunder requests, a scene change or a
 * tip. FightPlunder stands apart: it fills two rows of general cards and sends the garrison
 * choice.
 */
#include "pvp/plunder/PlunderPoint.h"

#include <algorithm>

#include "battle/actors/AIOrder.h"
#include "battle/actors/ScreenFigure.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/LoginTargets.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralSoliderView.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "platform/lang/Text.h"
#include "platform/res/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "protocol/account/PlayerRecord.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/pvp/Plunder.h"
#include "protocol/rules/ScreenIds.h"
#include "pvp/plunder/PlunderEntrance.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::pvp::plunder {

namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyValue;
using com::varn::manager::Param;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;
namespace screen_figure = com::oru::ai::screen_figure;

// Ids from here to kOccupationOverTextId are keys of the constant texts, resolved through
// constText or, for texts with arguments, constFormat.
constexpr int kInspireTextId = 1007;
constexpr int kGoldCostTextId = 2102;
constexpr int kExploitCostTextId = 2103;
constexpr int kOwnButtonTextId = 5010;
constexpr int kOtherButtonTextId = 5011;
constexpr int kPlunderPointAttackOverTextId = 10365;
constexpr int kHolderOwnTextId = 10367;
constexpr int kHolderOtherTextId = 10368;
constexpr int kOccupationTextId = 10369;
constexpr int kOccupationOverTextId = 10370;
// Request types passed to SendNewPlunderRequest. The server reads these numbers, so they cannot be
// renumbered on this side alone.
constexpr std::uint8_t kAttack = 3;
// An offset, not a type of its own: Garrison adds the key event to it, so key event 1 is sent as 4
// and 2 as 5.
constexpr std::uint8_t kGarrisonBase = 3;
constexpr std::uint8_t kInspire = 7;
constexpr std::uint8_t kOwnSecond = 8;
constexpr int kMaleFigure = 10001;
constexpr int kFemaleFigure = 10002;
constexpr int kPlunderPointFigureRenderQueue = 3000;
constexpr std::uint8_t kGeneralSoul = 11;
constexpr platform::Vec3 kOwnTitleScale{44, 44, 1};

using com::oru::data::constFormat;
using com::oru::data::constText;


const PropertyValue* property(Property p) { return PlayerManager::instance().GetProperty(p); }

// Forces any requested texture into 1 to 8, so 0 becomes 1 and 12 becomes 8, and the cast to a
// byte cannot wrap.
std::uint8_t figureTexture(int requested) { return static_cast<std::uint8_t>(std::clamp(requested, 1, 8)); }

// The first two characters of a UTF-8 text.
std::string firstTwo(const std::string& s) {
    // at is a byte offset that always rests on a character boundary. Each round steps over a lead
    // byte and then its continuation bytes, those of the form 10xxxxxx. For three characters of
    // three bytes each, at goes 0, 3, 6 and the first six bytes are returned. A shorter text comes
    // back whole.
    std::size_t at = 0;
    for (int taken = 0; taken < 2 && at < s.size(); ++taken) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return s.substr(0, at);
}

}  // namespace

// ---- PlunderPlayerItem ----

com::oru::ai::AIOrder* PlunderPlayerItem::order() const { return static_cast<com::oru::ai::AIOrder*>(m_order.get()); }

void PlunderPlayerItem::SetViewInfo(const std::string& name, std::int32_t fight, const std::string& icon,
                                    const std::string& bannerName, const std::string& bannerIcon, std::int32_t userId,
                                    const std::string& buttonName) {
    setPlayerText(labelPlayerName.get(), name);
    setPlayerText(labelFight.get(), std::to_string(fight));
    setPlayerText(labelButtonName.get(), buttonName);
    // A card with isOrder set shows a figure under roleRoot in place of the flat icon, so its icon
    // is left alone.
    if (!isOrder)
        if (auto* i = spriteIcon.get()) {
            i->node().setActive(true);
            Utils::ChangeGeneralSpriteIcon(*i, icon);
        }
    setPlayerText(labelBanner.get(), bannerName);
    if (auto* b = spriteBanner.get()) b->setSpriteName(bannerIcon);
    user_id = userId;
}

// The answer is stored before LoadRole runs, because LoadRole compares the figure on show with the
// user id in it.
void PlunderPlayerItem::setResponse(std::shared_ptr<messages::PlayerNewPlunderMapResponse> value) {
    response = std::move(value);
    if (isOrder && response) LoadRole(response->Image(), response->Chartlet_index());
}

// Keeps at most one figure on the card. With a response, a figure standing for another user is
// removed first; one that still fits is kept and nothing is loaded. The player's own card gets no
// response from the viewer, so its figure is never swapped here.
void PlunderPlayerItem::LoadRole(int imageId, int textureIndex) {
    if (auto* shown = order(); shown && response && !screen_figure::standsFor(*shown, response->User_id())) {
        shown->node().setActive(false);
        shown->node().destroyNow();
        // Clearing the handle makes order() return null, which lets the check below go on to load
        // the new figure.
        m_order = {};
    }
    if (order()) return;
    // The callback holds a component reference rather than a bare this, so a figure that finishes
    // loading after the card is gone finds null and does nothing.
    const platform::ComponentRef<PlunderPlayerItem> self(this);
    m_order = screen_figure::load(imageId, roleRoot.get(), figureTexture(textureIndex), [self](com::oru::ai::AIOrder* loaded) {
        if (PlunderPlayerItem* card = self.get()) card->OnLoadRole(loaded);
    });
}

void PlunderPlayerItem::OnLoadRole(com::oru::ai::AIOrder* loaded) {
    if (!loaded) return;
    // Without a response there is no user id and no equipment to show: the figure idles under id 1
    // and is not dressed.
    if (!response) {
        screen_figure::idleInCity(*loaded, 1);
        return;
    }
    screen_figure::idleInCity(*loaded, response->User_id());
    // Stays empty when the answer carries no equipment list, which is passed on as distinct from
    // an empty list.
    std::optional<std::vector<std::int32_t>> buffs;
    if (response->Equipment_buff()) buffs = *response->Equipment_buff();
    screen_figure::wear(*loaded, buffs, kPlunderPointFigureRenderQueue, false);
}

void PlunderPlayerItem::setFightCapacity(const std::string& value) { setPlayerText(labelFight.get(), value); }

// ---- PlunderPlayerViewer ----

int PlunderPlayerViewer::fireGrade(const std::vector<std::int32_t>& thresholds, std::int64_t value) {
    // The loop does not stop at the first match, so the last threshold reached wins. With
    // thresholds 10, 50, 100 a value of 60 gives grade 1, and 5 leaves it at -1. The list has to
    // be in ascending order for this to be the highest grade.
    int grade = -1;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] <= value) grade = static_cast<int>(i);
    return grade;
}

std::string PlunderPlayerViewer::regionName() const {
    // Map ids start at 1 and the name list at 0, so map id 1 reads entry 0. No response gives -1,
    // and an index outside the list gives an empty name.
    const std::int32_t index = response ? response->MapId() - 1 : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= Param::countyIntroduceName.size()) return {};
    return Param::countyIntroduceName[static_cast<std::size_t>(index)];
}

// A value below 1 shows the finished state at once and leaves m_cdTime as it is, initially -1,
// which OnUpdate ignores and OnStartFight treats as too late to attack. A positive value is only
// stored here; its text appears with the next tick, so 120 is first shown as 119.
void PlunderPlayerViewer::setCdTime(std::int32_t value) {
    auto* label = labelCdTime.get();
    if (value < 1) {
        if (label) {
            label->color = {1, 0, 0, 1};
            if (auto* pulse = label->node().getComponent<platform::tween::TweenScale>()) pulse->playForward();
            setPlayerText(label, constText(kPlunderPointAttackOverTextId));
        }
    } else {
        m_cdTime = value;
    }
    if (label) label->node().setActive(true);
}

void PlunderPlayerViewer::_OnStart() {
    if (auto* me = playerMe.get()) {
        // The own card is built from the player cache, not from the server's answer. Its button
        // text depends on m_isSelf, which therefore has to be set before the screen starts.
        const int sex = com::varn::data::cache::PropertyAsInt32(property(Property::sex));
        me->LoadRole(sex == 1 ? kMaleFigure : kFemaleFigure,
                     static_cast<std::uint8_t>(com::varn::data::cache::PropertyAsInt32(property(Property::textureIndex))));
        me->SetViewInfo(com::varn::data::cache::PropertyAsText(property(Property::userName)),
                        com::varn::data::cache::PropertyAsInt32(property(Property::fight_capacity)),
                        com::varn::data::cache::PropertyAsText(property(Property::icon)),
                        com::varn::data::cache::PropertyAsText(property(Property::banner_name)),
                        com::varn::data::cache::PropertyAsText(property(Property::banner_icon)),
                        com::varn::data::cache::PropertyAsInt32(property(Property::user_id)),
                        constText(m_isSelf ? kOwnButtonTextId : kOtherButtonTextId));
    }
    observe(true);
}

// Registers or drops this screen as a property listener. m_observing makes repeated calls
// harmless, so a listener is neither added twice nor removed when it was never added.
void PlunderPlayerViewer::observe(bool on) {
    auto& players = PlayerManager::instance();
    if (on == m_observing) return;
    m_observing = on;
    if (on) {
        players.Regist(Property::fight_capacity, this, false);
        // The inspire values matter in the player's own point alone, so the other mode follows
        // nothing but the fight capacity.
        if (!m_isSelf) return;
        for (Property p : {Property::plunder_inspire, Property::plunder_inspire_exploit, Property::plunder_inspire_gold})
            players.Regist(p, this, true);
        if (auto* l = labelAddFight.get()) l->node().setActive(true);
        if (auto* l = labelXiaoHao.get()) l->node().setActive(true);
        return;
    }
    // All four are dropped whatever the mode, so leaving does not depend on m_isSelf. The manager
    // was handed this object itself, so it must be taken off before the screen is destroyed.
    for (Property p : {Property::fight_capacity, Property::plunder_inspire, Property::plunder_inspire_exploit,
                       Property::plunder_inspire_gold})
        players.Unregist(p, this);
}

// m_ticking changes only once the work is done: if no ticker is available yet, the method returns
// with the flag still false and the next enable tries again. The ticker is remembered in m_ticker
// so that Unregist goes to the same one, and is skipped if that one is gone.
void PlunderPlayerViewer::tick(bool on) {
    if (on == m_ticking) return;
    if (on) {
        auto* sm = SceneManager::Instance();
        auto* ticker = sm ? sm->SecondUpdater() : nullptr;
        if (!ticker) return;
        m_ticker = ticker;
        ticker->Regist(this);
    } else if (auto* ticker = m_ticker.get()) {
        ticker->Unregist(this);
    }
    m_ticking = on;
}

void PlunderPlayerViewer::_OnEable() {
    SceneViewer::_OnEable();
    // The player's own point needs no ticks, as SetLueDuoTime schedules its own steps.
    if (!m_isSelf) tick(true);
}

void PlunderPlayerViewer::_OnDisable() {
    SceneViewer::_OnDisable();
    tick(false);
}

// Disabling may already have stopped the ticks; the flag in tick turns the second call into a
// no-op.
void PlunderPlayerViewer::_OnDestroy() {
    observe(false);
    tick(false);
}

// Removes what an earlier answer created. The first resource row is kept because showResources
// clones the others from it.
void PlunderPlayerViewer::clearLineUp() {
    for (const auto& figure : m_lineUp)
        if (platform::Node* n = figure.get()) n->destroy();
    m_lineUp.clear();
    // Rows past the template's first come from the earlier answer.
    for (std::size_t i = 1; i < items.size(); ++i)
        if (auto* row = items[i].get()) row->node().destroy();
    if (items.size() > 1) items.resize(1);
}

void PlunderPlayerViewer::setResponse(std::shared_ptr<messages::PlayerNewPlunderMapResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    // A new answer replaces the figures and rows of the earlier one.
    clearLineUp();
    if (auto* holder = playerMonster.get()) {
        holder->setResponse(response);
        holder->SetViewInfo(r.Name().value_or(""), r.Fighting(), std::to_string(r.Image()), r.Banner_name().value_or(""),
                            std::to_string(r.Banner_icon()), r.User_id(),
                            constText(m_isSelf ? kHolderOwnTextId : kHolderOtherTextId));
        holder->setMapId(r.MapId());
    }
    setPlayerText(labelSlogan.get(), r.Slogan().value_or(""));
    if (m_isSelf) {
        if (auto* title = labelTitle.get()) title->node().setLocalScale(kOwnTitleScale);
        // Starts the occupation countdown with no delay; from then on each step schedules the next
        // one a second later.
        ExecuteAction([this](platform::Node*) { SetLueDuoTime(); }, 0, &node());
    } else {
        setPlayerText(labelTitle.get(), regionName());
    }
    platform::App* app = node().scene().app();
    if (r.PlayerFightData() && r.PlayerFightData()->GeneralMap() && prfabsSolider && app) {
        for (const auto& [cell, general] : *r.PlayerFightData()->GeneralMap()) {
            // A cell must fit both the nine-cell formation (0 to 8) and the slots the template
            // provides, otherwise the general is left out.
            if (cell >= kCells || cell >= tempDefenderTrans.size() || !general) continue;
            platform::Node* copy = app->templates().clone(*prfabsSolider, tempDefenderTrans[cell].get());
            if (!copy) continue;
            // The source figure is kept inactive and its copy would be too, so the copy has to be
            // switched on.
            copy->setActive(true);
            // Recorded before the script is looked up, so clearLineUp also removes a copy that
            // lacks it.
            m_lineUp.push_back(copy);
            if (auto* figure = copy->getComponent<com::varn::generals::GeneralSoliderViewScript>()) {
                figure->IsEnemy = true;
                // The last argument joins image and texture into one number: image 205 with
                // texture 3 gives 2053.
                figure->LoadRole(general->Image(), general->Chartlet_index(), general->Chartlet_index() + 10 * general->Image());
            }
        }
    }
    showResources();
}

// The first entry reuses the row already in the template and each later one gets a clone of it,
// appended to items so that clearLineUp can find it. Needs a stored response, which setResponse
// sets before calling.
void PlunderPlayerViewer::showResources() {
    const auto& list = response->Plunder_resource();
    if (!list || list->empty() || items.empty() || !items.front()) return;
    platform::App* app = node().scene().app();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (!entry) continue;
        PlunderResourseItem* row = nullptr;
        if (i == 0) {
            row = items.front().get();
        } else if (app && gridResourse) {
            platform::Node* copy = app->templates().clone(items.front()->node(), gridResourse.get());
            row = copy ? copy->getComponent<PlunderResourseItem>() : nullptr;
            if (row) items.push_back(row);
        }
        if (!row) continue;
        const std::string amount =
            entry->Type() == kGeneralSoul && entry->Num() == 0 ? "???" : Utils::GetValString(entry->Num(), kShortAbove);
        row->SetResourseInfo(amount, firstTwo(resourceName(entry->Type())), resourceIcon(entry->Type()));
    }
    if (items.size() > 1 && gridResourse)
        if (auto* grid = gridResourse->getComponent<platform::ui::Grid>()) grid->reposition();
}

// Runs once per tick. From 11 a tick shows 10 and turns the label red; from 1 it shows 0; the
// following tick writes the closing text and sets -1, after which further ticks do nothing. So
// m_cdTime 0 means the closing text is still due, and -1 means idle.
void PlunderPlayerViewer::OnUpdate() {
    auto* label = labelCdTime.get();
    if (m_cdTime > 0) {
        --m_cdTime;
        setPlayerText(label, Utils::GetDurationTimeString(m_cdTime));
        // Tested for equality so that the colour and the pulse are started once, not on every
        // remaining second.
        if (m_cdTime == kRedFrom && label) {
            label->color = {1, 0, 0, 1};
            if (auto* pulse = label->node().getComponent<platform::tween::TweenScale>()) pulse->playForward();
        }
    } else if (m_cdTime == 0) {
        m_cdTime = -1;
        setPlayerText(label, constText(kPlunderPointAttackOverTextId));
    }
}

// One step of the occupation countdown, which is kept in the response itself. It subtracts first
// and then shows the result, so 60 appears as 59. At 1 it shows 0 and schedules one more step,
// which finds nothing left and opens the closing dialog.
void PlunderPlayerViewer::SetLueDuoTime() {
    if (!response) return;
    if (response->OccupyCD() > 0) {
        response->setOccupyCD(response->OccupyCD() - 1);
        // The template text is looked up once and reused by the later steps.
        if (S_Templete1.empty()) S_Templete1 = constText(kOccupationTextId);
        setPlayerText(labelTitle.get(),
                     platform::lang::formatComposite(S_Templete1, {regionName(), response->Name().value_or(""),
                                                                   Utils::GetDurationTimeString4(response->OccupyCD())}));
        ExecuteAction([this](platform::Node*) { SetLueDuoTime(); }, 1, &node());
        return;
    }
    // Either answer returns the point.
    com::varn::manager::dialog::DialogManager::instance().OpenDialog(constText(kOccupationOverTextId), &node(), "SendRequest",
                                                                      "SendRequest");
}

// Reached by message name from the closing dialog, whose two answers both send it. m_restored lets
// only the first one through, so the point is not restored and the scene not left twice.
void PlunderPlayerViewer::SendRequest() {
    if (m_restored) return;
    m_restored = true;
    if (auto* sm = SceneManager::Instance(); sm && response)
        if (auto* map = dynamic_cast<com::varn::manager::targets::IConquerMapView*>(sm->getSceneViewer(sm->ConquerSceneId())))
            map->RestorationMap(response->MapId() - 1);
    OnBack();
}

void PlunderPlayerViewer::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->BackScene();
}

// Key event 1 inspires in the player's own point but opens the line-up scene, without a request,
// in another's. Key event 2 sends kOwnSecond in the own point; in another's it attacks only while
// m_cdTime is at least 1, and otherwise shows the closing text as a tip.
void PlunderPlayerViewer::OnStartFight(int keyEvent) {
    if (!response) return;
    auto send = [&](std::uint8_t type) {
        com::varn::io::RequestFactory::SendNewPlunderRequest(type, response->User_id(), response->MapId(), {});
    };
    if (keyEvent == 1) {
        if (m_isSelf) {
            send(kInspire);
        } else if (auto* sm = SceneManager::Instance()) {
            sm->loadScene(screens::kMatrix);
        }
    } else if (keyEvent == 2) {
        if (m_isSelf) {
            send(kOwnSecond);
        } else if (m_cdTime < 1) {
            if (auto* sm = SceneManager::Instance()) sm->AddTips(constText(kPlunderPointAttackOverTextId));
        } else {
            send(kAttack);
        }
    }
}

// Receives the properties registered in observe. Values are read as 64-bit whichever property
// changed.
void PlunderPlayerViewer::UpdatePlayerProperty(Property p, const PropertyValue& value) {
    const std::int64_t v = com::varn::data::cache::PropertyAsInt64(&value);
    switch (p) {
        case Property::fight_capacity:
            if (auto* me = playerMe.get()) me->setFightCapacity(std::to_string(v));
            break;
        case Property::plunder_inspire: {
            const int grade = fireGrade(com::varn::data::rule::RuleManager::instance().bannerFireGrade, v);
            // The fire is rebuilt only when the grade changes. A value below the first threshold
            // gives -1 and leaves the fire on show.
            if (grade >= 0 && grade != m_currentFireGrade) {
                m_currentFireGrade = grade;
                if (platform::Node* old = objFire.get()) old->destroyNow();
                objFire = {};
                // The fire prefabs have consecutive ids, one per grade, so grade 2 loads
                // PLUNDER_FIRE1 + 2. More thresholds in the rule need as many prefabs in the same
                // sequence.
                auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(Param::PLUNDER_FIRE1 + grade);
                if (tmpl && tranBannerFire) objFire = Utils::getInst(tmpl, tranBannerFire.get());
            }
            setPlayerText(labelAddFight.get(), constFormat(kInspireTextId, {std::to_string(v)}));
            break;
        }
        case Property::plunder_inspire_exploit:
            // Exploit and gold costs share one label. A cost below 1 is ignored, so an unused
            // currency does not overwrite the one that applies.
            if (v >= 1) setPlayerText(labelXiaoHao.get(), constFormat(kExploitCostTextId, {std::to_string(v)}));
            break;
        case Property::plunder_inspire_gold:
            if (v >= 1) setPlayerText(labelXiaoHao.get(), constFormat(kGoldCostTextId, {std::to_string(v)}));
            break;
        default:
            break;
    }
}

// ---- FightPlunder ----

bool FightPlunder::SortByCell(const GeneralPtr& a, const GeneralPtr& b) { return a->Cell() < b->Cell(); }

void FightPlunder::setResponse(std::shared_ptr<messages::PlunderGarrisonResponse> value) {
    if (!value) return;
    response = std::move(value);
    const auto& r = *response;
    setPlayerText(labelJianghun1.get(), std::to_string(r.General_soul()) + "将魂");
    setPlayerText(labelJianghun2.get(), std::to_string(r.Coerce_general_soul()) + "将魂");
    setPlayerText(labelGold.get(), "(" + std::to_string(r.Consume_gold()) + "元宝)");
    // Keeps the point's map and user id in the shared cache, where code beyond this panel can read
    // them.
    GameCache::plunder_map_id = r.MapId();
    GameCache::plunder_user_id = r.User_id();

    std::vector<GeneralPtr> placed;
    for (const auto& item : com::varn::data::cache::general::GeneralManager::instance().GeneralsByFront())
        if (item && item->Response) placed.push_back(item->Response);
    // The stable sort keeps the front order of generals that share a cell.
    std::stable_sort(placed.begin(), placed.end(), SortByCell);
    // The garrison size the player is allowed; it caps the first row only.
    const std::int32_t limit = com::varn::data::cache::PropertyAsInt32(property(Property::plunder_garrison_num));
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(Param::GENERAL_LIST_ITEM_TRAIT_BIG);
    // Makes one card for display in a slot, or returns null if the prefab or the slot is missing.
    // Check box and collider are switched off so that the card takes no input.
    auto card = [&](platform::Node* slot, const GeneralPtr& general) -> platform::Node* {
        platform::Node* made = tmpl && slot ? Utils::getInst(tmpl, slot) : nullptr;
        if (!made) return nullptr;
        if (auto* view = made->getComponent<com::varn::generals::GeneralListItemViewScript>()) {
            view->setResponse(general);
            if (auto* box = view->checkBox()) {
                box->eventReceiver = {};
                box->setEnabled(false);
            }
        }
        if (auto* collider = made->getComponent<platform::ui::BoxCollider>()) collider->setEnabled(false);
        return made;
    };
    // With five generals placed and a limit of 3, the first row gets three cards and the second
    // all five, given enough slots. A missing slot is passed over without moving the later cards
    // up.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Compared as signed numbers: against an unsigned index a negative limit would turn into a
        // huge one and let every card through.
        if (static_cast<std::int64_t>(i) < limit && i < transGenerals.size())
            if (platform::Node* made = card(transGenerals[i].get(), placed[i])) m_generals.push_back(made);
        if (i < transGeneralAs.size())
            if (platform::Node* made = card(transGeneralAs[i].get(), placed[i])) m_generalAs.push_back(made);
    }
}

// Sends the choice for the point of the stored answer and then closes the fight result without
// waiting for a reply.
void FightPlunder::Garrison(int keyEvent) {
    if (!response) return;
    com::varn::io::RequestFactory::SendNewPlunderRequest(static_cast<std::uint8_t>(keyEvent + kGarrisonBase),
                                                        response->User_id(), response->MapId(), {});
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    // The fight result has a screen id per mode, so the id is worked out for the current one
    // before its viewer is looked up.
    const int resultId = screens::inMode(screens::kFightResult, GameCache::IsIOSChkMode);
    if (auto* result = sm->getSceneViewer(resultId)) result->OnBack();
}

}  // namespace com::varn::pvp::plunder
