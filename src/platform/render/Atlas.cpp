/*
 * Holds sprite atlases and finds, loads or builds them by name. A lookup first tries the live
 * atlases, then searches the resource folders, where a JSON description leads to its picture and
 * its checked sprite rectangles. Colour and grey atlases are linked as twins, and a missing grey
 * twin is computed from the colour picture. The library's name table holds weak references, so
 * callers must keep the returned pointer for an atlas to stay alive.
 */
#include "platform/render/Atlas.h"

#include <nlohmann/json.hpp>

#include "platform/lang/JsonDepth.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform::render {

Atlas::Atlas(std::string name, std::shared_ptr<const Image> image)
    : m_name(std::move(name)), m_image(std::move(image)) {}

// A sprite whose name is already present replaces the old one in its slot, so the order and the
// stored indices stay valid.
void Atlas::addSprite(SpriteData sprite) {
    auto it = m_index.find(sprite.name);
    if (it != m_index.end()) {
        m_sprites[it->second] = std::move(sprite);
        return;
    }
    // The index entry is made first: it needs the size before the push, and the name before the
    // sprite is moved away.
    m_index.emplace(sprite.name, m_sprites.size());
    m_sprites.push_back(std::move(sprite));
}

// The pointer leads into the sprite vector. Adding a sprite may move the storage, so do not keep
// the pointer across addSprite. Null means the name is unknown.
const SpriteData* Atlas::sprite(std::string_view name) const {
    auto it = m_index.find(std::string(name));
    return it == m_index.end() ? nullptr : &m_sprites[it->second];
}

std::vector<std::string> Atlas::spriteNames() const {
    std::vector<std::string> names;
    names.reserve(m_sprites.size());
    for (const auto& s : m_sprites) names.push_back(s.name);
    return names;
}

// The colour atlas owns the grey one, while the way back is weak; two strong links would keep both
// alive forever. The name is stored as well, so that colorTwinOf can look the colour atlas up
// again after it has gone.
void Atlas::linkTwins(const std::shared_ptr<Atlas>& color, const std::shared_ptr<Atlas>& gray) {
    if (!color || !gray) return;
    gray->m_gray = true;
    color->m_grayTwin = gray;
    gray->m_colorTwin = color;
    gray->m_colorTwinName = color->m_name;
}

Color placeholderColor(std::string_view spriteName) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Read as unsigned char so that bytes from 0x80 up are not sign-extended into the hash. The
    // multiplication wraps modulo 2^32, as unsigned arithmetic does.
    for (unsigned char c : spriteName) {
        h ^= c;
        h *= 16777619u;
    }
    // Hue from the hash; fixed saturation and value keep the name readable.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.55f, v = 0.85f;
    const float c = v * s;
    // HSV to RGB: hue lies in [0, 6), its whole part picks the sector, c is the strongest channel
    // and x the middle one. For h % 360 = 90, hue is 1.5 and x is half of c, so sector 1 gives
    // about (0.62, 0.85, 0.38).
    const float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

bool isSafeResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    // The bound includes name.size() so that a trailing slash yields a last empty segment and is
    // refused: for "a/" the second round starts at 2, which equals the size.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (unsigned char c : seg)
            if (c < 0x20 || c == '\\' || c == ':' || c == 0x7F) return false;
        start = end + 1;
    }
    return true;
}

AtlasLibrary::AtlasLibrary(std::vector<std::string> roots) : m_roots(std::move(roots)) {}

