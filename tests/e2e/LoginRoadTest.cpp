// The login road end to end: tkclient, headless, against the local test server on loopback,
// driven by a step script. Each run starts at the update screen, logs in, reaches the main
// screen and writes a screenshot of every screen; the test reads the requests back from the
// server's log. Every case has its own server port and its own folder (data, steps, log,
// screenshots), so the cases run side by side.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lang/Json.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "DemoRoad.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;

// What a request of the road looks like in the server's log: its id and, where it tells the
// steps apart, its type.
struct Seen {
    int id;
    int type;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) { return out << s.id << "/" << s.type; }

// The whole road, where a failed comparison shows only its first elements.
std::string whole(const std::vector<Seen>& road) {
    std::ostringstream out;
    for (const Seen& s : road) out << "{" << s.id << ", " << s.type << "}, ";
    return out.str();
}

class LoginRoad : public tk::e2e::DemoRoad {
protected:
    // The road's requests in the order the server saw them, heartbeats and the device report
    // left out, and the conquest map's states counted once: the map asks for them again each
    // time the collect-all cool-down ends, which falls wherever the clock puts it.
    std::vector<Seen> road() const {
        std::vector<Seen> seen;
        bool states = false;
        for (const auto& r : m_server->requests()) {
            if (r.id == 1 || r.id == kDeviceReport) continue;
            if (r.id == kConquestStates) {
                if (states) continue;
                states = true;
            }
            int type = -1;
            if (r.fields.is_object()) {
                for (const char* key : {"type", "reqType"}) {
                    auto it = r.fields.find(key);
                    if (it != r.fields.end() && it->is_number_integer()) type = it->get<int>();
                }
            }
            seen.push_back({r.id, type});
        }
        return seen;
    }

    // The lines of the client's log that hold `word`.
    std::string logLines(const std::string& word) const {
        std::istringstream log(clientLog());
        std::string line, lines;
        while (std::getline(log, line))
            if (line.find(word) != std::string::npos) lines += line + "\n";
        return lines;
    }

    static constexpr int kDeviceReport = 57;
    static constexpr int kConquestStates = 65;
};

// The steps hold until the node they name is active; the waits that remain let a slide-in or
// the loading overlay's fade end. The first screen comes late on a slow machine: the first
// start unpacks the built-in packs.
//
// From the logo, the splash and the film through the update screen to the login form: the
// quick-start panel of a first start, then the account form with the demo account.
const std::vector<std::string> kLogIn = {
    R"({"waitFor": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin", "timeout": 120})",
    R"({"screenshot": "@/01-login.png"})",
    R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin"})",
    R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/UserName"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/UserName", "text": "demo"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/PassWord", "text": "demo1234"})",
    R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
    R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
    R"({"screenshot": "@/02-server-panel.png"})",
};

// The server list's first tab holds the servers with a role of this account; its rows slide in.
const std::vector<std::string> kEnterWithTheRole = {
    R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
    R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/03-server-list.png"})",
    R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
};

// The main screen is up when its HUD's name label is; the loading overlay then fades out.
const std::vector<std::string> kOnTheMainScreen = {
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 2})",
    R"({"screenshot": "@/09-main.png"})",
};

const std::vector<std::string> kQuit = {R"({"quit": true})"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Login, the server list, enter the server with the role, then on the game server: enter
// game, the bag, the city, the activity quests and the payment list (the general list the
// server sends unasked after the bag), and the conquest map's states (request 65 carries no
// type field).
const std::vector<Seen> kRoadWithTheRole = {{5, 0}, {4, 0}, {4, 1}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0},
                                            {65, -1}};

TEST_F(LoginRoad, EntersTheServerWithARoleAndReachesTheMainScreen) {
    const int status = runClient(join({kLogIn, kEnterWithTheRole, kOnTheMainScreen, kQuit}));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("01-login.png"));
    EXPECT_TRUE(written("02-server-panel.png"));
    EXPECT_TRUE(written("03-server-list.png"));
    EXPECT_TRUE(written("09-main.png"));
    EXPECT_EQ(road(), kRoadWithTheRole);
    EXPECT_EQ(m_server->connections(), 2);
    // Credentials never reach the client's log.
    EXPECT_EQ(clientLog().find("demo1234"), std::string::npos);
}

