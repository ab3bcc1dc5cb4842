#pragma once
// Builds resource packs and their list from a manifest.
//
// Manifest (JSON):
//   {"version": "1.0.0",
//    "packs": [{"id": 1, "folder": "base", "root": "builtin/base", "asset": "Configure/packs/base"}]}
// Each pack takes the regular files directly inside <source>/<folder> (sorted by name; a
// sub-folder is an error, since unpacking makes only the root folder). It is written to
// <out>/<asset>.bytes; the list goes to <out>/Configure/thrift/UnzipLocalResItemList.bytes
// with the version and the total number of files.

#include <filesystem>
#include <string>

namespace tk::packer {

struct BuildResult {
    bool ok = false;
    std::string error;
    int packs = 0;
    int files = 0;
};

BuildResult buildPacks(const std::filesystem::path& manifest, const std::filesystem::path& source,
                       const std::filesystem::path& out, unsigned preset = 6);

}  // namespace tk::packer
