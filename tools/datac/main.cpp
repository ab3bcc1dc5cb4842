// datac: compiles the JSON sources of the built-in data into what the client loads.
//
//   datac SOURCE_DIR OUT_DIR
//
// SOURCE_DIR/thrift/<Name>.json holds {"class": "<qualified struct class>", "value": {...}}
// and becomes OUT_DIR/Configure/thrift/<Name>.bytes, the struct in the binary protocol
// (the generated class's fromJson, then encode). The role templates, one file per role
// image, sit in SOURCE_DIR/thrift/Role/<id>.json and become OUT_DIR/Configure/thrift/Role/<id>.bytes.
// Rows can also come from fragments: every SOURCE_DIR/thrift/<Name>.d/*.json is an object whose arrays are appended, in file
// name order, to the arrays of the same name in "value", so each subsystem keeps its own rows. SOURCE_DIR/json/<Name>.json is checked to be
// JSON and copied to OUT_DIR/json/<Name>.json; SOURCE_DIR/text/<Name>.txt (a plain text table) is
// checked to be UTF-8 and copied to OUT_DIR/text/<Name>.txt. Any error fails the whole run, so the
// built-in data always matches the IDL. A response-id table naming a class the client does
// not have is an error.

#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/data/ConfigTables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

bool writeFile(const fs::path& path, const void* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    return !ec;
}

std::vector<fs::path> sourcesIn(const fs::path& dir, const char* extension = ".json") {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every row names a class the client can create, and no id is listed twice.
bool checkResponseTable(const protocol::TBase& table, std::string& error) {
    const auto* list = dynamic_cast<const com::oru::data::ResponseItemList*>(&table);
    if (list == nullptr || !list->Items()) return true;
    std::set<int> seen;
    for (const auto& row : *list->Items()) {
        if (!row) continue;
        const std::string name = row->ClsName().value_or("");
        if (!protocol::createStruct(name)) {
            error = "response " + std::to_string(row->Id()) + " names unknown class '" + name + "'";
            return false;
        }
        if (!seen.insert(row->Id()).second) {
            error = "response " + std::to_string(row->Id()) + " is listed twice";
            return false;
        }
    }
    return true;
}

// Appends the arrays of each fragment in <source stem>.d/ to the same-named arrays of value.
void mergeFragments(const fs::path& source, nlohmann::json& value) {
    const fs::path dir = source.parent_path() / (source.stem().string() + ".d");
    for (const auto& fragment : sourcesIn(dir)) {
        std::string text;
        if (!readFile(fragment, text)) throw std::runtime_error(fragment.string() + ": cannot read");
        nlohmann::json doc;
        try {
            doc = nlohmann::json::parse(text);
        } catch (const std::exception& e) {
            throw std::runtime_error(fragment.string() + ": " + e.what());
        }
        if (!doc.is_object()) throw std::runtime_error(fragment.string() + ": not an object");
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!it.value().is_array()) throw std::runtime_error(fragment.string() + ": '" + it.key() + "' is not an array");
            auto& target = value[it.key()];
            if (target.is_null()) target = nlohmann::json::array();
            if (!target.is_array()) throw std::runtime_error(fragment.string() + ": '" + it.key() + "' is not an array in " + source.filename().string());
            for (const auto& row : it.value()) target.push_back(row);
        }
    }
}

bool compileThrift(const fs::path& source, const fs::path& outDir, const fs::path& subDir = {}) {
    std::string text;
    if (!readFile(source, text)) {
        std::cerr << source.string() << ": cannot read\n";
        return false;
    }
    try {
        auto doc = nlohmann::json::parse(text);
        mergeFragments(source, doc.at("value"));
        const std::string className = doc.at("class").get<std::string>();
        auto value = protocol::createStruct(className);
        if (!value) {
            std::cerr << source.string() << ": unknown class '" << className << "'\n";
            return false;
        }
        value->fromJson(doc.at("value"));
        std::string error;
        if (!checkResponseTable(*value, error)) {
            std::cerr << source.string() << ": " << error << "\n";
            return false;
        }
        const auto encoded = protocol::encode(*value);
        if (!encoded) {
            std::cerr << source.string() << ": " << encoded.error << "\n";
            return false;
        }
        const fs::path target = outDir / "Configure" / "thrift" / subDir / (source.stem().string() + ".bytes");
        if (!writeFile(target, encoded.bytes.data(), encoded.bytes.size())) {
            std::cerr << target.string() << ": cannot write\n";
            return false;
        }
    } catch (const std::exception& e) {
        std::cerr << source.string() << ": " << e.what() << "\n";
        return false;
    }
    return true;
}

bool copyJson(const fs::path& source, const fs::path& outDir) {
    std::string text;
    if (!readFile(source, text)) {
        std::cerr << source.string() << ": cannot read\n";
        return false;
    }
    try {
        if (!nlohmann::json::accept(text)) throw std::runtime_error("not JSON");
    } catch (const std::exception& e) {
        std::cerr << source.string() << ": " << e.what() << "\n";
        return false;
    }
    const fs::path target = outDir / "json" / source.filename();
    if (!writeFile(target, text.data(), text.size())) {
        std::cerr << target.string() << ": cannot write\n";
        return false;
    }
    return true;
}

// Whether the bytes are well-formed UTF-8.
bool isUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

bool copyText(const fs::path& source, const fs::path& outDir) {
    std::string text;
    if (!readFile(source, text)) {
        std::cerr << source.string() << ": cannot read\n";
        return false;
    }
    if (!isUtf8(text)) {
        std::cerr << source.string() << ": not UTF-8\n";
        return false;
    }
    const fs::path target = outDir / "text" / source.filename();
    if (!writeFile(target, text.data(), text.size())) {
        std::cerr << target.string() << ": cannot write\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: datac SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path sourceDir = argv[1];
    const fs::path outDir = argv[2];
    bool ok = true;
    for (const auto& source : sourcesIn(sourceDir / "thrift")) ok = compileThrift(source, outDir) && ok;
    for (const auto& source : sourcesIn(sourceDir / "thrift" / "Role")) ok = compileThrift(source, outDir, "Role") && ok;
    for (const auto& source : sourcesIn(sourceDir / "json")) ok = copyJson(source, outDir) && ok;
    for (const auto& source : sourcesIn(sourceDir / "text", ".txt")) ok = copyText(source, outDir) && ok;
    return ok ? 0 : 1;
}
