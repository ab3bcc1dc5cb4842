/*
 * Covers resource ids and paths, the path map, the loading manager and the object pools. An id is
 * a type's base number plus smaller parts, and ResMgr uses it as the key for caching, joining and
 * pinning. Loads beyond the task limit wait in a queue ordered by priority, and callbacks arrive
 * as the tests step the app, or at once when the answer is cached. Template loads produce a node
 * copy that waits under a holder, while the pools keep a fixed number of copies that are taken out
 * and given back. Much of this state is static, so the ResMgr fixture sets it up again for each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Node.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/ResPathMgr.h"
#include "startup/ResourceDef.h"
#include "support/TestApp.h"
#include "support/ResRows.h"

namespace tk::test {
namespace {

using namespace com::oru::manager;
using platform::res::AssetType;

TEST(ResourceDef, IdsAndTypes) {
    struct Case {
        ResourceType type;
        std::vector<int> id;
        std::int64_t expected;
    };
    // For textures the first part is multiplied by 10000 and the second by 1000: {10120, 1, 2}
    // gives 101200000 + 1000 + 2 = 101201002 on top of the base. The third part counts when there
    // are exactly three, so a fourth one brings the result back to 101201000. Types without an id
    // rule give 0.
    const Case cases[] = {
        {ResourceType::ScenePrefab, {5}, 1000000000000000005LL},
        {ResourceType::GeneralConfig, {10120}, 1100000000000010120LL},
        {ResourceType::GeneralSound, {7}, 9000000000000000007LL},
        {ResourceType::GeneralTexture, {10120, 1}, 3000000000101201000LL},
        {ResourceType::GeneralTexture, {10120, 1, 2}, 3000000000101201002LL},
        {ResourceType::GeneralTexture, {10120, 1, 2, 9}, 3000000000101201000LL},
        {ResourceType::UIScenePrefab, {50101}, 0},
        {ResourceType::None, {1}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ResourceDef::GetResourceID(c.type, c.id), c.expected) << c.expected;
    // A texture id needs at least two parts; a shorter list throws instead of yielding a partial
    // id.
    EXPECT_THROW(ResourceDef::GetResourceID(ResourceType::GeneralTexture, std::vector<int>{1}), std::out_of_range);

    // The reverse direction: 3100000000000040180 is the component prefab base plus 40180. Numbers
    // under an unknown base, too small or negative give None.
    EXPECT_EQ(ResourceDef::GetResourceType(3100000000000040180LL), ResourceType::UIComponentPrefab);
    EXPECT_EQ(ResourceDef::GetResourceType(2100000000000000001LL), ResourceType::None);
    EXPECT_EQ(ResourceDef::GetResourceType(99), ResourceType::None);
    EXPECT_EQ(ResourceDef::GetResourceType(-1000000000000000005LL), ResourceType::None);
    EXPECT_EQ(ResourceDef::GetResourceType(2000000000000000001LL), ResourceType::GeneralPrefab);

    ResourceDef::setDownloadRootPath("/data");
    EXPECT_EQ(ResourceDef::GetResourcePath(ResourcePositionType::AssetBundle, 2000000000000000001LL),
              "/data/assetbundles/2000000000000000001");
    EXPECT_EQ(ResourceDef::GetResourcePath(ResourcePositionType::Resources, 5), "Res/5");
    // A position type outside the known values yields no path at all, which callers can tell from
    // an empty one.
    EXPECT_FALSE(ResourceDef::GetResourcePath(static_cast<ResourcePositionType>(9), 5));
}

// The map belongs to a singleton. It is reset first so that the file written here is read, and
// again at the end so that its entry does not leak into other tests.
TEST(ResPathMgr, MapsListedPathsOnly) {
    TestApp t;
    ResPathMgr::reset();
    t.writeAsset("__ResPathMap.json", R"({"Look/a": "Look/b"})");
    EXPECT_EQ(ResPathMgr::Instance().GetResPath(t.resources(), "Look/a"), "Look/b");
    EXPECT_EQ(ResPathMgr::Instance().GetResPath(t.resources(), "Look/c"), "Look/c");
    ResPathMgr::reset();
}

class ResMgrTest : public ::testing::Test {
protected:
    // The limit is set again each time because one test lowers it to 1. The holders are new nodes
    // of this test's app, so the static pointers must be renewed before loads place copies under
    // them.
    void SetUp() override {
        ResMgr::reset();
        com::oru::core::ClientApp::app.install(&t.app());
        ResourceDef::setDownloadRootPath(t.dataFolder().string());
        ResMgr::maxTaskCount = 64;
        holder = &t.scene().createRoot("CacheRoot");
        ResMgr::CacheRoot = holder;
        activeHolder = &t.scene().createRoot("CacheRootActived");
        ResMgr::CacheRootActived = activeHolder;
        owner = &t.scene().createRoot("Owner");
        mgr = ResMgr::Instance();
        ASSERT_NE(mgr, nullptr);
        t.writeAsset("templates/test/Thing.json", R"({"name": "Thing"})");
        t.writeAsset("json/Note.txt", "note");
    }
    void TearDown() override {
        ResMgr::reset();
        com::oru::core::ClientApp::app.reset();
    }
    // The callback writes through the references it was given, so the vectors must outlive the
    // load. The extra value is read with any_cast to int, which throws for any other type, so
    // tests using this pass ints.
    ResCallback record(std::vector<ResObject>& out, std::vector<int>* extras = nullptr) {
        return ResCallback{owner, [&out, extras](const ResObject& r, const std::any& extra) {
                               out.push_back(r);
                               if (extras && extra.has_value()) extras->push_back(std::any_cast<int>(extra));
                           }};
    }

    TestApp t;
    platform::Node* holder = nullptr;
    platform::Node* activeHolder = nullptr;
    platform::Node* owner = nullptr;
    ResMgr* mgr = nullptr;
};

TEST_F(ResMgrTest, AnIdResolvesToItsDownloadedFile) {
    const std::int64_t id = 2000000000000000001LL;
    DownloadedBundles bundles;
    ResMgr::items.install(&bundles);
    // Restores the item source on every way out, including a failed ASSERT, which returns early.
    // Being declared after the bundles object, it is destroyed first, so the manager never points
    // at a dead source.
    struct Undo {
        ~Undo() { ResMgr::items.reset(); }
    } undo;
    // The same id is asked for before and after its file is written: a row exists exactly when the
    // downloaded file does.
    EXPECT_FALSE(ResMgr::GetItem(id));
    std::filesystem::create_directories(t.dataFolder() / "assetbundles");
    std::ofstream(t.dataFolder() / "assetbundles" / (std::to_string(id) + ".bytes")) << R"({"name": "Role"})";
    auto item = ResMgr::GetItem(id);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->positionType, ResourcePositionType::AssetBundle);
    EXPECT_TRUE(item->path.ends_with("/assetbundles/2000000000000000001.bytes")) << item->path;

    std::vector<ResObject> got;
    mgr->LoadAsync(id, record(got), LoadOptions{.cache = true});
    EXPECT_TRUE(got.empty()) << "answered on a later frame";
    t.step();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].copy);
    EXPECT_EQ(got[0].copy->name(), "Role");
    EXPECT_EQ(got[0].copy->parent(), activeHolder) << "role models wait under the active holder";

    got.clear();
    mgr->LoadAsync(id, record(got));
    ASSERT_EQ(got.size(), 1u) << "a cached id answers at once";
    // The synchronous load returns the same node as the callback got, so a cached id has one
    // shared copy and not one for each request.
    EXPECT_EQ(got[0].copy.get(), mgr->Load(id, AssetType::Template).copy.get());
}

TEST_F(ResMgrTest, AtMostSixtyFourLoadsRunAtOnceAndPriorityTenSkipsTheQueue) {
    std::vector<ResObject> got;
    // Each request has its own id, because equal ids would join into one load. Of 70, 64 start and
    // 6 wait.
    for (int i = 0; i < 70; ++i)
        mgr->LoadAsync(ResMgr::CreateResItem(i + 1, "test/Thing"), record(got));
    EXPECT_EQ(mgr->inFlight(), 64);
    EXPECT_EQ(mgr->queued(), 6);
    // Priority 10 starts although the limit is reached, giving 65 in flight, while 9 still queues
    // as the seventh waiting load. All 72 requests are answered in the end.
    mgr->LoadAsync(ResMgr::CreateResItem(500, "test/Thing"), record(got), LoadOptions{.priority = 10});
    EXPECT_EQ(mgr->inFlight(), 65);
    mgr->LoadAsync(ResMgr::CreateResItem(501, "test/Thing"), record(got), LoadOptions{.priority = 9});
    EXPECT_EQ(mgr->queued(), 7);
    t.step();
    t.step();
    t.step();
    EXPECT_EQ(got.size(), 72u);
    EXPECT_EQ(mgr->Count(), 0);
}

TEST_F(ResMgrTest, QueueStartsTheHighestPriorityFirst) {
    // With a single slot the loads finish one after another, so the order of the callbacks is the
    // order in which they were started.
    ResMgr::maxTaskCount = 1;
    std::vector<int> order;
    auto tag = [&](int n) {
        return ResCallback{owner, [&order, n](const ResObject&, const std::any&) { order.push_back(n); }};
    };
    // Takes the free slot at once, whatever its priority. The other three queue up with priorities
    // 0, 9 and 5 and then start as 3, 4, 2.
    mgr->LoadAsync(ResMgr::CreateResItem(1, "json/Note", ResourcePositionType::Resources), tag(1),
                   LoadOptions{.type = AssetType::Text});
    for (auto [id, prio] : {std::pair{2, 0}, {3, 9}, {4, 5}})
        mgr->LoadAsync(ResMgr::CreateResItem(id, "json/Note"), tag(id), LoadOptions{.type = AssetType::Text, .priority = prio});
    for (int i = 0; i < 8; ++i) t.step();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 2}));
}

TEST_F(ResMgrTest, MissingResourcesCallBackWithNothing) {
    tk::test::ResRows noRows([](std::int64_t) { return std::optional<ResItem>{}; });
    std::vector<ResObject> got;
    // Four ways to find nothing: no such template, no row, no downloaded file, and a path outside
    // the download folder. Each still calls back, so a requester is never left waiting.
    mgr->LoadAsync(ResMgr::CreateResItem(1, "test/Nothing"), record(got), LoadOptions{.cache = true});
    mgr->LoadAsync(std::int64_t{2}, record(got));  // no row at all
    mgr->LoadAsync(ResMgr::CreateResItem(3, (t.dataFolder() / "missing.bytes").string(), ResourcePositionType::AssetBundle),
                   record(got));
    mgr->LoadAsync(ResMgr::CreateResItem(4, "/etc/hostname", ResourcePositionType::AssetBundle), record(got));
    for (int i = 0; i < 3; ++i) t.step();
    ASSERT_EQ(got.size(), 4u);
    for (const auto& r : got) EXPECT_TRUE(r.empty());
    got.clear();
    // The first request for id 1 asked for caching, and that holds for an empty result too, so the
    // answer comes without a step.
    mgr->LoadAsync(ResMgr::CreateResItem(1, "test/Nothing"), record(got));
    EXPECT_EQ(got.size(), 1u) << "a cached nothing answers at once";
}

TEST_F(ResMgrTest, JoinedRequestsShareOneLoadAndTheFirstExtra) {
    std::vector<ResObject> got;
    std::vector<int> extras;
    auto item = ResMgr::CreateResItem(9, "test/Thing");
    mgr->LoadAsync(item, record(got, &extras), LoadOptions{.extra = 1});
    // Joins the load already running for id 9. Its own extra, 2, is dropped and both callbacks
    // receive the first request's 1.
    mgr->LoadAsync(item, record(got, &extras), LoadOptions{.extra = 2});
    EXPECT_EQ(mgr->inFlight(), 1);
    t.step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(extras, (std::vector<int>{1, 1}));
}

TEST_F(ResMgrTest, ClearCancelsALoadAndSkipsGoneOwners) {
    std::vector<ResObject> got;
    mgr->LoadAsync(ResMgr::CreateResItem(9, "test/Thing"), record(got));
    // The load has not been answered yet, so clearing its id cancels the callback as well as any
    // cached result.
    mgr->Clear(9);
    platform::Node& shortLived = t.scene().createRoot("ShortLived");
    mgr->LoadAsync(ResMgr::CreateResItem(10, "test/Thing"),
                   ResCallback{&shortLived, [&](const ResObject& r, const std::any&) { got.push_back(r); }});
    // The load itself goes on, but its callback is tied to this node and is skipped once the node
    // is gone.
    shortLived.destroyNow();
    for (int i = 0; i < 3; ++i) t.step();
    EXPECT_TRUE(got.empty());
}

TEST_F(ResMgrTest, HooksSeeEachFreshCopyAndTheQueueRunningDry) {
    std::vector<std::pair<std::string, ResourceType>> prepared;
    int dry = 0;
    const auto preparing = ResMgr::onPrepareResObj.add(
        [&](platform::Node& copy, ResourceType type) { prepared.emplace_back(copy.name(), type); });
    const auto drying = ResMgr::onloadedTask.add([&] { ++dry; });
    std::vector<ResObject> got;
    // The base number marks this id as a GeneralPrefab, and that is the type the prepare hook is
    // expected to receive.
    const std::int64_t model = 2000000000000000005LL;
    mgr->LoadAsync(ResMgr::CreateResItem(model, "test/Thing"), record(got), LoadOptions{.cache = true});
    mgr->LoadAsync(ResMgr::CreateResItem(6, "json/Note"), record(got), LoadOptions{.type = AssetType::Text});
    EXPECT_EQ(dry, 0) << "two loads in flight";
    t.step();
    ASSERT_EQ(got.size(), 2u);
    // Both loads finish in the same step, yet the hook fires once, when nothing is left, rather
    // than once per load.
    EXPECT_EQ(dry, 1);
    EXPECT_EQ(prepared, (std::vector<std::pair<std::string, ResourceType>>{{"Thing", ResourceType::GeneralPrefab}}))
        << "only templates are copied";
    mgr->LoadAsync(ResMgr::CreateResItem(model, "test/Thing"), record(got));
    EXPECT_EQ(prepared.size(), 1u) << "a cached copy is not prepared again";
}

TEST_F(ResMgrTest, PinnedIdsStayCachedThroughClear) {
    mgr->AddFixedCacheId(7);
    // Loaded without asking for caching; the pin alone keeps the entry, and neither Clear nor
    // ClearCaches removes it.
    auto kept = mgr->Load(ResMgr::CreateResItem(7, "test/Thing"), AssetType::Template);
    ASSERT_TRUE(kept.copy);
    mgr->Clear(7);
    mgr->ClearCaches();
    EXPECT_TRUE(mgr->isCached(7));
    auto temp = mgr->Load(ResMgr::CreateResItem(8, "test/Thing"), AssetType::Template);
    mgr->ClearCaches();
    // The copy handle turns empty when its node is destroyed, so stepping the app first lets the
    // destruction take effect.
    t.step();
    EXPECT_FALSE(temp.copy) << "an unpinned copy still under the holder is destroyed";
    EXPECT_TRUE(kept.copy);

    // A copy made before its id was pinned stays through the clear, and goes with its entry
    // once the id is unpinned and cleared.
    auto late = mgr->Load(ResMgr::CreateResItem(11, "test/Thing"), AssetType::Template);
    ASSERT_TRUE(late.copy);
    mgr->AddFixedCacheId(11);
    mgr->ClearCaches();
    t.step();
    EXPECT_TRUE(late.copy);
    // The pin has to go first, since Clear passes over a pinned id.
    mgr->RemoveFixedCacheId(11);
    mgr->Clear(11);
    t.step();
    EXPECT_FALSE(late.copy);
}

}  // namespace
}  // namespace tk::test

#include "startup/PoolManager.h"

namespace tk::test {
namespace {

// Pool tests run on a fresh app with two templates of different names, so the name of a copy tells
// which template it was made from.
class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        com::oru::core::ClientApp::app.install(&t.app());
        t.writeAsset("templates/test/Bar.json", R"({"name": "Bar"})");
        t.writeAsset("templates/test/Other.json", R"({"name": "Other"})");
        pools = PoolManager::Instance();
        ASSERT_NE(pools, nullptr);
    }
    void TearDown() override { com::oru::core::ClientApp::app.reset(); }
    TestApp t;
    PoolManager* pools = nullptr;
};

TEST_F(Pools, PushOnceRepairDeadCopiesWithTheFirstTemplate) {
    auto bar = t.resources().loadTemplate("test/Bar");
    pools->Push(1011, bar, 24);
    // The size is the number of copies the pool should hold, not the number to add, so pushing
    // again leaves 24 rather than 48.
    pools->Push(1011, bar, 24);
    EXPECT_EQ(pools->pool(1011)->objs.size(), 24u);
    // Waiting copies hang under one inactive node, which keeps them out of the running scene.
    EXPECT_EQ(pools->cache()->childCount(), 24u);
    EXPECT_FALSE(pools->cache()->activeSelf());

    pools->pool(1011)->objs[0].o->destroyNow();
    // The pool drops the dead entry and appends a replacement at the back. It uses the template
    // from the first Push, so the new copy is called Bar although Other was passed.
    pools->Push(1011, t.resources().loadTemplate("test/Other"), 24);
    ASSERT_EQ(pools->pool(1011)->objs.size(), 24u);
    EXPECT_EQ(pools->pool(1011)->objs.back().o->name(), "Bar");
}

TEST_F(Pools, PopFreeAndForeignObjects) {
    auto bar = t.resources().loadTemplate("test/Bar");
    pools->Push(1011, bar, 1);
    pools->Push(1012, bar, 1);
    platform::Node* a = pools->Pop(1011);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pools->Pop(1011), nullptr) << "exhausted";
    // Giving the node back makes it available again; the next Pop returns the same node, not a new
    // copy.
    pools->Free(1011, a);
    EXPECT_EQ(pools->Pop(1011), a);

    platform::Node* b = pools->Pop(1012);
    pools->Free(1011, b);  // wrong pool: destroyed
    t.step();
    // The entry in the node's real pool stays marked as taken, and its handle is empty because the
    // node is gone.
    EXPECT_TRUE(pools->pool(1012)->objs[0].active);
    EXPECT_FALSE(pools->pool(1012)->objs[0].o);

    platform::Node& parent = t.scene().createRoot("Parent");
    parent.setLayer(9);
    pools->Free(1011, a);
    // Takes the free copy from the pool, puts it under the parent and gives it the parent's layer,
    // here 9.
    platform::Node* placed = PoolManager::Instantiate(1011, &parent);
    ASSERT_EQ(placed, a);
    EXPECT_EQ(placed->parent(), &parent);
    EXPECT_EQ(placed->layer(), 9);
    EXPECT_EQ(PoolManager::Instantiate(1011, nullptr), nullptr);
}

TEST_F(Pools, ACopyReturnsItselfAtOnceOrAfterItsDelay) {
    using com::oru::manager::SimplePoolObject;
    pools->Push(1031, t.resources().loadTemplate("test/Bar"), 1);
    platform::Node& parent = t.scene().createRoot("Parent");
    platform::Node* label = PoolManager::Instantiate(1031, &parent);
    ASSERT_NE(label, nullptr);
    // Lets the copy return to pool 1031 by itself after half a second: at 0.4 it is still out, at
    // 0.6 it is back in the cache.
    SimplePoolObject& self = SimplePoolObject::Add(*label, 1031, 0.5f);
    t.advance(0.4);
    EXPECT_EQ(label->parent(), &parent) << "still out";
    t.advance(0.2);
    EXPECT_EQ(label->parent(), pools->cache());
    EXPECT_FALSE(pools->pool(1031)->objs[0].active);

    ASSERT_EQ(PoolManager::Instantiate(1031, &parent), label);
    // The reference is still good because returning to the pool moves the node and does not
    // destroy it. This call takes effect without advancing time.
    self.Free();
    EXPECT_EQ(label->parent(), pools->cache()) << "no delay: back at once";
}

}  // namespace
}  // namespace tk::test
