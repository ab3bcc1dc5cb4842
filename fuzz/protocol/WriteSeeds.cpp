// Writes one seed input per registered class (class selector + encoded fixture) into a folder.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/Codec.h"
#include "protocol/Fixtures.h"
#include "protocol/Registry.h"

namespace protocol::generated {
FixtureTable fixtureTable();
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_protocol_seeds DIR\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    auto classes = protocol::registeredClasses();
    for (const auto& fixture : protocol::generated::fixtureTable()) {
        // The position in registeredClasses() becomes the selector; a name not found there leaves
        // index equal to classes.size().
        std::size_t index = 0;
        while (index < classes.size() && classes[index].name != fixture.name) ++index;
        auto value = protocol::createStruct(fixture.name);
        // Skipping here keeps an out-of-range selector from being written for a fixture whose
        // class is unknown to either lookup.
        if (!value || index == classes.size()) continue;
        value->fromJson(nlohmann::json::parse(fixture.json));
        auto encoded = protocol::encode(*value);
        if (!encoded) continue;
        std::ofstream out(std::string(argv[1]) + "/" + std::string(fixture.name), std::ios::binary);
        // The selector takes two bytes, high byte first: index 300 is written as 0x01 0x2c.
        out.put(static_cast<char>(index >> 8));
        out.put(static_cast<char>(index & 0xff));
        out.write(reinterpret_cast<const char*>(encoded.bytes.data()), static_cast<std::streamsize>(encoded.bytes.size()));
        // A failed open shows up here too, since writing to an unopened stream sets its error
        // state; that covers a folder that could not be created.
        if (!out) {
            std::cerr << "cannot write seeds to " << argv[1] << '\n';
            return 1;
        }
    }
    return 0;
}
