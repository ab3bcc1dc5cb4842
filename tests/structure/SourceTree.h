#pragma once
// The C++ sources of a folder as the structure checks read them: every .h and .cpp file under
// the root, in path order, with comments and the contents of string and character literals
// blanked out (line breaks kept, so positions still give the right line).

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tk::structure {

struct SourceFile {
    std::string path;  // relative to the root, '/'-separated
    std::string code;  // the text without comments and literal contents
};

// Comments become blanks, literals keep only their quotes; a raw string R"d(...)d" too.
inline std::string blankCommentsAndLiterals(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    auto keepLines = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k) out += text[k] == '\n' ? '\n' : ' ';
    };
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? n : end + 2;
            keepLines(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = text.find(close, open);
            const std::size_t stop = end == std::string::npos ? n : end + close.size();
            out += "\"\"";
            for (std::size_t k = i; k < stop; ++k)
                if (text[k] == '\n') out += '\n';
            i = stop;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            std::size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            out += c;
            out += c;
            i = k + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

inline std::vector<SourceFile> readSources(const std::filesystem::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        files.push_back({std::filesystem::relative(entry.path(), root).generic_string(), blankCommentsAndLiterals(text)});
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace tk::structure
