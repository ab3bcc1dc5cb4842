/*
 * Runs UnzipLocalRes through whole start-ups with a key-value store held in memory, built packs
 * and a temporary folder as the target. The fixture serves a list and its packs through a
 * recording asset reader, so a test can tell from the paths read whether anything was unpacked. A
 * start goes from startCheckUnzipLocalResource through the queued work and Update to
 * OnFinishUnzip, and the tests check the stored version, the files on disk and the calls the host
 * received. Later starts in a test share the store and the folder, which is how a first start
 * affects the next.
 */
#include "startup/unpack/BuiltinPacks.h"
#include "startup/unpack/ResPackWriter.h"
#include "startup/unpack/UnzipLocalRes.h"

#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/thread/ThreadPool.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace com::oru::manager;
using Bytes = std::vector<std::uint8_t>;

Bytes unzipLocalResTestBytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// A file that cannot be opened reads as empty bytes, so comparing it with non-empty expected
// content fails the test without a separate existence check.
Bytes unzipLocalResTestReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Host final : IUnzipLocalResHost {
    std::string message;
    // Starts at -1 so that a progress of 0 that was really reported differs from none reported at
    // all.
    float total = -1, current = -1;
    int stepEnds = 0;
    void SetMessage(const std::string& m) override { message = m; }
    void SetProgress(float t, float c) override { total = t, current = c; }
    void SetCurrentProgress(float c) override { current = c; }
    void OnUnzipStepEnd() override { ++stepEnds; }
};

class UnzipFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because gtest builds a new fixture object for each test. With the process id it
        // gives every test its own folder, also when several test processes run at once.
        static int n = 0;
        data = fs::temp_directory_path() / ("tk_unzip_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(data); }

    // A built-in list of the given packs; each pack is (asset path, root, files).
    void setPacks(const std::string& version, int fileSize,
                  const std::vector<std::tuple<std::string, std::string, std::vector<ResPackFile>>>& packs) {
        UnzipLocalResList list;
        list.version = version;
        list.fileSize = fileSize;
        // Makes the item list present but empty, so a call without packs encodes an empty list
        // rather than an absent one.
        list.items.emplace();
        for (const auto& [asset, root, files] : packs) {
            assets[asset] = *ResPackWriter::write(root, files, 1);
            UnzipLocalResEntry e;
            e.assetPath = asset;
            list.items->push_back(e);
        }
        // Encoded last, once the entries are in. fileSize is written as given and not checked
        // against the packs, which lets a test declare a wrong count.
        assets[UnzipLocalRes::kListAsset] = list.encode();
    }

    UnzipLocalRes::AssetReader reader() {
        return [this](const std::string& path) -> std::optional<Bytes> {
            // Recorded before the lookup, so a request for a missing asset counts as a read too.
            reads.push_back(path);
            auto it = assets.find(path);
            if (it == assets.end()) return std::nullopt;
            return it->second;
        };
    }

    int packReads() const {
        int n = 0;
        // The list is left out because a start may read it just to compare versions; only pack
        // reads show that unpacking was tried.
        for (const auto& r : reads) n += r != UnzipLocalRes::kListAsset;
        return n;
    }

    // Runs the step to its end as the version controller would, frame by frame.
    void run(UnzipLocalRes& unzip, platform::thread::ThreadPool& pool) {
        unzip.startCheckUnzipLocalResource();
        // The queued packs must be done before the first Update, or the few frames below could
        // pass while work is still running.
        pool.waitIdle();
        // Three frames at most, so a start that never reaches state 1 fails the test's checks
        // instead of hanging. OnFinishUnzip is then not called.
        for (int frame = 0; frame < 3 && unzip.unzipState() != 1; ++frame) unzip.Update();
        if (unzip.unzipState() == 1) unzip.OnFinishUnzip();
    }

    fs::path data;
    std::map<std::string, Bytes> assets;
    std::vector<std::string> reads;
    platform::store::MemoryKeyValueStore store;
    Host host;
};

