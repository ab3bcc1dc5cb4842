// The battle record built from the server's fight and the actors' copy of a unit.

#include "BattleViewFixture.h"

using namespace battle_view_test;

namespace {

// Feeds hand-built server responses to the loader's two translate functions and compares the
// records that come out. A fight becomes a new record whose actions hold one attack target, which
// in turn holds the hits, and hitOf() walks that path without bounds checks. It therefore fits
// only actions that have a target list, which an appended exit run lacks. Many checks read the
// __isset flags as well as the values, because a getter returns a default for a field that was
// never set. Pointer comparisons tell apart what is copied from what the record shares with its
// source.
std::shared_ptr<HarmTargetResponse> hitOf(const RpgFightResponse& r, std::size_t action, std::size_t hit) {
    return (*(*(*r.FightActionList())[action]->AttackTargetList())[0]->HarmTargetList())[hit];
}

}  // namespace

TEST(BattleRecord, HitsKeepTheirValueAndTakeTypeDeathAndBuffersByTheRules) {
    // One hit as sent and as expected in the record. An empty optional among the inputs means the
    // field is not sent; among the expectations it means the field must stay unset.
    struct Case {
        const char* name;
        int damage;
        std::optional<bool> dead;
        std::optional<int> bufferId;
        std::vector<int> bufferList;  // empty: not sent
        int type;                     // expected
        std::optional<bool> keptDead;
        std::optional<std::vector<int>> buffers;
    } cases[] = {
        {"a gain is of type 8, never dead", 250, true, {}, {}, 8, {}, {}},
        {"no change keeps its type and never kills", 0, true, {}, {}, 3, {}, {}},
        {"a loss keeps type and death", -50, true, {}, {}, 3, true, {}},
        {"a loss without death", -50, {}, {}, {}, 3, {}, {}},
        {"a buffer id alone becomes a list", -5, {}, 7, {}, 3, {}, std::vector<int>{7}},
        {"a list wins over the id", -5, {}, 7, {4, 5}, 3, {}, std::vector<int>{4, 5}},
    };
    for (const auto& c : cases) {
        PlayerFightResponse r;
        // Starts with no hits, and the hit is built by hand, so that each optional field can be
        // left truly unset.
        auto a = act(6, 1, 0, {});
        auto h = std::make_shared<HarmTargetResponse>();
        h->setTargetObjectID(9);
        h->setDamageHp(c.damage);
        h->setDamageType(3);
        if (c.dead) h->setDead(*c.dead);
        if (c.bufferId) h->setBufferId(static_cast<uint8_t>(*c.bufferId));
        if (!c.bufferList.empty()) h->setBufferList(std::make_shared<std::vector<int32_t>>(c.bufferList));
        // What the server sends of a skill-anger change and a defence stays out of the record.
        h->setChangeDander(15);
        h->setDefenseType(2);
        h->setDefenseValue(7);
        a->HarmTargetList()->push_back(h);
        r.setFightActionList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>>>(1, a));
        auto rec = FightDataLoader::translateResponse(r);
        auto out = hitOf(*rec, 0, 0);
        SCOPED_TRACE(c.name);
        // The record holds a new hit object, not the one the server's response owns.
        EXPECT_NE(out.get(), h.get());
        EXPECT_EQ(out->TargetObjectID(), 9);
        EXPECT_EQ(out->DamageHp(), c.damage);
        EXPECT_EQ(out->DamageType(), c.type);
        // Compares presence first: a dropped flag would also read as false through the getter,
        // which alone would not show the difference.
        EXPECT_EQ(out->__isset.dead, c.keptDead.has_value());
        if (c.keptDead) {
            EXPECT_EQ(out->Dead(), *c.keptDead);
        }
        // An anger the server left out is carried as 0.
        EXPECT_TRUE(out->__isset.targetDander);
        EXPECT_EQ(out->TargetDander(), 0);
        // The single buffer id is never carried over, even when it was sent: 7 alone turns into
        // the list {7}, and next to {4, 5} it is ignored.
        EXPECT_FALSE(out->__isset.bufferId || out->__isset.changeDander || out->__isset.defenseType ||
                     out->__isset.defenseValue);
        // Asserted, not just expected, because the list is dereferenced next.
        ASSERT_EQ(out->__isset.bufferList, c.buffers.has_value());
        if (c.buffers) {
            EXPECT_EQ(*out->BufferList(), *c.buffers);
        }
        // True only for the row that sends {4, 5}. Its list is shared by pointer, so a change made
        // through the record would also show in the server's response.
        if (c.bufferList.size() > 1) {
            EXPECT_EQ(out->BufferList().get(), h->BufferList().get());  // the same list
        }
    }
}

