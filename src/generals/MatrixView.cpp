/*
 * Runs the formation screen, where generals are dragged between a list and a grid of cells. A
 * gesture changes the general's record, the cache and the cards at once, and then tells the server
 * through sendEmbattle. To make that reversible, a handler stores a snapshot of the cells in
 * m_change before touching anything, and sendEmbattle moves it into the m_pending queue. An answer
 * drops the oldest queue entry, while a refusal restores the oldest snapshot still queued. A cell
 * shows its own card built from a template, so the list keeps its cards and merely hides or wakes
 * them.
 */
#include "generals/MatrixView.h"

#include <algorithm>
#include <cmath>

#include "data/cache/GeneralManager.h"
#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "framework/EventHander.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "game/FunctionNotify.h"
#include "game/GeneralsListScript.h"
#include "game/TacticsWidgets.h"
#include "net/RequestFactory.h"
#include "platform/core/Log.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/generals/Embattle.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "protocol/rules/account/GeneralRecordRules.h"
#include "protocol/rules/generals/FormationRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
namespace rules = protocol::rules::generals;
using cache::general::GeneralManager;
using com::oru::core::EventFunType;
using com::oru::core::EventHander;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;
using com::varn::manager::Utils;

using com::oru::data::constText;

SceneManager* matrixViewManager() { return SceneManager::HasInstance() ? SceneManager::Instance() : nullptr; }

void show(platform::Component* c, bool on) {
    if (c) c->node().setActive(on);
}

using ::protocol::rules::account::FormationCell;
using ::protocol::rules::account::formationCell;

// The cell number stored in a general's record decides where he counts as standing, not the place
// his card is drawn. A general of an assist cell may be shown in the list and still be in
// formation.
bool onMainCell(std::uint8_t cell) { return formationCell(cell) == FormationCell::Grid; }
bool isAssistCell(std::uint8_t cell) { return formationCell(cell) == FormationCell::Assist; }
bool inFormation(std::uint8_t cell) { return onMainCell(cell) || isAssistCell(cell); }

// Generals of the cache on the main cells.
int cacheMainCount() {
    // Counts records, so it includes a general whose cell shows no card. GetMatrixPlayers counts
    // the cards on the grid instead, and the two may differ while the grid is being filled.
    int n = 0;
    for (const auto& item : GeneralManager::instance().AllGeneralList())
        if (item && item->Response && onMainCell(item->Response->Cell())) ++n;
    return n;
}

platform::ComponentRef<MatrixViewScript>& instanceRef() {
    static platform::ComponentRef<MatrixViewScript> instance;
    return instance;
}

}  // namespace

// ---- a cell ----

MatrixViewScript* MatrixItemViewScript::ParentViewer() const { return static_cast<MatrixViewScript*>(m_parent.get()); }

// ParentViewer casts m_parent back without a check, so nothing but a MatrixViewScript may be
// stored there.
void MatrixItemViewScript::setParentViewer(MatrixViewScript* screen) { m_parent = screen; }

platform::ui::UICheckbox* MatrixItemViewScript::checkBox() const { return node().getComponent<platform::ui::UICheckbox>(); }

platform::ui::BoxCollider* MatrixItemViewScript::collider() const { return node().getComponent<platform::ui::BoxCollider>(); }

void MatrixItemViewScript::showLockLabel(bool on) { show(labelLock.get(), on); }

// Reads the parent screen and m_cell for the label text, so both must be set before a cell is
// locked. Safe to repeat: it runs again for each cell whenever a new cell list arrives.
void MatrixItemViewScript::setIsLock(bool locked) {
    m_isLock = locked;
    show(spriteLock.get(), locked);
    if (auto* box = checkBox()) box->setEnabled(!locked);
    if (!locked) {
        showLockLabel(false);
        return;
    }
    // A card covers the label, so the label shows only on an empty cell. The text is still set
    // below, because clearing the card later turns the label on without writing it.
    showLockLabel(!m_card);
    if (auto* label = labelLock.get()) {
        const MatrixViewScript* screen = ParentViewer();
        label->setText(rules::lockedCellText(screen ? screen->embattleListResponse().get() : nullptr, m_cell));
    }
}

