#pragma once
// A panel draws the widgets below it (down to the next panel): its depth
// orders it among panels, its alpha multiplies theirs, and it may clip them
// to a range (centre and size in its own units) with soft edges.

#include "platform/ui/Widget.h"

namespace platform::ui {

enum class Clipping { None = 0, SoftClip = 1 };

class Panel : public Component {
    TK_MESSAGES(Panel, Component) {}

    // Template fields.
    int depth = 0;
    float alpha = 1;
    int clipping = static_cast<int>(Clipping::None);
    Vec3 clipCenter;  // x, y in the panel's units
    Vec3 clipSize;    // x, y
    Vec3 clipSoftness;

    void setDepth(int d) { depth = d; }
    void setAlpha(float a) { alpha = a; }
    void setClipping(Clipping c) { clipping = static_cast<int>(c); }
    bool clips() const { return clipping != 0 && clipSize.x > 0 && clipSize.y > 0; }

    // Clip range as centre x, y, width, height.
    struct Range {
        float x = 0, y = 0, w = 0, h = 0;
        constexpr bool operator==(const Range&) const = default;
    };
    Range clipRange() const { return {clipCenter.x, clipCenter.y, clipSize.x, clipSize.y}; }
    void setClipRange(Range r);
    // Moves the clip centre back to the panel's origin.
    void resetClipOffset();

    // The clip window in the panel's units (the whole plane when not clipping).
    Bounds clipBounds() const;

    // How far the content (the widgets below) must move to lie inside the clip
    // window; zero when it already does or the panel does not clip.
    Vec3 calculateConstrainOffset(const Bounds& content) const;

    // Whether a point (world units) lies inside the clip window.
    bool isVisible(Vec3 world) const;
};

}  // namespace platform::ui
