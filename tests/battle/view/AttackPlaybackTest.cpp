// One attack: the attacker's motion, its hits split over the strikes, the targets' hurts and
// deaths, buffers and their transit, and what the gate waits for.

#include "BattleViewFixture.h"

using namespace battle_view_test;

namespace {

class AttackPlaybackTest : public BattleViewTest {};

// Skill data without a hit list gives an empty vector, so callers check the size before they read
// an element.
std::vector<int> values(const std::shared_ptr<SkillLiteData>& d) {
    std::vector<int> out;
    if (d->Harms())
        for (auto& h : *d->Harms()) out.push_back(h->DamageHp());
    return out;
}

}  // namespace

TEST_F(AttackPlaybackTest, TheMotionFollowsTheAttackerTheSkillAndSupport) {
    installBuffers();
    // `supporterBuff` tells whether buffer 7 is put on the attacker before its action plays.
    struct Case {
        const char* name;
        int attacker, skill, target;
        bool supporterBuff;
        int motion;
    } cases[] = {
        {"a general's plain attack", 1, 0, 2, false, kAttack},
        {"a general's skill", 1, 5, 2, false, kSkill},
        {"a general helping a mate while marked", 1, 5, 5, true, kSupport},
        {"marked, but on an enemy", 1, 0, 2, true, kAttack},
        {"the lord plays the skill's motion", 3, kLordSkill, 2, false, kLordSkill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Units 1 and 5 are on the same side and unit 2 is the enemy. Unit 3, at position 100, is
        // the lord.
        play({{0, unit(1, 1001)}, {1, unit(5, 1001)}, {100, unit(3, 10001)}}, {{0, unit(2, 1002)}},
             {act(8, c.attacker, c.skill, {{c.target, 0}})});
        // Buffer 7 changes the motion only when the target is a mate: the same mark with enemy 2
        // as target leaves the plain attack.
        if (c.supporterBuff) role(1)->_Host()->_BufferContainer()->ActiveBuffer(7, AIBufferType::Outside, 0, false, false);
        EXPECT_TRUE(untilPlaying(c.attacker, c.motion));
        // Takes the whole fight down before the next case plays on a new field. The pointer is
        // cleared because its node is gone.
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}

TEST_F(AttackPlaybackTest, AHitIsSplitOverTheStrikesAndTheLastCarriesTheRest) {
    builder.shapes[1001] = {.attack = 5.0, .strikes = 3};
    struct Case {
        int damage;
        std::pair<int, int> early;  // range of each of the first two parts
        // The last part is the total less the two early ones. For 1000 the early parts are 200 to
        // 249, so it lies between 1000 - 2 * 249 = 502 and 1000 - 2 * 200 = 600. For -1 the last
        // part is 0, so exactly one of the early parts must be -1.
        std::pair<int, int> last;
    } cases[] = {
        {-1000, {-250, -201}, {-598, -500}}, {1000, {200, 249}, {502, 600}}, {-3, {-1, -1}, {-1, -1}},
        {-1, {-1, 0}, {0, 0}},               {0, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Only the damaging cases kill, so the death flag can be followed through the parts;
        // buffer 5 is sent in each case.
        auto a = act(8, 1, 0, {{2, c.damage, c.damage < 0, {5}}});
        play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 5000, 5000)}}, {a});
        ASSERT_TRUE(untilPlaying(1, kAttack));
        auto effects = effectsOf(*role(1));
        ASSERT_EQ(effects.size(), 3u);
        int sum = 0;
        for (int k = 0; k < 3; ++k) {
            auto v = values(effects[static_cast<std::size_t>(k)]);
            ASSERT_EQ(v.size(), 1u);
            // Ranges are checked because the early parts are not fixed values; the exact check is
            // the sum after the loop.
            const auto range = k < 2 ? c.early : c.last;
            EXPECT_GE(v[0], range.first) << k;
            EXPECT_LE(v[0], range.second) << k;
            sum += v[0];
            const auto& h = *(*effects[static_cast<std::size_t>(k)]->Harms())[0];
            // Only the last strike is the received hit, with its death and its buffers.
            EXPECT_EQ(h.BufferList() != nullptr, k == 2);
            EXPECT_EQ(h.IsDead(), k == 2 && c.damage < 0);
            // Each part also carries the undivided damage, whatever its own share is.
            EXPECT_EQ(h.TempDamageHp(), c.damage);
        }
        // Holds for any split, since the last part takes up whatever the early ones left, rounding
        // included.
        EXPECT_EQ(sum, c.damage);
        // The gate waits for a strike only when a hit changes hp.
        EXPECT_EQ(controller->activedHarmProcess, c.damage == 0);
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
    // -2 on three strikes: -1, -1, 0.
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {act(8, 1, 0, {{2, -2}})});
    ASSERT_TRUE(untilPlaying(1, kAttack));
    auto effects = effectsOf(*role(1));
    EXPECT_EQ(values(effects[0]), std::vector<int>{-1});
    EXPECT_EQ(values(effects[1]), std::vector<int>{-1});
    EXPECT_EQ(values(effects[2]), std::vector<int>{0});
}

