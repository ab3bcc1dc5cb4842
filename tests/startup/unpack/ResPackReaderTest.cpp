#include "packer/PackBuilder.h"
#include "startup/unpack/ResPackReader.h"
#include "startup/unpack/ResPackWriter.h"
#include "startup/unpack/UnzipLocalResList.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace com::oru::manager;
using Bytes = std::vector<std::uint8_t>;

class TempDir {
public:
    TempDir() {
        static int n = 0;
        m_path = fs::temp_directory_path() /
                 ("tk_respack_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempDir() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

Bytes resPackReaderTestBytesOf(const std::string& s) { return {s.begin(), s.end()}; }

Bytes resPackReaderTestReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const Bytes& b) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

Bytes noisy(std::size_t n) {
    std::mt19937 rng(7);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(rng() % 16 + 'a');  // compressible, not trivially
    return b;
}

// A pack whose records are given as (name, content); names are written as they stand.
Bytes handPack(const std::string& root, const std::vector<std::pair<std::string, Bytes>>& records) {
    std::uint8_t props[5];
    auto first = ResPackWriter::encodeStream({}, 6, props);
    EXPECT_TRUE(first);
    Bytes out(props, props + 5);
    ResPackWriter::putI32(out, static_cast<std::int32_t>(records.size()));
    ResPackWriter::putText(out, root);
    for (const auto& [name, content] : records) {
        ResPackWriter::putText(out, name);
        ResPackWriter::putI64(out, static_cast<std::int64_t>(content.size()));
        auto stream = ResPackWriter::encodeStream(content, 6, nullptr);
        out.insert(out.end(), stream->begin(), stream->end());
    }
    return out;
}

TEST(ResPackTool, PackMadeFromFixtureFilesUnpacksToTheSameBytes) {
    TempDir src, out, data;
    const std::map<std::string, Bytes> a = {{"a.txt", resPackReaderTestBytesOf("洛阳\n长安\n")},
                                            {"big.bin", noisy(300000)},
                                            {"empty.txt", {}}};
    const std::map<std::string, Bytes> b = {{"b.json", resPackReaderTestBytesOf("{\"k\":1}")}};
    for (const auto& [name, content] : a) writeAll(src.path() / "one" / name, content);
    for (const auto& [name, content] : b) writeAll(src.path() / "two" / name, content);
    writeAll(src.path() / "packs.json",
             resPackReaderTestBytesOf(R"({"version":"2.3.1","packs":[
                 {"id":1,"folder":"one","root":"Res","asset":"Configure/packs/one"},
                 {"id":2,"folder":"two","root":"Res","asset":"Configure/packs/two"}]})"));

    const auto built = tk::packer::buildPacks(src.path() / "packs.json", src.path(), out.path());
    ASSERT_TRUE(built.ok) << built.error;
    EXPECT_EQ(built.files, 4);

    const auto list = UnzipLocalResList::decode(resPackReaderTestReadAll(out.path() / "Configure/thrift/UnzipLocalResItemList.bytes"));
    ASSERT_TRUE(list && list->items);
    EXPECT_EQ(list->Version(), "2.3.1");
    EXPECT_EQ(list->FileSize(), 4);
    ASSERT_EQ(list->items->size(), 2u);
    EXPECT_EQ(list->items->at(1).assetPath.value_or(""), "Configure/packs/two");

    int done = 0;
    for (const char* pack : {"one", "two"}) {
        const auto result = ResPackReader::unpackTo(
            resPackReaderTestReadAll(out.path() / "Configure/packs" / (std::string(pack) + ".bytes")), data.path(),
            [&] { ++done; });
        EXPECT_TRUE(result.complete());
    }
    EXPECT_EQ(done, 4);
    for (const auto* files : {&a, &b})
        for (const auto& [name, content] : *files) EXPECT_EQ(resPackReaderTestReadAll(data.path() / "Res" / name), content) << name;
}

TEST(ResPackTool, RefusesSubFoldersAndUnsafeManifestPaths) {
    TempDir src, out;
    writeAll(src.path() / "one" / "sub" / "x.txt", resPackReaderTestBytesOf("x"));
    writeAll(src.path() / "m1.json",
             resPackReaderTestBytesOf(R"({"version":"1","packs":[{"folder":"one","root":"R","asset":"A"}]})"));
    EXPECT_FALSE(tk::packer::buildPacks(src.path() / "m1.json", src.path(), out.path()).ok);
    writeAll(src.path() / "m2.json",
             resPackReaderTestBytesOf(R"({"version":"1","packs":[{"folder":"one","root":"../R","asset":"A"}]})"));
    EXPECT_FALSE(tk::packer::buildPacks(src.path() / "m2.json", src.path(), out.path()).ok);
}

TEST(ResPackReader, RefusedNamesFailTheirRecordAndTheRestGoesOn) {
    const std::vector<std::string> refused = {"/etc/evil",  "../evil",   "a/../../evil", "..",
                                              "\\evil",     "C:/evil",   "a\\..\\..\\evil", "./evil",
                                              "a//b",       ""};
    for (const auto& bad : refused) {
        TempDir data;
        const fs::path base = data.path() / "data";
        fs::create_directories(base);
        const auto pack = handPack("Res", {{"first.txt", resPackReaderTestBytesOf("1")},
                                           {bad, resPackReaderTestBytesOf("payload")},
                                           {"last.txt", resPackReaderTestBytesOf("3")}});
        int done = 0;
        const auto result = ResPackReader::unpackTo(pack, base, [&] { ++done; });
        EXPECT_TRUE(result.packRead) << bad;
        EXPECT_EQ(result.filesDone, 2) << bad;
        EXPECT_EQ(result.recordsFailed, 1) << bad;
        EXPECT_EQ(done, 2) << bad;
        EXPECT_EQ(resPackReaderTestReadAll(base / "Res" / "last.txt"), resPackReaderTestBytesOf("3")) << bad;
        EXPECT_FALSE(fs::exists(data.path() / "evil")) << bad;
        EXPECT_FALSE(fs::exists(base / "evil")) << bad;
    }
}

TEST(ResPackReader, RefusedRootWritesNoFile) {
    for (const std::string root : {"/tmp/tk_abs_root", "../outside", "Res/../../outside", "C:\\x", ""}) {
        TempDir data;
        const fs::path base = data.path() / "data";
        fs::create_directories(base);
        const auto result = ResPackReader::unpackTo(handPack(root, {{"f.txt", resPackReaderTestBytesOf("x")}}), base);
        EXPECT_FALSE(result.packRead) << root;
        EXPECT_EQ(result.filesDone, 0) << root;
        EXPECT_FALSE(fs::exists(data.path() / "outside")) << root;
        EXPECT_FALSE(fs::exists("/tmp/tk_abs_root/f.txt")) << root;
        EXPECT_FALSE(fs::exists(base / "f.txt")) << root << ": beside the base folder's own files";
    }
}

TEST(ResPackReader, RootThroughALinkOutsideIsRefused) {
    TempDir data, elsewhere;
    const fs::path base = data.path() / "data";
    fs::create_directories(base);
    fs::create_directory_symlink(elsewhere.path(), base / "link");
    const auto result = ResPackReader::unpackTo(handPack("link", {{"f.txt", resPackReaderTestBytesOf("x")}}), base);
    EXPECT_FALSE(result.packRead);
    EXPECT_FALSE(fs::exists(elsewhere.path() / "f.txt"));
}

// A record's file that is already there as a link is written through it only when the link
// stays inside the base folder; an existing plain file is overwritten.
TEST(ResPackReader, FilesThatAreLinksAreWrittenOnlyWhenTheyStayInside) {
    TempDir data, elsewhere;
    const fs::path base = data.path() / "data";
    fs::create_directories(base / "Res");
    writeAll(base / "kept.txt", resPackReaderTestBytesOf("old"));
    writeAll(base / "Res" / "plain.txt", resPackReaderTestBytesOf("an older, longer content"));
    writeAll(elsewhere.path() / "victim.txt", resPackReaderTestBytesOf("untouched"));
    fs::create_symlink(elsewhere.path() / "victim.txt", base / "Res" / "out.txt");
    fs::create_symlink(elsewhere.path() / "new.txt", base / "Res" / "dangling.txt");
    fs::create_symlink(base / "kept.txt", base / "Res" / "in.txt");
    const auto result = ResPackReader::unpackTo(
        handPack("Res", {{"out.txt", resPackReaderTestBytesOf("evil")}, {"dangling.txt", resPackReaderTestBytesOf("evil")},
                         {"in.txt", resPackReaderTestBytesOf("new")}, {"plain.txt", resPackReaderTestBytesOf("short")}}),
        base);
    EXPECT_EQ(result.filesDone, 2);
    EXPECT_EQ(result.recordsFailed, 2);
    EXPECT_EQ(resPackReaderTestReadAll(elsewhere.path() / "victim.txt"), resPackReaderTestBytesOf("untouched"));
    EXPECT_FALSE(fs::exists(elsewhere.path() / "new.txt"));
    EXPECT_EQ(resPackReaderTestReadAll(base / "kept.txt"), resPackReaderTestBytesOf("new"));
    EXPECT_EQ(resPackReaderTestReadAll(base / "Res" / "plain.txt"), resPackReaderTestBytesOf("short"));
}

TEST(ResPackReader, EmptyRecordMakesAnEmptyFileAndCounts) {
    TempDir data;
    const auto pack = handPack("Res", {{"zero.txt", {}}, {"one.txt", resPackReaderTestBytesOf("1")}});
    const auto result = ResPackReader::unpackTo(pack, data.path());
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(result.filesDone, 2);
    ASSERT_TRUE(fs::exists(data.path() / "Res/zero.txt"));
    EXPECT_EQ(fs::file_size(data.path() / "Res/zero.txt"), 0u);
}

TEST(ResPackReader, StreamCutShortLeavesAShortFileThatDoesNotCount) {
    TempDir data;
    const Bytes content = noisy(200000);
    auto pack = handPack("Res", {{"cut.bin", content}});
    pack.resize(pack.size() - pack.size() / 3);
    int done = 0;
    const auto result = ResPackReader::unpackTo(pack, data.path(), [&] { ++done; });
    EXPECT_EQ(result.filesDone, 0);
    EXPECT_EQ(result.recordsFailed, 1);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(fs::exists(data.path() / "Res" / "cut.bin"));
    EXPECT_LT(fs::file_size(data.path() / "Res" / "cut.bin"), content.size());
}

TEST(ResPackReader, BrokenHeadersEndThePack) {
    TempDir data;
    const auto good = handPack("Res", {{"f.txt", resPackReaderTestBytesOf("x")}});
    Bytes badProps = good;
    badProps[0] = 0xFF;  // lc/lp/pb out of range
    Bytes negativeCount = good;
    negativeCount[8] = 0x80;
    Bytes hugeRootLength = good;
    hugeRootLength[12] = 0x7F;
    const std::vector<Bytes> cases = {{}, Bytes(good.begin(), good.begin() + 7), badProps, negativeCount,
                                      hugeRootLength};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto result = ResPackReader::unpackTo(cases[i], data.path());
        EXPECT_FALSE(result.packRead) << i;
        EXPECT_EQ(result.filesDone, 0) << i;
    }
}