TEST_F(UnzipFixture, FirstStartUnpacksEveryPackAndStoresTheVersion) {
    std::vector<ResPackFile> a, b;
    for (int i = 0; i < 20; ++i) a.push_back({"a" + std::to_string(i) + ".txt", unzipLocalResTestBytesOf("A" + std::to_string(i))});
    for (int i = 0; i < 20; ++i) b.push_back({"b" + std::to_string(i) + ".txt", unzipLocalResTestBytesOf("B" + std::to_string(i))});
    setPacks("1.2.0", 40, {{"Configure/packs/a", "Shared", a}, {"Configure/packs/b", "Shared", b}});
    platform::thread::ThreadPool pool(4);
    UnzipLocalRes unzip(store, reader(), pool, data, host);

    unzip.startCheckUnzipLocalResource();
    EXPECT_EQ(host.message, "首次解压缩本地资源,请稍候...");
    EXPECT_FLOAT_EQ(host.total, 0.1f);
    EXPECT_TRUE(unzip.isStartUnzipData3());
    pool.waitIdle();
    EXPECT_FALSE(store.has(UnzipLocalRes::PP_UnzipLocalRes));  // only OnFinishUnzip stores
    // With all work done, one Update is enough to move the state to 1. The step end and the stored
    // version still wait for OnFinishUnzip, which moves it to 2.
    unzip.Update();
    EXPECT_EQ(unzip.unzipState(), 1);
    EXPECT_FLOAT_EQ(unzip.CurrentProgress(), 1.0f);
    EXPECT_EQ(host.stepEnds, 0);
    unzip.OnFinishUnzip();
    EXPECT_EQ(unzip.unzipState(), 2);
    EXPECT_EQ(host.stepEnds, 1);
    EXPECT_EQ(store.getString(UnzipLocalRes::PP_UnzipLocalRes), "1.2.0");
    EXPECT_EQ(unzip.unzipFileCount(), 40);
    EXPECT_EQ(unzipLocalResTestReadAll(data / "Shared" / "a7.txt"), unzipLocalResTestBytesOf("A7"));
    EXPECT_EQ(unzipLocalResTestReadAll(data / "Shared" / "b19.txt"), unzipLocalResTestBytesOf("B19"));
}

TEST_F(UnzipFixture, StoredVersionDecidesWhetherPacksAreRead) {
    setPacks("1.0.5", 1, {{"Configure/packs/a", "R", {{"f.txt", unzipLocalResTestBytesOf("x")}}}});
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1.0.5", false}, {"1.2", false}, {"2", false}, {"1.0.4", true}, {"0.9.9", true}, {"", true}};
    for (const auto& [stored, unpacks] : cases) {
        store.removeAll();
        if (!stored.empty()) store.setString(UnzipLocalRes::PP_UnzipLocalRes, stored);
        // What the earlier unpack wrote is all there.
        store.setString(UnzipLocalRes::PP_UnzipLocalResFiles, "1 R/f.txt\n");
        fs::create_directories(data / "R");
        // The temporary stream closes at the end of this statement, so the byte is on disk before
        // the start looks at it. With the files in order, the version alone decides the outcome.
        std::ofstream(data / "R" / "f.txt") << "x";
        reads.clear();
        host = Host();
        platform::thread::ThreadPool pool(2);
        UnzipLocalRes unzip(store, reader(), pool, data, host);
        run(unzip, pool);
        EXPECT_EQ(packReads() > 0, unpacks) << stored;
        EXPECT_EQ(host.stepEnds, 1) << stored;
        // A skipped unpack leaves the stored value as it was: "1.2" stays "1.2" and is not lowered
        // to 1.0.5.
        EXPECT_EQ(store.getString(UnzipLocalRes::PP_UnzipLocalRes), unpacks ? "1.0.5" : stored) << stored;
    }
}