TEST_F(AttackPlaybackTest, HitsUpToTheFirstChangeMayChangeBuffers) {
    // With a single strike the hits are not split, so each hit in the action gives exactly one
    // record.
    builder.shapes[1001] = {.attack = 5.0, .strikes = 1};
    struct Case {
        std::vector<int> damages;
        // With -500 first, the later hit of 0 is not marked. With 0 first, both are, since the
        // change comes second. With no change at all, all hits are marked.
        std::vector<bool> marked;
    } cases[] = {{{0, -500}, {true, true}}, {{-500, 0}, {true, false}}, {{0, 0}, {true, true}}};
    for (const auto& c : cases) {
        std::vector<Hit> hits;
        for (int d : c.damages) hits.push_back({2, d});
        play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 1000, 1000)}}, {act(8, 1, 0, hits)});
        ASSERT_TRUE(untilPlaying(1, kAttack));
        const auto& harms = *effectsOf(*role(1))[0]->Harms();
        std::vector<bool> marked;
        // Despite its name the flag is not limited to the last hit: here it tells which hits may
        // change buffers.
        for (auto& h : harms) marked.push_back(h->IsLastHarm());
        EXPECT_EQ(marked, c.marked);
        loader.ClearAll(false);
        fieldNode->destroyNow();
        fieldNode = nullptr;
        t.step();
    }
}

TEST_F(AttackPlaybackTest, AStrikeHurtsItsTargetsAndTheGateOpensWhenTheAttackerRests) {
    builder.shapes[1001] = {.attack = 1.0, .strikes = 1};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 100, 100)}, {1, unit(4, 1002, 100, 100)}},
         {act(8, 1, 0, {{2, -20}, {2, -5}, {4, -10}}), act(8, 2, 0, {{1, 0}})});
    ASSERT_TRUE(untilPlaying(1, kAttack));
    // The hits change hp, so the gate stays shut until the strike has landed.
    EXPECT_FALSE(controller->activedHarmProcess);
    strike(*role(1));
    // Three hits, but unit 2 counts once.
    EXPECT_EQ(controller->harmCount, 2);  // two distinct targets
    EXPECT_TRUE(controller->activedHarmProcess);
    EXPECT_EQ(role(2)->_Host()->_Data()->BaseAttribute()->Health(), 75);
    EXPECT_EQ(role(4)->_Host()->_Data()->BaseAttribute()->Health(), 90);
    EXPECT_EQ(role(2)->currentRoleMotion->MotionId(), kHurt);
    // The last value sent to the bar is the total after both hits.
    EXPECT_EQ(screen.barOf.at(2)->hp.back(), 75);
    // The next action waits for the attacker's motion, not for the hurt motions.
    EXPECT_EQ(loader.Cursor(), 0);
    ASSERT_TRUE(untilPlaying(2, kAttack, 2));
    EXPECT_EQ(loader.Cursor(), 1);
}

TEST_F(AttackPlaybackTest, AKilledRoleLosesItsBarAndLeavesTheField) {
    builder.shapes[1001] = {.attack = 0.5, .strikes = 1};
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 30, 100)}, {1, unit(4, 1002)}},
         {act(8, 1, 0, {{2, -30, true}}), act(8, 4, 0, {{1, 0}})});
    ASSERT_TRUE(untilPlaying(1, kAttack));
    // The bar is kept by pointer, as it is checked again after its role has left the fight.
    auto* bar = screen.barOf.at(2);
    strike(*role(1));
    AIOrder* dead = role(2);
    ASSERT_TRUE(dead);
    // The role is still in the fight at this point: it is dead at once but stays until its death
    // motion is over.
    EXPECT_TRUE(dead->_Host()->_Data()->IsDead());
    EXPECT_EQ(dead->currentRoleMotion->MotionId(), kDead);
    EXPECT_EQ(bar->count("destroySelf"), 1);
    EXPECT_EQ(bar->count("hide"), 1);  // the death motion's start hides the bar
    // The role lets go of its bar on death, so later changes of its values do not reach a bar that
    // was destroyed.
    EXPECT_EQ(dead->_Host()->_Data()->UIListener(), nullptr);
    // After its death motion it is hidden and removed from the fight.
    t.advance(2.0);
    EXPECT_EQ(role(2), nullptr);
    EXPECT_EQ(loader.Roles().size(), 2u);
    // Still one: removing the role does not destroy the bar a second time.
    EXPECT_EQ(bar->count("destroySelf"), 1);
}

