// Senders: each goes out under its request id with exactly the fields its row names; the
// "no value" marks leave a field unset.

#include "NetTestSupport.h"

#include "data/cache/GameCache.h"
#include "net/RequestFactory.h"
#include "protocol/Registry.h"
#include "protocol/pve/HeroDungeon.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

using namespace com::varn::io;
using com::varn::data::cache::GameCache;

namespace {

// The senders are static functions that reach the queue, the settings and the kept dungeon request
// through shared static state. The fixture sets this up for each test and clears it afterwards so
// that no test sees the values of another.
class RequestFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequestFactory::requestQueue.install(&queue);
        auto& s = RequestFactory::settings();
        s.Publisher = 1062;
        s.ClientType = 3;
        s.ClientVersion = "1.2.3";
        s.CountryPositionIndex = 4;
        s.CountryPositionLine = 2;
    }
    // The installed queue is a member of the fixture and dies with it, so the static pointer has
    // to be cleared here.
    void TearDown() override {
        RequestFactory::requestQueue.reset();
        RequestFactory::settings() = {};
        GameCache::saveDugeon.reset();
    }
    // The requests queued since the last call, as the server reads them.
    std::vector<testserver::RequestMessage> sent() {
        // encode() takes requests off the queue, so a second call returns only what was queued in
        // between. The loop covers requests spread over more than one frame.
        std::vector<testserver::RequestMessage> out;
        while (auto frame = queue.encode()) {
            std::string error;
            auto parsed = testserver::parseRequestFrame(*frame, "", &error);
            EXPECT_TRUE(parsed) << error;
            if (parsed) out.insert(out.end(), parsed->messages.begin(), parsed->messages.end());
        }
        return out;
    }
    QueueCache queue;
};

// One sender call and what must come of it. The fields are JSON with the names of the struct, and
// a field left out there must be unset in the message, not merely zero.
struct Row {
    const char* name;
    std::function<void()> send;
    std::int16_t id;
    const char* className;
    const char* fields;
};

