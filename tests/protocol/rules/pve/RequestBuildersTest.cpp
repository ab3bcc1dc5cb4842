#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <variant>

#include "protocol/Codec.h"
#include "protocol/rules/pve/BloodyBattleRules.h"
#include "protocol/rules/pve/BossFightRules.h"
#include "protocol/rules/pve/DungeonRules.h"
#include "protocol/rules/pve/FightRequests.h"
#include "protocol/rules/pve/ModeRequests.h"

namespace {

using namespace com::varn::messages;
using namespace protocol::rules::pve;

std::string hex(const protocol::TBase& s) {
    auto e = protocol::encode(s);
    EXPECT_TRUE(e) << e.error;
    return protocol::toHex(e.bytes);
}

// Field headers in the binary protocol: type code and big-endian id.
std::string byteField(int id, int v) {
    char b[16];
    std::snprintf(b, sizeof b, "03%04x%02x", id, v);
    return b;
}
std::string i32Field(int id, uint32_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "08%04x%08x", id, v);
    return b;
}
std::string boolField(int id, bool v) { return byteField(id, v).replace(0, 2, "02"); }

TEST(DungeonRequest, WireFieldsBySender) {
    const std::string common = byteField(1, 0) + i32Field(2, 5) + i32Field(3, 0) + i32Field(4, 0) +
                               boolField(5, false) + i32Field(6, 0);
    EXPECT_EQ(hex(*makeDungeonRequest(DungeonOp::Map, 5, 0, 0, 0, std::nullopt)), common + "00");
    EXPECT_EQ(hex(*makeDungeonRequest(DungeonOp::Map, 5, 0, 0, 0, 0)), common + i32Field(8, 0) + "00");
}

TEST(DungeonRequest, CheckedOnlyForSweepAndEvent) {
    for (auto op : {DungeonOp::Map, DungeonOp::Generals, DungeonOp::Fight, DungeonOp::Sweep, DungeonOp::OpenBox,
                    DungeonOp::CompletionAward, DungeonOp::EventResult}) {
        auto r = makeDungeonRequest(op, 1, 2, 3, 0, 0);
        EXPECT_EQ(r->Ischecked(), op == DungeonOp::Sweep || op == DungeonOp::EventResult) << int(op);
        EXPECT_TRUE(r->__isset.ischecked);
        EXPECT_FALSE(r->__isset.borrow_general_id);
    }
}

TEST(DungeonRequest, EventAwardPacking) {
    EXPECT_EQ(diceEventAward(2, 5, 1), 0x01020501);
    EXPECT_EQ(fingerGuessEventAward(3), 0x02030000);
    EXPECT_EQ(static_cast<uint32_t>(packEventAward(255, 1, 2, 3)), 0xFF010203u);
}

TEST(DungeonRequest, AwardBoxClaims) {
    AwardBoxRensponse display;
    display.setDungeonMapID(-1);
    display.setAward_id(8);
    EXPECT_FALSE(claimAwardBox(display));

    AwardBoxRensponse box;
    box.setDungeonId(4);
    box.setDungeonMapID(12);
    box.setAward_id(8);
    auto open = claimAwardBox(box);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->request->Type(), 6);
    EXPECT_EQ(open->request->Award_id(), 8);
    EXPECT_EQ(open->request->DungeonMapID(), 12);
    EXPECT_TRUE(open->loadingLock);

    DungeonModelResponse entry;
    entry.setDungeonType(kCompletionAwardDungeonType);
    entry.setDungeonId(4);
    entry.setDungeonMapID(13);
    entry.setResource(std::make_shared<ResourceListResponse>());
    auto built = completionAwardBox(entry);
    EXPECT_EQ(built->Award_id(), 0);
    EXPECT_TRUE(built->__isset.award_id);
    EXPECT_TRUE(built->IsHasBox());
    EXPECT_EQ(built->ResourceList(), entry.Resource());
    auto completion = claimAwardBox(*built);
    ASSERT_TRUE(completion);
    EXPECT_EQ(completion->request->Type(), 7);
    EXPECT_EQ(completion->request->DungeonId(), 4);
    EXPECT_EQ(completion->request->DungeonMapID(), 13);
    EXPECT_FALSE(completion->loadingLock);
}

