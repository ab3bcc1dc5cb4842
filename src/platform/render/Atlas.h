#pragma once
// Sprite atlases: one picture cut into named sprites. Loaded from the resource
// folders ("<name>.atlas.json" beside its PNG) or built at run time from a
// single picture (portraits). Shared and reference-counted: the library keeps
// only weak references, so an atlas goes when its last user lets it go.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace platform::render {

struct SpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas picture, origin top left
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;  // for sliced drawing
    bool hasBorder() const { return borderLeft || borderRight || borderTop || borderBottom; }
};

class Atlas {
public:
    Atlas(std::string name, std::shared_ptr<const Image> image);

    const std::string& name() const { return m_name; }
    const std::shared_ptr<const Image>& image() const { return m_image; }
    // Swaps the picture for one of the same layout (a downloaded copy of the art).
    void setImage(std::shared_ptr<const Image> image) { m_image = std::move(image); }

    // Sprites keep the order in which they were added.
    void addSprite(SpriteData sprite);
    const SpriteData* sprite(std::string_view name) const;
    std::vector<std::string> spriteNames() const;

    // Grey mark and the twins: a colour atlas holds its grey twin; the grey
    // twin refers back to its colour atlas weakly and by name.
    bool isGray() const { return m_gray; }
    void setGray(bool gray) { m_gray = gray; }
    std::shared_ptr<Atlas> grayTwin() const { return m_grayTwin; }
    std::shared_ptr<Atlas> colorTwin() const { return m_colorTwin.lock(); }
    const std::string& colorTwinName() const { return m_colorTwinName; }
    static void linkTwins(const std::shared_ptr<Atlas>& color, const std::shared_ptr<Atlas>& gray);

    // Name of the shader the atlas's sprites draw with; replaceable at run time.
    const std::string& shader() const { return m_shader; }
    void setShader(std::string shader) { m_shader = std::move(shader); }

private:
    std::string m_name;
    std::shared_ptr<const Image> m_image;
    std::vector<SpriteData> m_sprites;
    std::unordered_map<std::string, std::size_t> m_index;
    bool m_gray = false;
    std::shared_ptr<Atlas> m_grayTwin;
    std::weak_ptr<Atlas> m_colorTwin;
    std::string m_colorTwinName;
    std::string m_shader = "Unlit/Transparent Colored";
};

// The colour of a sprite drawn without art, derived from its name: stable
// from run to run, different for neighbouring names, never too dark to read.
Color placeholderColor(std::string_view spriteName);

// A resource name that may safely become part of a file path: relative,
// forward slashes, no "..", no empty or dot segments, no control characters.
bool isSafeResourceName(std::string_view name);

class AtlasLibrary {
public:
    // `roots`: resource folders searched in order for "<name>.atlas.json".
    explicit AtlasLibrary(std::vector<std::string> roots = {});

    // The atlas of that name: a live one when some user still holds it, else
    // loaded from the roots. Null when there is none (sprites then draw
    // placeholders) or the name is not a safe resource name.
    std::shared_ptr<Atlas> get(const std::string& name);

    // A one-sprite atlas over `image`, its sprite named `spriteName`; replaces
    // any live atlas of the same name for later lookups.
    std::shared_ptr<Atlas> buildFromImage(const std::string& name, const std::string& spriteName,
                                          std::shared_ptr<const Image> image);

    // The grey twin of a colour atlas, made from its picture when the twin was
    // not loaded, and linked both ways.
    std::shared_ptr<Atlas> grayTwinOf(const std::shared_ptr<Atlas>& color);
    // The colour twin of a grey atlas (itself for a colour atlas), reloaded by
    // name when no one holds it any more; null when it has none.
    std::shared_ptr<Atlas> colorTwinOf(const std::shared_ptr<Atlas>& gray);

    // How many holders an atlas of that name has now (0: gone or never loaded).
    long useCount(const std::string& name) const;

    // Reads one atlas description; exposed for tools and tests.
    static std::shared_ptr<Atlas> loadFile(const std::string& jsonPath, const std::string& name,
                                           std::string* error);

private:
    std::vector<std::string> m_roots;
    std::map<std::string, std::weak_ptr<Atlas>> m_live;
};

}  // namespace platform::render
