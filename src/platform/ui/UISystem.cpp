/*
 * Runs the UI once per frame in three phases: input, layout and draw. Touches and keys are queued
 * as they arrive and become messages to nodes in processInput; layout places the grids and tables
 * that ask for it; draw collects the widgets per camera, sorts them and lets each fill the draw
 * list. Roots, cameras and layouts are kept as handles and searched again when the scene's
 * structure version changes. Screen and world positions convert through m_rootScale, which
 * refreshRoots sets at the start of each phase's work, and m_zoom, which belongs to the camera
 * being handled and is 1 otherwise.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentCast.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRoot.h"

namespace platform::ui {

namespace {
constexpr float kPi = 3.14159265358979f;

// The range is tested before the shift, since shifting a 32-bit value by 32 or more is undefined.
// Layer 3 is in mask 8, layer 2 is not.
bool inMask(std::uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Depth order among colliders and widgets of a node.
int widgetDepthOf(const Node& n) {
    int d = 0;
    bool any = false;
    forEachCachedComponent<Widget>(n, [&](const Widget& w) {
        // The first widget sets the depth instead of competing with 0, so a node whose only widget
        // has depth -5 gives -5. A node without widgets gives 0.
        d = any ? std::max(d, w.depth) : w.depth;
        any = true;
    });
    return d;
}
}  // namespace

// What the panels above a node impose on it. collect takes it by value, so a panel changes it for
// its own subtree and not for its siblings.
struct UISystem::PanelState {
    const Panel* panel = nullptr;
    float alpha = 1;
    // clip and the softness mean something only while this is set; both are in screen pixels.
    bool clipped = false;
    render::Rect clip;
    float softX = 0, softY = 0;
};

// One widget to draw, with its sort keys and the panel state as it was at its node.
struct UISystem::DrawItem {
    int panelDepth;
    int widgetDepth;
    float z;
    // Place in the tree walk, the last tie-breaker: of two otherwise equal widgets the one met
    // later is drawn on top.
    std::size_t seq;
    const Widget* widget;
    PanelState state;
};

// ---- DrawContext ----

DrawContext::Quad DrawContext::quad(const Node& node, const Bounds& local) const {
    auto screen = [&](float x, float y) { return system.worldToScreen(node.transformPoint({x, y, 0})); };
    const Vec2 tl = screen(local.minX, local.maxY);
    const Vec2 tr = screen(local.maxX, local.maxY);
    const Vec2 bl = screen(local.minX, local.minY);
    Quad q;
    // Measured along the edges, so a turned rectangle keeps its size: 100 by 40 pixels turned a
    // quarter is still w 100 and h 40, with the turn held in angle alone.
    const float w = distance(tl, tr), h = distance(tl, bl);
    // Opposite corners give the centre, which a turn about it leaves in place.
    const float cx = (tr.x + bl.x) * 0.5f, cy = (tr.y + bl.y) * 0.5f;
    q.rect = {cx - w * 0.5f, cy - h * 0.5f, w, h};
    const float a = std::atan2(tr.y - tl.y, tr.x - tl.x) * 180.0f / kPi;
    // Rounding noise is snapped to exactly 0, because buildDrawList leaves out hidden pieces only
    // when their angle equals 0.
    q.angle = std::fabs(a) < 1e-3f ? 0.0f : a;
    const Vec2 o = screen(0, 0);
    // Pixels per local unit on each axis, the node's own scale included: a node scaled by 2 under
    // a screen scale of 1.5 gives 3.
    q.unitX = distance(o, screen(1, 0));
    q.unitY = distance(o, screen(0, 1));
    return q;
}

// Starts a command with the clip window and softness of the context, so that a widget's fill has
// only its own content to add.
render::DrawCommand DrawContext::command(render::DrawKind kind) const {
    render::DrawCommand c;
    c.kind = kind;
    c.node = nodePath;
    c.clipped = clipped;
    c.clip = clip;
    c.softnessX = softnessX;
    c.softnessY = softnessY;
    return c;
}

// ---- UISystem ----

UISystem::UISystem(App& app, render::Renderer& renderer, const render::GlyphMeasurer& measurer,
                   render::AtlasLibrary& atlases)
    : m_app(app),
      m_renderer(renderer),
      m_measurer(measurer),
      m_atlases(atlases),
      m_screenshotFonts(dynamic_cast<const render::FontLibrary*>(&measurer)),
      m_gui(app) {
    // The ids are kept because the hooks capture this and must be taken out before the object
    // goes.
    m_hooks.push_back(app.hooks().add(FramePhase::Input, [this] { processInput(); }));
    m_hooks.push_back(app.hooks().add(FramePhase::Layout, [this] { layout(); }));
    m_hooks.push_back(app.hooks().add(FramePhase::Draw, [this] { draw(); }));
    app.setScreenshotHook([this](const std::filesystem::path& file) {
        std::string error;
        const bool ok = saveScreenshot(file, &error);
        if (!ok) Log::error("UISystem: screenshot failed: " + error);
        return ok;
    });
    // Gives the roots their system and sets the scale before the first phase runs.
    refreshRoots();
}

UISystem::~UISystem() {
    for (int id : m_hooks) m_app.hooks().remove(id);
    m_app.setScreenshotHook({});
    // Only roots that still point here are released; one taken over by another system keeps its
    // link.
    for (UIRoot* r : roots())
        if (r->m_system == this) r->m_system = nullptr;
}

std::vector<UIRoot*> UISystem::roots() const {
    // The topmost UI root on each branch: a scene root or a node under objects that are no UI
    // (the manager object holds the game's UI root as its child). Found again only when the
    // tree's shape has changed.
    const std::uint64_t version = m_app.scene().structureVersion();
    // The search is repeated only for a new structure version; the handles are resolved on each
    // call either way.
    if (!m_rootsKnown || version != m_rootsVersion) {
        m_rootHandles.clear();
        std::vector<Node*> pending = m_app.scene().roots();
        // Breadth first over a list that grows during the loop, hence the index: push_back may
        // move the elements and leave iterators dangling.
        for (std::size_t i = 0; i < pending.size(); ++i) {
            Node* n = pending[i];
            if (auto* r = cachedComponent<UIRoot>(*n)) {
                m_rootHandles.push_back(r->ref());
                // Nothing below a root is searched, so a root nested in another is not listed.
                continue;
            }
            for (std::size_t c = 0; c < n->childCount(); ++c) pending.push_back(n->child(c));
        }
        m_rootsVersion = version;
        m_rootsKnown = true;
    }
    std::vector<UIRoot*> out;
    out.reserve(m_rootHandles.size());
    // A root destroyed since the search no longer resolves and is skipped.
    for (const auto& h : m_rootHandles)
        if (auto* r = dynamic_cast<UIRoot*>(h.get())) out.push_back(r);
    return out;
}

void UISystem::refreshRoots() {
    const auto list = roots();
    for (UIRoot* r : list) r->m_system = this;
    const int h = std::max(1, m_app.screenHeight());
    // The first root's height sets the scale for the whole UI: 1200 pixels over 800 units give
    // 1.5. The height is held at 1 or more, so the scale stays above zero and can be divided by.
    m_rootScale = list.empty() ? 1.0f : static_cast<float>(h) / static_cast<float>(list.front()->activeHeight());
}

float UISystem::unitScale(const Node&) const { return m_rootScale * m_zoom; }

// World zero is the middle of the screen and y turns from up to down. On 1600 by 1200 at scale
// 1.5, (100, 50) lands at (950, 525).
Vec2 UISystem::worldToScreen(Vec3 world) const {
    const float k = m_rootScale * m_zoom;
    return {static_cast<float>(m_app.screenWidth()) * 0.5f + world.x * k,
            static_cast<float>(m_app.screenHeight()) * 0.5f - world.y * k};
}

// The inverse of worldToScreen under the same zoom; z is lost and comes back as 0.
Vec3 UISystem::screenToWorld(Vec2 screen) const {
    const float k = m_rootScale * m_zoom;
    return {(screen.x - static_cast<float>(m_app.screenWidth()) * 0.5f) / k,
            (static_cast<float>(m_app.screenHeight()) * 0.5f - screen.y) / k, 0};
}

namespace {
// A camera of orthographic size s shows s times as much: everything at 1/s.
float zoomOf(const UICamera* c) {
    // Size 2 gives 0.5, so everything is drawn at half size. No camera, a value that is not
    // finite, or one of 0.01 or less gives 1, which keeps the division usable.
    return c && std::isfinite(c->orthographicSize) && c->orthographicSize > 0.01f ? 1.0f / c->orthographicSize : 1.0f;
}
}  // namespace

std::vector<UICamera*> UISystem::cameras() const {
    // Each root's subtree, depth first, as getComponentsInChildren walks it; found again only
    // when the tree's shape has changed.
    const auto rootList = roots();
    const std::uint64_t version = m_app.scene().structureVersion();
    if (!m_camerasKnown || version != m_camerasVersion) {
        m_cameraHandles.clear();
        std::vector<const Node*> pending;
        for (UIRoot* r : rootList) {
            pending.assign(1, &r->node());
            while (!pending.empty()) {
                const Node* n = pending.back();
                pending.pop_back();
                forEachCachedComponent<UICamera>(*n, [&](UICamera& c) { m_cameraHandles.push_back(c.ref()); });
                // Pushed last to first, so that the stack hands the children back in their own
                // order.
                for (std::size_t i = n->childCount(); i-- > 0;) pending.push_back(n->child(i));
            }
        }
        m_camerasVersion = version;
        m_camerasKnown = true;
    }
    std::vector<UICamera*> cams;
    // Activity is tested on each call and not cached, since the handles include cameras that are
    // switched off.
    for (const auto& h : m_cameraHandles)
        if (auto* c = dynamic_cast<UICamera*>(h.get()); c && c->isActiveAndEnabled()) cams.push_back(c);
    // Lowest depth first, which is the drawing order; hitTest goes through the list backwards.
    // Cameras of equal depth keep their tree order.
    std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    return cams;
}

// ---- drawing ----

void UISystem::collect(const Node& node, PanelState state, std::uint32_t mask, std::vector<DrawItem>& items) const {
    // Returning here drops the whole subtree, so testing a node's own flag is enough for what lies
    // below it.
    if (!node.activeSelf() || node.isDestroying()) return;
    if (const Panel* p = cachedComponent<Panel>(node); p && p->enabled()) {
        state.panel = p;
        // Alphas multiply down the tree, 0.5 within 0.5 giving 0.25, while the panel itself, and
        // with it the depth, is replaced by the innermost one.
        state.alpha *= p->alpha;
        if (p->clips()) {
            const Bounds cb = p->clipBounds();
            const Vec2 a = worldToScreen(node.transformPoint({cb.minX, cb.maxY, 0}));
            const Vec2 b = worldToScreen(node.transformPoint({cb.maxX, cb.minY, 0}));
            // min and fabs put the rectangle in order again after the y axis is flipped or a
            // negative scale swaps the corners.
            render::Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            // A window inside a window shows only the common part. The softness is not combined:
            // the innermost clipping panel's counts.
            state.clip = state.clipped ? state.clip.intersect(r) : r;
            state.clipped = true;
            state.softX = p->clipSoftness.x * m_rootScale * m_zoom;
            state.softY = p->clipSoftness.y * m_rootScale * m_zoom;
        }
    }
    // The mask decides about this node's widgets only; its children are walked whatever its layer
    // is.
    if (inMask(mask, node.layer())) {
        forEachCachedComponent<Widget>(node, [&](const Widget& w) {
            if (!w.enabled()) return;
            items.push_back({state.panel ? state.panel->depth : 0, w.depth, node.position().z, items.size(), &w, state});
        });
    }
    // The short cut needs an active clip, enough children, an enabled grid and a known placement;
    // failing one of these, all children are walked.
    if (state.clipped && node.childCount() >= kCullFromChildren)
        if (const Grid* g = cachedComponent<Grid>(node); g && g->enabled())
            if (const auto* placed = g->placement()) {
                collectVisibleCells(node, *g, *placed, state, mask, items);
                return;
            }
    for (std::size_t i = 0; i < node.childCount(); ++i) collect(*node.child(i), state, mask, items);
}

// A long grid under a clip window: only the cells near the window are walked, found from the
// cell size, so a list costs what it shows and not what it holds. A cell's content is taken to
// reach at most two cells beyond its own.
void UISystem::collectVisibleCells(const Node& node, const Grid& grid, const std::vector<Grid::Placed>& placed,
                                   const PanelState& state, std::uint32_t mask, std::vector<DrawItem>& items) const {
    const render::Rect& c = state.clip;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // All four corners are converted, because in the space of a turned grid any of them may be the
    // outermost.
    for (Vec2 corner : {Vec2{c.x, c.y}, Vec2{c.x + c.w, c.y}, Vec2{c.x, c.y + c.h}, Vec2{c.x + c.w, c.y + c.h}}) {
        const Vec3 local = node.inverseTransformPoint(screenToWorld(corner));
        minX = first ? local.x : std::min(minX, local.x);
        maxX = first ? local.x : std::max(maxX, local.x);
        minY = first ? local.y : std::min(minY, local.y);
        maxY = first ? local.y : std::max(maxY, local.y);
        first = false;
    }
    constexpr float kReach = 2;
    // Cells run right along x (cellWidth * column) and down along y (-cellHeight * row).
    auto span = [](float lo, float hi, float cell) {
        // Without a usable cell size or finite bounds the range is unlimited: nothing is left out
        // on that axis.
        if (!(cell > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return std::pair{INT32_MIN, INT32_MAX};
        // From 250 to 850 with cells of 100: 2 - 2 = 0 up to 9 + 2 = 11.
        const double a = std::floor(lo / cell) - kReach, b = std::ceil(hi / cell) + kReach;
        // Clamped before the cast, since converting a double outside the range of int is
        // undefined.
        return std::pair{static_cast<int>(std::clamp(a, -1e9, 1e9)), static_cast<int>(std::clamp(b, -1e9, 1e9))};
    };
    const std::pair<int, int> cols = span(minX, maxX, grid.cellWidth);
    // Rows grow downwards while y grows upwards, so the bounds are negated and swapped: y from
    // -600 to -200 becomes 200 to 600.
    const std::pair<int, int> rows = span(-maxY, -minY, grid.cellHeight);
    const int col0 = cols.first, col1 = cols.second, row0 = rows.first, row1 = rows.second;
    std::vector<Grid::Placed> shown;
    // Tests the cell itself on both axes, so the line and position ranges below only save work and
    // do not decide what is shown.
    const auto take = [&](std::size_t n) {
        if (n >= placed.size()) return;
        const auto [col, row] = grid.cellOf(n);
        if (col >= col0 && col <= col1 && row >= row0 && row <= row1) shown.push_back(placed[n]);
    };
    // The placed index runs along one axis first: walk only the lines in range.
    const int perLine = grid.maxPerLine > 0 ? grid.maxPerLine : static_cast<int>(placed.size());
    const bool byRows = grid.arrangement == 0;
    const int line0 = std::max(0, byRows ? (grid.maxPerLine > 0 ? row0 : 0) : (grid.maxPerLine > 0 ? col0 : 0));
    const int line1 = byRows ? (grid.maxPerLine > 0 ? row1 : 0) : (grid.maxPerLine > 0 ? col1 : 0);
    const int in0 = std::max(0, byRows ? col0 : row0), in1 = byRows ? col1 : row1;
    // Division rounded up: 23 cells at 5 per line make 5 lines.
    const std::size_t lines = perLine > 0 ? (placed.size() + static_cast<std::size_t>(perLine) - 1) / static_cast<std::size_t>(perLine) : 0;
    // Counted in 64 bits: an unlimited range ends at INT32_MAX, and an int counter would overflow
    // in stepping past it.
    for (std::int64_t line = line0; line <= line1 && line < static_cast<std::int64_t>(lines); ++line)
        for (std::int64_t at = in0; at <= in1 && at < perLine; ++at)
            take(static_cast<std::size_t>(line * perLine + at));
    // In the children's own order, as the full walk draws them.
    std::sort(shown.begin(), shown.end(), [](const Grid::Placed& a, const Grid::Placed& b) { return a.sibling < b.sibling; });
    for (const Grid::Placed& p : shown) collect(*p.node, state, mask, items);
    // Children the grid leaves out (hidden ones) are not drawn by a full walk either.
}

// Ids count up and are not given out again, so an old id cannot remove a newer pass.
int UISystem::addScenePass(ScenePass pass) {
    const int id = m_nextScenePass++;
    m_scenePasses.emplace_back(id, std::move(pass));
    return id;
}

void UISystem::removeScenePass(int id) {
    std::erase_if(m_scenePasses, [id](const auto& p) { return p.first == id; });
}

const render::DrawList& UISystem::buildDrawList() {
    refreshRoots();
    m_list.width = m_app.screenWidth();
    m_list.height = m_app.screenHeight();
    m_list.clearColor = m_app.clearColor();
    m_list.commands.clear();
    m_list.figures.clear();
    // Scene passes run before the widgets, so what they append is drawn beneath the UI.
    for (auto& [id, pass] : m_scenePasses) pass(m_list);
    auto cams = cameras();
    std::vector<std::pair<std::uint32_t, float>> views;
    for (UICamera* c : cams) views.emplace_back(c->culling(), zoomOf(c));
    // Without an active camera the UI is still drawn, with all layers at zoom 1.
    if (cams.empty()) views.emplace_back(~0u, 1.0f);
    const auto rootList = roots();
    std::vector<DrawItem> items;
    for (auto [mask, zoom] : views) {
        // Set before collecting, because clip windows and quads are computed through worldToScreen
        // with this zoom. Each view is finished before the next, so a deeper camera's widgets lie
        // over the others.
        m_zoom = zoom;
        items.clear();
        for (UIRoot* r : rootList) collect(r->node(), PanelState{}, mask, items);
        // Panel depth outranks widget depth, and both outrank z: a widget of depth 1 in a panel of
        // depth 2 covers one of depth 9 in a panel of depth 1.
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
            if (a.widgetDepth != b.widgetDepth) return a.widgetDepth < b.widgetDepth;
            if (a.z != b.z) return a.z > b.z;  // farther first, nearer on top
            return a.seq < b.seq;
        });
        for (const DrawItem& item : items) {
            DrawContext ctx{*this, m_list};
            ctx.panel = item.state.panel;
            ctx.panelAlpha = item.state.alpha;
            ctx.clipped = item.state.clipped;
            ctx.clip = item.state.clip;
            ctx.softnessX = item.state.softX;
            ctx.softnessY = item.state.softY;
            if (ctx.clipped && (ctx.clip.w <= 0 || ctx.clip.h <= 0)) continue;
            if (ctx.clipped && item.widget->drawsWithinRect()) {
                // Wholly outside the clip window, unturned: everything it would draw is left out.
                const DrawContext::Quad q = ctx.quad(item.widget->node(), item.widget->localRect());
                // A turned rectangle is kept, since q.rect is its unturned form and does not tell
                // where the picture really lies.
                if (q.angle == 0 && q.rect.intersect(ctx.clip).w <= 0) continue;
            }
            ctx.nodePath = item.widget->node().path();
            // An index rather than an iterator, because fill appends to the list. Only the
            // commands this widget added are examined afterwards.
            const std::size_t before = m_list.commands.size();
            item.widget->fill(ctx);
            if (ctx.clipped) {
                // Whatever lies wholly outside the clip window is left out.
                auto first = m_list.commands.begin() + static_cast<std::ptrdiff_t>(before);
                m_list.commands.erase(std::remove_if(first, m_list.commands.end(),
                                                     [&](const render::DrawCommand& c) {
                                                         return c.angle == 0 && c.dst.intersect(ctx.clip).w <= 0;
                                                     }),
                                      m_list.commands.end());
            }
        }
    }
    // Back to 1, so that screenPointOf and other conversions between draws do not use the last
    // camera's zoom.
    m_zoom = 1;
    // The commands of m_gui come last and so lie over all widgets.
    m_list.commands.insert(m_list.commands.end(), m_gui.commands().begin(), m_gui.commands().end());
    return m_list;
}

void UISystem::draw() {
    // Must run first, since buildDrawList copies the commands it leaves behind.
    m_gui.run();
    buildDrawList();
    m_renderer.present(m_list);
}

// Builds the list anew but does not run m_gui, whose commands are those of its last run. The fonts
// pointer is null when the measurer is no FontLibrary.
bool UISystem::saveScreenshot(const std::filesystem::path& file, std::string* error) {
    buildDrawList();
    return render::renderToPng(m_list, m_screenshotFonts, file.string(), error);
}

// ---- layout ----

void UISystem::layout() {
    refreshRoots();
    // The layouts under the roots, found again only when the tree's shape has changed; labels
    // lay out their text when they are first measured or drawn.
    const auto rootList = roots();
    const std::uint64_t version = m_app.scene().structureVersion();
    if (!m_layoutsKnown || version != m_layoutsVersion) {
        m_layouts.clear();
        for (UIRoot* r : rootList) {
            auto nodes = r->node().subtreeBreadthFirst();
            // Deepest first, so that a layout sees its children already placed.
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
                // Grids and tables share one list, so a table around a grid is placed after the
                // grid inside it.
                forEachCachedComponent<Grid>(**it, [&](Grid& g) { m_layouts.push_back(g.ref()); });
                forEachCachedComponent<Table>(**it, [&](Table& t) { m_layouts.push_back(t.ref()); });
            }
        }
        m_layoutsVersion = version;
        m_layoutsKnown = true;
    }
    // The cached list includes layouts that are disabled or need nothing; both are sorted out here
    // on each frame.
    for (const ComponentHandle& h : m_layouts) {
        Component* c = h.get();
        if (!c || !c->enabled() || !c->node().activeInHierarchy()) continue;
        if (auto* g = dynamic_cast<Grid*>(c)) {
            if (g->repositionNow) g->reposition();
        } else if (auto* t = dynamic_cast<Table*>(c)) {
            if (t->repositionNow) t->reposition();
        }
    }
}

// ---- input ----

void UISystem::touch(int id, TouchPhase phase, Vec2 screen) { m_queue.push_back({id, phase, screen}); }

// Only queued: keyDown and keyUp show it once processInput has run, and for that frame alone.
void UISystem::key(Key k, bool down) { m_keyQueue.emplace_back(k, down); }

bool UISystem::keyDown(Key k) const { return m_keyDown[static_cast<int>(k)]; }
bool UISystem::keyUp(Key k) const { return m_keyUp[static_cast<int>(k)]; }

// Prefers the collider's centre, then the widget's, then the node's position, so the point given
// is normally one where a touch would land.
Vec2 UISystem::screenPointOf(const Node& node) const {
    if (auto* c = node.getComponent<BoxCollider>()) return worldToScreen(node.transformPoint(c->center));
    if (auto* w = node.getComponent<Widget>()) return worldToScreen(node.transformPoint(w->localRect().center()));
    return worldToScreen(node.position());
}

Node* UISystem::hitTest(Vec2 screen) const {
    auto cams = cameras();
    std::vector<std::pair<std::uint32_t, float>> views;
    // Highest depth first, so that the camera drawn on top is asked first; event masks are used
    // here, not culling masks.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) views.emplace_back((*it)->events(), zoomOf(*it));
    if (cams.empty()) views.emplace_back(~0u, 1.0f);
    const auto rootList = roots();
    const float zoomBefore = m_zoom;
    for (auto [mask, zoom] : views) {
        m_zoom = zoom;
        const Vec3 world = screenToWorld(screen);
        // Restored at once, because m_zoom is shared with drawing and only this conversion needs
        // the camera's value.
        m_zoom = zoomBefore;
        Node* best = nullptr;
        float bestZ = 0;
        int bestPanel = 0, bestDepth = 0;
        for (UIRoot* r : rootList) {
            // Walk with the panels above each node, to respect their clipping.
            struct Frame {
                Node* node;
                // Each frame owns its list, so a clip added for one branch does not reach the
                // branches beside it.
                std::vector<const Panel*> clips;
                int panelDepth;
            };
            std::vector<Frame> stack{{&r->node(), {}, 0}};
            while (!stack.empty()) {
                Frame f = std::move(stack.back());
                stack.pop_back();
                Node* n = f.node;
                if (!n->activeSelf() || n->isDestroying()) continue;
                if (const Panel* p = n->getComponent<Panel>(); p && p->enabled()) {
                    f.panelDepth = p->depth;
                    if (p->clips()) f.clips.push_back(p);
                }
                if (inMask(mask, n->layer())) {
                    for (const BoxCollider* c : n->getComponents<BoxCollider>()) {
                        if (!c->enabled() || !c->containsWorld(world)) continue;
                        bool visible = true;
                        // The point must lie within each clipping panel above the node; one that
                        // hides it is enough to rule the box out.
                        for (const Panel* p : f.clips) visible = visible && p->isVisible(world);
                        if (!visible) continue;
                        const float z = n->transformPoint(c->center).z;  // the box's own z counts
                        const int depth = widgetDepthOf(*n);
                        // Nearer wins; then the higher panel, then the higher widget; then the later one.
                        const bool better = !best || z < bestZ ||
                                            (z == bestZ && (f.panelDepth > bestPanel ||
                                                            (f.panelDepth == bestPanel && depth >= bestDepth)));
                        if (better) best = n, bestZ = z, bestPanel = f.panelDepth, bestDepth = depth;
                    }
                }
                // Children pushed in reverse so that they are visited in order.
                for (std::size_t i = n->childCount(); i-- > 0;) stack.push_back({n->child(i), f.clips, f.panelDepth});
            }
        }
        // A hit on an upper camera ends the search, so lower cameras do not compete by z or depth.
        if (best) return best;
    }
    return nullptr;
}

UIInput* UISystem::focusedInput() const { return dynamic_cast<UIInput*>(m_focus.get()); }

void UISystem::setFocusedInput(UIInput* input) {
    // A composition does not follow the focus to another field.
    if (UIInput* old = focusedInput(); old && old != input) old->setComposition({});
    // Held as a handle, so a field that is destroyed simply stops having the focus.
    m_focus = input ? input->ref() : ComponentHandle();
}

void UISystem::typeComposition(std::string_view utf8) {
    if (UIInput* in = focusedInput(); in && in->editable && in->isActiveAndEnabled()) in->setComposition(utf8);
}

void UISystem::typeText(std::string_view utf8) {
    if (UIInput* in = focusedInput(); in && in->editable && in->isActiveAndEnabled()) in->insert(utf8);
}

void UISystem::typeBackspace() {
    if (UIInput* in = focusedInput(); in && in->editable && in->isActiveAndEnabled()) in->backspace();
}

void UISystem::typeEnter() {
    // Unlike typing, Enter does not ask for editable: a read-only field can still submit.
    if (UIInput* in = focusedInput(); in && in->isActiveAndEnabled()) in->submit();
}

UISystem::TouchState& UISystem::state(int id) {
    // An entry with the same id is used again even after its touch ended; began then resets it.
    for (auto& s : m_touches)
        if (s.id == id) return s;
    // Finger ids keep growing on touch screens: forget the touches that ended.
    std::erase_if(m_touches, [](const TouchState& s) { return !s.active; });
    m_touches.push_back({});
    m_touches.back().id = id;
    return m_touches.back();
}

void UISystem::send(Node& node, std::string_view message, const Arg& arg) { sendMessage(node, message, arg); }

void UISystem::processInput() {
    refreshRoots();
    m_keyDown[0] = m_keyDown[1] = m_keyUp[0] = m_keyUp[1] = false;
    // A key pressed and released within one frame sets both flags.
    for (auto [k, down] : m_keyQueue) (down ? m_keyDown : m_keyUp)[static_cast<int>(k)] = true;
    m_keyQueue.clear();

    // The queue is emptied before handling, so touches queued by a message handler wait for the
    // next frame. clear() is needed because a moved-from vector has no guaranteed content.
    auto queue = std::move(m_queue);
    m_queue.clear();
    m_primaryDown = m_primaryUp = false;
    m_touchPhases.clear();
    for (const auto& t : queue) {
        // Id -1 feeds the primary flags and ids from 0 up feed the phase list; both go on to
        // handleTouch.
        if (t.id == -1) {
            m_primaryDown = m_primaryDown || t.phase == TouchPhase::Began;
            m_primaryUp = m_primaryUp || t.phase == TouchPhase::Ended;
        } else if (t.id >= 0) {
            m_touchPhases.push_back(t.phase);
        }
        handleTouch(t);
    }

    // Checked after the queue, so a touch that ended or began to drag in this frame gets no long
    // press.
    const double now = m_app.clock().unscaledTime();
    for (auto& s : m_touches) {
        if (!s.active || s.dragging || s.longPressed || s.scrolling) continue;
        Node* pressed = s.pressed.get();
        if (pressed && now - s.startTime >= longPressTime) {
            // Set before sending, so that a held touch reports once and not in each frame.
            s.longPressed = true;
            m_currentTouch = s.id;
            send(*pressed, "OnLongPress");
        }
    }
}

int UISystem::touchCount() const {
    int n = 0;
    for (const auto& s : m_touches) n += s.active ? 1 : 0;
    return n;
}

void UISystem::handleTouch(const QueuedTouch& t) {
    // Set before any message goes out, so that handlers can ask which touch and position they
    // belong to.
    m_currentTouch = t.id;
    m_pointer = t.pos;
    TouchState& s = state(t.id);
    switch (t.phase) {
        case TouchPhase::Began:
            // A second Began without an Ended closes the old press as cancelled: its node gets its
            // release but no click.
            if (s.active) ended(s, s.last, true);
            began(s, t.pos);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (s.active) {
                moved(s, t.pos);
            } else {
                // A pointer moving with nothing pressed: hover.
                Node* over = hitTest(t.pos);
                // Messages go out only when the node changes, the old one being told before the
                // new one.
                if (over != m_hover.get()) {
                    if (Node* old = m_hover.get()) send(*old, "OnHover", false);
                    m_hover = over ? over->ref() : NodeRef();
                    if (over) send(*over, "OnHover", true);
                }
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (s.active) ended(s, t.pos, t.phase == TouchPhase::Cancelled);
            break;
    }
}

void UISystem::began(TouchState& s, Vec2 pos) {
    s.active = true;
    s.start = s.last = pos;
    s.startTime = m_app.clock().unscaledTime();
    s.dragging = s.longPressed = s.scrolling = false;
    Node* hit = hitTest(pos);
    m_lastHit = hit ? hit->ref() : NodeRef();
    s.pressed = m_lastHit;
    s.scroll = NodeRef();
    if (!hit) return;
    ScrollView* sv = nullptr;
    // An enabled DragContents names the panel to scroll; failing that, a ScrollView on the touched
    // node itself serves.
    if (auto* dc = hit->getComponent<DragContents>(); dc && dc->enabled()) sv = dc->scrollView();
    if (!sv) sv = hit->getComponent<ScrollView>();
    if (sv) s.scroll = sv->node().ref();
    send(*hit, "OnPress", true);
    // s.scroll is tested again because an OnPress handler may have destroyed the panel.
    if (sv && s.scroll) sv->press(true);
}

void UISystem::moved(TouchState& s, Vec2 pos) {
    const Vec2 from = s.last;
    s.last = pos;
    // Pixels to UI units with y turned up: at scale 1.5, 30 right and 15 down become (20, -10).
    auto toWorld = [&](Vec2 a, Vec2 b) { return Vec3{(b.x - a.x) / m_rootScale, (a.y - b.y) / m_rootScale, 0}; };
    Vec3 delta = toWorld(from, pos);
    if (!s.dragging) {
        const Vec3 total = toWorld(s.start, pos);
        // The threshold is in UI units and measured from the start point, so small jitter does not
        // add up to a drag.
        if (total.length() <= dragThreshold) return;
        s.dragging = true;
        delta = total;  // the movement inside the dead zone counts too
        Node* scrollNode = s.scroll.get();
        ScrollView* sv = scrollNode ? scrollNode->getComponent<ScrollView>() : nullptr;
        Node* pressed = s.pressed.get();
        // Forwarding stays switched on only while the pressed child's DragContents is on.
        bool forwards = sv && sv->dragEnabled && sv->shouldMove() && delta.scaled(sv->scale).length() > 0;
        // A press on the scroll node itself needs no DragContents. Through scale, a panel that
        // moves only sideways does not take a purely vertical drag.
        if (forwards && pressed && pressed != scrollNode) {
            auto* dc = pressed->getComponent<DragContents>();
            forwards = dc && dc->enabled();
            // A drag-and-drop item may keep a movement in its own direction for itself.
            if (auto* item = pressed->getComponent<DragDropItem>(); forwards && item && item->enabled()) {
                const float length = delta.length();
                if (length > 0 && item->takesDrag(Vec2{delta.x / length, delta.y / length})) forwards = false;
            }
        }
        if (forwards) {
            s.scrolling = true;
            // The scroll panel takes the touch over: the child's press is cancelled.
            if (pressed) send(*pressed, "OnPress", false);
            // Cleared so that ended finds no pressed node: no second release, no click and no
            // drop.
            s.pressed = NodeRef();
        }
    }
    if (s.scrolling) {
        if (Node* n = s.scroll.get())
            if (auto* sv = n->getComponent<ScrollView>()) sv->drag(delta);
        // Returns even when the panel is gone, so a touch that scrolled does not turn into a drag
        // of a node.
        return;
    }
    if (Node* pressed = s.pressed.get()) send(*pressed, "OnDrag", std::make_shared<Vec2>(Vec2{delta.x, delta.y}));
}

void UISystem::ended(TouchState& s, Vec2 pos, bool cancelled) {
    s.active = false;
    // The node under the release point is found before the release is handled,
    // while a dragged item still lets touches through; the drop goes after.
    Node* under = cancelled ? nullptr : hitTest(pos);
    // Kept as a handle, since the messages sent below may destroy the node before the drop.
    NodeRef underRef = under ? under->ref() : NodeRef();
    if (!cancelled) m_lastHit = underRef;
    NodeRef pressedRef = s.pressed;
    if (Node* pressed = pressedRef.get()) {
        send(*pressed, "OnPress", false);
        // The node is looked up again because its release handler may have destroyed it. A drag or
        // a cancelled touch gives no click.
        if (Node* still = pressedRef.get(); still && !cancelled && !s.dragging) send(*still, "OnClick");
    }
    if (!cancelled && s.dragging && !s.scrolling) {
        Node* pressed = pressedRef.get();
        Node* target = underRef.get();
        // A node dropped on itself gets no OnDrop; otherwise the target receives the dragged node
        // as the argument.
        if (pressed && target && target != pressed) send(*target, "OnDrop", Arg(pressed));
    }
    // The panel was told of the press in began and is released here, after a cancelled touch as
    // well.
    if (Node* n = s.scroll.get())
        if (auto* sv = n->getComponent<ScrollView>()) sv->press(false);
    s.pressed = NodeRef();
    s.scroll = NodeRef();
}

}  // namespace platform::ui
