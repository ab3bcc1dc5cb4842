#include "game/GeneralsListScript.h"

#include <algorithm>

#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "framework/Utils.h"
#include "game/GeneralListItemViewScript.h"
#include "game/GeneralWidgets.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using cache::GameCache;
using cache::general::GeneralItem;
using cache::general::GeneralManager;

bool anyOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Screens whose lists show the level.
bool showsLevel(int id) {
    return anyOf(id, {screens::kProduction, screens::kTrainSelect, screens::kTrainSquart, screens::kInheritanceViewScript,
                      screens::reviewId(screens::kTrainSquart)});
}
// Screens whose lists end with the bag entry.
bool hasBagEntry(int id) { return anyOf(id, {screens::kProduction, screens::kEquipGenerals}); }
// Screens whose cards cannot be dragged.
bool locksDrag(int id) {
    return anyOf(id, {screens::kPackage, screens::kEquipGenerals, screens::kProduction, screens::kWeiPaiPackageViewScript,
                      screens::kTrainSelect, screens::kTrainSquart, screens::kGeneralListAttributeViewScript,
                      screens::kInheritanceViewScript, screens::kInvestitureViewSript, screens::kGeneralStarUpgradeViewer,
                      screens::reviewId(screens::kTrainSquart)});
}

GeneralItem* asGeneral(const cache::ItemPtr& item) {
    if (!item || item->GetUpdateItemType() != cache::UpdateItemType::General) return nullptr;
    return static_cast<GeneralItem*>(item.get());
}

}  // namespace

void GeneralsListScript::InitComponentData() { sceneId = mConfig ? mConfig->Id() : 0; }

void GeneralsListScript::start() {
    if (!m_registered) {
        m_registered = true;
        GeneralManager::instance().regist(this);
    }
}

void GeneralsListScript::onDestroy() {
    if (m_registered) GeneralManager::instance().unregist(this);
    m_registered = false;
    if (m_build) m_build->end();
    if (m_worker) m_worker->stop();
}

platform::Node* GeneralsListScript::screenNode() const {
    auto* screen = ParentViewer();
    return screen ? &screen->node() : nullptr;
}

void GeneralsListScript::tellScreen(const std::string& method, const platform::Arg& arg) {
    if (platform::Node* s = screenNode()) s->sendMessage(method, arg);
}

void GeneralsListScript::layout() {
    if (grid) grid->reposition();
}

GeneralListItemViewScript* GeneralsListScript::firstCard(std::int32_t generalId, std::size_t* index) const {
    for (std::size_t i = 0; i < m_listItems.size(); ++i) {
        GeneralListItemViewScript* c = m_listItems[i].get();
        if (c && c->Response() && c->Response()->General_id() == generalId) {
            if (index) *index = i;
            return c;
        }
    }
    return nullptr;
}

void GeneralsListScript::UpdateItemList(const cache::ItemListPtr& items) {
    // A new build replaces any build still on its way.
    if (m_build) m_build->end();
    m_build.reset();
    m_building = false;
    if (grid)
        for (platform::Node* child : grid->node().children())
            if (child->activeSelf() && child->getComponent<GeneralListItemViewScript>()) {
                child->setActive(false);
                child->destroy();
            }
    // Hidden cards stay under the grid; the list forgets them all.
    for (auto& card : m_listItems)
        if (card && !card->node().activeSelf() && grid && card->node().parent() == &grid->node()) card->node().destroy();
    m_listItems.clear();
    if (!items || items->empty()) return;

    // The cache's own list stays in its order: the build works on a sorted copy.
    std::vector<GeneralPtr> generals;
    for (const auto& item : *items)
        if (auto* g = asGeneral(item); g && g->Response) generals.push_back(g->Response);
    std::stable_sort(generals.begin(), generals.end(),
                     [](const GeneralPtr& a, const GeneralPtr& b) { return a->Cell() < b->Cell(); });

    if (sceneId == screens::kMatrix) {
        for (const auto& g : generals) makeCard(g);
        layout();
        afterBuild();
        return;
    }
    platform::App* app = node().scene().app();
    if (!app) return;
    if (!m_worker) m_worker = std::make_unique<platform::thread::WorkerHelper>(app->dispatcher(), buildPause);
    m_build = std::make_unique<platform::thread::Liveness>();
    m_building = true;
    const platform::ComponentRef<GeneralsListScript> self(this);
    auto list = std::make_shared<const std::vector<GeneralPtr>>(std::move(generals));
    m_worker->run(
        m_build->token(), static_cast<int>(list->size()),
        [self, list](int i) {
            GeneralsListScript* me = self.get();
            if (!me || !me->grid || i < 0 || static_cast<std::size_t>(i) >= list->size()) return;
            const GeneralPtr& g = (*list)[static_cast<std::size_t>(i)];
            me->makeCard(g);
            if (me->sceneId == screens::kPackage) {
                const bool remembered = GameCache::upgradeGeneralId != 0 && GameCache::upgradeGeneralId == g->General_id();
                if (remembered || (GameCache::upgradeGeneralId == 0 && i == 0))
                    if (auto* card = me->m_listItems.back().get()) me->check(card);
            }
            me->layout();
        },
        [self] {
            GeneralsListScript* me = self.get();
            if (!me || !me->grid) return;
            me->m_building = false;
            if (me->sceneId == screens::kPackage) GameCache::upgradeGeneralId = 0;
            me->afterBuild();
        });
}

