/*
 * Shows a general's worn ordnance beside the bag and decides what each drag and drop means. Server
 * replies fill the cells through makeView, which links a cell and its piece view both ways, and
 * delete replies undo that link. Choosing a general sets currentGeneral, which the lock of the
 * exclusive cell and drops on the body depend on, and requests that general's pieces. A drop ends
 * in a tip, a move request or a synthesis question. Cells must be collected and the piece template
 * loaded before the first reply can be shown.
 */
#include "items/WeiPaiPackageViewScript.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/RuleManager.h"
#include "framework/Color_.h"
#include "framework/Param.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "framework/targets/GeneralsTargets.h"
#include "items/ExclusiveOrdnanceViewScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/items/OrdnanceBag.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::items {

namespace {

using data::cache::Property;
using messages::OrdnanceBagResponse;
using messages::OrdnanceDetailResponse;

using com::oru::data::constFormat;
using com::oru::data::constText;

// This and the next helpers accept a null piece or a missing detail and fall back to trait 0, an
// empty name, no kinds and level 0, so the drop rules can call them unchecked.
const OrdnanceDetailResponse* detailOf(const OrdnanceBagResponse* p) { return p ? p->OrdnanceDetail().get() : nullptr; }
std::uint8_t traitOf(const OrdnanceBagResponse* p) {
    const auto* d = detailOf(p);
    return d ? d->Trait() : 0;
}
std::string nameOf(const OrdnanceBagResponse* p) {
    const auto* d = detailOf(p);
    return d ? d->Name().value_or("") : "";
}
std::size_t kindsOf(const OrdnanceBagResponse* p) {
    const auto* d = detailOf(p);
    return d && d->AttributeMap() ? d->AttributeMap()->size() : 0;
}
int levelOf(const OrdnanceBagResponse* p) {
    const auto* d = detailOf(p);
    return d ? d->Level() : 0;
}
// A piece without a list of generals belongs to none, so the answer is false.
bool inList(const OrdnanceBagResponse* p, std::int32_t general) {
    const auto* d = detailOf(p);
    if (!d || !d->Exclusive_general()) return false;
    const auto& list = *d->Exclusive_general();
    return std::find(list.begin(), list.end(), general) != list.end();
}
std::string colour(const OrdnanceBagResponse* p) {
    return manager::Utils::ColorToStringBy16(manager::Color_::GetTraitColor(traitOf(p)));
}

void weiPaiPackageViewScriptHideAndDestroy(platform::Node& n) {
    // Hidden first, so the old view is out of sight even if its destruction takes effect later.
    n.setActive(false);
    n.destroy();
}

}  // namespace

// ---- life cycle ----

void WeiPaiPackageViewScript::_OnStart() {
    SceneViewer::_OnStart();
    auto* sm = manager::SceneManager::Instance();
    if (sm) {
        // An open formation screen is closed before this one takes over.
        if (auto* formation = sm->getSceneViewer(screens::kMatrix)) formation->OnBack();
    }
    data::cache::PlayerManager::instance().Regist(Property::ordnance_fragments, this, true);
    // Remembers the registration, so that enabling and disabling the screen keeps Regist and
    // Unregist in pairs.
    m_registered = true;
    collect(tranBody.get(), itemsInBody);
    collect(tranPackage.get(), itemsInPackage);
    prfabes = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(manager::Param::WEIPAI_ITEM_PACKAGE);
    // Sent last: the reply needs the collected cells to place a piece and the template to draw it.
    io::RequestFactory::SendPlayerOrdnanceBagRequest(0, 0);
}

void WeiPaiPackageViewScript::_OnEable() {
    // The loaded template below tells that _OnStart has run. If the screen is enabled before that,
    // nothing is registered here and _OnStart does it, so the player is not registered twice.
    SceneViewer::_OnEable();
    // Shown again after it was hidden: the fragments follow the player again.
    if (prfabes && !m_registered) {
        data::cache::PlayerManager::instance().Regist(Property::ordnance_fragments, this, true);
        m_registered = true;
    }
}

