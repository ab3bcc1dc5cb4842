#pragma once
// The UI's frame work for one App: finds the UI roots and cameras of the
// scene, routes touches and keys to widgets (input phase), runs the layout
// pass (grids, tables, scroll panels, labels) and builds the draw list that
// goes to the renderer (draw phase). It owns no widgets; widgets reach it
// through their UI root.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/App.h"
#include "platform/render/Atlas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Widget.h"

namespace platform::render {
class FontLibrary;
}

namespace platform::ui {

class UISystem;
class BoxCollider;
class Panel;
class UICamera;
class UIRoot;
class ScrollView;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Back, Home };

// What one draw pass knows while it walks the tree.
class DrawContext {
public:
    UISystem& system;
    render::DrawList& list;
    const Panel* panel = nullptr;
    float panelAlpha = 1;
    bool clipped = false;
    render::Rect clip;
    float softnessX = 0, softnessY = 0;
    std::string nodePath;

    DrawContext(UISystem& s, render::DrawList& l) : system(s), list(l) {}

    // Screen-space quad of a rectangle in `node`'s local units.
    struct Quad {
        render::Rect rect;   // unrotated, centred where the quad is
        float angle = 0;     // degrees clockwise
        float unitX = 0;     // screen pixels per local unit along x and y
        float unitY = 0;
    };
    Quad quad(const Node& node, const Bounds& local) const;
    // A command with the clip and node of the widget being drawn.
    render::DrawCommand command(render::DrawKind kind) const;
    void add(render::DrawCommand c) { list.commands.push_back(std::move(c)); }
};

class UISystem {
public:
    // The services stay owned by the caller and must outlive the system, and
    // the system must go before the App. Registers its input, layout and draw
    // work in the App's frame hooks and itself as the App's screenshot hook.
    UISystem(App& app, render::Renderer& renderer, const render::GlyphMeasurer& measurer,
             render::AtlasLibrary& atlases);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    App& app() const { return m_app; }
    // Whether placeholders carry their names (a debugging setting).
    bool placeholderNames() const { return m_gui.showsPlaceholderNames(); }
    const render::GlyphMeasurer& measurer() const { return m_measurer; }
    render::AtlasLibrary& atlases() const { return m_atlases; }
    // The App's shaders.
    render::ShaderRegistry& shaders() { return m_app.shaders(); }
    render::Renderer& renderer() const { return m_renderer; }

    // Screen pixels per UI unit for the root that `node` is under.
    float unitScale(const Node& node) const;
    // World (UI units) to screen pixels (origin top left) and back.
    Vec2 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec2 screen) const;

    // ---- input. Touches queue and are handled in the input phase.
    void touch(int id, TouchPhase phase, Vec2 screen);
    void key(Key key, bool down);
    // Touches held down now, and where the pointer was last seen (pixels, top left).
    int touchCount() const;
    Vec2 pointerPosition() const { return m_pointer; }
    // Key state for this frame (set by the input phase).
    bool keyDown(Key key) const;  // just pressed
    bool keyUp(Key key) const;    // just released
    // Conveniences for tests and tools: the screen centre of a node's collider
    // (or widget), and touches there.
    Vec2 screenPointOf(const Node& node) const;
    void pressAt(int id, Vec2 screen) { touch(id, TouchPhase::Began, screen); }
    void moveTo(int id, Vec2 screen) { touch(id, TouchPhase::Moved, screen); }
    void releaseAt(int id, Vec2 screen) { touch(id, TouchPhase::Ended, screen); }

    // The top collider under a screen point, through the cameras' event masks.
    Node* hitTest(Vec2 screen) const;
    // The node the last touch hit (null once it is gone).
    Node* lastHit() const { return m_lastHit.get(); }
    // The node under the mouse pointer.
    Node* hovered() const { return m_hover.get(); }
    // The id of the touch whose events are being delivered (below -1: a mouse
    // button other than the first).
    int currentTouchId() const { return m_currentTouch; }

    // The input field that typed text goes to (set when one is clicked).
    class UIInput* focusedInput() const;
    void setFocusedInput(class UIInput* input);
    // Typed text and editing keys for the focused input field.
    void typeText(std::string_view utf8);
    // The input method's composition for the focused input field ("" when it ends).
    void typeComposition(std::string_view utf8);
    void typeBackspace();
    void typeEnter();

    // Movement before a press becomes a drag, UI units; a long press, seconds.
    float dragThreshold = 5;
    float longPressTime = 0.5f;

    // A drag root registered by the drag layer; dragged items go under it.
    void setDragRoot(Node* node) { m_dragRoot = node ? node->ref() : NodeRef(); }
    Node* dragRoot() const { return m_dragRoot.get(); }

    // ---- immediate-mode pass: run in the draw phase before the draw list is
    // built; its quads are drawn over the UI. The input it reads is this
    // frame's: the primary pointer (the left mouse button, touch id -1) and
    // the phases of the touches (ids 0 and up) handled in the input phase.
    ImmediateGui& gui() { return m_gui; }
    bool primaryDown() const { return m_primaryDown; }
    bool primaryUp() const { return m_primaryUp; }
    const std::vector<TouchPhase>& touchPhases() const { return m_touchPhases; }

    // ---- 3D passes: each fills the draw list's figures when the list is built, before the
    // widgets (the game cameras draw under the UI). Returns an id for removeScenePass.
    using ScenePass = std::function<void(render::DrawList&)>;
    int addScenePass(ScenePass pass);
    void removeScenePass(int id);

    // ---- frame work (also run by the frame hooks)
    void processInput();
    void layout();
    // Builds the frame's draw list (without presenting it).
    const render::DrawList& buildDrawList();
    // Builds and presents; the recording renderer then holds the same list.
    void draw();
    const render::DrawList& drawList() const { return m_list; }

    // Renders the current UI offscreen to a PNG file.
    bool saveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // Fonts for screenshots (by default the measurer when it is a FontLibrary);
    // without them texts are left out of the picture.
    void setScreenshotFonts(const render::FontLibrary* fonts) { m_screenshotFonts = fonts; }

    // The UI roots of the scene, found anew each frame.
    std::vector<UIRoot*> roots() const;