void GeneralsListScript::makeCard(const GeneralPtr& general) {
    if (!grid) return;
    const int templateId = anyOf(sceneId, {screens::kBloodyFight, screens::kTrainSelect}) ? kLargeCardTemplate : kCardTemplate;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    platform::Node* obj = tmpl ? com::varn::manager::Utils::getInst(tmpl, &grid->node()) : nullptr;
    auto* card = obj ? obj->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
    if (!card) {
        platform::Log::warning("generals list: card template " + std::to_string(templateId) + " holds no general card");
        if (obj) obj->destroy();
        return;
    }
    card->setGeneralList(this);
    if (platform::Node* s = screenNode()) card->setEventReceiver(s);
    card->setFunctionName(functionName);
    card->setResponse(general);
    card->setIsActivateName(sceneId != screens::kTrainSelect);
    card->setIsActivateLv(showsLevel(sceneId));
    if (auto* box = card->checkBox()) box->radioButtonRoot = platform::NodeRef(screenNode() ? screenNode() : &node());
    if (general && std::find(hidenGeneralIds.begin(), hidenGeneralIds.end(), general->General_id()) != hidenGeneralIds.end())
        card->node().setActive(false);
    m_listItems.push_back(CardRef(card));
}

void GeneralsListScript::check(GeneralListItemViewScript* card) {
    if (auto* box = card ? card->checkBox() : nullptr) box->Set(true, true);
}

void GeneralsListScript::afterBuild() {
    layout();
    if (hasBagEntry(sceneId)) {
        auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(kCardTemplate);
        platform::Node* obj = tmpl && grid ? com::varn::manager::Utils::getInst(tmpl, &grid->node()) : nullptr;
        if (auto* bag = obj ? obj->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr) {
            bag->setGeneralList(this);
            bag->setIsBag(true);
            if (platform::Node* s = screenNode()) bag->setEventReceiver(s);
            bag->setFunctionName("OnActivatePackage");
            bag->Init();
            if (auto* box = bag->checkBox()) {
                box->radioButtonRoot = platform::NodeRef(screenNode() ? screenNode() : &node());
                box->Set(false, false);
            }
            m_listItems.push_back(CardRef(bag));
            layout();
        }
    }
    if (sceneId != 0) {
        if (sceneId != screens::kInheritanceViewScript && !m_listItems.empty()) {
            GeneralListItemViewScript* chosen = nullptr;
            if (GameCache::upgradeGeneralId != 0) {
                chosen = firstCard(GameCache::upgradeGeneralId);
                if (chosen && !chosen->node().activeSelf()) chosen = nullptr;
                if (chosen) GameCache::upgradeGeneralId = 0;
            }
            // Hidden cards are never chosen: with no card shown, none is checked.
            if (!chosen)
                for (auto& c : m_listItems)
                    if (c && c->node().activeSelf()) {
                        chosen = c.get();
                        break;
                    }
            if (chosen) check(chosen);
        }
        if (locksDrag(sceneId))
            for (auto& c : m_listItems)
                if (c) c->setSkipDragSelf(true);
    }
    auto cards = std::make_shared<std::vector<CardRef>>(m_listItems);
    tellScreen("UpdateGeneralList", platform::Arg(cards));
}