void WeiPaiPackageViewScript::_OnDisable() {
    SceneViewer::_OnDisable();
    if (m_registered) data::cache::PlayerManager::instance().Unregist(Property::ordnance_fragments, this);
    m_registered = false;
}

void WeiPaiPackageViewScript::collect(platform::Node* parent, std::vector<platform::ComponentRef<WeiPaiItemCellScript>>& cells) {
    cells.clear();
    if (!parent) return;
    std::vector<WeiPaiItemCellScript*> found;
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        if (auto* c = parent->child(i)->getComponent<WeiPaiItemCellScript>()) found.push_back(c);
    // cellOf takes a position in this order as the server's index, so the node names must sort as
    // text in index order. Text order puts "10" before "2", so numbers in the names need equal
    // width.
    std::sort(found.begin(), found.end(),
              [](const WeiPaiItemCellScript* a, const WeiPaiItemCellScript* b) { return a->node().name() < b->node().name(); });
    for (auto* c : found) {
        // Each cell gets a reference to this screen's node, its way back to the screen.
        c->ParentViewer = node().ref();
        cells.emplace_back(c);
    }
}

void WeiPaiPackageViewScript::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::ordnance_fragments && labelOrdnanceFragments)
        labelOrdnanceFragments->setText(std::to_string(data::cache::PropertyAsInt32(&value)));
}

// ---- cells ----

WeiPaiItemCellScript* WeiPaiPackageViewScript::cellOf(std::uint8_t containerType, std::int16_t index) const {
    // Any container other than the bag is looked up on the body.
    const auto& cells = containerType == ordnance::kBag ? itemsInPackage : itemsInBody;
    // The index comes from the server; one that is negative or beyond the collected cells gives
    // null, and the callers skip that piece.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(index)].get();
}

WeiPaiItemInfoScript* WeiPaiPackageViewScript::makeView(WeiPaiItemCellScript& cell, const PiecePtr& piece) {
    auto* view = manager::Utils::getInst<WeiPaiItemInfoScript>(prfabes, &cell.node());
    if (!view) return nullptr;
    // An occupied cell stops taking drops itself, so that a drop meets the piece lying in it.
    // DelWeiPaiByCell, removeFromCell and finishDrop turn the collider on again.
    cell.setCollider(false);
    // Cell and view must point at each other: the drop rules go from a dragged view to its cell
    // and from a cell to the view in it.
    view->setCell(&cell);
    cell.setDataViewer(view);
    view->parentViewer = node().ref();
    view->setResponse(piece);
    return view;
}

void WeiPaiPackageViewScript::DelWeiPaiByCell(WeiPaiItemCellScript& cell) {
    // Undoes makeView. On an empty cell it just clears the pointer and turns the collider on,
    // which is why ClearBody can run over all cells.
    if (WeiPaiItemInfoScript* view = cell.DataViewer()) weiPaiPackageViewScriptHideAndDestroy(view->node());
    cell.setDataViewer(nullptr);
    cell.setCollider(true);
}

void WeiPaiPackageViewScript::ClearBody() {
    for (auto& c : itemsInBody)
        if (c) DelWeiPaiByCell(*c);
}

bool WeiPaiPackageViewScript::exclusiveOpen() const {
    // Without a chosen general the exclusive cell counts as closed.
    return currentGeneral && currentGeneral->General_type() >= data::rule::RuleManager::instance().generalOrdnanceTrait;
}

