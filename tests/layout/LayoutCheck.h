#pragma once
// What a player cannot read on a drawn frame: a widget that lies beyond the screen, a text that
// its panel's clip window cuts, or two texts drawn over each other. The check reads the draw
// list, so it sees the screen as the renderer does: every widget where its layout put it.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"

namespace tk::test::layout {

using platform::render::DrawCommand;
using platform::render::DrawKind;
using platform::render::DrawList;
using platform::render::PlaceholderKind;
using platform::render::Rect;

// Pixels a widget may stand over an edge (anti-aliased borders, rounding).
constexpr float kTolerance = 2;

inline bool under(const DrawCommand& c, std::string_view root) {
    return root.empty() || c.node == root ||
           (c.node.size() > root.size() && c.node.compare(0, root.size(), root) == 0 && c.node[root.size()] == '/');
}

// Whether the command is seen at all: drawn, not turned, with a size, and not wholly cut away by
// its clip window (a list's rows scrolled out of view are not faults).
inline bool visible(const DrawCommand& c) {
    if (c.color.a <= 0.01f || c.angle != 0 || c.dst.w <= 0 || c.dst.h <= 0) return false;
    if (c.kind == DrawKind::Text && c.runs.empty()) return false;
    if (c.clipped) {
        const Rect seen = c.dst.intersect(c.clip);
        if (seen.w <= kTolerance || seen.h <= kTolerance) return false;
    }
    return true;
}

// A backdrop or dimming layer: it spans the screen's width or height and may run past it.
inline bool backdrop(const DrawCommand& c, const DrawList& list) {
    if (c.kind == DrawKind::Text) return false;
    if (c.kind == DrawKind::Placeholder && c.placeholder == PlaceholderKind::Background) return true;
    const auto w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    return (c.dst.x <= kTolerance && c.dst.right() >= w - kTolerance) ||
           (c.dst.y <= kTolerance && c.dst.bottom() >= h - kTolerance);
}

inline bool inside(const Rect& r, const Rect& frame) {
    return r.x >= frame.x - kTolerance && r.y >= frame.y - kTolerance && r.right() <= frame.right() + kTolerance &&
           r.bottom() <= frame.bottom() + kTolerance;
}

// A line of dashes drawn over a price strikes it through: it is meant to cover the price.
inline bool strikeLine(const DrawCommand& c) {
    return !c.name.empty() && c.name.find_first_not_of('-') == std::string::npos;
}

// What the player sees of a text: its rectangle within its clip window.
inline Rect seenRect(const DrawCommand& c) { return c.clipped ? c.dst.intersect(c.clip) : c.dst; }

inline std::string describe(const DrawCommand& c) {
    std::string what = c.node;
    if (c.kind == DrawKind::Text) what += " \"" + c.name + "\"";
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    return what + " [" + n(c.dst.x) + "," + n(c.dst.y) + " " + n(c.dst.w) + "x" + n(c.dst.h) + "]";
}

// The faults of the widgets drawn by `root` (a node path; empty: every widget), one line each.
inline std::vector<std::string> layoutFaults(const DrawList& list, std::string_view root = {}) {
    std::vector<std::string> faults;
    const Rect screen{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
    std::vector<const DrawCommand*> texts;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root) || !visible(c)) continue;
        if (!backdrop(c, list) && !inside(seenRect(c), screen)) faults.push_back("outside the screen: " + describe(c));
        if (c.kind != DrawKind::Text) continue;
        if (c.clipped && !inside(c.dst, c.clip)) faults.push_back("cut by its clip: " + describe(c));
        texts.push_back(&c);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawCommand& a = *texts[i];
            const DrawCommand& b = *texts[j];
            if (a.node == b.node || strikeLine(a) || strikeLine(b)) continue;
            const Rect both = seenRect(a).intersect(seenRect(b));
            if (both.w <= kTolerance || both.h <= kTolerance) continue;
            // Two texts that share a sliver of a line still read; a third of the smaller one does not.
            const Rect sa = seenRect(a), sb = seenRect(b);
            const float smaller = std::min(sa.w * sa.h, sb.w * sb.h);
            if (both.w * both.h * 3 < smaller) continue;
            faults.push_back("texts overlap: " + describe(a) + " and " + describe(b));
        }
    return faults;
}

// The lines of the screen under `root` that a popup's board cuts: each text it stands over lies
// wholly inside the board or wholly clear of it. Sets `over` to the number of texts it covers.
inline std::vector<std::string> cutLineFaults(const DrawList& list, std::string_view root, const Rect& board, int& over) {
    std::vector<std::string> faults;
    for (const DrawCommand& c : list.commands) {
        if (!under(c, root) || !visible(c) || c.kind != DrawKind::Text) continue;
        const Rect both = seenRect(c).intersect(board);
        if (both.w <= kTolerance || both.h <= kTolerance) continue;
        ++over;
        if (!inside(seenRect(c), board)) faults.push_back("cut by the board's edge: " + describe(c));
    }
    return faults;
}