void GeneralsListScript::rememberFirstShown() {
    if (m_listItems.empty()) return;
    for (auto& c : m_listItems)
        if (c && c->Response()) {
            GameCache::upgradeGeneralId = c->Response()->General_id();
            return;
        }
}

void GeneralsListScript::UpdateItem(const cache::ItemPtr& item, cache::UpdateType type) {
    GeneralItem* g = asGeneral(item);
    if (!g || !g->Response) return;
    const std::int32_t id = g->Response->General_id();
    switch (type) {
        case cache::UpdateType::Update:
            if (auto* card = firstCard(id)) card->setResponse(g->Response);
            layout();
            tellScreen("UpdateGeneral", platform::Arg(std::static_pointer_cast<GeneralItem>(item)));
            break;
        case cache::UpdateType::Remove: {
            std::size_t index = 0;
            if (auto* card = firstCard(id, &index)) {
                card->node().setActive(false);
                card->node().destroy();
                m_listItems.erase(m_listItems.begin() + static_cast<std::ptrdiff_t>(index));
                layout();
                tellScreen(functionNameDeleteGeneral, platform::Arg(g->Response));
            }
            rememberFirstShown();
            break;
        }
        case cache::UpdateType::Add:
            makeCard(g->Response);
            layout();
            break;
    }
}

void GeneralsListScript::Hide(std::int32_t generalId) {
    if (std::find(hidenGeneralIds.begin(), hidenGeneralIds.end(), generalId) == hidenGeneralIds.end())
        hidenGeneralIds.push_back(generalId);
    if (auto* card = firstCard(generalId)) {
        card->node().setActive(false);
        layout();
    }
}

void GeneralsListScript::Hide(const GeneralPtr& general) {
    if (general) Hide(general->General_id());
}

void GeneralsListScript::Wake(std::int32_t generalId) {
    std::erase(hidenGeneralIds, generalId);
    if (auto* card = firstCard(generalId)) {
        card->node().setActive(true);
        layout();
        SetHightLight(false);
    }
}

void GeneralsListScript::Wake(const GeneralPtr& general) {
    if (general) Wake(general->General_id());
}

void GeneralsListScript::HideByInstanceId(std::int32_t generalInstanceId) {
    for (auto& c : m_listItems)
        if (c && c->Response() && c->Response()->General_instance_id() == generalInstanceId) {
            c->node().setActive(false);
            layout();
            return;
        }
}

void GeneralsListScript::WakeByInstanceId(std::int32_t generalInstanceId) {
    for (auto& c : m_listItems)
        if (c && c->Response() && c->Response()->General_instance_id() == generalInstanceId) {
            c->node().setActive(true);
            layout();
            SetHightLight(false);
            return;
        }
}

void GeneralsListScript::setDragDropable(bool enable) {
    for (auto& c : m_listItems)
        if (c) c->setSkipDragSelf(!enable);
}

GeneralListItemViewScript* GeneralsListScript::findGeneralListItem(std::int32_t generalId) const { return firstCard(generalId); }

GeneralsListScript::GeneralPtr GeneralsListScript::findGeneral(std::int32_t generalId) const {
    auto* card = firstCard(generalId);
    return card ? card->Response() : nullptr;
}

void GeneralsListScript::UpdateGeneral(const GeneralPtr& general) {
    if (!general) return;
    if (auto* card = firstCard(general->General_id())) {
        card->setResponse(general);
        layout();
    }
}

void GeneralsListScript::Replace(const GeneralPtr& old, const GeneralPtr& general) {
    if (!old) return;
    if (auto* card = firstCard(old->General_id())) {
        card->setResponse(general);
        layout();
    }
}

void GeneralsListScript::SetHightLight(bool visible) {
    if (spriteHightLight) spriteHightLight->setAlpha(visible ? 1.0f : 0.0f);
}

void GeneralsListScript::OnDrop(platform::Node* dropped) {
    if (dropped)
        if (auto* card = dropped->getComponent<GeneralListItemViewScript>(); card && screenNode())
            tellScreen("SetGeneralToList", platform::Arg(card));
    node().broadcastMessage("CheckParent");
}

void GeneralsListScript::OnEndMove() {
    if (grid) grid->node().setActive(true);
}

void GeneralsListScript::talk(std::int32_t generalId, const std::string& message) {
    auto* card = firstCard(generalId);
    platform::Node* bubble = talkRoot.get();
    if (!card || !bubble) return;
    bubble->setParent(&card->node(), false);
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
