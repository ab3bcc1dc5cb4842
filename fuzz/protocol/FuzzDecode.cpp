// Decodes arbitrary bytes as any registered struct class. The first two bytes pick the class;
// the rest is the body. A body that decodes must encode, decode again and encode to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <nlohmann/json.hpp>

#include "protocol/Codec.h"
#include "protocol/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto classes = protocol::registeredClasses();
    if (classes.empty() || size < 2) return 0;
    std::size_t index = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % classes.size();
    std::string_view name = classes[index].name;
    std::span<const uint8_t> body(data + 2, size - 2);

    auto decoded = protocol::decode(name, body);
    if (!decoded) return 0;
    (void)decoded.value->ToString();
    (void)decoded.value->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    auto first = protocol::encode(*decoded.value);
    if (!first) std::abort();
    auto again = protocol::decode(name, first.bytes);
    if (!again) std::abort();
    auto second = protocol::encode(*again.value);
    if (!second || second.bytes != first.bytes) std::abort();
    return 0;
}
