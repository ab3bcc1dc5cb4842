// The two lookup orders of config files, and the generic table managers over them.

#include "DataFixture.h"

#include "data/tables/TableLookup.h"
#include "data/tables/TavDataManager.h"
#include "platform/core/Log.h"
#include "protocol/data/ConfigTables.h"

namespace {

using namespace com::oru::manager;
using com::oru::data::ResponseItem;
using com::oru::data::ResponseItemList;
using com::oru::data::ScenePrefabItem;
using com::oru::data::ScenePrefabItemList;

// Encodes a scene table from rows given as id and path. The rows are a vector, not a map, so their
// order and any repeated id reach the encoded table; the first-row-wins test depends on both.
std::vector<std::uint8_t> sceneTable(const std::string& version, std::vector<std::pair<int, std::string>> rows) {
    nlohmann::json items = nlohmann::json::array();
    for (auto& [id, path] : rows) items.push_back({{"id", id}, {"path", path}});
    return tk::test::DataFixture::encodeJson("com.oru.data.ScenePrefabItemList", {{"version", version}, {"items", items}});
}

// Same scheme for the response table, with the row text stored under clsName. The version string
// is what the tests later read back to tell which copy was loaded.
std::vector<std::uint8_t> responseTable(const std::string& version, std::vector<std::pair<int, std::string>> rows) {
    nlohmann::json items = nlohmann::json::array();
    for (auto& [id, cls] : rows) items.push_back({{"id", id}, {"clsName", cls}});
    return tk::test::DataFixture::encodeJson("com.oru.data.ResponseItemList", {{"version", version}, {"items", items}});
}

// Content that the table reader must reject. The tests expect a lookup that meets it to log the
// failure and go on to the built-in copy.
const std::vector<std::uint8_t> kCorrupt = {0x0b, 0x00, 0x01, 0x7f, 0xff, 0xff, 0xff};

// A fixed-name table, like the screen table.
class SceneTable final : public DefaultTavDataCacheManager<ScenePrefabItemList, ScenePrefabItem> {
public:
    SceneTable() : DefaultTavDataCacheManager("SceneTable") {}
    static constexpr const char* kManagerName = "SceneTable";
    // Declaring this override hides the other LoadData overloads of the base class, so the
    // using-declaration after it brings back the one that takes a path, which the reload test
    // calls.
    bool LoadData() override { return LoadFixedFile("ScenePrefabItemList"); }
    using DefaultTavDataCacheManager::LoadData;
};

// A versioned table with an i16 key compared as a number, like the response-id table.
class ResponseTable final : public DefaultTavDataManager<ResponseItemList, ResponseItem> {
public:
    ResponseTable() : DefaultTavDataManager("ResponseTable") {}
    // Without this override a lookup of key 5 finds nothing in the same data, as
    // StrictResponseTable shows.
    bool IsMatch(const ResponseItem& row, const std::int32_t& key) const override { return row.Id() == key; }
};

// The plain row test, which compares the key by type as well as by value.
class StrictResponseTable final : public DefaultTavDataManager<ResponseItemList, ResponseItem> {
public:
    StrictResponseTable() : DefaultTavDataManager("StrictResponseTable") {}
};

class TableLookupTest : public tk::test::DataFixture {
protected:
    // Only ResponseItemList gets an entry in the version store; the scene table is found by its
    // fixed file name. Both built-in copies carry the version "builtin", so a test that writes a
    // download marked "downloaded" can see which one was read.
    void SetUp() override {
        DataFixture::SetUp();
        versions.add({"ResponseItemList", "Configure/thrift/ResponseItemList.bytes", "Configure/thrift/ResponseItemList"});
        writeBuiltin("Configure/thrift/ResponseItemList.bytes", responseTable("builtin", {{5, "b"}}));
        writeBuiltin("Configure/thrift/ScenePrefabItemList.bytes", sceneTable("builtin", {{50101, "b"}}));
    }
};

// State of the downloaded copy at the moment of the lookup. The built-in copy exists in each case.
enum class Download { Present, Absent, Corrupt };

struct LookupCase {
    const char* name;
    bool versionStore;  // false: fixed file name
    Download download;
    // Passed with the single call to loadFromVersionStore; the fixed-name cases don't use it.
    bool onlyInner;
    // Set on the version store itself, so it applies without the caller asking for it.
    bool forceInner;
    // Read from inside the decoded table, which checks the reported source against the data really
    // loaded.
    const char* wantVersion;
    TableSource wantSource;
};

TEST_F(TableLookupTest, LookupOrder) {
    const LookupCase cases[] = {
        {"fixed, downloaded present", false, Download::Present, false, false, "downloaded", TableSource::Downloaded},
        {"fixed, downloaded absent", false, Download::Absent, false, false, "builtin", TableSource::Builtin},
        {"fixed, downloaded corrupt", false, Download::Corrupt, false, false, "builtin", TableSource::Builtin},
        {"version, downloaded present", true, Download::Present, false, false, "downloaded", TableSource::Downloaded},
        {"version, downloaded absent", true, Download::Absent, false, false, "builtin", TableSource::Builtin},
        {"version, downloaded corrupt", true, Download::Corrupt, false, false, "builtin", TableSource::Builtin},
        {"version, built-in only asked", true, Download::Present, true, false, "builtin", TableSource::Builtin},
        {"version, built-in only forced", true, Download::Present, false, true, "builtin", TableSource::Builtin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on each pass, also when false, so that a forced case can't leak into the one after
        // it.
        versions.setForceUseInnerData(c.forceInner);
        const std::string local = c.versionStore ? "Configure/thrift/ResponseItemList.bytes"
                                                 : "Configure/thrift/ScenePrefabItemList.bytes";
        // Clears what an earlier case wrote. The Absent cases rely on this, and remove simply
        // returns false when there is no such file.
        std::filesystem::remove(dataDir() / local);
        if (c.download == Download::Present) {
            writeDownloaded(local, c.versionStore ? responseTable("downloaded", {{5, "d"}})
                                                  : sceneTable("downloaded", {{50101, "d"}}));
        } else if (c.download == Download::Corrupt) {
            writeDownloaded(local, kCorrupt);
        }
        // Opened before the lookup so that it catches the message about a corrupt download.
        platform::LogCapture log;
        std::string version;
        // Left unset here because both branches assign it, and a failed ASSERT_TRUE returns from
        // the test before it is read.
        TableSource source;
        if (c.versionStore) {
            auto loaded = loadFromVersionStore<ResponseItemList>("ResponseItemList", c.onlyInner);
            ASSERT_TRUE(loaded);
            version = loaded.data->Version().value_or("");
            source = loaded.source;
        } else {
            auto loaded = loadFixedFile<ScenePrefabItemList>("ScenePrefabItemList");
            ASSERT_TRUE(loaded);
            version = loaded.data->Version().value_or("");
            source = loaded.source;
        }
        EXPECT_EQ(version, c.wantVersion);
        EXPECT_EQ(source, c.wantSource);
        // Falling back must not be silent: the result looks like a normal built-in load, so the
        // log is what reveals the bad download.
        if (c.download == Download::Corrupt) {
            EXPECT_TRUE(log.contains("unreadable"));
        }
    }
}

// Two separate ways to get nothing: a name with no entry in the store, and an entry whose file
// exists neither as a download nor as a built-in copy.
TEST_F(TableLookupTest, VersionStoreWithoutEntryOrAssetGivesNone) {
    EXPECT_FALSE(loadFromVersionStore<ResponseItemList>("NoSuchTable"));
    versions.add({"Ghost", "Configure/thrift/Ghost.bytes", "Configure/thrift/Ghost"});
    EXPECT_FALSE(loadFromVersionStore<ResponseItemList>("Ghost"));
}

// The fixed-name lookup also has to give a reason in its error text, not just an empty result.
TEST_F(TableLookupTest, FixedFileWithoutBuiltinCopyIsAnError) {
    auto loaded = loadFixedFile<ScenePrefabItemList>("NoSuchTable");
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(loaded.error.empty());
}

TEST_F(TableLookupTest, FirstRowWinsAndRowsAreShared) {
    // Id 60001 stands in the first and third rows, so GetItem(60001) has to return "first" and
    // never reach "second".
    writeDownloaded("Configure/thrift/ScenePrefabItemList.bytes",
                    sceneTable("downloaded", {{60001, "first"}, {60002, "other"}, {60001, "second"}}));
    SceneTable table;
    // Never loaded: the first lookup loads the table.
    auto row = table.GetItem(60001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Path().value_or(""), "first");
    // The row handed out is the table's own object, not a copy: the 3 written here shows up in the
    // next GetItem for the same id.
    row->setNavipaneIndex(3);
    EXPECT_EQ(table.GetItem(60001)->NavipaneIndex(), 3);
    EXPECT_FALSE(table.GetItem(99999));
}

// Both tables read the same built-in row with id 5. The strict one misses it because the row's key
// type differs from the int32 key asked for, although the values are equal.
TEST_F(TableLookupTest, RowKeyMatchesByTypeUnlessTheTableCompareNumbers) {
    StrictResponseTable strict;
    ASSERT_TRUE(strict.LoadData());
    EXPECT_FALSE(strict.GetItem(5));
    ResponseTable numeric;
    ASSERT_TRUE(numeric.LoadData());
    ASSERT_TRUE(numeric.GetItem(5));
    EXPECT_EQ(numeric.GetItem(5)->ClsName().value_or(""), "b");
}

TEST_F(TableLookupTest, ReloadRepeatsTheWayTheTableWasLoaded) {
    // Loaded by path: a reload reads that built-in copy again, not the downloaded one.
    SceneTable byPath;
    // The path is given without the .bytes extension, and it is this form that the table
    // remembers.
    ASSERT_TRUE(byPath.LoadData(std::string("Configure/thrift/ScenePrefabItemList")));
    writeDownloaded("Configure/thrift/ScenePrefabItemList.bytes", sceneTable("downloaded", {{50101, "d"}}));
    byPath.Reload();
    EXPECT_EQ(byPath._Data()->Version().value_or(""), "builtin");

    // Loaded by its own lookup: a reload runs that lookup again.
    ResponseTable versioned;
    ASSERT_TRUE(versioned.LoadData());
    EXPECT_EQ(versioned._Data()->Version().value_or(""), "builtin");
    // No download existed at the first load, which therefore gave "builtin". With one now in
    // place, the repeated lookup prefers it.
    writeDownloaded("Configure/thrift/ResponseItemList.bytes", responseTable("downloaded", {{5, "d"}}));
    versioned.Reload();
    EXPECT_EQ(versioned._Data()->Version().value_or(""), "downloaded");
}

// The first load falls back to the built-in copy and so remembers its path. The second reads a
// download, yet leaves both the remembered path and the default flag as they were.
TEST_F(TableLookupTest, FixedFileDownloadedReadKeepsTheRememberedPath) {
    SceneTable table;
    ASSERT_TRUE(table.LoadData());
    EXPECT_FALSE(table._loadDefault());  // no download: the built-in copy counted as a load by path
    writeDownloaded("Configure/thrift/ScenePrefabItemList.bytes", sceneTable("downloaded", {{50101, "d"}}));
    ASSERT_TRUE(table.LoadData());
    EXPECT_EQ(table._Data()->Version().value_or(""), "downloaded");
    EXPECT_FALSE(table._loadDefault());
    EXPECT_EQ(table._loadPath(), "Configure/thrift/ScenePrefabItemList");

    // A downloaded copy that does not read is named in the log, and the built-in one serves.
    writeDownloaded("Configure/thrift/ScenePrefabItemList.bytes", kCorrupt);
    platform::LogCapture log;
    ASSERT_TRUE(table.LoadData());
    EXPECT_EQ(table._Data()->Version().value_or(""), "builtin");
    EXPECT_TRUE(log.contains("ScenePrefabItemList is unreadable"));
}

// Renaming to a version name without an entry makes the load fail. The error is set, but the
// single row from the earlier load must stay usable.
TEST_F(TableLookupTest, MissingVersionEntryKeepsThePreviousRows) {
    ResponseTable table;
    ASSERT_TRUE(table.LoadData());
    table.setVersionName("Gone");
    EXPECT_FALSE(table.LoadData());
    EXPECT_FALSE(table.lastError().empty());
    ASSERT_TRUE(table._List());
    EXPECT_EQ(table._List()->size(), 1u);
}

// The name comes from the list struct, not from the manager name "ResponseTable" passed to the
// constructor.
TEST_F(TableLookupTest, VersionNameDefaultsToTheStructName) {
    ResponseTable table;
    EXPECT_EQ(table._VersionName(), "ResponseItemList");
}

TEST_F(TableLookupTest, TemplateCacheKeepsTheFirstAndClearsAsAsked) {
    SceneTable table;
    auto a = std::make_shared<const platform::res::Template>("A", nlohmann::json::object());
    auto b = std::make_shared<const platform::res::Template>("B", nlohmann::json::object());
    table.Cache(1, a);
    // Key 1 is already taken by a, so this call changes nothing; b is stored under key 2 only.
    table.Cache(1, b);
    table.Cache(2, b);
    EXPECT_EQ(table.cached(1), a);
    // An empty list of keys clears nothing, unlike the call without arguments at the end, which
    // clears everything.
    table.ClearCache(std::vector<std::int32_t>{});
    EXPECT_TRUE(table.IsCache(1));
    table.ClearCache(std::vector<std::int32_t>{2});
    EXPECT_TRUE(table.IsCache(1));
    EXPECT_FALSE(table.IsCache(2));
    table.ClearCache();
    EXPECT_FALSE(table.IsCache(1));
}

}  // namespace
