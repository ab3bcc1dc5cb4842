#include "startup/unpack/ResPackReader.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <lzma.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace com::oru::manager {

namespace {

constexpr std::size_t kPropertyBytes = 5;
constexpr std::size_t kOutChunk = 64 * 1024;

void logError(const std::string& line) { platform::Log::error("ResPackReader:::unpack:::" + line); }

// A cursor over the pack's bytes.
class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t left() const { return m_bytes.size() - m_pos; }
    std::size_t pos() const { return m_pos; }
    const std::uint8_t* here() const { return m_bytes.data() + m_pos; }
    void skip(std::size_t n) { m_pos += std::min(n, left()); }

    std::optional<std::int32_t> i32() {
        if (left() < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | m_bytes[m_pos + static_cast<std::size_t>(i)];
        m_pos += 4;
        return static_cast<std::int32_t>(v);
    }
    std::optional<std::int64_t> i64() {
        if (left() < 8) return std::nullopt;
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | m_bytes[m_pos + static_cast<std::size_t>(i)];
        m_pos += 8;
        return static_cast<std::int64_t>(v);
    }
    // A length-prefixed UTF-8 text; none when the length is negative, too long, or runs past
    // the end (the length itself is consumed).
    std::optional<std::string> text(std::int32_t maxLength) {
        auto length = i32();
        if (!length || *length < 0 || *length > maxLength ||
            static_cast<std::size_t>(*length) > left())
            return std::nullopt;
        std::string s(reinterpret_cast<const char*>(here()), static_cast<std::size_t>(*length));
        m_pos += static_cast<std::size_t>(*length);
        return s;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

enum class StreamEnd { Complete, Broken, SinkFailed };

// Decodes one record's raw LZMA stream of exactly `size` bytes into the sink. The input
// moves on by what the decoder consumed.
StreamEnd decodeRecord(Input& in, const lzma_options_lzma& packOptions, std::uint64_t size,
                       ResPackSink& sink, std::string& why) {
    lzma_options_lzma options = packOptions;
    const std::uint64_t dict = std::min<std::uint64_t>(options.dict_size, size);
    if (dict > ResPackReader::kMaxDictionary) {
        why = "dictionary too large";
        return StreamEnd::Broken;
    }
    options.dict_size = std::max<std::uint32_t>(static_cast<std::uint32_t>(dict), LZMA_DICT_SIZE_MIN);
    options.ext_flags = 0;  // no end marker
    lzma_set_ext_size(options, size);
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options},
                                   {LZMA_VLI_UNKNOWN, nullptr}};

    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&strm, filters) != LZMA_OK) {
        why = "decoder set-up failed";
        return StreamEnd::Broken;
    }
    struct Ender {
        lzma_stream& s;
        ~Ender() { lzma_end(&s); }
    } ender{strm};

    std::vector<std::uint8_t> out(static_cast<std::size_t>(std::min<std::uint64_t>(kOutChunk, std::max<std::uint64_t>(size, 1))));
    strm.next_in = in.here();
    strm.avail_in = in.left();
    std::uint64_t produced = 0;
    StreamEnd result = StreamEnd::Broken;
    for (;;) {
        strm.next_out = out.data();
        strm.avail_out = out.size();
        const lzma_ret ret = lzma_code(&strm, LZMA_FINISH);
        const std::size_t got = out.size() - strm.avail_out;
        if (got > 0) {
            produced += got;
            if (!sink.write(out.data(), got)) {
                why = "file could not be written";
                result = StreamEnd::SinkFailed;
                break;
            }
        }
        if (ret == LZMA_STREAM_END) {
            result = produced == size ? StreamEnd::Complete : StreamEnd::Broken;
            if (result == StreamEnd::Broken) why = "stream size mismatch";
            break;
        }
        if (ret != LZMA_OK) {
            why = ret == LZMA_BUF_ERROR ? "stream ends before the stated size" : "corrupt stream";
            break;
        }
    }
    in.skip(static_cast<std::size_t>(strm.total_in));
    return result;
}

