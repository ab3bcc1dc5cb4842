/*
 * Packs files into deflate archives and unpacks archives with minizip, reporting failures as text,
 * where an empty string means success. Both Compress methods end in one shared routine, and a
 * Packer value picks how a failed file and the pause are handled. Both path versions of Decompress
 * lead to the stream version, which lets minizip read the caller's stream through a table of
 * callbacks and walks the entries in archive order. Packing goes on after a file fails, while
 * unpacking returns at the first entry it cannot read or write.
 */
#include "framework/zip/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace com::oru::core {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kChunk = 2048;

// The earlier of the file's birth and last-write times, as a local date.
tm_zip entryDate(const fs::path& file) {
    // When statx fails this stays 0, so the entry is dated to the start of 1970 in local time and
    // packing goes on.
    std::time_t when = 0;
    struct statx sx {};
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_MTIME | STATX_BTIME, &sx) == 0) {
        when = static_cast<std::time_t>(sx.stx_mtime.tv_sec);
        // Not every file system records a birth time, so the mask is checked before the field is
        // used.
        if ((sx.stx_mask & STATX_BTIME) && sx.stx_btime.tv_sec > 0)
            when = std::min(when, static_cast<std::time_t>(sx.stx_btime.tv_sec));
    }
    std::tm local{};
    localtime_r(&when, &local);
    tm_zip out{};
    out.tm_sec = static_cast<uInt>(local.tm_sec);
    out.tm_min = static_cast<uInt>(local.tm_min);
    out.tm_hour = static_cast<uInt>(local.tm_hour);
    out.tm_mday = static_cast<uInt>(local.tm_mday);
    out.tm_mon = static_cast<uInt>(local.tm_mon);
    // tm counts years from 1900 while the entry takes the full year: 124 becomes 2024. The month
    // stays zero-based in both.
    out.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return out;
}

// Packs one file; an error text when it could not be packed whole.
std::string packFile(zipFile zf, const fs::path& file, int level) {
    std::ifstream in(file, std::ios::binary);
    // The source is opened before the entry is started, so a missing file leaves no empty entry in
    // the archive.
    if (!in) return "cannot open " + file.string();
    zip_fileinfo info{};
    info.tmz_date = entryDate(file);
    const std::string name = file.filename().string();
    if (zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level) != ZIP_OK)
        return "cannot start the entry " + name;
    std::array<char, kChunk> buf{};
    std::string error;
    while (in) {
        in.read(buf.data(), buf.size());
        // The last read is usually short and sets the fail bit, yet its bytes still count. A file
        // of 5000 bytes gives 2048, 2048 and 904; one of 4096 gives a third read of 0 bytes, which
        // is skipped.
        const auto got = in.gcount();
        if (got > 0 && zipWriteInFileInZip(zf, buf.data(), static_cast<unsigned>(got)) != ZIP_OK) {
            error = "cannot write the entry " + name;
            break;
        }
    }
    // Reaching the end also stops the loop, so only the bad bit tells a read fault from a normal
    // finish.
    if (error.empty() && in.bad()) error = "cannot read " + file.string();
    // The entry is closed after a failure too, because the next file cannot start its own entry
    // while this one is open. The first error is the one kept.
    if (zipCloseFileInZip(zf) != ZIP_OK && error.empty()) error = "cannot finish the entry " + name;
    return error;
}

enum class Packer { Studio, Plain };

std::string compress(Packer packer, const std::vector<fs::path>& files, const fs::path& zipPath, int level,
                     int sleepMs) {
    std::error_code ec;
    // The result is ignored because having no old archive is the normal case; a path that cannot
    // be written shows up when zipOpen64 fails.
    fs::remove(zipPath, ec);
    zipFile zf = zipOpen64(zipPath.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return "cannot create " + zipPath.string();
    // Out-of-range levels are moved to the nearest end: 12 packs as 9 and -1 as 0, which stores
    // without compressing.
    level = std::clamp(level, 0, 9);
    for (const fs::path& file : files) {
        const std::string error = packFile(zf, file, level);
        if (packer == Packer::Plain && sleepMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
        if (!error.empty() && packer == Packer::Studio) {
            platform::Log::error("Compress error:" + error);
            platform::Log::exception(error);
        }
    }
    // Closing writes the central directory, without which the entries cannot be found, so a
    // failure here fails the whole archive.
    if (zipClose(zf, nullptr) != ZIP_OK) return "cannot finish " + zipPath.string();
    return {};
}

// minizip reads the archive through these, from a caller's stream.
voidpf streamOpen(voidpf opaque, const void*, int) { return opaque; }
uLong streamRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* in = static_cast<std::istream*>(stream);
    in->read(static_cast<char*>(buf), static_cast<std::streamsize>(size));
    // A short count tells minizip that the stream ended.
    return static_cast<uLong>(in->gcount());
}
uLong streamWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T streamTell(voidpf, voidpf stream) {
    auto* in = static_cast<std::istream*>(stream);
    const auto pos = in->tellg();
    return pos < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(pos);
}
long streamSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* in = static_cast<std::istream*>(stream);
    // A read that touched the end leaves eof and fail set, and seekg would then fail. minizip
    // looks for the directory near the end first, so the flags are cleared before each move.
    in->clear();
    const auto dir = origin == ZLIB_FILEFUNC_SEEK_SET   ? std::ios::beg
                     : origin == ZLIB_FILEFUNC_SEEK_CUR ? std::ios::cur
                                                        : std::ios::end;
    in->seekg(static_cast<std::streamoff>(offset), dir);
    return in->fail() ? -1 : 0;
}
// The stream belongs to the caller, so closing the archive leaves it open.
int streamClose(voidpf, voidpf) { return 0; }
int streamError(voidpf, voidpf stream) { return static_cast<std::istream*>(stream)->bad() ? 1 : 0; }

