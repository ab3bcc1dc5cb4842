// The data the build compiles into the client (assets/data through tools/datac).

#include "DataFixture.h"

#include "data/tables/ConstDict.h"
#include "data/tables/TableLookup.h"
#include "protocol/Registry.h"
#include "protocol/data/ConfigTables.h"

#include <set>

namespace {

using namespace com::oru::manager;
using com::oru::data::ResponseItemList;

// Checks the tables compiled into the client by loading them through the same lookups the game
// uses, with the built-in version store in place of a prepared one. The response table is checked
// row by row against the protocol registry, the others by loading them and reading a sample value.
// The last test installs the data sources in a real app and follows one table from its built-in
// copy to a downloaded one and back. Several tables live in singletons, so tests reset them around
// each load.
class BuiltinDataTest : public tk::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Assigned after the base SetUp, so that nothing done there can replace the built-in
        // store.
        versions = StaticVersionStore::builtin();
    }
};

TEST_F(BuiltinDataTest, ResponseTableNamesCreatableClassesOncePerId) {
    auto loaded = loadFromVersionStore<ResponseItemList>("ResponseItemList");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.source, TableSource::Builtin);
    ASSERT_TRUE(loaded.data->Items());
    std::map<int, std::string> byId;
    for (const auto& row : *loaded.data->Items()) {
        ASSERT_TRUE(row);
        const std::string cls = row->ClsName().value_or("");
        EXPECT_TRUE(protocol::createStruct(cls)) << row->Id() << " " << cls;
        // emplace() refuses an id that is already present, so a repeated row fails here and the
        // first class name is kept.
        EXPECT_TRUE(byId.emplace(row->Id(), cls).second) << "id " << row->Id() << " twice";
        EXPECT_GE(row->Id(), 2);
        EXPECT_LE(row->Id(), 252);
    }
    // Subscripting an absent id would insert an empty name and fail the comparison instead of
    // throwing. Ids 7 and 28 are tested with count() and never subscripted, so their absence is
    // real.
    EXPECT_EQ(byId[5], "com.varn.messages.LoginResponse");
    EXPECT_EQ(byId[35], "com.varn.messages.ConfirmmationResponse");
    EXPECT_EQ(byId[38], "com.varn.messages.UpdatePLayerAttributeListResponse");
    EXPECT_EQ(byId[98], "com.varn.messages.AwardBoxListRensponse");
    EXPECT_EQ(byId[247], "com.varn.messages.PayResponse");
    // Ids the dispatcher drops at once carry no class.
    EXPECT_EQ(byId.count(7), 0u);
    EXPECT_EQ(byId.count(28), 0u);
}

TEST_F(BuiltinDataTest, FixedNameTablesAndTheTextTableLoad) {
    for (const char* name : {"ScenePrefabItemList", "ComponentPrefabItemList"}) {
        SCOPED_TRACE(name);
        auto loaded = loadFixedStruct(std::string("com.oru.data.") + name, name);
        EXPECT_TRUE(loaded) << loaded.error;
    }
    auto& dict = com::oru::data::ConstDict::Instance();
    // The dictionary is shared by the whole process. The first reset makes the lookup load from
    // this fixture's data, the second keeps that data from later tests.
    dict.reset();
    EXPECT_EQ(dict.Get(40002), "true");
    dict.reset();
}

TEST_F(BuiltinDataTest, JsonTablesAreFound) {
    for (const char* name : {"Rule", "Lock", "Building"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(loadVersionJson(name));
    }
}

}  // namespace

#include "data/tables/TellInAdvanceManger.h"
#include "support/TestApp.h"

namespace {

TEST(DataSourcesInstallTest, AppFindsTheCompiledDataAndItsDownloads) {
    tk::test::TestApp t;
    StaticVersionStore store = StaticVersionStore::builtin();
    auto& sources = DataSources::Instance();
    sources.install(t.app(), &store);
    // The second install is deliberate: the data root must still be listed exactly once
    // afterwards.
    sources.install(t.app(), &store);
    const auto& roots = t.app().resources().roots();
    EXPECT_EQ(std::count(roots.begin(), roots.end(), DataSources::builtinDataRoot()), 1);

    auto loaded = loadFromVersionStore<ResponseItemList>("ResponseItemList");
    ASSERT_TRUE(loaded) << loaded.error;

    // The advance-notice table: the built-in copy, a downloaded one in its place, and the
    // built-in copy again when the download does not read.
    auto& notices = TellInAdvanceManger::Instance();
    // Each reset drops the loaded table, so the next LoadData() has to choose its source again.
    notices.reset();
    ASSERT_TRUE(notices.LoadData());
    ASSERT_TRUE(notices.GetItem(4));
    EXPECT_EQ(notices.GetItem(4)->LastLevel(), 20);
    auto bytes = tk::test::DataFixture::encodeJson(
        "com.oru.data.TellInAdvanceList", {{"items", {{{"itemID", 1}, {"level", 5}, {"lastLevel", 30}}}}});
    ASSERT_TRUE(t.app().files().write("Configure/thrift/TellInAdvanceList.bytes", bytes));
    notices.reset();
    ASSERT_TRUE(notices.LoadData());
    ASSERT_TRUE(notices.GetItem(1));
    EXPECT_EQ(notices.GetItem(1)->LastLevel(), 30);
    // The download holds only item 1. Item 4 is gone, which shows that a download replaces the
    // built-in table and is not merged with it.
    EXPECT_FALSE(notices.GetItem(4));
    ASSERT_TRUE(t.app().files().write("Configure/thrift/TellInAdvanceList.bytes", std::vector<std::uint8_t>{0x0f, 0xff, 0x01}));
    notices.reset();
    ASSERT_TRUE(notices.LoadData());
    EXPECT_TRUE(notices.GetItem(4)) << "a download that does not read gives way to the built-in table";
    notices.reset();
    // The sources were given the address of the local store, so they are reset before it goes out
    // of scope.
    sources.reset();
}

}  // namespace
