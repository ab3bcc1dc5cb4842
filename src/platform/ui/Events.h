#pragma once
// Touch messages, by name, on the node a touch pressed:
//   "OnPress"(bool)      down, and up (also when a scroll panel takes the touch over)
//   "OnClick"()          up without a drag, after every component got the release
//   "OnLongPress"()      held still for the long-press time
//   "OnDrag"(shared_ptr<Vec2>)  movement in UI units once past the drag threshold
//   "OnDrop"(Node*)      to the node under the release point, with the dragged node
//   "OnHover"(bool)      pointer over a node and off it again
// EventListener turns them into callbacks set in code.

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class EventListener : public Component {
    TK_MESSAGES(EventListener, Component) {
        t.on("OnPress", &EventListener::OnPress);
        t.on("OnClick", &EventListener::OnClick);
        t.on("OnLongPress", &EventListener::OnLongPress);
        t.on("OnDrag", &EventListener::OnDrag);
        t.on("OnDrop", &EventListener::OnDrop);
        t.on("OnHover", &EventListener::OnHover);
    }

    std::function<void(bool)> onPress;
    std::function<void()> onClick;
    std::function<void()> onLongPress;
    std::function<void(Vec2)> onDrag;
    std::function<void(Node*)> onDrop;
    std::function<void(bool)> onHover;

    // The node's listener, added when missing.
    static EventListener& get(Node& node);

    void OnPress(bool down) {
        if (onPress) onPress(down);
    }
    void OnClick() {
        if (onClick) onClick();
    }
    void OnLongPress() {
        if (onLongPress) onLongPress();
    }
    void OnDrag(std::shared_ptr<Vec2> delta) {
        if (onDrag && delta) onDrag(*delta);
    }
    void OnDrop(Node* dragged) {
        if (onDrop) onDrop(dragged);
    }
    void OnHover(bool over) {
        if (onHover) onHover(over);
    }
};

// The basic button: on click, calls `functionName` by name on `target` (its
// own node when unset), unless switched off.
class Button : public Component {
    TK_MESSAGES(Button, Component) {
        t.on("OnClick", &Button::OnClick);
    }

    // Template fields.
    NodeRef target;
    std::string functionName;
    bool isEnabled = true;

    void OnClick();
};

}  // namespace platform::ui
