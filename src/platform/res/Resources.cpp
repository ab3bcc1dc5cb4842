/*
 * Finds, reads and caches asset files through a lower-case index of everything under the roots.
 * The index is built on the first lookup, not in the constructor, and rescan drops it together
 * with the cache. A load goes from the cache to locate, which checks the path and searches the
 * index, then reads the file and wraps it in the class for its type. All of this lives in a shared
 * State, so that a queued loadAsync can tell whether the Resources object still exists.
 */
#include "platform/res/Resources.h"
#include "platform/lang/JsonDepth.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/core/AppSettings.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/thread/MainDispatcher.h"

namespace platform::res {
namespace fs = std::filesystem;

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

const std::vector<std::string_view>& extensionsOf(AssetType type) {
    // The order is the priority within one root: with both "a.txt" and "a.json" present, a text
    // load of "a" takes the .txt file.
    static const std::vector<std::string_view> kTemplate{".json"};
    static const std::vector<std::string_view> kText{".txt", ".json", ".bytes", ".xml", ".csv"};
    static const std::vector<std::string_view> kTexture{".png", ".jpg", ".jpeg"};
    switch (type) {
        case AssetType::Template: return kTemplate;
        case AssetType::Text: return kText;
        case AssetType::Texture: return kTexture;
    }
    return kText;
}

std::optional<std::vector<std::uint8_t>> readFile(const fs::path& p) {
    auto read = readRegularFile(p);
    // Only these two errors are logged here; any other failure just returns what the read left in
    // bytes.
    if (read.error == FileReadError::NotAFile || read.error == FileReadError::TooLarge)
        Log::error("Resources: " + cutForMessage(p.string()) + " " + read.why() + "; not read");
    return std::move(read.bytes);
}

}  // namespace

struct Resources::State {
    std::vector<fs::path> roots;
    // Per root: lower-case relative path (with extension) -> file.
    std::vector<std::map<std::string, fs::path>> index;
    bool indexed = false;
    // The type is part of the key, since one path can name both a text and a texture. An asset
    // keeps the spelling of the load that created it, even when a later load differs in case.
    std::map<std::pair<int, std::string>, std::shared_ptr<const Asset>> cache;