TEST(HeroDungeon, RequestsCarryAllSevenFields) {
    BossDungeonGeneralListResponse list;
    list.setDungeonId(10000);
    list.setCurrentDungeonMapId(31);

    auto map = heroDungeonMapRequest(0, 0);
    EXPECT_EQ(map->Type(), 1);
    EXPECT_EQ(map->DungeonId(), kHeroDungeonId);
    auto fight = heroDungeonFightRequest(list, 501);
    auto reset = heroDungeonResetRequest(list);
    auto autoFight = heroDungeonAutoFightRequest(list, 502, true);
    EXPECT_EQ(fight->DungeonMapID(), 31);
    EXPECT_EQ(reset->General_id(), 0);
    EXPECT_EQ(autoFight->General_id(), 502);
    EXPECT_TRUE(autoFight->IsSell());
    EXPECT_FALSE(makeBossDungeonRequest(HeroDungeonOp::Fight, 1, 2, 3, 0, true)->IsSell());
    for (const auto& r : {map, fight, reset, autoFight}) {
        const auto& f = r->__isset;
        EXPECT_TRUE(f.type && f.dungeonId && f.dungeonMapID && f.general_id && f.ischecked && f.borrow_general_id &&
                    f.isSell);
        EXPECT_FALSE(r->Ischecked());
    }

    auto again = withBorrowedGeneral(*fight, 777);
    EXPECT_EQ(again->Borrow_general_id(), 777);
    EXPECT_EQ(again->General_id(), 501);
    EXPECT_EQ(again->Type(), 2);
    EXPECT_EQ(fight->Borrow_general_id(), 0);
}

TEST(FightRequests, Fields) {
    EXPECT_EQ(hex(*makePlayerFightRequest(5)), i32Field(1, 5) + "00");
    EXPECT_EQ(hex(*makePlayerFightRerunRequest(42, kRerunWinningFight)), i32Field(1, 42) + byteField(2, 1) + "00");
    auto q = makeQuestionRequest(1, 7, 12);
    EXPECT_EQ(hex(*q), byteField(1, 1) + i32Field(2, 7) + i32Field(3, 12) + "00");
}

TEST(BossFight, CountryDungeonLeavesAsNationFight) {
    auto boss = makeBossFightRequest(4, 3, 9, 2);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<BossFightRequest>>(boss));
    EXPECT_EQ(hex(*std::get<0>(boss)), byteField(1, 4) + byteField(2, 3) + "00");

    auto nation = makeBossFightRequest(4, kCountryDungeonActivity, 9, 2);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<NationFightRequest>>(nation));
    const auto& n = *std::get<1>(nation);
    EXPECT_EQ(n.Type(), 4);
    EXPECT_EQ(n.ActivityId(), 7);
    EXPECT_EQ(n.Pos(), 9);
    EXPECT_EQ(n.Line(), 2);
}

TEST(Expedition, FriendListOnlyWhenGiven) {
    EXPECT_EQ(hex(*makeExpeditionRequest(3, 0, std::nullopt)), byteField(1, 3) + i32Field(2, 0) + "00");
    auto start = makeExpeditionRequest(2, 15, std::vector<int32_t>{8, 6});
    ASSERT_TRUE(start->FriendList());
    EXPECT_EQ(*start->FriendList(), (std::vector<int32_t>{8, 6}));
}

