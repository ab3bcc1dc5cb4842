// Writes seed inputs for fuzz_response_frame into a folder: whole streams of a few frames
// (plain and gzip) and bodies for the harness to wrap.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "net/FrameCodec.h"
#include "protocol/Codec.h"
#include "protocol/account/Confirmation.h"

namespace {

using com::varn::io::Bytes;

Bytes warning(const std::string& text) {
    com::varn::messages::WarningResponse w;
    w.setType(2);
    w.setWarningContent(text);
    return protocol::encode(w).bytes;
}

// Encodes a list of n structs without fields: a fixed head, n as four bytes with the high byte
// first, one zero byte per struct and a closing zero. For n = 3 that is 4 + 4 + 3 + 1 = 12 bytes.
Bytes emptyStructs(std::uint32_t n) {
    Bytes body = {0x0f, 0x00, 0x01, 0x0c};
    for (int shift = 24; shift >= 0; shift -= 8) body.push_back(static_cast<std::uint8_t>(n >> shift));
    body.insert(body.end(), n, 0);
    body.push_back(0);
    return body;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_frame_seeds DIR\n";
        return 1;
    }
    std::error_code ec;
    // The error code is not looked at here; a folder that could not be made shows up below, when
    // the first seed fails to open.
    std::filesystem::create_directories(argv[1], ec);
    std::vector<std::pair<std::string, Bytes>> seeds;
    for (std::uint8_t zip : {0, 1}) {
        Bytes stream = com::varn::io::encodeResponseFrame({{27, warning("a")}, {1, Bytes{0}}}, zip);
        // A second frame right behind the first makes the assembler find the boundary itself.
        Bytes second = com::varn::io::encodeResponseFrame({{11, emptyStructs(3)}, {5, Bytes{0}}}, zip);
        stream.insert(stream.end(), second.begin(), second.end());
        stream.insert(stream.end(), {0, 0, 0, 0});
        // Mode 0 marks a raw stream. Split byte 7 cuts an input shorter than 256 bytes after
        // stream byte 7, inside the first frame.
        Bytes seed = {0, 7};
        seed.insert(seed.end(), stream.begin(), stream.end());
        seeds.emplace_back("stream-" + std::to_string(zip), seed);
    }
    // Wrapped bodies: mode 1 plain, 3 gzip; count, then messages.
    for (std::uint8_t mode : {1, 3}) {
        // Mode, split 0, message count 2, then id 27 in two bytes. The count must match the two
        // messages appended below, each as id, four-byte length and body.
        Bytes seed = {mode, 0, 2, 0, 27};
        Bytes w = warning("body");
        for (int shift = 24; shift >= 0; shift -= 8) seed.push_back(static_cast<std::uint8_t>(w.size() >> shift));
        seed.insert(seed.end(), w.begin(), w.end());
        Bytes list = emptyStructs(50);
        seed.insert(seed.end(), {0, 11});
        for (int shift = 24; shift >= 0; shift -= 8) seed.push_back(static_cast<std::uint8_t>(list.size() >> shift));
        seed.insert(seed.end(), list.begin(), list.end());
        seeds.emplace_back("body-" + std::to_string(mode), seed);
    }
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "cannot write seeds to " << argv[1] << '\n';
            return 1;
        }
    }
    return 0;
}
