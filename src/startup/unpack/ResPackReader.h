#pragma once
// Multi-file LZMA resource packs.
//
// Layout (integers little-endian):
//   5 bytes   LZMA properties (lc/lp/pb byte, then the dictionary size as u32)
//   i32       number of file records
//   i32 + n   root folder, UTF-8, relative to the base folder
//   per record:
//     i32 + m   file name, UTF-8, relative to the root folder
//     i64       size of the file
//     ...       the content as a raw LZMA stream (no header, no end marker) that decodes,
//               with the pack's properties, to exactly that many bytes; the next record
//               starts at the first byte the decoder did not consume
//
// Names come from packs that may have been downloaded: a root or a file name that is an
// absolute path, has a root or drive prefix, or holds a ".." step is refused.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace com::oru::manager {

// Where decoded files go. The reader calls begin, then write any number of times, then end
// with whether the whole file arrived.
class ResPackSink {
public:
    virtual ~ResPackSink() = default;
    // The root folder of the pack, already checked. False fails the pack.
    virtual bool openRoot(const std::string& root) = 0;
    // A file of the pack, its name already checked. False fails the record.
    virtual bool begin(const std::string& name, std::uint64_t size) = 0;
    virtual bool write(const std::uint8_t* data, std::size_t size) = 0;
    // complete is false when the stream broke off; the sink keeps what it got.
    // False (for example when the file could not be flushed) fails the record.
    virtual bool end(bool complete) = 0;
};

// Writes the files under base folder + root: only the root folder is created; a name with
// folder parts is written only when those folders exist already. Paths that would leave
// the base folder (also through links) are refused, and so is an empty root: a pack's files
// go into a folder below the base, never beside the base folder's own files. The root is
// checked once; a plain name is then opened in it without following a link, and only a name
// with folder parts or one that names a link is resolved and checked in full.
class ResPackFileSink final : public ResPackSink {
public:
    explicit ResPackFileSink(std::filesystem::path baseFolder);
    ~ResPackFileSink() override;

    bool openRoot(const std::string& root) override;
    bool begin(const std::string& name, std::uint64_t size) override;
    bool write(const std::uint8_t* data, std::size_t size) override;
    bool end(bool complete) override;

private:
    void closeFile();

    std::filesystem::path m_base;
    std::filesystem::path m_target;
    int m_rootFolder = -1;  // the root folder, open once it is checked; plain names are opened in it
    int m_file = -1;
};

struct ResPackResult {
    bool packRead = false;     // properties, count and root could be read and the root opened
    int recordCount = 0;       // records the pack announced
    int filesDone = 0;         // records written completely
    int recordsFailed = 0;     // records refused, broken or cut short
    std::string root;
    bool complete() const { return packRead && recordsFailed == 0 && filesDone == recordCount; }
};

class ResPackReader {
public:
    // Called after every file that was written completely (from the reading thread).
    using FileDone = std::function<void()>;

    // Decodes a whole pack into the sink. Failures are logged; a record that is refused or
    // broken is skipped and reading goes on after its stream. A record whose name or size
    // cannot be read, or whose stated size passes the bounds below, ends the reading: the
    // records after it cannot be found, and they all count as failed.
    static ResPackResult unpack(std::span<const std::uint8_t> pack, ResPackSink& sink,
                                const FileDone& onFileDone = {});
    static ResPackResult unpackTo(std::span<const std::uint8_t> pack,
                                  const std::filesystem::path& baseFolder,
                                  const FileDone& onFileDone = {});

    // A relative path from a pack: not empty (unless emptyAllowed), no leading "/" or "\",
    // no drive prefix, no "." or ".." step, no NUL.
    static bool isSafeRelative(std::string_view path, bool emptyAllowed);

    // A record whose dictionary (the smaller of the pack's and the record's size) is above
    // this is refused.
    static constexpr std::uint32_t kMaxDictionary = 256u << 20;
    // Names longer than this are refused.
    static constexpr std::int32_t kMaxNameLength = 4096;
    // Output bounds: one file, the whole pack, and the pack's output over its own size.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{512} << 20;
    static constexpr std::uint64_t kMaxPackOutputBytes = std::uint64_t{2} << 30;
    static constexpr std::uint64_t kMaxRatio = 100;
};

}  // namespace com::oru::manager
