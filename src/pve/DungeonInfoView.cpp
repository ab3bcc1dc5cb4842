/*
 * Sets the label's text, then fits a collider to the label; without a label it does nothing.
 */
#include "pve/DungeonInfoView.h"

#include "platform/core/Node.h"
#include "platform/ui/BoxCollider.h"

namespace com::varn::pve {

void DungeonInfoView::setContent(const std::string& text) {
    if (!labelContent) return;
    labelContent->setText(text);
    platform::ui::addFittedCollider(labelContent->node());
}

}  // namespace com::varn::pve
