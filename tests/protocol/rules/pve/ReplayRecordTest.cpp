/*
 * Feeds hand-built server fight records through translateResponse and checks the replay that comes
 * out, then does the same for single combatants with translateResponse2. The small builders nest:
 * hit makes one strike, action wraps strikes with an attacker, and record wraps actions with an
 * optional leader, so a test can state a whole fight in one expression. onlyHit walks back down
 * the result to the first strike. Much of the checking goes through the __isset flags, since a
 * field that was never set and a field set to zero are different outcomes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "protocol/rules/pve/ReplayRecord.h"

namespace {

using namespace com::varn::messages;
using protocol::rules::pve::translateResponse;

// Matches the vector of shared pointers that the message setters take, once it is itself wrapped
// in a shared_ptr.
template <class T>
using List = std::vector<std::shared_ptr<T>>;

// Designated initialisers let a case name just the members it cares about, as long as they follow
// the declaration order here. An empty optional or a null list means the setter is not called,
// which is not the same as sending zero. Target 2 and damage -10 are the values a plain hit({})
// carries.
struct HitInput {
    int32_t target = 2;
    int32_t damageHp = -10;
    std::optional<uint8_t> damageType = std::nullopt;
    std::optional<bool> dead = std::nullopt;
    std::optional<uint8_t> bufferId = std::nullopt;
    std::shared_ptr<std::vector<int32_t>> bufferList = nullptr;
    std::optional<int16_t> targetDander = std::nullopt;
};

// Target and damage are set unconditionally, the rest when the input holds a value. The test on
// s.dead asks whether the optional is filled, not whether it is true, so .dead = false still calls
// setDead(false) and raises the flag.
std::shared_ptr<HarmTargetResponse> hit(const HitInput& s) {
    auto h = std::make_shared<HarmTargetResponse>();
    h->setTargetObjectID(s.target);
    h->setDamageHp(s.damageHp);
    if (s.damageType) h->setDamageType(*s.damageType);
    if (s.dead) h->setDead(*s.dead);
    if (s.bufferId) h->setBufferId(*s.bufferId);
    if (s.bufferList) h->setBufferList(s.bufferList);
    if (s.targetDander) h->setTargetDander(*s.targetDander);
    return h;
}

// Taking the list by value lets callers pass braced hits, which are then moved into the shared
// vector. Op type, skill and dander stay absent.
std::shared_ptr<FightActionResponse> action(int32_t attacker, List<HarmTargetResponse> hits) {
    auto a = std::make_shared<FightActionResponse>();
    a->setAttackerObjectID(attacker);
    a->setHarmTargetList(std::make_shared<List<HarmTargetResponse>>(std::move(hits)));
    return a;
}

// Without a leaderId the setter is not called, while passing 0 calls it; the leader test depends
// on telling these two apart.
PlayerFightResponse record(List<FightActionResponse> actions, std::optional<int32_t> leaderId = std::nullopt) {
    PlayerFightResponse s;
    s.setFightActionList(std::make_shared<List<FightActionResponse>>(std::move(actions)));
    if (leaderId) s.setLeader_id(*leaderId);
    return s;
}

// Sizes are not checked, so the record needs at least one action with one hit. The returned
// reference points into the response, so the translated result must be held in a variable for as
// long as the hit is read.
const HarmTargetResponse& onlyHit(const RpgFightResponse& r) {
    const auto& targets = *(*r.FightActionList())[0]->AttackTargetList();
    return *(*targets[0]->HarmTargetList())[0];
}

// The sign of damageHp steers the translation. Above zero is healing, which replaces the type (1
// becomes 8) and drops the death flag; zero drops the flag too but keeps the type; below zero
// keeps both.
TEST(ReplayRecord, HitTranslation) {
    struct Case {
        const char* name;
        HitInput in;
        uint8_t damageType;
        std::optional<bool> dead;  // nullopt: the flag stays down
    };
    // The last case gives no type either: -1 alone goes in, and type 0 with its flag raised is
    // expected.
    const Case cases[] = {
        {"healing becomes type 8 and never kills", {.damageHp = 120, .damageType = 1, .dead = true}, 8, std::nullopt},
        {"zero keeps the type and never kills", {.damageHp = 0, .damageType = 3, .dead = true}, 3, std::nullopt},
        {"damage keeps type and death", {.damageHp = -50, .damageType = 4, .dead = true}, 4, true},
        {"damage keeps a false death flag", {.damageHp = -50, .damageType = 2, .dead = false}, 2, false},
        {"damage without death flag", {.damageHp = -1}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        auto r = translateResponse(record({action(1, {hit(c.in)})}));
        const auto& h = onlyHit(*r);
        EXPECT_EQ(h.DamageType(), c.damageType) << c.name;
        EXPECT_TRUE(h.__isset.damageType) << c.name;
        EXPECT_EQ(h.DamageHp(), c.in.damageHp) << c.name;
        // Presence is compared before the value, so a flag sent as false is told apart from one
        // that was never sent.
        EXPECT_EQ(h.__isset.dead, c.dead.has_value()) << c.name;
        if (c.dead) {
            EXPECT_EQ(h.Dead(), *c.dead) << c.name;
        }
    }
}

// A lone bufferId is turned into a list of one element, 6 becoming {6}, and the id itself is not
// carried over.
TEST(ReplayRecord, HitBuffersAndDander) {
    auto shared = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, 4});

    auto single = translateResponse(record({action(1, {hit({.bufferId = 6})})}));
    const auto& h1 = onlyHit(*single);
    ASSERT_TRUE(h1.BufferList());
    EXPECT_EQ(*h1.BufferList(), std::vector<int32_t>{6});
    EXPECT_FALSE(h1.__isset.bufferId);

    // With both given, the list takes precedence over the id. The check compares shared_ptrs, so
    // an equal copy of {3, 4} would fail it.
    auto both = translateResponse(record({action(1, {hit({.bufferId = 6, .bufferList = shared})})}));
    EXPECT_EQ(onlyHit(*both).BufferList(), shared);  // the same list object

    // With neither buffer field given, the list stays unset instead of becoming an empty one.
    auto none = translateResponse(record({action(1, {hit({.targetDander = 40})})}));
    const auto& h3 = onlyHit(*none);
    EXPECT_FALSE(h3.__isset.bufferList);
    EXPECT_EQ(h3.TargetDander(), 40);

    // The dander is not set on this hit, yet the result carries it as 0 with its flag raised.
    auto noDander = translateResponse(record({action(1, {hit({})})}));
    EXPECT_TRUE(onlyHit(*noDander).__isset.targetDander);
    EXPECT_EQ(onlyHit(*noDander).TargetDander(), 0);
}

// One flat server action is split over two levels: op type, attacker, skill and round stay on the
// replay action, while the target id and the attacker effect move to a single attack target that
// also holds the hits.
TEST(ReplayRecord, ActionCarriesOneAttackTarget) {
    // Built by hand because action() always supplies a hit list and this one has to lack it.
    auto a = std::make_shared<FightActionResponse>();
    a->setOpType(5);
    a->setAttackerObjectID(11);
    a->setTargetObjectID(21);
    a->setSkillID(300);
    a->setAttackerEffect(4);
    a->setRound(2);
    a->setSkillName("x");
    auto r = translateResponse(record({a, action(12, {hit({}), hit({.target = 3})})}));

    ASSERT_EQ(r->FightActionList()->size(), 2u);
    const auto& l = *(*r->FightActionList())[0];
    EXPECT_EQ(l.OpType(), 5);
    EXPECT_EQ(l.AttackerObjectID(), 11);
    EXPECT_EQ(l.SkillID(), 300);
    EXPECT_EQ(l.Round(), 2);
    EXPECT_TRUE(l.__isset.attackerDander);  // always carried, 0 when the server lacks it
    EXPECT_EQ(l.AttackerDander(), 0);
    // Unlike the dander, a missing image gets no default.
    EXPECT_FALSE(l.__isset.image);
    ASSERT_EQ(l.AttackTargetList()->size(), 1u);
    const auto& t = *(*l.AttackTargetList())[0];
    EXPECT_EQ(t.TargetObjectID(), 21);
    EXPECT_EQ(t.AttackerEffect(), 4);
    ASSERT_TRUE(t.HarmTargetList());
    EXPECT_TRUE(t.HarmTargetList()->empty());  // a missing hit list counts as empty

    const auto& second = *(*r->FightActionList())[1];
    const auto& hits = *(*second.AttackTargetList())[0]->HarmTargetList();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1]->TargetObjectID(), 3);  // server order kept
}

// Three lethal hits on leader 9, spread over two actions, still add a single action: 2 + 1 = 3.
TEST(ReplayRecord, LeaderDeathAddsOneClosingAction) {
    // The negative amount matters as much as the flag, since a death flag counts for damage and
    // not for healing.
    auto kill = [](int32_t target) { return hit({.target = target, .damageHp = -50, .dead = true}); };

    auto r = translateResponse(record({action(1, {kill(9)}), action(2, {kill(9), kill(9)})}, 9));
    ASSERT_EQ(r->FightActionList()->size(), 3u);
    const auto& last = *r->FightActionList()->back();
    EXPECT_EQ(last.OpType(), 3);
    EXPECT_EQ(last.AttackerObjectID(), 1);
    // The closing action has no attack targets and not even the dander that translated actions
    // otherwise carry.
    EXPECT_FALSE(last.__isset.attackTargetList);
    EXPECT_FALSE(last.__isset.attackerDander);
    EXPECT_EQ(r->Leader_id(), 9);

    // A healing hit flagged dead, a kill of someone else, or no leader: nothing added.
    auto healed = translateResponse(record({action(1, {hit({.target = 9, .damageHp = 5, .dead = true}), kill(8)})}, 9));
    EXPECT_EQ(healed->FightActionList()->size(), 1u);
    // The victim has id 0 on purpose: if an absent leader were read as id 0, this kill would match
    // it.
    auto noLeader = translateResponse(record({action(1, {kill(0)})}));
    EXPECT_EQ(noLeader->FightActionList()->size(), 1u);
    EXPECT_FALSE(noLeader->__isset.leader_id);
    // A leader id of 0 sent explicitly equals the victim's id and still adds nothing, but the
    // field itself is passed on as present.
    auto zeroLeader = translateResponse(record({action(1, {kill(0)})}, 0));
    EXPECT_EQ(zeroLeader->FightActionList()->size(), 1u);
    EXPECT_TRUE(zeroLeader->__isset.leader_id);
}

TEST(ReplayRecord, RecordFields) {
    PlayerFightResponse s;
    auto attackers = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
    attackers->insert_or_assign(0, std::make_shared<FightFriendDataResponse>());
    s.setAttackerFriend(attackers);
    s.setAttackerName("甲");
    s.setTargetName("乙");
    s.setId(77);
    s.setIsSucc(true);
    // Scene and result type are filled in so that their absence from the result shows they were
    // dropped, not merely missing from the input.
    s.setScene(105);
    s.setResult_type(1);

    auto r = translateResponse(s);
    EXPECT_EQ(r->AttackerFriend(), attackers);  // shared, not copied
    // The target side was not given, yet its field counts as set and holds null, so a reader has
    // to test the pointer and not the flag.
    EXPECT_TRUE(r->__isset.targetFriend);
    EXPECT_EQ(r->TargetFriend(), nullptr);
    EXPECT_EQ(r->AttackerName(), "甲");
    EXPECT_EQ(r->TargetName(), "乙");
    EXPECT_EQ(r->Id(), 77);
    EXPECT_TRUE(r->IsSucc());
    EXPECT_TRUE(r->__isset.resp_type);
    EXPECT_EQ(r->Resp_type(), 0);
    EXPECT_TRUE(r->__isset.fightType);
    EXPECT_FALSE(r->__isset.scene);
    EXPECT_FALSE(r->__isset.result_type);
    // No action list at all: an empty replay without a closing action.
    ASSERT_TRUE(r->FightActionList());
    EXPECT_TRUE(r->FightActionList()->empty());
}

// The battle copy of a combatant: present fields are copied, absent optional ones stay absent,
// and the fixed values (state 2, vanishing after death, texture index 1) are filled in.
TEST(ReplayRecord, CombatantCopy) {
    FightFriendDataResponse full;
    full.setRole_instance_id(12);
    full.setRole_name("关羽");
    full.setMaxHp(900);
    full.setHp(450);
    full.setDander(30);
    full.setImage(1001);
    full.setIcon(2001);
    full.setStar_lvl(4);
    auto buffs = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{7, 9});
    full.setEquipment_buff(buffs);
    // Given as 3 here and left out of the bare combatant below, to show that a sent index wins
    // over the default of 1.
    full.setChartlet_index(3);

    auto c = protocol::rules::pve::translateResponse2(full);
    EXPECT_EQ(c->Role_instance_id(), 12);
    EXPECT_EQ(c->Role_name(), "关羽");
    EXPECT_EQ(c->MaxHp(), 900);
    EXPECT_EQ(c->Hp(), 450);
    EXPECT_EQ(c->Dander(), 30);
    EXPECT_EQ(c->Star_lvl(), 4);
    EXPECT_EQ(c->Equipment_buff(), buffs);  // the same list
    EXPECT_EQ(c->State(), 2);
    EXPECT_TRUE(c->Disappear());
    EXPECT_EQ(c->Chartlet_index(), 3);
    EXPECT_FALSE(c->__isset.current_exp);
    EXPECT_FALSE(c->__isset.general_id);
    EXPECT_FALSE(c->__isset.motion_id_list);

    // Hp is not derived from the maximum: with maxHp 100 alone, hp stays absent.
    FightFriendDataResponse bare;
    bare.setMaxHp(100);
    auto b = protocol::rules::pve::translateResponse2(bare);
    EXPECT_FALSE(b->__isset.hp);
    EXPECT_FALSE(b->__isset.star_lvl);
    EXPECT_FALSE(b->__isset.equipment_buff);
    EXPECT_TRUE(b->__isset.chartlet_index);
    EXPECT_EQ(b->Chartlet_index(), 1);
    EXPECT_TRUE(b->__isset.disappear);
}

} // namespace