// The demo's stages (tools/testserver/demo/stages, the list scripts/run walks): each runs its
// steps against a fresh server with a data folder of its own and writes the screenshots the list
// names below the working folder, here the test's. The first makes a new role on the new server
// and walks its tutorial; the later ones make a role with the third figure, whom the server
// answers as a new player past the tutorial, or log in with the role of server 1.
struct DemoStage {
    std::string name;
    std::vector<std::string> shots;
};

// A stage is named by its file in the test's name and in a failure's message.
void PrintTo(const DemoStage& stage, std::ostream* out) { *out << stage.name; }

std::vector<DemoStage> demoStages() {
    std::vector<DemoStage> stages;
    for (auto& [name, shots] : tk::e2e::readDemoStages(std::string(TK_DEMO_DIR) + "/stages"))
        stages.push_back({name, shots});
    return stages;
}

// The header's numbers that go on from stage to stage (元宝, 铜钱, 战力), which the shop screens show
// too.
const std::vector<std::string> kHeaderValues = {"gold", "money", "power"};

// The stage that continues from `stage`: the next one of the list, whose start is where this one
// leaves the header; empty for the last.
std::string stageAfter(const std::vector<DemoStage>& stages, const std::string& stage) {
    for (std::size_t i = 0; i + 1 < stages.size(); ++i)
        if (stages[i].name == stage) return stages[i + 1].name;
    return {};
}

const std::vector<Seen> kLogInWithANewRole = {{5, 0}, {4, 0}, {4, 2}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0}, {65, -1}};

// The requests a stage that makes a new role sends after the login, where the stage is checked on
// the wire.
const std::map<std::string, std::vector<Seen>> kStageRoads = {
    // The new role walks the tutorial: the first general chosen, the steps saved, the hero
    // dungeon and its fight, the bag, the quest list, the hero dungeon again, the sign-in.
    {"demo",
     {{70, 8}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {42, 1}, {48, 2}, {42, 2}, {48, 2}, {48, 2}, {48, 2},
      {12, 0}, {38, 0}, {42, 1}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {48, 2}, {60, 0}}},
    {"roster",
     {{70, 0}, {54, -1}, {59, 3}, {59, 2}, {12, 0}, {12, 5}, {29, 2}, {98, 0}, {98, 2}, {98, 0}, {42, 1},
      {42, 2}, {76, 0}}},
    {"forge",
     {{89, 0}, {89, 0}, {89, 3}, {59, 2}, {70, 0}, {70, 5}, {70, 6}, {104, 0}, {68, -1}, {38, 1}, {37, 0},
      {37, 3}, {12, 0}, {12, 5}, {12, 6}, {12, 4}, {13, 0}, {95, 0}, {95, 2}, {95, 3}, {38, 0}, {38, 1}, {38, 0}}},
    {"wheels",
     {{106, 0}, {106, 5}, {78, 0}, {78, 1}, {91, 0}, {91, 1}, {100, 0}, {100, 1}, {100, 2}, {100, 0}}},
    {"teams",
     {{42, 1}, {42, 5}, {42, 5}, {42, 5}, {42, 5}, {42, 5}, {42, 3}, {61, 0}, {61, 1}, {61, 7}, {61, 8},
      {67, 1}, {67, 2}, {38, 1}, {98, 0}, {99, 0}, {99, 2}}},
    {"bloody",
     {{88, 1}, {88, 4}, {88, 5}, {88, 5}, {88, 5}, {88, 1}, {59, 2}, {12, 6}, {106, 0}, {106, 5}}},
    {"social",
     {{90, 0}, {90, 1}, {75, 0}, {75, 1}, {12, 0}, {59, 1}, {59, 0}, {38, 0}, {38, 1}, {38, 1}, {63, -1},
      {73, 7}, {73, 9}, {73, 8}, {49, -1}}},
    {"strategies",
     {{56, 1}, {56, 0}, {78, 0}, {56, 1}, {62, 0}, {62, 1}, {62, 4}, {59, 4}, {59, 2}, {42, 1}, {54, -1},
      {42, 2}, {35, 0}, {35, 2}, {35, 9}, {35, 6}, {53, 0}, {53, 1}, {53, 2}}},
    {"growth",
     {{12, 0}, {12, 5}, {12, 4}, {95, 0}, {41, 0}, {41, 1}, {41, 0}, {95, 0}, {95, 1}, {29, 0}, {29, 1}, {29, 1},
      {29, 0}, {86, 0}, {86, 1}, {86, 2}, {102, 0}, {102, 1}, {103, 0}, {103, 3}}},
    {"ordnance",
     {{14, -1}, {15, -1}, {55, 0}, {55, 1}, {51, 0}, {51, 1}, {51, 1}, {51, 1}, {51, 2}, {44, 1}, {43, 0},
      {43, 1}, {44, 0}, {44, 2}, {44, 2}, {43, 2}, {43, 7}, {43, 8}}},
};

