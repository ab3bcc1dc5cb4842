/*
 * Merges the updates for one way into a held record and turns its travellers into walking markers.
 * setWaytResponse() folds an update in, then asks the map host for markers for just those
 * travellers that need placing, and AddPlayer() lists them in m_players. Fight results, departures
 * and the end of the fight effect work on that list. Record and markers are separate state: a
 * departure by uid clears both, while removal by marker pointer leaves the record alone.
 */
#include "country/war/CountryFightPath.h"

#include <algorithm>

#include "country/war/CountryFightMapPlayer.h"
#include "country/war/WarMapHost.h"
#include "data/cache/PlayerManager.h"
#include "protocol/country/ClanFightEvent.h"
#include "protocol/country/ClanFightMap.h"

namespace com::varn::country::war {

namespace msg = com::varn::messages;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::cache::PropertyAsInt32;
using PlayerPtr = std::shared_ptr<msg::ClanFightPlayerResponse>;

namespace {

// Folds the travellers of an update into the held set, one latest record per player, and
// returns those that are new there or whose time on the way changed: only they are placed
// again, the others walk on as they are.
std::vector<PlayerPtr> fold(CountryFightPath::PlayerSet& held, const CountryFightPath::PlayerSet& update) {
    std::vector<PlayerPtr> changed;
    for (const PlayerPtr& p : update) {
        if (!p) continue;
        PlayerPtr before;
        for (const PlayerPtr& h : held)
            if (h && h->Uid() == p->Uid()) before = h;
        // The old record goes out before the new one comes in, so that a uid is not held twice.
        if (before) held.erase(before);
        held.insert(p);
        // The record is replaced in either case; this only decides about the marker. A player held
        // at time 3 who is sent again with 3 walks on undisturbed, but with 5 is returned and
        // placed anew.
        if (!before || before->AlreadyWayTime() != p->AlreadyWayTime()) changed.push_back(p);
    }
    return changed;
}

// Flattens a set for the first record, when everybody on the way has to be placed. A null set
// gives an empty list and null entries are dropped.
std::vector<PlayerPtr> all(const std::shared_ptr<CountryFightPath::PlayerSet>& set) {
    std::vector<PlayerPtr> out;
    if (set)
        for (const PlayerPtr& p : *set)
            if (p) out.push_back(p);
    return out;
}

}  // namespace

void CountryFightPath::UpdatData(const PlayerSet& oldList, PlayerSet& newList) {
    for (const PlayerPtr& o : oldList) {
        if (!o) continue;
        for (const PlayerPtr& n : newList) {
            if (n && n->Uid() == o->Uid()) {
                // The search has to stop here, because erasing invalidates the running loop over
                // newList.
                newList.erase(n);
                break;
            }
        }
    }
}

void CountryFightPath::setWaytResponse(const std::shared_ptr<msg::ClanFightWaytResponse>& value) {
    if (!value) return;
    std::vector<PlayerPtr> placeA, placeB;
    if (!waytResponse) {
        // The first record is kept as the same object, not copied, so later merges write into what
        // the sender of this pointer also sees.
        waytResponse = value;
        placeA = all(value->FightPlayerOfASet());
        placeB = all(value->FightPlayerOfBSet());
    } else {
        auto& held = *waytResponse;
        // Only fields flagged as set are taken over; an update that leaves out wayTime keeps the
        // held time instead of resetting it.
        const auto& s = value->__isset;
        if (s.wayName) held.setWayName(value->WayName());
        if (s.pointA) held.setPointA(value->PointA());
        if (s.pointB) held.setPointB(value->PointB());
        if (s.wayTime) held.setWayTime(value->WayTime());
        if (s.twoWay) held.setTwoWay(value->TwoWay());
        // Travellers missing from an update stay on the way: fold() adds and replaces but does not
        // remove, and leaving is reported through DelPlayer(). Without a held set an empty one is
        // made first, so the whole update counts as new.
        auto merge = [](std::shared_ptr<PlayerSet> heldSet, const std::shared_ptr<PlayerSet>& update,
                        std::vector<PlayerPtr>& changed) {
            if (!heldSet) heldSet = std::make_shared<PlayerSet>();
            if (update) changed = fold(*heldSet, *update);
            return heldSet;
        };
        if (s.fightPlayerOfASet) held.setFightPlayerOfASet(merge(held.FightPlayerOfASet(), value->FightPlayerOfASet(), placeA));
        if (s.fightPlayerOfBSet) held.setFightPlayerOfBSet(merge(held.FightPlayerOfBSet(), value->FightPlayerOfBSet(), placeB));
    }
    // The record is merged even without a host; only the markers need one.
    if (!MParnt) return;
    const std::int32_t own = PropertyAsInt32(PlayerManager::instance().GetProperty(Property::user_id));
    const auto& w = *waytResponse;
    // Path and facing are looked up once per direction, since all players of a set walk the same
    // way.
    auto placeAll = [&](const std::vector<PlayerPtr>& players, std::int16_t from, std::int16_t to) {
        if (players.empty()) return;
        const auto data = MParnt->FihtPath(from, to);
        // A way the map's pairs do not join has no clip to walk: its players stay unplaced.
        if (!data) return;
        const int facing = MParnt->GetMoveDir(from, to);
        for (const PlayerPtr& p : players) {
            CountryFightMapPlayer* marker = MParnt->CreateMapPlayer(p, data, to, w.WayTime(), p->Uid() == own, facing, this);
            if (!marker) continue;
            marker->IsInPoint = true;
            // Harmless for a marker that is already listed: AddPlayer() compares pointers and
            // keeps one entry.
            AddPlayer(marker);
        }
    };
    placeAll(placeA, w.PointA(), w.PointB());
    placeAll(placeB, w.PointB(), w.PointA());
}

CountryFightMapPlayer* CountryFightPath::FindMapPlayer(const msg::ClanFightPlayerResponse& player) const {
    // Response() is tested before uid() is asked, so markers without a player record are passed
    // over. Null means that no marker here belongs to the player.
    for (const auto& m : m_players)
        if (CountryFightMapPlayer* marker = m.get(); marker && marker->Response() && marker->uid() == player.Uid()) return marker;
    return nullptr;
}

void CountryFightPath::AddPlayer(CountryFightMapPlayer* cfm) {
    if (!cfm) return;
    for (const auto& m : m_players)
        if (m.get() == cfm) return;
    m_players.emplace_back(cfm);
}

// Hides the marker and drops it from the list, together with handles whose marker no longer
// exists. The way record and the fight effect stay as they are.
void CountryFightPath::DelPlayer(CountryFightMapPlayer* dPlayer, const std::string&) {
    if (!dPlayer) return;
    dPlayer->node().setActive(false);
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(), [&](const auto& m) { return m.get() == dPlayer || !m.get(); }),
                    m_players.end());
}

