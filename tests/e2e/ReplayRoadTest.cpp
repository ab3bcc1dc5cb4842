// A fight record replayed by the client program from the command line: tkclient --replay,
// headless and without a server, through the battle loading overlay and the battle screen (and
// its camera effects) to the result screen, which it captures. Each case has its own folder;
// the screenshots are kept in the build tree (replay-shots/).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/render/Image.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplayRoad : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "tk_e2e_replay_XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        m_dir = dir;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    int replay(const fs::path& record, const fs::path& shot) {
        const std::string command = "cd \"" + m_dir.string() + "\" && timeout 300 \"" + TKCLIENT_PATH +
                                    "\" --headless --data \"" + (m_dir / "data").string() + "\" --replay \"" +
                                    record.string() + "\" --screenshot \"" + shot.string() + "\" > \"" +
                                    (m_dir / "client.log").string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string log() const { return readText(m_dir / "client.log"); }
    fs::path m_dir;
};

TEST_P(ReplayRoad, TheRecordPlaysToTheResultScreenWhichIsCaptured) {
    const std::string name = GetParam();
    const fs::path shots = fs::path(TK_E2E_SHOTS);
    fs::create_directories(shots);
    const fs::path shot = shots / (name + ".png");
    fs::remove(shot);
    ASSERT_EQ(replay(fs::path(TK_FIGHT_RECORDS) / (name + ".json"), shot), 0) << log();
    const std::string text = log();
    const auto handed = text.find("replay: the fight record is handed to the dispatcher");
    const auto up = text.find("replay: the result screen is up");
    ASSERT_NE(handed, std::string::npos) << text;
    ASSERT_NE(up, std::string::npos) << text;
    EXPECT_LT(handed, up);
    // The battle ran: the loading overlay closed on the battle screen, not on its time-out,
    // every role was made and every step ended on its own report, none on the watchdog.
    for (const char* fault : {"still up after", "could not be made", "had no report for", "no role acts in"})
        EXPECT_EQ(text.find(fault), std::string::npos) << fault << "\n" << text;
    platform::render::Image image;
    std::string error;
    ASSERT_TRUE(platform::render::loadPng(shot.string(), image, &error)) << error;
    EXPECT_EQ(image.width(), 1200);
    EXPECT_EQ(image.height(), 800);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8) {
            const auto p = image.pixel(x, y);
            colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 8u) << "the screenshot shows a screen";
    // A record that asks for the 2D formation replay plays there, every action to its end.
    if (name == "formation-leader") {
        EXPECT_NE(text.find("replay: the record plays in the 2D formation replay"), std::string::npos) << text;
        EXPECT_NE(text.find("FightQueueScript: the replay ends after 3 of 3 actions"), std::string::npos) << text;
    } else {
        // The 3D battle's own camera director plays the fight's start effect on its orbit camera.
        const auto effect = text.find("battle camera: effect 601");
        EXPECT_NE(effect, std::string::npos) << text;
        EXPECT_LT(handed, effect);
        EXPECT_LT(effect, up);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, ReplayRoad, ::testing::Values("short-win", "long-fight", "formation-leader"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name == "short-win" ? "ShortWin" : name == "long-fight" ? "LongFight" : "FormationLeader";
                         });

}  // namespace
