#include "protocol/Registry.h"

#include <algorithm>

namespace protocol {

std::shared_ptr<TBase> createStruct(ClassTable table, std::string_view qualifiedName) {
    auto it = std::lower_bound(table.begin(), table.end(), qualifiedName,
                               [](const ClassEntry& e, std::string_view n) { return e.name < n; });
    if (it == table.end() || it->name != qualifiedName) return nullptr;
    return it->create();
}

Decoded<TBase> decode(ClassTable table, std::string_view className, ByteView bytes, const DecodeLimits& limits) {
    auto value = createStruct(table, className);
    if (!value) return {nullptr, "unknown class " + std::string(className)};
    std::string error;
    if (!decodeInto(*value, bytes, &error, limits)) return {nullptr, std::move(error)};
    return {std::move(value), {}};
}

} // namespace protocol
