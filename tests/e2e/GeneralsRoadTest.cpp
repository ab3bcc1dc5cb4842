// The client program against the test server on the generals' road: from the main screen the
// HUD's generals button opens the roster, whose cards come from the demo's general list, and
// the back key asks whether to leave.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/lang/Json.h"
#include "E2eSupport.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;
using tk::e2e::freePort;
using tk::e2e::pointServersAt;
using tk::e2e::readText;

constexpr const char* kDigestKey = "e2e-digest-key";

class GeneralsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "tk_e2e_XXXXXX").string();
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

    // The demo's servers point back at the test server itself, so its port goes into the
    // script first; a port taken in between costs another try.
    void startServer() {
        for (int attempt = 0; attempt < 20 && !m_server; ++attempt) {
            const std::uint16_t port = freePort();
            Json json = m_script;
            pointServersAt(json, port);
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

    // Runs the client in the test's folder with these steps (one JSON object a line; "@/" in
    // a path is the test's folder) and gives its exit status.
    int runClient(const std::vector<std::string>& steps) {
        std::ofstream script(m_dir / "steps");
        for (std::string step : steps) {
            for (auto at = step.find("@/"); at != std::string::npos; at = step.find("@/"))
                step.replace(at, 2, m_dir.string() + "/");
            script << step << "\n";
        }
        script.close();
        return runScript(m_dir / "steps");
    }
    int runScript(const fs::path& steps) {
        startServer();
        if (!m_server) return -1;
        const std::string command = "cd \"" + m_dir.string() + "\" && timeout 180 \"" + TKCLIENT_PATH +
                                    "\" --headless --data \"" + (m_dir / "data").string() + "\" --digest-key " +
                                    kDigestKey + " --login-server 127.0.0.1:" + std::to_string(m_server->port()) +
                                    " --script \"" + steps.string() + "\" > \"" + (m_dir / "client.log").string() +
                                    "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool written(const std::string& name) const {
        std::error_code ec;
        return fs::file_size(m_dir / name, ec) > 0 && !ec;
    }
    std::string clientLog() const { return readText(m_dir / "client.log"); }

    fs::path m_dir;
    Json m_script;
    std::unique_ptr<testserver::TestServer> m_server;
};

// From the first screen to the main screen with the demo's role.
const std::vector<std::string> kToTheMainScreen = {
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
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})",
        R"({"wait": 2})",
};

std::vector<std::string> withSteps(std::vector<std::string> steps) {
    steps.insert(steps.begin(), kToTheMainScreen.begin(), kToTheMainScreen.end());
    return steps;
}

TEST_F(GeneralsRoad, TheHudOpensTheRosterWithTheDemoGenerals) {
    const int status = runClient(withSteps({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})",
        R"({"waitFor": "UI Root/GeneralAdvanced/ListRoot/GeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/generals.png"})",
        R"({"tap": "UI Root/GeneralAdvanced/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        // The back key on the main screen asks whether to leave; staying closes the dialog.
        R"({"back": true})",
        R"({"waitFor": "UI Root/ExitView/BtnCancel"})",
        R"({"screenshot": "@/exit.png"})",
        R"({"tap": "UI Root/ExitView/BtnCancel"})",
        R"({"wait": 1})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    EXPECT_TRUE(written("generals.png"));
    EXPECT_TRUE(written("exit.png"));
    for (const auto& r : m_server->requests()) EXPECT_NE(r.id, 9) << "staying sends no exit request";
}

// The tavern: the hand comes in, start turns and shuffles it, a touched card is answered with
// its general, and recruiting it adds it to the roster.
TEST_F(GeneralsRoad, ATavernRecruitAddsAGeneralToTheRoster) {
    const int status = runClient(withSteps({
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom1"})",
        R"({"waitFor": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard"})",
        R"({"wait": 1.5})",
        R"({"screenshot": "@/tavern.png"})",
        R"({"tap": "UI Root/GeneralRecruit/BtnStart"})",
        R"({"wait": 2})",
        R"({"tap": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard"})",
        R"({"waitFor": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard/Buttons/Recruit"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/tavern-pick.png"})",
        R"({"tap": "UI Root/GeneralRecruit/Cards/GeneralRecruitCard/Buttons/Recruit"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/GeneralRecruit/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom0"})",
        R"({"waitFor": "UI Root/GeneralAdvanced/ListRoot/GeneralsList/Scroll/Grid/GeneralCard"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/roster-after.png"})",
        R"({"quit": true})",
    }));
    ASSERT_EQ(status, 0) << clientLog();
    for (const char* shot : {"tavern.png", "tavern-pick.png", "roster-after.png"}) EXPECT_TRUE(written(shot)) << shot;
    std::vector<int> types;
    for (const auto& r : m_server->requests())
        if (r.id == 70 && r.fields.is_object()) types.push_back(r.fields.value("type", -1));
    EXPECT_EQ(types, (std::vector<int>{0, 2, 3})) << "query, pick, recruit";
}

}  // namespace
