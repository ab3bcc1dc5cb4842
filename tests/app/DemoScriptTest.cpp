// The demo script of the local test server: every answer builds into a frame of the struct class
// the client decodes under that response id, and the requests of the login road, filled as the
// client fills them, meet the rules that answer them.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "net/FrameAssembler.h"
#include "net/FrameCodec.h"
#include "net/RequestWrapper.h"
#include "net/ResponseProtocolManager.h"
#include "platform/lang/Json.h"
#include "platform/lang/Md5.h"
#include "protocol/account/CityEconomy.h"
#include "protocol/account/Payment.h"
#include "protocol/account/Session.h"
#include "protocol/generals/Recruitment.h"
#include "protocol/items/Bag.h"
#include "protocol/items/ExclusiveEquipment.h"
#include "protocol/items/Quest.h"
#include "protocol/items/SoulStone.h"
#include "protocol/pve/Doors.h"
#include "testserver/TestServer.h"

namespace {

using platform::lang::Json;

Json readJson(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto json = platform::lang::parseJson(text.str(), nullptr, &error);
    EXPECT_TRUE(json) << path << ": " << error;
    return json ? *json : Json();
}

// Response id → struct class, as the client's response table has it.
std::map<int, std::string> responseClasses() {
    std::map<int, std::string> table;
    const Json json = readJson(TK_RESPONSE_TABLE);
    for (const auto& row : json["value"]["items"]) table[row["id"].get<int>()] = row["clsName"].get<std::string>();
    return table;
}

class DemoScript : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(testserver::parseScript(readJson(TK_DEMO_SCRIPT), script, &error)) << error;
    }
    testserver::Script script;
};

TEST_F(DemoScript, EveryAnswerBuildsAsTheClientDecodesIt) {
    const auto clients = responseClasses();
    std::set<int> answered;
    for (const auto& rule : script.rules) {
        answered.insert(rule.on);
        // A rule without frames takes a request no answer follows (the tutorial's progress saves).
        for (const auto& frame : rule.frames) {
            std::string error;
            // As the server sends it: the script's values in place of their marks.
            EXPECT_TRUE(testserver::buildFrame(testserver::withValues(frame, script.values), &error))
                << "rule on " << rule.on << ": " << error;
            for (const auto& r : frame.responses) {
                auto it = clients.find(r.id);
                ASSERT_NE(it, clients.end()) << "response " << r.id << " is not in the client's table";
                EXPECT_EQ(it->second, r.className) << "response " << r.id;
            }
        }
    }
    // The login road: login, server list / enter / create, enter game, bag, city, quests, payment;
    // then the tavern's hand, pick and recruit, the dungeon level's token purchase, the general
    // store and the sign-in; the general trial, and the dismissal with its smelting offer; the recharge record and the granary;
    // the forge; the soul stones;
    // the lottery wheel with its rankings and the award wheel; the exclusive levels; the team dungeon; the tollgate run;
    // the silver-ingot shop; the bloody battle; a chat line; a friend's private line and the
    // blacklist; a short message's acknowledgement; customer service; the strategies; training and the timed study;
    // production; the advisers, the adviser altar and its mines; knowledge, unique skills and the
    // harem; ordnance hunting and the ordnance bag; the countries, the election and the country
    // dungeon; plunder; the officer arena; the lane battle and the legion fight; the conquest map's
    // states, a city's points and the expedition; the arena, the king war and the cross-server
    // kings war; the live country war; the country's technology; the home city's levy and conscription;
    // the rankings, the war drum and a cross-server opponent's profile; the tutorial's saves.
    EXPECT_EQ(answered, (std::set<int>{5, 4, 6, 48, 12, 24, 38, 70, 104, 54, 59, 60, 98, 42, 76, 89, 29, 26, 101, 68, 37, 13, 95, 106, 78, 91, 100, 61, 67, 99, 88, 90, 75, 63, 73, 49, 56, 62, 35, 53, 41, 86, 102, 103, 14, 15, 55, 51, 43, 44, 92, 45, 87, 93, 82, 65, 32, 74, 40, 80, 23, 97, 96, 94, 34, 36, 83, 105, 72}));
    // the lottery wheel with its rankings and the award wheel; the exclusive levels.
}