// Null empties the cell. Otherwise the cell takes the record of the given card, not the card
// itself: it fills a card of its own, made on first use and reused afterwards. The given card
// keeps its place and its owner.
void MatrixItemViewScript::setGeneralListItemViewer(GeneralListItemViewScript* given) {
    const std::shared_ptr<messages::GeneralResponse> general = given ? given->Response() : nullptr;
    if (!given) {
        if (GeneralListItemViewScript* card = m_card.get()) {
            // The collider was switched off when the card was made, so an emptied cell needs it
            // back to receive drops and clicks.
            if (auto* c = collider()) c->setEnabled(true);
            card->node().setActive(false);
            card->node().destroy();
        }
        m_card = {};
        showLockLabel(m_isLock);
        return;
    }
    GeneralListItemViewScript* card = m_card.get();
    if (!card) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        platform::Node* made = tmpl ? Utils::getInst(tmpl, &node()) : nullptr;
        card = made ? made->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
        if (!card) {
            // On this path m_card stays empty and the record keeps its cell, so callers have to
            // check GeneralListItemViewer for null after placing.
            platform::Log::warning("formation: card template " + std::to_string(kCardTemplate) + " holds no general card");
            if (made) made->destroy();
            return;
        }
        m_card = platform::ComponentRef<GeneralListItemViewScript>(card);
        if (auto* c = collider()) c->setEnabled(false);
    } else {
        card->Back();
    }
    MatrixViewScript* screen = ParentViewer();
    if (screen) card->setEventReceiver(&screen->node());
    // The card joins the same radio group as the cells' own checkboxes, which _OnStart roots at
    // the screen node too, so picking a card and picking a cell exclude each other.
    if (auto* box = card->checkBox()) box->radioButtonRoot = platform::NodeRef(screen ? &screen->node() : &node());
    // Writes into the record that the list card and other holders share. After this line
    // general->Cell() gives the new cell, so a caller that needs the old one must read it or clear
    // that cell beforehand.
    if (general) general->setCell(m_cell);
    card->setResponse(general);
    card->setIsInBuZhenScene(true);
    card->setFunctionName("OnActivateGeneral");
    showLockLabel(false);
}

void MatrixItemViewScript::SetHightLight(bool on) {
    if (auto* s = spriteCell.get()) s->setSpriteName(on ? kCellSpriteHighLight : kCellSprite);
}

void MatrixItemViewScript::doDrop(com::varn::manager::DraggableItem* dragItem) {
    MatrixViewScript* screen = ParentViewer();
    auto* card = dynamic_cast<GeneralListItemViewScript*>(dragItem);
    if (screen && card) screen->dropOnCell(*this, *card);
}

void MatrixItemViewScript::OnClick() {
    // Only a locked cell reacts, and just once per lockTime: the flag and the disabled collider
    // hold off further clicks, so a double click sends one request to open the cell. EnableClick
    // ends the pause.
    if (!m_isLock || m_clickLocked) return;
    m_clickLocked = true;
    if (auto* c = collider()) c->setEnabled(false);
    if (MatrixViewScript* screen = ParentViewer()) screen->sendEmbattle(0, m_cell, MatrixViewScript::kOpenCell);
    ExecuteAction([this] { EnableClick(); }, lockTime);
}

void MatrixItemViewScript::EnableClick() {
    m_clickLocked = false;
    // A cell holding a card takes its drops on the card.
    if (auto* c = collider(); c && !m_card) c->setEnabled(true);
}

void MatrixItemViewScript::ExecuteAction(std::function<void()> action, float seconds) {
    invoke("ExecuteAction", seconds, std::move(action));
}

void MatrixItemViewScript::OnActivateMaxtrix(bool checked) {
    // Unchecking is dropped here, since picking another cell of the group also unchecks this one
    // and would otherwise be forwarded as a choice.
    if (!checked || m_isLock) return;
    if (platform::Node* receiver = m_eventReceiver.get()) receiver->sendMessage(m_functionName, platform::Arg(this));
}

void MatrixItemViewScript::AddZhuMatrix() {
    if (MatrixViewScript* screen = ParentViewer()) screen->sendEmbattle(0, m_cell, MatrixViewScript::kRaiseChance);
}

// ---- the screen ----

MatrixViewScript* MatrixViewScript::Instance() { return instanceRef().get(); }

void MatrixViewScript::awake() {
    SceneViewer::awake();
    // Registered in awake rather than _OnStart, so that Instance() already finds the screen when
    // other components start.
    instanceRef() = platform::ComponentRef<MatrixViewScript>(this);
}

GeneralsListScript* MatrixViewScript::GeneralList() const { return GetComponentView<GeneralsListScript>(); }

