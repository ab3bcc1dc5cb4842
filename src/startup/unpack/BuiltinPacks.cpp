#include "startup/unpack/BuiltinPacks.h"

namespace com::oru::manager {

std::filesystem::path builtinPackRoot() { return TK_BUILTIN_PACK_ROOT; }

}  // namespace com::oru::manager