void WeiPaiPackageViewScript::setResponse(std::shared_ptr<messages::PlayerOrdnanceBagResponse> value) {
    if (!value || !value->PlayerOrdnanceBag()) return;
    response = value;
    // Type 2 is a general's body, the same number that OnActivateGeneral sends in its request; any
    // other type is treated as the bag.
    const bool isBody = value->Type() == 2;
    if (isBody) {
        // A body list is complete for its general, so all cells are emptied and their locks set
        // again. A bag list replaces just the cells it names.
        ClearBody();
        for (std::size_t i = 0; i < itemsInBody.size(); ++i) {
            WeiPaiItemCellScript* c = itemsInBody[i].get();
            if (!c) continue;
            // The exclusive cell keeps the lock of the general's trait.
            if (c->IsExclusive)
                c->setIsLock(!exclusiveOpen());
            else
                c->setIsLock(static_cast<std::int32_t>(i) >= value->Size());
        }
    }
    for (const auto& piece : *value->PlayerOrdnanceBag()) {
        if (!piece) continue;
        WeiPaiItemCellScript* c = cellOf(isBody ? ordnance::kBody : ordnance::kBag, piece->Index());
        if (!c) continue;
        // A cell holds one view: a second list replaces what it showed.
        if (WeiPaiItemInfoScript* old = c->DataViewer()) weiPaiPackageViewScriptHideAndDestroy(old->node());
        // Cleared before makeView, so the cell does not keep pointing at the old view if no new
        // one can be made.
        c->setDataViewer(nullptr);
        makeView(*c, piece);
        // The effect marks an exclusive cell that is open and empty, so a piece arriving there
        // turns it off.
        if (isBody && piece->Index() == ordnance::kExclusiveIndex)
            if (platform::Node* eff = spriteZhuanShuEff.get()) eff->setActive(false);
    }
}

void WeiPaiPackageViewScript::OnActivateGeneralRow(generals::GeneralCore* row) {
    if (row) OnActivateGeneral(row->Response());
}

void WeiPaiPackageViewScript::OnActivateGeneral(const GeneralPtr& general) {
    if (!general) return;
    // Opens every cell except the last at once; the body reply then sets the locks from its size.
    for (std::size_t i = 0; i + 1 < itemsInBody.size(); ++i)
        if (itemsInBody[i]) itemsInBody[i]->setIsLock(false);
    // Must come before exclusiveOpen, which reads currentGeneral and would otherwise judge the
    // previous general.
    currentGeneral = general;
    const bool open = exclusiveOpen();
    if (itemsInBody.size() > static_cast<std::size_t>(ordnance::kExclusiveIndex))
        if (auto* c = itemsInBody[static_cast<std::size_t>(ordnance::kExclusiveIndex)].get()) c->setIsLock(!open);
    if (platform::Node* eff = spriteZhuanShuEff.get()) eff->setActive(open);
    if (sliderGeneralExp) {
        // Experience is divided as floats, so 150 of 600 sets the bar to 0.25, and clamped so that
        // a surplus stays at 1.
        const auto need = general->UpgradeNeedExp();
        // A general without a next level shows a full bar.
        sliderGeneralExp->setValue(need > 0 ? std::clamp(static_cast<float>(general->Exp()) / static_cast<float>(need), 0.0f, 1.0f)
                                            : 1.0f);
    }
    if (labelName) {
        labelName->setText(general->Name().value_or(""));
        labelName->setColor(manager::Color_::GetTraitColor(general->General_type()));
    }
    if (labelLv) labelLv->setText(constFormat(ordnance::kLevelTextId, {std::to_string(general->Level())}));
    // The previous general's pieces go before the request, so they are not shown as the new
    // general's while the reply is on its way.
    ClearBody();
    io::RequestFactory::SendPlayerOrdnanceBagRequest(2, general->General_id());
}

void WeiPaiPackageViewScript::AddOrdnanceBagResponse(PiecePtr value) {
    if (!value) return;
    WeiPaiItemCellScript* c = cellOf(value->ContainerType() != ordnance::kBag ? ordnance::kBody : ordnance::kBag, value->Index());
    if (!c) return;
    c->setCollider(false);
    // A piece already in the cell is redrawn in its existing view; an empty cell gets a new one.
    if (WeiPaiItemInfoScript* view = c->DataViewer())
        view->setResponse(value);
    else
        makeView(*c, value);
    if (value->ContainerType() != ordnance::kBag && value->Index() == ordnance::kExclusiveIndex)
        if (platform::Node* eff = spriteZhuanShuEff.get()) eff->setActive(false);
}

