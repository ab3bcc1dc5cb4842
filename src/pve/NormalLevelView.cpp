/*
 * Keeps the token and troop labels in step with the player's properties and follows a quest's jump
 * record to its dungeon. _OnStart registers with PlayerManager, UpdatePlayerProperty redraws the
 * label of the property that changed, and _OnDestroy withdraws the registration.
 */
#include "pve/NormalLevelView.h"

#include "data/cache/GameCache.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"

namespace com::varn::pve {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;

namespace {
// One list serves both registering and unregistering, so the two cannot drift apart. The maxima
// are not watched; they are read whenever one of these changes.
constexpr Property kWatched[] = {Property::token, Property::forces};
}

void NormalLevelView::_OnStart() {
    SceneViewer::_OnStart();
    for (Property p : kWatched) PlayerManager::instance().Regist(p, this, true);
    m_registered = true;
    strategyList = node().getComponentInChildren<com::varn::game::StrategyListScript>(true);
}

void NormalLevelView::_InitData() {
    SceneViewer::_InitData();
    // The flag is set before the record is looked at, so only the first call can send, even if
    // that call finds no record for this screen.
    if (m_isSendDUngeonLis) return;
    m_isSendDUngeonLis = true;
    // The quest's jump record: [screen, dungeon, dungeon map, target general].
    const auto& record = GameCache::cachedSceneInfoFromTask;
    // Index 3 is read below, so the record needs at least four entries.
    if (!record || record->size() <= 3 || (*record)[0] != screens::kNormalLevel) return;
    GameCache::CurrentDungeonId = (*record)[1];
    GameCache::dungeonMapID = (*record)[2];
    GameCache::dungeonTargerId = (*record)[3];
    io::RequestFactory::SendDungeonRequest(1, GameCache::CurrentDungeonId, 0, GameCache::dungeonMapID, false, 0, true);
    // Cleared last, because record refers to this very object and its entries are read above.
    GameCache::cachedSceneInfoFromTask.reset();
}

void NormalLevelView::_OnEable() {
    SceneViewer::_OnEable();
    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
}

void NormalLevelView::_OnDestroy() {
    // Skipped when _OnStart never ran, as nothing was registered then.
    if (m_registered)
        for (Property p : kWatched) PlayerManager::instance().Unregist(p, this);
    m_registered = false;
    SceneViewer::_OnDestroy();
}

void NormalLevelView::OnSimpleMode() {
    if (objSimpleMode) objSimpleMode->setActive(!objSimpleMode->activeSelf());
}

void NormalLevelView::OnBuyToken() { io::RequestFactory::SendBuyRequest(0, 0); }

// With 5 tokens and a maximum of 20 the label reads "5/20". Properties other than the two watched
// ones are ignored.
void NormalLevelView::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    auto& players = PlayerManager::instance();
    if (p == Property::token) {
        if (labelToken)
            labelToken->setText(std::to_string(data::cache::PropertyAsInt64(&value)) + "/" +
                                std::to_string(data::cache::PropertyAsInt64(players.GetProperty(Property::maxTokenNum))));
    } else if (p == Property::forces) {
        if (labelExploit)
            labelExploit->setText(
                manager::Utils::GetValString(data::cache::PropertyAsInt64(&value), kTroopsThreshold) + "/" +
                manager::Utils::GetValString(data::cache::PropertyAsInt64(players.GetProperty(Property::maxForces)),
                                             kTroopsThreshold));
    }
}

void NormalLevelView::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (auto* strategies = strategyList.get()) strategies->OnReset();
}

}  // namespace com::varn::pve
