/*
 * Draws atlas sprites and standalone textures as image commands, and coloured placeholders where
 * the picture is unavailable. A sprite finds its atlas by name through the UI system and caches
 * it; a texture loads its own file by path and caches the decoded image. In both, fill() resolves
 * the picture at draw time, so a changed name or path takes effect at the next draw. Lookups need
 * a root with a system. Captions for sprite placeholders come from one table shared by the whole
 * program.
 */
#include "platform/ui/Sprite.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/SpriteCaptions.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace platform::ui {

namespace {
std::map<std::string, std::string>& spriteCaptions() {
    // A function-local static is built on first use, so callers need not care about initialisation
    // order.
    static std::map<std::string, std::string> captions;
    return captions;
}
}  // namespace

void setSpriteCaptions(std::map<std::string, std::string> captions) { spriteCaptions() = std::move(captions); }

// Returns a reference into the shared table, or to an empty string for an unknown name. Replacing
// the table ends the life of an entry's reference, so callers should not hold on to it.
const std::string& spriteCaption(const std::string& spriteName) {
    static const std::string none;
    const auto& captions = spriteCaptions();
    const auto it = captions.find(spriteName);
    return it == captions.end() ? none : it->second;
}

std::shared_ptr<render::Atlas> Sprite::atlasObject() const {
    // The atlas string decides: once it differs from the cached object's name, the object is
    // dropped and looked up again.
    if (m_atlas && m_atlas->name() == atlas) return m_atlas;
    m_atlas.reset();
    // A name that found nothing is not looked up again every frame.
    if (atlas.empty() || atlas == m_missing) return nullptr;
    UIRoot* r = root();
    // Having no system yet is not recorded as a miss, so the lookup is tried again once the sprite
    // has one.
    if (!r || !r->system()) return nullptr;
    m_atlas = r->system()->atlases().get(atlas);
    if (!m_atlas) m_missing = atlas;
    return m_atlas;
}

void Sprite::setAtlas(std::shared_ptr<render::Atlas> a) {
    m_atlas = std::move(a);
    // The name must follow the object, or the next atlasObject() would see a mismatch and discard
    // it. Clearing m_missing lets a name that failed before be tried again.
    atlas = m_atlas ? m_atlas->name() : std::string();
    m_missing.clear();
}

void Sprite::setGray(bool gray) {
    auto current = atlasObject();
    if (!current) {
        // Without an atlas there is no twin to switch to, so the flag is kept for fill() to use on
        // the placeholder.
        m_grayPlaceholder = gray;
        return;
    }
    UIRoot* r = root();
    if (!r || !r->system()) return;
    auto& lib = r->system()->atlases();
    // An atlas already in the wanted state yields itself, and the check below then leaves it
    // alone. A missing twin also leaves the current atlas in place.
    auto twin = gray ? (current->isGray() ? current : current->grayTwin())
                     : (current->isGray() ? lib.colorTwinOf(current) : current);
    if (twin && twin != current) setAtlas(twin);
}

const render::SpriteData* Sprite::spriteData() const {
    auto a = atlasObject();
    return a ? a->sprite(spriteName) : nullptr;
}

// A node's scale serves as the sprite's size, so a 64 by 32 sprite sets x to 64 and y to 32 and
// keeps z. Without sprite data the scale is unchanged.
void Sprite::makePixelPerfect() {
    if (const auto* d = spriteData()) {
        const Vec3 s = node().localScale();
        node().setLocalScale({static_cast<float>(d->width), static_cast<float>(d->height), s.z});
    }
}

// An explicit kind wins. Otherwise a collider on the node itself means an icon, one on the parent
// a button back, and none a frame; the node is checked before its parent, so a sprite with both is
// an icon.
render::PlaceholderKind Sprite::placeholderKind() const {
    if (placeholder) return *placeholder;
    if (node().getComponent<BoxCollider>()) return render::PlaceholderKind::Icon;
    if (node().parent() && node().parent()->getComponent<BoxCollider>()) return render::PlaceholderKind::Button;
    return render::PlaceholderKind::Frame;
}