TEST(BattleRecord, TheEnemyLeadersDeathAppendsOneExitRun) {
    // Leaves the leader id unset when none is given, which is a different input from a leader id
    // of 0.
    auto build = [](std::optional<int> leader, std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>> actions) {
        PlayerFightResponse r;
        if (leader) r.setLeader_id(*leader);
        r.setFightActionList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>>>(actions));
        return FightDataLoader::translateResponse(r);
    };
    // Two hits kill the leader (the second kills it again): one exit run, at the end.
    auto rec = build(12, {act(6, 1, 0, {{12, -50, true}}), act(6, 2, 0, {{12, -10, true}, {13, -5, true}}),
                          act(6, 3, 0, {{11, -1}})});
    ASSERT_EQ(rec->FightActionList()->size(), 4u);
    const auto& exit = rec->FightActionList()->back();
    EXPECT_EQ(exit->OpType(), 3);
    EXPECT_EQ(exit->AttackerObjectID(), 1);
    // The exit run has no target list at all, so code that walks the actions must check for it
    // before reading targets.
    EXPECT_FALSE(exit->__isset.attackTargetList);
    EXPECT_EQ(rec->Leader_id(), 12);

    // No leader id, or a leader of 0, or a leader hit but not killed (a gain marked dead does not count).
    EXPECT_EQ(build({}, {act(6, 1, 0, {{12, -50, true}})})->FightActionList()->size(), 1u);
    // The killed unit's id equals the leader id here, so a plain comparison would match; an id of
    // 0 has to be ruled out on its own.
    EXPECT_EQ(build(0, {act(6, 1, 0, {{0, -50, true}})})->FightActionList()->size(), 1u);
    // The gain loses its death flag in translation, so the leader does not count as killed.
    EXPECT_EQ(build(12, {act(6, 1, 0, {{12, 50, true}})})->FightActionList()->size(), 1u);
    // A hit of no hit points never kills, the leader neither.
    EXPECT_EQ(build(12, {act(6, 1, 0, {{12, 0, true}})})->FightActionList()->size(), 1u);
    EXPECT_FALSE(build({}, {})->__isset.leader_id);
    // No actions: an empty list, set.
    auto empty = build(12, {});
    // The pointer must be valid even without actions, so that callers can iterate over the list; a
    // leader id alone appends nothing.
    ASSERT_TRUE(empty->FightActionList());
    EXPECT_TRUE(empty->FightActionList()->empty());
}

