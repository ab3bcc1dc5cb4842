// Every response the server can send, end to end: tkclient, headless, logs in against the local
// test server, reaches the main screen, and then the server pushes one frame for each response
// id of the response-id table, its struct the generated fixture of its class (every field
// set). The client stays up on the main screen, logs no error but the ones its rows write,
// holds what was pushed, and still sends its heartbeat. Each run has its own port and folder.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/lang/Json.h"
#include "protocol/Registry.h"
#include "E2eSupport.h"
#include "testserver/TestServer.h"

namespace {

namespace fs = std::filesystem;
using platform::lang::Json;
using tk::e2e::freePort;
using tk::e2e::readText;

constexpr const char* kDigestKey = "e2e-digest-key";
// The payment list: the last request of the road onto the main screen.
constexpr std::int16_t kPayListRequest = 104;
// The strategy list request, which response 126 sends while no strategy list is cached.
constexpr std::int16_t kStrategyListRequest = 62;

testserver::Script demoScript(std::uint16_t port) {
    std::string error;
    Json json = tk::e2e::demoScriptJson(&error);
    EXPECT_FALSE(json.is_null()) << error;
    tk::e2e::pointServersAt(json, port);
    testserver::Script script;
    EXPECT_TRUE(testserver::parseScript(json, script, &error)) << error;
    return script;
}

// The frame of one scripted response, decoded back the way the client does.
TEST(TestServerScripts, AResponseNamedByItsIdAloneTakesItsClassAndItsFixture) {
    std::string error;
    auto json = platform::lang::parseJson(
        R"({"pushes": [{"send": [{"id": 5, "fixture": true, "fields": {"serverId": 0}}, {"id": 247}]}]})", nullptr,
        &error);
    ASSERT_TRUE(json) << error;
    testserver::Script script;
    ASSERT_TRUE(testserver::parseScript(*json, script, &error)) << error;
    const auto& sent = script.pushes.at(0).frame.responses;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].className, "com.varn.messages.LoginResponse");
    EXPECT_EQ(sent[0].fields["serverId"], 0);
    EXPECT_TRUE(sent[0].fields.contains("sessionId"));
    EXPECT_EQ(sent[1].className, "com.varn.messages.PayResponse");
    EXPECT_TRUE(sent[1].fields.empty());
    ASSERT_TRUE(testserver::buildFrame(script.pushes[0].frame, &error)) << error;

    auto unknown = platform::lang::parseJson(R"({"pushes": [{"send": [{"id": 7}]}]})");
    testserver::Script bad;
    EXPECT_FALSE(testserver::parseScript(*unknown, bad, &error));
    EXPECT_NE(error.find("no class"), std::string::npos) << error;
}

TEST(TestServerScripts, TheFixtureSetHasOneStructOfEveryResponseClassWithEveryFieldSet) {
    const auto fixtures = testserver::responseFixtures();
    EXPECT_EQ(fixtures.size(), 206u);
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(f.className, testserver::responseClassOf(f.id));
        auto value = protocol::createStruct(f.className);
        ASSERT_NE(value, nullptr);
        value->fromJson(nlohmann::json::parse(f.fields.dump()));
        // Every field of the class is set: its JSON form has as many members as the fixture.
        EXPECT_EQ(value->toJson().size(), f.fields.size());
    }
}

