/*
 * Checks how the component and screen prefab managers obtain their tables and turn rows into
 * templates. Tables are built in code, encoded with the protocol codec, and placed either among
 * the built-in assets or in the download folder, where a usable download takes precedence. A
 * synchronous lookup goes from id to row to path to template, and a template cached under the id
 * cuts that path short. Asynchronous loads pass through ResMgr and are answered on a later frame
 * unless the template is cached. Both managers are singletons, so the fixture resets them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "data/tables/DataSources.h"
#include "protocol/Codec.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResMgr.h"
#include "platform/core/Node.h"
#include "startup/ResPathMgr.h"
#include "startup/ScenePrefabManager.h"
#include "protocol/rules/ScreenIds.h"
#include "support/TestApp.h"

#include <algorithm>

namespace tk::test {
namespace {

using namespace com::oru::data;

// Encodes the rows as a component table. The string is built from an iterator pair, so its length
// comes from the byte count and zero bytes inside the data do not cut it short.
std::string table(std::initializer_list<std::pair<int, const char*>> rows) {
    ComponentPrefabItemList list;
    auto items = std::make_shared<std::vector<std::shared_ptr<ComponentPrefabItem>>>();
    for (auto [id, path] : rows) {
        auto row = std::make_shared<ComponentPrefabItem>();
        row->setId(id);
        row->setPath(path);
        items->push_back(row);
    }
    list.setItems(items);
    auto e = protocol::encode(list);
    return {e.bytes.begin(), e.bytes.end()};
}

class PrefabTables : public ::testing::Test {
protected:
    // The managers are emptied first so that a lookup has to read the table written below rather
    // than find rows from an earlier test. The two template names differ so that a test can tell
    // which row produced a result.
    void SetUp() override {
        com::oru::manager::ResPathMgr::reset();
        ComponentPrefabManager::Instance().reset();
        ScenePrefabManager::Instance().reset();
        com::oru::core::ClientApp::app.install(&t.app());
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        t.writeAsset("templates/test/Panel.json", R"({"name": "Panel"})");
        t.writeAsset("templates/test/Other.json", R"({"name": "Other"})");
        t.writeAsset("Configure/thrift/ComponentPrefabItemList.bytes", table({{40180, "test/Panel"}, {100000, "test/Other"}}));
    }
    // The singletons outlive the fixture, so they drop their rows and templates here, while the
    // test app still exists.
    void TearDown() override {
        ComponentPrefabManager::Instance().reset();
        ScenePrefabManager::Instance().reset();
        com::oru::core::ClientApp::app.reset();
        com::oru::manager::DataSources::Instance().reset();
    }
    TestApp t;
};

TEST_F(PrefabTables, LookupLoadsTheTableFirstAndReviewIdsShareRows) {
    auto& m = ComponentPrefabManager::Instance();
    EXPECT_FALSE(m.isLoaded());
    // No LoadData call comes before this: the lookup itself brings the table in.
    ASSERT_TRUE(m.GetItem(40180));
    EXPECT_EQ(m.GetLoadPath(40180), "test/Panel");
    EXPECT_EQ(m.GetLoadPath(1), "");
    auto base = m.LoadPrefab(40180);
    ASSERT_TRUE(base);
    // 140180 is reduced by 100000 to 40180, so both ids end at the same template object, not
    // merely at equal ones.
    EXPECT_EQ(m.LoadPrefab(140180), base);
    ASSERT_TRUE(m.LoadPrefab(100000)) << "100000 itself is not reduced";
    EXPECT_EQ(m.LoadPrefab(100000)->root()["name"], "Other");
    EXPECT_FALSE(m.LoadPrefab(12345));
}

TEST_F(PrefabTables, CachedTemplatesWinWithoutLoading) {
    auto& m = ComponentPrefabManager::Instance();
    auto cached = t.resources().loadTemplate("test/Other");
    // The table maps 40180 to the Panel layout, so getting Other back proves that the cache
    // answered and not the table.
    m.Cache(40180, cached);
    m.Cache(40180, t.resources().loadTemplate("test/Panel"));  // first one stays
    EXPECT_EQ(m.LoadPrefab(40180), cached);
    EXPECT_EQ(m.LoadPrefab(140180), cached);
}

TEST_F(PrefabTables, DamagedDownloadedTableFallsBackToTheBuiltInOne) {
    auto& m = ComponentPrefabManager::Instance();
    // The downloaded table holds row 7 and lacks 40180, the built-in one the reverse, so these two
    // ids show which table is in use.
    std::string good = table({{7, "test/Other"}});
    t.files().makeFolder("Configure/thrift");
    t.files().write("Configure/thrift/ComponentPrefabItemList.bytes", std::vector<std::uint8_t>(good.begin(), good.end()));
    ASSERT_TRUE(m.LoadData());
    EXPECT_TRUE(m.GetItem(7));
    EXPECT_FALSE(m.GetItem(40180));
    // Dropping the last three bytes leaves a table that cannot be decoded. LoadData still succeeds
    // by taking the built-in table, and it replaces the rows instead of merging them, so row 7
    // disappears.
    t.files().write("Configure/thrift/ComponentPrefabItemList.bytes",
                    std::vector<std::uint8_t>(good.begin(), good.end() - 3));
    ASSERT_TRUE(m.LoadData());
    EXPECT_TRUE(m.GetItem(40180));
    EXPECT_FALSE(m.GetItem(7));
}

// A downloaded screen table that would strand the client (a row of the login road missing, a
// template path the resources refuse) gives way to the built-in one.
TEST_F(PrefabTables, DownloadedScreenTablesThatCannotServeAreRefused) {
    auto screenTable = [](const std::vector<std::pair<int, std::string>>& rows) {
        ScenePrefabItemList list;
        auto items = std::make_shared<std::vector<std::shared_ptr<ScenePrefabItem>>>();
        for (const auto& [id, path] : rows) {
            auto row = std::make_shared<ScenePrefabItem>();
            row->setId(id);
            row->setPath(path);
            items->push_back(row);
        }
        list.setItems(items);
        return protocol::encode(list).bytes;
    };
    // A complete set of the screens the client needs, all on one valid path, so that each case
    // below differs from an acceptable table in a single respect.
    std::vector<std::pair<int, std::string>> road;
    for (int id : {screens::kLoading, screens::kDialogHost, screens::kLogin, screens::kServerList, screens::kPlayerList,
                   screens::kCreatePlayer, screens::kConquerMap})
        road.emplace_back(id, "test/Panel");
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> rows;
        bool taken;
    };
    // Works on a copy of the full set, which leaves the shared rows untouched for the next case.
    auto with = [&](std::pair<int, std::string> extra) {
        auto rows = road;
        rows.push_back(std::move(extra));
        return rows;
    };
    auto without = [&](int id) {
        auto rows = road;
        rows.erase(std::remove_if(rows.begin(), rows.end(), [id](const auto& r) { return r.first == id; }), rows.end());
        return rows;
    };
    const std::vector<Case> cases = {
        {"every road row, one more screen", with({60999, "test/Other"}), true},
        {"the main screen missing", without(screens::kConquerMap), false},
        {"the loading overlay missing", without(screens::kLoading), false},
        {"an absolute path", with({60999, "/etc/passwd"}), false},
        {"a path climbing out", with({60999, "../../secrets"}), false},
    };
    auto& s = ScenePrefabManager::Instance();
    t.files().makeFolder("Configure/thrift");
    for (const auto& c : cases) {
        // Clears the rows taken in the previous case, so an accepted table cannot make a later
        // refused one look present.
        s.reset();
        t.files().write("Configure/thrift/ScenePrefabItemList.bytes", screenTable(c.rows));
        ASSERT_TRUE(s.LoadData()) << c.name;
        // Where a case carries row 60999, finding it means that the download was accepted; a
        // refused path rejects the whole table, not just its own row.
        EXPECT_EQ(s.GetItem(60999) != nullptr, c.taken) << c.name;
        EXPECT_TRUE(s.GetItem(screens::kConquerMap)) << c.name << ": the client keeps its main screen";
    }
}

TEST_F(PrefabTables, ScreenRowTemplateUsesTheRowsOwnId) {
    auto& s = ScenePrefabManager::Instance();
    ScenePrefabItem row;
    row.setId(150101);
    row.setPath("test/Panel");
    auto cached = t.resources().loadTemplate("test/Other");
    // The template is cached under 50101, the number 150101 would reduce to. Getting Panel for the
    // first row shows that its own path was used, and changing the id to 50101 then finds the
    // cached one.
    s.Cache(50101, cached);
    EXPECT_EQ(s.LoadPrefab(row)->root()["name"], "Panel") << "the row's id is not reduced";
    row.setId(50101);
    EXPECT_EQ(s.LoadPrefab(row), cached);
}

TEST_F(PrefabTables, AsynchronousLoadsGoThroughTheResourceManagerUnderTheTablesIds) {
    using com::oru::manager::ResMgr;
    // The fixture does not touch ResMgr, so this test resets it at both ends to start without
    // loads in flight and leave none behind.
    ResMgr::reset();
    ResMgr* mgr = ResMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    auto& screens = ScenePrefabManager::Instance();
    auto& panels = ComponentPrefabManager::Instance();
    platform::Node& owner = t.scene().createRoot("Owner");

    auto row = std::make_shared<ScenePrefabItem>();
    row->setId(50101);
    row->setPath("test/Panel");
    // Sets the rows directly, so no screen table file is needed here.
    screens.setRows({row});
    std::vector<std::string> got;
    std::vector<std::int32_t> done;
    // The first callback receives the template, the row and a continuation. Calling the
    // continuation with the row's id is what leads to the second callback, which records 50101.
    screens.LoadPrefabAsync(row, &owner,
                            [&](const PrefabTemplate& tmpl, const ScenePrefabManager::Row& r,
                                const ScenePrefabManager::OnLoadedScene& next) {
                                got.push_back(tmpl ? tmpl->root()["name"].get<std::string>() : "none");
                                if (r && next) next(r->Id());
                            },
                            [&](std::int32_t id) { done.push_back(id); });
    EXPECT_TRUE(got.empty()) << "answered on a later frame";
    EXPECT_EQ(mgr->inFlight(), 1);
    t.step();
    EXPECT_EQ(got, std::vector<std::string>{"Panel"});
    EXPECT_EQ(done, std::vector<std::int32_t>{50101});
    // ResMgr knows the screen under the table's base number plus the row id, so that sum is the
    // key to ask for.
    EXPECT_FALSE(mgr->isCached(com::oru::manager::ResourceDef::RID_UIScenePrefab + 50101)) << "nothing kept";

    // A component whose parent is gone by the time its template comes gets no call.
    platform::Node& parent = t.scene().createRoot("Parent");
    int calls = 0;
    auto panel = panels.GetItem(40180);
    ASSERT_TRUE(panel);
    panels.LoadPrefabAsync(parent, panel,
                           [&](platform::Node&, const PrefabTemplate&, const ComponentPrefabManager::Row&,
                               const ComponentPrefabManager::OnLoadComponent&) { ++calls; });
    // The parent goes after the request and before the step that would deliver the template.
    parent.destroyNow();
    t.step();
    EXPECT_EQ(calls, 0);
    // A cached template is handed over at once.
    panels.Cache(40180, t.resources().loadTemplate("test/Other"));
    platform::Node& again = t.scene().createRoot("Again");
    // There is no step after this call, and the count was still 0 before it, so the single call
    // must have come from inside LoadPrefabAsync.
    panels.LoadPrefabAsync(again, panel,
                           [&](platform::Node& p, const PrefabTemplate& tmpl, const ComponentPrefabManager::Row&,
                               const ComponentPrefabManager::OnLoadComponent&) {
                               EXPECT_EQ(&p, &again);
                               EXPECT_EQ(tmpl->root()["name"], "Other");
                               ++calls;
                           });
    EXPECT_EQ(calls, 1);
    ResMgr::reset();
}

}  // namespace
}  // namespace tk::test
