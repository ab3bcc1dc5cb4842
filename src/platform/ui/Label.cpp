/*
 * Lays out a label's text, caches the result and turns it into one text draw command. The size
 * getters, the rectangle and the drawing code all go through layoutNow(), which lays the text out
 * again when an input differs from the cached key. Layout works in UI units with the node's y
 * scale as font size; localRect() divides by the scale, and fill() converts to screen pixels.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace platform::ui {

namespace {
const render::FixedMeasurer kDefaultMeasurer;
}

// The absolute value keeps the size positive on a node mirrored by a negative scale.
float Label::fontSize() const { return std::fabs(node().localScale().y); }

// Sets x and y alike, so stretching or mirroring is lost: a scale of (-20, 30, 1) set to 24
// becomes (24, 24, 1).
void Label::setFontSize(float size) {
    const Vec3 s = node().localScale();
    node().setLocalScale({size, size, s.z});
}

void Label::copyFontFrom(const Label& other) {
    font = other.font;
    effect = other.effect;
    effectColor = other.effectColor;
    effectDistance = other.effectDistance;
}

// The key holds the measurer's address, so gaining a system or moving to another one forces a new
// layout.
const render::GlyphMeasurer& Label::measurer() const {
    if (UIRoot* r = root(); r && r->system()) return r->system()->measurer();
    return kDefaultMeasurer;
}

const render::TextLayoutResult& Label::layoutNow() const {
    const render::GlyphMeasurer& m = measurer();
    // Compared in place: the text is copied only when the layout is made again.
    if (m_measured && m_key.text == text && m_key.size == fontSize() && m_key.lineWidth == lineWidth &&
        m_key.maxLines == maxLineCount && m_key.shrink == shrinkToFit && m_key.markup == markup &&
        m_key.sx == spacingX && m_key.sy == spacingY && m_key.color == color && m_key.measurer == &m)
        return m_layout;
    Key key{text, fontSize(), lineWidth, maxLineCount, shrinkToFit, markup, spacingX, spacingY, color, &m};
    render::TextStyle style;
    style.fontSize = key.size;
    style.color = {1, 1, 1, 1};  // the widget colour tints at draw time
    style.markup = markup;
    style.lineWidth = static_cast<float>(std::max(0, lineWidth));
    style.maxLines = std::max(0, maxLineCount);
    style.spacingX = spacingX;
    style.spacingY = spacingY;
    if (shrinkToFit) {
        style.overflow = render::Overflow::Shrink;
        // Shrinking limits the height instead of the line count. With 2 lines of size 20 and
        // spacing 4 the limit is 2 * 20 + 1 * 4 = 44.
        if (maxLineCount > 0) style.maxHeight = maxLineCount * key.size + (maxLineCount - 1) * spacingY;
        style.maxWidth = style.lineWidth;
        style.maxLines = 0;
    }
    m_layout = render::layoutText(text, style, m);
    m_key = std::move(key);
    m_measured = true;
    return m_layout;
}

Vec2 Label::printedSize() const {
    const auto& r = layoutNow();
    const Vec3 s = node().localScale();
    return {s.x != 0 ? r.width / std::fabs(s.x) : 0, s.y != 0 ? r.height / std::fabs(s.y) : 0};
}

Vec2 Label::printedSizeUnits() const {
    const auto& r = layoutNow();
    return {r.width, r.height};
}

Bounds Label::localRect() const {
    const Vec2 size = printedSize();
    // The pivot's number gives its column (p % 3) and row (p / 3). For p = 5 and a size of 100 by
    // 20, px is 1 and py 0.5, so the box runs from -100 to 0 across and -10 to 10 up.
    const int p = static_cast<int>(pivotKind());
    const float px = static_cast<float>(p % 3) * 0.5f;
    const float py = static_cast<float>(p / 3) * 0.5f;
    Bounds b;
    b.add(-px * size.x, (py - 1) * size.y);
    b.add((1 - px) * size.x, py * size.y);
    return b;
}

void Label::fill(DrawContext& ctx) const {
    const auto& r = layoutNow();
    if (r.lines.empty() || color.a * ctx.panelAlpha <= 0) return;
    const Vec3 scale = node().localScale();
    if (scale.x == 0 || scale.y == 0) return;
    const DrawContext::Quad q = ctx.quad(node(), localRect());
    auto c = ctx.command(render::DrawKind::Text);
    c.dst = q.rect;
    c.angle = q.angle;
    c.color = color;
    c.color.a *= ctx.panelAlpha;
    c.name = render::stripMarkup(text);
    // Screen pixels per UI unit of text along each axis.
    const float kx = q.unitX / std::fabs(scale.x);
    const float ky = q.unitY / std::fabs(scale.y);
    c.fontSize = r.fontSize * ky;
    const float align = static_cast<float>(static_cast<int>(pivotKind()) % 3) * 0.5f;
    for (const auto& line : r.lines) {
        // Shifts a narrower line within the block: width 60 in a block of 100, centred, moves by
        // 20.
        const float offset = (r.width - line.width) * align;
        for (const auto& run : line.runs)
            c.runs.push_back({run.text, run.color, (run.x + offset) * kx, run.y * ky});
    }
    // A number outside the known effects draws as no effect.
    c.effect = static_cast<render::TextEffect>(effect >= 0 && effect <= 2 ? effect : 0);
    c.effectColor = effectColor;
    c.effectDistance = effectDistance * ky;
    ctx.add(std::move(c));
}

}  // namespace platform::ui
