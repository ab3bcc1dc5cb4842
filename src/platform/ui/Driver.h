#pragma once
// Drives the UI from outside as a player would: taps, typing and the back key, aimed at nodes by
// path. A tap is a press and a release at the centre of the node's collider (or widget) through
// the toolkit's own touch queue, so whatever lies on top of the node (a modal mask, another
// screen) takes the touch as it would from a finger. Tools and tests drive the client through
// this one class.
//
// Paths: node names joined by '/', starting at a UI root or at a scene root:
//   "UI Root/LoginView/Panel/Button"          the UI root's own node name first
//   "Manager/UI Root/LoginView/Panel/Button"  the same node from its scene root
// Each name is matched exactly against the children of the node before it. Where several
// children share a name, the first through which the rest of the path reaches an active node
// wins, else the first that reaches a node at all.
//
// Timing: an action starts in the caller's frame and its later stages run in the input phase
// of the following frames, after the toolkit has handled the touches of that frame:
//   tap   press now, release one frame later
//   type  a tap on the field, then the text once the click has given the field the focus (what
//         the field held goes first when the step clears it, as a player selects it all)
//   back  key down now, up one frame later
//   drag  press on the first node now, then one move a frame towards the second node, and a
//         release on it after the last move

#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/ui/Widget.h"

namespace platform {
class App;
class Node;
}  // namespace platform

namespace platform::ui {

class UISystem;

class Driver {
public:
    // The touch id of the driver's taps: the first mouse button, as a desktop player's.
    static constexpr int kTouchId = -1;

    // Registers its frame stage with the UI system's App. The App must outlive the driver, and
    // the UI system must while frames run.
    explicit Driver(UISystem& ui);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The node at a path, active or not; null when there is none.
    Node* find(std::string_view path) const;

    // Each starts an action; false, with the reason in `error`, when the path names no node,
    // an inactive node, (for type) a node without an input field, or while another action is
    // under way.
    bool tap(std::string_view path, std::string* error = nullptr);
    bool type(std::string_view path, std::string_view text, std::string* error = nullptr, bool clear = false);
    bool back(std::string* error = nullptr);
    bool drag(std::string_view fromPath, std::string_view toPath, std::string* error = nullptr);

    // The moves of a drag between its press and its release.
    static constexpr int kDragMoves = 6;

    // An action is under way.
    bool busy() const { return m_stage != Stage::Idle; }
    // Why the last action failed after it had started (the field did not take the focus);
    // empty when it went through.
    const std::string& failure() const { return m_failure; }

private:
    // Each stage ends in the input phase of one frame.
    enum class Stage { Idle, Pressed, Released, BackDown, BackUp, Dragging };

    bool target(std::string_view path, Node*& node, std::string* error) const;
    void startTap(Node& node);
    void advance();

    UISystem& m_ui;
    App& m_app;
    int m_hook = 0;
    Stage m_stage = Stage::Idle;
    Vec2 m_point;
    Vec2 m_dragFrom;
    Vec2 m_dragTo;
    int m_dragMove = 0;
    ComponentHandle m_input;
    std::string m_path;
    std::string m_text;
    bool m_clear = false;
    std::string m_failure;
};

}  // namespace platform::ui
