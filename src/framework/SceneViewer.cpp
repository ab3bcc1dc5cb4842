/*
 * Runs the life of a screen on its root node, from waking through building its panels to closing.
 * setConfigure stores the row and leads into _InitData, which instantiates the panels and hands
 * each one the viewer and the row. OnForceground and OnBackground then switch cameras and input,
 * and move the guide pointer's target in and out of m_cacheGuideClickTarget. Closing runs through
 * closeWith, which may play a tween first, and ends in a handler that asks SceneManager to remove
 * the scene. Hints wait in a shared queue that timed routines drain one by one.
 */
#include "framework/SceneViewer.h"

#include <algorithm>
#include <typeinfo>

#include "data/cache/CDTimeManager.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PackageManager.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UISystem.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::manager {

void ComponentViewer::setParentViewer(SceneViewer* viewer) { m_parent = viewer; }

// The row is stored before InitComponentData() runs, so an override can read Configure() at once.
void ComponentViewer::setConfigure(ScenePrefabItemPtr row) {
    mConfig = std::move(row);
    InitComponentData();
}

// The subclass hook runs first, so resetCameraSize() has the last word on the camera's size when
// its conditions hold.
void SceneViewer::awake() {
    if (_Debug) platform::Log::debug("SceneViewer::_OnAwake " + node().name());
    _OnAwake();
    resetCameraSize();
}

void SceneViewer::setConfigure(ScenePrefabItemPtr row) {
    mConfig = std::move(row);
    _InitData();
}

// The child search happens once. m_camSearched also remembers a failed search, so a camera added
// afterwards is not picked up.
platform::ui::UICamera* SceneViewer::UICam() {
    if (!mUICam && !m_camSearched) {
        m_camSearched = true;
        mUICam = node().getComponentInChildren<platform::ui::UICamera>(true);
    }
    return mUICam.get();
}

void SceneViewer::OnCloseSelf() {
    // The flag is set before OnBack(), so code that runs during the close can already tell through
    // isCloseSelf() which way the screen was closed.
    m_isCloseSelf = true;
    OnBack();
}

// The handler is a name rather than a function pointer, because the tween calls it by name when it
// ends. It must therefore be registered in the class's TK_MESSAGES table, as onHandleBack and
// onHandleRevert are.
void SceneViewer::closeWith(const char* handler) {
    if (m_isDestroying) return;
    auto* tween = node().getComponent<platform::tween::Tweener>();
    // A tween that reports to another node is left alone: its end would not reach this screen, so
    // the handler is called directly below instead.
    if (tween && (!tween->eventReceiver || tween->eventReceiver.get() == &node())) {
        tween->callWhenFinished = handler;
        tween->playReverse();
        return;
    }
    platform::callByName(*this, handler);
}

void SceneViewer::OnBack() { closeWith("onHandleBack"); }
void SceneViewer::OnRevert() { closeWith("onHandleRevert"); }

void SceneViewer::onHandleBack() {
    if (auto* sm = SceneManager::Instance()) sm->RemoveScene(SceneId());
}

void SceneViewer::onHandleRevert() {
    if (auto* sm = SceneManager::Instance()) {
        // The covering scene goes first, then the manager is asked to revert. Nothing of this
        // object is touched after the removal.
        sm->RemoveScene(SceneId());
        sm->revertScene();
    }
}

void SceneViewer::OnHelp() {
    const auto& help = mConfig ? mConfig->Help() : std::nullopt;
    if (!help) return;
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    if (auto* view = dynamic_cast<targets::IHelpView*>(sm->loadScene(screens::kHelp))) {
        view->setParentView(this);
        view->setHelpText(*help);
    }
}

void SceneViewer::OnClose() {
    // A node that is already going away must not start another close, with its tween and scene
    // removal.
    if (!node().isDestroying()) OnBack();
}

