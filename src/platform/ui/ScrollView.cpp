/*
 * Scrolls content by moving a node and shifting its panel's clip centre the opposite way. A press
 * stops motion, drags move the content and build momentum, and after the release update() lets it
 * coast and decay. Content found past an edge is handed to a SpringPosition on the same node,
 * which moves it back through moveRelative() so that the clip centre keeps pace. Position and clip
 * centre are therefore saved, moved and restored as a pair.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Panel.h"

namespace platform::ui {

namespace {
constexpr float kStopDistance = 0.05f;
constexpr float kMomentumStop = 0.01f;
}

// Reuses the spring already on the node, so a new target replaces the old one. The earlier
// onFinished is dropped without being called, while mover stays as it was.
SpringPosition& SpringPosition::begin(Node& node, Vec3 target, float strength) {
    SpringPosition* sp = node.getComponent<SpringPosition>();
    if (!sp) sp = &node.addComponent<SpringPosition>();
    sp->target = target;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->setEnabled(true);
    return *sp;
}

void SpringPosition::update() {
    const float dt = static_cast<float>(clock().unscaledDeltaTime());
    const Vec3 pos = node().localPosition();
    const Vec3 toGo = target - pos;
    // The exponential makes progress independent of frame rate: strength 10 over 0.1 s covers 1 -
    // e^-1, about 63% of the way, in one step or in several. Clamping the strength at 0 prevents
    // movement away from the target.
    Vec3 step = toGo * (1 - std::exp(-std::max(strength, 0.0f) * dt));
    const bool done = (toGo - step).length() < kStopDistance;
    // The last step takes the whole remainder, so the node lands on the target instead of creeping
    // towards it.
    if (done) step = toGo;
    if (mover) mover(step);
    else node().setLocalPosition(pos + step);
    if (done) {
        setEnabled(false);
        // The spring is disabled and the callback moved out before the call, so the callback can
        // start a new spring on this node without it being undone here.
        auto cb = std::move(onFinished);
        onFinished = nullptr;
        if (cb) cb();
    }
}

Panel* ScrollView::panel() const { return node().getComponent<Panel>(); }

Bounds ScrollView::bounds() const {
    if (m_fixed) return *m_fixed;
    return subtreeBounds(node(), node());
}

bool ScrollView::shouldMove() const {
    if (!disableDragIfFits) return true;
    const Panel* p = panel();
    if (!p || !p->clips()) return true;
    const Bounds b = bounds(), clip = p->clipBounds();
    // Only overflow along an unlocked axis permits dragging.
    return (scale.x != 0 && b.width() > clip.width()) || (scale.y != 0 && b.height() > clip.height());
}

void ScrollView::moveRelative(Vec3 offset) {
    node().setLocalPosition(node().localPosition() + offset);
    if (Panel* p = panel()) p->clipCenter = p->clipCenter - offset;
}

bool ScrollView::restrictWithinBounds(bool instant) {
    const Panel* p = panel();
    if (!p) return false;
    Vec3 off = p->calculateConstrainOffset(bounds());
    // A locked axis is left out, as the view may not move along it to correct anything.
    off = {scale.x != 0 ? off.x : 0, scale.y != 0 ? off.y : 0, 0};
    if (off.length() < 1e-3f) return false;
    if (instant) {
        moveRelative(off);
        m_momentum = {};
    } else {
        springTo(node().localPosition() + off, springStrength);
    }
    return true;
}

void ScrollView::savePosition() {
    m_startPosition = node().localPosition();
    if (Panel* p = panel()) m_startClip = p->clipCenter;
}

void ScrollView::resetPosition() {
    m_momentum = {};
    if (auto* sp = node().getComponent<SpringPosition>()) sp->setEnabled(false);
    node().setLocalPosition(m_startPosition);
    if (Panel* p = panel()) p->clipCenter = m_startClip;
}

void ScrollView::springTo(Vec3 localPosition, float strength, std::function<void()> onFinished) {
    m_momentum = {};
    SpringPosition& sp = SpringPosition::begin(node(), localPosition, strength);
    sp.mover = [this](Vec3 d) { moveRelative(d); };
    sp.onFinished = std::move(onFinished);
}

bool ScrollView::isMoving() const {
    if (m_pressed) return false;
    if (m_momentum.length() > kMomentumStop) return true;
    auto* sp = node().getComponent<SpringPosition>();
    return sp && sp->enabled();
}

void ScrollView::press(bool down) {
    m_pressed = down;
    if (down) {
        m_momentum = {};
        if (auto* sp = node().getComponent<SpringPosition>()) sp->setEnabled(false);
        return;
    }
    // With momentum left, update() does this check later, while coasting or when it stops.
    if (restrictWithinPanel && m_momentum.length() <= kMomentumStop) restrictWithinBounds(false);
    if (onDragFinished) {
        // Calls a copy, so the callback may replace onDragFinished while it runs.
        auto cb = onDragFinished;
        cb();
    }
}

void ScrollView::drag(Vec3 delta) {
    if (!dragEnabled || !shouldMove()) return;
    const Vec3 d = delta.scaled(scale);
    moveRelative(d);
    // Momentum follows the recent drags.
    m_momentum = m_momentum * 0.5f + d * (momentumAmount * 0.02f);
}

void ScrollView::update() {
    if (m_pressed) return;
    const float dt = static_cast<float>(clock().unscaledDeltaTime());
    if (m_momentum.length() > kMomentumStop) {
        // With momentum 10 and dt 0.02 the content moves 2 units, then momentum falls to about
        // 8.35.
        moveRelative(m_momentum * (dt * 10.0f));
        m_momentum = m_momentum * std::exp(-9.0f * dt);
        if (restrictWithinPanel && panel()) {
            const Vec3 off = panel()->calculateConstrainOffset(bounds());
            if (off.length() > 1e-3f) {
                // Past an edge: momentum dies and the spring brings it back.
                m_momentum = {};
                restrictWithinBounds(false);
            }
        }
        if (m_momentum.length() <= kMomentumStop) {
            m_momentum = {};
            if (restrictWithinPanel) restrictWithinBounds(false);
        }
    }
}

// An explicit reference wins; otherwise the search starts at the parent, so a view on this same
// node is not considered.
ScrollView* DragContents::scrollView() const {
    if (draggablePanel) return draggablePanel.get();
    for (Node* n = node().parent(); n; n = n->parent())
        if (auto* s = n->getComponent<ScrollView>()) return s;
    return nullptr;
}

}  // namespace platform::ui