TEST(ResPackReader, MissingRecordsAndHugeSizesFailWithoutRunningAway) {
    TempDir data;
    // Announces a million records but holds one.
    auto pack = handPack("Res", {{"f.txt", resPackReaderTestBytesOf("x")}});
    pack[5] = 0x40;
    pack[6] = 0x42;
    pack[7] = 0x0F;
    const auto result = ResPackReader::unpackTo(pack, data.path());
    EXPECT_EQ(result.filesDone, 1);
    EXPECT_EQ(result.recordsFailed, result.recordCount - 1);

    // A stated size far beyond the stream fails its record without a huge allocation.
    Bytes lying = handPack("Res", {{"g.txt", resPackReaderTestBytesOf("abc")}});
    const std::size_t sizeAt = 5 + 4 + 4 + 3 + 4 + 5;
    for (int i = 0; i < 8; ++i) lying[sizeAt + static_cast<std::size_t>(i)] = i == 7 ? 0x10 : 0;
    const auto r2 = ResPackReader::unpackTo(lying, data.path());
    EXPECT_EQ(r2.filesDone, 0);
    EXPECT_EQ(r2.recordsFailed, 1);
}

TEST(ResPackReader, OnlyTheRootFolderItselfIsCreated) {
    TempDir data;
    const auto pack = handPack("Res/Deep", {{"f.txt", resPackReaderTestBytesOf("x")}});
    EXPECT_FALSE(ResPackReader::unpackTo(pack, data.path()).packRead);
    fs::create_directories(data.path() / "Res");
    EXPECT_TRUE(ResPackReader::unpackTo(pack, data.path()).complete());
}