MatrixItemViewScript* MatrixViewScript::cellAt(std::uint8_t cell) const {
    return cell < matrix.size() ? matrix[cell].get() : nullptr;
}

void MatrixViewScript::_OnEable() {
    SceneViewer::_OnEable();
    // Enabling can happen more than once, but the handler must be registered once, because
    // _OnDestroy removes a single registration. The handler holds a component reference instead of
    // a bare pointer and does nothing when the screen is gone.
    if (!m_packageCloseSet) {
        m_packageCloseSet = true;
        const platform::ComponentRef<MatrixViewScript> self(this);
        m_packageClose = EventHander::RegisterVoidFun(EventFunType::PackageCloseOtherWnd, [self] {
            if (auto* s = self.get()) s->OnClose();
        });
    }
}

void MatrixViewScript::_OnStart() {
    EventHander::RunVoidFun(EventFunType::IntensifyCloseOtherWnd);
    cache::PlayerManager::instance().Regist(cache::Property::initiative, this, true);
    m_registered = true;
    setCurrentGeneral(nullptr);
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        MatrixItemViewScript* cell = matrix[i].get();
        if (!cell) continue;
        // The parent and the cell number come before setIsLock, which uses both for the text of a
        // locked cell.
        cell->setParentViewer(this);
        cell->setEventReceiver(&node());
        cell->setFunctionName("OnActivateMatrix");
        cell->setCell(static_cast<std::uint8_t>(i));
        cell->setIsLock(isLock(static_cast<std::uint8_t>(i)));
        if (auto* box = cell->checkBox()) {
            // Two hops with two spellings: the checkbox calls OnActivateMaxtrix on the cell, which
            // filters the event and then sends OnActivateMatrix, the name set above, to the
            // screen. Joining the two names would break the chain.
            box->eventReceiver = cell->node().ref();
            box->functionName = "OnActivateMaxtrix";
            box->Set(false, false);
            box->radioButtonRoot = node().ref();
        }
    }
    // Asks for the state of the cells. No snapshot is set at this point, so the request queues an
    // empty entry that only keeps the count of answers right.
    sendEmbattle(0, 0, kAskCells);
    if (auto* sm = matrixViewManager())
        if (auto* exclusive = sm->getSceneViewer(screens::kExclusiveLevel)) exclusive->OnBack();
}

void MatrixViewScript::OnBack() {
    // Cleared only while it still points here, so a newer screen that registered itself in awake
    // is not wiped out by the closing of an older one.
    if (instanceRef().get() == this) instanceRef() = {};
    SceneViewer::OnBack();
}

void MatrixViewScript::_OnDestroy() {
    if (m_registered) cache::PlayerManager::instance().Unregist(cache::Property::initiative, this);
    m_registered = false;
    if (m_packageCloseSet) EventHander::RemoveVoidFun(EventFunType::PackageCloseOtherWnd, m_packageClose);
    m_packageCloseSet = false;
    EventHander::ClearVoidFun(EventFunType::IntensifyCloseOtherWnd, false);
    if (instanceRef().get() == this) instanceRef() = {};
    SceneViewer::_OnDestroy();
}

void MatrixViewScript::UpdatePlayerProperty(cache::Property p, const cache::PropertyValue& value) {
    if (p != cache::Property::initiative || !labelXG) return;
    labelXG->setText(std::to_string(cache::PropertyAsInt64(&value)));
}

bool MatrixViewScript::isLock(std::uint8_t site) const { return !rules::isCellOpen(m_embattle.get(), site); }

// Expects answers in the order of the requests, one queue entry each. A request sent without going
// through sendEmbattle would shift the pairing and drop the wrong snapshot.
void MatrixViewScript::setEmbattleListResponse(std::shared_ptr<messages::EmbattleListResponse> response) {
    // The answer to the oldest request still waiting: that change stands.
    if (!m_pending.empty()) m_pending.pop_front();
    m_embattle = std::move(response);
    for (auto& ref : matrix)
        if (MatrixItemViewScript* cell = ref.get()) cell->setIsLock(isLock(cell->Cell()));
}

