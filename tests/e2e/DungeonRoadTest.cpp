// The normal dungeon end to end: tkclient, headless, against the local test server on
// loopback. From the main screen the HUD's dungeon button opens the level screen; its token
// purchase is answered with the award of map -1, which brings up the award box popup; its
// claim closes it, and the level screen's back button returns to the main screen. A
// screenshot of each screen; the requests are read back from the server's log. Its own port
// and folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "platform/lang/Json.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;

constexpr const char* kDigestKey = "e2e-digest-key";

class DungeonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "tk_e2e_dungeon_XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        std::string error;
        m_script = tk::e2e::demoScriptJson(&error);
        ASSERT_FALSE(m_script.is_null()) << error;
    }
    void TearDown() override {
        m_server.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    void startServer() {
        for (int attempt = 0; attempt < 20 && !m_server; ++attempt) {
            const std::uint16_t port = tk::e2e::freePort();
            Json json = m_script;
            tk::e2e::pointServersAt(json, port);
            testserver::Script script;
            std::string error;
            ASSERT_TRUE(testserver::parseScript(json, script, &error)) << error;
            try {
                m_server = std::make_unique<testserver::TestServer>(std::move(script), kDigestKey, port);
            } catch (const std::exception&) {
            }
        }
        ASSERT_TRUE(m_server) << "no loopback port for the test server";
    }

    // Runs the client in the test's folder with these steps ("@/" is the test's folder).
    int runClient(const std::vector<std::string>& steps) {
        std::ofstream script(m_dir / "steps");
        for (std::string step : steps) {
            for (auto at = step.find("@/"); at != std::string::npos; at = step.find("@/"))
                step.replace(at, 2, m_dir.string() + "/");
            script << step << "\n";
        }
        script.close();
        startServer();
        if (!m_server) return -1;
        const std::string command = "cd \"" + m_dir.string() + "\" && timeout 180 \"" + TKCLIENT_PATH +
                                    "\" --headless --data \"" + (m_dir / "data").string() + "\" --digest-key " +
                                    kDigestKey + " --login-server 127.0.0.1:" + std::to_string(m_server->port()) +
                                    " --script \"" + (m_dir / "steps").string() + "\" > \"" +
                                    (m_dir / "client.log").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool written(const std::string& name) const {
        std::error_code ec;
        return fs::file_size(m_dir / name, ec) > 0 && !ec;
    }
    std::string clientLog() const { return tk::e2e::readText(m_dir / "client.log"); }
    // The logged requests of one id, in order.
    std::vector<Json> requestsOf(int id) const {
        std::vector<Json> out;
        for (const auto& r : m_server->requests())
            if (r.id == id) out.push_back(r.fields);
        return out;
    }

    fs::path m_dir;
    Json m_script;
    std::unique_ptr<testserver::TestServer> m_server;
};

const std::vector<std::string> kSteps = {
    // The login road with the demo's role, to the main screen.
    R"({"waitFor": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin", "timeout": 120})",
    R"({"tap": "UI Root/LoginView/LoginManager/FastPanel/BtnLogin"})",
    R"({"waitFor": "UI Root/LoginView/LoginManager/LoginPanel/UserName"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/UserName", "text": "demo"})",
    R"({"type": "UI Root/LoginView/LoginManager/LoginPanel/PassWord", "text": "demo1234"})",
    R"({"tap": "UI Root/LoginView/LoginManager/LoginPanel/BtnLogin"})",
    R"({"waitFor": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
    R"({"tap": "UI Root/LoginView/LoginManager/ServerPanel/BtnList"})",
    R"({"waitFor": "UI Root/ServerView/Scroll/Table/ServerItem"})",
    R"({"wait": 0.5})",
    R"({"tap": "UI Root/ServerView/Scroll/Table/ServerItem"})",
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 2})",
    R"({"screenshot": "@/01-main.png"})",
    // The HUD's dungeon button (the function table's row) opens the level screen.
    R"({"tap": "UI Root/ConquerMap/MainUI/Right/Right0"})",
    R"({"waitFor": "UI Root/NormalLevel/Token/BtnBuy"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/02-level.png"})",
    // Buying tokens: the server answers with the award of map -1.
    R"({"tap": "UI Root/NormalLevel/Token/BtnBuy"})",
    R"({"waitFor": "UI Root/Reward/BtnGet"})",
    R"({"wait": 0.5})",
    R"({"screenshot": "@/03-award.png"})",
    R"({"tap": "UI Root/Reward/BtnGet"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/04-level-again.png"})",
    R"({"tap": "UI Root/NormalLevel/BtnBack"})",
    R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
    R"({"wait": 1})",
    R"({"screenshot": "@/05-main-again.png"})",
    R"({"quit": true})",
};

TEST_F(DungeonRoad, FromTheMainScreenIntoTheLevelItsAwardAndBack) {
    const int status = runClient(kSteps);
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"01-main.png", "02-level.png", "03-award.png", "04-level-again.png", "05-main-again.png"})
        EXPECT_TRUE(written(shot)) << shot;
    const auto buys = requestsOf(54);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0], Json::parse(R"({"buyType": 0, "number": 0})"));
    EXPECT_TRUE(requestsOf(32).empty()) << "the claim of map -1 only closes the popup";
}

}  // namespace