TEST(ResPackReader, NamesWithFolderPartsNeedTheFolderToExist) {
    TempDir data;
    const auto pack = handPack("Res", {{"sub/a.txt", resPackReaderTestBytesOf("a")}});
    EXPECT_EQ(ResPackReader::unpackTo(pack, data.path()).filesDone, 0);
    fs::create_directories(data.path() / "Res" / "sub");
    EXPECT_EQ(ResPackReader::unpackTo(pack, data.path()).filesDone, 1);
    EXPECT_EQ(resPackReaderTestReadAll(data.path() / "Res" / "sub" / "a.txt"), resPackReaderTestBytesOf("a"));
}

TEST(UnzipLocalResList, AbsentListDiffersFromEmptyAndGarbageIsRefused) {
    UnzipLocalResList none;
    none.version = "1";
    const auto back = UnzipLocalResList::decode(none.encode());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->items.has_value());

    UnzipLocalResList empty = none;
    empty.items.emplace();
    EXPECT_TRUE(UnzipLocalResList::decode(empty.encode())->items.has_value());

    const Bytes garbage = {0x0F, 0x00, 0x02, 0x0C, 0x7F, 0xFF, 0xFF, 0xFF};  // list of 2^31 structs
    EXPECT_FALSE(UnzipLocalResList::decode(garbage));
}

}  // namespace