// Undoes the optimistic changes after a refusal. With the queue holding an empty entry, S1 and S2,
// S1 is restored: it was taken before both changes, so the change behind S2 is undone as well.
void MatrixViewScript::refuseChange() {
    if (m_pending.empty()) return;
    // Every change since the oldest one still waiting is undone from the cells before it.
    std::optional<Snapshot> before;
    for (const auto& entry : m_pending)
        if (entry) {
            before = entry;
            break;
        }
    // Cleared before the new request below, which has to start the queue afresh with its own empty
    // entry.
    m_pending.clear();
    // Only requests without a local change were waiting, such as opening a cell, so there is
    // nothing to put back.
    if (!before) return;
    for (const auto& [id, cell] : *before) GeneralManager::instance().updateGeneralCell(id, cell);
    redrawFromCache();
    sendEmbattle(0, 0, kAskCells);
}

MatrixViewScript::Snapshot MatrixViewScript::snapshot() {
    Snapshot out;
    // Copies ids and cell numbers by value. Keeping the record pointers would be useless here, as
    // the records themselves are changed by the move that follows.
    for (const auto& item : GeneralManager::instance().AllGeneralList())
        if (item && item->Response) out.emplace_back(item->Response->General_id(), item->Response->Cell());
    return out;
}

void MatrixViewScript::sendEmbattle(std::int32_t generalId, std::uint8_t site, std::uint8_t type) {
    // Each request adds an entry, empty when no change preceded it. Moving from an optional leaves
    // it engaged, so the reset after it is needed to keep a spent snapshot from being attached to
    // the next request.
    m_pending.push_back(std::move(m_change));
    m_change.reset();
    RequestFactory::GetPlayerEmbattleRequest(generalId, site, type);
}

void MatrixViewScript::ResetHightLight() {
    for (auto& ref : matrix)
        if (MatrixItemViewScript* cell = ref.get()) cell->SetHightLight(false);
    if (GeneralsListScript* list = GeneralList()) list->SetHightLight(false);
}

void MatrixViewScript::OnCardDragMove(GeneralListItemViewScript* card) {
    if (!card) return;
    const platform::Vec3 at = card->node().position();
    GeneralsListScript* list = GeneralList();
    // Takes the first unlocked cell within reach in grid order, not the nearest one. The list is
    // considered only when no cell matches, and then by horizontal distance alone, so the card's
    // height does not matter.
    for (auto& ref : matrix) {
        MatrixItemViewScript* cell = ref.get();
        if (!cell || cell->IsLock() || (cell->node().position() - at).length() > kCellReach) continue;
        for (auto& other : matrix)
            if (MatrixItemViewScript* c = other.get()) c->SetHightLight(c == cell);
        if (list) list->SetHightLight(false);
        return;
    }
    if (!list) return;
    const platform::ui::Sprite* mark = list->spriteHightLight.get();
    list->SetHightLight(mark && std::fabs(mark->node().position().x - at.x) < kListReach);
}

int MatrixViewScript::GetMatrixPlayers() const {
    int n = 0;
    // Counts cards that stand on main cells and hold a record. The rules that keep at least one
    // general on the main cells rest on this number.
    for (auto& ref : matrix) {
        const MatrixItemViewScript* cell = ref.get();
        const GeneralListItemViewScript* card = cell ? cell->GeneralListItemViewer() : nullptr;
        if (cell && onMainCell(cell->Cell()) && card && card->Response()) ++n;
    }
    return n;
}

void MatrixViewScript::tip(const std::string& value) { AddViewTip2(kTipTemplate, &node(), value); }

void MatrixViewScript::globalTip(const std::string& value) {
    if (auto* sm = matrixViewManager()) sm->AddTips(value);
}

void MatrixViewScript::guideHook() {
    for (auto& ref : matrix)
        if (MatrixItemViewScript* cell = ref.get())
            if (auto* hook = cell->node().getComponent<com::varn::manager::guide::FunctionNotify>()) {
                hook->CallbackNotify();
                return;
            }
}

void MatrixViewScript::clearCell(std::uint8_t cell) {
    if (MatrixItemViewScript* c = cellAt(cell)) c->setGeneralListItemViewer(nullptr);
}

// The common last step of every move on the grid: the cell's card, the record and the cache all
// get the new cell. It sends nothing, so the caller decides whether the server hears of it.
void MatrixViewScript::placeCard(GeneralListItemViewScript& card, MatrixItemViewScript& cell) {
    const GeneralPtr general = card.Response();
    if (!general) return;
    cell.setGeneralListItemViewer(&card);
    if (GeneralListItemViewScript* own = cell.GeneralListItemViewer()) own->setShowSpecialty(m_showSpecialty);
    GeneralManager::instance().updateGeneralCell(general->General_id(), cell.Cell());
}