// The cell takes drops again; a locked cell refuses them itself (dropOnCell).
void WeiPaiPackageViewScript::removeFromCell(WeiPaiItemCellScript& c, std::int32_t instanceId) {
    c.setCollider(true);
    WeiPaiItemInfoScript* view = c.DataViewer();
    // The instance id must match as well as the index: if the cell already shows another piece, a
    // delete for the earlier one leaves that view alone.
    if (view && view->Response() && view->Response()->InstanceId() == instanceId) {
        weiPaiPackageViewScriptHideAndDestroy(view->node());
        c.setDataViewer(nullptr);
    }
}

void WeiPaiPackageViewScript::DelPlayerOrdnanceResponse(std::shared_ptr<messages::DeletePlayerOrdnanceResponse> value) {
    if (!value) return;
    if (WeiPaiItemCellScript* c = cellOf(value->ContainerType() != ordnance::kBag ? ordnance::kBody : ordnance::kBag, value->Index()))
        removeFromCell(*c, value->InstanceId());
}

void WeiPaiPackageViewScript::DelListPlayerOrdnanceResponse(std::shared_ptr<messages::ListDeletePlayerOrdnanceResponse> value) {
    if (!value || !value->ListOrdnance()) return;
    // Lists for the bag and for the body both take their pieces away.
    for (const auto& entry : *value->ListOrdnance())
        if (entry && entry->ContainerType() != ordnance::kFound) DelPlayerOrdnanceResponse(entry);
}

// ---- buttons ----

void WeiPaiPackageViewScript::OnHeCheng() {
    // The dialog sends the named message to this node when confirmed, so the request for all
    // pieces is not sent by the touch itself.
    manager::dialog::DialogManager::instance().OpenDialog(constText(kAllTextId), &node(), "SendRequestHeCheng", "");
}

void WeiPaiPackageViewScript::SendRequestHeCheng() { io::RequestFactory::SendPlayerOrdnanceRequest(6, 0, 0, 0, 0, false, 0, 0); }

void WeiPaiPackageViewScript::OnDuiHua() {
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kWeiPaiViewScript1);
}

void WeiPaiPackageViewScript::Arrangement() {
    // This screen closes before the other one is loaded.
    OnBack();
    if (auto* sm = manager::SceneManager::Instance()) sm->loadScene(screens::kWeiPaiViewScript);
}

void WeiPaiPackageViewScript::OnGeneralAttribute() {
    if (!currentGeneral) return;
    if (auto* sm = manager::SceneManager::Instance())
        if (auto* view = dynamic_cast<manager::targets::IGeneralAttributeView*>(sm->loadScene(screens::kGeneralAttribute)))
            view->setResponse(currentGeneral);
}

void WeiPaiPackageViewScript::OnZhuanShu() {
    // Operation 14 names the general alone; no piece or cell goes with it.
    if (currentGeneral) io::RequestFactory::SendPlayerOrdnanceRequest(14, 0, 0, 0, 0, false, 0, currentGeneral->General_id());
}

void WeiPaiPackageViewScript::OnPressWeiPaiItem(const PiecePtr& piece) {
    if (!piece) return;
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    // Exclusive pieces have a screen of their own; the others share the plain detail popup.
    if (ordnance::isExclusive(piece.get())) {
        if (auto* view = sm->loadScene<ExclusiveOrdnanceViewScript>(screens::kExclusiveOrdnanceViewScript))
            view->SetOrdnanceBagResponse(piece, true, true);
        return;
    }
    if (auto* view = sm->loadScene<WeiPaiItemDetailScript>(screens::kWeiPaiItemDetail)) view->setResponse(piece);
}

// ---- drop rules ----

void WeiPaiPackageViewScript::tip(const std::string& t) const {
    if (auto* sm = manager::SceneManager::Instance()) sm->AddTips(t);
}

void WeiPaiPackageViewScript::sendMove(const WeiPaiItemInfoScript& piece, std::int16_t index, std::uint8_t container,
                                       std::int32_t general) {
    // Operation 2 moves one piece, named by its instance id, to a cell index in a container of a
    // general. Nothing on the screen changes here; the caller decides whether the view goes.
    const auto& r = piece.Response();
    io::RequestFactory::SendPlayerOrdnanceRequest(2, 0, r ? r->InstanceId() : 0, static_cast<std::uint8_t>(index), 0, false,
                                                  container, general);
}