class LoginRoadStage : public LoginRoad, public ::testing::WithParamInterface<DemoStage> {
protected:
    // The shops stage with the role of server 1: the further features' list to the world map and
    // its kill ranking, the collect-all, the rankings and the treasury; the HUD's war drum and its
    // upgrade; the sign-in's adviser button.
    void checkTheShopsStagesRequests() const {
        std::vector<int> modes;
        for (const auto& r : requestsOf(6)) modes.push_back(r.value("type", -1));
        EXPECT_EQ(modes, (std::vector<int>{0, 1, 2})) << "the entry, the world map and back";
        for (const auto& r : requestsOf(6)) {
            if (r.value("type", -1) == 0) continue;
            EXPECT_EQ(r.value("clientType", -1), 0);
            EXPECT_EQ(r.value("generalVersion", -1), 0);
        }
        EXPECT_EQ(requestsOf(93), (std::vector<Json>{Json::parse(R"({"clan_id": 0, "clan_ranking_id": 0, "type": 3})")}));
        std::vector<Json> collects;
        for (const auto& r : requestsOf(65))
            if (r.value("collectType", -1) != 3) collects.push_back(r);
        EXPECT_EQ(collects, (std::vector<Json>{Json::parse(R"({"collectType": 1})")}));
        EXPECT_EQ(requestsOf(83), (std::vector<Json>{Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 15})")}));
        EXPECT_EQ(requestsOf(66), (std::vector<Json>{Json::parse(R"({"resource_type": 0, "type": 0})"),
                                                     Json::parse(R"({"resource_type": 0, "type": 5})")}));
        EXPECT_EQ(requestsOf(105), (std::vector<Json>{Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 1})")}));
        EXPECT_EQ(requestsOf(86), (std::vector<Json>{Json::parse(R"({"army_adviser_id": 0, "type": 0})")}));
        // The sign-in's first box, opened before, asks nothing of the server.
        for (const auto& r : requestsOf(60)) EXPECT_NE(r.value("type", -1), 3) << r.dump();
    }
    // The buttons each stage presses, field by field: the refining and its advance of the worn
    // helmet; customer service's one report (the press with nothing typed sends nothing) under
    // the chosen topic, and the timed study's query, study and finish; the harem's girls by id.
    void checkThePressedButtonsRequests(const std::string& stage) const {
        if (stage == "forge") {
            EXPECT_EQ(requestsOf(95), (std::vector<Json>{Json::parse(R"({"reqType": 0})"),
                                                         Json::parse(R"({"instanceId": 91004, "lockTrough": [], "reqType": 2})"),
                                                         Json::parse(R"({"instanceId": 91004, "reqType": 3})")}));
        } else if (stage == "strategies") {
            std::vector<Json> reports;
            for (const auto& r : requestsOf(56))
                if (r.value("type", -1) == 0) reports.push_back(r);
            EXPECT_EQ(reports, (std::vector<Json>{Json::parse(
                                   R"({"problem_desc": "转盘奖励怎么领取？", "proplemType": 1, "type": 0})")}));
            EXPECT_EQ(requestsOf(53), (std::vector<Json>{Json::parse(R"({"type": 0})"), Json::parse(R"({"type": 1})"),
                                                         Json::parse(R"({"type": 2})")}));
        } else if (stage == "ordnance") {
            std::vector<int> touched;
            for (const auto& r : requestsOf(51))
                if (r.value("type", -1) == 1) touched.push_back(r.value("haremId", -1));
            EXPECT_EQ(touched, (std::vector<int>{1, 2, 3})) << "貂蝉, then 大乔 and 小乔";
        }
    }
};

TEST_P(LoginRoadStage, WalksItsScreensAndSendsItsRequests) {
    const DemoStage& stage = GetParam();
    m_stage = stage.name;
    const int status = runScript(std::string(TK_DEMO_DIR) + "/" + stage.name + ".steps", 600);
    ASSERT_EQ(status, 0) << clientLog();
    for (const std::string& shot : stage.shots) EXPECT_TRUE(written("build/default/demo/" + shot)) << shot;
    if (stage.name == "shops") checkTheShopsStagesRequests();
    checkThePressedButtonsRequests(stage.name);
    // The header's numbers go on where this stage leaves them: the next stage of the list starts
    // from what the server kept here.
    const auto kept = m_server->values();
    if (const std::string next = stageAfter(demoStages(), stage.name); !next.empty()) {
        testserver::Script script;
        std::string error;
        ASSERT_TRUE(testserver::parseScript(m_script, script, &error)) << error;
        ASSERT_TRUE(testserver::startStage(script, next, &error)) << error;
        for (const std::string& name : kHeaderValues)
            EXPECT_EQ(script.values[name], kept.at(name)) << name << " at the start of " << next;
    }
    const auto road = kStageRoads.find(stage.name);
    if (road == kStageRoads.end()) return;
    std::vector<Seen> expected = kLogInWithANewRole;
    expected.insert(expected.end(), road->second.begin(), road->second.end());
    EXPECT_EQ(this->road(), expected) << whole(this->road());
    // The creation screen rolls a name from the built-in lists; the create request carries it.
    bool named = false;
    for (const auto& r : m_server->requests())
        if (r.id == 4 && r.fields.is_object() && r.fields.value("type", 0) == 2)
            named = !r.fields.value("nickName", std::string()).empty();
    EXPECT_TRUE(named) << "the create request carries the rolled name";
    // Every request the stage's screens send is one the demo's server answers.
    std::string unanswered;
    for (const auto& r : m_server->requests())
        if (!r.answered) unanswered += "\n  " + platform::lang::writeJson(r.toJson());
    EXPECT_TRUE(unanswered.empty()) << "no rule of the demo answers:" << unanswered;
}

INSTANTIATE_TEST_SUITE_P(Demo, LoginRoadStage, ::testing::ValuesIn(demoStages()),
                         [](const ::testing::TestParamInfo<DemoStage>& info) { return info.param.name; });

// Every stage that the tests check on the wire is in the list.
TEST(DemoStages, EveryCheckedRoadIsAStageOfTheList) {
    const auto stages = demoStages();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front().name, "demo") << "the walk starts with the tutorial";
    for (const auto& [name, road] : kStageRoads)
        EXPECT_TRUE(std::any_of(stages.begin(), stages.end(), [&](const DemoStage& s) { return s.name == name; })) << name;
}

// Every stage of the list starts from values the script gives it, and the script names no other.
TEST(DemoStages, EachStageOfTheListHasItsStartValues) {
    std::string error;
    const Json json = tk::e2e::demoScriptJson(&error);
    ASSERT_FALSE(json.is_null()) << error;
    testserver::Script script;
    ASSERT_TRUE(testserver::parseScript(json, script, &error)) << error;
    std::set<std::string> listed;
    for (const auto& stage : demoStages()) {
        listed.insert(stage.name);
        EXPECT_TRUE(script.stages.contains(stage.name)) << stage.name;
    }
    for (const auto& [name, start] : script.stages) EXPECT_TRUE(listed.contains(name)) << name << " is no stage of the list";
}

// A role made on the new server enters at its figure's level: the new player of the tutorial (the
// first figure) at level 1, the player past it (the third figure) at the demo's level 18; both with
// the account's VIP 3.
TEST_F(LoginRoad, ANewRoleEntersAtItsFiguresLevel) {
    struct Figure {
        const char* choice;
        const char* level;
        const char* vip;
    };
    for (const Figure& figure : {Figure{"Choice1", "1", "3"}, Figure{"Choice3", "18", "3"}}) {
        SCOPED_TRACE(figure.choice);
        m_server.reset();
        std::filesystem::remove_all(m_dir / "data");  // each figure on a fresh install
        const std::string hud = "UI Root/ConquerMap/MainUI/PlayerPanel/";
        const int status = runClient(join({kLogIn,
                                           {R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
                                            R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem"})",
                                            R"({"tap": "UI Root/ServerView/Tabs/New"})", R"({"wait": 0.5})",
                                            R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
                                            R"({"waitFor": "UI Root/CreatePlayer/Name"})",
                                            std::string(R"({"tap": "UI Root/CreatePlayer/Choices/)") + figure.choice + R"("})",
                                            R"({"wait": 0.5})", R"({"tap": "UI Root/CreatePlayer/BtnCreate"})",
                                            R"({"waitFor": ")" + hud + R"(Level", "text": ")" + figure.level + R"(", "timeout": 60})",
                                            R"({"waitFor": ")" + hud + R"(Vip", "text": ")" + figure.vip + R"("})"},
                                           kQuit}));
        EXPECT_EQ(status, 0) << clientLog();
    }
}

// The name a role is created with is the name every later answer gives the player, on this
// connection and the next; the level the creation sets holds until a fight raises it.
TEST(DemoScript, TheCreatedNameAndLevelGoIntoEveryLaterAnswer) {
    std::string error;
    testserver::Script script;
    ASSERT_TRUE(testserver::parseScript(tk::e2e::demoScriptJson(&error), script, &error)) << error;
    testserver::ScriptMemory memory;
    memory.values = script.values;
    const Json create = Json::parse(R"({"type": 2, "server_id": 2, "headIcon": 0, "nickName": "王建国"})");
    const testserver::Rule* rule = testserver::ruleFor(script, memory, 4, create);
    ASSERT_NE(rule, nullptr);
    testserver::answerWith(*rule, create, memory);
    const testserver::Rule* enter = testserver::ruleFor(script, memory, 6, Json::object());
    ASSERT_NE(enter, nullptr);
    for (const auto& frame : testserver::answerWith(*enter, Json::object(), memory))
        for (const auto& r : frame.responses)
            if (r.id == 6) {
                EXPECT_EQ(r.fields["player"]["userName"], "王建国");
                EXPECT_EQ(r.fields["player"]["playerLevel"], 1);
                EXPECT_EQ(r.fields["player"]["vipLvl"], 3);
            }
    // Whatever screen names the player's own row names it so.
    std::string answers;
    for (const auto& r : script.rules)
        for (const auto& frame : testserver::answerWith(r, Json::object(), memory))
            for (const auto& response : frame.responses) answers += response.fields.dump();
    EXPECT_EQ(answers.find("林云飞"), std::string::npos) << "an answer names the demo's own role";
    EXPECT_EQ(answers.find("试炼者"), std::string::npos);
}

// An item is the same item on every screen of the demo: one id for each name its answers give
// an item, one name for each id.
TEST(DemoScript, EachItemHasOneIdAndEachIdOneName) {
    std::string error;
    const Json script = tk::e2e::demoScriptJson(&error);
    ASSERT_FALSE(script.is_null()) << error;
    std::map<long long, std::set<std::string>> names;
    std::map<std::string, std::set<long long>> ids;
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            for (const auto& [idKey, nameKey] :
                 {std::pair{"itemId", "goodsName"}, {"item_id", "itemName"}, {"item_id", "name"}, {"materialId", "name"}})
                if (j.contains(idKey) && j.contains(nameKey) && j[idKey].is_number_integer() && j[nameKey].is_string()) {
                    names[j[idKey].get<long long>()].insert(j[nameKey].get<std::string>());
                    ids[j[nameKey].get<std::string>()].insert(j[idKey].get<long long>());
                }
            // A bag entry and the detail it carries name one item.
            if (j.contains("itemId") && j.contains("itemDetail") && j["itemDetail"].is_object()) {
                EXPECT_EQ(j["itemId"], j["itemDetail"].value("itemId", Json())) << j.dump();
            }
        }
        if (j.is_structured())
            for (const auto& item : j) walk(item);
    };
    walk(script["rules"]);
    ASSERT_GT(names.size(), 10u) << "the walk finds the demo's items";
    for (const auto& [id, named] : names) EXPECT_EQ(named.size(), 1u) << "item " << id << ": " << Json(named).dump();
    for (const auto& [name, numbered] : ids) EXPECT_EQ(numbered.size(), 1u) << name << ": " << Json(numbered).dump();
}