// Passes over a record's stream by decoding it into nothing.
void skipRecord(Input& in, const lzma_options_lzma& options, std::uint64_t size) {
    struct Discard final : ResPackSink {
        bool openRoot(const std::string&) override { return true; }
        bool begin(const std::string&, std::uint64_t) override { return true; }
        bool write(const std::uint8_t*, std::size_t) override { return true; }
        bool end(bool) override { return true; }
    } discard;
    std::string ignored;
    decodeRecord(in, options, size, discard, ignored);
}

}  // namespace

bool ResPackReader::isSafeRelative(std::string_view path, bool emptyAllowed) {
    if (path.empty()) return emptyAllowed;
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // drive prefix
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view step = path.substr(start, end - start);
        if (step == ".." || step == ".") return false;
        if (step.empty() && end != path.size()) return false;  // "a//b"
        start = end + 1;
    }
    return true;
}

ResPackResult ResPackReader::unpack(std::span<const std::uint8_t> pack, ResPackSink& sink,
                                    const FileDone& onFileDone) {
    ResPackResult result;
    Input in(pack);
    if (in.left() < kPropertyBytes) {
        logError("no LZMA properties");
        return result;
    }
    lzma_filter probe{LZMA_FILTER_LZMA1, nullptr};
    if (lzma_properties_decode(&probe, nullptr, in.here(), kPropertyBytes) != LZMA_OK) {
        logError("bad LZMA properties");
        return result;
    }
    const lzma_options_lzma options = *static_cast<lzma_options_lzma*>(probe.options);
    std::free(probe.options);
    in.skip(kPropertyBytes);

    const auto count = in.i32();
    if (!count || *count < 0) {
        logError("bad record count");
        return result;
    }
    auto root = in.text(kMaxNameLength);
    if (!root) {
        logError("root folder unreadable");
        return result;
    }
    if (!isSafeRelative(*root, true)) {
        logError("root folder refused: " + *root);
        return result;
    }
    if (!sink.openRoot(*root)) {
        logError("root folder could not be created: " + *root);
        return result;
    }
    result.packRead = true;
    result.recordCount = *count;
    result.root = *root;

    // What the whole pack may write: a small multiple of its own size, within a fixed cap.
    std::uint64_t budget = std::min<std::uint64_t>(kMaxPackOutputBytes, static_cast<std::uint64_t>(pack.size()) * kMaxRatio);
    // The format has no marker to find the next record by: once a record's name or size
    // cannot be read, or its stream cannot be passed over, every later record is lost.
    auto refuseRest = [&](std::int32_t i, const std::string& why) {
        result.recordsFailed += *count - i;
        logError("record " + std::to_string(i) + ": " + why + "; the remaining " + std::to_string(*count - i) +
                 " records of the pack are refused");
    };
    for (std::int32_t i = 0; i < *count; ++i) {
        if (in.left() == 0) {
            // Nothing more to read: every record still announced is missing.
            result.recordsFailed += *count - i;
            logError("pack ends after " + std::to_string(i) + " of " + std::to_string(*count) +
                     " records");
            break;
        }
        auto name = in.text(kMaxNameLength);
        if (!name) {
            refuseRest(i, "name unreadable");
            break;
        }
        const auto size = in.i64();
        if (!size || *size < 0) {
            refuseRest(i, "bad size");
            break;
        }
        const auto bytes = static_cast<std::uint64_t>(*size);
        if (bytes > kMaxFileBytes || bytes > budget) {
            refuseRest(i, "stated size " + std::to_string(bytes) + " over the bound (" +
                              std::to_string(std::min<std::uint64_t>(kMaxFileBytes, budget)) + ")");
            break;
        }
        budget -= bytes;
        if (!isSafeRelative(*name, false)) {
            ++result.recordsFailed;
            logError("record " + std::to_string(i) + ": name refused: " + *name);
            // The stream of a refused record is still skipped by decoding it into nothing.
            skipRecord(in, options, bytes);
            continue;
        }
        if (!sink.begin(*name, bytes)) {
            ++result.recordsFailed;
            logError("record " + *name + ": file could not be created");
            // Its stream is passed over so that the next record is found.
            skipRecord(in, options, bytes);
            continue;
        }
        std::string why;
        const StreamEnd end = decodeRecord(in, options, bytes, sink, why);
        const bool closed = sink.end(end == StreamEnd::Complete);
        if (end != StreamEnd::Complete || !closed) {
            ++result.recordsFailed;
            logError("record " + *name + ": " + (why.empty() ? "file could not be closed" : why));
            continue;
        }
        ++result.filesDone;
        if (onFileDone) onFileDone();
    }
    return result;
}

