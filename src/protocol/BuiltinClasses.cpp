/*
 * Supplies the generated class table as the default for creating and decoding structs by name, by
 * forwarding to the overloads that take a table.
 */
#include "protocol/Codec.h"
#include "protocol/Registry.h"

namespace protocol {

ClassTable registeredClasses() {
    return generated::classTable();
}

std::shared_ptr<TBase> createStruct(std::string_view qualifiedName) {
    return createStruct(registeredClasses(), qualifiedName);
}

Decoded<TBase> decode(std::string_view className, ByteView bytes, const DecodeLimits& limits) {
    return decode(registeredClasses(), className, bytes, limits);
}

} // namespace protocol