TEST_F(LoginRoad, ANodeThatNeverComesUpEndsTheRunWithStatusThree) {
    const int status = runClient({R"({"waitFor": "UI Root/LoginView/NoSuchButton", "timeout": 1})", R"({"quit": true})"});
    EXPECT_EQ(status, 3);
    EXPECT_NE(clientLog().find("no node at UI Root/LoginView/NoSuchButton after 1 s"), std::string::npos)
        << clientLog();
}

// What the client does with the player's state and the device report once the layers around
// the caches are wired into it.
using LoginRoadWiring = LoginRoad;

// The server raises the player's level (response 37, property 42, from 18 to 19) with its
// answer to the last request of the road; the level-up notice comes up once the main screen
// has loaded.
constexpr const char* kLevelUpNotice = "UI Root/NoticeHost/Root/LevelUp";

TEST_F(LoginRoadWiring, ALevelRaisedByTheServerShowsTheLevelUpNotice) {
    bool found = false;
    for (auto& rule : m_script["rules"]) {
        if (rule.value("on", 0) != 104) continue;
        rule["frames"] = Json::parse(R"([{"send": [{"id": 37, "class": "com.varn.messages.UpdatePlayerAttributeResponse",
                                                    "fields": {"attribute_id": 42, "attribute_value": 19}}]}])");
        found = true;
    }
    ASSERT_TRUE(found) << "the demo answers the payment list";
    const int status = runClient(join({kLogIn, kEnterWithTheRole, kOnTheMainScreen,
                                       {std::string(R"({"waitFor": ")") + kLevelUpNotice + R"(", "timeout": 10})",
                                        R"({"screenshot": "@/10-level-up.png"})"},
                                       kQuit}));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("10-level-up.png"));
}