void MatrixViewScript::dropOnCell(MatrixItemViewScript& cell, GeneralListItemViewScript& card) {
    guideHook();
    const GeneralPtr general = card.Response();
    if (!general) return;
    // Taken before any branch can alter a cell. A branch that sends a request consumes it.
    m_change = snapshot();
    if (cell.IsLock()) {
        card.Back();
    } else if (onMainCell(general->Cell()) && GetMatrixPlayers() <= 1 && isAssistCell(cell.Cell())) {
        // Moving the last general of the main cells to an assist cell would leave the main cells
        // empty, so the card goes back.
        card.Back();
        tip(constText(kTooFewTextId));
    } else if (inFormation(general->Cell())) {
        // Chosen by the record, so a general of an assist cell dragged from the list also takes
        // this path and is moved, not added.
        PutGeneralFromMatrixToMatrix(card, cell);
    } else if (!cell.GeneralListItemViewer()) {
        PutGeneralFromListToMatrix(card, cell);
    }
    // Drops a snapshot that no request took. Left in place, it would travel with the next
    // unrelated request, and a refusal of that one would set the generals back to an outdated
    // state.
    m_change.reset();
}

void MatrixViewScript::PutGeneralFromListToMatrix(GeneralListItemViewScript& card, MatrixItemViewScript& cell) {
    ResetHightLight();
    const GeneralPtr general = card.Response();
    if (!general) return;
    // The cap applies only when the number on the main cells would grow. An occupied cell passes,
    // since the newcomer replaces the general shown there and the count stays the same.
    if (cacheMainCount() >= kMaxMainGenerals && !cell.GeneralListItemViewer() && onMainCell(cell.Cell())) {
        card.Back();
        globalTip(constText(kTooManyTextId));
        return;
    }
    GeneralsListScript* list = GeneralList();
    if (GeneralListItemViewScript* shown = cell.GeneralListItemViewer()) {
        const GeneralPtr displaced = shown->Response();
        cell.setGeneralListItemViewer(nullptr);
        if (displaced) {
            // The displaced general leaves the formation locally and wakes in the list. The
            // request sent further down names only the newcomer.
            GeneralManager::instance().updateGeneralCell(displaced->General_id(), rules::kNoCell);
            displaced->setCell(rules::kNoCell);
            if (list) list->Wake(displaced->General_id());
        }
    }
    placeCard(card, cell);
    sendEmbattle(general->General_id(), cell.Cell(), rules::placeOperation(cell.Cell()));
    if (list) list->Hide(general->General_id());
    refreshSpecialty();
}

void MatrixViewScript::PutGeneralFromMatrixToMatrix(GeneralListItemViewScript& card, MatrixItemViewScript& cell) {
    ResetHightLight();
    const GeneralPtr general = card.Response();
    if (!general) return;
    // The moving general is not counted against himself. With a cap of N and N generals on the
    // main cells, one of them leaves N - 1 others and may move, while one coming from an assist
    // cell meets N others and is refused.
    const int others = cacheMainCount() - (onMainCell(general->Cell()) ? 1 : 0);
    if (others > kMaxMainGenerals - 1) {
        card.Back();
        globalTip(constText(kTooManyTextId));
        return;
    }
    if (cell.GeneralListItemViewer()) return;
    // Has to run before placeCard, which overwrites the cell number in the record; afterwards the
    // old cell could no longer be found from it.
    clearCell(general->Cell());
    cell.setGeneralListItemViewer(nullptr);
    GeneralListItemViewScript* shown = nullptr;
    if (GeneralsListScript* list = GeneralList()) shown = list->findGeneralListItem(general->General_id());
    // The dragged card went with its cell: the list card carries the general's record.
    if (shown && shown->Response()) {
        placeCard(*shown, cell);
    } else {
        card.setResponse(general);
        placeCard(card, cell);
    }
    sendEmbattle(general->General_id(), cell.Cell(), rules::placeOperation(cell.Cell()));
    refreshSpecialty();
}