class AllResponses : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("tk_e2e_all_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
        m_port = freePort();
        m_server = std::make_unique<testserver::TestServer>(demoScript(m_port), kDigestKey, m_port);
    }
    void TearDown() override {
        m_server.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    int runClient(const std::vector<std::string>& steps) {
        std::ofstream script(m_dir / "steps");
        for (const auto& step : steps) script << step << "\n";
        script.close();
        const std::string command =
            std::string("timeout 240 \"") + TKCLIENT_PATH + "\" --headless --data \"" + (m_dir / "data").string() +
            "\" --digest-key " + kDigestKey + " --login-server 127.0.0.1:" + std::to_string(m_port) + " --script \"" +
            (m_dir / "steps").string() + "\" > \"" + (m_dir / "client.log").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::size_t requestCount() const { return m_server->requests().size(); }
    int countOf(std::int16_t id, std::size_t from = 0) const {
        const auto all = m_server->requests();
        int n = 0;
        for (std::size_t i = from; i < all.size(); ++i) n += all[i].id == id;
        return n;
    }
    void push(const testserver::ScriptResponse& response) {
        std::string error;
        auto frame = testserver::buildFrame({0, {response}}, &error);
        ASSERT_TRUE(frame) << response.id << ": " << error;
        m_server->pushFrame(*frame);
    }

    fs::path m_dir;
    std::uint16_t m_port = 0;
    std::unique_ptr<testserver::TestServer> m_server;
};

// The error lines the rows and what they reach write on purpose.
bool expectedError(const std::string& line) {
    for (const char* known : {// The attribute caches refuse the fixture's attribute types, which they do not know.
                              "not found property of",
                              // Screens whose subsystem is not built yet have no template, so the overlay they
                              // open behind waits in vain and closes itself.
                              "no template for screen", "lock item of style", "still up after",
                              // Fight records go to the battle, whose loading overlays are not built yet.
                              "no overlay for style",
                              // Dialogs queued by confirmations and warnings on a screen without a host.
                              "the dialog host could not be opened",
                              // Every game entry writes its guide ids to the error log.
                              "gid:::",
                              // The generic function reply of the fixtures carries none of the
                              // dismissal offer's keys.
                              "the offer lacks a key the dialog reads"})
        if (line.find(known) != std::string::npos) return true;
    return false;
}

TEST_F(AllResponses, TheMainScreenTakesEveryResponseIdAndStaysUp) {
    const std::vector<std::string> steps = tk::e2e::fromTheMainScreen({
        // On the main screen while the server pushes, and long enough for heartbeats after.
        R"({"wait": 40})",
        R"({"quit": true})",
    });
    int status = -1;
    std::thread client([&] { status = runClient(steps); });

    const bool onMainScreen =
        m_server->waitFor([&] { return countOf(kPayListRequest) > 0; }, std::chrono::seconds(120));
    std::size_t pushedAt = 0;
    if (onMainScreen) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        for (auto response : testserver::responseFixtures()) {
            // The login server's answer of a chosen server would leave for it; this one stays.
            if (response.id == 5) response.fields["serverId"] = 0;
            push(response);
        }
        // The strategy list (127) came after the single strategy (126): it is cached now, so
        // another 126 asks for nothing.
        auto again = testserver::responseFixtures();
        for (const auto& response : again)
            if (response.id == 126) push(response);
        pushedAt = requestCount();
    }
    client.join();
    const std::string log = readText(m_dir / "client.log");
    ASSERT_TRUE(onMainScreen) << log;
    EXPECT_EQ(status, 0) << log;

    // Response 126 asked for the strategy list once, before 127 filled the cache.
    EXPECT_EQ(countOf(kStrategyListRequest), 1) << log;
    // The line still carries requests after the pushes: the heartbeat, or the poll of the
    // country dungeon that the pushed map opened, which keeps the line from falling idle long
    // enough for a heartbeat.
    EXPECT_GT(countOf(1, pushedAt) + countOf(45, pushedAt), 0) << log;
    std::istringstream lines(log);
    std::vector<std::string> unexpected;
    for (std::string line; std::getline(lines, line);)
        if ((line.rfind("[error]", 0) == 0 || line.rfind("[exception]", 0) == 0) && !expectedError(line))
            unexpected.push_back(line);
    EXPECT_TRUE(unexpected.empty()) << [&] {
        std::string all;
        for (const auto& l : unexpected) all += l + "\n";
        return all;
    }();
}

}  // namespace
