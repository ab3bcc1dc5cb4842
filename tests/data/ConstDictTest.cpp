// The text and constant table.

#include "DataFixture.h"

#include "data/tables/ConstDict.h"
#include "platform/core/Log.h"

namespace {

using com::oru::data::ConstDict;

// Checks where the constant table takes its rows from, how its texts turn into numbers and
// booleans, and what it answers for ids it lacks. A test writes a built-in or downloaded table
// through the fixture and then asks the ConstDict singleton, whose first lookup loads the table by
// itself. Since that singleton outlives a test, it is emptied before and after each one, and in
// TearDown while the fixture's sources are still registered. Once a table is loaded, the tests
// call LoadData again to bring in a newly written download.
class ConstDictTest : public tk::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ConstDict::Instance().reset();
        // The entry holds the name, the path of the downloaded copy and the path of the built-in
        // copy. The built-in path has no extension, though the file written for it ends in
        // ".bytes".
        versions.add({"ConstStringDict", "Configure/thrift/ConstStringDict.bytes", "Configure/thrift/ConstStringDict"});
    }
    void TearDown() override {
        ConstDict::Instance().reset();
        DataFixture::TearDown();
    }
    // Each row is a pair with a numeric id first, so nlohmann reads {{1, "a"}} as an array of
    // pairs and not as an object.
    static std::vector<std::uint8_t> table(const std::string& version, const nlohmann::json& dicts) {
        return encodeJson("com.oru.data.ConstStringDict", {{"version", version}, {"dicts", dicts}});
    }
    ConstDict& dict = ConstDict::Instance();
};

TEST_F(ConstDictTest, ParsedLookups) {
    struct Case {
        const char* text;
        std::int32_t i32, i16, i8;
        bool boolean;
    };
    // The texts probe the edges of each getter. Outer spaces and a leading plus are accepted; a
    // fraction, hex, a thousands comma or a second sign gives 0. "200" comes back from GetI8 as
    // 200 and "-5" as 0, so that getter covers 0 to 255. "40000" fits 32 bits but not a signed 16,
    // so GetI16 gives 0. No number here counts as true, not even "1".
    const Case cases[] = {
        {" 42 ", 42, 42, 42, false},
        {"-5", -5, -5, 0, false},
        {"+7", 7, 7, 7, false},
        {"200", 200, 200, 200, false},
        {"255", 255, 255, 255, false},
        {"256", 256, 256, 0, false},
        {"-1", -1, -1, 0, false},
        {"40000", 40000, 0, 0, false},
        {"2147483648", 0, 0, 0, false},
        {"-2147483648", -2147483647 - 1, 0, 0, false},
        {"1.5", 0, 0, 0, false},
        {"0x10", 0, 0, 0, false},
        {"1,000", 0, 0, 0, false},
        {"--1", 0, 0, 0, false},
        {"", 0, 0, 0, false},
        {"abc", 0, 0, 0, false},
        {"TRUE", 0, 0, 0, true},
        {" false ", 0, 0, 0, false},
        {" True\t", 0, 0, 0, true},
        {"1", 1, 1, 1, false},
        {"yes", 0, 0, 0, false},
    };
    nlohmann::json dicts = nlohmann::json::array();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) dicts.push_back({1000 + i, cases[i].text});
    writeBuiltin("Configure/thrift/ConstStringDict.bytes", table("t", dicts));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        EXPECT_EQ(dict.GetI32(1000 + i), c.i32);
        EXPECT_EQ(dict.GetI16(1000 + i), c.i16);
        EXPECT_EQ(dict.GetI8(1000 + i), c.i8);
        EXPECT_EQ(dict.GetBool(1000 + i), c.boolean);
    }
    // An unknown id.
    EXPECT_EQ(dict.Get(1), "");
    EXPECT_EQ(dict.GetI32(1), 0);
    EXPECT_FALSE(dict.GetBool(1));
}

