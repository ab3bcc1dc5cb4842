#pragma once
// A text widget. Its text size is its node's scale; line width and printed
// size are in UI units (the printed size in local units times the scale).
// Colour markup "[rrggbb]…[-]" is on unless `markup` is off (for text that
// other players wrote). The pivot's column aligns the lines.

#include <string>
#include <typeinfo>

#include "platform/render/TextLayout.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

enum class LabelEffect { None = 0, Shadow = 1, Outline = 2 };

class Label : public Widget {
    TK_MESSAGES(Label, Widget) {}

    // Template fields.
    std::string text;
    std::string font;  // face name; every name draws with the system's CJK font
    bool markup = true;
    int lineWidth = 0;     // UI units; 0 wraps only at "\n"
    int maxLineCount = 0;  // 0: any number
    bool shrinkToFit = false;
    float spacingX = 0;
    float spacingY = 0;
    int effect = static_cast<int>(LabelEffect::None);
    Color effectColor{0, 0, 0, 1};
    float effectDistance = 1;
    // A receiver and method name that effects hand to the label; the label keeps them and
    // calls nothing.
    NodeRef notifyReceiver;
    std::string notifyFunction;

    void setText(std::string t) { text = std::move(t); }
    float fontSize() const;
    void setFontSize(float size);
    void setEffect(LabelEffect e) { effect = static_cast<int>(e); }
    // Copies the face and effect of another label.
    void copyFontFrom(const Label& other);

    // Measures now if anything changed (the layout pass does it every frame).
    const render::TextLayoutResult& layoutNow() const;
    // Printed size in local units (multiply by the scale for UI units).
    Vec2 printedSize() const;
    // Printed size in UI units.
    Vec2 printedSizeUnits() const;
    int lineCount() const { return layoutNow().lineCount(); }
    // The font size used after shrinking, in UI units.
    float processedFontSize() const { return layoutNow().fontSize; }

    Bounds localRect() const override;
    void fill(DrawContext& ctx) const override;
    // Its text is one command on its rectangle (a subclass that draws otherwise is filled as usual).
    bool drawsWithinRect() const override { return typeid(*this) == typeid(Label); }

private:
    struct Key {
        std::string text;
        float size = 0;
        int lineWidth = 0, maxLines = 0;
        bool shrink = false, markup = true;
        float sx = 0, sy = 0;
        Color color;
        const void* measurer = nullptr;
        bool operator==(const Key&) const = default;
    };
    const render::GlyphMeasurer& measurer() const;
    mutable Key m_key;
    mutable bool m_measured = false;
    mutable render::TextLayoutResult m_layout;
};

}  // namespace platform::ui
