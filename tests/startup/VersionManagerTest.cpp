/*
 * Checks the versioned resource list from loading through lookup and merging to saving. A manager
 * is attached to the app's file store and resources, reads its rows from the device or the
 * built-in assets, and uses those rows to find the text or struct data of a resource. A server
 * list is then merged in by name, and the result is written back through a temporary copy and a
 * rename. The tests share helpers that build lists in memory and encode them to the bytes the
 * manager reads. The comparison of version texts, on which the update flags rest, is tested alone
 * at the end.
 */
#include <gtest/gtest.h>

#include "data/tables/DataSources.h"
#include "data/tables/TableLookup.h"
#include "protocol/Codec.h"
#include "protocol/data/ConfigTables.h"
#include "startup/VersionManager.h"
#include "support/TestApp.h"

#include <filesystem>
#include <fstream>

namespace tk::test {
namespace {

namespace fs = std::filesystem;
using com::oru::data::VersionItem;
using com::oru::data::VersionItemList;
using com::oru::data::VersionManager;

// A null member means that the field is never set on the item, which is different from setting it
// to an empty text. Several tests depend on that difference.
struct Row {
    const char* name;
    const char* current = nullptr;
    const char* lastest = nullptr;
    const char* asset = nullptr;
    const char* local = nullptr;
};

// Only the fields given are passed to setters, so the set marks of the others stay off and they
// are left out when encoded.
std::shared_ptr<VersionItem> item(const Row& r) {
    auto v = std::make_shared<VersionItem>();
    v->setVersionName(r.name);
    if (r.current) v->setCurrentVersion(r.current);
    if (r.lastest) v->setLastestVersion(r.lastest);
    if (r.asset) v->setAssetPath(r.asset);
    if (r.local) v->setLocalPath(r.local);
    return v;
}

VersionItemList list(std::initializer_list<Row> rows) {
    VersionItemList l;
    auto items = std::make_shared<VersionManager::Items>();
    for (const auto& r : rows) items->push_back(item(r));
    l.setItems(items);
    return l;
}

// The result is the same encoded form the manager loads, so it can stand as a device file or as a
// built-in asset.
std::string bytesOf(const protocol::TBase& value) {
    const auto e = protocol::encode(value);
    return {e.bytes.begin(), e.bytes.end()};
}

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the encoded bytes as they are on every platform. The stream is a
    // temporary, so the file is closed by the end of this statement and can be read at once.
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VersionStore : public ::testing::Test {
protected:
    // Attaching comes before any test writes its lists, so the manager must read them on first use
    // or on an explicit LoadData.
    void SetUp() override { vm.attach(&t.files(), &t.resources()); }

    fs::path deviceList() const { return t.dataFolder() / "Configure/thrift/VersionItemList.bytes"; }
    void writeDeviceList(const std::string& bytes) const { writeFile(deviceList(), bytes); }
    void writeBuiltinList(const VersionItemList& l) { t.writeAsset("Configure/thrift/VersionItemList.bytes", bytesOf(l)); }
    void writeDownloaded(const std::string& relative, const std::string& content) const {
        writeFile(t.dataFolder() / relative, content);
    }
    std::string currentOf(VersionManager& m, const char* name) {
        const auto row = m.GetVersionItem(name);
        return row ? row->CurrentVersion().value_or("") : "<none>";
    }

    // Declared before the manager so that it is destroyed after it; the manager is handed pointers
    // to this app's files and resources.
    TestApp t;
    VersionManager vm;
};

// The list: the device copy when it reads, else the built-in one.
TEST_F(VersionStore, ListComesFromTheDeviceCopyElseTheBuiltinOne) {
    // The two lists differ only in the version, 1 built in and 2 on the device, so the value read
    // back names its source.
    writeBuiltinList(list({{"Functions", "1"}}));
    const std::string device = bytesOf(list({{"Functions", "2"}}));
    struct Case {
        const char* what;
        std::optional<std::string> deviceBytes;
        const char* expected;
    } cases[] = {
        {"device copy present", device, "2"},
        {"no device copy", std::nullopt, "1"},
        {"device copy cut short", device.substr(0, device.size() - 3), "1"},
        {"device copy empty", std::string(), "1"},
        {"device copy garbage", std::string("\x0b\x00\x01\xff\xff\xff\xff", 7), "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case has to go first, or the case without a device copy would
        // still find one.
        fs::remove(deviceList());
        if (c.deviceBytes) writeDeviceList(*c.deviceBytes);
        // A new manager per case, because one that has already loaded its list would not show what
        // this case's file leads to.
        VersionManager m;
        m.attach(&t.files(), &t.resources());
        EXPECT_EQ(currentOf(m, "Functions"), c.expected);
        EXPECT_EQ(currentOf(m, "functions"), "<none>");  // names match exactly
    }
}

TEST_F(VersionStore, StandInAnswersOnlyWhileNoListReads) {
    com::oru::manager::StaticVersionStore standIn;
    standIn.add({"Lock", "json/Lock.json", "json/Lock"});
    vm.setStandIn(&standIn);
    ASSERT_FALSE(vm.LoadData());
    ASSERT_TRUE(vm.GetItem("Lock"));
    EXPECT_EQ(vm.GetItem("Lock")->AssetPath, "json/Lock");

    // Through the tables' own lookups once installed.
    t.writeAsset("json/Lock.json", "[1]");
    auto& sources = com::oru::manager::DataSources::Instance();
    sources.install(t.app(), &vm);
    EXPECT_EQ(com::oru::manager::loadVersionText("Lock").value_or(""), "[1]");
    // The sources are reached through one shared instance, which must let go of this test's app
    // and manager before they are destroyed.
    sources.reset();

    writeBuiltinList(list({{"Functions", "1"}}));
    vm.LoadData();
    EXPECT_FALSE(vm.GetItem("Lock"));
    EXPECT_TRUE(vm.GetItem("Functions"));
}

TEST_F(VersionStore, TextLookupPrefersTheDownloadedCopy) {
    // The asset path has no extension while the local path has one: the first names a built-in
    // asset, the second a file under the data folder.
    writeBuiltinList(list({{"Functions", "1", nullptr, "json/Functions", "json/Functions.json"},
                           {"NoAsset", "1", nullptr, "json/Missing", "json/Missing.json"}}));
    t.writeAsset("json/Functions.json", "inner");
    struct Case {
        const char* what;
        bool downloaded;
        bool onlyInner;
        bool forceInner;
        const char* expected;
    } cases[] = {
        {"downloaded copy", true, false, false, "outer"},
        {"downloaded copy deleted", false, false, false, "inner"},
        {"only the built-in copy asked", true, true, false, "inner"},
        {"built-in copies forced", true, false, true, "inner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(t.dataFolder() / "json/Functions.json");
        if (c.downloaded) writeDownloaded("json/Functions.json", "outer");
        vm.setForceUseInnerData(c.forceInner);
        EXPECT_EQ(vm.GetResVersionText("Functions", c.onlyInner).value_or("<none>"), c.expected);
    }
    vm.setForceUseInnerData(false);
    // Two ways to find nothing: a name with no row, and a row whose download and asset are both
    // missing. Each gives an empty optional, not an empty text.
    EXPECT_FALSE(vm.GetResVersionText("Unknown", false));
    EXPECT_FALSE(vm.GetResVersionText("NoAsset", false));
}

TEST_F(VersionStore, StructLookupFallsBackFromAnUnreadableDownload) {
    writeBuiltinList(list({{"ComponentPrefabItemList", "1", nullptr, "Configure/thrift/ComponentPrefabItemList",
                            "Configure/thrift/ComponentPrefabItemList.bytes"}}));
    // Encodes a table with a single item, whose id then tells which copy was read.
    auto table = [](int id) {
        com::oru::data::ComponentPrefabItemList l;
        auto items = std::make_shared<std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>>>();
        items->push_back(std::make_shared<com::oru::data::ComponentPrefabItem>());
        items->back()->setId(id);
        l.setItems(items);
        return bytesOf(l);
    };
    t.writeAsset("Configure/thrift/ComponentPrefabItemList.bytes", table(1));
    // Gives -1 for a failed lookup as well as for a missing or empty item list, a value neither
    // table uses.
    auto firstId = [&] {
        auto got = vm.GetResVersionData<com::oru::data::ComponentPrefabItemList>("ComponentPrefabItemList", false);
        return got && got->Items() && !got->Items()->empty() ? got->Items()->front()->Id() : -1;
    };
    writeDownloaded("Configure/thrift/ComponentPrefabItemList.bytes", table(2));
    EXPECT_EQ(firstId(), 2);
    const std::string cut = table(2);
    // With two bytes missing the download no longer decodes, so the built-in table with id 1 is
    // used.
    writeDownloaded("Configure/thrift/ComponentPrefabItemList.bytes", cut.substr(0, cut.size() - 2));
    EXPECT_EQ(firstId(), 1);
    // The form that takes the type by name also returns nothing for a name without a row.
    EXPECT_FALSE(vm.GetResVersionData("com.oru.data.ComponentPrefabItemList", "Unknown", false));
}

// A relative path that leaves the data folder never names a downloaded copy.
TEST_F(VersionStore, UnsafeLocalPathsAreServedFromTheBuiltinAsset) {
    // This file really exists beside the data folder, so an escaping path would return "outside"
    // and not merely fail to find anything.
    const fs::path outside = t.dataFolder().parent_path() / "outside.json";
    writeFile(outside, "outside");
    const std::string absolute = outside.string();
    // This path points inside the data folder, yet it is refused as well: a local path must be
    // relative, wherever it leads.
    const std::string inDataFolder = (t.dataFolder() / "json/inside.json").string();
    writeDownloaded("json/inside.json", "absolute inside");
    // "json/../../outside.json" starts inside the folder and leaves it only on the second step up,
    // so a check of the first characters alone would miss it.
    writeBuiltinList(list({{"Parent", "1", nullptr, "json/Inner", "../outside.json"},
                           {"Nested", "1", nullptr, "json/Inner", "json/../../outside.json"},
                           {"Absolute", "1", nullptr, "json/Inner", absolute.c_str()},
                           {"AbsoluteInside", "1", nullptr, "json/Inner", inDataFolder.c_str()}}));
    t.writeAsset("json/Inner.json", "inner");
    for (const char* name : {"Parent", "Nested", "Absolute", "AbsoluteInside"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(vm.GetResVersionText(name, false).value_or("<none>"), "inner");
    }
}

TEST_F(VersionStore, MergeTakesServerFieldsKeepsLocalOnesAndCountsUpdates) {
    // Rows cover the separate outcomes: A has everything, B no version, C is unknown to the
    // server, and E gets a version that cannot be compared.
    auto local = list({{"A", "1.0", "1.0", "old/a", "a.json"}, {"B"}, {"C", "1.2"}, {"E", "1.0", "1.0"}});
    local.Items()->at(0)->setDownloadTip("tip A");
    writeBuiltinList(local);

    // D is new and named twice. The second row has no local path, so the merge must keep the one
    // that the first row brought.
    VersionItemList server = list({{"A", "9", "1.1", "new/a", "server/a.json"},
                                   {"B", nullptr, "5"},
                                   {"D", "1", "2", "d", "d.json"},
                                   {"D", nullptr, "3"},
                                   {"E", nullptr, "x.1"}});
    server.Items()->at(0)->setUrlPath("u/a");
    server.Items()->at(3)->setUrlPath("u/d2");
    vm.SetLastest(server);

    // Four local rows plus D, which is added once although the server lists it twice.
    ASSERT_EQ(vm.List()->size(), 5u);
    const auto a = vm.GetVersionItem("A");
    EXPECT_EQ(a->LastestVersion().value_or(""), "1.1");
    EXPECT_EQ(a->AssetPath().value_or(""), "new/a");
    EXPECT_EQ(a->UrlPath().value_or(""), "u/a");
    // The server sent 9 and its own local path, but both fields describe what is on this device,
    // so the local values stay.
    EXPECT_EQ(a->CurrentVersion().value_or(""), "1.0");
    EXPECT_EQ(a->LocalPath().value_or(""), "a.json");
    EXPECT_EQ(a->DownloadTip().value_or(""), "tip A");
    // Current 1.0 against latest 1.1 differs in the second part, 0 below 1, so an update is due.
    EXPECT_TRUE(a->NeedUpdate());

    EXPECT_FALSE(vm.GetVersionItem("B")->NeedUpdate());  // no current version
    EXPECT_FALSE(vm.GetVersionItem("C")->NeedUpdate());  // the server did not name it
    EXPECT_FALSE(vm.GetVersionItem("E")->NeedUpdate());  // not a version
    const auto d = vm.GetVersionItem("D");
    // The latest version comes from the second row, 3 over 2, while the current version 1 came
    // with the first, which makes D due for an update.
    EXPECT_EQ(d->LastestVersion().value_or(""), "3");
    EXPECT_EQ(d->UrlPath().value_or(""), "u/d2");
    EXPECT_EQ(d->LocalPath().value_or(""), "d.json");
    EXPECT_TRUE(d->NeedUpdate());
    // A and D are the two rows flagged; B, C and E do not count.
    EXPECT_EQ(vm.NeedUpdateResourceCount(), 2);
    EXPECT_EQ(vm.GetItem("D")->LocalPath, "d.json");
}

TEST_F(VersionStore, WriteKeepsSetFieldsAndLeavesUnsetOnesAbsent) {
    writeBuiltinList(list({{"A", "1", "1", "a", nullptr}}));
    // The merge happens in memory only, so the list has to be written before another manager can
    // see it.
    vm.SetLastest(list({{"A", nullptr, "2"}}));
    ASSERT_TRUE(vm.Write());

    // A separate manager reads the file from disk, so the values cannot come from the first one's
    // memory.
    VersionManager back;
    back.attach(&t.files(), &t.resources());
    const auto a = back.GetVersionItem("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->LastestVersion().value_or(""), "2");
    EXPECT_TRUE(a->__isset.needUpdate);
    EXPECT_TRUE(a->NeedUpdate());
    // A field that was never set must come back unset. Written as an empty text, it would be
    // marked as set here.
    EXPECT_FALSE(a->__isset.localPath);
    EXPECT_FALSE(a->__isset.dataPath);
}

// An end between writing the new list and renaming it leaves the old list whole.
TEST_F(VersionStore, InterruptedWriteLeavesTheOldListWhole) {
    writeBuiltinList(list({{"A", "1"}}));
    ASSERT_TRUE(vm.Write());
    const std::string old = readFile(deviceList());

    // The lookup returns the stored row itself, so this change is part of what the next Write
    // saves.
    vm.GetVersionItem("A")->setCurrentVersion("2");
    // Returning false from the hook stops the write after the temporary copy is made and before
    // the rename, as a sudden end would.
    vm.setBeforeRename([] { return false; });
    EXPECT_FALSE(vm.Write());
    EXPECT_EQ(readFile(deviceList()), old);
    {
        VersionManager next;
        next.attach(&t.files(), &t.resources());
        EXPECT_EQ(currentOf(next, "A"), "1");
    }

    // Clearing the hook lets the rename go ahead.
    vm.setBeforeRename(nullptr);
    ASSERT_TRUE(vm.Write());  // over the temporary copy the interrupted write left
    VersionManager next;
    next.attach(&t.files(), &t.resources());
    EXPECT_EQ(currentOf(next, "A"), "2");
}

TEST_F(VersionStore, FailedWriteReportsFailureAndLeavesNoTemporaryCopy) {
    writeBuiltinList(list({{"A", "1"}}));
    // The list's path is now a folder with something in it, which a rename cannot replace with a
    // file.
    fs::create_directories(deviceList() / "blocker");  // a folder where the list belongs
    EXPECT_FALSE(vm.Write());
    EXPECT_TRUE(fs::is_directory(deviceList()));
    // A write that fails by itself must remove its temporary copy, unlike the interrupted one,
    // which leaves it behind.
    EXPECT_FALSE(fs::exists(deviceList().string() + ".tmp"));
}

// Parts compare as numbers, so 1.2 is below 1.10 because 2 is below 10. Comparison ends with the
// shorter text, so 1.2 equals 1.2.5 and an empty text equals everything valid. A part that is not
// a number, or is empty as in "1..2", gives no result instead of an order.
TEST(VersionText, ComparesPartByPartOverTheShorterLength) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> expected;
    } cases[] = {
        {"1.2", "1.10", -1}, {"2.0", "1.9.9", 1}, {"1.2", "1.2.5", 0}, {"", "3", 0},
        {"3", "", 0},        {"1.0", "1.0", 0},   {"1.x", "1.2", std::nullopt}, {"1..2", "1.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(com::oru::data::compareVersionText(c.a, c.b), c.expected);
    }
}

}  // namespace
}  // namespace tk::test
