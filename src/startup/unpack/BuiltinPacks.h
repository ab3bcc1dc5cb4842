#pragma once
// Where the build puts the built-in packs and their list (tools/packer over assets/packs/):
// a resource root to search after assets/, holding "Configure/thrift/UnzipLocalResItemList"
// and the packs it names.

#include <filesystem>

namespace com::oru::manager {

std::filesystem::path builtinPackRoot();

}  // namespace com::oru::manager
