// Writes seed packs for fuzz_respack into a folder.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "startup/unpack/ResPackWriter.h"

using com::oru::manager::ResPackWriter;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_respack_seeds DIR\n";
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> seeds;
    if (auto p = ResPackWriter::write("Res", {{"a.txt", {'a', 'b', 'c'}}, {"b.txt", std::vector<std::uint8_t>(300, 'q')}}, 1))
        seeds.emplace_back("ordinary", *p);
    // Far more output than the ratio cap allows for so small a pack.
    if (auto p = ResPackWriter::write("Res", {{"zero.bin", std::vector<std::uint8_t>(1 << 20, 0)}, {"c.txt", {'c'}}}, 1))
        seeds.emplace_back("ratio", *p);
    // The second record's name length made negative: the records after it cannot be found.
    if (auto p = ResPackWriter::write("Res", {{"a.txt", {'a'}}, {"b.txt", {'b'}}, {"c.txt", {'c'}}}, 1)) {
        auto first = ResPackWriter::write("Res", {{"a.txt", {'a'}}}, 1);
        auto head = ResPackWriter::write("Res", {}, 1);
        if (first && head) {
            std::vector<std::uint8_t> bad = *p;
            const std::size_t at = first->size();
            for (int i = 0; i < 4; ++i) bad[at + static_cast<std::size_t>(i)] = 0xff;
            seeds.emplace_back("bad-name", bad);
        }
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
