// tkproto: the protocol's command-line face.
//   tkproto classes                  every struct class, one qualified name a line
//   tkproto encode CLASS [JSON]      JSON object (argument or stdin) -> lower-case hex of the bare struct
//   tkproto decode CLASS HEX|@FILE   bytes -> JSON of the set fields
//   tkproto text CLASS [JSON]        the struct's ToString
//   tkproto frame-encode --session N [--key K] [JSON]   requests -> hex request frame
//   tkproto frame-decode HEX|@FILE   response frame -> [{"id", "class", "fields"}]
// Exit 0 on success; 1 with one line on standard error otherwise.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameCommands.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

namespace tkproto {

int fail(const std::string& message) {
    std::string line = message;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::cerr << "tkproto: " << line << '\n';
    return 1;
}

int usage() {
    return fail("usage: tkproto classes | encode CLASS [JSON] | decode CLASS HEX|@FILE | text CLASS [JSON] | "
                "frame-encode --session N [--key K] [JSON] | frame-decode HEX|@FILE");
}

std::string readAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool readBytesArgument(const std::string& arg, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (!arg.empty() && arg[0] == '@') {
        std::ifstream in(arg.substr(1), std::ios::binary);
        if (!in) {
            error = "cannot read " + arg.substr(1);
            return false;
        }
        std::string data = readAll(in);
        bytes.assign(data.begin(), data.end());
        return true;
    }
    auto hex = protocol::fromHex(arg);
    if (!hex) {
        error = "bad hex";
        return false;
    }
    bytes = std::move(*hex);
    return true;
}

}  // namespace tkproto

namespace {

using tkproto::fail;
using tkproto::readAll;
using tkproto::usage;

// The struct of class `name` filled from the JSON argument or standard input.
std::shared_ptr<protocol::TBase> fromJsonArgument(const std::string& name, int argc, char** argv, std::string& error) {
    auto value = protocol::createStruct(name);
    if (!value) {
        error = "unknown class " + name;
        return nullptr;
    }
    std::string text = argc > 3 ? std::string(argv[3]) : readAll(std::cin);
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "bad JSON";
        return nullptr;
    }
    try {
        value->fromJson(parsed);
    } catch (const protocol::JsonError& e) {
        error = std::string("bad JSON: ") + e.what();
        return nullptr;
    }
    return value;
}

int run(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    if (command == "frame-encode" || command == "frame-decode") {
        std::vector<std::string> args(argv + 2, argv + argc);
        return command == "frame-encode" ? tkproto::frameEncode(args) : tkproto::frameDecode(args);
    }
    if (command == "classes") {
        if (argc != 2) return usage();
        for (const auto& entry : protocol::registeredClasses()) std::cout << entry.name << '\n';
        return 0;
    }
    if (argc < 3 || argc > 4) return usage();
    std::string name = argv[2];
    if (command == "encode" || command == "text") {
        std::string error;
        auto value = fromJsonArgument(name, argc, argv, error);
        if (!value) return fail(error);
        if (command == "text") {
            std::cout << value->ToString() << '\n';
            return 0;
        }
        auto encoded = protocol::encode(*value);
        if (!encoded) return fail(encoded.error);
        std::cout << protocol::toHex(encoded.bytes) << '\n';
        return 0;
    }
    if (command == "decode") {
        if (argc != 4) return usage();
        std::vector<uint8_t> bytes;
        std::string error;
        if (!tkproto::readBytesArgument(argv[3], bytes, error)) return fail(error);
        auto decoded = protocol::decode(name, bytes);
        if (!decoded) return fail(decoded.error);
        try {
            // Text from the wire may not be valid UTF-8; such bytes print as U+FFFD.
            std::cout << decoded.value->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } catch (const protocol::JsonError& e) {
            return fail(e.what());
        }
        return 0;
    }
    return usage();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}
