// tkframe: the frame commands of the protocol tool, over the client's own frame codec.
//   tkframe frame-encode --session N [--key K] [JSON]   JSON (or standard input):
//       [{"id": 5, "class": "com.varn.messages.LoginRequest", "fields": {...}}] -> hex request frame
//   tkframe frame-decode HEX|@FILE   response frame -> [{"id", "class", "fields"}] by the
//       built-in response-id table

#include "net/FrameCodec.h"
#include "net/ResponseProtocolManager.h"
#include "platform/lang/Json.h"
#include "platform/lang/Md5.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// Turns a JSON list of requests into one hex request frame, or a response frame into JSON. main
// picks the command by its first argument, and what frameEncode or frameDecode returns becomes the
// exit status: 0 when done, 1 for a failure, 2 for a wrong call. Results go to standard output and
// messages to standard error, so the output can be piped. The commands are not inverses, since one
// writes request frames and the other reads response frames.
int usage() {
    std::cerr << "usage: tkframe frame-encode --session N [--key K] [JSON]\n"
                 "       tkframe frame-decode HEX|@FILE\n";
    return 2;
}

int fail(const std::string& why) {
    std::cerr << "tkframe: " << why << '\n';
    return 1;
}

// Stream buffer iterators keep whitespace, which formatted reading would skip; a binary frame may
// hold bytes such as 0x20 or 0x0a.
std::string readAll(std::istream& in) { return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}; }

int frameEncode(const std::vector<std::string>& args) {
    std::optional<std::int32_t> session;
    std::string key;
    std::optional<std::string> text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A flag counts only with a value after it. In last place it falls through and is taken as
        // the JSON text, or ends in usage when there is a text already.
        if (args[i] == "--session" && i + 1 < args.size()) {
            try {
                session = static_cast<std::int32_t>(std::stol(args[++i]));
            } catch (const std::exception&) {
                return fail("bad session id");
            }
        } else if (args[i] == "--key" && i + 1 < args.size()) {
            key = args[++i];
        } else if (!text) {
            text = args[i];
        } else {
            return usage();
        }
    }
    // Checked before standard input is read, so a call without a session does not sit waiting for
    // input. The optional keeps session 0 apart from none.
    if (!session) return usage();
    if (!text) text = readAll(std::cin);
    std::string error;
    auto json = platform::lang::parseJson(*text, nullptr, &error);
    if (!json) return fail(error);
    if (!json->is_array() || json->empty() || json->size() > 255) return fail("expected a list of 1 to 255 requests");
    std::vector<std::shared_ptr<com::varn::io::RequestWrapper>> requests;
    for (const auto& item : *json) {
        // The order matters: item is const, and operator[] on a const object must not be given a
        // missing key, so contains comes first.
        if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer() || !item.contains("class") ||
            !item["class"].is_string())
            return fail("each request needs an integer id and a class");
        auto value = protocol::createStruct(item["class"].get<std::string>());
        if (!value) return fail("no class " + item["class"].get<std::string>());
        try {
            // The fields pass through text to reach fromJson as a plain nlohmann::json. Without
            // "fields" the struct stays as createStruct made it.
            if (item.contains("fields")) value->fromJson(nlohmann::json::parse(item["fields"].dump()));
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        requests.push_back(std::make_shared<com::varn::io::RequestWrapper>(static_cast<std::int16_t>(item["id"].get<int>()), value));
    }
    com::varn::io::RequestFrameOptions options;
    options.sessionId = *session;
    options.digestKey = key;
    platform::lang::Md5 md5;
    auto frame = com::varn::io::encodeRequestFrame(requests, options, md5, &error);
    if (!frame) return fail(error);
    std::cout << protocol::toHex(*frame) << '\n';
    return 0;
}

int frameDecode(const std::vector<std::string>& args) {
    if (args.size() != 1) return usage();
    std::vector<std::uint8_t> bytes;
    const std::string& arg = args[0];
    if (!arg.empty() && arg[0] == '@') {
        std::ifstream in(arg.substr(1), std::ios::binary);
        if (!in) return fail("cannot read " + arg.substr(1));
        std::string data = readAll(in);
        // Each char becomes an unsigned byte, so a char of -1 is stored as 255.
        bytes.assign(data.begin(), data.end());
    } else {
        auto hex = protocol::fromHex(arg);
        if (!hex) return fail("bad hex");
        bytes = std::move(*hex);
    }
    com::oru::data::ResponseProtocolManager table;
    std::string error;
    if (!table.loadBuiltin(&error)) return fail(error);
    auto frame = com::varn::io::decodeResponseFrame(bytes, table);
    if (!frame) return fail(frame.error);
    // Starts as an array, so a frame without responses prints [] and not null.
    auto out = nlohmann::json::array();
    for (const auto& r : frame.responses) {
        out.push_back({{"id", r->responseType},
                       {"class", std::string(r->response->className())},
                       {"fields", r->response->toJson()}});
    }
    std::cout << out.dump() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Also guards the range below: with argc 1, argv + 2 would lie past argv + argc.
    if (argc < 2) return usage();
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "frame-encode") return frameEncode(args);
        if (command == "frame-decode") return frameDecode(args);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return usage();
}
