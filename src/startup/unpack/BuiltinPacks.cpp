/*
 * Extends a copy of the resource roots with the build's pack folder and sets it back whole; paths
 * compare lexically, so another spelling of the same folder counts as new.
 */
#include "startup/unpack/BuiltinPacks.h"

#include "platform/res/Resources.h"

#include <algorithm>

namespace com::oru::manager {

std::filesystem::path builtinPackRoot() { return TK_BUILTIN_PACK_ROOT; }

void addBuiltinPackRoot(platform::res::Resources& resources) {
    auto roots = resources.roots();
    const auto packs = builtinPackRoot();
    if (std::find(roots.begin(), roots.end(), packs) != roots.end()) return;
    roots.push_back(packs);
    resources.setRoots(std::move(roots));
}

}  // namespace com::oru::manager
