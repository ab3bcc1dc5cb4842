#include "packer/PackBuilder.h"

#include "startup/unpack/ResPackReader.h"
#include "startup/unpack/ResPackWriter.h"
#include "startup/unpack/UnzipLocalResList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tk::packer {

namespace {

namespace fs = std::filesystem;
using com::oru::manager::ResPackFile;
using com::oru::manager::ResPackReader;
using com::oru::manager::ResPackWriter;
using com::oru::manager::UnzipLocalResEntry;
using com::oru::manager::UnzipLocalResList;

bool readFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

BuildResult fail(std::string why) {
    BuildResult r;
    r.error = std::move(why);
    return r;
}

}  // namespace

BuildResult buildPacks(const fs::path& manifestPath, const fs::path& source, const fs::path& out,
                       unsigned preset) {
    std::vector<std::uint8_t> manifestBytes;
    if (!readFile(manifestPath, manifestBytes)) return fail("cannot read " + manifestPath.string());
    const auto manifest = nlohmann::json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
    if (!manifest.is_object() || !manifest.contains("version") || !manifest["version"].is_string() ||
        !manifest.contains("packs") || !manifest["packs"].is_array())
        return fail("manifest needs a text \"version\" and an array \"packs\"");

    BuildResult result;
    UnzipLocalResList list;
    list.version = manifest["version"].get<std::string>();
    list.items.emplace();
    for (const auto& pack : manifest["packs"]) {
        if (!pack.is_object() || !pack.value("folder", nlohmann::json()).is_string() ||
            !pack.value("root", nlohmann::json()).is_string() ||
            !pack.value("asset", nlohmann::json()).is_string())
            return fail("a pack needs text \"folder\", \"root\" and \"asset\"");
        const std::string folder = pack["folder"];
        const std::string root = pack["root"];
        const std::string asset = pack["asset"];
        if (!ResPackReader::isSafeRelative(folder, false) || !ResPackReader::isSafeRelative(root, true) ||
            !ResPackReader::isSafeRelative(asset, false))
            return fail("pack paths must be relative without \"..\": " + folder);

        std::vector<fs::path> paths;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(source / folder, ec)) {
            if (entry.is_directory()) return fail("sub-folders are not unpacked: " + entry.path().string());
            if (entry.is_regular_file()) paths.push_back(entry.path());
        }
        if (ec) return fail("cannot list " + (source / folder).string());
        std::sort(paths.begin(), paths.end());

        std::vector<ResPackFile> files;
        for (const auto& path : paths) {
            ResPackFile file{path.filename().string(), {}};
            if (!readFile(path, file.bytes)) return fail("cannot read " + path.string());
            files.push_back(std::move(file));
        }
        auto bytes = ResPackWriter::write(root, files, preset);
        if (!bytes) return fail("encoding failed for " + folder);
        if (!writeFile(out / (asset + ".bytes"), *bytes)) return fail("cannot write " + asset);

        UnzipLocalResEntry entry;
        entry.id = pack.value("id", 0);
        entry.assetPath = asset;
        entry.unzipPath = root;
        list.items->push_back(std::move(entry));
        result.files += static_cast<int>(files.size());
        ++result.packs;
    }
    list.fileSize = result.files;
    if (!writeFile(out / "Configure/thrift/UnzipLocalResItemList.bytes", list.encode()))
        return fail("cannot write the pack list");
    result.ok = true;
    return result;
}

}  // namespace tk::packer
