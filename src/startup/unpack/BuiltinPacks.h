#pragma once
// Where the build puts the built-in packs and their list (tools/packer over assets/packs/):
// a resource root to search after assets/, holding "Configure/thrift/UnzipLocalResItemList"
// and the packs it names.

#include <filesystem>

namespace platform::res {
class Resources;
}

namespace com::oru::manager {

std::filesystem::path builtinPackRoot();

// Adds builtinPackRoot() as the last resource root unless it is one already, so that the
// first start finds the packs' list and unpacks them.
void addBuiltinPackRoot(platform::res::Resources& resources);

}  // namespace com::oru::manager
