/*
 * Shows a hint label once a list has had no active child for the length of delay. Each update
 * looks for a row and restarts the wait when it finds one.
 */
#include "framework/widgets/EmptyListHint.h"

#include "platform/core/Clock.h"
#include "platform/core/Node.h"

namespace com::varn::manager {

void EmptyListHint::start() {
    if (platform::ui::Label* l = label.get()) l->setText(text);
    show(false);
}

void EmptyListHint::update() {
    bool rows = false;
    // A missing list counts as empty.
    if (platform::Node* rowsAt = list.get())
        for (platform::Node* child : rowsAt->children())
            if (child && child->activeSelf()) {
                rows = true;
                break;
            }
    if (rows) {
        m_emptyFor = 0;
        show(false);
        return;
    }
    // Unscaled time keeps the wait running while game time is slowed or stopped.
    m_emptyFor += clock().unscaledDeltaTime();
    show(m_emptyFor >= delay);
}

void EmptyListHint::show(bool on) {
    if (platform::ui::Label* l = label.get())
        if (l->node().activeSelf() != on) l->node().setActive(on);
}

}  // namespace com::varn::manager
