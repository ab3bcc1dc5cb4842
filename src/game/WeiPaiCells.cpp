/*
 * Shows ordnance pieces in their cells and turns presses and drops into calls on the screen that
 * holds them. Cells, piece views and drop areas each look up an IWeiPaiCellsHost on their parent
 * node, and that host decides what the gesture means. A synthesis that needs confirming is parked
 * on the target piece by keepSynthesis and then ends in SendRequest or OnCanelHeCheng. Once a drag
 * is over, Drop puts the piece view back into its cell unless the drop removed it.
 */
#include "game/WeiPaiCells.h"

#include <string>

#include "data/tables/ConstDict.h"
#include "framework/Color_.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "platform/lang/Text.h"
#include "platform/ui/BoxCollider.h"
#include "protocol/items/OrdnanceBag.h"

namespace com::varn::items {

namespace {

void show(platform::ui::Widget* w, bool on) {
    if (w) w->node().setActive(on);
}

// A move: the piece goes to `index` of `container`, on `generalId` for the body.
void sendMove(std::int32_t instanceId, std::uint8_t index, std::uint8_t container, std::int32_t generalId) {
    // Index and container are both bytes, so the compiler would accept them swapped; the index
    // goes first.
    io::RequestFactory::SendPlayerOrdnanceRequest(2, 0, instanceId, index, 0, false, container, generalId);
}

}  // namespace

bool ordnance::isExclusive(const messages::OrdnanceBagResponse* piece) {
    const auto* d = piece ? piece->OrdnanceDetail().get() : nullptr;
    // Only the presence of the list counts, not what it holds. A null piece or one without detail
    // is not exclusive.
    return d && d->Exclusive_general() != nullptr;
}

// ---- a cell ----

void WeiPaiItemCellScript::setIsLock(bool value) {
    isLock = value;
    if (spriteBack) spriteBack->setSpriteName(value ? kLockedSprite : kOpenSprite);
    // A locked cell gets no drops because its collider is off.
    setCollider(!value);
    // setDataViewer writes the same tip, so the later call wins: unlocking shows the tip, and a
    // view set afterwards hides it.
    if (index_ == ordnance::kExclusiveIndex) show(labelTip.get(), !value);
}

WeiPaiItemInfoScript* WeiPaiItemCellScript::DataViewer() const { return dataView.get(); }

void WeiPaiItemCellScript::setDataViewer(WeiPaiItemInfoScript* view) {
    dataView = view ? platform::ComponentRef<WeiPaiItemInfoScript>(view) : platform::ComponentRef<WeiPaiItemInfoScript>{};
    if (index_ == ordnance::kExclusiveIndex) show(labelTip.get(), view == nullptr);
}

void WeiPaiItemCellScript::setCollider(bool on) {
    if (auto* box = node().getComponent<platform::ui::BoxCollider>()) box->setEnabled(on);
}

bool WeiPaiItemCellScript::colliderOn() const {
    auto* box = node().getComponent<platform::ui::BoxCollider>();
    // A cell without a box collider reports false, as if it were switched off.
    return box && box->enabled();
}

IWeiPaiCellsHost* WeiPaiItemCellScript::host() const {
    platform::Node* n = ParentViewer.get();
    return n ? n->getComponent<IWeiPaiCellsHost>() : nullptr;
}

void WeiPaiItemCellScript::doDrop(manager::DraggableItem* dragItem) {
    // Draggables of another class are ignored.
    auto* piece = dynamic_cast<WeiPaiItemInfoScript*>(dragItem);
    if (!piece) return;
    if (IWeiPaiCellsHost* h = host()) h->dropOnCell(*this, *piece);
}

void WeiPaiItemCellScript::OnZhuanShu() {
    if (IWeiPaiCellsHost* h = host()) h->OnZhuanShu();
}

// ---- a piece view ----

const messages::OrdnanceDetailResponse* WeiPaiItemInfoScript::detail() const {
    return response ? response->OrdnanceDetail().get() : nullptr;
}

void WeiPaiItemInfoScript::setResponse(PiecePtr value) {
    response = std::move(value);
    Init();
}

void WeiPaiItemInfoScript::Init() {
    const bool has = response != nullptr;
    show(labelName.get(), has);
    show(spriteIcon.get(), has);
    if (!has) return;
    const messages::OrdnanceDetailResponse* d = detail();
    // Without detail the texts are white, the name is empty and the level reads 0.
    const platform::Color colour = d ? manager::Color_::GetTraitColor(d->Trait()) : platform::Color{1, 1, 1, 1};
    if (labelName) {
        // The cell is read here, so a setCell made after setResponse affects the name only at the
        // next Init.
        const bool inExclusive = cellview && cellview->IsExclusive;
        show(labelName.get(), !inExclusive);
        labelName->setText(d ? d->Name().value_or("") : "");
        labelName->setColor(colour);
    }
    if (labelLv) {
        // Pieces in the found list show no level.
        show(labelLv.get(), response->ContainerType() != ordnance::kFound);
        labelLv->setText(platform::lang::formatComposite(com::oru::data::ConstDict::Instance().Get(ordnance::kLevelTextId),
                                                         {std::to_string(d ? d->Level() : 0)}));
        labelLv->setColor(colour);
    }
    if (spriteIcon && d) spriteIcon->setSpriteName(std::to_string(d->IconId()));
}

void WeiPaiItemInfoScript::setCell(WeiPaiItemCellScript* c) {
    cellview = c ? platform::ComponentRef<WeiPaiItemCellScript>(c) : platform::ComponentRef<WeiPaiItemCellScript>{};
}

void WeiPaiItemInfoScript::backToCell() {
    // The collider and the drag flag are restored even for a view that has no cell.
    setCollider(true);
    mIsDragging = false;
    WeiPaiItemCellScript* c = cellview.get();
    if (!c) return;
    node().setParent(&c->node(), false);
    // Position and scale are reset after the reparenting, which clears whatever offset the drag
    // left.
    node().setLocalPosition({0, 0, 0});
    node().setLocalScale({1, 1, 1});
}

void WeiPaiItemInfoScript::removeView() {
    // Drop tests this flag, so a view removed by its own drop is not put back into a cell.
    m_removed = true;
    node().setActive(false);
    node().destroy();
}

IWeiPaiCellsHost* WeiPaiItemInfoScript::host() const {
    platform::Node* n = parentViewer.get();
    return n ? n->getComponent<IWeiPaiCellsHost>() : nullptr;
}

void WeiPaiItemInfoScript::OnPressWeiPaiItem() {
    // A drop that just landed on this piece is not a press of it.
    const bool dropped = isDop;
    // Cleared before the test, so one drop swallows one press at most.
    isDop = false;
    if (dropped || !response) return;
    if (IWeiPaiCellsHost* h = host()) h->OnPressWeiPaiItem(response);
}

void WeiPaiItemInfoScript::callAddOrandnce() {
    if (platform::Node* n = parentViewer.get()) n->sendMessage("callAddOrandnce");
}

void WeiPaiItemInfoScript::OnDrop(platform::Node* go) {
    // Set before the checks, so even a piece dropped on itself does not count as a press.
    isDop = true;
    auto* dragged = go ? go->getComponent<WeiPaiItemInfoScript>() : nullptr;
    if (!dragged || dragged == this) return;
    if (IWeiPaiCellsHost* h = host()) h->dropOnPiece(*this, *dragged);
}

// Nothing is sent here. A second call overwrites the synthesis that was waiting.
void WeiPaiItemInfoScript::keepSynthesis(std::int32_t instanceId, std::uint8_t index, std::uint8_t containerType,
                                         std::int32_t generalId, WeiPaiItemInfoScript* dragged) {
    saveId = instanceId;
    saveIndex = index;
    saveType = containerType;
    saveGeneralId = generalId;
    delItem = dragged ? platform::ComponentRef<WeiPaiItemInfoScript>(dragged) : platform::ComponentRef<WeiPaiItemInfoScript>{};
}

void WeiPaiItemInfoScript::SendRequest() {
    isDop = false;
    sendMove(saveId, saveIndex, saveType, saveGeneralId);
    if (WeiPaiItemInfoScript* gone = delItem.get()) {
        // The cell of the consumed piece takes drops again before its view goes.
        if (WeiPaiItemCellScript* c = gone->cell()) c->setCollider(true);
        gone->removeView();
    }
    delItem = {};
}

void WeiPaiItemInfoScript::OnCanelHeCheng() {
    isDop = false;
    if (WeiPaiItemInfoScript* back = delItem.get()) {
        // Made active first, so a dragged piece that was hidden during the question shows again in
        // its cell.
        back->node().setActive(true);
        back->backToCell();
    }
    delItem = {};
}

void WeiPaiItemInfoScript::Drop() {
    if (skipDragSelf) return;
    // The drop target has decided; the piece goes back into its cell unless the drop removed it.
    if (m_removed) return;
    if (!cellview) {
        // With no cell to return to, the inherited Back takes over.
        Back();
        return;
    }
    backToCell();
}

// ---- the drop areas ----

void WeiPaiBodyBoxScript::doDrop(manager::DraggableItem* dragItem) {
    auto* piece = dynamic_cast<WeiPaiItemInfoScript*>(dragItem);
    platform::Node* n = ParentViewer.get();
    auto* h = n ? n->getComponent<IWeiPaiCellsHost>() : nullptr;
    // The area passes its own container, so the host can tell the body (2) from the bag (0).
    if (piece && h) h->dropOnArea(containerType, *piece);
}

}  // namespace com::varn::items
