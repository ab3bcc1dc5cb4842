/*
 * Reads a whole regular file into memory under a byte cap and reports failure as a code that why()
 * puts into words. Type and size are checked on the open descriptor, not on the path, so the file
 * checked is the file read. The reported size only sets the first buffer; reading goes on to the
 * end of the file or the cap.
 */
#include "platform/core/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string FileRead::why() const {
    switch (error) {
        case FileReadError::None: return {};
        case FileReadError::Missing: return "does not exist";
        case FileReadError::NotAFile: return "is not a regular file";
        case FileReadError::TooLarge: return "is larger than its cap";
        case FileReadError::Unreadable: return "cannot be read";
    }
    return {};
}

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead out;
    // Non-blocking open: a FIFO opens at once and is refused below instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        out.error = errno == ENOENT || errno == ENOTDIR ? FileReadError::Missing : FileReadError::Unreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) out.error = FileReadError::Unreadable;
    else if (!S_ISREG(st.st_mode)) out.error = FileReadError::NotAFile;
    else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) out.error = FileReadError::TooLarge;
    if (out.error != FileReadError::None) {
        ::close(fd);
        return out;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // Up to the cap even if the file grows while it is read.
    while (true) {
        // A full buffer does not prove the end of the file. With the default cap, a 100-byte file
        // gets room for 65536 more bytes, and the next read returns 0.
        if (done == bytes.size()) {
            if (bytes.size() >= maxBytes) break;
            bytes.resize(std::min(maxBytes, bytes.size() + 65536));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.error = FileReadError::Unreadable;
            return out;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the room that was not filled, also when the file shrank after its size was taken.
    bytes.resize(done);
    out.bytes = std::move(bytes);
    return out;
}

}  // namespace platform
