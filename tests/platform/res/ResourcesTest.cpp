/*
 * Checks two ways to reach files: Resources, which finds typed assets by a path without extension
 * in an ordered list of root folders, and DataFiles, which reads and writes below a single data
 * folder. The Resources tests put files in place with writeAsset and look at what loads, which
 * root wins, and when assets arrive and are released. The DataFiles tests are mostly tables of
 * relative paths, each marked as accepted or refused, followed by real reads, writes and deletes.
 * Each test makes its own TestApp.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/res/DataFiles.h"
#include "platform/res/Resources.h"
#include "support/TestApp.h"

using platform::res::AssetType;
using platform::res::DataFiles;
using platform::res::Resources;
using tk::test::TestApp;
namespace fs = std::filesystem;

// The caller leaves the extension out and names a type. A file that exists under the path but
// belongs to another type counts as missing, just like a file that is not there.
TEST(Resources, TypedLoadsMissingAndWrongTypeGiveNone) {
    TestApp t;
    t.writeAsset("json/World.json", "{\"a\":1}");
    t.writeAsset("Ui/101.png", "\x89PNG fake");
    t.writeAsset("templates/Prefabs/Box.json", "{\"name\":\"Box\"}");
    auto& r = t.resources();

    auto text = r.loadText("json/World");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "{\"a\":1}");
    EXPECT_EQ(text->bytes().size(), 7u);
    ASSERT_TRUE(r.loadTexture("Ui/101"));
    // One byte for \x89 and eight for "PNG fake". The escape ends at "P", which is not a hex
    // digit. The content is no real image, so loading must hand out the bytes without decoding
    // them.
    EXPECT_EQ(r.loadTexture("Ui/101")->bytes().size(), 9u);
    ASSERT_TRUE(r.loadTemplate("Prefabs/Box"));
    EXPECT_EQ(r.loadTemplate("Prefabs/Box")->root()["name"], "Box");

    EXPECT_FALSE(r.loadTexture("json/World")) << "a text is not a texture";
    EXPECT_FALSE(r.loadText("Ui/101")) << "a texture is not a text";
    // json/World.json does exist, but a template path is looked up below templates/, so it is not
    // found there.
    EXPECT_FALSE(r.loadTemplate("json/World")) << "templates live under templates/";
    EXPECT_FALSE(r.loadText("json/Missing"));
    EXPECT_FALSE(r.exists("json/Missing", AssetType::Text));
}

TEST(Resources, LookupIgnoresCase) {
    TestApp t;
    t.writeAsset("UI/Icon.png", "x");
    // Both the folder and the file name differ in case from what is on disk. This has to work on
    // file systems that do tell "UI" from "Ui".
    EXPECT_TRUE(t.resources().loadTexture("Ui/icon"));
    EXPECT_TRUE(t.resources().loadTexture("UI/Icon"));
}

TEST(Resources, FirstRootWinsAndBuiltInRootIsSearched) {
    TestApp t;
    // The test's own asset folder comes first and the built-in assets second, so a test can shadow
    // a built-in file by writing one with the same path.
    ASSERT_EQ(t.resources().roots().size(), 2u);
    EXPECT_EQ(t.resources().roots()[1], TestApp::builtInAssets());
    fs::path second = t.dataFolder() / "root2";
    fs::create_directories(second / "json");
    std::ofstream(second / "json" / "A.txt") << "second";
    t.writeAsset("json/A.txt", "first");
    // Replaces the whole list. Both folders now hold json/A, and their order here is all that
    // decides between "first" and "second".
    t.resources().setRoots({t.assetFolder(), second});
    EXPECT_EQ(t.resources().loadText("json/A")->text(), "first");
}

TEST(Resources, UnsafePathsGiveNone) {
    TestApp t;
    t.writeAsset("json/A.txt", "x");
    // The path is judged by its spelling, not by where it ends up: "json/../json/A" would lead to
    // the file written above and is still refused. So are an empty segment, a "." segment, a
    // backslash and the empty path.
    const char* bad[] = {"../json/A", "/etc/passwd", "json/../json/A", "json//A", "json\\A", "./json/A", "", "C:/x"};
    for (const char* p : bad) {
        EXPECT_FALSE(Resources::isSafePath(p)) << p;
        EXPECT_FALSE(t.resources().loadText(p)) << p;
    }
    EXPECT_TRUE(Resources::isSafePath("json/A"));
    EXPECT_EQ(Resources::childPath("Audio", "bgm1"), "Audio/bgm1");
    // The second argument must be a single name. Even a plain "a/b" is refused, so a value joined
    // this way cannot pick a deeper folder.
    for (const char* v : {"", "..", "a/b", "a\\b", "../x", "c:x"}) EXPECT_FALSE(Resources::childPath("Audio", v)) << v;
}

TEST(Resources, AsyncLoadCompletesOnALaterFrame) {
    TestApp t;
    t.writeAsset("json/A.txt", "async");
    auto req = t.resources().loadAsync("json/A", AssetType::Text);
    auto missing = t.resources().loadAsync("json/Nope", AssetType::Text);
    // Not done yet although the file is there: the request completes during step(), so code may
    // set itself up after asking without missing the result.
    EXPECT_FALSE(req->isDone());
    t.step();
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(req->as<platform::res::TextAsset>()->text(), "async");
    // A missing asset finishes as well, with no asset in it. Code that waits must check asset()
    // after isDone(), or it would take a failure for a result.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
}

TEST(Resources, LoadAllUnderAFolderAndReleaseUnused) {
    TestApp t;
    t.writeAsset("skill/2.txt", "b");
    t.writeAsset("skill/1.txt", "a");
    t.writeAsset("skill/x.png", "img");
    auto all = t.resources().loadAll("skill", AssetType::Text);
    ASSERT_EQ(all.size(), 2u);
    // Written as 2 and then 1, but returned with skill/1 first, so the order does not follow
    // creation. The png in the same folder is left out by its type.
    EXPECT_EQ(all[0]->path(), "skill/1");
    // A weak pointer watches the asset without keeping it alive. It has to be taken before clear()
    // drops the test's own references; after that, releaseUnused() must let go of the last one.
    std::weak_ptr<const platform::res::Asset> weak = all[0];
    all.clear();
    t.resources().releaseUnused();
    EXPECT_TRUE(weak.expired());
}

TEST(DataFiles, SafeJoinRefusesEscapes) {
    TestApp t;
    const DataFiles& f = t.files();
    struct Case {
        const char* rel;
        bool ok;
    };
    // The empty path is accepted and "./a" too, yet "a/.." is refused although it would only lead
    // back to the folder itself: any ".." is enough.
    const Case cases[] = {
        {"a/b.txt", true},      {"", true},           {"./a", true},         {"../a", false},
        {"a/../../b", false},   {"a/..", false},      {"/etc/passwd", false}, {"a\\b", false},
        {"C:/x", false},        {"assetbundles/12.bytes", true},
    };
    for (const auto& c : cases) EXPECT_EQ(f.join(c.rel).has_value(), c.ok) << c.rel;
    // The form that takes a list of parts must check the joined result, or a later part could
    // climb out of the first.
    EXPECT_FALSE(f.join({"assetbundles", "../../x"}));
    EXPECT_EQ(f.join({"assetbundles", "12.bytes"})->filename(), "12.bytes");

    // A link inside the folder that points outside is refused too.
    fs::create_directory_symlink(fs::temp_directory_path(), t.dataFolder() / "out");
    // Nothing in the spelling of "out/x" gives it away, so join has to look at the links on disk
    // as well.
    EXPECT_FALSE(f.join("out/x"));
}

// Downloads go below the download and resource folders only: never onto the data folder's own
// top-level files, nor into the folders the client fills itself.
TEST(DataFiles, DownloadPathsStayInTheDownloadFolders) {
    TestApp t;
    const DataFiles& f = t.files();
    // A path must name something inside one of the allowed folders, so "Configure" alone is
    // refused. Names are compared with case, which rules out "configure/x.bytes", while a leading
    // "./" is ignored before the comparison.
    const struct {
        const char* rel;
        bool ok;
    } cases[] = {
        {"Configure/thrift/ResponseItemList.bytes", true},
        {"assetbundles/12.bytes", true},
        {"json/Functions.json", true},
        {"text/Guide.txt", true},
        {"LocalRes/city_names.txt", true},
        {"ChatLogs/7/ChatLog-8-1.txt", false},
        {"other/x.bytes", false},
        {"configure/x.bytes", false},
        {"./Configure/x.bytes", true},
        {"secrets.key", false},
        {"prefs.sqlite", false},
        {"prefs.sqlite-journal", false},
        {"./secrets.bin", false},
        {".", false},
        {"", false},
        {"Configure", false},
        {"../x/y", false},
    };
    for (const auto& c : cases) EXPECT_EQ(f.joinDownload(c.rel).has_value(), c.ok) << c.rel;
}

// Only a regular file within the cap is read: a folder or a FIFO where a downloaded table
// belongs, or a table past the cap (a sparse one costs nothing to refuse), reads as none with
// one line, so the table's built-in copy serves.
TEST(DataFiles, OnlyARegularFileWithinTheCapIsRead) {
    TestApp t;
    const DataFiles& f = t.files();
    const fs::path root = f.root();
    fs::create_directories(root / "Configure/thrift");
    // Each row has its own function to build what sits at the path. The row at the cap shows that
    // the limit is inclusive. A FIFO without a writer normally blocks whoever opens it for
    // reading, so a reader that skips the check would hang rather than fail.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool read;
    } cases[] = {
        {"a file", [](const fs::path& p) { std::ofstream(p) << "table"; }, true},
        {"a file at the cap", [](const fs::path& p) { std::ofstream{p}; fs::resize_file(p, DataFiles::kMaxFileBytes); }, true},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false},
        {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, false},
        {"a sparse file of 2 GiB", [](const fs::path& p) { std::ofstream{p}; fs::resize_file(p, std::uintmax_t{1} << 31); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string rel = "Configure/thrift/ResponseItemList.bytes";
        // The rows share one path, and the previous one may have left a folder or a FIFO there.
        // remove_all clears any of these and does not mind if nothing exists.
        fs::remove_all(root / rel);
        c.make(root / rel);
        // Started after the setup, so the count below covers the read alone.
        platform::LogCapture log;
        EXPECT_EQ(f.readBytes(rel).has_value(), c.read);
        EXPECT_EQ(log.lines().size(), c.read ? 0u : 1u);
    }
}

TEST(DataFiles, WriteReplaceReadDeleteAndFolders) {
    TestApp t;
    const DataFiles& f = t.files();
    EXPECT_FALSE(f.exists("v/version.txt"));
    // The folder "v" does not exist yet, so the write has to create it.
    ASSERT_TRUE(f.writeText("v/version.txt", "1"));
    ASSERT_TRUE(f.writeText("v/version.txt", "2"));
    EXPECT_EQ(f.readText("v/version.txt"), "2");
    // One byte means the second write replaced the first; appending would have given two.
    EXPECT_EQ(f.readBytes("v/version.txt")->size(), 1u);
    int entries = 0;
    for (auto& e : fs::directory_iterator(t.dataFolder() / "v")) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";

    EXPECT_TRUE(f.makeFolder("chat/log"));
    EXPECT_TRUE(fs::is_directory(t.dataFolder() / "chat" / "log"));
    EXPECT_FALSE(f.readText("chat/log")) << "a folder is not a file";
    EXPECT_TRUE(f.remove("v/version.txt"));
    EXPECT_FALSE(f.exists("v/version.txt"));
    // A second remove reports false, so the result tells whether something was really deleted.
    EXPECT_FALSE(f.remove("v/version.txt"));
    EXPECT_FALSE(f.writeText("../escape.txt", "x"));
    // The return value alone could hide a write that went through, so the place outside the data
    // folder is checked too.
    EXPECT_FALSE(fs::exists(t.dataFolder().parent_path() / "escape.txt"));
}