TEST_F(ConstDictTest, ListsAndMapsAreSharedAndAbsentIdsGiveNone) {
    // The outer number is the id asked for, and the inner braces are its list or its own pairs:
    // {4, {3, 4}} is id 4 with a list of two.
    writeBuiltin("Configure/thrift/ConstStringDict.bytes",
                 encodeJson("com.oru.data.ConstStringDict",
                            {{"dicts", {{1, "a"}, {1, "b"}}},
                             {"listDicts", {{2, {"x", "y"}}}},
                             {"strDDicts", {{500001, {{0, "v0"}, {1001, "v1"}}}}},
                             {"i32LDicts", {{4, {3, 4}}}},
                             {"i32DDicts", {{500002, {{0, 6}}}}}}));
    EXPECT_EQ(dict.Get(1), "b");  // a later entry with the same key replaces the earlier one
    ASSERT_TRUE(dict.GetArray(2));
    EXPECT_EQ(*dict.GetArray(2), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(dict.GetArray(2), dict.GetArray(2));
    ASSERT_TRUE(dict.GetDict(500001));
    EXPECT_EQ(*dict.GetDict(500001)->find(1001), "v1");
    ASSERT_TRUE(dict.GetI32Array(4));
    EXPECT_EQ(dict.GetI32Array(4)->size(), 2u);
    ASSERT_TRUE(dict.GetI32Dict(500002));
    EXPECT_EQ(*dict.GetI32Dict(500002)->find(0), 6);
    EXPECT_FALSE(dict.GetArray(99));
    EXPECT_FALSE(dict.GetDict(99));
    EXPECT_FALSE(dict.GetI32Array(99));
    EXPECT_FALSE(dict.GetI32Dict(99));
}

TEST_F(ConstDictTest, LoadOrder) {
    writeBuiltin("Configure/thrift/ConstStringDict.bytes", table("builtin", {{1, "builtin"}}));

    // No download: a second load keeps the table already loaded.
    ASSERT_TRUE(dict.LoadData(false));
    EXPECT_EQ(dict.Get(1), "builtin");
    ASSERT_TRUE(dict.LoadData(false));
    EXPECT_EQ(dict.Get(1), "builtin");

    // A download replaces it.
    writeDownloaded("Configure/thrift/ConstStringDict.bytes", table("downloaded", {{1, "downloaded"}}));
    // The argument false lets a downloaded copy be used; true, further down, passes over it.
    ASSERT_TRUE(dict.LoadData(false));
    EXPECT_EQ(dict.Get(1), "downloaded");

    // Built-in only on an empty table, though a download exists.
    dict.reset();
    ASSERT_TRUE(dict.LoadData(true));
    EXPECT_EQ(dict.Get(1), "builtin");
}

TEST_F(ConstDictTest, CorruptDownloadFallsBackOrKeepsTheTable) {
    writeBuiltin("Configure/thrift/ConstStringDict.bytes", table("builtin", {{1, "builtin"}}));
    writeDownloaded("Configure/thrift/ConstStringDict.bytes", {0x0d, 0x00, 0x02, 0x08});
    // The capture must start before the lookup, because Get is what loads the table and so causes
    // the message.
    platform::LogCapture log;
    EXPECT_EQ(dict.Get(1), "builtin");
    EXPECT_TRUE(log.contains("unreadable"));

    writeDownloaded("Configure/thrift/ConstStringDict.bytes", table("downloaded", {{1, "downloaded"}}));
    ASSERT_TRUE(dict.LoadData(false));
    // With a good table in memory, a download that cannot be decoded does not fail the load:
    // LoadData still gives true, and the rows stay those of the earlier download, not of the
    // built-in copy.
    writeDownloaded("Configure/thrift/ConstStringDict.bytes", {0xff});
    EXPECT_TRUE(dict.LoadData(false));
    EXPECT_EQ(dict.Get(1), "downloaded");
}

TEST_F(ConstDictTest, NoTableAtAllGivesEmptyAnswers) {
    // The fixture registered the address of this member, so emptying it also takes the entry away
    // from the data sources.
    versions = {};
    // No version entry and no table at the default path of this test's root: the real
    // built-in copy is found instead, so hide it behind an empty root.
    com::oru::manager::DataSources::Instance().setResources(nullptr);
    EXPECT_FALSE(dict.LoadData(false));
    EXPECT_EQ(dict.Get(40002), "");
}

}  // namespace