void WeiPaiPackageViewScript::finishDrop(WeiPaiItemInfoScript& dragged) {
    // Frees the source cell at once, without waiting for the server. The cell is read from the
    // view before the view is removed, and callers send the move first, because the request takes
    // its instance id from the view.
    if (WeiPaiItemCellScript* c = dragged.cell()) {
        c->setCollider(true);
        c->setDataViewer(nullptr);
    }
    dragged.removeView();
}

void WeiPaiPackageViewScript::sendBack(WeiPaiItemInfoScript& dragged) { dragged.backToCell(); }

bool WeiPaiPackageViewScript::FindOrdnanceByKey(const OrdnanceBagResponse* a, const OrdnanceBagResponse* b) {
    if (!a || !b) return false;
    // Two pieces with the same ordnance id and the same general id do not count as sharing a kind.
    if (a->OrdnanceId() == b->OrdnanceId() && a->GeneralId() == b->GeneralId()) return false;
    const auto* da = detailOf(a);
    const auto* db = detailOf(b);
    if (!da || !db || !da->AttributeMap() || !db->AttributeMap()) return false;
    // One common attribute kind is enough and the values do not matter: kinds {1, 4} and {4, 6}
    // share 4.
    for (const auto& [kind, value] : *da->AttributeMap())
        if (db->AttributeMap()->contains(kind)) return true;
    return false;
}

WeiPaiItemInfoScript* WeiPaiPackageViewScript::IsFindType(const OrdnanceBagResponse* piece, const OrdnanceBagResponse* current) const {
    // Finds a worn plain piece that shares an attribute kind with the given one; with several, the
    // last in cell order wins.
    WeiPaiItemInfoScript* last = nullptr;
    for (const auto& c : itemsInBody) {
        // Only cells with an index up to 7 take part in the rule of different kinds.
        if (!c || c->index_ > 7) continue;
        WeiPaiItemInfoScript* view = c->DataViewer();
        if (!view || view->exclusive() || !FindOrdnanceByKey(piece, view->Response().get())) continue;
        // The piece about to be replaced is left out, since its kinds go with it. It is recognised
        // by ordnance id, not by instance.
        if (current && view->Response() && view->Response()->OrdnanceId() == current->OrdnanceId()) continue;
        last = view;
    }
    return last;
}

WeiPaiItemCellScript* WeiPaiPackageViewScript::getEmptyCellInGeneralBody() const {
    // Takes the first free cell in order. The exclusive cell is passed over, as plain pieces may
    // not lie there.
    for (const auto& c : itemsInBody)
        if (c && !c->IsLock() && !c->DataViewer() && c->index_ != ordnance::kExclusiveIndex) return c.get();
    return nullptr;
}

WeiPaiItemCellScript* WeiPaiPackageViewScript::getEmptyCellInPackage() const {
    for (const auto& c : itemsInPackage)
        if (c && !c->DataViewer()) return c.get();
    return nullptr;
}

WeiPaiItemInfoScript* WeiPaiPackageViewScript::getTopLevelItem() const {
    // Each match overwrites the one before, so the result is the last unlocked piece of level 1 or
    // more, not the highest: levels 5 and 3 in cells 0 and 1 give the piece in cell 1.
    WeiPaiItemInfoScript* last = nullptr;
    for (const auto& c : itemsInBody)
        if (c && !c->IsLock() && c->DataViewer() && levelOf(c->DataViewer()->Response().get()) >= 1) last = c->DataViewer();
    return last;
}

void WeiPaiPackageViewScript::OnMoveOrdanceGeneral(WeiPaiItemInfoScript& dragged, WeiPaiItemCellScript& cell) {
    // The piece now in the cell, if there is one, is excused from the check for shared kinds.
    const auto* current = cell.DataViewer() ? cell.DataViewer()->Response().get() : nullptr;
    if (IsFindType(dragged.Response().get(), current) && !dragged.exclusive()) {
        tip(constText(kSharedKindTextId));
        sendBack(dragged);
        return;
    }
    // Needs a chosen general, as currentGeneral is used unchecked; dropOnArea turns the drop away
    // before calling when there is none.
    sendMove(dragged, cell.index_, ordnance::kBody, currentGeneral->General_id());
    finishDrop(dragged);
}