private:
    struct TouchState {
        int id = 0;
        bool active = false;
        NodeRef pressed;
        NodeRef scroll;  // the scroll panel that took this touch over
        Vec2 start;
        Vec2 last;
        double startTime = 0;
        bool dragging = false;
        bool longPressed = false;
        bool scrolling = false;
    };
    struct QueuedTouch {
        int id;
        TouchPhase phase;
        Vec2 pos;
    };

    void handleTouch(const QueuedTouch& t);
    void began(TouchState& s, Vec2 pos);
    void moved(TouchState& s, Vec2 pos);
    void ended(TouchState& s, Vec2 pos, bool cancelled);
    TouchState& state(int id);
    void refreshRoots();
    std::vector<UICamera*> cameras() const;
    struct DrawItem;
    struct PanelState;
    void collect(const Node& node, PanelState state, std::uint32_t mask, std::vector<DrawItem>& items) const;
    // A grid of at least this many children under a clip window draws only the cells near it.
    static constexpr std::size_t kCullFromChildren = 64;
    void collectVisibleCells(const Node& node, const Grid& grid, const std::vector<Grid::Placed>& placed,
                             const PanelState& state, std::uint32_t mask, std::vector<DrawItem>& items) const;
    void send(Node& node, std::string_view message, const Arg& arg = {});

    App& m_app;
    render::Renderer& m_renderer;
    const render::GlyphMeasurer& m_measurer;
    render::AtlasLibrary& m_atlases;
    const render::FontLibrary* m_screenshotFonts = nullptr;
    render::DrawList m_list;
    // The grids and tables under the roots, deepest first, for the structure version they were found in.
    std::vector<ComponentHandle> m_layouts;
    std::uint64_t m_layoutsVersion = 0;
    bool m_layoutsKnown = false;
    // The UI roots of the scene, likewise.
    mutable std::vector<ComponentHandle> m_rootHandles;
    mutable std::uint64_t m_rootsVersion = 0;
    mutable bool m_rootsKnown = false;
    // The UI cameras under the roots, in the order of a depth-first walk, likewise.
    mutable std::vector<ComponentHandle> m_cameraHandles;
    mutable std::uint64_t m_camerasVersion = 0;
    mutable bool m_camerasKnown = false;
    std::vector<std::pair<int, ScenePass>> m_scenePasses;
    int m_nextScenePass = 1;
    ImmediateGui m_gui;
    bool m_primaryDown = false;
    bool m_primaryUp = false;
    std::vector<TouchPhase> m_touchPhases;
    std::vector<int> m_hooks;
    std::vector<QueuedTouch> m_queue;
    std::vector<TouchState> m_touches;
    std::vector<std::pair<Key, bool>> m_keyQueue;
    bool m_keyDown[2] = {};
    bool m_keyUp[2] = {};
    NodeRef m_lastHit;
    NodeRef m_hover;
    NodeRef m_dragRoot;
    ComponentHandle m_focus;
    int m_currentTouch = 0;
    Vec2 m_pointer;
    float m_rootScale = 1;   // screen pixels per UI unit
    mutable float m_zoom = 1;  // of the camera being drawn or hit-tested
};

}  // namespace platform::ui
