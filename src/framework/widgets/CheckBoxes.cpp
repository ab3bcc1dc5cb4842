/*
 * Forwards check box changes as named messages and keeps the two tabs of the attribute panel
 * exclusive. The panel's start collects the boxes and points each at its own handler; a handler
 * acts only when its box is checked, then destroys the listed resources and unchecks the other
 * box.
 */
#include "framework/widgets/CheckBoxes.h"

#include "platform/core/Message.h"
#include "platform/ui/Label.h"

namespace com::varn::manager {

// Without a live receiver or a function name nothing is sent.
void UICheckBoxSelector::OnActivate() {
    platform::Node* r = eventReceiver.get();
    if (!r || functionName.empty()) return;
    platform::sendMessage(*r, functionName, platform::Arg(keyEvent));
}

void AttributeUiSetScript::start() {
    tables.clear();
    for (platform::ui::UICheckbox* b : node().getComponentsInChildren<platform::ui::UICheckbox>(true))
        tables.push_back(b);
    static const char* const kSuffix[] = {"ShiL", "JunL"};
    // Two tabs by design; a template with more boxes leaves the rest alone.
    for (std::size_t i = 0; i < tables.size() && i < 2; ++i) {
        platform::ui::UICheckbox* b = tables[i].get();
        if (i < tableName.size()) setLabelStr(&b->node(), tableName[i]);
        b->eventReceiver = node().ref();
        // Box 0 gets "OnActiveShiL" and box 1 "OnActiveJunL"; these must match the names
        // registered in the message table.
        b->functionName = std::string("OnActive") + kSuffix[i];
        // Done after the receiver and function name are set, so a message caused by this change
        // finds its handler.
        b->setChecked(i == 0);
    }
    resourcesList.clear();
}

void AttributeUiSetScript::clearResources() {
    // The list is moved out first, so code run by destroyNow can change resourcesList without
    // disturbing this loop.
    const std::vector<platform::NodeRef> objects = std::move(resourcesList);
    resourcesList.clear();
    for (const platform::NodeRef& o : objects)
        if (platform::Node* n = o.get()) n->destroyNow();
}

void AttributeUiSetScript::OnActiveShiL() {
    platform::ui::UICheckbox* first = box(0);
    // A box that was just unchecked ends here, so the two handlers don't keep switching each
    // other.
    if (!first || !first->isChecked()) return;
    clearResources();
    isRegiestSL = true;
    if (platform::ui::UICheckbox* other = box(1)) other->setChecked(false);
}

void AttributeUiSetScript::OnActiveJunL() {
    platform::ui::UICheckbox* second = box(1);
    if (!second || !second->isChecked()) return;
    clearResources();
    if (platform::ui::UICheckbox* other = box(0)) other->setChecked(false);
}

void AttributeUiSetScript::SetShiLUI() {
    // Only forgets the references; unlike clearResources, it destroys no node.
    resourcesList.clear();
    isRegiestSL = true;
}

void AttributeUiSetScript::SetJunLUI() { resourcesList.clear(); }

platform::Node* AttributeUiSetScript::setLabelStr(platform::Node* obj, const std::string& textStr) {
    if (!obj) return obj;
    if (auto* label = obj->getComponentInChildren<platform::ui::Label>()) label->setText(textStr);
    return obj;
}

}  // namespace com::varn::manager
