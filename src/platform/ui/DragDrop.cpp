/*
 * Carries an item from drag start to drop, and springs a scroll panel so that a chosen child comes
 * to its centre. The first drag message moves the item under the drag root, later ones shift it,
 * and the release puts the outcome to the subclass hook, falling back to the start parent and
 * position. The UI system is found by walking up from a node, so both UIDragRoot and the item need
 * a UIRoot among themselves or their ancestors.
 */
#include "platform/ui/DragDrop.h"

#include <limits>

#include "platform/ui/BoxCollider.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace platform::ui {

namespace {
UISystem* systemOf(const Node& n) {
    for (const Node* p = &n; p; p = p->parent())
        if (auto* r = p->getComponent<UIRoot>()) return r->system();
    return nullptr;
}
}  // namespace

void UIDragRoot::start() {
    if (UISystem* sys = systemOf(node())) sys->setDragRoot(&node());
}

void DragDropItem::startDrag() {
    m_dragging = true;
    // Parent and position are saved before the move to the drag root changes both.
    m_startParent = node().parent() ? node().parent()->ref() : NodeRef();
    m_startPosition = node().localPosition();
    if (auto* c = node().getComponent<BoxCollider>()) c->setEnabled(false);
    if (UISystem* sys = systemOf(node()))
        if (Node* dragRoot = sys->dragRoot()) node().setParent(dragRoot, true);
    onDragDropStart();
}

void DragDropItem::OnDrag(std::shared_ptr<Vec2> delta) {
    if (!enabled() || !delta) return;
    // The drag begins with the first movement, so a press and release without one leaves the item
    // untouched.
    if (!m_dragging) startDrag();
    // Deltas are in UI units; the item moves in its parent's units.
    Vec3 d{delta->x, delta->y, 0};
    if (Node* p = node().parent()) {
        const Vec3 s = p->lossyScale();
        // Under a parent with a world scale of 0.5, a delta of 10 becomes 20 local units. A zero
        // scale gives no movement on that axis.
        d = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, 0};
    }
    node().setLocalPosition(node().localPosition() + d);
    onDragDropMove(*delta);
}

void DragDropItem::OnPress(bool down) {
    if (down || !m_dragging) return;
    m_dragging = false;
    if (auto* c = node().getComponent<BoxCollider>()) c->setEnabled(true);
    UISystem* sys = systemOf(node());
    // The hook may destroy the item, so this reference is checked before any member is touched
    // again.
    const NodeRef self = node().ref();
    const bool placed = onDragDropDrop(sys ? sys->lastHit() : nullptr);
    if (!self.get() || node().isDestroying()) return;
    if (!placed)
        if (Node* p = m_startParent.get()) {
            node().setParent(p, false);
            // Set after the parent, since the saved position is local to the start parent.
            node().setLocalPosition(m_startPosition);
            repositionNearestLayout(*p, 2);
        }
    m_startParent = NodeRef();
    onDragDropRelease();
}

void UICenterOnChild::start() {
    if (Node* p = node().parent())
        if (auto* sv = p->getComponent<ScrollView>()) {
            // The scroll view may outlive this component, so its callback holds a reference that
            // can turn null.
            const ComponentRef<UICenterOnChild> self = this;
            sv->onDragFinished = [self] {
                if (UICenterOnChild* c = self.get()) c->recenter();
            };
        }
}

Node* UICenterOnChild::recenter() {
    Node* parent = node().parent();
    ScrollView* sv = parent ? parent->getComponent<ScrollView>() : nullptr;
    Panel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return nullptr;
    // The window's centre in world units, against each child's world position.
    const Vec3 centre = parent->transformPoint(panel->clipCenter);
    Node* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (Node* c : node().children()) {
        if (!c->activeSelf()) continue;
        const float d = (c->position() - centre).length();
        // On equal distances the earlier child wins.
        if (d < bestDist) bestDist = d, best = c;
    }
    if (best) centerOn(*best);
    return best;
}

void UICenterOnChild::centerOn(Node& child) {
    Node* parent = node().parent();
    ScrollView* sv = parent ? parent->getComponent<ScrollView>() : nullptr;
    Panel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return;
    const Vec3 centre = parent->transformPoint(panel->clipCenter);
    const Vec3 offsetWorld = centre - child.position();
    // The panel moves in its parent's units; only along the axes it scrolls.
    Vec3 offset = offsetWorld;
    // Subtracting two converted points cancels the parent's own translation, leaving a pure
    // offset.
    if (Node* pp = parent->parent()) offset = pp->inverseTransformPoint(centre) - pp->inverseTransformPoint(child.position());
    offset = {sv->scale.x != 0 ? offset.x : 0, sv->scale.y != 0 ? offset.y : 0, 0};
    m_centered = child.ref();
    // A copy, so the spring can end without reaching back into this component.
    auto cb = onFinished;
    sv->springTo(parent->localPosition() + offset, springStrength, [cb] {
        if (cb) cb();
    });
}

}  // namespace platform::ui
