/*
 * Shows the expedition's progress on the city row and handles the move from the last stage to the
 * current one. The occupy check needs the screen both started and focused, and these may come in
 * either order. checkOccupyAnim then picks a plain pass of unlockMap or one that ends in
 * afterAnim, which applies the current stage, resets the animation state and scrolls to the new
 * city. Clicks are judged against the current stage, not against the cities' lock states.
 */
#include "conquest/WorldMapViewer.h"

#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/widgets/UICenter.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::map {

using data::cache::GameCache;
using data::cache::PlayerManager;
using manager::SceneManager;
using manager::Utils;

namespace {


}  // namespace

void WorldMapViewer::_OnStart() {
    SceneViewer::_OnStart();
    for (std::size_t i = 0; i < conquerMaps.size(); ++i) {
        ConquerMapItem* c = conquerMaps[i].get();
        if (!c) continue;
        if (c->button) c->button->keyEvent = static_cast<int>(i + 1);
        c->MapId = static_cast<std::int32_t>(i + 1);
        c->setIsCanCollect(false);
        c->setScene(this);
    }
    started = true;
    // Whichever of _OnStart and _setFocus comes second runs the check, so the cities are numbered
    // by then.
    if (focused) checkOccupyAnim();
    auto& p = PlayerManager::instance();
    // An animation map id of -1 means no move is waiting. Otherwise the view jumps to the city
    // being left, and afterAnim later springs to the current one.
    centreOn(p.WorldAnimationMapId() != -1 ? p.WorldAnimationMapId() : p.WorldCurrentMapId(), false);
}

void WorldMapViewer::_OnEable() {
    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
    SceneViewer::_OnEable();
}

void WorldMapViewer::_setFocus(bool focus) {
    SceneViewer::_setFocus(focus);
    // Losing focus does not clear the flag, so it tells that the screen has had focus at least
    // once. Each later gain runs the check again.
    if (!focus) return;
    focused = true;
    if (started) checkOccupyAnim();
}

void WorldMapViewer::centreOn(std::int32_t mapId, bool spring) {
    // Map ids count from 1; an id with no city, such as 0, leaves the view where it is.
    if (mapId < 1 || mapId > static_cast<std::int32_t>(conquerMaps.size())) return;
    if (const auto& c = conquerMaps[static_cast<std::size_t>(mapId - 1)])
        manager::UICenter::Recenter(&c->node(), spring, true);
}

void WorldMapViewer::checkOccupyAnim() {
    auto& p = PlayerManager::instance();
    const std::int32_t from = p.WorldAnimationMapId();
    if (from == -1)
        unlockMap(p.WorldCurrentMapId(), false);
    else if (from < 1 || from > static_cast<std::int32_t>(conquerMaps.size()))
        afterAnim();  // a move from no stage has no city to start from
    else
        unlockMap(from, true);
}

void WorldMapViewer::unlockMap(std::int32_t mapId, bool isAnim) {
    // With map id 3 and no animation, entries 0 and 1 become UnLock, entry 2 Current and the rest
    // Lock. For a move from stage 2 to 3, entry 0 is unlocked, then entry 1 hands over to
    // afterAnim, whose own pass sets the whole row for stage 3.
    for (std::size_t i = 0; i < conquerMaps.size(); ++i) {
        ConquerMapItem* c = conquerMaps[i].get();
        if (!c) continue;
        const auto index = static_cast<std::int64_t>(i);
        if (index < mapId - 1) {
            c->SetLockState(LockState::UnLock);
        } else if (index > mapId - 1) {
            c->SetLockState(LockState::Lock);
        } else if (!isAnim) {
            // There is one marker for the whole row; it is moved under the current city and set
            // back to that city's origin.
            if (platform::Node* marker = fightingRoot.get()) {
                marker->setParent(&c->node(), false);
                marker->setLocalPosition({0, 0, 0});
                Utils::SetActive(marker, true);
            }
            c->SetLockState(LockState::Current);
        } else {
            // The pass for the current stage sets every city; going on with the stage that was
            // left would lock the current one again.
            afterAnim();
            return;
        }
    }
}

void WorldMapViewer::afterAnim() {
    auto& p = PlayerManager::instance();
    // Passing false keeps this pass from coming back to afterAnim.
    unlockMap(p.WorldCurrentMapId(), false);
    p.resetWorldAnimationState();
    centreOn(p.WorldCurrentMapId(), true);
}

void WorldMapViewer::OnSelectionMap(int index) {
    const std::int32_t current = PlayerManager::instance().WorldCurrentMapId();
    SceneManager* sm = SceneManager::Live();
    // The expedition request goes out before the menu is loaded, and also when no scene manager is
    // live.
    if (index == current) {
        io::RequestFactory::SendExpeditionRequest(0, index, std::nullopt);
        if (sm) sm->loadScene(screens::kWorldMenuViewer);
        return;
    }
    // With current stage 3, city 2 gives the done tip and city 4 the locked tip.
    if (sm) sm->AddTips(com::oru::data::ConstDict::Instance().Get(index < current ? kDoneTip : kLockedTip));
}

void WorldMapViewer::OnGoConquer() {
    OnCloseSelf();
    if (SceneManager* sm = SceneManager::Live()) sm->AddLockScene(sm->ConquerSceneId(), 0);
    // Cleared whether or not a scene manager was there to open the conquest screen.
    GameCache::IsYuanZhen = false;
}

}  // namespace com::varn::map
