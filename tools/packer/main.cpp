// tkpack: builds the built-in resource packs and their list.
//   tkpack [--preset N] <manifest.json> <source folder> <output folder>

#include "packer/PackBuilder.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    unsigned preset = 6;
    int i = 1;
    if (argc > 2 && std::string(argv[1]) == "--preset") {
        preset = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
        i = 3;
    }
    if (argc - i != 3 || preset > 9) {
        std::cerr << "usage: tkpack [--preset 0-9] <manifest.json> <source folder> <output folder>\n";
        return 2;
    }
    const auto result = tk::packer::buildPacks(argv[i], argv[i + 1], argv[i + 2], preset);
    if (!result.ok) {
        std::cerr << "tkpack: " << result.error << "\n";
        return 1;
    }
    std::cout << "tkpack: " << result.packs << " packs, " << result.files << " files\n";
    return 0;
}
