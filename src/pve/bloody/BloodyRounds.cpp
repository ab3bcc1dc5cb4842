/*
 * Turns a fight record into rounds for replay and keeps a short log of fight texts. cutRounds
 * copies the starting HP of both sides, plays the hits on the copies and closes a round at each
 * action that kills; clashIndexes and harmSums then work on a round's kill counts and actions. The
 * functions share no state, and the actions are shared pointers, not copies.
 */
#include "pve/bloody/BloodyRounds.h"

#include "protocol/pve/FightRecord.h"

namespace com::varn::pve::bloody {

namespace {
constexpr std::size_t kLogSize = 3;

using Units = ::protocol::OrderedMap<std::int32_t, std::int32_t>;

template <class Side>
void collect(const Side* side, Units& units) {
    // A missing side adds nothing. If an instance id occurs twice, the first HP found is kept.
    if (!side) return;
    for (const auto& [cell, unit] : *side)
        if (unit && !units.contains(unit->Role_instance_id())) units.insert_or_assign(unit->Role_instance_id(), unit->Hp());
}
}  // namespace

CutRecord cutRounds(const messages::PlayerFightResponse& record) {
    Units player, enemy;
    collect(record.AttackerFriend().get(), player);
    collect(record.TargetFriend().get(), enemy);
    CutRecord out;
    ActionList current;
    if (const auto& actions = record.FightActionList()) {
        for (const auto& action : *actions) {
            if (!action) continue;
            int killsPlayer = 0, killsEnemy = 0;
            if (const auto& hits = action->HarmTargetList()) {
                for (const auto& hit : *hits) {
                    if (!hit || hit->DamageHp() == 0) continue;
                    std::int32_t* hp = player.find(hit->TargetObjectID());
                    int* kills = &killsPlayer;
                    if (!hp) {
                        hp = enemy.find(hit->TargetObjectID());
                        kills = &killsEnemy;
                    }
                    if (!hp) continue;
                    // Testing before and after the hit counts the fall itself: from 100 HP, hits
                    // of -60 and -50 give 40, then -10, and the kill belongs to the second. A
                    // further -5 finds the unit below 1 already and counts nothing.
                    const bool wasAlive = *hp >= 1;
                    *hp += hit->DamageHp();
                    if (wasAlive && *hp < 1) ++*kills;
                }
            }
            current.push_back(action);
            if (killsPlayer > 0 || killsEnemy > 0) {
                out.rounds.push_back({killsPlayer, killsEnemy, std::move(current)});
                current.clear();
            }
        }
    }
    out.trailing = std::move(current);
    return out;
}

ClashIndexes clashIndexes(const FightBound& round) {
    ClashIndexes out;
    // With killAttacker 0 and killDefender 1 the result is player 1, enemy 2. With killDefender 2
    // the player gets 0, and when both sides lose a unit both get 2.
    out.player = round.killAttacker != 0 ? 2 : round.killDefender == 1 ? 1 : 0;
    out.enemy = round.killDefender != 0 ? 2 : round.killAttacker == 1 ? 1 : 0;
    return out;
}

Units harmSums(const ActionList& actions) {
    Units sums;
    for (const auto& action : actions) {
        if (!action || !action->HarmTargetList()) continue;
        for (const auto& hit : *action->HarmTargetList()) {
            if (!hit || hit->DamageHp() == 0) continue;
            const std::int32_t* before = sums.find(hit->TargetObjectID());
            // Hits that cancel out keep their entry: -30 and then 30 leaves the target with a sum
            // of 0.
            sums.insert_or_assign(hit->TargetObjectID(), (before ? *before : 0) + hit->DamageHp());
        }
    }
    return sums;
}

void addLogEntry(::protocol::OrderedMap<std::int32_t, std::string>& log, std::int32_t fightId, std::string text) {
    // Erasing the fight first frees its own place. With 7, 8, 9 in the log, entering 8 again gives
    // 7, 9, 8, whereas entering 10 drops 7.
    log.erase(fightId);
    while (log.size() >= kLogSize) log.erase(log.begin()->first);
    log.insert_or_assign(fightId, std::move(text));
}

}  // namespace com::varn::pve::bloody
