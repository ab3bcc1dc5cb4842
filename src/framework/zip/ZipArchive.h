#pragma once
// Zip archives with deflate: pack a list of files (each entry named by the
// file's name alone) and unpack an archive into a folder.
//
// Unpacking refuses every entry that would be written outside the target
// folder (an absolute name, a ".." step, a drive letter, or a path that
// leaves the folder through a link) and goes on with the next entry.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace com::oru::core {

class TavStudioZipLib {
public:
    // Progress from 0 to below 1, after every entry.
    using OnUpdateZipProgress = std::function<void(float)>;

    // Writes the archive, replacing an existing one; a file that cannot be
    // read is logged and left out, the rest is packed. The pause is not used.
    // Returns an error text when the archive itself cannot be written.
    static std::string Compress(const std::vector<std::filesystem::path>& files, const std::filesystem::path& zipPath,
                                int level, int sleepMs);
    // Returns an error text at the first failure; files written so far stay.
    static std::string Decompress(const std::filesystem::path& zipPath, const std::string& targetFolder);
    static std::string Decompress(std::istream& zipStream, const std::string& targetFolder,
                                  const OnUpdateZipProgress& progress);

    // The estimate behind the progress notice: n entries done, total t from
    // 100, grown by t / 2 whenever n reaches t / 2; never lower than before.
    struct Progress {
        int n = 0;
        int total = 100;
        float value = 0;
        float step();
    };

    // True when the entry name may be written under the target folder.
    static bool isSafeEntry(const std::string& name, const std::filesystem::path& target);
};

// The older twin: no progress, pauses after each packed file, drops packing
// failures silently.
class ZipLib {
public:
    static std::string Compress(const std::vector<std::filesystem::path>& files, const std::filesystem::path& zipPath,
                                int level, int sleepMs);
    static std::string Decompress(const std::filesystem::path& zipPath, const std::string& targetFolder);
};

}  // namespace com::oru::core