TEST_F(AttackPlaybackTest, WhatTheServerLeftOutCountsAsZeroAndTheRecordCarriesNoDefence) {
    builder.shapes[1001] = {.attack = 1.0, .strikes = 1};
    auto empty = unit(4, 1002, 0, 100);
    // Clears the presence flag, since a 0 that was sent would not test an absent field.
    empty->__isset.hp = false;  // no hit points sent
    auto a = act(8, 1, 0, {{2, 0, true}, {4, -10}, {6, -5}});  // no attacker anger sent
    // Index 2 is the hit on unit 6, the one hit that carries anger and defence.
    auto& guarded = *(*a->HarmTargetList())[2];
    guarded.setTargetDander(40);
    guarded.setChangeDander(15);
    guarded.setDefenseType(2);
    guarded.setDefenseValue(7);
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002, 30, 100)}, {1, empty}, {2, unit(6, 1002)}}, {a, act(8, 2, 0, {{1, 0}})});
    auto vitals = [this](int id) { return role(id)->_Host()->_Data()->BaseAttribute(); };
    EXPECT_EQ(vitals(4)->Health(), 0);  // enters with the 0 it was sent
    EXPECT_EQ(vitals(4)->MaxHealth(), 100);
    ASSERT_TRUE(untilPlaying(1, kAttack));
    // The absent value is applied as 0 and replaces the anger the attacker had; it does not mean
    // "unchanged".
    EXPECT_EQ(vitals(1)->Dander(), 0);  // the action's absent anger counts as 0
    strike(*role(1));
    // The hit on unit 2 carries the death flag with a damage of 0, and the flag alone has no
    // effect.
    EXPECT_FALSE(role(2)->_Host()->_Data()->IsDead());  // a hit of no hit points never kills
    EXPECT_NE(role(2)->currentRoleMotion ? role(2)->currentRoleMotion->MotionId() : 0, kDead);
    // A hit of -10 on 0 hit points stays at 0 and does not go negative.
    EXPECT_EQ(vitals(4)->Health(), 0);
    EXPECT_EQ(vitals(4)->Dander(), 0);  // the hit's absent anger counts as 0
    // targetDander is the new total and is taken as it is; the change of 15 is not added to it.
    EXPECT_EQ(vitals(6)->Dander(), 40);
    EXPECT_TRUE(screen.barOf.at(6)->skillDander.empty());
    // The defence type and value sent with the hit lead to no display on the bar.
    EXPECT_TRUE(screen.barOf.at(6)->defence.empty());
}

TEST_F(AttackPlaybackTest, ABuffersOnlyActionWaitsForTheBuffersTransit) {
    installBuffers();
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}, {1, unit(4, 1002)}},
         {act(4, 0, 0, {{2, -5, false, {3}}, {4, 0, false, {5}}}), act(8, 1, 0, {{2, 0}})});
    // The first action has no attacker, so it is waited for as the current action and not by a
    // motion.
    ASSERT_TRUE(advanceUntil([&] { return controller->currentAction != nullptr; }));
    // Every hit may change buffers; buffer 3 passes through its transit motion first.
    EXPECT_TRUE(role(2)->_Host()->_BufferContainer()->ContainBuffer(3));
    // In an attack the -5 before it would keep this hit from changing buffers; an action of
    // buffers only has no such limit.
    EXPECT_TRUE(role(4)->_Host()->_BufferContainer()->ContainBuffer(5));
    EXPECT_FALSE(controller->bufferActionDone);
    // The cursor stays on the first action while the transit of buffer 3 is running.
    EXPECT_EQ(loader.Cursor(), 0);
    ASSERT_TRUE(untilPlaying(1, kAttack, 2));
    EXPECT_TRUE(controller->bufferActionDone);
}

TEST_F(AttackPlaybackTest, SkillEffectAndSkillPartReportsReachTheirPlaces) {
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {});
    AIEventDelegate::onShowSkillPartName(role(2), "火攻", 2);
    EXPECT_EQ(screen.partNames, std::vector<std::string>{"火攻/2/2"});
    // The actors' role lookups go to the loader: unknown ids give empty entries.
    auto list = AIBattleFieldController::handler->GetTargetList({2, 99, 1});
    // The result has one entry per requested id, in the same order, so callers must check each
    // entry for null.
    EXPECT_EQ(list, (std::vector<AIOrder*>{role(2), nullptr, role(1)}));
}

TEST_F(AttackPlaybackTest, AFinalBlowHidesTheAttackersBarForGoodAndMarksASkillHit) {
    builder.shapes[1002] = {.attack = 0.5};
    // The attacker is the enemy, whose node is mirrored; that is why the scale is checked before
    // and after the blow.
    auto blow = act(7, 2, 3, {{1, 0}});
    blow->setAttackerEffect(4);
    play({{0, unit(1, 1001)}}, {{0, unit(2, 1002)}}, {blow});
    auto* enemy = role(2);
    ASSERT_LT(enemy->node().localScale().x, 0);  // shown mirrored since its creation
    ASSERT_TRUE(untilPlaying(2, kSkill));
    auto* bar = screen.barOf.at(2);
    EXPECT_EQ(bar->count("hideForGood"), 1);
    // The action's attacker effect 4 reaches the bar as its damage type.
    EXPECT_EQ(bar->count("damageType4"), 1);
    EXPECT_LT(enemy->node().localScale().x, 0);  // still mirrored, not flipped back
    // The absolute value accepts a turn of 180 degrees in either direction.
    EXPECT_NEAR(std::fabs(enemy->node().localEulerAngles().z), 180, 0.5);
    // The blow is the only action, so the fight runs on to its end and must show its result
    // exactly once.
    runToResult();
    EXPECT_EQ(screen.results, 1);
}
