// A hostile game server. Once the client is in the game, the server sends one small gzip
// frame of four responses, each a list of a million empty structs (one byte each on the
// wire, a whole struct each in memory): the client refuses the frame with one error line,
// reconnects, and its memory stays bounded. A server that drops the connection and then falls
// silent is noticed on the connection after the reconnect. A fight record of 100,000 hits in
// one action plays to its result while the heartbeat goes on. Each run has its own port and
// data folder.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lang/Json.h"
#include "DemoRoad.h"
#include "E2eSupport.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;
using tk::e2e::freePort;
using tk::e2e::readText;

constexpr const char* kDigestKey = "e2e-hostile-key";
constexpr int kStructs = 1000000;

std::size_t countOf(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

// Runs a shell command; the exit status and the peak resident size of the command and its
// descendants, in KiB.
int runMeasured(const std::string& command, long& peakKiB) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return -1;
    peakKiB = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostileServer, AmplificationFrameIsOneErrorAReconnectAndBoundedMemory) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("tk_hostile_" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    const std::uint16_t port = freePort();

    std::string error;
    Json json = tk::e2e::demoScriptJson(&error);
    ASSERT_FALSE(json.is_null()) << error;
    tk::e2e::pointServersAt(json, port);
    // The last request of the road into the game (the payment list) is answered, then
    // followed by the hostile frame.
    char count[9];
    std::snprintf(count, sizeof count, "%08x", kStructs);
    Json hostile = Json::object();
    hostile["id"] = 11;
    hostile["raw"] = Json::array({std::string("0f00010c") + count, Json{{"repeat", "00"}, {"times", kStructs}}, "00"});
    Json frame = Json::object();
    frame["zip"] = 1;
    frame["send"] = Json::array({hostile, hostile, hostile, hostile});
    bool found = false;
    for (auto& rule : json["rules"]) {
        if (rule.value("on", 0) != 104) continue;
        Json answer = Json::object();
        answer["zip"] = rule.value("zip", 0);
        answer["send"] = rule["send"];
        rule.erase("send");
        rule["frames"] = Json::array({answer, frame});
        found = true;
    }
    ASSERT_TRUE(found);
    testserver::Script script;
    ASSERT_TRUE(testserver::parseScript(json, script, &error)) << error;
    testserver::TestServer server(std::move(script), kDigestKey, port);

    const std::vector<std::string> steps = {
        R"({"wait": 20})",
        R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin"})",
        R"({"wait": 0.5})",
        R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/UserName", "text": "demo"})",
        R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/PassWord", "text": "demo1234"})",
        R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
        R"({"wait": 3})",
        R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"wait": 3})",
        R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
        R"({"wait": 12})",
        R"({"quit": true})",
    };
    {
        std::ofstream out(dir / "steps");
        for (const auto& s : steps) out << s << "\n";
    }
    const std::string command = std::string("exec timeout 180 \"") + TKCLIENT_PATH + "\" --headless --data \"" +
                                (dir / "data").string() + "\" --digest-key " + kDigestKey +
                                " --login-server 127.0.0.1:" + std::to_string(port) + " --script \"" +
                                (dir / "steps").string() + "\" > \"" + (dir / "client.log").string() + "\" 2>&1";
    long peakKiB = 0;
    const int status = runMeasured(command, peakKiB);
    const std::string log = readText(dir / "client.log");
    EXPECT_EQ(status, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);

    bool sent = false;
    for (const auto& r : server.requests()) sent = sent || r.id == 104;
    EXPECT_TRUE(sent) << "the client reached the game and asked for the payment list";
    // The first message's count is over the response container cap; smaller ones run into the
    // frame's memory budget (both tested on the codec): one error line either way.
    EXPECT_EQ(countOf(log, "EndReceiveData:::error=response 11: cannot decode"), 1u)
        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_GE(server.connections(), 3) << "login, game, and the reconnect after the refused frame";
    // Decoded as sent, the frame would take about 2.7 GB (several times that under the
    // sanitizers); the client's own working set is about a hundred MB (over a thousand under the
    // sanitizers, whose shadow memory and quarantine count too).
#ifdef TK_SANITIZED
    constexpr long kBoundMiB = 1600;
#else
    constexpr long kBoundMiB = 600;
#endif
    std::printf("client peak resident size: %ld MiB\n", peakKiB / 1024);
    EXPECT_LT(peakKiB, kBoundMiB * 1024) << "peak resident size " << peakKiB / 1024 << " MiB";
    // The first start unpacked the built-in packs into the data folder: the battle data set
    // lands where downloaded roles and models are found.
    EXPECT_TRUE(fs::exists(dir / "data" / "LocalRes" / "city_names.txt"));
    EXPECT_TRUE(fs::exists(dir / "data" / "assetbundles" / "1100000000000010001.bytes"));
    EXPECT_TRUE(fs::exists(dir / "data" / "assetbundles" / "2000000000000001201.bytes"));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

