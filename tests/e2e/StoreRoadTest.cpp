// The general store end to end: tkclient, headless, against the local test server on loopback.
// The player logs in with the demo's role, opens the store from the HUD's store button, picks
// a tab, buys ten pieces through the quantity panel and comes back to the main screen, whose
// money the server's answer has lowered. The test reads the store requests back from the
// server's log; the screenshots show each screen. Own port and folder.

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

constexpr const char* kDigestKey = "e2e-store-key";

class StoreRoad : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "tk_e2e_store_XXXXXX").string();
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
    // The store requests the server saw, as (type, instanceID, num).
    std::vector<std::vector<int>> storeRequests() const {
        std::vector<std::vector<int>> out;
        for (const auto& r : m_server->requests())
            if (r.id == 59 && r.fields.is_object())
                out.push_back({r.fields.value("type", -1), r.fields.value("instanceID", -1), r.fields.value("num", -1)});
        return out;
    }
    bool written(const std::string& name) const {
        std::error_code ec;
        return fs::file_size(m_dir / name, ec) > 0 && !ec;
    }
    std::string clientLog() const { return tk::e2e::readText(m_dir / "client.log"); }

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
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 2})",
        R"({"screenshot": "@/01-main.png"})",
};

std::vector<std::string> then(std::vector<std::string> steps) {
    std::vector<std::string> all = kToTheMainScreen;
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

TEST_F(StoreRoad, BuysTenPiecesThroughTheQuantityPanel) {
    const std::vector<std::string> steps = then({
        // The HUD's store button; the store opens on its selected tab and asks for its offers.
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Top/Top0"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top0"})",
        R"({"waitFor": "UI Root/ShopView/Items/Grid/Item3/BtnBuy"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/02-store.png"})",
        R"({"tap": "UI Root/ShopView/Items/Grid/Item1/BtnBuy"})",
        R"({"waitFor": "UI Root/ShopNumBuyPanel/Row2/Buy"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-quantity.png"})",
        R"({"tap": "UI Root/ShopNumBuyPanel/Row2/Buy"})",
        R"({"wait": 1})",
        R"({"tap": "UI Root/ShopView/Menu/Tab5"})",
        R"({"waitFor": "UI Root/ShopView/Items/Grid/Item0/BtnBuy"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/04-store-tab.png"})",
        R"({"tap": "UI Root/ShopView/BtnBack"})",
        R"({"waitFor": "UI Root/ConquerMap/MainUI/PlayerPanel/Name"})",
        R"({"wait": 1})",
        R"({"screenshot": "@/05-main-after.png"})",
        R"({"quit": true})",
    });
    const int status = runClient(steps);
    std::string seen;
    for (const auto& r : m_server->requests()) seen += std::to_string(r.id) + " " + r.fields.dump() + "\n";
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen;
    for (const char* shot : {"01-main.png", "02-store.png", "03-quantity.png", "04-store-tab.png", "05-main-after.png"})
        EXPECT_TRUE(written(shot)) << shot;
    EXPECT_EQ(storeRequests(), (std::vector<std::vector<int>>{{3, 0, 0}, {2, 7102, 10}, {5, 0, 0}}));
}

}  // namespace

namespace {

// The HUD's sign-in button opens the calendar; today's cell signs in, and the server's answers
// stamp the day and make the second box ready.
TEST_F(StoreRoad, SignsInTodayFromTheCalendar) {
    const int status = runClient(then({
        R"({"waitFor": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"tap": "UI Root/ConquerMap/MainUI/Top/Top1"})",
        R"({"waitFor": "UI Root/QianDaoView/Day5/Button"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/02-sign-in.png"})",
        R"({"tap": "UI Root/QianDaoView/Day5/Button"})",
        R"({"waitFor": "UI Root/QianDaoView/Day5/Stamp"})",
        R"({"wait": 0.5})",
        R"({"screenshot": "@/03-signed.png"})",
        R"({"tap": "UI Root/QianDaoView/Box2"})",
        R"({"waitFor": "UI Root/QianDaoItemDetail/Attributes"})",
        R"({"screenshot": "@/04-box-detail.png"})",
        R"({"quit": true})",
    }));
    std::string seen;
    for (const auto& r : m_server->requests()) seen += std::to_string(r.id) + " " + r.fields.dump() + "\n";
    ASSERT_EQ(status, 0) << clientLog() << "\nrequests:\n" << seen;
    for (const char* shot : {"02-sign-in.png", "03-signed.png", "04-box-detail.png"}) EXPECT_TRUE(written(shot)) << shot;
    std::vector<std::vector<int>> signIns;
    for (const auto& r : m_server->requests())
        if (r.id == 60 && r.fields.is_object()) signIns.push_back({r.fields.value("type", -1), r.fields.value("number", -1)});
    EXPECT_EQ(signIns, (std::vector<std::vector<int>>{{0, 0}, {1, 5}}));
}

}  // namespace