// Handles a card dropped on another card, the first of the pair being the dragged one. Whether
// each general is in formation selects the case: both outside changes nothing, one inside becomes
// a removal or a replacement, and both inside is a swap. The same record on both sides is ignored.
void MatrixViewScript::ReplaceGeneral(std::shared_ptr<GeneralCardPair> pair) {
    ResetHightLight();
    guideHook();
    if (!pair) return;
    GeneralListItemViewScript* dragged = (*pair)[0].get();
    GeneralListItemViewScript* target = (*pair)[1].get();
    if (!dragged || !target || !dragged->Response() || !target->Response()) return;
    const GeneralPtr a = dragged->Response();
    const GeneralPtr b = target->Response();
    const bool aIn = inFormation(a->Cell());
    const bool bIn = inFormation(b->Cell());
    m_change = snapshot();
    if (!aIn && !bIn) {
        dragged->Back();
    } else if (aIn && !bIn) {
        PutGeneralFromMatrixToList(*dragged);
    } else if (!aIn && bIn) {
        if (MatrixItemViewScript* cell = cellAt(b->Cell())) PutGeneralFromListToMatrix(*dragged, *cell);
    } else if (a != b) {
        // A swap: B goes to A's cell and A to B's. The server hears only of B at A's old cell and
        // moves A itself; a second request would be read as a move of its own.
        const std::uint8_t cellA = a->Cell();
        const std::uint8_t cellB = b->Cell();
        MatrixItemViewScript* at = cellAt(cellA);
        MatrixItemViewScript* bt = cellAt(cellB);
        GeneralsListScript* list = GeneralList();
        auto listCard = [list](const GeneralPtr& g) {
            GeneralListItemViewScript* c = list ? list->findGeneralListItem(g->General_id()) : nullptr;
            return c && c->Response() ? c : nullptr;
        };
        GeneralListItemViewScript* cardB = listCard(b);
        GeneralListItemViewScript* cardA = listCard(a);
        // All four parts are checked before anything is cleared, so a swap happens whole or not at
        // all. The list cards serve as sources because clearing a cell destroys the card shown in
        // it.
        if (at && bt && cardA && cardB) {
            at->setGeneralListItemViewer(nullptr);
            placeCard(*cardB, *at);
            // Takes the snapshot made before the swap, so a refusal restores A as well, although A
            // is moved only after this call and has no request of his own.
            sendEmbattle(b->General_id(), cellA, rules::placeOperation(cellA));
            bt->setGeneralListItemViewer(nullptr);
            placeCard(*cardA, *bt);
        } else {
            dragged->Back();
        }
        refreshSpecialty();
    }
    m_change.reset();
}

void MatrixViewScript::takeOut(const GeneralPtr& general) {
    // The old cell is read from the record, so it must be cleared before the record is set to
    // kNoCell.
    clearCell(general->Cell());
    GeneralManager::instance().updateGeneralCell(general->General_id(), rules::kNoCell);
    general->setCell(rules::kNoCell);
    sendEmbattle(general->General_id(), rules::kNoCell, rules::placeOperation(rules::kNoCell));
    if (GeneralsListScript* list = GeneralList()) list->Wake(general->General_id());
}

void MatrixViewScript::PutGeneralFromMatrixToList(GeneralListItemViewScript& card) {
    ResetHightLight();
    const GeneralPtr general = card.Response();
    if (!general) return;
    // The last general on the main cells may not leave, but one on an assist cell may go at any
    // time.
    if (GetMatrixPlayers() <= 1 && onMainCell(general->Cell())) {
        tip(constText(kTooFewTextId));
        return;
    }
    takeOut(general);
    refreshSpecialty();
}

void MatrixViewScript::SetGeneralToList(GeneralListItemViewScript* card) {
    if (!card || !card->Response() || !inFormation(card->Response()->Cell())) return;
    m_change = snapshot();
    // OnFloor reports false when it refused the removal, and the card then returns to its place.
    if (!OnFloor(card->Response())) card->Back();
    m_change.reset();
    refreshSpecialty();
}

bool MatrixViewScript::OnFloor(const GeneralPtr& general) {
    if (!general) return false;
    if (GetMatrixPlayers() < 2) {
        tip(constText(kTooFewTextId));
        return false;
    }
    if (!inFormation(general->Cell())) return false;
    takeOut(general);
    // Stays after takeOut: OnFloorButton passes m_currentGeneral itself by reference, and this
    // call empties it, which makes general null too.
    setCurrentGeneral(nullptr);
    return true;
}

void MatrixViewScript::OnFloorButton() {
    m_change = snapshot();
    OnFloor(m_currentGeneral);
    m_change.reset();
    refreshSpecialty();
}

