/*
 * Shows a general's tactics as name, description and icon, and a tactic's shape as a set of lit
 * cells. The raw byte becomes a kind, the kind a list of sprite indexes, and each sprite is
 * switched by whether its index is listed.
 */
#include "game/TacticsWidgets.h"

#include <algorithm>
#include <string>

#include "protocol/generals/GeneralRecord.h"
#include "framework/widgets/RefSetters.h"

namespace com::varn::generals {

namespace {

using com::varn::manager::setActive;

}  // namespace

void TacticsViewer::Init(const std::shared_ptr<messages::GeneralResponse>& general) {
    if (!general) {
        setActive(tacticsName.get(), false);
        setActive(tacticsInfo.get(), false);
        setActive(spriteTacticsIcon.get(), false);
        return;
    }
    if (auto* l = tacticsName.get()) {
        l->node().setActive(true);
        // A missing name becomes empty text, so the previous general's does not stay.
        l->setText(general->TacticsName().value_or(""));
    }
    if (auto* l = tacticsInfo.get()) {
        l->node().setActive(true);
        l->setText(general->Short_desc().value_or(""));
    }
    if (auto* s = spriteTacticsIcon.get()) {
        s->node().setActive(true);
        s->setSpriteName(std::to_string(general->Tactics_icon()));
    }
}

TacticsItemViewer::TacticsKind TacticsItemViewer::getTacticsKind(std::uint8_t value) {
    // A byte above ALL2 falls back to CC, which lights only cell 4.
    return value <= static_cast<std::uint8_t>(TacticsKind::ALL2) ? static_cast<TacticsKind>(value) : TacticsKind::CC;
}

std::vector<int> TacticsItemViewer::cellsOf(TacticsKind kind) {
    switch (kind) {
        case TacticsKind::FM: return {7};
        case TacticsKind::V: return {1, 4, 7};
        case TacticsKind::FL: return {6, 7, 8};
        case TacticsKind::ALL:
        case TacticsKind::ALL2: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
        case TacticsKind::RM:
        case TacticsKind::RM2: return {1};
        case TacticsKind::F2:
        case TacticsKind::CC:
        case TacticsKind::CC2: return {4};
    }
    return {};
}

void TacticsItemViewer::setKind(std::uint8_t value) {
    // Only this overload also shows the node itself; the one taking a kind just switches the
    // cells.
    node().setActive(true);
    setKind(getTacticsKind(value));
}

void TacticsItemViewer::setKind(TacticsKind kind) {
    const std::vector<int> cells = cellsOf(kind);
    // Each sprite is set on or off, so nothing remains of the former kind: V leaves 1, 4 and 7
    // lit.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        setActive(sprites[i].get(), std::find(cells.begin(), cells.end(), static_cast<int>(i)) != cells.end());
}

}  // namespace com::varn::generals
