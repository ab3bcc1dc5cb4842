#pragma once
// Generated test data: for each struct class, a JSON object that sets every field
// (nested structs to a bounded depth). Built only with the tests.

#include <span>
#include <string_view>

namespace protocol {

struct ClassFixture {
    std::string_view name;  // qualified class name
    std::string_view json;
};

using FixtureTable = std::span<const ClassFixture>;

} // namespace protocol