void MatrixViewScript::OnArrage() {
    // A copy of the pointer, so the record stays reachable after the branches below clear
    // m_currentGeneral.
    const GeneralPtr general = m_currentGeneral;
    if (!general) return;
    const std::uint8_t cell = general->Cell();
    m_change = snapshot();
    if (onMainCell(cell)) {
        OnFloor(general);
    } else if (inFormation(cell)) {
        // Skips OnFloor on purpose of the rule: its minimum of two guards the main cells, and
        // removing an assist general does not lower that number.
        takeOut(general);
        setCurrentGeneral(nullptr);
    } else {
        // A general outside the formation is dismissed; the screen changes nothing.
        RequestFactory::GetGeneralsOperation(general->General_id(), false);
    }
    m_change.reset();
    refreshSpecialty();
}

void MatrixViewScript::OnGeneralAttribute() {
    auto* sm = matrixViewManager();
    if (!sm) return;
    if (!m_currentGeneral) {
        sm->AddTips(kNoGeneralTip);
        return;
    }
    // The scene is loaded first, as its viewer is looked up right afterwards to receive the
    // general.
    sm->loadScene(screens::kGeneralAttribute);
    if (auto* view = dynamic_cast<com::varn::manager::targets::IGeneralAttributeView*>(sm->getSceneViewer(screens::kGeneralAttribute)))
        view->setResponse(m_currentGeneral);
}

// Cards made during a move start without the current setting, so the move handlers end with this
// call. It touches the main cells only, whereas the toggle below updates the card of any cell.
void MatrixViewScript::refreshSpecialty() {
    for (auto& ref : matrix)
        if (MatrixItemViewScript* cell = ref.get())
            if (GeneralListItemViewScript* card = cell->GeneralListItemViewer())
                if (card->Response() && onMainCell(card->Response()->Cell())) card->setShowSpecialty(m_showSpecialty);
}

void MatrixViewScript::OnShowSpecialty() {
    m_showSpecialty = !m_showSpecialty;
    if (labelSpecialtyButtonName)
        labelSpecialtyButtonName->setText(constText(m_showSpecialty ? kSpecialtyOnTextId : kSpecialtyOffTextId));
    for (auto& ref : matrix)
        if (MatrixItemViewScript* cell = ref.get())
            if (GeneralListItemViewScript* card = cell->GeneralListItemViewer()) card->setShowSpecialty(m_showSpecialty);
}

// The one place that fills the detail area. Null empties the labels and hides the action button,
// so callers can pass the result of a lookup unchecked.
void MatrixViewScript::setCurrentGeneral(GeneralPtr general) {
    m_currentGeneral = std::move(general);
    if (auto* tactics = tacticsViewer.get()) tactics->setResponse(m_currentGeneral);
    if (!m_currentGeneral) {
        if (platform::Node* b = objButtonArrage.get()) b->setActive(false);
        if (labelGeneralName) labelGeneralName->setText("");
        if (labelGeneralLv) labelGeneralLv->setText("");
        return;
    }
    const auto& g = *m_currentGeneral;
    if (labelGeneralName) {
        // Markup goes off before the text is set, so a general's name is displayed literally.
        labelGeneralName->markup = false;
        labelGeneralName->setText(g.Name().value_or(""));
        labelGeneralName->setColor(com::varn::manager::Color_::GetTraitColor(g.General_type()));
    }
    if (labelGeneralLv)
        labelGeneralLv->setText(platform::lang::formatComposite(constText(kLevelTextId), {std::to_string(g.Level())}));
    if (platform::Node* b = objButtonArrage.get()) b->setActive(true);
    // Must agree with OnArrage, which takes a general in formation out and dismisses one outside
    // it. The label is written only here, so a changed cell shows after the general is set again.
    if (labelArrage) labelArrage->setText(constText(inFormation(g.Cell()) ? kTakeOutTextId : kDismissTextId));
}

void MatrixViewScript::OnActivateMatrix(MatrixItemViewScript* cell) {
    GeneralListItemViewScript* card = cell ? cell->GeneralListItemViewer() : nullptr;
    setCurrentGeneral(card ? card->Response() : nullptr);
}

void MatrixViewScript::OnActivateGeneral(GeneralPtr general) { setCurrentGeneral(std::move(general)); }

void MatrixViewScript::UpdateGeneralList(std::shared_ptr<std::vector<CardRef>> cards) {
    if (!cards) return;
    GeneralsListScript* list = GeneralList();
    // The generals of the main cells go back to their cells; those of the assist cells stay in
    // the list.
    for (const auto& ref : *cards) {
        GeneralListItemViewScript* card = ref.get();
        const GeneralPtr general = card ? card->Response() : nullptr;
        if (!general || !onMainCell(general->Cell())) continue;
        MatrixItemViewScript* cell = cellAt(general->Cell());
        if (!cell) continue;
        // Emptied first so that the cell builds a fresh card. No request follows, as this only
        // draws the cells the records already name.
        cell->setGeneralListItemViewer(nullptr);
        placeCard(*card, *cell);
        if (list) list->Hide(general->General_id());
    }
    refreshSpecialty();
}

