/*
 * Packs and unpacks real archives in a temporary folder and checks the files on disk, the returned
 * text and the progress values. Compress and Decompress return an empty string on success and a
 * message on failure. Ordinary archives come from Compress, while those with unusual entry names
 * are written directly through minizip by rawArchive.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/zip/ZipArchive.h"

using com::oru::core::TavStudioZipLib;
using com::oru::core::ZipLib;
namespace fs = std::filesystem;

namespace {

class ZipTest : public ::testing::Test {
protected:
    ZipTest() {
        // The process id and the test name keep runs in parallel apart; leftovers under the same
        // name are cleared before the folder is made.
        dir = fs::temp_directory_path() / ("tk-zip-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ZipTest() override { fs::remove_all(dir); }

    fs::path write(const std::string& rel, const std::string& text) {
        const fs::path p = dir / rel;
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be read at once.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // An archive with the given entry names and contents, as a hostile packer
    // might write it.
    fs::path rawArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
        // One fixed name, so a second call in the same test replaces the first archive.
        const fs::path p = dir / "raw.zip";
        zipFile zf = zipOpen64(p.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, data] : entries) {
            zip_fileinfo info{};
            // Names go in exactly as given. That is how "..", absolute paths, backslashes and
            // folder entries such as "sub/" get into an archive.
            zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
            zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size()));
            zipCloseFileInZip(zf);
        }
        zipClose(zf, nullptr);
        return p;
    }
    std::string target() const { return (dir / "out").string() + "/"; }

    fs::path dir;
};

}  // namespace

TEST_F(ZipTest, RoundTripKeepsContentsAndNamesEntriesByFileName) {
    std::string big;
    // The text comes to 48890 bytes, that is 23 full chunks and a last one of 1786 bytes, so the
    // partly filled chunk is covered too.
    for (int i = 0; i < 5000; ++i) big += "line " + std::to_string(i) + "\n";  // several 2048-byte chunks
    const auto a = write("src/a.txt", "alpha");
    const auto b = write("src/deep/b.bin", big);
    const auto missing = dir / "src/none.txt";
    for (auto compress : {&TavStudioZipLib::Compress, &ZipLib::Compress}) {
        // Clears the output of the first pass, which could otherwise satisfy the checks of the
        // second.
        fs::remove_all(dir / "out");
        // The missing file stands between the other two, so finding b in the output shows that
        // packing went on after it.
        ASSERT_EQ(compress({a, missing, b}, dir / "x.zip", 9, 0), "");
        EXPECT_LT(fs::file_size(dir / "x.zip"), big.size() / 2) << "deflated";
        ASSERT_EQ(ZipLib::Decompress(dir / "x.zip", target()), "");
        EXPECT_EQ(read(dir / "out/a.txt"), "alpha");
        EXPECT_EQ(read(dir / "out/b.bin"), big) << "folders are dropped from entry names";
        EXPECT_FALSE(fs::exists(dir / "out/none.txt")) << "a missing file is left out, the rest packed";
    }
}

TEST_F(ZipTest, EntriesLeavingTheTargetAreRefusedAndTheRestUnpacked) {
    fs::create_directories(dir / "outside");
    fs::create_directories(dir / "out");
    // A link inside the target that leads out of it. The name "link/z.txt" has no ".." and looks
    // harmless; only following the link shows where the file would land.
    fs::create_directory_symlink(dir / "outside", dir / "out/link");
    // The good entries come last, which shows that a refused one does not end the run. "sub/"
    // creates the folder that "sub/ok.txt" needs.
    const auto zip = rawArchive({{"../x.txt", "up"},
                                 {"/tmp/tk-zip-abs.txt", "abs"},
                                 {"a/../../y.txt", "mid"},
                                 {"..\\w.txt", "win"},
                                 {"link/z.txt", "through a link"},
                                 {"sub/", ""},
                                 {"sub/ok.txt", "fine"},
                                 {"top.txt", "top"}});
    ASSERT_EQ(TavStudioZipLib::Decompress(zip, target()), "");
    EXPECT_EQ(read(dir / "out/sub/ok.txt"), "fine");
    EXPECT_EQ(read(dir / "out/top.txt"), "top");
    EXPECT_FALSE(fs::exists(dir / "x.txt"));
    EXPECT_FALSE(fs::exists(dir / "y.txt"));
    EXPECT_FALSE(fs::exists("/tmp/tk-zip-abs.txt"));
    EXPECT_FALSE(fs::exists(dir / "outside/z.txt"));
}

TEST_F(ZipTest, FileEntryWithoutItsFolderStopsTheUnpacking) {
    // There is no "a/" entry, so the second file has no folder to go into. The first is already on
    // disk by then and the third is never reached.
    const auto zip = rawArchive({{"first.txt", "1"}, {"a/b.txt", "2"}, {"last.txt", "3"}});
    EXPECT_NE(TavStudioZipLib::Decompress(zip, target()), "");
    EXPECT_EQ(read(dir / "out/first.txt"), "1") << "what was unpacked stays";
    EXPECT_FALSE(fs::exists(dir / "out/last.txt"));

    std::ofstream(dir / "junk.zip") << "not an archive";
    EXPECT_NE(ZipLib::Decompress(dir / "junk.zip", target()), "");
}

TEST_F(ZipTest, ProgressEstimateGrowsAndNeverFalls) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 60; ++i) entries.emplace_back(std::string("f").append(std::to_string(i)), "x");
    std::ifstream in(rawArchive(entries), std::ios::binary);
    std::vector<float> seen;
    ASSERT_EQ(TavStudioZipLib::Decompress(in, target(), [&](float p) { seen.push_back(p); }), "");
    ASSERT_EQ(seen.size(), 60u);
    // One call per entry, rising by 0.01 each time: entry 1 gives 0.01 and entry 49 gives 0.49.
    // From there the value stays put, so the last 11 of the 60 entries repeat 0.49.
    EXPECT_FLOAT_EQ(seen[0], 0.01f);
    EXPECT_FLOAT_EQ(seen[48], 0.49f);
    for (std::size_t i = 49; i < 60; ++i) EXPECT_FLOAT_EQ(seen[i], 0.49f) << i;
}
