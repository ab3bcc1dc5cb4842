#pragma once
// A picture out of an atlas, by atlas and sprite name: simple, sliced (nine
// pieces by the sprite's borders) or filled (a share of it, 0 to 1). Without
// art it draws a bevelled placeholder of its kind, tinted by its colour.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/render/Atlas.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Sprite : public Widget {
    TK_MESSAGES(Sprite, Widget) {}

    // Template fields.
    std::string atlas;       // atlas resource name
    std::string spriteName;  // empty shows nothing
    int type = 0;            // 0 simple, 1 sliced, 2 filled
    int fillDirection = 0;   // 0 horizontal, 1 vertical
    float fillAmount = 1;
    bool invertFill = false;
    // What the sprite stands for while it has no art; unset, it follows its place: the
    // picture of a node with a collider is an icon, the picture under one a button's.
    std::optional<render::PlaceholderKind> placeholder;
    // What the picture shows in words (a feature's or an item's name), written across the
    // placeholder while the sprite has no art, so the screen can be read without it.
    std::string caption;

    void setSpriteName(std::string name) { spriteName = std::move(name); }
    void setCaption(std::string text) { caption = std::move(text); }
    void setType(render::SpriteType t) { type = static_cast<int>(t); }
    void setFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }

    // The atlas in use: set directly (run-time atlases), or found by name.
    std::shared_ptr<render::Atlas> atlasObject() const;
    void setAtlas(std::shared_ptr<render::Atlas> a);
    // Swaps the atlas for its grey or colour twin; a sprite without an atlas draws its
    // placeholder grey (or in colour again) instead.
    void setGray(bool gray);

    // The sprite's entry in its atlas, or null (then a placeholder draws).
    const render::SpriteData* spriteData() const;
    // Scale to the sprite's pixel size. Nothing without the sprite's data.
    void makePixelPerfect();
    render::PlaceholderKind placeholderKind() const;

    void fill(DrawContext& ctx) const override;
    // Its pieces tile its rectangle (a subclass that draws otherwise is filled as usual).
    bool drawsWithinRect() const override { return typeid(*this) == typeid(Sprite); }

private:
    mutable std::shared_ptr<render::Atlas> m_atlas;
    mutable std::string m_missing;
    bool m_grayPlaceholder = false;
};

// A widget that shows one picture (or a part of it by its UV rectangle).
class Texture : public Widget {
    TK_MESSAGES(Texture, Widget) {}

    // Template fields.
    std::string texturePath;  // a texture resource, loaded on first draw
    float uvX = 0, uvY = 0, uvW = 1, uvH = 1;  // share of the picture; y from the bottom
    std::string shader = "Unlit/Transparent Colored";
    // What the picture shows, written across its placeholder when the picture is missing.
    std::string caption;

    void setCaption(std::string text) { caption = std::move(text); }
    void setTexture(std::shared_ptr<const render::Image> image) { m_image = std::move(image); m_loaded = true; }
    std::shared_ptr<const render::Image> texture() const;
    void setUvRect(float x, float y, float w, float h) { uvX = x, uvY = y, uvW = w, uvH = h; }

    // The texture's material, made on first use without a shader: what effects give a render
    // queue or properties. The widget draws by `shader`.
    render::Material& material();

    void fill(DrawContext& ctx) const override;

private:
    std::shared_ptr<render::Material> m_material;
    mutable std::shared_ptr<const render::Image> m_image;
    mutable std::string m_loadedPath;
    mutable bool m_loaded = false;
};

}  // namespace platform::ui
