/*
 * Measures how far the child lies from the centre of the clip, in the scroll view's own space, and
 * moves the view by the opposite amount. Without a node, a scroll view above it or a panel,
 * nothing moves.
 */
#include "framework/widgets/UICenter.h"

#include <cmath>
#include <limits>

#include "platform/core/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace com::varn::manager {

void UICenter::Recenter(platform::Node* go, bool isSpring, bool restrict) {
    if (!go) return;
    auto* sv = go->findInParents<platform::ui::ScrollView>(std::numeric_limits<int>::max());
    if (!sv) return;
    platform::ui::Panel* panel = sv->panel();
    if (!panel) return;
    platform::Node& p = sv->node();
    const platform::Vec3 l = p.localPosition();
    const auto clip = panel->clipRange();

    // The visible centre in world space, less the drift of a running momentum.
    platform::Vec3 c{clip.x + l.x, clip.y + l.y, l.z};
    if (platform::Node* parent = p.parent()) c = parent->transformPoint(c);
    c = c - sv->momentum() * (sv->momentumAmount * 0.1f);
    // Cleared after its drift has gone into `c`, so that leftover momentum does not carry the view
    // past the new place.
    sv->setMomentum({});

    platform::Vec3 d = p.inverseTransformPoint(go->position()) - p.inverseTransformPoint(c);
    // An axis with a scroll scale of 0 must not move, however far off centre the child is.
    if (sv->scale.x == 0) d.x = 0;
    if (sv->scale.y == 0) d.y = 0;
    if (sv->scale.z == 0) d.z = 0;

    if (!isSpring) {
        sv->moveRelative(d * -1.0f);
        if (restrict) sv->restrictWithinBounds(true);
        return;
    }
    // The view moves against the offset: at x = 0, a child 300 to the right of the centre gives a
    // target of -300.
    platform::Vec3 t = l - d;
    if (restrict) {
        const platform::ui::Bounds b = sv->bounds();
        auto clamp = [](float target, float pos, float lo, float hi) {
            float v = target;
            if (target + pos < lo) v = lo - pos;
            else if (target + pos > hi) v = hi - pos;
            if (v < lo) v = lo;
            else if (v > hi) v = hi;
            return v;
        };
        // The limits are half the difference in size: content 1000 wide in a clip of 400 may shift
        // from -300 to 300.
        const float minX = (clip.w - b.width()) / 2, maxX = (b.width() - clip.w) / 2;
        const float minY = (clip.h - b.height()) / 2, maxY = (b.height() - clip.h) / 2;
        // An axis the panel does not scroll on keeps its place: the clamp would push content
        // smaller than the clip off it.
        t = {sv->scale.x != 0 ? clamp(t.x, l.x, minX, maxX) : l.x, sv->scale.y != 0 ? clamp(t.y, l.y, minY, maxY) : l.y,
             t.z};
    }
    sv->springTo(t, springStrength);
}

}  // namespace com::varn::manager
