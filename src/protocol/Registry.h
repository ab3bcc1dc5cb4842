#pragma once
// Struct classes by namespace-qualified class name ("com.varn.messages.LoginResponse").

#include <memory>
#include <span>
#include <string_view>

#include "protocol/Codec.h"
#include "protocol/TBase.h"

namespace protocol {

struct ClassEntry {
    std::string_view name;
    std::shared_ptr<TBase> (*create)();
    // The same, carved from an arena (see protocol/StructArena.h); null: use create.
    std::shared_ptr<TBase> (*createIn)(wire::StructArena&) = nullptr;
};

// Sorted by name.
using ClassTable = std::span<const ClassEntry>;

// Every class generated from the IDL (library `protocol`).
ClassTable registeredClasses();

// A new empty struct of the class, or null for a name that is not registered.
std::shared_ptr<TBase> createStruct(std::string_view qualifiedName);
std::shared_ptr<TBase> createStruct(ClassTable table, std::string_view qualifiedName);

// A new struct of the class named `className`, read from `bytes`; an unknown name is an error.
Decoded<TBase> decode(std::string_view className, ByteView bytes, const DecodeLimits& limits = {});
Decoded<TBase> decode(ClassTable table, std::string_view className, ByteView bytes, const DecodeLimits& limits = {});

namespace generated {
// Written by the IDL generator.
ClassTable classTable();
} // namespace generated

} // namespace protocol