void WeiPaiPackageViewScript::dropOnCell(WeiPaiItemCellScript& cell, WeiPaiItemInfoScript& dragged) {
    const OrdnanceBagResponse* d = dragged.Response().get();
    if (!d) return;
    // A locked cell and the cell the piece already lies in both return it without a tip or a
    // request.
    if (cell.IsLock() || (cell.DataViewer() && cell.DataViewer()->Response() &&
                          cell.DataViewer()->Response()->InstanceId() == d->InstanceId())) {
        sendBack(dragged);
        return;
    }
    const bool toBody = cell.containerType == ordnance::kBody;
    const bool material = traitOf(d) == ordnance::kMaterialTrait;
    if (material && toBody) {
        tip(constFormat(kMaterialTextId, {nameOf(d)}));
        sendBack(dragged);
        return;
    }
    // Taken now, because finishDrop removes the view that leads to its old cell.
    WeiPaiItemCellScript* oldCell = dragged.cell();
    const bool fromExclusive = oldCell && oldCell->containerType == ordnance::kBody && oldCell->index_ == ordnance::kExclusiveIndex;
    if (toBody && !material) {
        const bool exclusive = dragged.exclusive();
        // Exclusive pieces and the exclusive cell go together: each of the two checks refuses one
        // wrong pairing with its own tip.
        if (cell.index_ == ordnance::kExclusiveIndex && !exclusive) {
            tip(constText(kPlainOnExclusiveTextId));
            sendBack(dragged);
            return;
        }
        if (exclusive && cell.index_ != ordnance::kExclusiveIndex) {
            tip(constText(kExclusiveOnPlainTextId));
            sendBack(dragged);
            return;
        }
        // A piece from the bag is being put on, so the general, the shared kinds and the exclusive
        // list are checked. One already worn skips these checks and moves below.
        if (d->ContainerType() != ordnance::kBody) {
            // A body drop needs the general it goes on.
            if (!currentGeneral) {
                sendBack(dragged);
                return;
            }
            // No worn piece is excused here, so any other worn plain piece with a common kind
            // refuses the drop.
            if (IsFindType(d, nullptr) && !exclusive) {
                tip(constText(kSharedKindTextId));
                sendBack(dragged);
                return;
            }
            if (exclusive && !inList(d, currentGeneral->General_id())) {
                tip(constText(kNotForGeneralTextId));
                sendBack(dragged);
                return;
            }
            sendMove(dragged, cell.index_, ordnance::kBody, currentGeneral->General_id());
            if (fromExclusive) {
                if (platform::Node* eff = spriteZhuanShuEff.get()) eff->setActive(true);
                if (oldCell->labelTip) oldCell->labelTip->node().setActive(true);
            }
            finishDrop(dragged);
            return;
        }
    }
    // Reached by drops on the bag and by moves within the body; both name the piece's own general,
    // not the one chosen on the screen.
    sendMove(dragged, cell.index_, cell.containerType, d->GeneralId());
    // The exclusive cell is being emptied, so its effect and its label show again.
    if (fromExclusive) {
        if (platform::Node* eff = spriteZhuanShuEff.get()) eff->setActive(true);
        if (oldCell->labelTip) oldCell->labelTip->node().setActive(true);
    }
    finishDrop(dragged);
}