// Rebuilds the grid and the list from the cache without sending anything. Used after a refusal and
// when a record no longer matches the grid.
void MatrixViewScript::redrawFromCache() {
    GeneralsListScript* list = GeneralList();
    // As the screen opens: the generals of the main cells stand in their cells, every other
    // general (those of the assist cells too) in the list.
    std::vector<GeneralPtr> byCell(matrix.size());
    std::vector<GeneralPtr> outside;
    for (const auto& item : GeneralManager::instance().AllGeneralList()) {
        if (!item || !item->Response) continue;
        const std::uint8_t c = item->Response->Cell();
        // The first general found for a cell gets it. A second one with the same number, or a
        // number beyond the grid, goes to the outside list.
        if (onMainCell(c) && c < byCell.size() && !byCell[c])
            byCell[c] = item->Response;
        else
            outside.push_back(item->Response);
    }
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        MatrixItemViewScript* cell = matrix[i].get();
        if (!cell) continue;
        const GeneralListItemViewScript* shown = cell->GeneralListItemViewer();
        const GeneralPtr want = byCell[i];
        if (shown && want && shown->Response() && shown->Response()->General_id() == want->General_id()) {
            // The right general is already shown, so his card stays and only takes the cache's
            // record, which may be a newer object with the same id.
            cell->GeneralListItemViewer()->setResponse(want);
            continue;
        }
        cell->setGeneralListItemViewer(nullptr);
        if (!want) continue;
        GeneralListItemViewScript* card = list ? list->findGeneralListItem(want->General_id()) : nullptr;
        // Without a list card there is no source to fill the cell from, so it stays empty. This
        // also covers a missing list, which makes the later call on list valid.
        if (!card) continue;
        card->setResponse(want);
        cell->setGeneralListItemViewer(card);
        if (GeneralListItemViewScript* own = cell->GeneralListItemViewer()) own->setShowSpecialty(m_showSpecialty);
        list->Hide(want->General_id());
    }
    for (const auto& g : outside) {
        // A second general on a main cell is out of the formation.
        if (onMainCell(g->Cell())) g->setCell(rules::kNoCell);
        if (list) list->Wake(g->General_id());
    }
    refreshSpecialty();
    // Fetched again by id, since the selected record may have been replaced in the cache. It also
    // rewrites the action label for the cell he now has, and clears the details if he is gone.
    if (m_currentGeneral) setCurrentGeneral(GeneralManager::instance().GetGeneralById(m_currentGeneral->General_id()));
}

void MatrixViewScript::UpdateGeneral(std::shared_ptr<cache::general::GeneralItem> item) {
    if (!item || !item->Response) return;
    const GeneralPtr& general = item->Response;
    // Where the grid shows the general, against where the server's record puts it.
    MatrixItemViewScript* shownAt = nullptr;
    for (auto& ref : matrix)
        if (MatrixItemViewScript* cell = ref.get())
            if (const auto* card = cell->GeneralListItemViewer();
                card && card->Response() && card->Response()->General_id() == general->General_id())
                shownAt = cell;
    const std::uint8_t want = general->Cell();
    if (shownAt && shownAt->Cell() == want) {
        shownAt->GeneralListItemViewer()->setResponse(general);
        return;
    }
    // A listed general whose record keeps him off the main cells stays in the list, as the
    // generals of the assist cells do when the screen opens.
    if (!shownAt && !onMainCell(want)) return;
    // The whole grid is redrawn rather than one cell, because the cell he moves to may show
    // another general. The drawing reads the cache, not item.
    redrawFromCache();
}

void MatrixViewScript::OnDeleteGeneral(GeneralPtr general) {
    if (!general || !m_currentGeneral) return;
    // Compared by instance id and not by pointer, as the deleted general may arrive as a different
    // record object.
    if (m_currentGeneral->General_instance_id() != general->General_instance_id()) return;
    m_currentGeneral.reset();
    if (auto* tactics = tacticsViewer.get()) tactics->setResponse(nullptr);
    if (platform::Node* b = objButtonArrage.get()) b->setActive(false);
}

}  // namespace com::varn::generals
