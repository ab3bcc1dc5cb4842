// The frame commands of tkproto, over the client's own frame codec.
//   tkproto frame-encode --session N [--key K] [JSON]   JSON (or standard input):
//       [{"id": 5, "class": "com.varn.messages.LoginRequest", "fields": {...}}] -> hex request frame
//   tkproto frame-decode HEX|@FILE   response frame -> [{"id", "class", "fields"}] by the
//       built-in response-id table

#include "FrameCommands.h"

#include "net/FrameCodec.h"
#include "net/ResponseProtocolManager.h"
#include "platform/lang/Json.h"
#include "platform/lang/Md5.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

#include <iostream>

namespace tkproto {

// Holds the two frame commands as functions that take the arguments after the command name and
// return a status. frameEncode parses all its input before it builds a frame, and frameDecode
// loads the response-id table before it decodes one. Both print only after the last step that can
// report a failure, so a reported failure leaves no partial result on standard output.
int frameEncode(const std::vector<std::string>& args) {
    std::optional<std::int32_t> session;
    std::string key;
    std::optional<std::string> text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--session" && i + 1 < args.size()) {
            try {
                // stol throws both for text without a leading number, such as "abc", and for a
                // number beyond long; either ends here as a bad session id.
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
    if (!session) return usage();
    // Standard input is read to its end, and only when no JSON argument was given.
    if (!text) text = readAll(std::cin);
    std::string error;
    auto json = platform::lang::parseJson(*text, nullptr, &error);
    if (!json) return fail(error);
    // Both ends are refused: an empty list, and one of 256 requests.
    if (!json->is_array() || json->empty() || json->size() > 255) return fail("expected a list of 1 to 255 requests");
    std::vector<std::shared_ptr<com::varn::io::RequestWrapper>> requests;
    for (const auto& item : *json) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer() || !item.contains("class") ||
            !item["class"].is_string())
            return fail("each request needs an integer id and a class");
        auto value = protocol::createStruct(item["class"].get<std::string>());
        if (!value) return fail("no class " + item["class"].get<std::string>());
        try {
            // A field that does not fit the struct is reported by the exception's own text, and
            // the whole command stops, not just this request.
            if (item.contains("fields")) value->fromJson(nlohmann::json::parse(item["fields"].dump()));
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        // Requests go to the encoder in the order of the JSON list.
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
    std::string error;
    // Fills bytes, or gives the reason in error.
    if (!readBytesArgument(args[0], bytes, error)) return fail(error);
    com::oru::data::ResponseProtocolManager table;
    // Must come before decoding, which looks up the class of each response id in this table.
    if (!table.loadBuiltin(&error)) return fail(error);
    auto frame = com::varn::io::decodeResponseFrame(bytes, table);
    if (!frame) return fail(frame.error);
    auto out = nlohmann::json::array();
    for (const auto& r : frame.responses) {
        // Three pairs that each start with a string make nlohmann::json build an object here, not
        // a nested array.
        out.push_back({{"id", r.responseType},
                       {"class", std::string(r.response->className())},
                       {"fields", r.response->toJson()}});
    }
    // Text from the wire may not be valid UTF-8; such bytes print as U+FFFD.
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return 0;
}

}  // namespace tkproto
