/*
 * Scrolls a widget that is larger than its panel's clip window with a position tween that is built
 * anew for each run. A repeating Check waits until the content outgrows the window, then
 * StartScroll takes over; the tween's end calls StopScroll, which schedules the next run after a
 * pause. During this cycle lateUpdate watches for a changed size and returns to checking. Runs
 * start from cachedPosition, taken once in start.
 */
#include "framework/widgets/Scrollable.h"

#include "framework/Utils.h"
#include "platform/tween/Tweens.h"

namespace com::varn::manager {

namespace tw = platform::tween;

void Scrollable::start() {
    wideget = node().getComponent<platform::ui::Widget>();
    panel = Utils::findParent<platform::ui::Panel>(node(), 5);
    if (!wideget || !panel) return;
    const auto r = panel->clipRange();
    if (r.w == 0 && r.h == 0) return;
    m_isValid = true;
    cachedPosition = node().localPosition();
    startChecking();
}

float Scrollable::extent() const {
    if (!wideget) return 0;
    const platform::ui::Bounds b = wideget->localRect();
    const platform::Vec3 s = node().localScale();
    return vertical ? b.height() * s.y : b.width() * s.x;
}

float Scrollable::window() const {
    if (!panel) return 0;
    const auto r = panel->clipRange();
    return vertical ? r.h : r.w;
}

void Scrollable::startChecking() {
    cancelInvoke();
    invokeRepeating("Check", moveDuration, moveDuration, [this] { Check(); });
}

void Scrollable::removeTween() {
    if (auto* t = node().getComponentExact<tw::TweenPosition>()) {
        t->setEnabled(false);
        t->destroyNow();
    }
}

void Scrollable::Check() {
    m_measured = extent();
    if (m_measured > window()) {
        m_isScroll = true;
        // The repeating check has to end here, since another tick would restart the running scroll
        // from its beginning.
        cancelInvoke("Check");
        StartScroll();
        return;
    }
    // Content that fits stands at its start; no scroll is scheduled.
    m_isScroll = false;
    cancelInvoke("StartScroll");
    removeTween();
    node().setLocalPosition(cachedPosition);
}

void Scrollable::StartScroll() {
    if (!m_isValid) return;
    removeTween();
    // Content 300 high, scaled, in a window of 200 travels 300 - 200 + 20 = 120.
    const float d = extent() - window() + kOvershoot;
    const platform::Vec3 p = cachedPosition;
    auto& t = node().addComponent<tw::TweenPosition>();
    t.from = p;
    // Vertical content moves towards larger y, horizontal content towards smaller x.
    t.to = vertical ? platform::Vec3{p.x, p.y + d, p.z} : platform::Vec3{p.x - d, p.y, p.z};
    t.duration = (wideget ? wideget->localRect().height() : 1) * moveDuration;
    t.eventReceiver = &node();
    t.callWhenFinished = "StopScroll";
    node().setLocalPosition(p);
    t.play(true);
}

void Scrollable::StopScroll() {
    removeTween();
    cancelInvoke("StartScroll");
    invoke("StartScroll", waitDuration, [this] { StartScroll(); });
}

void Scrollable::lateUpdate() {
    // A new text is measured again: back to the start, then checked as at first.
    if (!m_isValid || !m_isScroll || extent() == m_measured) return;
    m_isScroll = false;
    removeTween();
    node().setLocalPosition(cachedPosition);
    startChecking();
}

}  // namespace com::varn::manager