// The store says the packs are unpacked, but what they wrote is no longer all there: the
// start notices and unpacks again, with one line.
TEST_F(UnzipFixture, UnpackedFilesThatAreGoneOrCutAreUnpackedAgain) {
    setPacks("1.0.5", 2, {{"Configure/packs/a", "LocalRes", {{"f.txt", unzipLocalResTestBytesOf("xyz")}, {"h.txt", unzipLocalResTestBytesOf("hh")}}}});
    const struct {
        const char* name;
        std::function<void()> damage;
        bool unpacks;
    } cases[] = {
        {"all there", [] {}, false},
        {"folder deleted", [&] { fs::remove_all(data / "LocalRes"); }, true},
        {"file deleted", [&] { fs::remove(data / "LocalRes" / "h.txt"); }, true},
        {"file cut", [&] { fs::resize_file(data / "LocalRes" / "f.txt", 1); }, true},
        {"no record of the files", [&] { store.remove(UnzipLocalRes::PP_UnzipLocalResFiles); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.removeAll();
        fs::remove_all(data / "LocalRes");
        {
            // The first start has its own host, pool and scope, so it is over before the damage is
            // done and its step end is not counted below.
            platform::thread::ThreadPool pool(2);
            Host first;
            UnzipLocalRes unzip(store, reader(), pool, data, first);
            run(unzip, pool);
            // Without a stored version the second start would unpack anyway, and the damage would
            // prove nothing.
            ASSERT_EQ(store.getString(UnzipLocalRes::PP_UnzipLocalRes), "1.0.5");
        }
        c.damage();
        reads.clear();
        // Created after the first start, so only lines logged by the second one are captured.
        platform::LogCapture log;
        platform::thread::ThreadPool pool(2);
        host = Host();
        UnzipLocalRes unzip(store, reader(), pool, data, host);
        run(unzip, pool);
        EXPECT_EQ(packReads() > 0, c.unpacks);
        EXPECT_EQ(host.stepEnds, 1);
        EXPECT_EQ(log.contains("unpacking again"), c.unpacks);
        EXPECT_EQ(unzipLocalResTestReadAll(data / "LocalRes" / "f.txt"), unzipLocalResTestBytesOf("xyz"));
        EXPECT_EQ(unzipLocalResTestReadAll(data / "LocalRes" / "h.txt"), unzipLocalResTestBytesOf("hh"));
    }
}

// The step ends inside the start call itself, with no Update or OnFinishUnzip. The second pass has
// a list with version 3.0 but no items, and even that version is not stored.
TEST_F(UnzipFixture, NoListOrAnEmptyListGoesOnAtOnceAndStoresNothing) {
    for (bool emptyList : {false, true}) {
        assets.clear();
        if (emptyList) setPacks("3.0", 0, {});
        host = Host();
        platform::thread::ThreadPool pool(1);
        UnzipLocalRes unzip(store, reader(), pool, data, host);
        unzip.startCheckUnzipLocalResource();
        EXPECT_EQ(host.stepEnds, 1);
        EXPECT_FALSE(unzip.isStartUnzipData3());
        EXPECT_FALSE(store.has(UnzipLocalRes::PP_UnzipLocalRes));
    }
}

// One bad entry does not stop the rest: ok.txt from the same pack is still written and the state
// still reaches 2. As no version is stored, the next start tries again.
TEST_F(UnzipFixture, FailuresStillEndTheStepButKeepTheVersionUnstored) {
    // A pack with a refused name, and a list entry whose asset is missing.
    std::vector<ResPackFile> files = {{"ok.txt", unzipLocalResTestBytesOf("ok")}, {"../escape.txt", unzipLocalResTestBytesOf("no")}};
    setPacks("1.0", 3, {{"Configure/packs/a", "R", files}});
    UnzipLocalResList list = *UnzipLocalResList::decode(assets[UnzipLocalRes::kListAsset]);
    UnzipLocalResEntry missing;
    missing.assetPath = "Configure/packs/missing";
    list.items->push_back(missing);
    assets[UnzipLocalRes::kListAsset] = list.encode();

    platform::thread::ThreadPool pool(2);
    UnzipLocalRes unzip(store, reader(), pool, data, host);
    run(unzip, pool);
    EXPECT_EQ(unzip.unzipState(), 2);
    EXPECT_EQ(host.stepEnds, 1);
    EXPECT_FALSE(unzip.unzipComplete());
    EXPECT_FALSE(store.has(UnzipLocalRes::PP_UnzipLocalRes));
    EXPECT_EQ(unzipLocalResTestReadAll(data / "R" / "ok.txt"), unzipLocalResTestBytesOf("ok"));
    // "../escape.txt" under root R would land here, directly in the data folder.
    EXPECT_FALSE(fs::exists(data / "escape.txt"));
}

TEST_F(UnzipFixture, FileSizeBelowTheRealCountWaitsForEveryPack) {
    // A list whose FileSize is too small must not end the step while packs still run.
    setPacks("1.0", 1, {{"Configure/packs/a", "R", {{"1.txt", unzipLocalResTestBytesOf("1")}, {"2.txt", unzipLocalResTestBytesOf("2")}}},
                        {"Configure/packs/b", "R", {{"3.txt", unzipLocalResTestBytesOf("3")}}}});
    std::vector<std::function<void()>> queued;
    // This executor only collects the work, so the test chooses when each pack runs and can look
    // at the state between the two.
    UnzipLocalRes unzip(store, reader(), [&](std::function<void()> w) { queued.push_back(std::move(w)); },
                        data, host);
    unzip.startCheckUnzipLocalResource();
    ASSERT_EQ(queued.size(), 2u);
    queued[0]();
    unzip.Update();
    // The first pack wrote 2 files against a declared 1. Progress is held at 1.0 rather than 2.0,
    // and the state stays 0 because the second pack has not run.
    EXPECT_EQ(unzip.unzipFileCount(), 2);
    EXPECT_EQ(unzip.unzipState(), 0);  // one pack still to go
    EXPECT_FLOAT_EQ(unzip.CurrentProgress(), 1.0f);
    queued[1]();
    unzip.Update();
    EXPECT_EQ(unzip.unzipState(), 1);
    unzip.OnFinishUnzip();
    EXPECT_EQ(store.getString(UnzipLocalRes::PP_UnzipLocalRes), "1.0");
}

TEST_F(UnzipFixture, BuiltInPacksUnpackOnTheFirstStartOnly) {
    // The packs the build made from assets/packs/, found as built-in resources.
    tk::test::TestApp app;
    addBuiltinPackRoot(app.resources());
    // Added twice on purpose: the count of 1 below shows that a repeated call leaves no second
    // root.
    addBuiltinPackRoot(app.resources());
    EXPECT_EQ(std::count(app.resources().roots().begin(), app.resources().roots().end(), builtinPackRoot()), 1);
    auto builtin = UnzipLocalRes::fromResources(app.resources());
    // Wraps the real resource reader to record the paths, since packReads counts from reads.
    auto counted = [&](const std::string& path) {
        reads.push_back(path);
        return builtin(path);
    };
    // The store and the app's data folder outlive each pass, so the second start finds the version
    // and files the first one left.
    for (int start = 0; start < 2; ++start) {
        reads.clear();
        host = Host();
        platform::thread::ThreadPool pool(2);
        UnzipLocalRes unzip(store, counted, pool, app.dataFolder(), host);
        run(unzip, pool);
        EXPECT_EQ(host.stepEnds, 1);
        if (start == 0) {
            EXPECT_GT(packReads(), 0);
            EXPECT_TRUE(unzip.unzipComplete());
            EXPECT_GT(unzip.allUnzipFileSize(), 0);
            // For the real packs the count declared in the list must equal the number of files
            // unpacked.
            EXPECT_EQ(unzip.unzipFileCount(), unzip.allUnzipFileSize());
            EXPECT_EQ(unzipLocalResTestReadAll(app.dataFolder() / "LocalRes" / "city_names.txt"),
                      unzipLocalResTestReadAll(fs::path(TK_SOURCE_PACKS) / "names" / "city_names.txt"));
        } else {
            EXPECT_EQ(packReads(), 0);
        }
    }
    // This is the version in the built-in list, so the literal has to change whenever that version
    // does.
    EXPECT_EQ(store.getString(UnzipLocalRes::PP_UnzipLocalRes), "1.1.0");
}

}  // namespace
