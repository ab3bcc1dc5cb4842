// The bag end to end: tkclient, headless, against the local test server on loopback. The
// client logs in, opens the bag from the main screen's bag button, arranges it and opens an
// item's details, with a screenshot of each; the test reads the requests back from the
// server's log. Its own port and folder, so it runs beside the other cases.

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

constexpr const char* kDigestKey = "e2e-bag-digest-key";

class BagRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "tk_e2e_bag_XXXXXX").string();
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
    // The bag requests the server saw, as their operation types.
    std::vector<int> bagRequests() const {
        std::vector<int> types;
        for (const auto& r : m_server->requests())
            if (r.id == 12 && r.fields.is_object() && r.fields.contains("type")) types.push_back(r.fields["type"].get<int>());
        return types;
    }
    bool written(const std::string& name) const {
        std::error_code ec;
        return fs::file_size(m_dir / name, ec) > 0 && !ec;
    }

    fs::path m_dir;
    Json m_script;
    std::unique_ptr<testserver::TestServer> m_server;
};

TEST_F(BagRoad, OpensTheBagFromTheMainScreenArrangesItAndShowsAnItem) {
    const std::vector<std::string> steps = {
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
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        R"({"wait": 2})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Bottom/Bottom2"})",
        // The last unlocked cell holds an item once the grid is complete; cells 5 to 7 are
        // still empty in the bag as it came.
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-047/PackageItem"})",
        R"({"screenshot": "@/01-bag.png"})",
        R"({"tap": "UI Root/PackageView/Buttons/Arrange"})",
        R"({"waitFor": "UI Root/PackageView/BagPanel/Grid/pack-005/PackageItem"})",
        R"({"screenshot": "@/02-bag-arranged.png"})",
        R"({"tap": "UI Root/PackageView/BagPanel/Grid/pack-000/PackageItem"})",
        R"({"waitFor": "UI Root/ItemDetailView/Board/Button0"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-item-detail.png"})",
        R"({"tap": "UI Root/ItemDetailView/Board/Button2"})",
        R"({"wait": 0.5})",
        R"({"quit": true})",
    };
    const int status = runClient(steps);
    ASSERT_EQ(status, 0) << tk::e2e::readText(m_dir / "client.log");
    // The bag at game entry, then the arrangement; nothing else on the bag's request.
    EXPECT_EQ(bagRequests(), (std::vector<int>{1, 5}));
    for (const char* shot : {"01-bag.png", "02-bag-arranged.png", "03-item-detail.png"}) EXPECT_TRUE(written(shot)) << shot;
}

}  // namespace
