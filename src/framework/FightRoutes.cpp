// The scene manager's fight routing: a fight record to its battle.

#include "data/cache/GameCache.h"
#include "framework/LoadingViews.h"
#include "framework/SceneManager.h"
#include "framework/targets/PveTargets.h"
#include "platform/core/Log.h"
#include "protocol/pve/FightRecord.h"
#include "protocol/rules/battle/FightBounds.h"

namespace com::varn::manager {

using com::varn::data::cache::GameCache;

namespace {

// The battle behind an overlay: a battle overlay already up (one a fight request's lock row put
// up, waiting for this record) takes the record and opens the battle itself; otherwise the
// battle opens behind the scene manager's own battle overlay.
void openBattle(SceneManager& sm, const std::shared_ptr<com::varn::messages::PlayerFightResponse>& fight) {
    if (auto* loading = dynamic_cast<LoadingViewScript*>(sm.LoadingViewer()); loading && loading->takeFight(fight))
        return;
    sm.loadFightScene();
}

}  // namespace

void SceneManager::processFightResponse() {
    const std::shared_ptr<com::varn::messages::PlayerFightResponse> fight = GameCache::fightResp;
    if (!fight) return;
    // A record asking for more than the battlefield can show plays its first part of each list.
    if (const auto cuts = protocol::rules::battle::boundFightRecord(*fight); cuts.any())
        platform::Log::warning("fight record " + std::to_string(fight->Id()) + ": cut to what the battlefield shows (" +
                               cuts.describe() + ")");
    if (auto* bloody = getSceneViewer(screens::kBloodyFight); dynamic_cast<targets::IPve3FightView*>(bloody)) {
        // A replay the player asked for goes to the battle screen only; 0 means none was asked.
        if (GameCache::bloodBattleFightLogId != 0 && GameCache::bloodBattleFightLogId == fight->Id()) {
            GameCache::bloodBattleFightLogId = 0;
            openBattle(*this, fight);
            return;
        }
        if (fight->IsLast()) openBattle(*this, fight);
        if (auto* view = dynamic_cast<targets::IPve3FightView*>(getSceneViewer(screens::kBloodyFight)))
            view->setFightResponse(fight);
        return;
    }
    openBattle(*this, fight);
    if (fight->IsSucc() && !fight->IsFightStrategy()) {
        if (auto* map = dynamic_cast<targets::IDungeonMapView*>(getSceneViewer(screens::kDungeonMap)))
            map->SetDungeonGeneralIsSucc(fight->General_id());
    }
}

}  // namespace com::varn::manager