TEST(BloodyBattle, FieldsByOperation) {
    const BloodyBattleArgs args{.dungeonId = 1, .dungeonMapID = 2, .dungeonGeneralId = 3, .generalId = 4, .site = 255};
    struct Case {
        uint8_t op;
        bool dungeonId, dungeonMapID, dungeonGeneralId, generalId, site;
    };
    const Case cases[] = {
        {1, false, false, false, false, false}, {2, true, false, false, false, false},
        {3, false, false, false, false, false}, {4, true, false, false, false, false},
        {5, true, true, true, false, false},    {6, false, false, false, true, false},
        {7, false, false, false, false, false}, {8, true, false, false, false, false},
        {9, false, false, false, true, true},   {10, false, false, false, false, false},
        {0, false, false, false, false, false}, {11, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        auto r = makeBloodyBattleRequest(c.op, args);
        const auto& f = r->__isset;
        EXPECT_TRUE(f.reqType);
        EXPECT_EQ(r->ReqType(), c.op);
        EXPECT_EQ(f.dungeonId, c.dungeonId) << int(c.op);
        EXPECT_EQ(f.dungeonMapID, c.dungeonMapID) << int(c.op);
        EXPECT_EQ(f.dungeon_general_id, c.dungeonGeneralId) << int(c.op);
        EXPECT_EQ(f.general_id, c.generalId) << int(c.op);
        EXPECT_EQ(f.site, c.site) << int(c.op);
        EXPECT_FALSE(f.friend_user_id);
    }
    EXPECT_EQ(makeBloodyBattleRequest(9, args)->Site(), kOffLineUpSite);

    BloodyBattleEmbattleListResponse group;
    group.setDungeonId(40);
    group.setDungeonMapID(41);
    group.setDungeon_general_id(42);
    auto fight = bloodyBattleFightRequest(group);
    EXPECT_EQ(hex(*fight), byteField(1, 5) + i32Field(2, 40) + i32Field(3, 41) + i32Field(4, 42) + "00");
}

TEST(ModeRequests, ThroughDungeon) {
    EXPECT_EQ(hex(*throughDungeonOpenRequest()),
              byteField(1, 1) + i32Field(2, 20000) + i32Field(3, 0) + i32Field(4, 0) + "00");
    auto gate = throughDungeonGateRequest(33, 7);
    EXPECT_EQ(gate->DungeonId(), 20000);
    EXPECT_EQ(gate->DungeonMapID(), 33);
    EXPECT_EQ(gate->General_id(), 7);
    for (uint8_t type : {uint8_t{3}, uint8_t{4}}) {
        auto r = throughDungeonMapRequest(type, 55);
        EXPECT_EQ(hex(*r), byteField(1, type) + i32Field(2, 55) + i32Field(3, 55) + i32Field(4, 0) + "00");
    }
}

TEST(ModeRequests, TeamDungeons) {
    DungeonWarResponse picked;
    picked.setDungeon_id(9);
    EXPECT_EQ(hex(*createTeamRequest(picked)),
              byteField(1, 1) + i32Field(2, 0) + i32Field(3, 9) + i32Field(4, 0) + "00");
    auto join = makePersonsDungeonRequest(2, 5, 9, 0);
    EXPECT_TRUE(join->__isset.user_id);

    auto create = gveCreateTeamRequest(60, 45, true, true, false);
    EXPECT_EQ(create->Type(), 1);
    EXPECT_EQ(create->Id(), 60);
    EXPECT_EQ(create->Lvl_limit(), 0);
    EXPECT_TRUE(create->__isset.lvl_limit);
    EXPECT_TRUE(create->Clan_limit());
    EXPECT_FALSE(create->Gang_limit());
    EXPECT_EQ(gveCreateTeamRequest(60, 45, false, false, false)->Lvl_limit(), 45);

    Player_GVE_InfoResponse team;
    team.setInstance_id(1001);
    team.setLvl_limit(30);
    team.setGang_limit(true);
    auto joinTeam = gveJoinTeamRequest(60, team);
    EXPECT_EQ(joinTeam->Type(), 2);
    EXPECT_EQ(joinTeam->Instance_id(), 1001);
    EXPECT_EQ(joinTeam->Lvl_limit(), 30);
    EXPECT_FALSE(joinTeam->Clan_limit());
    EXPECT_TRUE(joinTeam->Gang_limit());
    EXPECT_TRUE(joinTeam->__isset.user_id && joinTeam->__isset.clan_limit);

    DungeonModelResponse point;
    point.setDungeonMapID(812);
    auto open = gveActivityRequest(point);
    EXPECT_EQ(open->Type(), 0);
    EXPECT_EQ(open->Id(), 812);
    EXPECT_EQ(open->Instance_id(), 0);
}

TEST(ModeRequests, FarmlandAreaAndIndex) {
    auto farm = makeFarmlandOreRequest(0, 3, 1, 0x1234);
    EXPECT_EQ(farm->Area_id(), 0);
    EXPECT_EQ(farm->Index(), 0);
    EXPECT_TRUE(farm->__isset.index);
    auto mine = makeFarmlandOreRequest(1, 3, 2, 0x1234);
    EXPECT_EQ(mine->Area_id(), 1);
    EXPECT_EQ(mine->Index(), 0x34);
    EXPECT_EQ(mine->City_id(), 3);
}

TEST(ModeRequests, SingleTypeAndSmallRequests) {
    EXPECT_EQ(hex(*makeDoorsRequest(2)), byteField(1, 2) + "00");
    EXPECT_EQ(hex(*makePickPeachRequest(0)), byteField(1, 0) + "00");
    EXPECT_EQ(hex(*makeMiningRequest(2, 1, 17)), byteField(1, 2) + byteField(2, 1) + i32Field(3, 17) + "00");
    EXPECT_EQ(hex(*materialListRequest(14)), byteField(1, 1) + i32Field(2, 14) + i32Field(3, 0) + "00");
    PlayerMapItemsResponse last;
    last.setMap_id(14);
    last.setItem_id(880);
    EXPECT_EQ(hex(*repeatCollectRequest(last)), hex(*collectMaterialRequest(14, 880)));
}

} // namespace