    void buildIndex() {
        index.assign(roots.size(), {});
        for (std::size_t i = 0; i < roots.size(); ++i) {
            std::error_code ec;
            // A root that is missing or is no directory keeps an empty map, so later roots are
            // still searched. The error_code overloads keep file system errors from throwing.
            if (!fs::is_directory(roots[i], ec)) continue;
            for (auto it = fs::recursive_directory_iterator(roots[i], ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                auto rel = fs::relative(it->path(), roots[i], ec).generic_string();
                // emplace keeps the first entry, so of two files whose paths differ only in case
                // just one can be reached.
                if (!ec) index[i].emplace(lower(rel), it->path());
            }
        }
        indexed = true;
    }

    std::optional<fs::path> locate(std::string_view path, AssetType type) {
        if (!isSafePath(path)) return std::nullopt;
        if (!indexed) buildIndex();
        std::string base = lower(type == AssetType::Template ? "templates/" + std::string(path) : std::string(path));
        // Roots come before extensions: a .csv file in the first root wins over a .txt file in the
        // second.
        for (auto& idx : index)
            for (auto ext : extensionsOf(type))
                if (auto it = idx.find(base + std::string(ext)); it != idx.end()) return it->second;
        return std::nullopt;
    }

    std::shared_ptr<const Asset> load(std::string_view path, AssetType type) {
        auto key = std::make_pair(static_cast<int>(type), lower(path));
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        auto file = locate(path, type);
        // Failures are not cached, so each further load tries again. A file added after the index
        // was built is still not found until rescan.
        if (!file) return nullptr;
        auto bytes = readFile(*file);
        if (!bytes) return nullptr;
        std::shared_ptr<const Asset> asset;
        switch (type) {
            case AssetType::Template: {
                auto json = lang::parseBoundedJson(*bytes);
                if (json.is_discarded() || !json.is_object()) {
                    Log::error("Resources: template \"" + std::string(path) + "\" is not a JSON object");
                    return nullptr;
                }
                asset = std::make_shared<Template>(std::string(path), std::move(json));
                break;
            }
            case AssetType::Text: asset = std::make_shared<TextAsset>(std::string(path), std::move(*bytes)); break;
            case AssetType::Texture:
                asset = std::make_shared<TextureAsset>(std::string(path), std::move(*bytes));
                break;
        }
        cache[key] = asset;
        return asset;
    }
};

Resources::Resources(std::vector<fs::path> roots, thread::MainDispatcher& dispatcher)
    : m_state(std::make_shared<State>()), m_dispatcher(dispatcher) {
    m_state->roots = std::move(roots);
}

Resources::~Resources() = default;

const std::vector<fs::path>& Resources::roots() const { return m_state->roots; }

void Resources::setRoots(std::vector<fs::path> roots) {
    m_state->roots = std::move(roots);
    // The old index and cached assets belong to the old roots. Assets that callers hold stay
    // valid, but a later load creates new objects.
    rescan();
}

void Resources::rescan() {
    m_state->indexed = false;
    m_state->cache.clear();
}

std::shared_ptr<const Asset> Resources::load(std::string_view path, AssetType type) { return m_state->load(path, type); }

std::shared_ptr<const Template> Resources::loadTemplate(std::string_view path) {
    // The static cast holds because load creates the class that matches the type, and the type is
    // part of the cache key.
    return std::static_pointer_cast<const Template>(load(path, AssetType::Template));
}

std::shared_ptr<const TextAsset> Resources::loadText(std::string_view path) {
    return std::static_pointer_cast<const TextAsset>(load(path, AssetType::Text));
}

std::shared_ptr<const TextureAsset> Resources::loadTexture(std::string_view path) {
    return std::static_pointer_cast<const TextureAsset>(load(path, AssetType::Texture));
}

// Looks only at the index, so it can be true for a template that load then refuses as malformed.
bool Resources::exists(std::string_view path, AssetType type) { return m_state->locate(path, type).has_value(); }

std::vector<std::shared_ptr<const Asset>> Resources::loadAll(std::string_view folder, AssetType type) {
    std::vector<std::shared_ptr<const Asset>> out;
    if (!folder.empty() && !isSafePath(folder)) return out;
    if (!m_state->indexed) m_state->buildIndex();
    std::string prefix = lower(type == AssetType::Template ? "templates/" + std::string(folder) : std::string(folder));
    // The final '/' keeps "ui" from matching "ui2/icon". It is already there only for templates
    // with an empty folder, where the prefix is "templates/".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::map<std::string, std::string> paths;  // lower-case path -> path as stored
    for (auto& idx : m_state->index)
        for (auto& [rel, file] : idx) {
            if (rel.rfind(prefix, 0) != 0) continue;
            auto ext = lower(file.extension().string());
            auto& exts = extensionsOf(type);
            if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
            std::string stem = rel.substr(0, rel.size() - ext.size());
            if (type == AssetType::Template) stem = stem.substr(std::string_view("templates/").size());
            // Keyed by the path without extension, so a resource found in several roots or with
            // several extensions is listed once. The load below then picks the file by the usual
            // priority.
            paths.emplace(stem, stem);
        }
    for (auto& [key, p] : paths)
        if (auto a = load(p, type)) out.push_back(a);
    return out;
}

std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string_view path, AssetType type) {
    auto request = std::make_shared<ResourceRequest>();
    std::weak_ptr<State> weak = m_state;
    // The task holds the state weakly and owns a copy of the path, as the caller's view may be
    // gone by then. The request is marked done even when nothing was loaded, so pollers must check
    // the asset for null.
    m_dispatcher.post([weak, request, p = std::string(path), type] {
        if (auto s = weak.lock()) request->m_asset = s->load(p, type);
        request->m_done = true;
    });
    return request;
}

void Resources::releaseUnused() {
    // A count of 1 means that the cache is the only owner.
    std::erase_if(m_state->cache, [](const auto& e) { return e.second.use_count() == 1; });
}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;
    std::string_view rest = path;
    while (true) {
        auto slash = rest.find('/');
        auto step = rest.substr(0, slash);
        // Empty steps also cover a doubled or trailing slash, so "Ui/" is refused; "a..b" passes,
        // as only whole steps are compared.
        if (step.empty() || step == "." || step == "..") return false;
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return true;
}

std::optional<std::string> Resources::childPath(std::string_view folder, std::string_view valueName) {
    // The name must be a single step, so it cannot lead out of the folder or add a level below it.
    // The folder part is checked with the joined path at the end.
    if (valueName.empty() || valueName == "." || valueName == ".." ||
        valueName.find_first_of("/\\:") != std::string_view::npos || valueName.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += valueName;
    if (!isSafePath(out)) return std::nullopt;
    return out;
}

}  // namespace platform::res
