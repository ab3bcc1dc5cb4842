/*
 * Lays a highlight over a target node and sets its lights moving. In create, placeOn centres the
 * highlight and cancels the target's scale, and the measured size is multiplied by that scale to
 * place the lights. The frame variant gives each TweenLoop its own rotation of the corner list,
 * while the circle variant chains rotation tweens through OnNext. A highlight given a time by
 * close ends in OnClose, which reports to the receiver and destroys the node.
 */
#include "framework/guide/AbstractHightLight.h"

#include <iterator>

#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider.h"

namespace com::varn::manager::guide {

using platform::ui::Bounds;
using platform::ui::BoxCollider;
using platform::ui::Vec2;

namespace {

// The middle of what was measured, in t's units: the highlight stands there.
platform::Vec3 centreOf(platform::Node& t, int type) {
    if (type != 0) {
        const Bounds b = platform::ui::subtreeBounds(t, t);
        return b.valid ? b.center() : platform::Vec3{};
    }
    // Type 0 prefers the collider's centre and falls back to the middle of the widgets, as
    // getColliderSize does for the size.
    if (auto* c = t.getComponent<BoxCollider>()) return {c->center.x, c->center.y, 0};
    const Bounds b = platform::ui::subtreeBounds(t, t);
    return b.valid ? b.center() : platform::Vec3{};
}

// What the highlight surrounds, in t's units.
Vec2 measure(platform::Node& t, int type) {
    return type != 0 ? AbstractHightLight::getBoundSize(t) : AbstractHightLight::getColliderSize(t);
}

// The highlight stands at the middle of what it surrounds, in UI units whatever the target's
// own scale, so that its lights keep their size; answers the target's scale, by which its
// measures in the target's units become UI units.
platform::Vec3 placeOn(AbstractHightLight& light, platform::Node& t, int type) {
    platform::Node& n = light.node();
    const platform::Vec3 c = centreOf(t, type);
    // The centre is in the target's units but is set as a local position, so the highlight has to
    // be a child of the target. Its own z is kept.
    n.setLocalPosition({c.x, c.y, n.localPosition().z});
    platform::Vec3 s = t.lossyScale();
    if (s.x == 0) s.x = 1;
    if (s.y == 0) s.y = 1;
    // A target scaled by 2 gives the highlight 0.5, so the lights keep their size; the returned 2
    // turns a width of 50 target units into 100. A zero scale was replaced by 1 above to keep the
    // division defined.
    n.setLocalScale({1 / s.x, 1 / s.y, 1});
    return s;
}

}  // namespace

Vec2 AbstractHightLight::getBoundSize(const platform::Node& t) {
    const Bounds b = platform::ui::subtreeBounds(t, t);
    if (!b.valid) return {};
    return {b.width(), b.height()};
}

Vec2 AbstractHightLight::getColliderSize(platform::Node& t) {
    if (auto* c = t.getComponent<BoxCollider>()) return {c->size.x, c->size.y};
    auto& fitted = t.addComponent<BoxCollider>();
    const bool fits = fitted.fitToWidgets();
    // The size is copied out before the temporary collider goes, and destroyNow removes it at once
    // so that a later lookup on the target does not find it.
    const Vec2 size = fits ? Vec2{fitted.size.x, fitted.size.y} : Vec2{};
    fitted.destroyNow();
    return size;
}

void AbstractHightLight::close(float seconds, int highLightId, platform::Node* receiver) {
    // Zero or less means the highlight stays open, and id and receiver are left unchanged.
    if (seconds <= 0) return;
    id = highLightId;
    m_eventReceiver = platform::NodeRef(receiver);
    invoke("OnClose", seconds);
}

void AbstractHightLight::OnClose() {
    // The receiver is told first, while the handle it gets still refers to a live highlight.
    if (platform::Node* receiver = m_eventReceiver.get()) receiver->sendMessage("closeHightLight", ref());
    node().destroy();
}

void GuideHightLight::create(platform::Node* t, int type) {
    if (!t) return;
    const platform::Vec3 scale = placeOn(*this, *t, type);
    const Vec2 size = measure(*t, type);
    const float a = size.x * scale.x * 0.5f, b = size.y * scale.y * 0.5f;
    // The corners in the order every light visits them; light i starts i corners on.
    const platform::Vec3 corners[] = {{a, b, -1}, {a, -b, -1}, {-a, -b, -1}, {-a, b, -1}};
    constexpr std::size_t kCorners = std::size(corners);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        TweenLoop* loop = loops[i].get();
        if (!loop) continue;
        loop->positions.clear();
        // Light 1 starts at (a, -b) and runs on through (-a, -b) and (-a, b) to (a, b), so the
        // lights stay one corner apart.
        for (std::size_t k = 0; k < kCorners; ++k) loop->positions.push_back(corners[(i + k) % kCorners]);
        loop->duration = duration;
        loop->index = 0;
        loop->node().setLocalPosition(loop->positions.front());
        if (loop->hasStarted()) loop->OnNext();
    }
    const platform::Vec3 places[] = {{0, b, -1}, {a, 0, -1}, {0, -b, -1}, {-a, 0, -1}};
    for (std::size_t k = 0; k < edges.size() && k < std::size(places); ++k) {
        platform::Node* edge = edges[k].get();
        if (!edge) continue;
        // Even places are top and bottom, stretched in x. The extra edgeWidth closes the corners:
        // with a = 50 and a width of 3, the strip is 103 long.
        const bool across = k % 2 == 0;
        edge->setLocalPosition(places[k]);
        edge->setLocalScale({across ? 2 * a + edgeWidth : edgeWidth, across ? edgeWidth : 2 * b + edgeWidth, 1});
    }
}

void GuideHightLightCircle::create(platform::Node* t, int type) {
    if (!t) return;
    const platform::Vec3 scale = placeOn(*this, *t, type);
    // Only the width sets the distance of the two lights from the centre; the height plays no
    // part.
    const float half = measure(*t, type).x * scale.x * 0.5f;
    if (trans.size() > 0 && trans[0]) trans[0]->setLocalPosition({half, 0, -1});
    if (trans.size() > 1 && trans[1]) trans[1]->setLocalPosition({-half, 0, -1});
    m_index = 0;
    OnNext();
}

void GuideHightLightCircle::OnNext() {
    if (circles.empty()) return;
    platform::Node& n = node();
    // The previous turn is removed first, so a create in mid-turn does not leave two tweens
    // driving the same angle.
    if (auto* old = n.getComponentExact<platform::tween::TweenRotation>()) old->destroyNow();
    if (m_index < 0 || static_cast<std::size_t>(m_index) >= circles.size()) m_index = 0;
    const std::size_t from = static_cast<std::size_t>(m_index);
    const std::size_t to = from + 1 < circles.size() ? from + 1 : 0;
    platform::Vec3 angles = n.localEulerAngles();
    angles.z = circles[from];
    n.setLocalEulerAngles(angles);
    auto& turn = platform::tween::beginTween<platform::tween::TweenRotation>(n, duration, {angles.x, angles.y, circles[to]});
    turn.from = angles;
    turn.eventReceiver = &n;
    turn.callWhenFinished = "OnNext";
    ++m_index;
    // With 0, 180, 360 the turns are 0 to 180 and 180 to 360, then the index returns to 0. The
    // last angle is only an end point, and as 360 looks like 0 the restart shows no jump.
    if (static_cast<std::size_t>(m_index) >= circles.size() - 1) m_index = 0;
}

}  // namespace com::varn::manager::guide
