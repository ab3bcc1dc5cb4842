// Decodes arbitrary bytes as any registered struct class. The first two bytes pick the class;
// the rest is the body. A body that decodes must encode, decode again and encode to the same bytes.
//
// Every input's work is bounded: a list of empty structs costs one byte per struct on the wire
// and a whole struct in memory, so without a budget of its own a 4 KB input could build tens of
// MB, print it twice and copy it twice. Such inputs are rare and slow, and the default
// (entropic) schedule keeps choosing them for their rare features: the memory budget below
// keeps every input cheap.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <nlohmann/json.hpp>

#include "protocol/Codec.h"
#include "protocol/Registry.h"

namespace {

const protocol::ClassTable& classes() {
    static const protocol::ClassTable table = protocol::registeredClasses();
    return table;
}

protocol::DecodeLimits limits() {
    protocol::DecodeLimits l;
    l.maxMemoryBytes = 1 << 20;
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const protocol::DecodeLimits kLimits = limits();
    const auto& table = classes();
    if (table.empty() || size < 2) return 0;
    std::size_t index = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % table.size();
    std::string_view name = table[index].name;
    std::span<const uint8_t> body(data + 2, size - 2);

    auto decoded = protocol::decode(table, name, body, kLimits);
    if (!decoded) return 0;
    (void)decoded.value->ToString();
    (void)decoded.value->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    auto first = protocol::encode(*decoded.value);
    if (!first) std::abort();
    // What decoded within the budget decodes again within it: the same structs are built.
    auto again = protocol::decode(table, name, first.bytes, kLimits);
    if (!again) std::abort();
    auto second = protocol::encode(*again.value);
    if (!second || second.bytes != first.bytes) std::abort();
    return 0;
}