TEST(BattleRecord, ActionsCarryOneTargetAndTheRecordSharesTheUnitMaps) {
    PlayerFightResponse r;
    auto units = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
    units->insert_or_assign(100, unit(1, 20005));
    // Both sides get the same map, and the pointer checks below show that the record keeps the
    // maps themselves and does not rebuild them.
    r.setAttackerFriend(units);
    r.setTargetFriend(units);
    r.setAttackerName("甲");
    r.setTargetName("乙");
    r.setId(77);
    r.setIsSucc(true);
    auto a = act(6, 1, 33, {{2, -5}, {3, -6}, {4, 0}}, 2);
    a->setAttackerDander(40);
    a->setAttackerEffect(4);
    a->setRound(2);
    a->setSkillName("火攻");
    auto bare = std::make_shared<com::varn::messages::FightActionResponse>();  // no anger, no hit list
    bare->setAttackerObjectID(2);
    auto withDander = std::make_shared<HarmTargetResponse>();
    withDander->setTargetObjectID(1);
    withDander->setDamageHp(-3);
    withDander->setTargetDander(60);
    // Added after the three hits from act(), so it is found at index 3 and is the one hit here
    // that carries an anger of its own.
    a->HarmTargetList()->push_back(withDander);
    r.setFightActionList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>>>(
        std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>>{a, bare}));
    auto rec = FightDataLoader::translateResponse(r);
    EXPECT_EQ(rec->AttackerFriend().get(), units.get());
    EXPECT_EQ(rec->TargetFriend().get(), units.get());
    EXPECT_EQ(*rec->AttackerName(), "甲");
    EXPECT_EQ(*rec->TargetName(), "乙");
    EXPECT_EQ(rec->Id(), 77);
    EXPECT_TRUE(rec->IsSucc());
    // Neither field was set on the response; the translation sets both to 0 explicitly, so they
    // count as present.
    EXPECT_TRUE(rec->__isset.resp_type && rec->__isset.fightType);
    EXPECT_EQ(rec->Resp_type(), 0);
    EXPECT_EQ(rec->FightType(), 0);
    const auto& out = *(*rec->FightActionList())[0];
    EXPECT_EQ(out.OpType(), 6);
    EXPECT_EQ(out.AttackerObjectID(), 1);
    EXPECT_EQ(out.SkillID(), 33);
    EXPECT_EQ(out.AttackerDander(), 40);
    EXPECT_EQ(out.Round(), 2);
    ASSERT_EQ(out.AttackTargetList()->size(), 1u);
    const auto& target = *(*out.AttackTargetList())[0];
    EXPECT_EQ(target.TargetObjectID(), 2);
    // The effect was set on the action but arrives on its attack target, one level further down.
    EXPECT_EQ(target.AttackerEffect(), 4);
    ASSERT_EQ(target.HarmTargetList()->size(), 4u);
    EXPECT_EQ((*target.HarmTargetList())[1]->TargetObjectID(), 3);
    EXPECT_EQ((*target.HarmTargetList())[3]->TargetDander(), 60);
    // These fields exist on the record's action but stay unset after translation.
    EXPECT_FALSE(out.__isset.image || out.__isset.skill_image || out.__isset.action_id);

    // An action without the attacker's anger carries 0; one without hits has an empty hit list.
    const auto& second = *(*rec->FightActionList())[1];
    EXPECT_TRUE(second.__isset.attackerDander);
    EXPECT_EQ(second.AttackerDander(), 0);
    ASSERT_EQ(second.AttackTargetList()->size(), 1u);
    // Even an action sent without a hit list gets its one target with a real, empty list, so the
    // loops over hits need no null check for such actions.
    ASSERT_TRUE((*second.AttackTargetList())[0]->HarmTargetList());
    EXPECT_TRUE((*second.AttackTargetList())[0]->HarmTargetList()->empty());
    EXPECT_FALSE(rec->__isset.scene || rec->__isset.result_type || rec->__isset.isPass);
}

TEST(BattleRecord, TheUnitCopyTakesDefaultsForWhatTheServerLeftOut) {
    FightFriendDataResponse bare;
    bare.setRole_instance_id(5);
    bare.setRole_name("张飞");
    bare.setMaxHp(800);
    bare.setDander(30);
    bare.setImage(1002);
    bare.setIcon(44);
    auto c = FightDataLoader::translateResponse2(bare);
    EXPECT_EQ(c->Role_instance_id(), 5);
    EXPECT_EQ(*c->Role_name(), "张飞");
    EXPECT_EQ(c->MaxHp(), 800);
    EXPECT_EQ(c->Dander(), 30);
    EXPECT_EQ(c->Image(), 1002);
    EXPECT_EQ(c->Icon(), 44);
    // The source sets none of these three. The copy fills in 1, 2 and true, so a reader cannot
    // tell them from values the server sent.
    EXPECT_EQ(c->Chartlet_index(), 1);
    EXPECT_EQ(c->State(), 2);
    EXPECT_TRUE(c->Disappear());
    // Other left-out fields stay unset instead of getting a default. Hp then reads 0, which only
    // the flag tells apart from a unit sent with no health.
    EXPECT_FALSE(c->__isset.hp || c->__isset.star_lvl || c->__isset.equipment_buff || c->__isset.general_id);
    EXPECT_EQ(c->Hp(), 0);

    // Extends the same source and translates it again, so the second copy shows sent values
    // replacing the defaults: the chartlet index goes from 1 to 3.
    bare.setHp(300);
    bare.setStar_lvl(4);
    bare.setChartlet_index(3);
    bare.setEquipment_buff(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{61, 62}));
    c = FightDataLoader::translateResponse2(bare);
    EXPECT_EQ(c->Hp(), 300);
    EXPECT_EQ(c->Star_lvl(), 4);
    EXPECT_EQ(c->Chartlet_index(), 3);
    // The equipment list is shared with the source by pointer, not copied element by element.
    EXPECT_EQ(c->Equipment_buff().get(), bare.Equipment_buff().get());
}