ResPackResult ResPackReader::unpackTo(std::span<const std::uint8_t> pack,
                                      const std::filesystem::path& baseFolder,
                                      const FileDone& onFileDone) {
    ResPackFileSink sink(baseFolder);
    return unpack(pack, sink, onFileDone);
}

// ---------------------------------------------------------------------------------------

ResPackFileSink::ResPackFileSink(std::filesystem::path baseFolder) : m_base(std::move(baseFolder)) {}

ResPackFileSink::~ResPackFileSink() {
    closeFile();
    if (m_rootFolder >= 0) ::close(m_rootFolder);
}

void ResPackFileSink::closeFile() {
    if (m_file >= 0) ::close(m_file);
    m_file = -1;
}

namespace {

// True when path lies inside folder after links are resolved as far as they exist. A path
// that is a link to nothing is refused: where it would create its file is not known yet.
bool staysInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)) && !std::filesystem::exists(path, ec))
        return false;
    const auto base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const auto target = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b, ++t) {
        if (b->empty()) continue;  // a trailing separator
        if (t == target.end() || *b != *t) return false;
    }
    return true;
}

}  // namespace

bool ResPackFileSink::openRoot(const std::string& root) {
    // The base folder's own files (the data folder's stores) are never a pack's to write.
    if (root.empty()) return false;
    m_target = m_base / std::filesystem::path(root);
    if (!staysInside(m_base, m_target)) return false;
    std::error_code ec;
    if (!std::filesystem::is_directory(m_target)) {
        // Only the target folder itself is made; its parent must be there.
        std::filesystem::create_directory(m_target, ec);
        if (ec || !std::filesystem::is_directory(m_target)) return false;
    }
    if (!staysInside(m_base, m_target)) return false;
    if (m_rootFolder >= 0) ::close(m_rootFolder);
    m_rootFolder = ::open(m_target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_rootFolder >= 0;
}

bool ResPackFileSink::begin(const std::string& name, std::uint64_t) {
    closeFile();
    if (m_rootFolder < 0) return false;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    constexpr mode_t kMode = 0666;  // less the umask, as new files are made
    if (name.find('/') == std::string::npos) {
        // A plain name in the checked root cannot leave it, unless it names a link.
        m_file = ::openat(m_rootFolder, name.c_str(), kFlags | O_NOFOLLOW, kMode);
        if (m_file >= 0) return true;
        if (errno != ELOOP) return false;
    }
    const auto path = m_target / std::filesystem::path(name);
    if (!staysInside(m_base, path)) return false;
    m_file = ::open(path.c_str(), kFlags, kMode);
    return m_file >= 0;
}

bool ResPackFileSink::write(const std::uint8_t* data, std::size_t size) {
    if (m_file < 0) return false;
    while (size > 0) {
        const ssize_t n = ::write(m_file, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ResPackFileSink::end(bool) {
    if (m_file < 0) return false;
    const bool closed = ::close(m_file) == 0;
    m_file = -1;
    return closed;
}

}  // namespace com::oru::manager