// Registers nothing in the live table; get does that. An unusable description or picture gives
// null, with a reason in error unless that is null, whereas a bad sprite entry only loses that
// sprite.
std::shared_ptr<Atlas> AtlasLibrary::loadFile(const std::string& jsonPath, const std::string& name,
                                              std::string* error) {
    std::ifstream in(jsonPath);
    if (!in) {
        if (error) *error = "cannot open " + jsonPath;
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json doc = lang::parseBoundedJson(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("image") || !doc["image"].is_string()) {
        if (error) *error = "atlas " + jsonPath + " is not a valid description";
        return nullptr;
    }
    const std::string imageName = doc["image"].get<std::string>();
    if (!isSafeResourceName(imageName)) {
        if (error) *error = "atlas " + jsonPath + " names an unsafe picture path";
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    // The picture is looked up relative to the folder of the description, not the working
    // directory.
    const auto imagePath = (std::filesystem::path(jsonPath).parent_path() / imageName).string();
    if (!loadPng(imagePath, *image, error)) return nullptr;

    auto atlas = std::make_shared<Atlas>(name, image);
    atlas->setGray(doc.value("gray", false));
    if (doc.contains("shader") && doc["shader"].is_string()) atlas->setShader(doc["shader"]);
    if (doc.contains("sprites") && doc["sprites"].is_array()) {
        for (const auto& s : doc["sprites"]) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            SpriteData d;
            d.name = s["name"].get<std::string>();
            auto num = [&](const char* key) {
                // A missing or non-integer field reads as 0. Borders may therefore be left out,
                // but a sprite without a width or height fails the test below.
                return s.contains(key) && s[key].is_number_integer() ? s[key].get<int>() : 0;
            };
            d.x = num("x"), d.y = num("y"), d.width = num("w"), d.height = num("h");
            d.borderLeft = num("left"), d.borderRight = num("right");
            d.borderTop = num("top"), d.borderBottom = num("bottom");
            // The sums are made in long long because two large int values from the file could
            // overflow. In a picture 128 wide, x = 100 with w = 50 reaches 150, so that sprite is
            // skipped. Opposite borders together may not exceed the sprite's size.
            const bool inside = d.x >= 0 && d.y >= 0 && d.width > 0 && d.height > 0 &&
                                static_cast<long long>(d.x) + d.width <= image->width() &&
                                static_cast<long long>(d.y) + d.height <= image->height() &&
                                d.borderLeft >= 0 && d.borderRight >= 0 && d.borderTop >= 0 &&
                                d.borderBottom >= 0 &&
                                static_cast<long long>(d.borderLeft) + d.borderRight <= d.width &&
                                static_cast<long long>(d.borderTop) + d.borderBottom <= d.height;
            if (!inside) {
                Log::warning("AtlasLibrary: sprite " + d.name + " lies outside " + imagePath);
                continue;
            }
            atlas->addSprite(std::move(d));
        }
    }
    return atlas;
}

std::shared_ptr<Atlas> AtlasLibrary::get(const std::string& name) {
    auto it = m_live.find(name);
    if (it != m_live.end()) {
        // An expired entry stays in the table; it falls through to the search and is overwritten
        // if loading succeeds.
        if (auto live = it->second.lock()) return live;
    }
    // Checked after the live table, so an atlas registered by buildFromImage is found whatever its
    // name looks like. The name has to pass before it becomes part of a path.
    if (!isSafeResourceName(name)) {
        Log::warning("AtlasLibrary: refused atlas name " + name);
        return nullptr;
    }
    std::error_code ec;
    for (const auto& root : m_roots) {
        const auto path = (std::filesystem::path(root) / (name + ".atlas.json")).string();
        // The overload with ec reports file system errors as false instead of throwing, and the
        // next root is tried.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::string error;
        auto atlas = loadFile(path, name, &error);
        if (!atlas) {
            Log::error("AtlasLibrary: " + error);
            // The first root that has the file decides: if it fails to load, later roots are not
            // tried.
            return nullptr;
        }
        m_live[name] = atlas;
        // The grey description is sought only in the root that supplied the colour atlas. A
        // failure there still returns the colour atlas, and grayTwinOf can then make the twin.
        if (!atlas->isGray()) {
            const auto grayPath = (std::filesystem::path(root) / (name + "-gray.atlas.json")).string();
            if (std::filesystem::is_regular_file(grayPath, ec)) {
                if (auto gray = loadFile(grayPath, name + "-gray", &error)) {
                    Atlas::linkTwins(atlas, gray);
                    // This entry is weak; the colour atlas keeps the twin alive through the link
                    // just made.
                    m_live[name + "-gray"] = gray;
                }
            }
        }
        return atlas;
    }
    return nullptr;
}

std::shared_ptr<Atlas> AtlasLibrary::buildFromImage(const std::string& name,
                                                    const std::string& spriteName,
                                                    std::shared_ptr<const Image> image) {
    if (!image) return nullptr;
    auto atlas = std::make_shared<Atlas>(name, image);
    atlas->addSprite({spriteName, 0, 0, image->width(), image->height()});
    // Users of an earlier atlas of this name keep it; only later lookups see the new one.
    m_live[name] = atlas;
    return atlas;
}

std::shared_ptr<Atlas> AtlasLibrary::grayTwinOf(const std::shared_ptr<Atlas>& color) {
    if (!color) return nullptr;
    if (color->isGray()) return color;
    if (auto twin = color->grayTwin()) return twin;
    std::shared_ptr<const Image> grayImage;
    // The picture is converted only when no twin is linked. Linking the result below lets later
    // calls return it without another conversion.
    if (color->image()) grayImage = std::make_shared<Image>(color->image()->grayscale());
    auto gray = std::make_shared<Atlas>(color->name() + "-gray", grayImage);
    // The names come from this same atlas, so the lookup cannot give null. The rectangles carry
    // over because both pictures share one layout.
    for (const auto& n : color->spriteNames()) gray->addSprite(*color->sprite(n));
    Atlas::linkTwins(color, gray);
    m_live[gray->name()] = gray;
    return gray;
}

std::shared_ptr<Atlas> AtlasLibrary::colorTwinOf(const std::shared_ptr<Atlas>& gray) {
    if (!gray) return nullptr;
    if (!gray->isGray()) return gray;
    if (auto color = gray->colorTwin()) return color;
    // An atlas marked grey by its description but never linked has no name to look up.
    if (gray->colorTwinName().empty()) return nullptr;
    return get(gray->colorTwinName());
}

long AtlasLibrary::useCount(const std::string& name) const {
    auto it = m_live.find(name);
    // Counts strong references, including the one a colour atlas holds on its grey twin, so a twin
    // nobody else uses still reports 1.
    return it == m_live.end() ? 0 : it->second.use_count();
}

}  // namespace platform::render
