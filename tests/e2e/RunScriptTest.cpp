// The README's first command, scripts/run, run as it stands: with the client and the test server
// this build made and a working folder of the test's own, over the first stages of the demo's
// list. Each stage starts its own server and the client with a data folder of its own, so the
// second stage begins at the first start's quick-start panel like the first.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

namespace fs = std::filesystem;
using tk::e2e::readText;

class RunScript : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "tk_run_XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_dir = dir;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    // scripts/run without a display, with these settings; its exit status.
    int run(const std::string& client, const std::string& stages) {
        const std::string command = "cd \"" + m_dir.string() + "\" && env -u DISPLAY TK_RUN_CLIENT=\"" + client +
                                    "\" TK_RUN_SERVER=\"" TESTSERVER_PATH "\" TK_RUN_STAGES=\"" + stages +
                                    "\" TK_RUN_DIR=\"" + m_dir.string() + "\" timeout 900 \"" TK_SOURCE_DIR
                                    "/scripts/run\" > \"" + (m_dir / "run.log").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string log() const { return readText(m_dir / "run.log"); }

    fs::path m_dir;
};

TEST_F(RunScript, WalksTheFirstTwoStagesOfTheListAndWritesEveryScreenshotTheyName) {
    const auto stages = tk::e2e::readDemoStages(TK_DEMO_DIR "/stages");
    ASSERT_GE(stages.size(), 2u);
    const int status = run(TKCLIENT_PATH, stages[0].first + " " + stages[1].first);
    ASSERT_EQ(status, 0) << log();
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(log().find("run: stage " + stages[i].first + " done"), std::string::npos) << log();
        for (const std::string& shot : stages[i].second) {
            std::error_code ec;
            EXPECT_GT(fs::file_size(m_dir / "build/default/demo" / shot, ec), 0u) << stages[i].first << ": " << shot;
        }
    }
}

// A stage whose client fails names itself, its status and its log in one line, and the run fails.
TEST_F(RunScript, AFailedStageNamesItselfAndItsLogInOneLine) {
    const int status = run("/bin/false", "demo");
    EXPECT_NE(status, 0);
    const std::string expected = "run: stage demo failed with status 1: no output (log: " + m_dir.string() +
                                 "/build/default/demo-stages/demo/client.log)";
    EXPECT_NE(log().find(expected), std::string::npos) << log();
}

}  // namespace
