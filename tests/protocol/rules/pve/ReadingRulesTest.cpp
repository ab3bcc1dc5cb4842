/*
 * Checks which enemy group of a bloody battle is still to be fought, and how expedition messages
 * are turned into the boss messages. The structs are filled through their setters and handed to
 * the rules directly, without being encoded. Much depends on the __isset flags, since a field set
 * to 0 is not the same as a field left unset. The battle test also grows a list that the response
 * already holds, so its steps depend on one another and on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "protocol/rules/pve/BloodyBattleRules.h"
#include "protocol/rules/pve/BossFightRules.h"
#include "protocol/rules/pve/DungeonRules.h"
#include "protocol/rules/pve/ModeRequests.h"

namespace {

using namespace com::varn::messages;
using namespace protocol::rules::pve;

// Builds a group from pairs of hit points and a dead mark. The mark is set only when true, so
// living units leave that field unset.
std::shared_ptr<BloodyBattleEmbattleListResponse> group(std::vector<std::pair<int32_t, bool>> units) {
    auto g = std::make_shared<BloodyBattleEmbattleListResponse>();
    auto list = std::make_shared<std::vector<std::shared_ptr<BloodyBattleEmbattleResponse>>>();
    for (auto [hp, dead] : units) {
        auto u = std::make_shared<BloodyBattleEmbattleResponse>();
        u->setHp(hp);
        if (dead) u->setDead(true);
        list->push_back(u);
    }
    g->setMonsterEmbattleResponseList(list);
    return g;
}

TEST(BloodyBattle, CurrentEnemyGroup) {
    BloodyBattleResponse r;
    // No group list at all gives no current group, the same result as a list in which everything
    // is beaten.
    EXPECT_FALSE(currentEnemyGroup(r));

    auto groups = std::make_shared<std::vector<std::shared_ptr<BloodyBattleEmbattleListResponse>>>();
    groups->push_back(group({{0, false}, {-5, false}}));        // all beaten
    groups->push_back(group({{30, true}}));                     // hp left but marked dead
    groups->push_back(std::make_shared<BloodyBattleEmbattleListResponse>());  // no unit list
    r.setMonsterEmbattleList(groups);
    EXPECT_FALSE(currentEnemyGroup(r));

    // One unit with 1 hit point and no dead mark is enough to make the group current. These pushes
    // reach the response through the shared list.
    groups->push_back(group({{0, false}, {1, false}}));
    groups->push_back(group({{100, false}}));
    // The first three groups are passed over but still counted, so the result is index 3, and the
    // untouched group after it is not chosen.
    EXPECT_EQ(currentEnemyGroup(r), 3u);
}

TEST(Expedition, BossMenuCopiesSetFieldsAndAlwaysTheIcon) {
    ExpeditionResponse bare;
    auto m = bossMenuFromExpedition(bare);
    // The icon is marked as set even though the expedition had none, and holds the default of 0;
    // the other fields stay unset when their source is.
    EXPECT_TRUE(m->__isset.icon);
    EXPECT_EQ(m->Icon(), 0);
    EXPECT_FALSE(m->__isset.bossName || m->__isset.maxHp || m->__isset.hp || m->__isset.effect ||
                 m->__isset.player_hp);

    ExpeditionResponse full;
    full.setName("董卓");
    full.setIcon(12);
    full.setHp(0);
    full.setMax_hp(9000);
    full.setEffect(3);
    full.setPlayer_hp(70);
    full.setConsume(5);
    auto f = bossMenuFromExpedition(full);
    EXPECT_EQ(f->BossName(), "董卓");
    EXPECT_EQ(f->Icon(), 12);
    // Hit points of 0 were set on purpose, so they have to be copied along with their flag instead
    // of being taken for a missing value.
    EXPECT_TRUE(f->__isset.hp);
    EXPECT_EQ(f->Hp(), 0);
    EXPECT_EQ(f->MaxHp(), 9000);
    EXPECT_EQ(f->Effect(), 3);
    EXPECT_EQ(f->Player_hp(), 70);
    EXPECT_FALSE(f->__isset.activityId);
}

TEST(Expedition, AttackSplitsIntoJoinAndHit) {
    ExpeditionFightResponse a;
    a.setUser_id(5);
    a.setSignals("甲");
    a.setEffect(2);
    a.setIssue(1);
    a.setHarm(300);
    a.setHp(40);
    // One fight answer yields two messages: the player gets signals, effect and issue, the harm
    // message gets harm and remaining hit points. The user id goes into both, so the two can be
    // matched.
    auto [player, harm] = bossAttackFromExpedition(a);
    EXPECT_EQ(player->User_id(), 5);
    EXPECT_EQ(player->Signals(), "甲");
    EXPECT_EQ(player->Effect(), 2);
    EXPECT_EQ(player->Issue(), 1);
    EXPECT_EQ(harm->User_id(), 5);
    EXPECT_EQ(harm->Harm(), 300);
    EXPECT_EQ(harm->Hp(), 40);
}

} // namespace
