/*
 * Plays one user action at a time as a small state machine spread over frames. A public call
 * resolves its path, sends the first touch or key event and sets the stage; the input hook then
 * calls advance(), which does one stage per frame until the driver is idle again. Taps, typing and
 * drags all end in the Released stage, where a stored input field is what marks the action as
 * typing. Refusals are reported through the caller's error string, while a failure after the start
 * goes to m_failure.
 */
#include "platform/ui/Driver.h"

#include <vector>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace platform::ui {

namespace {

// After the toolkit's own input work of the frame.
constexpr int kHookOrder = 100;

// Splits at each slash and keeps empty names: "a/b" gives "a" and "b", and an empty path gives one
// empty name. The views point into `path`, so its text must live as long as the result.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> names;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        names.push_back(path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin));
        if (slash == std::string_view::npos) break;
        begin = slash + 1;
    }
    return names;
}

// The rest of the path below `node`: the first active match, else the first match.
Node* resolve(Node& node, const std::vector<std::string_view>& names, std::size_t at, Node*& inactive) {
    // All names are used up, so this node matches. An inactive one is only noted, and returning
    // null keeps the search going for an active one.
    if (at == names.size()) {
        if (node.activeInHierarchy()) return &node;
        if (!inactive) inactive = &node;
        return nullptr;
    }
    for (Node* child : node.children())
        if (child->name() == names[at])
            if (Node* found = resolve(*child, names, at + 1, inactive)) return found;
    return nullptr;
}

}  // namespace

Driver::Driver(UISystem& ui) : m_ui(ui), m_app(ui.app()) {
    m_hook = m_app.hooks().add(FramePhase::Input, [this] { advance(); }, kHookOrder);
}

// The hook captures this object, so it must not stay registered after it.
Driver::~Driver() { m_app.hooks().remove(m_hook); }

Node* Driver::find(std::string_view path) const {
    const auto names = splitPath(path);
    if (names.empty() || names.front().empty()) return nullptr;
    std::vector<Node*> starts;
    for (Node* root : m_app.scene().roots())
        if (root->name() == names.front()) starts.push_back(root);
    // Only UI roots with a parent are added here, as a parentless one is already looked for among
    // the scene roots.
    for (UIRoot* root : m_ui.roots())
        if (root->node().name() == names.front() && root->node().parent()) starts.push_back(&root->node());
    Node* inactive = nullptr;
    // All starts share `inactive`, so an active match under a later start beats an inactive one
    // under an earlier start. The search begins at name 1 because the start itself matched name 0.
    for (Node* start : starts)
        if (Node* found = resolve(*start, names, 1, inactive)) return found;
    return inactive;
}

bool Driver::target(std::string_view path, Node*& node, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (busy()) return fail("another action is still under way");
    node = find(path);
    if (!node) return fail("no node at " + std::string(path));
    if (!node->activeInHierarchy()) return fail("the node at " + std::string(path) + " is inactive");
    return true;
}

// Callers set m_path first, since the warning quotes it.
void Driver::startTap(Node& node) {
    m_point = m_ui.screenPointOf(node);
    const Node* hit = m_ui.hitTest(m_point);
    // Not a failure: a player's finger would land on whatever is on top as well.
    if (hit != &node && !(hit && hit->isChildOf(node)))
        Log::warning("Driver: a tap on " + m_path + " lands on " + (hit ? hit->path() : std::string("nothing")));
    m_ui.touch(kTouchId, TouchPhase::Began, m_point);
    m_stage = Stage::Pressed;
    // Cleared only once an action starts, so a refused call leaves the previous failure readable.
    m_failure.clear();
}

bool Driver::tap(std::string_view path, std::string* error) {
    Node* node = nullptr;
    if (!target(path, node, error)) return false;
    m_path = path;
    // Without this reset, a field left from elsewhere would make the Released stage type into it.
    m_input = ComponentHandle();
    startTap(*node);
    return true;
}

bool Driver::type(std::string_view path, std::string_view text, std::string* error, bool clear) {
    Node* node = nullptr;
    if (!target(path, node, error)) return false;
    auto* input = node->getComponent<UIInput>();
    if (!input) {
        if (error) *error = "the node at " + std::string(path) + " has no input field";
        return false;
    }
    m_path = path;
    // The field is used frames later, so it is held by handle and not by raw pointer.
    m_input = input->ref();
    m_text = text;
    m_clear = clear;
    startTap(*node);
    return true;
}

bool Driver::drag(std::string_view fromPath, std::string_view toPath, std::string* error) {
    Node* from = nullptr;
    Node* to = nullptr;
    // Both ends are checked before any state changes, so a bad second path sends no press.
    if (!target(fromPath, from, error) || !target(toPath, to, error)) return false;
    m_path = fromPath;
    m_input = ComponentHandle();
    // Both points are fixed now; a node that moves during the drag does not bend the path.
    m_dragFrom = m_ui.screenPointOf(*from);
    m_dragTo = m_ui.screenPointOf(*to);
    m_point = m_dragFrom;
    m_dragMove = 0;
    m_ui.touch(kTouchId, TouchPhase::Began, m_point);
    m_stage = Stage::Dragging;
    m_failure.clear();
    return true;
}

bool Driver::back(std::string* error) {
    if (busy()) {
        if (error) *error = "another action is still under way";
        return false;
    }
    m_ui.key(Key::Back, true);
    m_stage = Stage::BackDown;
    m_failure.clear();
    return true;
}

void Driver::advance() {
    switch (m_stage) {
        case Stage::Idle:
            return;
        case Stage::Pressed:
            m_ui.touch(kTouchId, TouchPhase::Ended, m_point);
            m_stage = Stage::Released;
            return;
        case Stage::Released: {
            // The release was handled in this frame's input work; a click on an input field
            // has given it the focus.
            if (m_input) {
                Component* input = m_input.get();
                if (input && m_ui.focusedInput() == input) {
                    // The cast holds because type() is what stores a handle here, and it takes it
                    // from a UIInput.
                    if (m_clear) static_cast<UIInput*>(input)->clear();
                    m_ui.typeText(m_text);
                } else m_failure = "the input field at " + m_path + " did not take the focus";
                m_input = ComponentHandle();
            }
            m_stage = Stage::Idle;
            return;
        }
        case Stage::BackDown:
            m_ui.key(Key::Back, false);
            m_stage = Stage::BackUp;
            return;
        // This stage keeps the driver busy for one more frame after the key goes up.
        case Stage::BackUp:
            m_stage = Stage::Idle;
            return;
        case Stage::Dragging: {
            if (m_dragMove >= kDragMoves) {
                m_ui.touch(kTouchId, TouchPhase::Ended, m_dragTo);
                m_stage = Stage::Released;
                return;
            }
            ++m_dragMove;
            // Counted up before dividing, so the fraction runs from 1/6 to 1: a drag from x 0 to
            // 60 moves to 10, 20 and so on up to 60. The release follows on the next call.
            const float f = static_cast<float>(m_dragMove) / kDragMoves;
            m_point = {m_dragFrom.x + (m_dragTo.x - m_dragFrom.x) * f, m_dragFrom.y + (m_dragTo.y - m_dragFrom.y) * f};
            m_ui.touch(kTouchId, TouchPhase::Moved, m_point);
            return;
        }
    }
}

}  // namespace platform::ui
