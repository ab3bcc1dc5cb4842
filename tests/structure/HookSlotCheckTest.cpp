// Every wiring point of the client is a seam the composition root installs (platform::Seam) or
// a registration its owner drops (platform::Handlers, platform::Callbacks). This check finds
// the two forms that bypass them: a static function slot (a static std::function, or a type
// alias of one), and a hook struct (a process-wide object, one with a static accessor to
// itself or a singleton base of itself, that carries public function-typed members).

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "structure/SourceTree.h"

namespace tk::structure {
namespace {

struct Token {
    std::string text;
    int line = 0;
};

std::vector<Token> tokenize(const std::string& code) {
    std::vector<Token> out;
    int line = 1;
    for (std::size_t i = 0; i < code.size();) {
        const unsigned char c = static_cast<unsigned char>(code[i]);
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(c)) {
            ++i;
        } else if (std::isalnum(c) || c == '_') {
            std::size_t j = i;
            while (j < code.size() && (std::isalnum(static_cast<unsigned char>(code[j])) || code[j] == '_')) ++j;
            out.push_back({code.substr(i, j - i), line});
            i = j;
        } else if (c == ':' && i + 1 < code.size() && code[i + 1] == ':') {
            out.push_back({"::", line});
            i += 2;
        } else {
            out.push_back({std::string(1, static_cast<char>(c)), line});
            ++i;
        }
    }
    return out;
}

bool isIdentifier(const std::string& t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

class Scanner {
public:
    explicit Scanner(std::set<std::string> aliases) : m_aliases(std::move(aliases)) {}

    // The index just past a function type starting at i (std::function<...> or a known alias,
    // either maybe qualified); i itself when there is none.
    std::size_t functionTypeEnd(const std::vector<Token>& t, std::size_t i) const {
        std::size_t j = i;
        if (j < t.size() && t[j].text == "::") ++j;
        if (j + 3 < t.size() && t[j].text == "std" && t[j + 1].text == "::" && t[j + 2].text == "function" &&
            t[j + 3].text == "<")
            return skipAngles(t, j + 3);
        // A qualified name whose last part is a known alias.
        std::size_t last = std::string::npos;
        while (j < t.size() && isIdentifier(t[j].text)) {
            last = j;
            if (j + 1 < t.size() && t[j + 1].text == "::") j += 2;
            else break;
        }
        if (last != std::string::npos && m_aliases.count(t[last].text)) return last + 1;
        return i;
    }

private:
    static std::size_t skipAngles(const std::vector<Token>& t, std::size_t open) {
        int depth = 0;
        for (std::size_t k = open; k < t.size(); ++k) {
            if (t[k].text == "<") ++depth;
            if (t[k].text == ">" && --depth == 0) return k + 1;
        }
        return t.size();
    }
    std::set<std::string> m_aliases;
};

// Names declared as `using N = std::function<...>` or `typedef std::function<...> N;`.
std::set<std::string> functionAliases(const std::vector<std::vector<Token>>& files) {
    std::set<std::string> names;
    for (const auto& t : files)
        for (std::size_t i = 0; i + 5 < t.size(); ++i) {
            if (t[i].text == "using" && isIdentifier(t[i + 1].text) && t[i + 2].text == "=" && t[i + 3].text == "std" &&
                t[i + 4].text == "::" && t[i + 5].text == "function")
                names.insert(t[i + 1].text);
            if (t[i].text == "typedef" && t[i + 1].text == "std" && t[i + 2].text == "::" && t[i + 3].text == "function") {
                std::size_t k = i;
                while (k < t.size() && t[k].text != ";") ++k;
                if (k > 0 && isIdentifier(t[k - 1].text)) names.insert(t[k - 1].text);
            }
        }
    return names;
}

// `static` (with inline, thread_local or const) before a function type, a name and `;`, `=`
// or `{`: a variable, not a function returning one.
void findStaticSlots(const Scanner& scan, const std::string& path, const std::vector<Token>& t,
                     std::vector<std::string>& out) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].text != "static") continue;
        std::size_t j = i + 1;
        while (j < t.size() && (t[j].text == "inline" || t[j].text == "thread_local" || t[j].text == "const")) ++j;
        const std::size_t end = scan.functionTypeEnd(t, j);
        if (end == j || end + 1 >= t.size() || !isIdentifier(t[end].text)) continue;
        const std::string& next = t[end + 1].text;
        if (next == ";" || next == "=" || next == "{")
            out.push_back(path + ":" + std::to_string(t[i].line) + ": static function slot " + t[end].text);
    }
}

std::size_t matchingBrace(const std::vector<Token>& t, std::size_t open) {
    int depth = 0;
    for (std::size_t k = open; k < t.size(); ++k) {
        if (t[k].text == "{") ++depth;
        if (t[k].text == "}" && --depth == 0) return k;
    }
    return t.size();
}

