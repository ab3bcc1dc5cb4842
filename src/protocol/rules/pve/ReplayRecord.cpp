/*
 * Rewrites a server fight record into the form used for replay, without changing the source.
 * translateResponse walks the actions in order, translateAction wraps each one's target and hits,
 * and translateHit rebuilds a single hit. A leaderFallen flag is passed by reference down this
 * chain, and if any hit raises it, one closing action is added at the end. translateResponse2
 * stands apart and converts a single friend entry.
 */
#include "protocol/rules/pve/ReplayRecord.h"

#include <vector>

namespace protocol::rules::pve {

using namespace com::varn::messages;

namespace {

// The sign of DamageHp decides the outcome: 120 becomes a heal and loses its dead flag, -80 keeps
// its own type and its dead flag if set, and 0 keeps its type but not the flag.
std::shared_ptr<HarmTargetResponse> translateHit(const HarmTargetResponse& h, int32_t leaderId, bool& leaderFallen) {
    auto c = std::make_shared<HarmTargetResponse>();
    c->setTargetObjectID(h.TargetObjectID());
    c->setDamageHp(h.DamageHp());
    if (h.DamageHp() >= 1) {
        c->setDamageType(kHealDamageType);
    } else {
        c->setDamageType(h.DamageType());
        if (h.DamageHp() < 0 && h.__isset.dead) c->setDead(h.Dead());
        // Leader id 0 means no leader, so a unit with id 0 is not taken for one. The copy is
        // tested, not the source, so a dead flag dropped above does not count. The flag is only
        // ever raised, so later hits cannot undo it.
        if (leaderId != 0 && c->__isset.dead && c->Dead() && c->TargetObjectID() == leaderId) leaderFallen = true;
    }
    c->setTargetDander(h.TargetDander());
    // A buffer list wins over the single id. A lone id 14 becomes the list {14}; with neither, the
    // field stays unset.
    if (h.__isset.bufferList && h.BufferList()) {
        c->setBufferList(h.BufferList());
    } else if (h.__isset.bufferId) {
        c->setBufferList(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{h.BufferId()}));
    }
    return c;
}

std::shared_ptr<FightActionResponseL> translateAction(const FightActionResponse& a, int32_t leaderId,
                                                      bool& leaderFallen) {
    auto l = std::make_shared<FightActionResponseL>();
    l->setOpType(a.OpType());
    l->setAttackerObjectID(a.AttackerObjectID());
    l->setAttackerDander(a.AttackerDander());
    l->setSkillID(a.SkillID());
    l->setRound(a.Round());

    // The source action has one target while the replay form holds a list, so the list made here
    // has exactly one entry. An action without hits gets an empty hit list, not a null one.
    auto target = std::make_shared<AttackTarget>();
    target->setTargetObjectID(a.TargetObjectID());
    target->setAttackerEffect(a.AttackerEffect());
    auto hits = std::make_shared<std::vector<std::shared_ptr<HarmTargetResponse>>>();
    if (a.HarmTargetList()) {
        for (const auto& h : *a.HarmTargetList()) {
            if (h) hits->push_back(translateHit(*h, leaderId, leaderFallen));
        }
    }
    target->setHarmTargetList(std::move(hits));
    l->setAttackTargetList(std::make_shared<std::vector<std::shared_ptr<AttackTarget>>>(
        std::vector<std::shared_ptr<AttackTarget>>{std::move(target)}));
    return l;
}

} // namespace

std::shared_ptr<RpgFightResponse> translateResponse(const PlayerFightResponse& server) {
    auto r = std::make_shared<RpgFightResponse>();
    r->setResp_type(0);
    r->setFightType(0);
    r->setAttackerName(server.AttackerName());
    r->setTargetName(server.TargetName());
    r->setAttackerFriend(server.AttackerFriend());
    r->setTargetFriend(server.TargetFriend());
    r->setId(server.Id());
    if (server.__isset.leader_id) r->setLeader_id(server.Leader_id());
    // Falls back to 0, which translateHit reads as no leader to watch for.
    const int32_t leaderId = r->__isset.leader_id ? r->Leader_id() : 0;

    auto actions = std::make_shared<std::vector<std::shared_ptr<FightActionResponseL>>>();
    bool leaderFallen = false;
    if (server.FightActionList()) {
        for (const auto& a : *server.FightActionList()) {
            if (a) actions->push_back(translateAction(*a, leaderId, leaderFallen));
        }
    }
    // Runs after the loop so that the leave action follows all translated ones, and is added once
    // however many hits felled the leader.
    if (leaderFallen) {
        auto leave = std::make_shared<FightActionResponseL>();
        leave->setOpType(kDefendersLeaveOpType);
        leave->setAttackerObjectID(1);
        actions->push_back(std::move(leave));
    }
    r->setFightActionList(std::move(actions));
    r->setIsSucc(server.IsSucc());
    return r;
}

// State and disappear are fixed here and do not come from the entry. Hp, star level and equipment
// buff stay unset when the entry lacks them, whereas a missing chartlet index becomes 1.
std::shared_ptr<com::oru::message::FightFriendDataResponseL> translateResponse2(const FightFriendDataResponse& entry) {
    auto copy = std::make_shared<com::oru::message::FightFriendDataResponseL>();
    copy->setRole_instance_id(entry.Role_instance_id());
    copy->setRole_name(entry.Role_name());
    copy->setMaxHp(entry.MaxHp());
    if (entry.__isset.hp) copy->setHp(entry.Hp());
    copy->setDander(entry.Dander());
    copy->setImage(entry.Image());
    copy->setIcon(entry.Icon());
    if (entry.__isset.star_lvl) copy->setStar_lvl(entry.Star_lvl());
    copy->setState(2);
    if (entry.__isset.equipment_buff) copy->setEquipment_buff(entry.Equipment_buff());
    copy->setDisappear(true);
    copy->setChartlet_index(entry.__isset.chartlet_index ? entry.Chartlet_index() : 1);
    return copy;
}

} // namespace protocol::rules::pve