// What other screens draw over `root`'s cover: once the screen has drawn a shade or backdrop
// over the whole screen, nothing of what lies below it may be drawn after it. One line each.
inline std::vector<std::string> coverFaults(const DrawList& list, std::string_view root) {
    std::vector<std::string> faults;
    const DrawCommand* cover = nullptr;
    const auto w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    for (const DrawCommand& c : list.commands) {
        if (!visible(c)) continue;
        if (!cover) {
            if (under(c, root) && c.kind != DrawKind::Text && c.color.a >= 0.3f && c.dst.x <= kTolerance &&
                c.dst.y <= kTolerance && c.dst.right() >= w - kTolerance && c.dst.bottom() >= h - kTolerance)
                cover = &c;
            continue;
        }
        if (!under(c, root)) faults.push_back("drawn over the cover of " + std::string(root) + ": " + describe(c));
    }
    return faults;
}

// The alpha from which a layer hides what lies under it: a text behind it no longer reads.
constexpr float kHiding = 0.8f;
// What a popup's board hides of the screen it opens over: all of it, so that nothing of that
// screen reads through the popup, not even faintly.
constexpr float kOpaque = 0.97f;

// What an overlay (a guide step, a popup) draws over another screen's widgets, where it does not
// stand on ground of its own: each of its pieces over such a widget needs layers of the overlay,
// drawn after that widget and covering the spot (a board among them itself, a text or a button
// not), that together hide it. A text over a text, a button over a card, a board the screen reads through: one line
// each, for the first widget a piece stands over.
// A layer something can stand on: neither a text nor a button, which need ground themselves.
inline bool ground(const DrawCommand& c) {
    return c.kind != DrawKind::Text && !(c.kind == DrawKind::Placeholder && c.placeholder == PlaceholderKind::Button);
}

inline std::vector<std::string> groundFaults(const DrawList& list, std::string_view overlay, float hiding = kHiding) {
    std::vector<std::string> faults;
    const auto& cs = list.commands;
    for (std::size_t j = 0; j < cs.size(); ++j) {
        const DrawCommand& o = cs[j];
        if (!under(o, overlay) || !visible(o) || backdrop(o, list)) continue;
        for (std::size_t i = 0; i < j; ++i) {
            const DrawCommand& b = cs[i];
            if (under(b, overlay) || !visible(b) || backdrop(b, list)) continue;
            const Rect spot = seenRect(o).intersect(seenRect(b));
            if (spot.w <= kTolerance || spot.h <= kTolerance) continue;
            float through = 1;  // how much of b still shows at the spot
            for (std::size_t k = i + 1; k <= j; ++k) {
                const DrawCommand& g = cs[k];
                if (!ground(g) || !under(g, overlay) || !visible(g) || !inside(spot, seenRect(g))) continue;
                through *= 1 - std::min(1.0f, g.color.a);
            }
            if (1 - through >= hiding) continue;
            faults.push_back("over another screen without ground of its own: " + describe(o) + " over " + describe(b));
            break;
        }
    }
    return faults;
}

// What is drawn over a guide's overlay or over the widget it points at: nothing but the overlay
// itself may lie on them, or the player does not see what to press. `kept` holds the node paths
// of the overlay's pieces and of the widget pointed at. One line each.
inline std::vector<std::string> keptInSightFaults(const DrawList& list, const std::vector<std::string>& kept) {
    auto isKept = [&](const DrawCommand& c) {
        return std::any_of(kept.begin(), kept.end(), [&](const std::string& k) { return under(c, k); });
    };
    std::vector<std::string> faults;
    const auto& cs = list.commands;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const DrawCommand& a = cs[i];
        if (!isKept(a) || !visible(a)) continue;
        for (std::size_t j = i + 1; j < cs.size(); ++j) {
            const DrawCommand& d = cs[j];
            if (isKept(d) || !visible(d) || d.color.a < 0.3f) continue;
            const Rect sa = seenRect(a);
            const Rect both = sa.intersect(seenRect(d));
            if (both.w <= kTolerance || both.h <= kTolerance || both.w * both.h * 3 < sa.w * sa.h) continue;
            faults.push_back("drawn over what the guide shows: " + describe(d) + " over " + describe(a));
            break;
        }
    }
    return faults;
}

}  // namespace tk::test::layout
