/*
 * Builds the requests of the dungeon, boss, expedition and smaller modes and checks them either as
 * encoded bytes or through their presence flags. hex encodes a message, while byteField, i32Field
 * and boolField spell out the expected fields in the same layout; the closing "00" is the stop
 * byte that ends a struct. Because the whole string is compared, a byte check also shows that no
 * further field was written and that the fields come in the expected order.
 */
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

// EXPECT is used because the ASSERT macros need a function that returns void. After a failed
// encode the error is logged and whatever bytes there are still get converted.
std::string hex(const protocol::TBase& s) {
    auto e = protocol::encode(s);
    EXPECT_TRUE(e) << e.error;
    return protocol::toHex(e.bytes);
}

// Field headers in the binary protocol: type code and big-endian id.
std::string byteField(int id, int v) {
    // Two digits of type, four of id and two of value, so byteField(2, 7) gives 03000207. %02x is
    // a minimum width: v has to lie in 0 to 255, or more digits are printed.
    char b[16];
    std::snprintf(b, sizeof b, "03%04x%02x", id, v);
    return b;
}
// Eight value digits, so i32Field(3, 12) gives 0800030000000c. Fourteen characters and the
// terminator fit the buffer.
std::string i32Field(int id, uint32_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "08%04x%08x", id, v);
    return b;
}
// A bool has the same one-byte value as a byte field and differs in the type code: boolField(5,
// false) turns 03000500 into 02000500.
std::string boolField(int id, bool v) { return byteField(id, v).replace(0, 2, "02"); }

// The first six fields are written even when zero or false. The last argument decides on field 8:
// nullopt leaves it off the wire, an explicit 0 writes it.
TEST(DungeonRequest, WireFieldsBySender) {
    const std::string common = byteField(1, 0) + i32Field(2, 5) + i32Field(3, 0) + i32Field(4, 0) +
                               boolField(5, false) + i32Field(6, 0);
    EXPECT_EQ(hex(*makeDungeonRequest(0, 5, 0, 0, false, 0, std::nullopt)), common + "00");
    EXPECT_EQ(hex(*makeDungeonRequest(0, 5, 0, 0, false, 0, 0)), common + i32Field(8, 0) + "00");
}

// The display box with map id -1 yields no claim. Award id 8 leads to type 6 with the loading
// lock, award id 0 to type 7 without it.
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
    EXPECT_EQ(open->type, 6);
    EXPECT_EQ(open->awardId, 8);
    EXPECT_TRUE(open->loadingLock);

    DungeonModelResponse entry;
    entry.setDungeonType(kCompletionAwardDungeonType);
    entry.setDungeonId(4);
    entry.setDungeonMapID(13);
    entry.setResource(std::make_shared<ResourceListResponse>());
    // The built box carries award id 0 as a set field, and claimAwardBox then turns that 0 into
    // the completion claim, so the two functions have to agree on it.
    auto built = completionAwardBox(entry);
    EXPECT_EQ(built->Award_id(), 0);
    EXPECT_TRUE(built->__isset.award_id);
    EXPECT_TRUE(built->IsHasBox());
    EXPECT_EQ(built->ResourceList(), entry.Resource());
    EXPECT_EQ(built->DungeonId(), 4);
    EXPECT_EQ(built->DungeonMapID(), 13);
    auto completion = claimAwardBox(*built);
    ASSERT_TRUE(completion);
    EXPECT_EQ(completion->type, 7);
    EXPECT_EQ(completion->awardId, 0);
    EXPECT_FALSE(completion->loadingLock);
}

// The trailing arguments are false or 0 and must still count as set.
TEST(HeroDungeon, RequestsCarryAllSevenFields) {
    auto r = makeBossDungeonRequest(2, kHeroDungeonId, 31, 501, false, 0, false);
    const auto& f = r->__isset;
    EXPECT_TRUE(f.type && f.dungeonId && f.dungeonMapID && f.general_id && f.ischecked && f.borrow_general_id &&
                f.isSell);
    EXPECT_EQ(r->DungeonId(), 10000);
}

TEST(FightRequests, Fields) {
    EXPECT_EQ(hex(*makePlayerFightRequest(5)), i32Field(1, 5) + "00");
    EXPECT_EQ(hex(*makePlayerFightRerunRequest(42, kRerunWinningFight)), i32Field(1, 42) + byteField(2, 1) + "00");
    auto q = makeQuestionRequest(1, 7, 12);
    EXPECT_EQ(hex(*q), byteField(1, 1) + i32Field(2, 7) + i32Field(3, 12) + "00");
}

// The activity picks the message type inside the variant. Activity 3 gives a boss request that
// leaves out 9 and 2; activity 7 gives a nation request that carries them as pos and line.
TEST(BossFight, CountryDungeonLeavesAsNationFight) {
    auto boss = makeBossFightRequest(4, 3, 9, 2);
    // Stops the test before std::get, which throws when the variant holds the other alternative.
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

// An id of 0 is still written, while a list of nullopt leaves its field out.
TEST(Expedition, FriendListOnlyWhenGiven) {
    EXPECT_EQ(hex(*makeExpeditionRequest(3, 0, std::nullopt)), byteField(1, 3) + i32Field(2, 0) + "00");
    auto start = makeExpeditionRequest(2, 15, std::vector<int32_t>{8, 6});
    ASSERT_TRUE(start->FriendList());
    EXPECT_EQ(*start->FriendList(), (std::vector<int32_t>{8, 6}));
}

TEST(BloodyBattle, FieldsByOperation) {
    // Each field in the table below gets a value, so what is set in the result depends on the
    // operation alone. Operation 5 sets the three dungeon ids, 9 the general and the site, and 0
    // and 11, on either side of 1 to 10, nothing but reqType.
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
}

TEST(ModeRequests, ThroughDungeonAndTeamsSetEveryFieldZerosIncluded) {
    EXPECT_EQ(hex(*makeThroughDungeonRequest(1, 20000, 0, 0)),
              byteField(1, 1) + i32Field(2, 20000) + i32Field(3, 0) + i32Field(4, 0) + "00");
    EXPECT_EQ(hex(*makePersonsDungeonRequest(1, 0, 9, 0)),
              byteField(1, 1) + i32Field(2, 0) + i32Field(3, 9) + i32Field(4, 0) + "00");
    // The named pointer keeps the message alive, because gve is a reference into it.
    const auto request = makeGveFightCreateRequest(0, 0, 812, 0, false, false, 0);
    const auto& gve = request->__isset;
    EXPECT_TRUE(gve.type && gve.instance_id && gve.id && gve.lvl_limit && gve.clan_limit && gve.gang_limit &&
                gve.user_id);
}

// A type of 0 is written too: 03000100 followed by the stop byte.
TEST(ModeRequests, SingleTypeAndSmallRequests) {
    EXPECT_EQ(hex(*makeDoorsRequest(2)), byteField(1, 2) + "00");
    EXPECT_EQ(hex(*makePickPeachRequest(0)), byteField(1, 0) + "00");
    EXPECT_EQ(hex(*makeMiningRequest(2, 1, 17)), byteField(1, 2) + byteField(2, 1) + i32Field(3, 17) + "00");
}

} // namespace