// The first run with panel ids builds the panels; later runs only have the existing ones
// initialise their data again.
void SceneViewer::_InitData() {
    if (_Debug) platform::Log::debug("SceneViewer::_InitData " + std::to_string(SceneId()));
    const auto& ids = mConfig ? mConfig->ComponentIds() : nullptr;
    if (ids && !ids->empty()) {
        if (m_components) {
            // Iterates over a copy, so an InitComponentData() that leads to a change of
            // m_components cannot invalidate the loop.
            const auto panels = *m_components;
            for (auto& p : panels)
                if (p) p->InitComponentData();
        } else {
            m_components.emplace();
            auto& table = com::oru::data::ComponentPrefabManager::Instance();
            for (std::size_t i = 0; i < ids->size(); ++i) {
                auto row = table.GetItem((*ids)[i]);
                if (!row) continue;
                platform::Node* parent = &node();
                // The parent is matched by position in the row's id list, not by the number of
                // panels built. If the second of three ids has no row, the third still goes under
                // ComponentParents[2].
                if (i < ComponentParents.size() && ComponentParents[i]) parent = ComponentParents[i].get();
                if (!row->Path()) continue;
                platform::Node* copy = Utils::getInst(Utils::LoadResource(*row->Path()), parent);
                if (!copy) continue;
                auto* panel = copy->getComponent<ComponentViewer>();
                if (!panel) continue;
                // The parent comes first because setConfigure runs InitComponentData(), which may
                // need ParentViewer(). The panel joins m_components only afterwards, so during its
                // first initialisation GetComponentView finds just the panels built before it.
                panel->setParentViewer(this);
                panel->setConfigure(mConfig);
                m_components->push_back(panel);
            }
        }
    }
    // The frame's back button gets a message name. For rows cached in memory it is the one that
    // also raises m_isCloseSelf; a missing row counts as the normal case.
    if (targets::IScreenFrame* f = frame())
        f->SetBackCmd(mConfig && mConfig->CacheInMemory() ? BackCmdCloseSelf : BackCmdNormal);
}

targets::IScreenFrame* SceneViewer::frame() const {
    if (!m_components) return nullptr;
    for (auto& c : *m_components)
        if (auto* f = dynamic_cast<targets::IScreenFrame*>(c.get())) return f;
    return nullptr;
}

void SceneViewer::UpdateNavipaneIndexByTask() {
    targets::IScreenFrame* f = frame();
    if (!f || !mConfig || !mConfig->Navipanes() || mConfig->Navipanes()->empty()) return;
    const auto& info = com::varn::data::cache::GameCache::cachedSceneInfoFromTask;
    // The first entry is the scene id and the optional second one the tab. On scene 12, {12, 3}
    // selects tab 3, {12} selects tab 0, and {15, 3} is ignored.
    if (!info || info->empty() || (*info)[0] != SceneId()) return;
    f->SetNavipaneIndex(info->size() > 1 ? (*info)[1] : 0);
}

// Runs from _OnEable and is undone by unregistUpdateListener in _OnDisable. An override of either
// hook has to keep the pair balanced.
void SceneViewer::registUpdateListener() {
    namespace cache = com::varn::data::cache;
    if (auto* u = dynamic_cast<cache::IPackageUpdater*>(this)) cache::package::PackageManager::instance().regist(u);
    if (auto* u = dynamic_cast<cache::ITaskUpdater*>(this)) cache::task::TaskManager::instance().regist(u);
    if (auto* u = dynamic_cast<cache::IGeneralUpdater*>(this)) cache::general::GeneralManager::instance().regist(u);
    if (auto* u = dynamic_cast<cache::ICDUpdater*>(this)) cache::CDTimeManager::instance().regist(u);
}

void SceneViewer::unregistUpdateListener() {
    namespace cache = com::varn::data::cache;
    if (auto* u = dynamic_cast<cache::IPackageUpdater*>(this)) cache::package::PackageManager::instance().unregist(u);
    if (auto* u = dynamic_cast<cache::ITaskUpdater*>(this)) cache::task::TaskManager::instance().unregist(u);
    if (auto* u = dynamic_cast<cache::IGeneralUpdater*>(this)) cache::general::GeneralManager::instance().unregist(u);
    if (auto* u = dynamic_cast<cache::ICDUpdater*>(this)) cache::CDTimeManager::instance().unregist(u);
}

void SceneViewer::SetLayer(int layer, int level) {
    auto* cam = UICam();
    if (!cam || (mConfig && mConfig->Standalone())) return;
    node().setLayerRecursiveForced(layer);
    // Each level lies 4 above the one below: level 0 gives depth 32, level 3 gives 44.
    cam->setDepth(static_cast<float>(kCameraDepthBase + kCameraDepthStep * level));
    // The remainder in C++ keeps the sign, so the second step brings it into 0..31 and keeps the
    // shift valid: -1 becomes 31, 33 becomes 1.
    int bit = ((layer % 32) + 32) % 32;
    cam->setCullingMask(1u << bit);
}

