// The login road end to end: tkclient, headless, against the local test server on loopback,
// driven by a step script. Each run starts at the update screen, logs in, reaches the main
// screen and writes a screenshot of every screen; the test reads the requests back from the
// server's log.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lang/Json.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;

constexpr const char* kDigestKey = "e2e-digest-key";

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A loopback port nobody listens on right now.
std::uint16_t freePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    return acceptor.local_endpoint().port();
}

// What a request of the road looks like in the server's log: its id and, where it tells the
// steps apart, its type.
struct Seen {
    int id;
    int type;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) { return out << s.id << "/" << s.type; }

class LoginRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("tk_e2e_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
        // The demo's servers point back at the test server itself: give them its port.
        m_port = freePort();
        std::string text = readText(TK_DEMO_SCRIPT);
        const std::string from = "\"remote_port\": 7700";
        const std::string to = "\"remote_port\": " + std::to_string(m_port);
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        std::string error;
        auto json = platform::lang::parseJson(text, nullptr, &error);
        ASSERT_TRUE(json) << error;
        testserver::Script script;
        ASSERT_TRUE(testserver::parseScript(*json, script, &error)) << error;
        m_server = std::make_unique<testserver::TestServer>(std::move(script), kDigestKey, m_port);
    }
    void TearDown() override {
        m_server.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // Runs the client with these steps (one JSON object a line; "@/" in a path is the
    // test's folder) and gives its exit status.
    int runClient(const std::vector<std::string>& steps) {
        std::ofstream script(m_dir / "steps");
        for (std::string step : steps) {
            for (auto at = step.find("@/"); at != std::string::npos; at = step.find("@/"))
                step.replace(at, 2, m_dir.string() + "/");
            script << step << "\n";
        }
        script.close();
        const std::string command = std::string("timeout 180 \"") + TKCLIENT_PATH + "\" --headless --data \"" +
                                    (m_dir / "data").string() + "\" --digest-key " + kDigestKey +
                                    " --login-server 127.0.0.1:" + std::to_string(m_port) + " --script \"" +
                                    (m_dir / "steps").string() + "\" > \"" + (m_dir / "client.log").string() +
                                    "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The road's requests in the order the server saw them, heartbeats left out.
    std::vector<Seen> road() const {
        std::vector<Seen> seen;
        for (const auto& r : m_server->requests()) {
            if (r.id == 1) continue;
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

    bool written(const std::string& name) const { return fs::file_size(m_dir / name) > 0; }
    std::string clientLog() const { return readText(m_dir / "client.log"); }

    fs::path m_dir;
    std::uint16_t m_port = 0;
    std::unique_ptr<testserver::TestServer> m_server;
};

// From the logo, the splash and the film through the update screen to the login form: the
// quick-start panel of a first start, then the account form with the demo account. The waits
// leave room for a slow machine (the first start unpacks the built-in packs).
const std::vector<std::string> kLogIn = {
    R"({"wait": 20})",
    R"({"screenshot": "@/01-login.png"})",
    R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin"})",
    R"({"wait": 0.5})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/UserName", "text": "demo"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/PassWord", "text": "demo1234"})",
    R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
    R"({"wait": 3})",
    R"({"screenshot": "@/02-server-panel.png"})",
};

// The main screen is up when its HUD's name label can be tapped.
const std::vector<std::string> kOnTheMainScreen = {
    R"({"wait": 6})",
    R"({"tap": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"screenshot": "@/09-main.png"})",
    R"({"quit": true})",
};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b,
                              const std::vector<std::string>& c = {}) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

TEST_F(LoginRoad, EntersTheServerWithARoleAndReachesTheMainScreen) {
    // The server list's first tab holds the servers with a role of this account.
    const std::vector<std::string> enter = {
        R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"wait": 3})",
        R"({"screenshot": "@/03-server-list.png"})",
        R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
    };
    const int status = runClient(join(kLogIn, enter, kOnTheMainScreen));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("01-login.png"));
    EXPECT_TRUE(written("02-server-panel.png"));
    EXPECT_TRUE(written("03-server-list.png"));
    EXPECT_TRUE(written("09-main.png"));
    // Login, the server list, enter the server with the role, then on the game server: enter
    // game, the bag, the city, the activity quests and the payment list (the general list the
    // server sends unasked after the bag).
    const std::vector<Seen> expected = {{5, 0}, {4, 0}, {4, 1}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0}};
    EXPECT_EQ(road(), expected);
    EXPECT_EQ(m_server->connections(), 2);
    // Credentials never reach the client's log.
    EXPECT_EQ(clientLog().find("demo1234"), std::string::npos);
}

TEST_F(LoginRoad, ANewRoleGoesThroughCharacterCreation) {
    const std::vector<std::string> create = {
        R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/03-server-list.png"})",
        R"({"tap": "UI Root/ServerView/Tabs/New"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/04-create-role.png"})",
        R"({"tap": "UI Root/CreatePlayer/BtnCreate"})",
    };
    const int status = runClient(join(kLogIn, create, kOnTheMainScreen));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("03-server-list.png"));
    EXPECT_TRUE(written("04-create-role.png"));
    EXPECT_TRUE(written("09-main.png"));
    const std::vector<Seen> expected = {{5, 0}, {4, 0}, {4, 2}, {6, 0}, {12, 1}, {24, 0}, {38, 0}, {104, 0}};
    EXPECT_EQ(road(), expected);
    // The screen rolls a name from the built-in lists; the create request carries it.
    bool named = false;
    for (const auto& r : m_server->requests())
        if (r.id == 4 && r.fields.is_object() && r.fields.value("type", 0) == 2)
            named = !r.fields.value("nickName", std::string()).empty();
    EXPECT_TRUE(named) << "the create request carries the rolled name";
}

TEST_F(LoginRoad, AStepOnAMissingNodeEndsTheRunWithStatusThree) {
    const int status = runClient({R"({"wait": 1})", R"({"tap": "UI Root/LoginView/NoSuchButton"})"});
    EXPECT_EQ(status, 3);
    EXPECT_NE(clientLog().find("NoSuchButton"), std::string::npos);
}

}  // namespace
