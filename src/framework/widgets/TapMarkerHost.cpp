/*
 * Registers a drawing pass with the UI system that calls the marker's OnGUI, and answers the
 * marker's questions about input, screen and scene manager through the host interface. Enabling
 * attaches; update retries while no pass is registered, and disabling or destroying detaches. A
 * nonzero m_pass means attached. Input and drawing go through system(), so without a live UI they
 * yield false, empty or zero results, or do nothing.
 */
#include "framework/widgets/TapMarkerHost.h"

#include "framework/SceneManager.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/ui/UISystem.h"

namespace com::varn::manager {
namespace {

// Looks up to 64 levels above the node first, then through the scene breadth first. A root counts
// only once it has a system, so one that is still coming up is passed over.
platform::ui::UIRoot* findRoot(const platform::Node& from) {
    if (auto* r = from.findInParents<platform::ui::UIRoot>(64); r && r->system()) return r;
    std::vector<platform::Node*> pending = from.scene().roots();
    // The list grows while it is walked, so it is read by index; push_back could invalidate
    // iterators.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (auto* r = pending[i]->getComponent<platform::ui::UIRoot>(); r && r->system()) return r;
        for (platform::Node* c : pending[i]->children()) pending.push_back(c);
    }
    return nullptr;
}

}  // namespace

// Gives the system only while the root still exists and still belongs to the system the pass was
// added to. m_system is merely compared here, so a stale pointer is not followed.
platform::ui::UISystem* TapMarkerHost::system() const {
    platform::ui::UIRoot* r = m_root.get();
    platform::ui::UISystem* s = r ? r->system() : nullptr;
    return s == m_system ? s : nullptr;
}

void TapMarkerHost::onEnable() { attach(); }

// The UI may come up after this component: keep looking until it is there.
void TapMarkerHost::update() {
    // The pass number belonged to a system that is no longer current, so it is forgotten without
    // removePass and attach can register afresh.
    if (m_pass != 0 && !system()) m_pass = 0;
    if (m_pass == 0) attach();
}

void TapMarkerHost::onDisable() { detach(); }

void TapMarkerHost::onDestroy() { detach(); }

void TapMarkerHost::attach() {
    if (m_pass != 0) return;
    if (!marker) marker = node().getComponent<TouchFlagScript>();
    platform::ui::UIRoot* r = findRoot(node());
    if (!marker || !r) return;
    m_root = r;
    m_system = r->system();
    marker->host = this;
    // The pass captures this, so detach must remove it before the component goes. The marker is
    // looked up at each call because it may have been destroyed meanwhile.
    m_pass = m_system->gui().addPass([this] {
        if (TouchFlagScript* m = marker.get()) m->OnGUI();
    });
}

void TapMarkerHost::detach() {
    if (platform::ui::UISystem* s = system(); s && m_pass != 0) s->gui().removePass(m_pass);
    m_pass = 0;
    // Another host may have taken the marker over since; its link is left alone.
    if (TouchFlagScript* m = marker.get(); m && m->host == this) m->host = nullptr;
}

bool TapMarkerHost::backOrHomeReleased() const {
    const platform::ui::UISystem* s = system();
    return s && (s->keyUp(platform::ui::Key::Back) || s->keyUp(platform::ui::Key::Home));
}

bool TapMarkerHost::primaryPressed() const {
    const platform::ui::UISystem* s = system();
    return s && s->primaryDown();
}

bool TapMarkerHost::primaryReleased() const {
    const platform::ui::UISystem* s = system();
    return s && s->primaryUp();
}

std::vector<ITapMarkerHost::TouchPhase> TapMarkerHost::touches() const {
    std::vector<TouchPhase> out;
    if (const platform::ui::UISystem* s = system())
        for (platform::ui::TouchPhase p : s->touchPhases()) {
            switch (p) {
                case platform::ui::TouchPhase::Began: out.push_back(TouchPhase::Began); break;
                case platform::ui::TouchPhase::Moved: out.push_back(TouchPhase::Moved); break;
                case platform::ui::TouchPhase::Stationary: out.push_back(TouchPhase::Stationary); break;
                case platform::ui::TouchPhase::Ended: out.push_back(TouchPhase::Ended); break;
                case platform::ui::TouchPhase::Cancelled: out.push_back(TouchPhase::Cancelled); break;
            }
        }
    return out;
}

platform::Vec3 TapMarkerHost::pointerPosition() const {
    const platform::ui::UISystem* s = system();
    if (!s) return {};
    const platform::ui::Vec2 p = s->pointerPosition();
    // Flips the y axis: on a screen 1080 high, a pointer at y 100 is reported at 980.
    return {p.x, screenHeight() - p.y, 0};
}

float TapMarkerHost::screenHeight() const {
    const platform::ui::UISystem* s = system();
    return s ? static_cast<float>(s->app().screenHeight()) : 0.0f;
}

void TapMarkerHost::drawTexture(const platform::render::Rect& rect, const std::string& texture) {
    if (platform::ui::UISystem* s = system()) s->gui().drawTexture(rect, texture);
}

bool TapMarkerHost::hasSceneManager() const { return SceneManager::HasInstance(); }

void TapMarkerHost::processBackKey() {
    if (SceneManager* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr) sm->ProcessBackKey();
}

bool TapMarkerHost::markerBlocked() const {
    SceneManager* sm = SceneManager::HasInstance() ? SceneManager::Instance() : nullptr;
    return ISceneManager::Instance().IsLoading || (sm && sm->IsExitDialog());
}

}  // namespace com::varn::manager
