#include "framework/guide/AbstractHightLight.h"

#include <algorithm>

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
    if (auto* c = t.getComponent<BoxCollider>()) return {c->center.x, c->center.y, 0};
    const Bounds b = platform::ui::subtreeBounds(t, t);
    return b.valid ? b.center() : platform::Vec3{};
}

void shape(AbstractHightLight& light, platform::Node* t, int type, bool square) {
    if (!t) return;
    Vec2 size = type != 0 ? AbstractHightLight::getBoundSize(*t) : AbstractHightLight::getColliderSize(*t);
    if (square) size.x = size.y = std::max(size.x, size.y);
    platform::Node& n = light.node();
    const platform::Vec3 c = centreOf(*t, type);
    n.setLocalPosition({c.x, c.y, n.localPosition().z});
    n.setLocalScale({size.x, size.y, 1});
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
    const Vec2 size = fits ? Vec2{fitted.size.x, fitted.size.y} : Vec2{};
    fitted.destroyNow();
    return size;
}

void AbstractHightLight::close(float seconds, int highLightId, platform::Node* receiver) {
    if (seconds <= 0) return;
    id = highLightId;
    m_eventReceiver = platform::NodeRef(receiver);
    invoke("OnClose", seconds);
}

void AbstractHightLight::OnClose() {
    if (platform::Node* receiver = m_eventReceiver.get()) receiver->sendMessage("closeHightLight", ref());
    node().destroy();
}

void GuideHightLight::create(platform::Node* t, int type) { shape(*this, t, type, false); }

void GuideHightLightCircle::create(platform::Node* t, int type) { shape(*this, t, type, true); }

}  // namespace com::varn::manager::guide