namespace {

// The offset of record `index`'s name length in a handPack of the given records.
std::size_t recordOffset(const std::string& root, const std::vector<std::pair<std::string, Bytes>>& records,
                         std::size_t index) {
    auto head = handPack(root, {});
    std::size_t at = head.size();
    for (std::size_t i = 0; i < index; ++i) {
        auto one = handPack(root, {records[i]});
        at += one.size() - head.size();
    }
    return at;
}

}  // namespace

// Output is bounded by the stated sizes, one file's cap and the pack's ratio cap; a record
// whose name or size cannot be read ends the pack, since the next record cannot be found.
TEST(ResPackReader, OutputIsBoundedAndUnreadableRecordsEndThePack) {
    const Bytes zeros(8u << 20, 0);  // compresses over a thousand to one
    const std::vector<std::pair<std::string, Bytes>> three = {
        {"a.txt", resPackReaderTestBytesOf("first")}, {"b.txt", noisy(20000)}, {"c.txt", resPackReaderTestBytesOf("third")}};
    auto withNameLength = [&](std::int32_t length) {
        Bytes pack = handPack("Res", three);
        const std::size_t at = recordOffset("Res", three, 1);
        for (int i = 0; i < 4; ++i) pack[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
        return pack;
    };
    auto withSize = [&](std::int64_t size) {
        Bytes pack = handPack("Res", three);
        const std::size_t at = recordOffset("Res", three, 1) + 4 + 5;
        for (int i = 0; i < 8; ++i) pack[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
        return pack;
    };
    const struct {
        const char* name;
        Bytes pack;
        int done;
        int failed;
        std::vector<std::string> written;
    } cases[] = {
        {"ordinary pack", handPack("Res", three), 3, 0, {"a.txt", "b.txt", "c.txt"}},
        {"a file past the ratio cap", handPack("Res", {{"a.txt", resPackReaderTestBytesOf("first")}, {"zero.bin", zeros}, {"c.txt", resPackReaderTestBytesOf("x")}}),
         1, 2, {"a.txt"}},
        {"name length negative", withNameLength(-1), 1, 2, {"a.txt"}},
        {"name length over 4096", withNameLength(5000), 1, 2, {"a.txt"}},
        {"size negative", withSize(-5), 1, 2, {"a.txt"}},
        {"size past one file's cap", withSize(static_cast<std::int64_t>(ResPackReader::kMaxFileBytes) + 1), 1, 2, {"a.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        platform::LogCapture log;
        const auto result = ResPackReader::unpackTo(c.pack, data.path());
        EXPECT_TRUE(result.packRead);
        EXPECT_EQ(result.filesDone, c.done);
        EXPECT_EQ(result.recordsFailed, c.failed);
        std::vector<std::string> written;
        std::uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(data.path() / "Res")) {
            written.push_back(entry.path().filename().string());
            total += entry.file_size();
        }
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written);
        EXPECT_LE(total, c.pack.size() * ResPackReader::kMaxRatio);
        if (c.failed > 0) {
            EXPECT_TRUE(log.contains("records of the pack are refused"));
        }
    }
}
