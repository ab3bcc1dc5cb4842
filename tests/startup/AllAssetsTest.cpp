/*
 * Exercises loads that answer one id with a list of assets: directly, through the separate
 * all-assets cache, and asynchronously. The fixture writes small files under the test app's data
 * folder, and a row provider turns ids into paths by looking at the file map on each request.
 * Expectations compare asset paths, so a list such as 1/0, 1/1, 1/2 shows both which file was read
 * and how it was split. Asynchronous requests that must read a file are answered during a step of
 * the app, while cached ids and ids without a row are answered inside the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"
#include "support/ResRows.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using namespace com::oru::manager;

// Downloaded files by id; built-in rows for the ids in `builtIn`.
class AllAssetsTest : public ::testing::Test {
protected:
    // ResMgr keeps its settings in statics, so state left by an earlier test is dropped before
    // this test's app, download root and holder nodes go in. A failed ASSERT here keeps the test
    // body from running with a null manager.
    void SetUp() override {
        ResMgr::reset();
        com::oru::core::ClientApp::app.install(&t.app());
        ResourceDef::setDownloadRootPath(t.dataFolder().string());
        ResMgr::maxTaskCount = 64;
        ResMgr::CacheRoot = &t.scene().createRoot("CacheRoot");
        ResMgr::CacheRootActived = &t.scene().createRoot("CacheRootActived");
        owner = &t.scene().createRoot("Owner");
        std::filesystem::create_directories(t.dataFolder() / "assetbundles");
        // The lambda reads the file map when it is called, not when it is installed, so ids
        // written later in a test resolve too. Id 5 gets a row although no file exists, which is a
        // different case from id 6, which gets no row.
        resRows.emplace([this](std::int64_t id) -> std::optional<ResItem> {
            if (id == kBuiltIn) return ResMgr::CreateResItem(id, "templates/test/Thing");
            if (id == kOutside) return ResMgr::CreateResItem(id, "/etc/hostname", ResourcePositionType::AssetBundle);
            if (!files.count(id)) return std::nullopt;
            return ResMgr::CreateResItem(id, ResourceDef::DownloadAssetBundlePath() + std::to_string(id) + ".bytes",
                                         ResourcePositionType::AssetBundle);
        });
        write(1, R"([{"name": "A"}, {"name": "B"}, {"name": "C"}])");
        write(2, R"({"name": "Single"})");
        write(3, "raw bytes");
        write(4, R"([{"name": "A"}, 7])");
        files[5] = "";  // listed, never written: the file is missing
        mgr = ResMgr::Instance();
        ASSERT_NE(mgr, nullptr);
    }
    // Runs before the fixture's members are destroyed, so the manager lets go of its state while
    // the test app and its nodes still exist.
    void TearDown() override {
        ResMgr::reset();
        com::oru::core::ClientApp::app.reset();
    }
    // Replaces any earlier text for the id. The temporary stream closes at the end of its
    // statement, so the text is on disk before the next load.
    void write(std::int64_t id, const std::string& text) {
        files[id] = text;
        std::ofstream(t.dataFolder() / "assetbundles" / (std::to_string(id) + ".bytes")) << text;
    }
    // A missing list and an empty list both come out empty here, so a test that cares about the
    // difference has to check has_value() as well.
    static std::vector<std::string> names(const std::optional<std::vector<std::shared_ptr<const platform::res::Asset>>>& a) {
        std::vector<std::string> out;
        if (a)
            for (const auto& x : *a) out.push_back(x ? x->path() : "<null>");
        return out;
    }

    static constexpr std::int64_t kBuiltIn = 90;
    static constexpr std::int64_t kOutside = 91;
    TestApp t;
    std::map<std::int64_t, std::string> files;
    platform::Node* owner = nullptr;
    ResMgr* mgr = nullptr;
    // Declared after the file map so that it is destroyed first; its lambda reads that map through
    // the fixture pointer.
    std::optional<tk::test::ResRows> resRows;
};

TEST_F(AllAssetsTest, SynchronousLoadsGiveEveryAssetOfTheFile) {
    struct Case {
        std::int64_t id;
        bool found;
        std::vector<std::string> names;
    };
    // The index suffix appears when every array element is a layout. File 4 holds a 7 beside its
    // layout, so the whole file becomes the single asset 4 instead of 4/0 and 4/1.
    const Case cases[] = {
        {1, true, {"1/0", "1/1", "1/2"}},  // an array of layouts: one per element
        {2, true, {"2"}},                  // one layout
        {3, true, {"3"}},                  // bytes
        {4, true, {"4"}},                  // an array that is not all layouts is bytes
        {5, false, {}},                    // listed file missing
        {6, false, {}},                    // no row
        {kBuiltIn, false, {}},             // built-in rows have no all-assets load
        {kOutside, false, {}},             // outside the download folder
    };
    for (const auto& c : cases) {
        auto got = mgr->LoadAllAssets(c.id);
        EXPECT_EQ(got.has_value(), c.found) << c.id;
        EXPECT_EQ(names(got), c.names) << c.id;
        // Without the cache flag or a pin nothing is kept, so every pass of this loop is a fresh
        // load.
        EXPECT_FALSE(mgr->isAllAssetsCached(c.id)) << c.id;
    }
    auto layouts = mgr->LoadAllAssets(1);
    ASSERT_TRUE(layouts);
    EXPECT_EQ((*layouts)[1]->type(), platform::res::AssetType::Template);
    EXPECT_EQ((*mgr->LoadAllAssets(3))[0]->type(), platform::res::AssetType::Text);
}

TEST_F(AllAssetsTest, TheAllAssetsCacheKeepsPinnedAndAskedIdsUntilDropped) {
    auto first = mgr->LoadAllAssets(1, {}, true);
    ASSERT_TRUE(first);
    EXPECT_TRUE(mgr->isAllAssetsCached(1));
    EXPECT_FALSE(mgr->isCached(1)) << "the main cache is a separate map";
    // Changing the file on disk separates the two outcomes: a cached answer returns the very same
    // asset object, a new read could not.
    write(1, R"([{"name": "Changed"}])");
    EXPECT_EQ(mgr->LoadAllAssets(1)->front().get(), first->front().get()) << "served from the cache";

    mgr->AddFixedCacheId(2);
    mgr->LoadAllAssets(2);
    EXPECT_TRUE(mgr->isAllAssetsCached(2)) << "pinned ids are kept without the flag";
    mgr->Clear(2);
    EXPECT_TRUE(mgr->isAllAssetsCached(2));

    // Id 1 was kept by the flag alone, so Clear drops it, unlike the pinned id 2. The next load
    // then sees the rewritten file with its one element.
    mgr->Clear(1);
    EXPECT_FALSE(mgr->isAllAssetsCached(1));
    EXPECT_EQ(names(mgr->LoadAllAssets(1)), std::vector<std::string>{"1/0"}) << "read again after Clear";

    // Puts id 3 into both caches, so that one ClearCaches call can be seen to empty each of them.
    mgr->LoadAllAssets(3, {}, true);
    mgr->Load(3, platform::res::AssetType::Text, {}, true);
    mgr->ClearCaches();
    EXPECT_FALSE(mgr->isAllAssetsCached(3)) << "dropped with its main-cache entry";
    EXPECT_FALSE(mgr->isCached(3));
    EXPECT_TRUE(mgr->isAllAssetsCached(2)) << "pinned";
}

TEST_F(AllAssetsTest, AsynchronousAllAssetsLoadsAnswerEveryRequest) {
    std::map<std::int64_t, std::vector<std::vector<std::string>>> got;
    std::map<std::int64_t, int> empties;
    // The id is captured by value because the callback runs after this lambda has returned; the
    // two maps are captured by reference and outlive the steps below.
    auto record = [&](std::int64_t id) {
        return ResCallback{owner, [&, id](const ResObject& r, const std::any&) {
                               if (r.empty()) ++empties[id];
                               else got[id].push_back(names(r.assets));
                           }};
    };
    const LoadOptions all{.cache = true, .loadAllAssets = true};
    mgr->LoadAsync(1, record(1), all);
    mgr->LoadAsync(1, record(1), all);  // joins the load in flight
    mgr->LoadAsync(5, record(5), all);
    mgr->LoadAsync(6, record(6), all);
    EXPECT_EQ(empties[6], 1) << "no row: answered at once with nothing";
    EXPECT_TRUE(got.empty());
    t.step();
    const std::vector<std::string> abc{"1/0", "1/1", "1/2"};
    // One inner list per request: the joined request gets its own full answer although the file is
    // loaded once.
    EXPECT_EQ(got[1], (std::vector<std::vector<std::string>>{abc, abc}));
    EXPECT_EQ(empties[5], 1) << "a missing file answers with nothing";
    EXPECT_TRUE(mgr->isAllAssetsCached(1));
    EXPECT_EQ(mgr->Count(), 0);

    mgr->LoadAsync(1, record(1), all);
    EXPECT_EQ(got[1].size(), 3u) << "a cached all-assets id answers before returning";

    std::vector<ResObject> single;
    mgr->LoadAsync(2, ResCallback{owner, [&](const ResObject& r, const std::any&) { single.push_back(r); }},
                   LoadOptions{.cache = true, .loadAllAssets = true});
    t.step();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_FALSE(single[0].copy) << "all-assets loads hand back the layouts themselves";
    EXPECT_EQ(names(single[0].assets), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace tk::test