// scripts/run points the servers at the test server's own port by rewriting this placeholder.
TEST_F(DemoScript, ServersPointBackToTheTestServer) {
    int servers = 0;
    auto check = [&](const Json& server) {
        ++servers;
        EXPECT_EQ(server["remote_host"], "127.0.0.1");
        EXPECT_EQ(server["remote_port"], 7700);
    };
    bool withRole = false, withoutRole = false;
    for (const auto& rule : script.rules)
        for (const auto& frame : rule.frames)
            for (const auto& r : frame.responses) {
                if (r.className == "com.varn.messages.ServerResponse") check(r.fields);
                if (r.className != "com.varn.messages.ServerListResponse") continue;
                for (const char* list : {"hasLoginServerResponseList", "newServerResponseList"})
                    for (const auto& s : r.fields[list]) {
                        check(s);
                        (s["isHasRole"].get<bool>() ? withRole : withoutRole) = true;
                    }
            }
    EXPECT_GE(servers, 3);
    EXPECT_TRUE(withRole);
    EXPECT_TRUE(withoutRole);
}

// The login road against the demo script on a loopback test server, with the requests as the
// client's senders fill them: each gets its answer frames with the response ids in order.
class DemoRoad : public DemoScript {
protected:
    static constexpr const char* kKey = "demo-digest-key!";

    void SetUp() override {
        DemoScript::SetUp();
        server = std::make_unique<testserver::TestServer>(script, kKey);
        auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::ResponseItem>>>();
        for (const auto& [id, cls] : responseClasses()) {
            auto row = std::make_shared<com::oru::data::ResponseItem>();
            row->setId(static_cast<std::int16_t>(id));
            row->setClsName(cls);
            items->push_back(row);
        }
        auto list = std::make_shared<com::oru::data::ResponseItemList>();
        list->setItems(items);
        table.setRows(list);
        socket.connect({asio::ip::make_address("127.0.0.1"), server->port()});
    }

    // Sends one request and reads `frames` answer frames (or what came within two seconds).
    std::vector<std::vector<com::varn::io::ResponseWrapper>> ask(
        std::int16_t id, std::shared_ptr<protocol::TBase> request, std::size_t frames) {
        std::vector<std::shared_ptr<com::varn::io::RequestWrapper>> batch{
            std::make_shared<com::varn::io::RequestWrapper>(id, std::move(request))};
        com::varn::io::RequestFrameOptions options;
        options.digestKey = kKey;
        auto bytes = com::varn::io::encodeRequestFrame(batch, options, md5);
        EXPECT_TRUE(bytes);
        if (!bytes) return {};
        asio::write(socket, asio::buffer(*bytes));
        std::vector<std::vector<com::varn::io::ResponseWrapper>> answers;
        std::array<std::uint8_t, 8192> buffer{};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (answers.size() < frames && std::chrono::steady_clock::now() < deadline) {
            bool read = false;
            socket.async_read_some(asio::buffer(buffer), [&](const asio::error_code& ec, std::size_t n) {
                read = true;
                if (ec) return;
                assembler.feed(std::span<const std::uint8_t>(buffer.data(), n), [&](std::span<const std::uint8_t> frame) {
                    auto decoded = com::varn::io::decodeResponseFrame(frame, table);
                    EXPECT_TRUE(decoded) << decoded.error;
                    answers.push_back(decoded.responses);
                    return true;
                });
            });
            io.restart();
            io.run_for(std::chrono::milliseconds(200));
            if (!read) {
                socket.cancel();
                io.restart();
                io.run();
            }
        }
        return answers;
    }

    static std::vector<std::vector<int>> ids(
        const std::vector<std::vector<com::varn::io::ResponseWrapper>>& answers) {
        std::vector<std::vector<int>> out;
        for (const auto& frame : answers) {
            out.emplace_back();
            for (const auto& r : frame) out.back().push_back(r.responseType);
        }
        return out;
    }

    std::unique_ptr<testserver::TestServer> server;
    com::oru::data::ResponseProtocolManager table;
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    com::varn::io::FrameAssembler assembler{com::varn::io::kMaxPackageLength};
    platform::lang::Md5 md5;
};

