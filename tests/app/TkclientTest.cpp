#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"

namespace fs = std::filesystem;

namespace {

// Runs tkclient with the arguments; returns its exit status, stderr in `err`.
int runTkclient(const std::string& args, const fs::path& dir, std::string* err = nullptr) {
    fs::path errFile = dir / "stderr.txt";
    std::string cmd = std::string("'") + TKCLIENT_PATH + "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    int raw = std::system(cmd.c_str());
    if (err) {
        std::ifstream in(errFile);
        err->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("tk-app-test-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(TkclientOptions, ParsesEveryOption) {
    auto r = app::parseOptions({"--data", "d", "--config", "c.cfg", "--headless", "--seconds", "2.5", "--screenshot",
                                "s.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataFolder, "d");
    EXPECT_EQ(r.options.configFile, "c.cfg");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_TRUE(app::parseOptions({"--help"}).options.help);
}

TEST(TkclientOptions, BadCommandLinesAreErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "-1"}, {"--seconds", "nan"},
        {"--data"},  {"--data", "--headless"}, {"extra"},
    };
    for (const auto& args : bad) EXPECT_NE(app::parseOptions(args).error, "") << args[0];
}

TEST(Tkclient, BadOptionExitsWithStatusTwoAndOneLine) {
    TempDir dir;
    std::string err;
    EXPECT_EQ(runTkclient("--bogus", dir.path, &err), 2);
    EXPECT_EQ(err, "tkclient: unknown option --bogus (see --help)\n");
    EXPECT_EQ(runTkclient("--seconds x", dir.path), 2);
    // A digest key without a value is refused; the line never repeats a key.
    EXPECT_EQ(runTkclient("--headless --digest-key", dir.path, &err), 2);
    EXPECT_NE(err.find("--digest-key needs a value"), std::string::npos) << err;
}

TEST(Tkclient, BadConfigExitsWithStatusTwo) {
    TempDir dir;
    std::ofstream(dir.path / "bad.cfg") << "screen.width = wide\n";
    std::string err;
    EXPECT_EQ(runTkclient("--headless --seconds 0 --config '" + (dir.path / "bad.cfg").string() + "'", dir.path, &err),
              2);
    EXPECT_NE(err.find("screen.width"), std::string::npos) << err;
}

TEST(Tkclient, HeadlessRunWritesScreenshotPng) {
    TempDir dir;
    fs::path shot = dir.path / "f.png";
    std::ofstream(dir.path / "c.cfg") << "# small screen\nscreen.width = 64\nscreen.height = 48\n";
    int rc = runTkclient("--headless --seconds 1 --data '" + (dir.path / "data").string() + "' --config '" +
                             (dir.path / "c.cfg").string() + "' --screenshot '" + shot.string() + "'",
                         dir.path);
    ASSERT_EQ(rc, 0);
    std::ifstream in(shot, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 24u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    auto be32 = [&](std::size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    EXPECT_EQ(be32(16), 64);  // IHDR width
    EXPECT_EQ(be32(20), 48);  // IHDR height
    EXPECT_TRUE(fs::is_directory(dir.path / "data"));
}