void WeiPaiPackageViewScript::dropOnPiece(WeiPaiItemInfoScript& target, WeiPaiItemInfoScript& dragged) {
    const OrdnanceBagResponse* d = dragged.Response().get();
    const OrdnanceBagResponse* t = target.Response().get();
    if (!d || !t) return;
    const bool de = dragged.exclusive(), te = target.exclusive();
    // An exclusive and a plain piece cannot be combined, in either direction.
    if (de != te) {
        tip(constText(kMixedTextId));
        sendBack(dragged);
        return;
    }
    // An exclusive piece dropped on a worn one asks to take its place instead of starting a
    // synthesis.
    if (de && t->ContainerType() == ordnance::kBody) {
        // The dragged piece must belong to no general yet and name at least one it is made for;
        // otherwise it goes back without a tip.
        if (d->GeneralId() != 0 || !detailOf(d)->Exclusive_general() || detailOf(d)->Exclusive_general()->empty()) {
            sendBack(dragged);
            return;
        }
        // The move is sent and the drop ends there: the piece returns to its cell until the
        // server's answer moves it.
        if (inList(d, t->GeneralId())) {
            sendMove(dragged, ordnance::kExclusiveIndex, ordnance::kBody, t->GeneralId());
            return;
        }
        tip(constText(kNotForGeneralTextId));
        sendBack(dragged);
        return;
    }
    // A synthesis: the surviving piece absorbs the consumed one.
    const std::uint8_t tt = traitOf(t), dt = traitOf(d);
    bool targetSurvives;
    // The higher trait survives, and a material loses to anything that is not one: a target of
    // trait 3 absorbs a material but is absorbed by a dragged piece of trait 4, if neither 3 nor 4
    // is the material trait. Two materials are refused.
    if (tt != ordnance::kMaterialTrait && (tt > dt || dt == ordnance::kMaterialTrait)) {
        targetSurvives = true;
    } else if (tt != dt) {
        targetSurvives = false;
    } else if (tt == ordnance::kMaterialTrait) {
        tip(constFormat(kTwoMaterialsTextId, {nameOf(t)}));
        sendBack(dragged);
        return;
    } else {
        const std::size_t nd = kindsOf(d), nt = kindsOf(t);
        // With equal traits the piece with more attribute kinds survives, then the higher level.
        // With both equal, say 2 kinds and level 3 each, the comparison is false and the dragged
        // piece survives.
        targetSurvives = nd != nt ? nt > nd : levelOf(t) > levelOf(d);
    }
    // From here s is the survivor and u the piece used up, whichever of them was dragged.
    const OrdnanceBagResponse* s = targetSurvives ? t : d;
    const OrdnanceBagResponse* u = targetSurvives ? d : t;
    const auto* ud = detailOf(u);
    // The number shown is what the consumed piece brings: its gathered experience plus its initial
    // one, so 40 and 100 show 140.
    const std::string confirm = constFormat(kConfirmTextId, {colour(s), nameOf(s), colour(u), nameOf(u),
                                                        std::to_string(u->Exp() + (ud ? ud->Initial_exp() : 0))});
    // A dragged survivor would take the target's place on the body, so it may not share a kind
    // with the other worn pieces. The target itself does not count, as it is consumed.
    if (!targetSurvives && t->ContainerType() == ordnance::kBody) {
        WeiPaiItemInfoScript* same = IsFindType(d, t);
        if (same && same != &target) {
            tip(constText(kSharedKindTextId));
            sendBack(dragged);
            return;
        }
    }
    // A survivor with no experience left to reach, or without a detail, cannot absorb anything.
    const auto* sd = detailOf(s);
    if (!sd || sd->Upgrade_exp() == 0) {
        tip(constText(kTopLevelTextId));
        // The dragged piece goes back, whichever of the two would have survived.
        sendBack(dragged);
        return;
    }
    // The dialog gets just the target's node and two message names, so the target must hold
    // everything the synthesis needs before the question opens.
    target.keepSynthesis(d->InstanceId(), static_cast<std::uint8_t>(t->Index()), t->ContainerType(), t->GeneralId(), &dragged);
    // The dragged piece is hidden, not removed: it still exists while the player decides, and the
    // target has been given a pointer to it.
    dragged.node().setActive(false);
    manager::dialog::DialogManager::instance().OpenDialog(confirm, &target.node(), "SendRequest", "OnCanelHeCheng");
}