void Sprite::fill(DrawContext& ctx) const {
    if (spriteName.empty()) return;
    const float alphaNow = color.a * ctx.panelAlpha;
    if (alphaNow <= 0) return;
    const DrawContext::Quad q = ctx.quad(node(), localRect());
    render::SpriteShape shape;
    // Numbers other than 1 and 2 draw as a simple sprite.
    shape.type = type == 1 ? render::SpriteType::Sliced
                           : (type == 2 ? render::SpriteType::Filled : render::SpriteType::Simple);
    shape.fillDirection = fillDirection == 1 ? render::FillDirection::Vertical : render::FillDirection::Horizontal;
    shape.fillAmount = fillAmount;
    shape.invertFill = invertFill;
    shape.borderScale = ctx.system.unitScale(node());

    auto a = atlasObject();
    const render::SpriteData* data = a ? a->sprite(spriteName) : nullptr;
    Color tint = color;
    tint.a = alphaNow;
    // Grey when the atlas is a grey twin or its sprite shader draws grey.
    const render::Shader* sh = a ? ctx.system.shaders().find(a->shader()) : nullptr;
    const bool gray = a ? (a->isGray() || (sh && sh->mode == render::DrawMode::Gray)) : m_grayPlaceholder;
    const render::DrawMode mode = gray ? render::DrawMode::Gray : render::DrawMode::Normal;
    if (!data || !a->image()) {
        auto c = ctx.command(render::DrawKind::Placeholder);
        // The placeholder is cut to the fill amount like the real sprite, so a progress bar still
        // reads correctly; if nothing is left, no command is added.
        c.dst = render::filledRect(q.rect, shape);
        if (c.dst.w <= 0 || c.dst.h <= 0) return;
        c.angle = q.angle;
        c.placeholder = placeholderKind();
        const Color base = render::placeholderColor(c.placeholder);
        // The tint multiplies the kind's base colour, so a base red of 0.8 under a tint of 0.5
        // gives 0.4. Alpha comes from the tint alone.
        c.color = {base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
        c.name = spriteName;
        c.showName = ctx.system.placeholderNames();
        // A button's back shares no picture's caption: its own label says what it does.
        c.caption = !caption.empty() ? caption
                    : c.placeholder == render::PlaceholderKind::Button ? std::string()
                                                                        : spriteCaption(spriteName);
        c.mode = mode;
        ctx.add(std::move(c));
        return;
    }
    // Rotated sliced sprites draw as one piece: each piece would turn about its own centre.
    if (q.angle != 0 && shape.type == render::SpriteType::Sliced) shape.type = render::SpriteType::Simple;
    // One sprite may need several quads; they share the tint, mode and angle and differ in source
    // and destination.
    for (const auto& quad : render::spriteQuads(q.rect, *data, shape)) {
        auto c = ctx.command(render::DrawKind::Image);
        c.dst = quad.dst;
        c.src = quad.src;
        c.angle = q.angle;
        c.image = a->image();
        c.color = tint;
        c.name = spriteName;
        c.mode = mode;
        ctx.add(std::move(c));
    }
}

render::Material& Texture::material() {
    if (!m_material) m_material = std::make_shared<render::Material>();
    return *m_material;
}

std::shared_ptr<const render::Image> Texture::texture() const {
    if (m_loaded && m_loadedPath == texturePath) return m_image;
    // An empty path loads nothing and returns whatever image is already held.
    if (texturePath.empty()) return m_image;
    // The path is recorded before the attempt, so a failed load is remembered and not repeated on
    // each draw until the path changes.
    m_loaded = true;
    m_loadedPath = texturePath;
    m_image.reset();
    UIRoot* r = root();
    if (!r || !r->system()) return nullptr;
    auto asset = r->system()->app().resources().loadTexture(texturePath);
    if (!asset) return nullptr;
    auto img = std::make_shared<render::Image>();
    std::string error;
    if (!render::loadPngFromMemory(asset->bytes().data(), asset->bytes().size(), *img, &error)) {
        Log::warning("Texture: " + texturePath + ": " + error);
        return nullptr;
    }
    m_image = std::move(img);
    return m_image;
}

void Texture::fill(DrawContext& ctx) const {
    const float alphaNow = color.a * ctx.panelAlpha;
    if (alphaNow <= 0) return;
    const DrawContext::Quad q = ctx.quad(node(), localRect());
    auto img = texture();
    const render::Shader* sh = ctx.system.shaders().find(shader);
    // An unknown shader name falls back to normal drawing.
    const render::DrawMode mode = sh ? sh->mode : render::DrawMode::Normal;
    if (!img || img->empty()) {
        auto c = ctx.command(render::DrawKind::Placeholder);
        c.dst = q.rect;
        c.angle = q.angle;
        // With no path to show, the node's name identifies the placeholder.
        const std::string label = texturePath.empty() ? node().name() : texturePath;
        c.placeholder = render::PlaceholderKind::Icon;
        const Color base = render::placeholderColor(c.placeholder);
        c.color = {base.r * color.r, base.g * color.g, base.b * color.b, alphaNow};
        c.name = label;
        c.showName = ctx.system.placeholderNames();
        c.caption = caption;
        c.mode = mode;
        ctx.add(std::move(c));
        return;
    }
    auto c = ctx.command(render::DrawKind::Image);
    c.dst = q.rect;
    c.angle = q.angle;
    c.image = img;
    const float w = static_cast<float>(img->width()), h = static_cast<float>(img->height());
    // The uv rectangle counts from the bottom, while source pixels count from the top, so y is
    // flipped. For an image 100 high, uvY 0 and uvH 0.25 give y = 75 and height 25, the bottom
    // quarter.
    c.src = {uvX * w, (1 - uvY - uvH) * h, uvW * w, uvH * h};
    c.color = color;
    c.color.a = alphaNow;
    c.name = texturePath;
    c.mode = mode;
    ctx.add(std::move(c));
}

}  // namespace platform::ui