// The sender's arguments decide the id as well as the fields. A boss fight goes out as 46, but for
// activity 7 as a NationFightRequest under 104. A kings fight without a fight type goes out as 80
// and with one as 82, an id that GVGFightRequest uses too, so the class has to be checked along
// with the id.
TEST_F(RequestFactoryTest, SendersQueueTheirIdWithTheNamedFieldsOnly) {
    using RF = RequestFactory;
    // The mark for "no value" differs by sender: -1 for the bag's num and the long id, 255 for the
    // recruit's use type and the wash's batch index, any negative number for the cross-server ids,
    // and nullopt for optional arguments. The values next to a mark are real and must be sent,
    // hence the rows with 0, 254 and an empty slogan. Other arguments depend on the type: wash
    // type 0 sends nothing but its type. In "type,3,level,5,odd" the pairs are type 3 and level 5,
    // and the unpaired last word is dropped.
    const Row rows[] = {
        {"exit without a list", [] { RF::sendExitGameRequest(std::nullopt, true); }, 9, "ExitGameRequest", R"({"req_type":0})"},
        {"exit with a list", [] { RF::sendExitGameRequest(std::vector<std::int32_t>{3, 4}, false); }, 9, "ExitGameRequest",
         R"({"awardList":[3,4],"req_type":1})"},
        {"login with the platform's values", [] { RF::GetLoginRequest(1, "liubei", "pw", "", 0, "a@b"); }, 5, "LoginRequest",
         R"({"type":1,"userName":"liubei","password":"pw","newPassword":"","publisher":"1062","client_type":"3","client_version":"1.2.3","reqType":0,"email":"a@b"})"},
        {"server request of type 4 names the user", [] { RF::sendServerRequest(4, 9, "n", 1, 2, 77); }, 4, "ServerRequest",
         R"({"type":4,"server_id":9,"nickName":"n","sax":1,"headIcon":2,"user_id":77})"},
        {"server request of another type does not", [] { RF::sendServerRequest(3, 9, "n", 1, 2, 77); }, 4, "ServerRequest",
         R"({"type":3,"server_id":9,"nickName":"n","sax":1,"headIcon":2})"},
        {"bag without num (-1)", [] { RF::GetPackageOperation(2, 5, 6, 7, -1); }, 12, "PlayerBagRequest",
         R"({"type":2,"general_id":5,"instance_id":6,"index":7})"},
        {"bag with num 0", [] { RF::GetPackageOperation(2, 5, 6, 7, 0); }, 12, "PlayerBagRequest",
         R"({"type":2,"general_id":5,"instance_id":6,"index":7,"num":0})"},
        {"recruit without use type (255)", [] { RF::SendPlayerRecruitGeneralRequest(1, 8, 255); }, 70,
         "PlayerRecruitGeneralRequest", R"({"type":1,"general_id":8})"},
        {"recruit with use type 254", [] { RF::SendPlayerRecruitGeneralRequest(1, 8, 254); }, 70,
         "PlayerRecruitGeneralRequest", R"({"type":1,"general_id":8,"use_type":254})"},
        {"player detail without the long id (-1)", [] { RF::SendQueryPlayerDetailRequest(1, 2, 3, -1); }, 72,
         "QueryPlayerDetailRequest", R"({"type":1,"user_id":2,"generalId":3})"},
        {"wash type 0", [] { RF::SendEquipmentWashRequest(0, 5, std::vector<std::uint8_t>{1}, 2, 3); }, 95,
         "EquipmentWashRequest", R"({"reqType":0})"},
        {"wash type 4 without batch index (255)", [] { RF::SendEquipmentWashRequest(4, 5, std::vector<std::uint8_t>{1, 2}, 255, 3); },
         95, "EquipmentWashRequest", R"({"reqType":4,"instanceId":5,"lockTrough":[1,2]})"},
        {"wash type 3", [] { RF::SendEquipmentWashRequest(3, 5, std::nullopt, 1, 3); }, 95, "EquipmentWashRequest",
         R"({"reqType":3,"instanceId":5})"},
        {"boss fight of activity 7 is a country duplicate", [] { RF::SendBossFightRequest(3, 7); }, 104, "NationFightRequest",
         R"({"type":3,"activityId":7,"pos":4,"line":2})"},
        {"boss fight", [] { RF::SendBossFightRequest(3, 5); }, 46, "BossFightRequest", R"({"type":3,"activityId":5})"},
        {"kings fight of a fight type goes out as 82", [] { RF::SendKingsFightRequest(1, 2, 3, 4, 1); }, 82, "KingsFightRequest",
         R"({"reqType":1,"against_id":2,"bet_user_id":3,"bet_money":4,"bet_user_server_id":0})"},
        {"kings fight of type 0 goes out as 80", [] { RF::SendKingsFightRequest(1, 2, 3, 4); }, 80, "KingsFightRequest",
         R"({"reqType":1,"against_id":2,"bet_user_id":3,"bet_money":4,"bet_user_server_id":0})"},
        {"cross-server ids only when not negative", [] { RF::SendNewCrossServerKingsFightRequest(2, -1, 5, -3, 0, std::nullopt); }, 97,
         "NewCrossServerKingsFightRequest", R"({"type":2,"user_id2":5,"war_zone":0})"},
        {"public request pairs", [] { RF::SendPublicRequest(12, std::string("type,3,level,5,odd"), std::nullopt); }, 101,
         "PublicRequest", R"({"functionId":12,"intParams":[["type",3],["level",5]]})"},
        {"bloody battle type 9", [] { RF::sendBloodyBattleRequest(9, {std::int32_t(31), std::uint8_t(2)}); }, 88,
         "BloodyBattleRequest", R"({"reqType":9,"general_id":31,"site":2})"},
        {"world collect names the map only for 0 and 2", [] { RF::sendWorldCollectRequest(1, 9); }, 65, "WorldCollectRequest",
         R"({"collectType":1})"},
        {"prepaid card", [] { RF::sendYeePayRequest(0, 1, 50, "no", "pw"); }, 68, "YeePayRequest",
         R"({"payType":0,"cardType":1,"cardFee":50,"cardNo":"no","cardPw":"pw"})"},
        {"gvg skill", [] { RF::sendGVGFightRequest(2, 11, 3, 4, 5); }, 82, "GVGFightRequest",
         R"({"reqType":2,"skill_id":11,"cell_x":4,"cell_y":5})"},
        {"plunder without a slogan", [] { RF::SendNewPlunderRequest(6, 3, 9, std::nullopt); }, 87, "NewPlunderRequest",
         R"({"type":6,"user_id":3,"mapId":9})"},
        {"plunder with an empty slogan", [] { RF::SendNewPlunderRequest(1, 0, 0, std::string()); }, 87, "NewPlunderRequest",
         R"({"type":1,"user_id":0,"mapId":0,"slogan":""})"},
        {"granary quick buy of nothing goes out as given", [] { RF::GetFoodRequest(3, 0); }, 37, "FoodRequest",
         R"({"type":3,"number":0})"},
        {"a plain row", [] { RF::SendSoulStoneSystemRequest(1, 2, 3, 4, 5, 6); }, 106, "LivingStoneRequest",
         R"({"type":1,"kind":2,"id":3,"general_id":4,"stone_id":5,"pos":6})"},
        {"guide progress", [] { RequestHelper::SendOprationRequest(2, 0, 200); }, 48, "OprationRequest",
         R"({"type":2,"opration_id":0,"id":200})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.send();
        auto messages = sent();
        // Exactly one message, so a sender that queues its request twice or not at all fails
        // before the fields are compared.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].id, row.id);
        // The expected struct is made from its registered name and filled from the JSON, so it
        // does not pass through the sender under test.
        auto expected = protocol::createStruct(std::string("com.varn.messages.") + row.className);
        ASSERT_TRUE(expected);
        expected->fromJson(nlohmann::json::parse(row.fields));
        // A body carries no class name, so it is decoded as the class the row expects.
        auto got = protocol::decode(expected->className(), messages[0].body);
        ASSERT_TRUE(got) << got.error;
        // The JSON form is compared first because it names the field that differs. The bytes on
        // the next line also catch differences in the encoding that the JSON form would not show.
        EXPECT_EQ(got.value->toJson(), expected->toJson());
        EXPECT_EQ(protocol::toHex(messages[0].body), protocol::toHex(protocol::encode(*expected).bytes));
    }
}

// A sender that refuses its arguments returns false and must leave the queue untouched. The second
// half covers requests that are kept for later use.
TEST_F(RequestFactoryTest, WrongArgumentsQueueNothingAndKeptRequestsAreKept) {
    // Type 9 takes a 32-bit id followed by a byte, as in the row of the table above. Here the
    // second value has the right number but the wrong type, and that is enough to refuse it.
    EXPECT_FALSE(RequestFactory::sendBloodyBattleRequest(9, {std::int32_t(31), std::int32_t(2)}));
    EXPECT_FALSE(RequestFactory::sendBloodyBattleRequest(5, {std::int32_t(1)}));
    // A value that is not a number refuses the whole request, unlike an unpaired last word, which
    // is only dropped.
    EXPECT_FALSE(RequestFactory::SendPublicRequest(1, std::string("type,x"), std::nullopt));
    // The return values alone would not show a request that was queued before the arguments were
    // found wrong.
    EXPECT_TRUE(sent().empty());

    // With true as the last argument the request is sent and also kept in GameCache::saveDugeon,
    // which TearDown clears again.
    RequestFactory::GetBossDungeonRequest(2, 1, 2, 3, true);
    ASSERT_TRUE(GameCache::saveDugeon);
    EXPECT_EQ(GameCache::saveDugeon->Type(), 2);
    std::shared_ptr<RequestWrapper> rw;
    // Hands the finished wrapper back through its first parameter and leaves the sending to the
    // caller, so the single message counted below is the dungeon request.
    RequestHelper::GetCDTimeRequest(rw, 1, 9);
    ASSERT_TRUE(rw);
    EXPECT_EQ(rw->requestType, 28);
    EXPECT_EQ(sent().size(), 1u) << "the cooldown wrapper is built, not sent";
}

}  // namespace