void WeiPaiPackageViewScript::dropOnArea(std::uint8_t containerType, WeiPaiItemInfoScript& dragged) {
    const OrdnanceBagResponse* d = dragged.Response().get();
    if (!d) return;
    // Materials have no place to go by themselves, so both areas refuse them; they are used by
    // dropping them on a piece.
    if (traitOf(d) == ordnance::kMaterialTrait) {
        tip(constFormat(kMaterialTextId, {nameOf(d)}));
        sendBack(dragged);
        return;
    }
    if (containerType == ordnance::kBody) {
        // Nothing goes on a body before a general is chosen.
        if (d->ContainerType() == ordnance::kBody || !currentGeneral) {
            sendBack(dragged);
            return;
        }
        // A shared kind rules out a cell of its own, so the drop becomes a synthesis with the
        // piece from getTopLevelItem, which need not be the one that shares the kind.
        if (IsFindType(d, nullptr)) {
            if (WeiPaiItemInfoScript* top = getTopLevelItem())
                dropOnPiece(*top, dragged);
            else
                sendBack(dragged);
            return;
        }
        // A free cell comes first, then a synthesis when all are taken; the tip about no cell
        // appears when there is no piece to combine with either.
        if (WeiPaiItemCellScript* free = getEmptyCellInGeneralBody()) {
            OnMoveOrdanceGeneral(dragged, *free);
            return;
        }
        if (WeiPaiItemInfoScript* top = getTopLevelItem()) {
            dropOnPiece(*top, dragged);
            return;
        }
        tip(constText(kNoCellTextId));
        sendBack(dragged);
        return;
    }
    // On the bag area only a worn piece moves, to the first empty bag cell. One already in the
    // bag, or a full bag, ends in the return below.
    if (d->ContainerType() == ordnance::kBody) {
        if (WeiPaiItemCellScript* free = getEmptyCellInPackage()) {
            sendMove(dragged, free->index_, ordnance::kBag, d->GeneralId());
            finishDrop(dragged);
            return;
        }
    }
    sendBack(dragged);
}

// ---- the detail screen ----

void WeiPaiItemDetailScript::setResponse(std::shared_ptr<messages::OrdnanceBagResponse> value) {
    response = std::move(value);
    Init();
}

void WeiPaiItemDetailScript::Init() {
    const auto* d = detailOf(response.get());
    // Without a detail the popup keeps what it showed; the experience reads below rely on this
    // check too, since a detail implies a response.
    if (!d) return;
    if (labelName) {
        labelName->setText(d->Name().value_or(""));
        labelName->setColor(manager::Color_::GetTraitColor(d->Trait()));
    }
    if (labelLv) labelLv->setText(constFormat(ordnance::kLevelTextId, {std::to_string(d->Level())}));
    if (labelDetail) labelDetail->setText(d->Description().value_or(""));
    if (spriteIcon) spriteIcon->setSpriteName(std::to_string(d->IconId()));
    // A required experience of 0 means there is no next level: the bar is hidden and the division
    // below is not reached.
    const bool grows = d->Upgrade_exp() > 0;
    if (slider) {
        slider->node().setActive(grows);
        // The bar is the gathered share of the required experience, 30 of 120 giving 0.25, and
        // stops at full.
        if (grows) slider->setValue(std::clamp(static_cast<float>(response->Exp()) / static_cast<float>(d->Upgrade_exp()), 0.0f, 1.0f));
    }
    if (labelExp && grows)
        labelExp->setText(constFormat(kExpTextId, {std::to_string(response->Exp()), std::to_string(d->Upgrade_exp())}));
    if (labelA1 && d->AttributeMap() && !d->AttributeMap()->empty()) {
        const auto& names = data::cache::GameCache::PropertiesNameMapping();
        std::string lines;
        for (const auto& [kind, value] : *d->AttributeMap()) {
            auto name = names.find(kind);
            // A kind without a known name still gets its line, with the name empty and the value
            // shown.
            lines += constFormat(kAttributeTextId, {name != names.end() ? name->second : "", std::to_string(value)});
        }
        // The last character (the separator) goes, whole.
        while (!lines.empty() && (static_cast<unsigned char>(lines.back()) & 0xC0) == 0x80) lines.pop_back();
        // Takes the separator's first byte. For a newline the loop above removes nothing and this
        // removes it; for a three-byte character the loop has already taken the last two bytes.
        if (!lines.empty()) lines.pop_back();
        labelA1->setText(lines);
    }
}

}  // namespace com::varn::items
