/*
 * Drives the cities of the conquest map from one number, the player's map id. _OnStart numbers the
 * cities by their place in the list and registers the screen for that property. An update arrives
 * in UpdatePlayerProperty and goes on to UnlockMap, which gives each city its lock state and look.
 * A click later reads the stored lock state in OnSelection to choose between a tip and opening the
 * city's points.
 */
#include "conquest/SceneConquerView_New.h"

#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/sound/BackgroundMusic.h"
#include "framework/targets/PveTargets.h"
#include "game/MainHooks.h"
#include "net/RequestFactory.h"
#include "platform/core/Node.h"
#include "protocol/rules/ScreenIds.h"

namespace com::varn::map {

using data::cache::GameCache;
using data::cache::PlayerManager;
using data::cache::Property;
using manager::SceneManager;

namespace {


}  // namespace

// The button's key must be set before this call, because MapId is copied from it; an item without
// a button gets id 0. The notice's function id is the map id added to the base of the chosen mode,
// so city 3 in conquest mode gets kConquerFeatureBase + 3.
void ConquerMapItem_New::setIsConquer(bool value) {
    mIsConquer = value;
    const int key = button ? button->keyEvent : 0;
    MapId = key;
    if (auto* notice = manager::mainui::notifyOf(&node()))
        notice->setFunctionId(key + (value ? ConquerMapItem::kConquerFeatureBase : ConquerMapItem::kWorldFeatureBase));
}

// Outside conquest mode the item decides nothing itself and passes its map id to the owning
// screen. In conquest mode a city in state UnLock does not react to the click.
void ConquerMapItem_New::OnSelection() {
    if (GameCache::IsWorldMap) return;
    if (!mIsConquer) {
        if (manager::SceneViewer* owner = Scene.get()) platform::sendMessage(owner->node(), "OnSelectionMap", MapId);
        return;
    }
    SceneManager* sm = SceneManager::Live();
    if (mLockState == LockState::Lock) {
        if (sm) sm->AddTips(com::oru::data::ConstDict::Instance().Get(ConquerMapItem::kLockedTip));
    } else if (mLockState == LockState::Current) {
        // The points view gets its city only after the load has returned it; a scene of another
        // type is left without a map id.
        if (auto* points = sm ? dynamic_cast<manager::targets::INewConquerMapView*>(
                                    sm->loadScene(screens::reviewId(screens::kNewConquerMap)))
                              : nullptr)
            points->setMapId(MapId);
    }
}

void SceneConquerView_New::_OnStart() {
    SceneViewer::_OnStart();
    for (std::size_t i = 0; i < conquerMaps.size(); ++i) {
        ConquerMapItem_New* c = conquerMaps[i].get();
        if (!c) continue;
        // Map ids start at 1, so the first entry gets 1. The key has to be in place before
        // setIsConquer copies it. An empty entry is skipped but still uses up its number, so later
        // cities are not shifted.
        if (c->button) c->button->keyEvent = static_cast<int>(i + 1);
        c->setIsConquer(true);
        c->Scene = this;
    }
    started = true;
    PlayerManager::instance().Regist(Property::map_id, this, true);
    listening = true;
    if (GameCache::IsWorldMap)
        io::RequestFactory::GetEnterGameRequest(0, 0, 1);
    else
        io::RequestFactory::sendWorldCollectRequest(3, 0);
    manager::mainui::MainHooks::scene().UpdateTellInAdvance();
}

void SceneConquerView_New::_OnDestroy() {
    SceneViewer::_OnDestroy();
    // Only a screen that reached its registration in _OnStart has something to take back.
    if (listening) PlayerManager::instance().Unregist(Property::map_id, this);
    listening = false;
}

void SceneConquerView_New::OnForceground(bool topViewerIsfullScreen) {
    SceneViewer::OnForceground(topViewerIsfullScreen);
    if (manager::BackgroundMusic* music = manager::BackgroundMusic::Live()) music->PlaySound(kMusic, true);
}

void SceneConquerView_New::UpdatePlayerProperty(Property p, const data::cache::PropertyValue& value) {
    if (p == Property::map_id) UnlockMap(data::cache::PropertyAsInt32(&value));
}

// Entry i stands for map id i + 1. With map id 3, entries 0 and 1 become UnLock, entry 2 becomes
// Current, later ones become Lock, and the sum is 2. With map id 0 every city is locked.
void SceneConquerView_New::UnlockMap(std::int32_t mapId) {
    m_unlockSum = 0;
    for (std::size_t i = 0; i < conquerMaps.size(); ++i) {
        ConquerMapItem_New* c = conquerMaps[i].get();
        if (!c) continue;
        platform::ui::Texture* bg = c->cityBackgroud.get();
        // A signed index keeps the comparison right for map id 0, where mapId - 1 is -1.
        const auto index = static_cast<std::int64_t>(i);
        if (index < mapId - 1) {
            if (bg) bg->node().setLocalPosition(positionCustom);
            c->SetLockState(LockState::UnLock);
            if (bg) bg->setColor(EnableColor);
            ++m_unlockSum;
        } else if (index > mapId - 1) {
            if (bg) bg->node().setLocalPosition(positionCustom);
            c->SetLockState(LockState::Lock);
            if (bg) bg->setColor(DisableColor);
        } else {
            c->SetLockState(LockState::Current);
            if (bg) bg->setColor(EnableColor);
        }
    }
}

}  // namespace com::varn::map
