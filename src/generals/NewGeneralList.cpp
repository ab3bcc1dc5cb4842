/*
 * Rebuilds the panel from a list of cached items: the old rows are destroyed, makeRow adds one per
 * general to m_listItems, and the rows are sorted by node name. The screen is then told of the
 * first row and, at the end, of the whole list. On two screens a bag row is appended after the
 * sort, so it stays last.
 */
#include "generals/NewGeneralList.h"

#include <algorithm>

#include "framework/Utils.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;

constexpr std::uint8_t kGridCells = 9;

// Cell 4 gives "general - 4", while a cell of 9 or more gives "general - 9999", which sorts behind
// the digits 0 to 8. The name is therefore the sort key that puts formation rows first.
std::string rowName(const messages::GeneralResponse& g) {
    return "general - " + (g.Cell() < kGridCells ? std::to_string(g.Cell()) : std::string("9999"));
}

}  // namespace

NewGeneralListItem* NewGeneralList::makeRow(const GeneralPtr& general) {
    if (!grid) return nullptr;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kRowTemplate);
    platform::Node* obj = tmpl ? com::varn::manager::Utils::getInst(tmpl, &grid->node()) : nullptr;
    auto* row = obj ? obj->getComponentInChildren<NewGeneralListItem>(true) : nullptr;
    if (!row) {
        platform::Log::warning("new general list: row template holds no general row");
        if (obj) obj->destroy();
        return nullptr;
    }
    row->setFunctionName(functionName);
    row->setResponse(general);
    if (general) row->node().setName(rowName(*general));
    row->setMParnt(screenOrSelf());
    row->setIsCanSelection(true);
    m_listItems.push_back(RowRef(row));
    return row;
}

void NewGeneralList::UpdateItemList(const cache::ItemListPtr& items) {
    for (auto& r : m_listItems)
        if (r) {
            r->node().setActive(false);
            r->node().destroy();
        }
    m_listItems.clear();
    // With nothing to list the method ends here, before any message to the screen and before the
    // bag row.
    if (!items || items->empty()) return;
    for (const auto& item : *items)
        if (auto* g = asGeneral(item); g && g->Response) makeRow(g->Response);
    // Rows outside the formation share one name, so the sort has to be stable to keep them in the
    // order the items came in.
    std::stable_sort(m_listItems.begin(), m_listItems.end(), [](const RowRef& a, const RowRef& b) {
        return platform::Node::nameLess(a->node().name(), b->node().name());
    });
    for (std::size_t i = 0; i < m_listItems.size(); ++i) m_listItems[i]->node().setSiblingIndex(i);
    if (!m_listItems.empty()) {
        NewGeneralListItem* first = m_listItems.front().get();
        tellScreen("OnActivateGeneral", platform::Arg(first));
        layout();
        if (first->IsCanSelection() && first->boxSelectoion) first->boxSelectoion->Set(true, true);
    }
    const int screen = mConfig ? mConfig->Id() : 0;
    if (screen == screens::kEquipGenerals || screen == screens::kProduction) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kRowTemplate);
        platform::Node* obj = tmpl && grid ? com::varn::manager::Utils::getInst(tmpl, &grid->node()) : nullptr;
        if (auto* bag = obj ? obj->getComponentInChildren<NewGeneralListItem>(true) : nullptr) {
            bag->setMParnt(screenOrSelf());
            bag->setIsCanSelection(true);
            bag->setIsBag(true);
            bag->setFunctionName("OnActivatePackage");
            bag->Init();
            m_listItems.push_back(RowRef(bag));
            layout();
        }
    }
    // The screen gets its own copy of the row references, bag row included, so a later clear() of
    // m_listItems leaves that copy intact.
    auto rows = std::make_shared<std::vector<RowRef>>(m_listItems);
    tellScreen("UpdateGeneralList", platform::Arg(rows));
}

void NewGeneralList::OnSelectionGeneral(NewGeneralListItem* row) { tellScreen(functionName, platform::Arg(row)); }

}  // namespace com::varn::generals
