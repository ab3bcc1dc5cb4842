// tools/datac: JSON sources in, table files out; a source that does not fit the IDL fails.

#include "protocol/Codec.h"
#include "protocol/data/ConfigTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the table compiler as a separate process and judges it by its exit status and the files it
// leaves. A test places JSON sources below "src", calls run, and reads the results below "out",
// decoding a compiled table with the protocol codec. Sources under "thrift" become binary tables
// and those under "json" are copied as text. Sources stay in place between runs of one test, so a
// bad one must be replaced or removed before the next check.
class DatacTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_root = fs::temp_directory_path() / ("tk_datac_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_root / "src" / "thrift");
        fs::create_directories(m_root / "src" / "json");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    void source(const std::string& relative, const std::string& text) {
        // Truncating lets a test replace a source under the same name. The folder must exist
        // already, since opening the stream does not create it.
        std::ofstream(m_root / "src" / relative, std::ios::trunc) << text;
    }
    int run() {
        // Both paths are quoted in case they hold spaces, and the error output is dropped because
        // many runs here are meant to fail.
        const std::string command = std::string("\"") + TK_DATAC_PATH + "\" \"" + (m_root / "src").string() + "\" \"" +
                                    (m_root / "out").string() + "\" 2>/dev/null";
        return std::system(command.c_str());
    }
    // A file that was not produced reads as an empty text, so the checks on the result fail
    // without a special case.
    std::string output(const std::string& relative) {
        std::ifstream in(m_root / "out" / relative, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path m_root;
};

TEST_F(DatacTest, CompilesTablesAndCopiesJsonTexts) {
    source("thrift/ResponseItemList.json",
           R"({"class": "com.oru.data.ResponseItemList", "value": {"version": "t",
               "items": [{"id": 5, "clsName": "com.varn.messages.LoginResponse"}]}})");
    source("json/Lock.json", R"({"locks": []})");
    ASSERT_EQ(run(), 0);
    const std::string bytes = output("Configure/thrift/ResponseItemList.bytes");
    auto table = protocol::decode<com::oru::data::ResponseItemList>(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(table) << table.error;
    ASSERT_TRUE(table.value->Items());
    EXPECT_EQ(table.value->Items()->at(0)->ClsName().value_or(""), "com.varn.messages.LoginResponse");
    // The copy must match the source character for character, with no reformatting.
    EXPECT_EQ(output("json/Lock.json"), R"({"locks": []})");
}

TEST_F(DatacTest, FragmentsAppendTheirRowsInFileOrder) {
    source("thrift/ScenePrefabItemList.json",
           R"({"class": "com.oru.data.ScenePrefabItemList", "value": {"items": [{"id": 1, "path": "a"}]}})");
    // The folder named after the table with ".d" holds its fragments, and source does not create
    // it.
    fs::create_directories(m_root / "src" / "thrift" / "ScenePrefabItemList.d");
    // Written before a.json on purpose: ids 1, 2, 3 in the result show that the file names decide
    // the order, not the time of writing.
    source("thrift/ScenePrefabItemList.d/b.json", R"({"items": [{"id": 3, "path": "c"}]})");
    source("thrift/ScenePrefabItemList.d/a.json", R"({"items": [{"id": 2, "path": "b"}]})");
    ASSERT_EQ(run(), 0);
    const std::string bytes = output("Configure/thrift/ScenePrefabItemList.bytes");
    auto table = protocol::decode<com::oru::data::ScenePrefabItemList>(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(table) << table.error;
    ASSERT_TRUE(table.value->Items());
    ASSERT_EQ(table.value->Items()->size(), 3u);
    EXPECT_EQ(table.value->Items()->at(1)->Id(), 2);
    EXPECT_EQ(table.value->Items()->at(2)->Id(), 3);

    // A fragment whose member is not an array, or names a non-array, fails the run.
    for (const char* bad : {R"({"items": {"id": 4}})", R"({"version": ["x"]})", "{"}) {
        SCOPED_TRACE(bad);
        // Each bad text overwrites the same c.json while the other sources stay valid, so a
        // failing run is due to this text alone.
        source("thrift/ScenePrefabItemList.d/c.json", bad);
        EXPECT_NE(run(), 0);
    }
}

TEST_F(DatacTest, RefusesSourcesThatDoNotFit) {
    // In turn: a row naming an unknown message class, the id 5 used twice, an unknown table class,
    // a text where the id must be a number, and JSON that breaks off inside a string.
    const char* bad[] = {
        R"({"class": "com.oru.data.ResponseItemList", "value": {"items": [{"id": 5, "clsName": "com.varn.messages.NoSuchResponse"}]}})",
        R"({"class": "com.oru.data.ResponseItemList", "value": {"items": [{"id": 5, "clsName": "com.varn.messages.LoginResponse"}, {"id": 5, "clsName": "com.varn.messages.LoginResponse"}]}})",
        R"({"class": "com.oru.data.NoSuchTable", "value": {}})",
        R"({"class": "com.oru.data.ResponseItemList", "value": {"items": [{"id": "five"}]}})",
        R"({"class": "com.oru.data.ResponseItemList", "value": {"version": "unterminated)",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        source("thrift/T.json", text);
        EXPECT_NE(run(), 0);
    }
    // The last bad table would make the next run fail by itself, and the check of the broken JSON
    // text would then prove nothing.
    fs::remove(m_root / "src" / "thrift" / "T.json");
    source("json/Bad.json", "{");
    EXPECT_NE(run(), 0);
}

}  // namespace
