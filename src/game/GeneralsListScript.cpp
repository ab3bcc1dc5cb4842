/*
 * Turns the cached generals into cards under the grid. UpdateItemList clears the old cards, sorts
 * a copy by cell and has makeRow build the new ones, in one go on the formation screen and
 * otherwise in worker steps that m_build can cancel. Both paths end in afterBuild, which adds the
 * bag entry, picks a card, locks dragging and tells the screen. hidenGeneralIds outlives a
 * rebuild, so makeRow can hide the card of a general hidden earlier. sceneId steers these choices,
 * so InitComponentData has to run before a build.
 */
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
#include "protocol/generals/GeneralRecord.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::generals {

namespace {

namespace cache = com::varn::data::cache;
using cache::GameCache;

bool anyOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Screens whose lists show the level.
bool showsLevel(int id) {
    // A review screen has an id of its own, made by reviewId, so it has to be listed beside the
    // screen it belongs to.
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

}  // namespace

// Without a config the id is 0, which afterBuild takes as no screen: no card is picked and no drag
// is locked.
void GeneralsListScript::InitComponentData() { sceneId = mConfig ? mConfig->Id() : 0; }

void GeneralsListScript::onDestroy() {
    GeneralListPanel::onDestroy();
    // Both pointers stay null until the first background build, and the formation screen does not
    // create them.
    if (m_build) m_build->end();
    if (m_worker) m_worker->stop();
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
    // A null or empty list stops here with the grid cleared. afterBuild does not run, so there is
    // no bag entry and no UpdateGeneralList message.
    if (!items || items->empty()) return;

    // The cache's own list stays in its order: the build works on a sorted copy.
    std::vector<GeneralPtr> generals;
    for (const auto& item : *items)
        if (auto* g = asGeneral(item); g && g->Response) generals.push_back(g->Response);
    // Generals with equal cells keep the cache's order: cells 3, 0, 0 become the two zeros in
    // their old order, then 3.
    std::stable_sort(generals.begin(), generals.end(),
                     [](const GeneralPtr& a, const GeneralPtr& b) { return a->Cell() < b->Cell(); });

    if (sceneId == screens::kMatrix) {
        for (const auto& g : generals) makeRow(g);
        layout();
        afterBuild();
        return;
    }
    platform::App* app = node().scene().app();
    if (!app) return;
    // The worker is made once and reused by later builds, so a change to buildPause has no effect
    // after this point.
    if (!m_worker) m_worker = std::make_unique<platform::thread::WorkerHelper>(app->dispatcher(), buildPause);
    // Each build gets its own token, so ending an old build cannot stop the new one.
    m_build = std::make_unique<platform::thread::Liveness>();
    m_building = true;
    // The steps run later, when this component may be gone, so they hold a reference that each
    // step checks again instead of a bare this.
    const platform::ComponentRef<GeneralsListScript> self(this);
    // The steps share ownership of the sorted list, which has to outlive this call.
    auto list = std::make_shared<const std::vector<GeneralPtr>>(std::move(generals));
    m_worker->run(
        m_build->token(), static_cast<int>(list->size()),
        [self, list](int i) {
            GeneralsListScript* me = self.get();
            if (!me || !me->grid || i < 0 || static_cast<std::size_t>(i) >= list->size()) return;
            const GeneralPtr& g = (*list)[static_cast<std::size_t>(i)];
            GeneralListItemViewScript* card = me->makeRow(g);
            if (card && me->sceneId == screens::kPackage) {
                const bool remembered = GameCache::upgradeGeneralId != 0 && GameCache::upgradeGeneralId == g->General_id();
                if (remembered || (GameCache::upgradeGeneralId == 0 && i == 0)) me->check(card);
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

GeneralListItemViewScript* GeneralsListScript::makeRow(const GeneralPtr& general) {
    if (!grid) return nullptr;
    // These two screens use the large card; the bag entry in afterBuild uses kCardTemplate on its
    // screens.
    const int templateId = anyOf(sceneId, {screens::kBloodyFight, screens::kTrainSelect}) ? kLargeCardTemplate : kCardTemplate;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    platform::Node* obj = tmpl ? com::varn::manager::Utils::getInst(tmpl, &grid->node()) : nullptr;
    auto* card = obj ? obj->getComponentInChildren<GeneralListItemViewScript>(true) : nullptr;
    if (!card) {
        platform::Log::warning("generals list: card template " + std::to_string(templateId) + " holds no general card");
        // The instance already hangs under the grid, so it is destroyed here or it would stay
        // there as an item that m_listItems does not know.
        if (obj) obj->destroy();
        return nullptr;
    }
    card->setGeneralList(this);
    if (platform::Node* s = screenNode()) card->setEventReceiver(s);
    card->setFunctionName(functionName);
    card->setResponse(general);
    card->setIsActivateName(sceneId != screens::kTrainSelect);
    card->setIsActivateLv(showsLevel(sceneId));
    // The cards and the bag entry get the same root, which makes them one radio group.
    if (auto* box = card->checkBox()) box->radioButtonRoot = platform::NodeRef(screenOrSelf());
    // A hidden general still gets a card, inactive but kept in m_listItems, so that Wake can show
    // it without a rebuild.
    if (general && std::find(hidenGeneralIds.begin(), hidenGeneralIds.end(), general->General_id()) != hidenGeneralIds.end())
        card->node().setActive(false);
    m_listItems.push_back(CardRef(card));
    return card;
}

void GeneralsListScript::check(GeneralListItemViewScript* card) {
    if (auto* box = card ? card->checkBox() : nullptr) box->Set(true, true);
}

void GeneralsListScript::afterBuild() {
    layout();
    // The bag entry is added before a card is picked and dragging is locked, so it takes part in
    // both. If every general is hidden, the pick can fall on it.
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
                box->radioButtonRoot = platform::NodeRef(screenOrSelf());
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
                // The remembered id is used up only when its card is found; otherwise it stays for
                // a later build and this one falls back to the first card shown.
                chosen = firstRow(GameCache::upgradeGeneralId);
                if (chosen) GameCache::upgradeGeneralId = 0;
            }
            // Else the first card shown, and with no card shown the first card.
            if (!chosen)
                for (auto& c : m_listItems)
                    if (c && c->node().activeSelf()) {
                        chosen = c.get();
                        break;
                    }
            if (!chosen) chosen = m_listItems.front().get();
            if (chosen) check(chosen);
        }
        if (locksDrag(sceneId))
            for (auto& c : m_listItems)
                if (c) c->setSkipDragSelf(true);
    }
    // The screen receives a copy of the list, so later changes to m_listItems do not alter what it
    // holds. The references in it still point to the same cards.
    auto cards = std::make_shared<std::vector<CardRef>>(m_listItems);
    tellScreen("UpdateGeneralList", platform::Arg(cards));
}

void GeneralsListScript::Hide(std::int32_t generalId) {
    // The id is stored once, and even when no card exists yet. During a background build, makeRow
    // then hides the card as soon as it is made.
    if (std::find(hidenGeneralIds.begin(), hidenGeneralIds.end(), generalId) == hidenGeneralIds.end())
        hidenGeneralIds.push_back(generalId);
    if (auto* card = firstRow(generalId)) {
        card->node().setActive(false);
        layout();
    }
}

void GeneralsListScript::Hide(const GeneralPtr& general) {
    if (general) Hide(general->General_id());
}

void GeneralsListScript::Wake(std::int32_t generalId) {
    std::erase(hidenGeneralIds, generalId);
    if (auto* card = firstRow(generalId)) {
        card->node().setActive(true);
        layout();
        SetHightLight(false);
    }
}

void GeneralsListScript::HideByInstanceId(std::int32_t generalInstanceId) {
    // Unlike Hide, this does not record the general, so a rebuild shows the card again unless its
    // general id is in hidenGeneralIds. The Response check passes over the bag entry, which is
    // given no general here.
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
    // Only the present cards change; those of a later rebuild follow locksDrag again.
    for (auto& c : m_listItems)
        if (c) c->setSkipDragSelf(!enable);
}

GeneralsListScript::GeneralPtr GeneralsListScript::findGeneral(std::int32_t generalId) const {
    // A general without a card in the list gives null, even if the cache holds him.
    auto* card = firstRow(generalId);
    return card ? card->Response() : nullptr;
}

void GeneralsListScript::SetHightLight(bool visible) {
    if (spriteHightLight) spriteHightLight->setAlpha(visible ? 1.0f : 0.0f);
}

void GeneralsListScript::OnEndMove() {
    if (grid) grid->node().setActive(true);
}

}  // namespace com::varn::generals