// With the privacy notice accepted in an earlier run (the stored acceptance skips the prompt
// and records the consent), the login server's acceptance sends the device report once, on
// the login connection, after the login; the road itself is unchanged.
TEST_F(LoginRoadWiring, TheDeviceReportGoesOutAfterPrivacyConsent) {
    fs::create_directories(m_dir / "data");
    {
        std::string error;
        auto store = platform::store::SqliteKeyValueStore::open(
            (m_dir / "data" / platform::store::SqliteKeyValueStore::kFileName).string(), &error);
        ASSERT_TRUE(store) << error;
        store->setInt("pp_kw_4_privancy", 1);
        ASSERT_TRUE(store->save());
    }
    const int status = runClient(join({kLogIn, kEnterWithTheRole, kOnTheMainScreen, kQuit}));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_EQ(road(), kRoadWithTheRole);
    std::vector<testserver::RequestRecord> reports;
    int loginAt = -1, reportAt = -1, index = 0;
    for (const auto& r : m_server->requests()) {
        if (r.id == 5 && loginAt < 0) loginAt = index;
        if (r.id == kDeviceReport) {
            reports.push_back(r);
            reportAt = index;
        }
        ++index;
    }
    ASSERT_EQ(reports.size(), 1u) << "one device report a run; the client's word on it:\n" << logLines("DeviceInfo");
    EXPECT_EQ(reports[0].connection, 1);
    EXPECT_TRUE(reports[0].digestOk);
    EXPECT_TRUE(reports[0].fields.is_object()) << reports[0].error;
    EXPECT_GT(reportAt, loginAt);
}

}  // namespace