void SceneViewer::_setFocus(bool focus) {
    auto* cam = UICam();
    if (!cam) return;
    if (!focus) {
        // An empty event mask stops input through this camera while the picture stays.
        cam->setEventMask(0);
        return;
    }
    // The mask follows the layer the camera's node has now, so SetLayer has to come before focus
    // is given; a later layer change does not update the event mask.
    int bit = ((cam->node().layer() % 32) + 32) % 32;
    cam->setEventMask(1u << bit);
}

// Visibility is switched through the camera's node and the optional GameCam; with neither, the
// call changes nothing.
void SceneViewer::SetVisiable(bool visiable) {
    if (auto* cam = UICam()) cam->node().setActive(visiable);
    if (GameCam) GameCam->setActive(visiable);
}

void SceneViewer::OnForceground(bool topViewerIsfullScreen) {
    m_isTopView = true;
    SetVisiable(true);
    _setFocus(true);
    // Reopens the pointer for a target that was remembered while the screen was covered.
    if (platform::Node* target = m_cacheGuideClickTarget.get()) setGuideClickView(target);
}

void SceneViewer::OnBackground(bool topViewerIsfullScreen, int topSceneId) {
    m_isTopView = false;
    _setFocus(false);
    SetVisiable(!topViewerIsfullScreen);
    if (com::oru::data::ConstDict::Instance().Get(kGuideSwitchTextId) != "true") return;
    targets::IGuideClickView* arrow = guideClickView();
    if (!arrow || arrow->parentView() != this) return;
    auto* sm = SceneManager::Instance();
    if (!sm) return;
    // The pointer is itself a scene, so opening it puts its own screen in the background. While
    // that screen lies directly beneath, the pointer must stay.
    if (topSceneId == screens::kGuideClick && sm->IsSecondTopView(SceneId())) return;
    // The target has to be read before the pointer scene is removed; OnForceground uses it to open
    // the pointer again.
    m_cacheGuideClickTarget = arrow->Target();
    sm->RemoveScene(screens::kGuideClick);
    m_guideClickView = nullptr;
}

targets::IGuideClickView* SceneViewer::guideClickView() const {
    return dynamic_cast<targets::IGuideClickView*>(m_guideClickView.get());
}

platform::ui::Vec2 SceneViewer::screenPoint(const platform::Node& target) {
    const platform::Vec3 world = target.position();
    platform::ui::UICamera* cam = UICam();
    auto* root = cam ? cam->node().findInParents<platform::ui::UIRoot>(1 << 20) : nullptr;
    if (root && root->system()) return root->system()->worldToScreen(world);
    // Without a UI root the world x and y are passed on unconverted.
    return {world.x, world.y};
}

void SceneViewer::setGuideClickView(platform::Node* target) {
    // Forgetting the target before the load keeps a later OnForceground from opening the pointer a
    // second time for it.
    m_cacheGuideClickTarget = nullptr;
    auto* sm = SceneManager::Instance();
    SceneViewer* opened = sm ? sm->loadScene(screens::kGuideClick) : nullptr;
    auto* arrow = dynamic_cast<targets::IGuideClickView*>(opened);
    m_guideClickView = arrow ? opened : nullptr;
    if (!arrow || !target) return;
    arrow->setParentView(this);
    arrow->SetTraget(target, screenPoint(*target));
}

// On top, the pointer opens at once. Otherwise the target only waits for OnForceground, unless the
// open pointer already shows it.
void SceneViewer::SetGuideClickNotify(platform::Node* target) {
    if (m_isTopView) {
        m_cacheGuideClickTarget = nullptr;
        setGuideClickView(target);
        return;
    }
    targets::IGuideClickView* arrow = guideClickView();
    if (arrow && arrow->Target() == target) return;
    m_cacheGuideClickTarget = target;
}

void SceneViewer::RepostionGuideClickNotify() {
    targets::IGuideClickView* arrow = guideClickView();
    if (!arrow) return;
    platform::Node* target = arrow->Target();
    // The same target is set again with a freshly computed screen point, which moves the pointer
    // after the control has moved.
    if (target) arrow->SetTraget(target, screenPoint(*target));
}