TEST_F(DemoRoad, EveryRequestOfTheLoginRoadGetsItsAnswers) {
    using namespace com::varn::messages;
    using Frames = std::vector<std::vector<int>>;

    auto login = std::make_shared<LoginRequest>();
    login->setType(0);
    login->setUserName("demo");
    login->setPassword("demo1234");
    login->setNewPassword("0");
    login->setReqType(0);
    EXPECT_EQ(ids(ask(5, login, 1)), (Frames{{4, 2, 5}}));

    auto list = std::make_shared<ServerRequest>();
    list->setType(0);
    list->setServer_id(1);
    EXPECT_EQ(ids(ask(4, list, 1)), (Frames{{3}}));

    struct Enter {
        std::uint8_t type;
        std::int32_t server;
    };
    for (const Enter e : {Enter{1, 1}, Enter{2, 2}}) {
        auto enter = std::make_shared<ServerRequest>();
        enter->setType(e.type);
        enter->setServer_id(e.server);
        enter->setNickName("0");
        enter->setSax(0);
        enter->setHeadIcon(0);
        auto answers = ask(4, enter, 1);
        ASSERT_EQ(ids(answers), (Frames{{5}})) << int(e.type);
        auto* reply = dynamic_cast<LoginResponse*>(answers[0][0].response.get());
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->ServerId(), e.server);
        EXPECT_NE(reply->SessionId(), 0);
    }

    auto enterGame = std::make_shared<EnterGameRequest>();
    enterGame->setClientType(1);
    enterGame->setGeneralVersion(0);
    enterGame->setType(0);
    auto entered = ask(6, enterGame, 1);
    // The game entry also brings the quest tracker's notice, the short messages and the friend lists.
    ASSERT_EQ(ids(entered), (Frames{{6, 62, 90, 154}}));
    auto* game = dynamic_cast<EnterGameResponse*>(entered[0][0].response.get());
    ASSERT_TRUE(game && game->Player());

    auto bag = std::make_shared<PlayerBagRequest>();
    bag->setType(1);
    bag->setGeneral_id(0);
    bag->setInstance_id(0);
    bag->setIndex(0);
    EXPECT_EQ(ids(ask(12, bag, 2)), (Frames{{12}, {11}}));

    auto city = std::make_shared<PlayerCityRequest>();
    city->setType(0);
    city->setConstructType(0);
    EXPECT_EQ(ids(ask(24, city, 1)), (Frames{{30}}));

    auto quests = std::make_shared<QuestRequest>();
    quests->setType(0);
    quests->setQuestType(8);
    quests->setQuestID(0);
    EXPECT_EQ(ids(ask(38, quests, 1)), (Frames{{59}}));
    // The quest screen's claim: the row goes, the money takes the copper it paid, the next quest
    // comes, the tracker takes it, and a message says what the claim paid.
    quests->setType(1);
    quests->setQuestType(0);
    quests->setQuestID(100);
    EXPECT_EQ(ids(ask(38, quests, 1)), (Frames{{58, 37, 57, 62, 27}}));

    auto pay = std::make_shared<PayRequest>();
    pay->setReqType(0);
    pay->setPublisher_id(1001);
    EXPECT_EQ(ids(ask(104, pay, 1)), (Frames{{247}}));
}

