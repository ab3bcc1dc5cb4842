#include "generals/NewGeneralList.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "framework/Utils.h"
#include "game/GeneralCore.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralsListScript.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using cache::general::GeneralItem;
using cache::general::GeneralManager;

constexpr std::uint8_t kGridCells = 9;

GeneralItem* asGeneral(const cache::ItemPtr& item) {
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::General) return nullptr;
    return static_cast<GeneralItem*>(item.get());
}

std::string rowName(const messages::GeneralResponse& g) {
    return "general - " + (g.Cell() < kGridCells ? std::to_string(g.Cell()) : std::string("9999"));
}

}  // namespace

void NewGeneralList::start() {
    if (m_registered) return;
    m_registered = true;
    GeneralManager::instance().regist(this);
}

void NewGeneralList::onDestroy() {
    if (m_registered) GeneralManager::instance().unregist(this);
    m_registered = false;
}

platform::Node* NewGeneralList::parentNode() {
    auto* screen = ParentViewer();
    return screen ? &screen->node() : &node();
}

void NewGeneralList::tellScreen(const std::string& method, const platform::Arg& arg) {
    if (auto* screen = ParentViewer()) screen->node().sendMessage(method, arg);
}

void NewGeneralList::layout() {
    if (grid) grid->reposition();
}

NewGeneralListItem* NewGeneralList::firstRow(std::int32_t generalId, std::size_t* index) const {
    for (std::size_t i = 0; i < m_listItems.size(); ++i) {
        NewGeneralListItem* r = m_listItems[i].get();
        if (r && r->Response() && r->Response()->General_id() == generalId) {
            if (index) *index = i;
            return r;
        }
    }
    return nullptr;
}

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
    row->setMParnt(parentNode());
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
    if (!items || items->empty()) return;
    for (const auto& item : *items)
        if (auto* g = asGeneral(item); g && g->Response) makeRow(g->Response);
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
            bag->setMParnt(parentNode());
            bag->setIsCanSelection(true);
            bag->setIsBag(true);
            bag->setFunctionName("OnActivatePackage");
            bag->Init();
            m_listItems.push_back(RowRef(bag));
            layout();
        }
    }
    auto rows = std::make_shared<std::vector<RowRef>>(m_listItems);
    tellScreen("UpdateGeneralList", platform::Arg(rows));
}

void NewGeneralList::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    GeneralItem* g = asGeneral(item);
    if (!g || !g->Response) return;
    const std::int32_t id = g->Response->General_id();
    switch (type) {
        case cache::UpdateType::Update:
            if (auto* row = firstRow(id)) row->setResponse(g->Response);
            layout();
            tellScreen("UpdateGeneral", platform::Arg(std::static_pointer_cast<GeneralItem>(item)));
            break;
        case cache::UpdateType::Remove: {
            std::size_t index = 0;
            if (auto* row = firstRow(id, &index)) {
                row->node().setActive(false);
                row->node().destroy();
                m_listItems.erase(m_listItems.begin() + static_cast<std::ptrdiff_t>(index));
                layout();
                tellScreen(functionNameDeleteGeneral, platform::Arg(g->Response));
            }
            for (auto& r : m_listItems)
                if (r && r->Response()) {
                    cache::GameCache::upgradeGeneralId = r->Response()->General_id();
                    break;
                }
            break;
        }
        case cache::UpdateType::Add:
            makeRow(g->Response);
            layout();
            break;
    }
}

void NewGeneralList::Wake(std::int32_t generalId) {
    if (auto* row = firstRow(generalId)) {
        row->node().setActive(true);
        layout();
    }
}

void NewGeneralList::Wake(const GeneralPtr& general) {
    if (general) Wake(general->General_id());
}

NewGeneralListItem* NewGeneralList::findGeneralListItem(std::int32_t generalId) const { return firstRow(generalId); }

void NewGeneralList::UpdateGeneral(const GeneralPtr& general) {
    if (!general) return;
    if (auto* row = firstRow(general->General_id())) {
        row->setResponse(general);
        layout();
    }
}

void NewGeneralList::Replace(const GeneralPtr& old, const GeneralPtr& general) {
    if (!old) return;
    if (auto* row = firstRow(old->General_id())) {
        row->setResponse(general);
        layout();
    }
}

void NewGeneralList::OnSelectionGeneral(NewGeneralListItem* row) { tellScreen(functionName, platform::Arg(row)); }

void NewGeneralList::OnDrop(platform::Node* dropped) {
    if (dropped)
        if (auto* card = dropped->getComponent<GeneralListItemViewScript>()) tellScreen("SetGeneralToList", platform::Arg(card));
    node().broadcastMessage("CheckParent");
}

void NewGeneralList::talk(std::int32_t generalId, const std::string& message) {
    auto* row = firstRow(generalId);
    platform::Node* bubble = talkRoot.get();
    if (!row || !bubble) return;
    bubble->setParent(&row->node(), false);
    bubble->setActive(true);
    if (labelTalk) {
        labelTalk->markup = false;
        labelTalk->setText(message);
    }
    bubble->setLocalScale({0.01f, 0.01f, 1});
    platform::tween::beginTween<platform::tween::TweenScale>(*bubble, kTalkGrowSeconds, platform::Vec3{1, 1, 1});
    invoke("talkEnd", kTalkSeconds, [h = talkRoot] {
        if (platform::Node* b = h.get()) b->setActive(false);
    });
}

}  // namespace com::varn::generals
