/*
 * Fetches or creates a node's listener, and forwards a button's click as a named message.
 */
#include "platform/ui/Events.h"

#include "platform/core/Message.h"
#include "platform/core/Node.h"

namespace platform::ui {

EventListener& EventListener::get(Node& node) {
    if (auto* l = node.getComponent<EventListener>()) return *l;
    return node.addComponent<EventListener>();
}

void Button::OnClick() {
    if (!isEnabled || !enabled() || functionName.empty()) return;
    Node* to = target ? target.get() : &node();
    // The argument is the button's own node, whoever receives it.
    sendMessage(*to, functionName, Arg(&node()));
}

}  // namespace platform::ui