// The panels a new player opens get answers of the demo's own: the guest login of the quick
// start, the tavern's refresh, the exclusive materials bag, the soul stone shop and merges, the
// exclusive levels' reset and sweep and the granary's buy and sell.
TEST_F(DemoRoad, ThePanelsANewPlayerOpensAreAnswered) {
    using namespace com::varn::messages;
    using Frames = std::vector<std::vector<int>>;

    auto guest = std::make_shared<LoginRequest>();
    guest->setType(3);
    guest->setUserName("0");
    guest->setPassword("0");
    guest->setNewPassword("0");
    guest->setReqType(0);
    EXPECT_EQ(ids(ask(5, guest, 1)), (Frames{{4, 2, 5}}));

    auto refresh = std::make_shared<PlayerRecruitGeneralRequest>();
    refresh->setType(1);
    refresh->setGeneral_id(0);
    refresh->setUse_type(1);
    const auto hand = ask(70, refresh, 1);
    ASSERT_EQ(ids(hand), (Frames{{147, 37}}));
    auto* dealt = dynamic_cast<PlayerRecruitGeneralResponse*>(hand[0][0].response.get());
    ASSERT_TRUE(dealt && dealt->GeneralList());
    EXPECT_EQ(dealt->GeneralList()->size(), 5u) << "a full hand, as the shuffle needs";

    auto materials = std::make_shared<SpecialEquipmentRequest>();
    materials->setType(3);
    materials->setGeneral_id(0);
    materials->setDebris_id(0);
    EXPECT_EQ(ids(ask(98, materials, 1)), (Frames{{233}}));

    struct Ask {
        std::int16_t id;
        std::uint8_t type;
        int answer;
    };
    for (const Ask a : {Ask{106, 1, 250}, Ask{106, 3, 251}}) {
        auto stones = std::make_shared<LivingStoneRequest>();
        stones->setType(a.type);
        stones->setKind(1);
        stones->setId(0);
        stones->setGeneral_id(0);
        stones->setStone_id(0);
        stones->setPos(0);
        EXPECT_EQ(ids(ask(a.id, stones, 1)), (Frames{{a.answer}})) << int(a.type);
    }
    for (const Ask a : {Ask{100, 3, 237}, Ask{100, 4, 239}}) {
        auto doors = std::make_shared<DoorsRequest>();
        doors->setType(a.type);
        EXPECT_EQ(ids(ask(a.id, doors, 1)), (Frames{{a.answer}})) << int(a.type);
    }
    for (std::uint8_t type : {1, 2}) {
        auto food = std::make_shared<FoodRequest>();
        food->setType(type);
        food->setNumber(500);
        EXPECT_EQ(ids(ask(37, food, 1)), (Frames{{37, 37, 56}})) << int(type);
    }
}

// The enter-game records (the role of server 1, the new role and the new role past the tutorial)
// carry the numbers the tavern shows: general soul, recruit money, the roster's size and the soul
// exchange threshold; and the level from which a general may pass his growth on, which the
// general's attribute screen names.
TEST_F(DemoScript, TheGameEntryCarriesTheTavernsNumbers) {
    int records = 0;
    for (const auto& rule : script.rules)
        for (const auto& frame : rule.frames)
            for (const auto& r : frame.responses) {
                if (r.className != "com.varn.messages.EnterGameResponse") continue;
                ++records;
                std::set<int> ids;
                for (const auto& a : r.fields["player"]["attributeList"]) ids.insert(a["attribute_id"].get<int>());
                for (int id : {71, 72, 73, 89, 90}) EXPECT_TRUE(ids.count(id)) << "attribute " << id;
            }
    EXPECT_EQ(records, 3);
}

// The exclusive equipment's panels offer an upgrade that raises its values: no value of the next
// level falls below the current level's.
TEST_F(DemoScript, AnExclusiveUpgradeLowersNoValue) {
    int panels = 0;
    for (const auto& rule : script.rules)
        for (const auto& frame : rule.frames)
            for (const auto& r : frame.responses) {
                if (r.className != "com.varn.messages.SpecialEquipmentPanelResponse") continue;
                const auto nowAt = r.fields.find("currentSpecialEquipmentDetailResponse");
                const auto nextAt = r.fields.find("nextSpecialEquipmentDetailResponse");
                if (nowAt == r.fields.end() || nextAt == r.fields.end()) continue;
                const auto& now = *nowAt;
                const auto& next = *nextAt;
                if (!now.is_object() || !next.is_object()) continue;
                ++panels;
                for (const char* value : {"physicsAttack", "physicsDefense", "magicAttack", "magicDefense", "skillAttack",
                                          "skillDefense", "addHp", "criticalHitRate"})
                    if (now.contains(value) && next.contains(value)) {
                        EXPECT_GE(next[value].get<int>(), now[value].get<int>())
                            << value << " from " << now.value("name", "") << " to " << next.value("name", "");
                    }
            }
    EXPECT_GT(panels, 0);
}

}  // namespace