void CountryFightPath::DelPlayer(std::int32_t playerId, const std::string&, const std::string&) {
    CountryFightMapPlayer* leaving = nullptr;
    bool bothSides = false;
    bool haveReference = false;
    std::uint8_t reference = 0;
    std::vector<CountryFightMapPlayer*> others;
    for (const auto& m : m_players) {
        CountryFightMapPlayer* marker = m.get();
        if (!marker) continue;
        if (marker->uid() == playerId) {
            // If two markers carry the uid, the later one is removed and the earlier is counted
            // among those who stay.
            if (leaving) others.push_back(leaving);
            leaving = marker;
        } else {
            others.push_back(marker);
        }
    }
    // Compares the groups of those who stay with the first one's. Groups 1, 1, 2 mean both sides
    // are still here; 1, 1 or nobody at all means the way is no longer contested.
    for (CountryFightMapPlayer* marker : others) {
        if (!haveReference) {
            reference = marker->group();
            haveReference = true;
        } else if (marker->group() != reference) {
            bothSides = true;
        }
    }
    if (leaving) {
        leaving->node().setActive(false);
        m_players.erase(std::remove_if(m_players.begin(), m_players.end(), [&](const auto& m) { return m.get() == leaving; }),
                        m_players.end());
    }
    // The player left the way: his record no longer stands for a traveller on it.
    if (waytResponse) {
        for (const auto& set : {waytResponse->FightPlayerOfASet(), waytResponse->FightPlayerOfBSet()}) {
            if (!set) continue;
            // Collected first and erased afterwards, since the set must not change while it is
            // being walked.
            std::vector<PlayerPtr> gone;
            for (const PlayerPtr& p : *set)
                if (p && p->Uid() == playerId) gone.push_back(p);
            for (const PlayerPtr& p : gone) set->erase(p);
        }
    }
    // The effect goes in either case, but the remaining markers walk on only if one side is left.
    // With both sides present they stay halted.
    DelFightEffect(!bothSides);
}

void CountryFightPath::setFightData(const msg::ClanFightSimpleFightDataResponse& value) {
    CountryFightMapPlayer* winner = nullptr;
    CountryFightMapPlayer* loser = nullptr;
    for (const auto& m : m_players) {
        CountryFightMapPlayer* marker = m.get();
        if (!marker || !marker->Response()) continue;
        // Winner 0 is the attacker and 1 the defender. With attacker 7, defender 9 and Winner 1,
        // marker 7 becomes the loser and 9 the winner. Either may be absent from this way.
        if (marker->uid() == value.AttackerId()) (value.Winner() == 0 ? winner : loser) = marker;
        if (marker->uid() == value.DefendId()) (value.Winner() == 1 ? winner : loser) = marker;
    }
    // Without the winner's marker nothing is changed; a missing loser only skips the turn below.
    if (!winner) return;
    winner->setAttackState(1);
    winner->KillNum = value.WinnerKillNum();
    if (loser) loser->MoveDir = moveDirOf(winner->node().position(), loser->node().position());
}

void CountryFightPath::setIsFight(bool) {
    // Replaces the pending close instead of adding a second one. A duel 1 s after the previous
    // start moves the close from 1.5 s to 2.5 s.
    cancelInvoke("CloseFightEffect");
    invoke("CloseFightEffect", kFightEffectTime);
}

void CountryFightPath::DelFightEffect(bool isCanMove) {
    if (platform::Node* effect = PathFightEffect.get()) {
        effect->setActive(false);
        effect->destroy();
    }
    PathFightEffect = {};
    if (!isCanMove) return;
    // Walks a copy, because ContinueMove() may lead a marker to leave the way and so change
    // m_players during the loop.
    for (const auto& m : std::vector<platform::ComponentRef<CountryFightMapPlayer>>(m_players))
        if (CountryFightMapPlayer* marker = m.get()) marker->ContinueMove();
}

void CountryFightPath::ClearFightPlayer() {
    // Only markers in a fight are hidden. The others stay visible and are merely no longer tracked
    // by this way.
    for (const auto& m : m_players)
        if (CountryFightMapPlayer* marker = m.get(); marker && marker->IsFight) marker->node().setActive(false);
    m_players.clear();
    // Otherwise a close scheduled earlier would still fire after the way has been emptied.
    cancelInvoke("CloseFightEffect");
}

}  // namespace com::varn::country::war
