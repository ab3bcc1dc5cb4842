/*
 * Runs a screen that asks the server for one map of enemy generals and deals them into a grid on a
 * timer. A list answer goes through setBossDungeonListResponse to layOut, which clears the old map
 * and starts the AddEnemy steps; the last step schedules GeneralMove, which ends the entry and
 * centres an enemy. Single-enemy answers go to UpdateDungeon, but queue while a layout holds
 * m_lockEnemy or the screen is hidden, and _OnEable picks up what arrived while hidden. Item taps
 * come back as "OnFight" messages. The quest's target general is shared through
 * GameCache::dungeonTargerId, where 0 means none.
 */
#include "pve/HeroLevelView.h"

#include <algorithm>

#include "game/StrategyListScript.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/SceneEffects.h"
#include "framework/widgets/GuideNotify.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollView.h"
#include "protocol/pve/Dungeon.h"
#include "protocol/pve/HeroDungeon.h"
#include "protocol/rules/pve/DungeonRules.h"
#include "pve/DungeonAutoFight.h"
#include "pve/DungeonInfoView.h"
#include "framework/widgets/UICenter.h"

namespace com::varn::pve {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using protocol::rules::pve::kHeroDungeonId;

namespace {
constexpr const char* kNoTokens = "体力不足，无法进入战斗";
constexpr const char* kNoTroops = "兵力不足，无法进入战斗";
constexpr const char* kBeaten = "副本已被击破，请重置后再试";

std::int64_t playerInt(Property p) { return data::cache::PropertyAsInt64(PlayerManager::instance().GetProperty(p)); }

// Gives the local position of a zero-based grid index, filling rows from the left and stacking
// them downwards. Index 12 is column 2 of row 1, so it lands at (300, -275, 0).
platform::Vec3 slot(std::size_t index) {
    return {static_cast<float>(index % HerolLevelView::kPerRow) * HerolLevelView::kCellWidth,
            -static_cast<float>(index / HerolLevelView::kPerRow) * HerolLevelView::kCellHeight, 0};
}
}  // namespace

HerolLevelView* HerolLevelView::Instance = nullptr;

// ---- an enemy item ----

void DungeonNormalItemScript::awake() {
    // A fresh item looks locked and blank until draw() runs, so an entry that comes without a
    // model simply keeps this look.
    if (textureDungeonIcon) textureDungeonIcon->node().setActive(false);
    if (platform::Node* lock = spriteLock.get()) lock->setActive(true);
    if (labelDungeonFight) labelDungeonFight->setText("");
    if (labelDungeonName) labelDungeonName->setText("");
}

// A null model is stored but nothing is redrawn, and generalId keeps its old value. That leaves a
// row without an enemy findable by the id its creator gave it, while OnFight ignores it.
void DungeonNormalItemScript::setModeResponse(std::shared_ptr<msg::DungeonGeneralModelResponse> model) {
    modeResponse = std::move(model);
    if (!modeResponse) return;
    generalId = modeResponse->General_id();
    draw();
}

void DungeonNormalItemScript::draw() {
    const auto& m = *modeResponse;
    if (labelDungeonFight) labelDungeonFight->setText(std::to_string(m.Fighting_capacity()));
    if (labelDungeonName) labelDungeonName->setText(m.GeneralName().value_or(""));
    // This is a first setting of the mark. Both places that hand over a model call setHasFight
    // right after it, so IsCanFight of the model decides what is finally shown.
    if (platform::Node* po = objPo.get()) po->setActive(!m.IsCurrentDungeonGeneral());
    if (platform::Node* lock = spriteLock.get()) lock->setActive(false);
    if (textureDungeonIcon) {
        textureDungeonIcon->node().setActive(true);
        textureDungeonIcon->shader = "Unlit/Transparent Colored ETCHalf";
        textureDungeonIcon->texturePath = "Look/" + std::to_string(m.ImageID());
    }
}

void DungeonNormalItemScript::setHasFight(bool value) {
    hasFight = value;
    if (platform::Node* po = objPo.get()) po->setActive(!hasFight);
}

void DungeonNormalItemScript::OnFight() {
    // Without a model there is nothing to fight, so a tap on a locked row ends here. Otherwise the
    // screen's own OnFight receives the model and makes the remaining checks.
    if (!modeResponse) return;
    if (platform::Node* parent = MParnt.get()) platform::sendMessage(*parent, "OnFight", platform::Arg(modeResponse));
}

// ---- the screen ----

void HerolLevelView::_OnAwake() {
    SceneViewer::_OnAwake();
    Instance = this;
}

void HerolLevelView::_OnStart() {
    SceneViewer::_OnStart();
    for (Property p : {Property::token, Property::maxTokenNum}) PlayerManager::instance().Regist(p, this, true);
    // Remembers that the registration took place, so _OnDestroy unregisters only a screen that
    // really got as far as _OnStart.
    m_watchingTokens = true;
    // The screens this one replaces.
    if (auto* sm = manager::SceneManager::Instance()) {
        for (int id : {screens::kDungeonMap, screens::kThroughDungeon, screens::kOfficerArenaViewer, screens::kCountry})
            if (SceneViewer* other = sm->getSceneViewer(id)) other->OnBack();
    }
    // The first sibling on the same layer is hidden while this screen is open.
    if (platform::Node* parent = node().parent()) {
        for (platform::Node* sibling : parent->children()) {
            if (sibling == &node() || sibling->layer() != node().layer()) continue;
            // OnBack needs this reference to show the sibling again, and it finds the
            // HideAndDestroy component added below to end the hiding.
            m_tempObj = sibling;
            sibling->setActive(false);
            if (!sibling->getComponent<manager::HideAndDestroy>()) sibling->addComponent<manager::HideAndDestroy>();
            break;
        }
    }
}

void HerolLevelView::_InitData() {
    SceneViewer::_InitData();
    // The opening request goes out once per screen object, even if _InitData runs again.
    if (m_isSendDUngeonLis) return;
    m_isSendDUngeonLis = true;
    // The shared ids are cleared before the jump record is read, so a target left by an earlier
    // visit can't put the marker on this map.
    GameCache::CurrentDungeonId = 0;
    GameCache::dungeonMapID = 0;
    GameCache::dungeonTargerId = 0;
    // A quest's jump record for this screen: [screen, map, target general].
    const auto& record = GameCache::cachedSceneInfoFromTask;
    // A record made for another screen is left in the cache for that screen. One such as [hero
    // level, 3, 70] opens map 3 with general 70 as target. Its values are read before the reset
    // because record is a reference to the cached object itself.
    if (record && record->size() >= 3 && screens::baseId((*record)[0]) == screens::kHeroLevel) {
        GameCache::CurrentDungeonId = (*record)[1];
        GameCache::dungeonMapID = (*record)[2];
        GameCache::dungeonTargerId = (*record)[2];
        GameCache::cachedSceneInfoFromTask.reset();
    }
    io::RequestFactory::GetBossDungeonRequest(1, kHeroDungeonId, GameCache::CurrentDungeonId, GameCache::dungeonMapID,
                                              false);
}

void HerolLevelView::_OnEable() {
    SceneViewer::_OnEable();
    if (!m_isOnEnable) return;
    m_isOnEnable = false;
    // A waiting list comes first: it rebuilds the whole grid, and the queued single updates stay
    // in m_tempBossResponses for AddEnemy to apply after the last entry. Applied now, they would
    // be wiped by the rebuild.
    if (m_tempBossResponseList) {
        layOut();
        return;
    }
    auto updates = std::move(m_tempBossResponses);
    m_tempBossResponses.clear();
    for (const auto& update : updates) UpdateDungeon(*update);
}

void HerolLevelView::_OnDestroy() {
    if (m_watchingTokens)
        for (Property p : {Property::token, Property::maxTokenNum}) PlayerManager::instance().Unregist(p, this);
    m_watchingTokens = false;
    SceneViewer::_OnDestroy();
    // If another screen object has taken over Instance in the meantime, its pointer must survive
    // the destruction of this one.
    if (Instance == this) Instance = nullptr;
}

// The arguments are ignored because either property changes the same text. Both values are read
// afresh, so 35 tokens of at most 100 show as "35/100".
void HerolLevelView::UpdatePlayerProperty(Property, const data::cache::PropertyValue&) {
    if (!labelToken) return;
    auto& players = PlayerManager::instance();
    labelToken->setText(std::to_string(data::cache::PropertyAsInt64(players.GetProperty(Property::token))) + "/" +
                        std::to_string(data::cache::PropertyAsInt64(players.GetProperty(Property::maxTokenNum))));
}

void HerolLevelView::OnBack() {
    if (platform::Node* temp = m_tempObj.get()) {
        // The hiding component goes before the node is activated, so it is no longer attached as a
        // helper of this screen when the sibling returns.
        if (auto* hide = temp->getComponent<manager::HideAndDestroy>()) hide->destroyNow();
        temp->setActive(true);
    }
    SceneViewer::OnBack();
    if (auto* sm = manager::SceneManager::Instance())
        if (SceneViewer* table = sm->getSceneViewer(screens::kCrossFightTable)) table->node().setActive(true);
}

void HerolLevelView::setBossDungeonListResponse(std::shared_ptr<msg::BossDungeonGeneralListResponse> value) {
    if (!value) return;
    m_tempBossResponseList = std::move(value);
    // The text is copied into the screen because layOut lets go of the list, while OnDungeonInfo
    // needs the drops for as long as the map is shown.
    m_dropContent = m_tempBossResponseList->DropContent().value_or("");
    if (labelDiaoLuo) labelDiaoLuo->setText(m_dropContent);
    // Locked from here until AddEnemy runs out of work. Updates arriving meanwhile are queued and
    // fights are refused, since the grid still shows the old map or only part of the new one.
    m_lockEnemy = true;
    if (node().activeInHierarchy())
        layOut();
    else
        m_isOnEnable = true;
}

void HerolLevelView::setBossDungeonResponse(std::shared_ptr<msg::BossDungeonGeneralResponse> value) {
    if (!value) return;
    // During a layout the update waits for the last entry.
    if (!node().activeInHierarchy() || m_lockEnemy) {
        m_tempBossResponses.push_back(std::move(value));
        // A hidden screen needs _OnEable to apply the queue. A visible one that is merely locked
        // needs no flag, because the running AddEnemy steps empty the queue.
        if (!node().activeInHierarchy()) m_isOnEnable = true;
        return;
    }
    UpdateDungeon(*value);
}

void HerolLevelView::layOut() {
    // Moving the pointer out leaves the member null, which is how _OnEable tells that no list is
    // waiting any more.
    auto list = std::move(m_tempBossResponseList);
    if (!list) return;
    // Steps of an interrupted layout must be cancelled before the grid is cleared; otherwise the
    // old chain would run beside the new one, adding entries twice as fast and ending the entry
    // early.
    cancelInvoke("AddEnemy");
    cancelInvoke("GeneralMove");
    ClearEnemyList();
    m_dungeonId = list->DungeonId();
    m_currentDungeonMapId = list->CurrentDungeonMapId();
    m_lastDungeonMapId = list->LastDungeonMapId();
    m_nextDungeonMapId = list->NextDungeonMapId();
    if (dungeonTitleName) dungeonTitleName->setText(list->CurrentDungeonMapName().value_or(""));
    if (labelUpdateHeroGoldData)
        labelUpdateHeroGoldData->setText("重置(" + std::to_string(list->RefeshGold()) + ")元宝");
    // A neighbour id of 0 means there is no such map, so its button is hidden. OnGetDungeonList
    // sends these same ids.
    if (platform::Node* prev = objPrevios.get()) prev->setActive(m_lastDungeonMapId != 0);
    if (platform::Node* next = objNext.get()) next->setActive(m_nextDungeonMapId != 0);
    // Every map starts scrolled to its beginning.
    if (panelEnemyLisy) {
        // The first layout records the panel's untouched position and clip range. Later layouts
        // put both back together, as they jointly decide which part of the grid is visible.
        if (!m_isInitEnemyList) {
            m_isInitEnemyList = true;
            m_vPanel = panelEnemyLisy->node().localPosition();
            m_vPanelClip = panelEnemyLisy->clipRange();
        } else {
            if (auto* scroll = panelEnemyLisy->node().getComponent<platform::ui::ScrollView>()) {
                // A drag of the last map still gliding stops where the new map starts.
                scroll->setMomentum({});
                if (auto* spring = panelEnemyLisy->node().getComponent<platform::ui::SpringPosition>())
                    spring->setEnabled(false);
            }
            panelEnemyLisy->node().setLocalPosition(m_vPanel);
            panelEnemyLisy->setClipRange(m_vPanelClip);
        }
    }
    m_isFinshEnemyAnimation = false;
    loadTemplate();
    // Entries left over from an interrupted layout belong to the old map and must not be dealt
    // into this one.
    m_pending.clear();
    if (const auto& generals = list->BossDungeonGeneralResponseList())
        for (const auto& g : *generals)
            if (g) m_pending.push_back(g);
    m_nextStep = clock().time();
    nextStep(kFirstStep);
}

// The entry steps keep their beat from the first one on, whatever the frame length.
void HerolLevelView::nextStep(double delay) {
    m_nextStep += delay;
    // Due times add up from the start of the layout rather than from the current frame. Starting
    // at 10.0, three entries are due at 10.1, 10.15 and 10.2; if a long frame delays one to 10.18,
    // the step due at 10.15 gets a delay of 0 and the chain catches up.
    invoke("AddEnemy", std::max(0.0, m_nextStep - clock().time()), [this] { AddEnemy(); });
}

void HerolLevelView::AddEnemy() {
    // Each call does one piece of work and schedules the next: first the map's entries, then the
    // queued updates, which may refer to those entries, and finally the unlocking.
    if (!m_pending.empty()) {
        auto entry = m_pending.front();
        m_pending.erase(m_pending.begin());
        AddGeneralDungeon(entry->General_id(), entry->DungeonGeneralModelResponse());
        nextStep(kStep);
        return;
    }
    if (!m_tempBossResponses.empty()) {
        auto update = m_tempBossResponses.front();
        m_tempBossResponses.erase(m_tempBossResponses.begin());
        m_lockEnemy = false;  // the update lands like one that arrives after the layout
        UpdateDungeon(*update);
        m_lockEnemy = true;
        nextStep(kStep);
        return;
    }
    m_lockEnemy = false;
    // Fights are unlocked at once, but GeneralMove waits 0.5 s more, longer than the 0.2 s flight,
    // so the items have landed before the panel is centred.
    m_nextStep += kSettle;
    invoke("GeneralMove", std::max(0.0, m_nextStep - clock().time()), [this] { GeneralMove(); });
}

void HerolLevelView::UpdateDungeon(const msg::BossDungeonGeneralResponse& update) {
    const auto& model = update.DungeonGeneralModelResponse();
    const std::int32_t generalId = update.General_id();
    bool found = false;
    for (auto& ref : m_enemyList) {
        DungeonNormalItemScript* item = ref.get();
        if (!item || item->GeneralId() != generalId) continue;
        found = true;
        // Must be read before setModeResponse replaces the model. Only a row that just gained an
        // enemy moves the panel; refreshing a known one leaves the player's scroll position alone.
        const bool hadModel = item->ModeResponse() != nullptr;
        item->setModeResponse(model);
        item->setHasFight(model && model->IsCanFight());
        if (!hadModel) GeneralMove();
        break;
    }
    if (!found) {
        // An update can introduce a general before any list was laid out, so the template may not
        // be loaded yet.
        loadTemplate();
        AddGeneralDungeon(generalId, model);
        GeneralMove();
    }
    if (model && model->General_id() == GameCache::dungeonTargerId) {
        GameCache::dungeonTargerId = 0;
        CloseTaskTarger();
    }
}

void HerolLevelView::loadTemplate() {
    if (!m_template) m_template = manager::Utils::LoadResource(mPrefabsDungeon);
}

DungeonNormalItemScript* HerolLevelView::AddGeneralDungeon(std::int32_t generalId,
                                                           std::shared_ptr<msg::DungeonGeneralModelResponse> dm) {
    platform::Node* parent = enemyGrid.get() ? enemyGrid.get() : &node();
    auto* item = manager::Utils::getInst<DungeonNormalItemScript>(m_template, parent);
    if (!item) return nullptr;
    // The list size is the new item's zero-based index because the item is appended further down.
    // The third enemy takes slot 2 and the name "Enemy2", while its tutorial id, computed after
    // the append, ends in 3.
    const platform::Vec3 to = slot(m_enemyList.size());
    item->node().setName("Enemy" + std::to_string(m_enemyList.size()));
    item->MParnt = &node();
    // Set before the model is handed over, since a null model would leave the id at 0 and
    // UpdateDungeon could not match the row later.
    item->generalId = generalId;
    item->setModeResponse(dm);
    item->setHasFight(dm && dm->IsCanFight());
    m_enemyList.emplace_back(item);
    // Once in its slot each enemy answers the tutorial under its own id, the screen's id × 1000
    // + its place from 1, so that a pointer comes up where it stands.
    const std::int32_t guideId = screens::kHeroLevel * 1000 + static_cast<std::int32_t>(m_enemyList.size());
    // The item flies in from below to its slot; the marker goes onto the quest's target.
    item->node().setLocalPosition({to.x, kStartY, 0});
    auto& fly = platform::tween::beginTween<platform::tween::TweenPosition>(item->node(), kFlyIn, to);
    // The item may be destroyed by ClearEnemyList while it is still flying, so the callback holds
    // a reference it can test instead of the raw pointer.
    platform::ComponentRef<DungeonNormalItemScript> ref(item);
    fly.onFinished = [this, ref, guideId](platform::tween::Tweener&) {
        DungeonNormalItemScript* i = ref.get();
        if (i)
            if (manager::iGuideNotify* hook = manager::iGuideNotify::of(manager::iGuideNotify::findOn(i->node())))
                hook->setGuideId(guideId);
        platform::Node* marker = objTaskTarget.get();
        if (!i || !marker || GameCache::dungeonTargerId == 0 || i->GeneralId() != GameCache::dungeonTargerId) return;
        marker->setParent(&i->node(), false);
        marker->setLocalPosition({0, 90, 0});
        marker->setActive(true);
    };
    return item;
}

void HerolLevelView::ClearEnemyList() {
    // The marker may sit under one of the items, so it is moved back to the screen before they are
    // destroyed; otherwise it would go down with its parent and be lost for the next map.
    if (platform::Node* marker = objTaskTarget.get()) {
        marker->setParent(&node(), false);
        marker->setActive(false);
    }
    for (auto& ref : m_enemyList)
        if (DungeonNormalItemScript* item = ref.get()) item->node().destroy();
    m_enemyList.clear();
}

void HerolLevelView::GeneralMove() {
    // Set ahead of the early return, so that an empty map also lets the reset and the map buttons
    // work again.
    m_isFinshEnemyAnimation = true;
    if (!panelEnemyLisy || m_enemyList.empty()) return;
    // The landed items drag the enemy panel, so the generals beyond its window can be brought in.
    if (auto* scroll = panelEnemyLisy->node().getComponent<platform::ui::ScrollView>()) {
        for (auto& ref : m_enemyList) {
            DungeonNormalItemScript* item = ref.get();
            // GeneralMove runs again after later updates, so items that already have the component
            // are skipped.
            if (!item || item->node().getComponent<platform::ui::DragContents>()) continue;
            item->node().addComponent<platform::ui::DragContents>().draggablePanel = scroll;
        }
    }
    DungeonNormalItemScript* target = nullptr;
    for (auto& ref : m_enemyList) {
        DungeonNormalItemScript* item = ref.get();
        if (item && item->ModeResponse() && item->ModeResponse()->IsCurrentDungeonGeneral()) {
            target = item;
            break;
        }
    }
    // With no current general on the map, the last one in the grid is centred.
    if (!target) target = m_enemyList.back().get();
    if (!target) return;
    // Centred with a spring and not held within the panel's content.
    manager::UICenter::Recenter(&target->node(), true, false);
}

bool HerolLevelView::IsCanFight() const {
    if (!m_isFinshEnemyAnimation) return true;
    // Stamina is tested before troops, so a player who lacks both sees just the stamina tip.
    if (playerInt(Property::token) == 0) {
        manager::SceneManager::Tip(kNoTokens);
        return false;
    }
    if (playerInt(Property::forces) == 0) {
        manager::SceneManager::Tip(kNoTroops);
        return false;
    }
    return true;
}

void HerolLevelView::CloseTaskTarger() {
    if (platform::Node* marker = objTaskTarget.get()) marker->setActive(false);
}

void HerolLevelView::OnFight(std::shared_ptr<msg::DungeonGeneralModelResponse> dm) {
    if (!dm || !IsCanFight() || m_lockEnemy) return;
    // This asks whether the enemy can still be fought; the call above it is the screen's own check
    // of the player's resources.
    if (!dm->IsCanFight()) {
        manager::SceneManager::Tip(kBeaten);
        return;
    }
    io::RequestFactory::GetBossDungeonRequest(2, m_dungeonId, m_currentDungeonMapId, dm->General_id(), false);
    // The quest target counts as reached once the fight is requested, without waiting for the
    // answer, so the marker disappears immediately.
    if (dm->General_id() == GameCache::dungeonTargerId) {
        GameCache::dungeonTargerId = 0;
        CloseTaskTarger();
    }
}

void HerolLevelView::OnResetDungeonList() {
    if (!m_isFinshEnemyAnimation) return;
    io::RequestFactory::GetBossDungeonRequest(3, m_dungeonId, m_currentDungeonMapId, 0, false);
}

void HerolLevelView::OnGetDungeonList(int index) {
    if (!m_isFinshEnemyAnimation) return;
    // Index 1 asks for the previous map and any other value for the next. With neighbours 4 and 6,
    // index 1 requests map 4 and index 2 requests map 6.
    io::RequestFactory::GetBossDungeonRequest(1, kHeroDungeonId, index == 1 ? m_lastDungeonMapId : m_nextDungeonMapId,
                                              0, false);
}

void HerolLevelView::OnBuyToken() { io::RequestFactory::SendBuyRequest(0, 0); }

void HerolLevelView::UpAutoFight() {
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    auto* sweep = sm->loadScene<DungeonAutoFight_HeroViewScript>(
        screens::inMode(screens::kDungeonAutoFightHero, GameCache::IsIOSChkMode));
    if (!sweep) return;
    sweep->DungeonId = m_dungeonId;
    sweep->CurrentDungeonMapId = m_currentDungeonMapId;
    // The title is taken from the label because the map's name is not kept anywhere else on this
    // screen.
    sweep->setTitleName(dungeonTitleName ? dungeonTitleName->text : std::string{});
    sweep->setEnemyList(m_enemyList);
}

void HerolLevelView::OnDungeonInfo() {
    if (m_dropContent.empty()) return;
    auto* sm = manager::SceneManager::Instance();
    if (!sm) return;
    if (auto* info = sm->loadScene<DungeonInfoView>(screens::inMode(screens::kDungeonInfo, GameCache::IsIOSChkMode)))
        info->setContent(m_dropContent);
}

void HerolLevelView::OpenButButtonLight() {
    manager::UIButtonEventScript* button = buttonBuyToken.get();
    auto* sm = manager::SceneManager::Instance();
    if (!button || !sm) return;
    // The key is made on first use and then reused. The mask keeps the low 24 bits, so it fits a
    // positive int: a time value of 1700000000 gives 5501184.
    if (buttonBuyTokenLightKey == 0)
        buttonBuyTokenLightKey = static_cast<int>(manager::Utils::getCurrentTime() & 0xFFFFFF);
    sm->createHighLight(buttonBuyTokenLightKey, &button->node(), 1, 0, 5.0f);
}

void HerolLevelView::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (auto* strategies = node().getComponentInChildren<com::varn::game::StrategyListScript>(true)) strategies->OnReset();
}

}  // namespace com::varn::pve