// Closes the archive on each return path of Decompress, including the early error returns.
struct Reader {
    unzFile handle = nullptr;
    ~Reader() {
        if (handle) unzClose(handle);
    }
};

// Asks twice: first for the length of the name, then for the name itself in a buffer of that size
// plus a terminating zero.
std::string entryName(unzFile uf, std::string& name) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return "damaged entry";
    std::vector<char> buf(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(uf, &info, buf.data(), static_cast<uLong>(buf.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return "damaged entry";
    name.assign(buf.data(), info.size_filename);
    return {};
}

// Replaces an existing file at the path. The parent folder must exist already, since opening a
// file does not create it.
std::string unpackFile(unzFile uf, const std::string& name, const std::string& path) {
    if (unzOpenCurrentFile(uf) != UNZ_OK) return "cannot read the entry " + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string error;
    if (!out) error = "cannot create " + path;
    std::array<char, kChunk> buf{};
    while (error.empty()) {
        const int got = unzReadCurrentFile(uf, buf.data(), static_cast<unsigned>(buf.size()));
        if (got < 0) error = "damaged entry " + name;
        if (got <= 0) break;
        out.write(buf.data(), got);
        if (!out) error = "cannot write " + path;
    }
    // minizip compares the checksum when a fully read entry is closed, so damaged data may be
    // noticed only here, after the file was written.
    const int closed = unzCloseCurrentFile(uf);
    if (error.empty() && closed != UNZ_OK) error = "damaged entry " + name;
    return error;
}

}  // namespace

float TavStudioZipLib::Progress::step() {
    ++n;
    // The total grows before the division, so the value stays below one half and never signals the
    // end. Entry 49 gives 0.49; entry 50 raises the total to 150, and since 50/150 is 0.33, the
    // 0.49 is kept until entry 74 gives 0.493.
    if (n >= total / 2) total += total / 2;
    value = std::max(value, static_cast<float>(n) / static_cast<float>(total));
    return value;
}

bool TavStudioZipLib::isSafeEntry(const std::string& name, const fs::path& target) {
    if (name.empty()) return true;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Both separators split the name, and whole steps are compared: "a/../b" is refused while
        // "a..b" passes.
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    // A link already inside the folder may lead out of it.
    std::error_code ec;
    // Links in the existing part of each path are resolved before comparing. If "x" in the folder
    // links to /tmp, "x/f" resolves to /tmp/f, whose path relative to the folder starts with "..".
    const fs::path base = fs::weakly_canonical(target, ec);
    if (ec) return false;
    const fs::path full = fs::weakly_canonical(target / name, ec);
    if (ec) return false;
    const fs::path rel = full.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

std::string TavStudioZipLib::Compress(const std::vector<fs::path>& files, const fs::path& zipPath, int level,
                                      int sleepMs) {
    return compress(Packer::Studio, files, zipPath, level, sleepMs);
}

std::string TavStudioZipLib::Decompress(const fs::path& zipPath, const std::string& targetFolder) {
    std::ifstream in(zipPath, std::ios::binary);
    if (!in) return "cannot open " + zipPath.string();
    return Decompress(in, targetFolder, nullptr);
}

std::string TavStudioZipLib::Decompress(std::istream& zipStream, const std::string& targetFolder,
                                        const OnUpdateZipProgress& progress) {
    std::error_code ec;
    fs::create_directories(targetFolder, ec);
    if (ec) return "cannot create " + targetFolder;
    zlib_filefunc64_def funcs{};
    funcs.zopen64_file = [](voidpf opaque, const void* name, int mode) { return streamOpen(opaque, name, mode); };
    funcs.zread_file = streamRead;
    funcs.zwrite_file = streamWrite;
    funcs.ztell64_file = streamTell;
    funcs.zseek64_file = streamSeek;
    funcs.zclose_file = streamClose;
    funcs.zerror_file = streamError;
    funcs.opaque = &zipStream;
    Reader reader;
    // The name given here is ignored: streamOpen hands back opaque, which is the caller's stream.
    reader.handle = unzOpen2_64("stream", &funcs);
    if (!reader.handle) return "not a zip archive";
    Progress estimate;
    const fs::path target(targetFolder);
    for (int rc = unzGoToFirstFile(reader.handle); rc == UNZ_OK; rc = unzGoToNextFile(reader.handle)) {
        std::string name;
        if (auto error = entryName(reader.handle, name); !error.empty()) return error;
        if (!isSafeEntry(name, target)) {
            platform::Log::warning("zip: entry refused, it leaves the target folder: " + name);
        } else if (!name.empty() && (name.back() == '/' || name.back() == '\\')) {
            fs::create_directories(targetFolder + name, ec);
            if (ec) return "cannot create " + targetFolder + name;
        } else if (!name.empty()) {
            if (auto error = unpackFile(reader.handle, name, targetFolder + name); !error.empty()) return error;
        }
        // Refused entries count as steps too, so the notice comes once for each entry passed.
        if (progress) progress(estimate.step());
    }
    return {};
}

std::string ZipLib::Compress(const std::vector<fs::path>& files, const fs::path& zipPath, int level, int sleepMs) {
    return compress(Packer::Plain, files, zipPath, level, sleepMs);
}

std::string ZipLib::Decompress(const fs::path& zipPath, const std::string& targetFolder) {
    return TavStudioZipLib::Decompress(zipPath, targetFolder);
}

}  // namespace com::oru::core
