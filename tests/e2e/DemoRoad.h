#pragma once
// The fixture of the end-to-end roads over the demo: its own temporary folder, the test server
// answering from the demo script (from a stage's start values, when it runs one) on a free
// loopback port (the demo's servers point back at it), and tkclient run headless in that folder
// with a list of steps.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "platform/lang/Json.h"
#include "testserver/TestServer.h"

namespace tk::e2e {

class DemoRoad : public ::testing::Test {
protected:
    static constexpr const char* kDigestKey = "e2e-digest-key";

    void SetUp() override {
        std::string dir = (std::filesystem::temp_directory_path() / "tk_e2e_XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_dir = dir;
        std::string error;
        m_script = demoScriptJson(&error);
        ASSERT_FALSE(m_script.is_null()) << error;
    }
    void TearDown() override {
        m_server.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // The demo's servers point back at the test server itself, so its port goes into the
    // script first; a port taken in between costs another try.
    void startServer() {
        for (int attempt = 0; attempt < 20 && !m_server; ++attempt) {
            const std::uint16_t port = freePort();
            platform::lang::Json json = m_script;
            pointServersAt(json, port);
            testserver::Script script;
            std::string error;
            ASSERT_TRUE(testserver::parseScript(json, script, &error)) << error;
            if (!m_stage.empty()) {
                ASSERT_TRUE(testserver::startStage(script, m_stage, &error)) << error;
            }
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
    // A script against the live server runs at the pace of the wall clock, so the whole demo
    // takes minutes; each road passes the limit it needs.
    int runScript(const std::filesystem::path& steps, int limitSeconds = 180) {
        startServer();
        if (!m_server) return -1;
        const std::string command = "cd \"" + m_dir.string() + "\" && timeout " + std::to_string(limitSeconds) +
                                    " \"" + TKCLIENT_PATH +
                                    "\" --headless --data \"" + (m_dir / "data").string() + "\" --digest-key " +
                                    kDigestKey + " --login-server 127.0.0.1:" + std::to_string(m_server->port()) +
                                    m_clientArgs + " --script \"" + steps.string() + "\" > \"" + (m_dir / "client.log").string() +
                                    "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool written(const std::string& name) const {
        std::error_code ec;
        return std::filesystem::file_size(m_dir / name, ec) > 0 && !ec;
    }
    std::string clientLog() const { return readText(m_dir / "client.log"); }
    // The logged requests of one id, in order.
    std::vector<platform::lang::Json> requestsOf(int id) const {
        std::vector<platform::lang::Json> out;
        for (const auto& r : m_server->requests())
            if (r.id == id) out.push_back(r.fields);
        return out;
    }

    // The demo's answer to request `on` whose field `field` is `value`; null when there is none.
    platform::lang::Json demoAnswer(int on, const char* field, int value) const {
        for (const auto& rule : m_script["rules"])
            if (rule["on"] == on && rule.contains("fields") && rule["fields"].value(field, -1) == value) return rule["send"];
        return nullptr;
    }

    std::filesystem::path m_dir;
    platform::lang::Json m_script;
    std::string m_clientArgs;  // more options of the client, each with a leading space
    std::string m_stage;       // the stage of the walk whose start values the server takes; empty: none
    std::unique_ptr<testserver::TestServer> m_server;
};

}  // namespace tk::e2e