void SceneViewer::PrepareDestroy() {
    if (m_isDestroying) return;
    // Raised before the destroy call, so close requests arriving from then on stop at the top of
    // closeWith.
    m_isDestroying = true;
    node().destroy();
}

void SceneViewer::resetCameraSize() {
    if (com::oru::data::SDKInfo::instance().Publisher() == kFixedCameraPublisher) return;
    platform::App* app = scene().app();
    if (!app) return;
    float w = static_cast<float>(app->screenWidth());
    float h = static_cast<float>(app->screenHeight());
    if (w <= 0 || h <= 0) return;
    // Very long or tall screens, with one side at least 1.8 times the other, keep the template's
    // camera size.
    if (!(h < 1.8f * w && w < 1.8f * h)) return;
    // The two terms are reciprocals, so s is never noticeably below 1 and grows with the distance
    // from a 1.6 aspect. 1024x768 gives 1.2 and 0.833, so s is 1.2 and is applied; 1920x1080 gives
    // 0.9 and 1.111, so s is 1.111 and the size stays.
    float s = 1.0f / std::min(1.6f * h / w, 0.625f * w / h);
    if (s >= 1.19f)
        if (auto* cam = UICam()) cam->orthographicSize = s;
}

void SceneViewer::SetViewTips(const std::shared_ptr<com::varn::messages::UIHintListResponse>& hints) {
    if (hints && hints->UiHintList())
        for (const auto& h : *hints->UiHintList())
            if (h) __listHit.push_back(h);
    // Every response starts a chain of its own; the chains share the queue.
    AddViewHitTips();
}

void SceneViewer::AddViewTips(platform::Node* parent) {
    // The end is noticed one step after the last toast: three hints in a single chain appear at 0,
    // 0.5 and 1 s, and EndViewTips() follows at 1.5 s. With several chains it runs once for each,
    // and an empty response reaches it immediately.
    if (__listHit.empty()) {
        EndViewTips();
        return;
    }
    // The shared pointer is copied, so the hint outlives its removal from the queue.
    auto first = __listHit.front();
    __listHit.erase(__listHit.begin());
    AddViewTip(41001, parent, *first);
    ExecuteAction([this](platform::Node* p) { AddViewTips(p); }, 0.5f, parent);
}

void SceneViewer::AddViewTip(int templateId, platform::Node* parent, const com::varn::messages::UIHintResponse& hint) {
    AddViewTip2(templateId, parent, hint.WarningContent().value_or(""));
}

void SceneViewer::AddViewTip2(int templateId, platform::Node* parent, const std::string& text) {
    mPrfabsBoxTips = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(templateId);
    if (!mPrfabsBoxTips || !parent) return;
    platform::Node* tip = Utils::getInst(mPrfabsBoxTips, parent);
    if (!tip) return;
    tip->setActive(true);
    if (auto* m = tip->getComponent<MoveUpAlphaTip>()) m->setMsg(text);
}

void SceneViewer::AddViewTip2(const std::shared_ptr<const platform::res::Template>& tmpl, platform::Node* parent,
                              const std::string& text, const platform::Color& color) {
    if (!tmpl || !parent) return;
    platform::Node* tip = Utils::getInst(tmpl, parent);
    if (!tip) return;
    tip->setActive(true);
    if (auto* m = tip->getComponent<MoveUpAlphaTip>()) {
        m->setMsg(text);
        if (m->label) m->label->setColor(color);
    }
}

namespace {
// The parameters are taken by value because the routine outlives its caller's frame. The node is
// held as a NodeRef and looked up only after the wait.
platform::Routine afterSeconds(std::function<void(platform::Node*)> action, double seconds, platform::NodeRef obj) {
    co_await platform::wait::seconds(seconds);
    if (action) action(obj.get());
}
}  // namespace

void SceneViewer::ExecuteAction(std::function<void(platform::Node*)> action, float seconds, platform::Node* obj) {
    startRoutine(afterSeconds(std::move(action), seconds, obj));
}

void BlackView::setDuration(float value) {
    duration = value;
    // Zero or a negative value is stored without scheduling a close. The timed close goes through
    // OnBack(), so a closing tween still plays.
    if (value > 0) invoke("BlackViewClose", value, [this] { OnBack(); });
}

}  // namespace com::varn::manager
