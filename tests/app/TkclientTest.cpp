/*
 * Checks the tkclient command line at two levels: direct calls into the option parser and settings
 * loader, and whole runs of the program through a shell. The whole runs read a contract of exit
 * statuses: 0 for a finished run, 2 for input refused up front, 3 for a script step that fails
 * while running. Tests that touch the disk first make a temporary folder, write configs or scripts
 * into it, run, then inspect stderr and the files left behind. The folder goes with its object, so
 * the tests share no state.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Client.h"
#include "app/Options.h"

namespace fs = std::filesystem;

namespace {

// Runs tkclient with the arguments; returns its exit status, stderr in `err`.
int runTkclient(const std::string& args, const fs::path& dir, std::string* err = nullptr) {
    // The shell opens this file before it starts the program, so `dir` must already exist. Each
    // run truncates it, so a second call in the same folder sees no text from the first.
    fs::path errFile = dir / "stderr.txt";
    // The program path and the stderr path are quoted here, but `args` goes to the shell as it is:
    // callers put single quotes around their own paths.
    std::string cmd = std::string("'") + TKCLIENT_PATH + "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    int raw = std::system(cmd.c_str());
    if (err) {
        std::ifstream in(errFile);
        err->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512
    // and WEXITSTATUS turns it back into 2. Anything but a normal exit gives -1, which no test
    // expects.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct TempDir {
    fs::path path;
    TempDir() {
        // The process id keeps parallel test processes apart, and the object's address helps to
        // tell folders within one process apart. Process 4321 with an object at address 1234567
        // gets "tk-app-test-4321-34567".
        path = fs::temp_directory_path() / ("tk-app-test-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this) % 100000));
        fs::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test process.
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(TkclientOptions, ParsesEveryOption) {
    // The seed is 2^32-1, the largest 32-bit value; the next test refuses 4294967296, one above
    // it. 2.5 is exact in binary, so plain equality works for the seconds.
    auto r = app::parseOptions({"--data", "d", "--config", "c.cfg", "--headless", "--draw-frames", "--seconds", "2.5", "--screenshot",
                                "s.png", "--login-server", "127.0.0.1:9001", "--script", "demo.steps", "--seed", "4294967295"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataFolder, "d");
    EXPECT_EQ(r.options.configFile, "c.cfg");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.drawFrames);
    // A separate parse, because the first one passes both flags: headless alone must leave frame
    // drawing off.
    EXPECT_FALSE(app::parseOptions({"--headless"}).options.drawFrames);
    EXPECT_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_EQ(r.options.loginServer, "127.0.0.1:9001");
    EXPECT_EQ(r.options.script, "demo.steps");
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_TRUE(app::parseOptions({"--help"}).options.help);
}

TEST(TkclientOptions, BadCommandLinesAreErrors) {
    // Each entry is one complete command line. {"--data", "--headless"} shows that a following
    // option is not taken as the missing value. Ports 0 and 65536 lie just outside the range, and
    // "8o" ends in a letter, so a number must be read to its end.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "-1"}, {"--seconds", "nan"},
        {"--data"},  {"--data", "--headless"}, {"extra"}, {"--script"},
        {"--login-server"}, {"--login-server", "localhost"}, {"--login-server", ":80"}, {"--login-server", "h:"},
        {"--login-server", "h:0"}, {"--login-server", "h:65536"}, {"--login-server", "h:8o"},
        {"--login-server", "h:-1"}, {"--login-server", "h:123456"},
        {"--seed"}, {"--seed", "-1"}, {"--seed", "+1"}, {"--seed", "4294967296"}, {"--seed", "7x"}, {"--seed", " 7"},
    };
    for (const auto& args : bad) EXPECT_NE(app::parseOptions(args).error, "") << args[0];
}

TEST(TkclientOptions, LoginServerEdgesOfThePortRange) {
    // 1 and 65535 are the ends of the accepted range. "00080" is judged by its value, 80, so
    // leading zeros are allowed.
    for (const char* good : {"h:1", "h:65535", "game.example.org:9000", "10.0.0.2:00080"})
        EXPECT_EQ(app::loginServerError(good), "") << good;
}

// The login server reaches the app's settings under loginServer: from the configuration file,
// and from the command line over it; a bad value in the file is refused like a bad option.
TEST(TkclientSettings, LoginServerComesFromTheFileAndTheCommandLine) {
    TempDir dir;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before loadSettings reads it.
    std::ofstream(dir.path / "c.cfg") << "loginServer = 10.1.1.1:7000\n";
    app::Options options;
    options.configFile = (dir.path / "c.cfg").string();
    platform::AppSettings fromFile;
    std::string error;
    ASSERT_TRUE(app::loadSettings(options, fromFile, &error)) << error;
    EXPECT_EQ(fromFile.value("loginServer"), "10.1.1.1:7000");

    // configFile still names c.cfg, so both sources hold an address and the option has to win. A
    // fresh AppSettings keeps the first load's value out of the result.
    options.loginServer = "127.0.0.1:9001";
    platform::AppSettings fromOption;
    ASSERT_TRUE(app::loadSettings(options, fromOption, &error)) << error;
    EXPECT_EQ(fromOption.value("loginServer"), "127.0.0.1:9001");

    std::ofstream(dir.path / "bad.cfg") << "loginServer = 10.1.1.1\n";
    // Clears the command-line address too; left in place, it would take part in this load beside
    // the file's bad one.
    options = {};
    options.configFile = (dir.path / "bad.cfg").string();
    platform::AppSettings bad;
    EXPECT_FALSE(app::loadSettings(options, bad, &error));
    EXPECT_NE(error.find("loginServer"), std::string::npos) << error;
}

TEST(Tkclient, BadOptionExitsWithStatusTwoAndOneLine) {
    TempDir dir;
    std::string err;
    EXPECT_EQ(runTkclient("--bogus", dir.path, &err), 2);
    // Compares the whole of stderr, so an extra line or a missing newline fails as well.
    EXPECT_EQ(err, "tkclient: unknown option --bogus (see --help)\n");
    EXPECT_EQ(runTkclient("--seconds x", dir.path), 2);
    // A digest key without a value is refused; the line never repeats a key.
    EXPECT_EQ(runTkclient("--headless --digest-key", dir.path, &err), 2);
    EXPECT_NE(err.find("--digest-key needs a value"), std::string::npos) << err;
    EXPECT_EQ(runTkclient("--login-server 127.0.0.1", dir.path, &err), 2);
    EXPECT_EQ(err, "tkclient: option --login-server needs HOST:PORT, got \"127.0.0.1\" (see --help)\n");
}

TEST(Tkclient, ScriptStepOnAMissingNodeEndsWithStatusThree) {
    TempDir dir;
    fs::path script = dir.path / "s.steps";
    std::ofstream(script) << "{\"wait\": 0.5}\n{\"tap\": \"UI Root/NoSuchScreen/Button\"}\n{\"quit\": true}\n";
    std::string err;
    EXPECT_EQ(runTkclient("--headless --seconds 5 --data '" + (dir.path / "data").string() + "' --script '" +
                              script.string() + "'",
                          dir.path, &err),
              3);
    EXPECT_NE(err.find("line 2: no node at UI Root/NoSuchScreen/Button"), std::string::npos) << err;
}

TEST(Tkclient, MalformedScriptEndsWithStatusTwoBeforeAnythingRuns) {
    TempDir dir;
    fs::path script = dir.path / "s.steps";
    std::ofstream(script) << "{\"quit\": true}\n{\"tap\": }\n";
    fs::path shot = dir.path / "f.png";
    std::string err;
    EXPECT_EQ(runTkclient("--headless --seconds 1 --data '" + (dir.path / "data").string() + "' --script '" +
                              script.string() + "' --screenshot '" + shot.string() + "'",
                          dir.path, &err),
              2);
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(shot));
    // The data folder is not created either, so the script is checked before the run touches the
    // disk.
    EXPECT_FALSE(fs::exists(dir.path / "data"));
    EXPECT_EQ(runTkclient("--headless --script '" + (dir.path / "none.steps").string() + "'", dir.path, &err), 2);
}

TEST(Tkclient, HeadlessScriptRunsToItsEnd) {
    TempDir dir;
    fs::path script = dir.path / "s.steps";
    // Nothing here creates "out", so the screenshot step has to make the parent folder itself.
    fs::path shot = dir.path / "out" / "a.png";
    std::ofstream(script) << "{\"wait\": 1}\n{\"screenshot\": \"" << shot.string() << "\"}\n";
    // No --seconds: headless, the run ends with the last step.
    EXPECT_EQ(runTkclient("--headless --data '" + (dir.path / "data").string() + "' --script '" + script.string() + "'",
                          dir.path),
              0);
    EXPECT_TRUE(fs::exists(shot));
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
    // The extra parentheses around the first iterator stop the compiler from reading this line as
    // a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 24 bytes are the 8-byte signature, the chunk's length and type at 8 and 12, then width
    // at 16 and height at 20. It is an ASSERT because be32(20) reads up to byte 23.
    ASSERT_GE(bytes.size(), 24u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // PNG stores integers with the highest byte first: 00 00 00 40 reads as 64.
    auto be32 = [&](std::size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    EXPECT_EQ(be32(16), 64);  // IHDR width
    EXPECT_EQ(be32(20), 48);  // IHDR height
    EXPECT_TRUE(fs::is_directory(dir.path / "data"));
}

// Settings and scripts that cannot be used end the run with status 2 and one clear line; an
// error line never repeats a long input whole.
TEST(Tkclient, UnusableSettingsAndScriptsExitWithStatusTwo) {
    TempDir dir;
    fs::create_directories(dir.path / "folder");
    const std::string longLine(1 << 20, 'x');
    // Each side fits an int, but 70000 * 70000 is 4,900,000,000, past 2,147,483,647.
    std::ofstream(dir.path / "huge.cfg") << "screen.width = 70000\nscreen.height = 70000\n";
    std::ofstream(dir.path / "fast.cfg") << "targetFrameRate = 100000\n";
    std::ofstream(dir.path / "noassets.cfg") << "assets = " << (dir.path / "missing").string() << "\n";
    std::ofstream(dir.path / "longvalue.cfg") << "platform = " << longLine << "\n";
    std::ofstream(dir.path / "long.steps") << "{\"tap\": \"" << longLine << "\n";
    std::ofstream(dir.path / "longkey.steps") << "{\"" << longLine << "\": 1}\n";
    std::ofstream(dir.path / "longpath.steps") << "{\"tap\": \"" << longLine << "\"}\n";
    std::ofstream(dir.path / "longkey.cfg") << "digestKey = " << std::string(100000, 'k') << "\n";
    // The NUL is streamed as a char of its own; inside the string literal it would end the text
    // there.
    std::ofstream(dir.path / "nulserver.cfg") << "loginServer = 127.0.0.1" << '\0' << "x:9000\n";
    // 2 GiB without a byte on disk: refused by its size, never read.
    {
        std::ofstream sparse(dir.path / "sparse.cfg", std::ios::binary);
        // Seeking to 2^31-1 and writing one byte makes the size exactly 2^31. The streamoff
        // operand keeps the shift out of 32-bit int.
        sparse.seekp((std::streamoff{1} << 31) - 1);
        sparse.put('\n');
    }
    ::mkfifo((dir.path / "fifo.cfg").c_str(), 0600);
    // A data folder below a file cannot be created.
    std::ofstream(dir.path / "plain") << "x";
    // `name` labels a failure, `args` follows the common options and `says` is a fragment stderr
    // must hold. Command-line inputs stay at 100,000 characters because the shell command travels
    // as one argument, which Linux caps at 128 KiB; longer inputs go through files. Nobody writes
    // to the FIFO, so a plain blocking open of it would hang the test.
    const struct {
        const char* name;
        std::string args;
        const char* says;
    } cases[] = {
        {"pixel count past 2^31-1", "--config '" + (dir.path / "huge.cfg").string() + "'", "screen.width"},
        {"frame rate without a ceiling", "--config '" + (dir.path / "fast.cfg").string() + "'", "targetFrameRate"},
        {"a folder as --config", "--config '" + (dir.path / "folder").string() + "'", "not a readable file"},
        {"a folder as --script", "--script '" + (dir.path / "folder").string() + "'", "not a readable file"},
        {"a missing assets root", "--config '" + (dir.path / "noassets.cfg").string() + "'", "no folder"},
        {"a long setting value", "--config '" + (dir.path / "longvalue.cfg").string() + "'", "unknown platform"},
        {"a long script line", "--script '" + (dir.path / "long.steps").string() + "'", "line 1"},
        {"a long script key", "--script '" + (dir.path / "longkey.steps").string() + "'", "line 1"},
        {"a config of 2 GiB", "--config '" + (dir.path / "sparse.cfg").string() + "'", "is larger than 4194304 bytes"},
        {"a FIFO as --config", "--config '" + (dir.path / "fifo.cfg").string() + "'", "not a readable file"},
        {"a FIFO as --script", "--script '" + (dir.path / "fifo.cfg").string() + "'", "not a readable file"},
        {"an unknown option of 100 kB", "--" + std::string(100000, 'x'), "unknown option"},
        {"a digest key of 100,000 characters", "--digest-key " + std::string(100000, 'k'), "--digest-key is longer than"},
        {"a digest key of 100,000 characters in the config", "--config '" + (dir.path / "longkey.cfg").string() + "'",
         "setting digestKey is longer than"},
        {"a host of 100,000 characters", "--login-server " + std::string(100000, 'h') + ":9000", "is longer than"},
        {"a login server holding NUL", "--config '" + (dir.path / "nulserver.cfg").string() + "'",
         "holds a control character"},
        {"a data folder that cannot be created", "--data '" + (dir.path / "plain" / "data").string() + "'",
         "cannot create data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        // The last case passes --data a second time after this one, so it also relies on the later
        // value taking effect.
        EXPECT_EQ(runTkclient("--headless --seconds 0 --data '" + (dir.path / "data").string() + "' " + c.args, dir.path, &err), 2);
        // Some of the input may be quoted, but not 200 characters in a row. This looks for 'x'
        // only; long 'k' and 'h' inputs are caught by the size limit below.
        EXPECT_EQ(err.find(std::string(200, 'x')), std::string::npos) << "quoted input is cut";
        EXPECT_NE(err.find(c.says), std::string::npos) << err.substr(0, 300);
        EXPECT_LT(err.size(), 1000u);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    }
}

TEST(TkclientSettings, ByteOrderMarkIsSkipped) {
    platform::AppSettings settings;
    std::string error;
    // EF BB BF is the UTF-8 byte order mark. If it were kept, it would become part of the first
    // key and screen.width would not be recognised.
    ASSERT_TRUE(settings.parseConfig("\xEF\xBB\xBFscreen.width = 640\nscreen.height = 480\n", &error)) << error;
    EXPECT_EQ(settings.screenWidth, 640);
    EXPECT_EQ(settings.screenHeight, 480);
    // Each character takes three bytes, so a limit of 4 falls inside the second one. The cut moves
    // back to byte 3 and "..." is added after it.
    EXPECT_EQ(platform::cutForMessage("\xE4\xB8\x89\xE5\x9B\xBD", 4), "\xE4\xB8\x89...") << "cut on a character boundary";
}
