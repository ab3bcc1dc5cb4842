#include <gtest/gtest.h>

#include "data/tables/DataSources.h"
#include "protocol/Codec.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResPathMgr.h"
#include "startup/ScenePrefabManager.h"
#include "support/TestApp.h"

namespace tk::test {
namespace {

using namespace com::oru::data;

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
    void SetUp() override {
        com::oru::manager::ResPathMgr::reset();
        ComponentPrefabManager::Instance().reset();
        ScenePrefabManager::Instance().reset();
        com::oru::core::setClientApp(&t.app());
        com::oru::manager::DataSources::Instance().install(t.app(), nullptr);
        t.writeAsset("templates/test/Panel.json", R"({"name": "Panel"})");
        t.writeAsset("templates/test/Other.json", R"({"name": "Other"})");
        t.writeAsset("Configure/thrift/ComponentPrefabItemList.bytes", table({{40180, "test/Panel"}, {100000, "test/Other"}}));
    }
    void TearDown() override {
        ComponentPrefabManager::Instance().reset();
        ScenePrefabManager::Instance().reset();
        com::oru::core::setClientApp(nullptr);
        com::oru::manager::DataSources::Instance().reset();
    }
    TestApp t;
};

TEST_F(PrefabTables, LookupLoadsTheTableFirstAndReviewIdsShareRows) {
    auto& m = ComponentPrefabManager::Instance();
    EXPECT_FALSE(m.isLoaded());
    ASSERT_TRUE(m.GetItem(40180));
    EXPECT_EQ(m.GetLoadPath(40180), "test/Panel");
    EXPECT_EQ(m.GetLoadPath(1), "");
    auto base = m.LoadPrefab(40180);
    ASSERT_TRUE(base);
    EXPECT_EQ(m.LoadPrefab(140180), base);
    ASSERT_TRUE(m.LoadPrefab(100000)) << "100000 itself is not reduced";
    EXPECT_EQ(m.LoadPrefab(100000)->root()["name"], "Other");
    EXPECT_FALSE(m.LoadPrefab(12345));
}

TEST_F(PrefabTables, CachedTemplatesWinWithoutLoading) {
    auto& m = ComponentPrefabManager::Instance();
    auto cached = t.resources().loadTemplate("test/Other");
    m.Cache(40180, cached);
    m.Cache(40180, t.resources().loadTemplate("test/Panel"));  // first one stays
    EXPECT_EQ(m.LoadPrefab(40180), cached);
    EXPECT_EQ(m.LoadPrefab(140180), cached);
}

TEST_F(PrefabTables, DamagedDownloadedTableFallsBackToTheBuiltInOne) {
    auto& m = ComponentPrefabManager::Instance();
    std::string good = table({{7, "test/Other"}});
    t.files().makeFolder("Configure/thrift");
    t.files().write("Configure/thrift/ComponentPrefabItemList.bytes", std::vector<std::uint8_t>(good.begin(), good.end()));
    ASSERT_TRUE(m.LoadData());
    EXPECT_TRUE(m.GetItem(7));
    EXPECT_FALSE(m.GetItem(40180));
    t.files().write("Configure/thrift/ComponentPrefabItemList.bytes",
                    std::vector<std::uint8_t>(good.begin(), good.end() - 3));
    ASSERT_TRUE(m.LoadData());
    EXPECT_TRUE(m.GetItem(40180));
    EXPECT_FALSE(m.GetItem(7));
}

TEST_F(PrefabTables, ScreenRowTemplateUsesTheRowsOwnId) {
    auto& s = ScenePrefabManager::Instance();
    ScenePrefabItem row;
    row.setId(150101);
    row.setPath("test/Panel");
    auto cached = t.resources().loadTemplate("test/Other");
    s.Cache(50101, cached);
    EXPECT_EQ(s.LoadPrefab(row)->root()["name"], "Panel") << "the row's id is not reduced";
    row.setId(50101);
    EXPECT_EQ(s.LoadPrefab(row), cached);
}

}  // namespace
}  // namespace tk::test