// The public function-typed data members of a class body [begin, end) at its own level.
void findPublicSlots(const Scanner& scan, const std::string& path, const std::string& name, bool isStruct,
                     const std::vector<Token>& t, std::size_t begin, std::size_t end, std::vector<std::string>& out) {
    bool isPublic = isStruct;
    std::size_t start = begin;  // first token of the statement under way
    auto member = [&](std::size_t stop) {
        std::size_t i = start;
        if (i < stop && t[i].text == "mutable") ++i;
        const std::size_t typeEnd = scan.functionTypeEnd(t, i);
        if (typeEnd == i || typeEnd >= stop || !isIdentifier(t[typeEnd].text)) return;
        const bool declarator = typeEnd + 1 == stop || t[typeEnd + 1].text == "=" || t[typeEnd + 1].text == "{";
        if (isPublic && declarator)
            out.push_back(path + ":" + std::to_string(t[typeEnd].line) + ": function slot " + name + "::" +
                          t[typeEnd].text + " on a process-wide object");
    };
    for (std::size_t k = begin; k < end; ++k) {
        const std::string& s = t[k].text;
        if ((s == "public" || s == "private" || s == "protected") && k + 1 < end && t[k + 1].text == ":") {
            isPublic = s == "public";
            start = k + 2;
            ++k;
        } else if (s == "TK_MESSAGES" && k + 1 < end && t[k + 1].text == "(") {
            isPublic = true;  // the message table macro ends on "public:"
        } else if (s == "{") {
            member(k);
            k = matchingBrace(t, k);
            // A member's brace initialiser runs on to its ';'; a body or nested class ends here.
            if (k + 1 < end && t[k + 1].text == ";") ++k;
            start = k + 1;
        } else if (s == ";") {
            member(k);
            start = k + 1;
        }
    }
}

// Classes and structs that are process-wide and carry public function slots.
void findHookStructs(const Scanner& scan, const std::string& path, const std::vector<Token>& t,
                     std::vector<std::string>& out) {
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        if ((t[i].text != "class" && t[i].text != "struct") || (i > 0 && t[i - 1].text == "enum")) continue;
        if (!isIdentifier(t[i + 1].text)) continue;
        const std::string& after = t[i + 2].text;
        if (after == ">" || after == "," || after == "=") continue;  // a template parameter
        const std::string& name = t[i + 1].text;
        std::size_t open = i + 2;
        bool selfBase = false;
        while (open < t.size() && t[open].text != "{" && t[open].text != ";" && t[open].text != "(") {
            if (t[open].text == name && t[open - 1].text == "<" && open + 1 < t.size() && t[open + 1].text == ">")
                selfBase = true;  // a singleton base of itself: Base<Name>
            ++open;
        }
        if (open >= t.size() || t[open].text != "{") continue;
        const std::size_t close = matchingBrace(t, open);
        bool accessor = false;
        for (std::size_t k = open + 1; k + 4 < close && !accessor; ++k)
            accessor = t[k].text == "static" && t[k + 1].text == name && (t[k + 2].text == "&" || t[k + 2].text == "*") &&
                       (t[k + 3].text == "Instance" || t[k + 3].text == "instance") && t[k + 4].text == "(";
        if (accessor || selfBase) findPublicSlots(scan, path, name, t[i].text == "struct", t, open + 1, close, out);
    }
}

}  // namespace

// Every function slot outside the seams under root, as "path:line: what".
std::vector<std::string> hookSlotViolations(const std::filesystem::path& root) {
    const auto sources = readSources(root);
    std::vector<std::vector<Token>> tokens;
    for (const auto& f : sources) tokens.push_back(tokenize(f.code));
    const Scanner scan(functionAliases(tokens));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        findStaticSlots(scan, sources[i].path, tokens[i], out);
        findHookStructs(scan, sources[i].path, tokens[i], out);
    }
    return out;
}

namespace {

TEST(HookSlots, TheClientsSourcesHaveNoFunctionSlotOutsideTheSeams) {
    const auto found = hookSlotViolations(TK_SOURCE_ROOT);
    for (const auto& v : found) ADD_FAILURE() << v;
    EXPECT_TRUE(found.empty());
}

// A temporary tree of planted files, removed again.
class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("tk-hook-slots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root / "layer");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void plant(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    std::filesystem::path root;
};

TEST_F(PlantedTree, StaticSlotsAndHookStructsAreFoundAndTheSeamFormsAreNot) {
    plant("layer/Hooks.h", R"(#pragma once
#include <functional>
struct ScreenHooks {
    static inline std::function<bool()> isOpen;
};
using Reader = std::function<int(int)>;
)");
    plant("layer/Store.h", R"(#pragma once
#include "layer/Hooks.h"
class Store {
public:
    static Store& Instance();
    Reader reader;
    std::function<void()> onChange{};
private:
    std::function<void()> m_own;
};
template <class T> class Single {};
class Cache : public Single<Cache> {
    TK_MESSAGES(Cache, Component) {}
    std::function<void()> onLoaded;
};
)");
    plant("layer/Store.cpp", R"(#include "layer/Store.h"
Store& Store::Instance() {
    static Store store;
    return store;
}
int read(int v) {
    static ::layer::Reader fallback;
    return fallback ? fallback(v) : v;
}
)");
    // What stays allowed: seams and registrations, statics that are not functions, functions
    // returning one, per-object callbacks, and text in comments and literals.
    plant("layer/Allowed.h", R"(#pragma once
#include <functional>
// static std::function<void()> inAComment;
struct Allowed {
    static inline platform::Seam<Reader> seam{"Allowed.seam"};
    static inline platform::Callbacks<void()> onEvent;
    static std::function<void()> makeHook();
    static inline int count = 0;
    static Allowed& instance();
    const char* text = "static std::function<void()> inAString;";
    static constexpr auto raw = R"x(static std::function<void()> inARaw;)x";
};
class Command {
public:
    std::function<void()> onStop;
};
enum class Mode { Off, On };
)");
    const auto found = hookSlotViolations(root);
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()),
              (std::set<std::string>{"layer/Hooks.h:4: static function slot isOpen",
                                     "layer/Store.h:6: function slot Store::reader on a process-wide object",
                                     "layer/Store.h:7: function slot Store::onChange on a process-wide object",
                                     "layer/Store.h:14: function slot Cache::onLoaded on a process-wide object",
                                     "layer/Store.cpp:7: static function slot fallback"}));
    EXPECT_EQ(found.size(), 5u) << "each once";
}

}  // namespace
}  // namespace tk::structure