class HostileRoad : public tk::e2e::DemoRoad {
protected:
    // The road into the game as far as the tap on the demo's server.
    static std::vector<std::string> intoTheGame(std::vector<std::string> then) {
        std::vector<std::string> steps = tk::e2e::toTheServerList();
        steps.emplace_back(R"({"wait": 0.5})");
        steps.emplace_back(R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})");
        steps.insert(steps.end(), then.begin(), then.end());
        return steps;
    }
    // The rule answering the payment list, the last request of the road into the game.
    Json& paymentListRule() {
        for (auto& rule : m_script["rules"])
            if (rule.value("on", 0) == 104) return rule;
        ADD_FAILURE() << "the demo answers the payment list";
        return m_script;
    }
    std::vector<testserver::RequestRecord> requestsAfter(int id) const {
        const auto all = m_server->requests();
        std::vector<testserver::RequestRecord> out;
        bool seen = false;
        for (const auto& r : all) {
            if (seen) out.push_back(r);
            seen = seen || r.id == id;
        }
        return out;
    }
};

// The server answers the payment list, closes the connection and answers nothing from then
// on. The client reconnects; the new connection is idle, yet its heartbeat goes out and the
// silence ends in the lost-connection notice.
TEST_F(HostileRoad, ADeadServerIsNoticedAfterTheReconnect) {
    m_script["silentWhen"] = "dropped";
    Json& rule = paymentListRule();
    rule["close"] = true;
    rule["sets"] = "dropped";
    startServer();
    const int status = runClient(intoTheGame({
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name", "timeout": 60})",
        // The reconnect, one heartbeat period and the heartbeat's time-out, with room to spare.
        R"({"waitFor": "UI Root/DialogHost/Root/ConfirmDialog/Apply", "timeout": 90})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_GE(m_server->connections(), 3) << "login, game, and the reconnect after the drop";
    bool heartbeatAfterTheReconnect = false;
    int gameConnection = 0;
    for (const auto& r : m_server->requests()) {
        if (r.id == 104) gameConnection = r.connection;
        if (r.id == 1 && gameConnection != 0 && r.connection > gameConnection) heartbeatAfterTheReconnect = true;
    }
    EXPECT_TRUE(heartbeatAfterTheReconnect) << "the idle connection after the reconnect sent its heartbeat";
}

// Right after the payment list the server sends a fight record whose first action lists
// 100,000 hits. The client cuts the action to what the battlefield shows (one line), plays the
// fight to its result screen within the game's bound, and keeps its heartbeat on the same
// connection meanwhile.
TEST_F(HostileRoad, AFightOfAHundredThousandHitsPlaysToItsResultWithTheHeartbeatOn) {
    std::string error;
    auto record = platform::lang::parseJson(readText(TK_FIGHT_RECORD), nullptr, &error);
    ASSERT_TRUE(record) << error;
    Json& firstAction = (*record)["fightActionList"][0];
    ASSERT_FALSE(firstAction["harmTargetList"].empty());
    const Json hit = firstAction["harmTargetList"][0];
    Json hits = Json::array();
    for (int i = 0; i < 100000; ++i) hits.push_back(hit);
    firstAction["harmTargetList"] = std::move(hits);
    Json& rule = paymentListRule();
    Json answer = Json::object();
    answer["zip"] = rule.value("zip", 0);
    answer["send"] = rule["send"];
    rule.erase("send");
    Json fight = Json::object();
    fight["zip"] = 1;
    fight["send"] = Json::array({Json{{"id", 26}, {"class", "com.varn.messages.PlayerFightResponse"}, {"fields", *record}}});
    rule["frames"] = Json::array({answer, fight});
    startServer();
    const int status = runClient(intoTheGame({
        R"({"waitFor": "UI Root/FightView/Top/AttName", "timeout": 60})",
        R"({"waitFor": "UI Root/FightResultView/Victory/BtnBack", "timeout": 600})",
        // Long enough without a request for the heartbeat to go out.
        R"({"wait": 12})",
        R"({"quit": true})",
    }));
    const std::string log = clientLog();
    ASSERT_EQ(status, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    EXPECT_EQ(countOf(log, "cut to what the battlefield shows (hits 99936"), 1u)
        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    const auto later = requestsAfter(104);
    bool heartbeat = false;
    for (const auto& r : later) heartbeat = heartbeat || r.id == 1;
    EXPECT_TRUE(heartbeat) << "the heartbeat went on after the fight arrived";
    EXPECT_EQ(m_server->connections(), 2) << "login and game: the fight caused no reconnect";
}

}  // namespace
