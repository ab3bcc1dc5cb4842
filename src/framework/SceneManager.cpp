/*
 * Keeps one manager component alive for the client and runs its stack of screens. Waking sets up
 * the network, logging and built-in tables and schedules the first screen; PrepareData later loads
 * the remaining tables and payment settings. Opening a screen goes through loadScene, which closes
 * what stands at or above its level, places the copy, releases a loading overlay waiting for it
 * and ends in getTopViewer, where foreground and background are dealt out again. Most other
 * methods work on shared state: the list of loaded screens, the history of ids that BackScene
 * replays, and the current or deferred loading overlay. Screen callbacks can remove screens, so
 * code that goes on after one holds component references and tests them again.
 */
#include "framework/SceneManager.h"
#include "framework/ConnectionHosts.h"

#include <algorithm>
#include <filesystem>

#include "framework/LoadingViews.h"
#include "framework/Logger.h"
#include "framework/targets/ManagerTargets.h"
#include "framework/targets/SocialTargets.h"
#include "framework/Utils.h"
#include "platform/core/App.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "platform/ui/UISystem.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/CacheSession.h"
#include "data/cache/GameCache.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "data/tables/KWConfigures.h"
#include "data/tables/TellInAdvanceManger.h"
#include "data/cache/PlayerManager.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "net/RequestWrapper.h"
#include "net/SocketClient.h"
#include "protocol/account/Confirmation.h"
#include "protocol/rules/account/DialogRules.h"
#include "startup/ClientApp.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResMgr.h"
#include "startup/ScenePrefabManager.h"
#include "startup/sync/ReviewProbe.h"
#include "startup/sync/URLSelector.h"
#include "startup/VersionManager.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"

namespace com::varn::manager {
namespace {

using com::oru::data::ComponentPrefabManager;
using com::oru::data::ScenePrefabManager;
using com::oru::manager::ResItem;
using com::oru::manager::ResMgr;
using com::oru::manager::ResourceDef;
using com::oru::manager::ResourcePositionType;

// The key under which the deferred overlay is scheduled. AddLockScene, UnLockNetData and ReLogin
// must use the same one, or a pending overlay could not be cancelled.
constexpr const char* kDeferredLoading = "showCachedLoadItem";

// A screen without a table row counts as level 0, so it sorts below every screen with a positive
// level.
int levelOf(const SceneViewer& v) { return v.Configure() ? v.Configure()->Level() : 0; }

// The sort has to be stable: screens of equal level keep the order in which the list gave them, so
// the one opened later stays on top.
void sortByLevel(std::vector<SceneViewer*>& list) {
    std::stable_sort(list.begin(), list.end(), [](SceneViewer* a, SceneViewer* b) { return levelOf(*a) < levelOf(*b); });
}

// All parameters are taken by value because the body resumes after the caller has returned; a
// reference could dangle by then.
platform::Routine openAfter(SceneManager* manager, int id, double delay) {
    co_await platform::wait::seconds(delay);
    manager->loadScene(id);
}

}  // namespace

const std::vector<std::string> SceneManager::DLNS = {"Game-Drag", "Game", "Second", "Third", "Four",
                                                     "PVE",       "Clan", "Pay",    "PayHelp"};
const std::vector<std::string> SceneManager::LAYER_NAMES = {
    "Game-Drag", "Game",   "Main",   "Task",   "Clan",         "PVE",     "KuaFu", "Second", "Third",
    "Four",      "Pay",    "PayHelp", "Guide", "Dialog",       "Notice",  "Announcement", "Loading", "FPS"};

ISceneManager& ISceneManager::Instance() {
    static ISceneManager holder;
    return holder;
}

// Assigns into the existing holder, so references obtained from Instance() stay valid while the
// manager pointer and both flags return to their defaults.
void ISceneManager::reset() { Instance() = ISceneManager{}; }

// The flag is stored before the manager is told, so whatever setLoadingState sets off already
// reads the new value.
void ISceneManager::setIsLoading(bool value) {
    IsLoading = value;
    if (SceneManager) SceneManager->setLoadingState(value);
}

// The seam is read on each call, so services installed later take effect from the next call on.
// The client's own object is built on first use and kept for the rest of the run.
ManagerServices& SceneManager::services() {
    static ClientManagerServices client;
    ManagerServices* installed = servicesSeam;
    return installed ? *installed : client;
}

// Touches static state only. The manager component is not destroyed here, and its own m_registered
// flag still lets its onDestroy clean up later.
void SceneManager::reset() {
    instance = nullptr;
    mIsQuit = false;
    IsUserOp = false;
    LockAllKey = false;
    cacheGoodsId = 0;
    ISceneManager::reset();
}

// Finds or creates the manager on demand. After onApplicationQuit the instance is null and the
// quit flag set, so the first test returns null instead of building a new manager during shutdown.
// Callers must expect null also when there is no app or no template.
SceneManager* SceneManager::Instance() {
    if (instance || mIsQuit) return instance;
    platform::App* app = com::oru::core::clientApp();
    if (!app) return nullptr;
    platform::Node* node = app->scene().find(kObjectName);
    if (!node) node = app->templates().instantiate(kTemplatePath, nullptr);
    if (!node) {
        platform::Log::error("SceneManager: template Prefabs/Manager is missing");
        return nullptr;
    }
    // Placing the template may already have run awake, which registers the component; the lookup
    // is needed just for a node whose manager has not registered yet.
    if (!instance)
        if (auto* found = node->getComponent<SceneManager>()) instance = found;
    return instance;
}

void SceneManager::awake() {
    platform::Node* parent = node().parent();
    platform::Log::info(std::string("SceneManager:::Awake-") + (parent ? parent->name() : "null"));
    // A second manager leaves before m_registered is set, so its onDestroy returns early and does
    // not disconnect the network under the first one. The comparison with this lets through a
    // component that Instance() registered before it woke.
    if (instance && instance != this) {
        destroy();
        return;
    }
    instance = this;
    m_registered = true;
    platform::Log::info("SceneManager:::Awake");
    // Starts the back-key interval at wake-up, so ProcessBackKey ignores a press in the first 0.5
    // s.
    m_backTime = static_cast<float>(clock().realtimeSinceStartup());

    platform::App* app = scene().app();
    if (app) {
        ResourceDef::setDownloadRootPath(app->dataFolder().string());
        app->setTargetFrameRate(30);
        app->setRunInBackground(true);
        app->setScreenNeverSleeps(true);
    }

    services().setSocketTimeouts(10, 8, 15);
    services().switchNetDiagnosticsOff();
    if (ManagerHooks::guide) ManagerHooks::guide->switchDebugOff();
    Logger::switchOff();

    // loadScene looks up rows and templates in ScenePrefabManager, so the built-in entries must be
    // there before the first screen opens below. PrepareData loads the fuller tables later.
    if (app) {
        ScenePrefabManager::Instance().LoadBuiltIn();
        ComponentPrefabManager::Instance().LoadBuiltIn();
        services().loadResponseTable(*app, false);
    }

    ISceneManager::Instance().SceneManager = this;
    ISceneManager::Instance().cachedComponentParent = cachedComponentParent;

    // A controller set in the template wins; the scene is searched only when that field is empty.
    if (!versionController)
        if (platform::Node* holder = scene().find("VersionController"))
            versionController = holder->getComponent<com::oru::manager::VersionController>();

    com::varn::data::cache::GameCache::setDefaultNavipaneIndex();
    m_secondUpdater = node().getComponent<com::oru::core::SecondUpdater>();
    if (!node().parent()) node().setPersistent(true);

    // Both lists keep the order of their name tables. For m_dls this order matters: layoutLayers
    // uses the index as the height in the stack, from "Game-Drag" at the bottom to "PayHelp" at
    // the top.
    m_layers.clear();
    for (const auto& name : LAYER_NAMES) m_layers.push_back(platform::Layers::nameToLayer(name));
    m_dls.clear();
    for (const auto& name : DLNS) m_dls.push_back(platform::Layers::nameToLayer(name));

    if (ManagerHooks::guide) ManagerHooks::guide->registHandle(*this);
    // A firstSceneId of 0 opens nothing. In review mode any other value is replaced by the review
    // id of the sync screen. The half-second delay puts the opening after awake has finished.
    if (firstSceneId != 0) {
        const int first = reviewMode() ? screens::reviewId(screens::kSync) : firstSceneId;
        startRoutine(openAfter(this, first, 0.5));
    }
}

void SceneManager::onDestroy() {
    // Set only by the manager that completed registration, so a rejected duplicate does not tear
    // down the shared queue and connection.
    if (!m_registered) return;
    for (auto& [id, ref] : cachedComponents)
        if (ref) ref->destroy();
    cachedComponents.clear();
    services().resetQueue();
    services().disconnect();
    // Both pointers are cleared only while they still refer to this object, so a manager
    // registered in the meantime keeps its place.
    if (instance == this) instance = nullptr;
    if (ISceneManager::Instance().SceneManager == this) ISceneManager::Instance().SceneManager = nullptr;
}

void SceneManager::onApplicationQuit() {
    mIsQuit = true;
    instance = nullptr;
    services().release();
}

void SceneManager::onApplicationPause(bool pauseStatus) {
    platform::Log::info(std::string("OnApplicationPause::pauseStatus=") + (pauseStatus ? "True" : "False"));
    // InputKeyDown sets IsUserOp when back or Home goes down, so a pause the player caused shows
    // no message. The flag is cleared on pausing and on resuming alike, which limits one key press
    // to the next change of state.
    if (pauseStatus && !IsUserOp) services().showToast("游戏已退到后台,请谨慎操作");
    IsUserOp = false;
}

void SceneManager::onApplicationFocus(bool isFocus) {
    platform::Log::info(std::string("OnApplicationFocus::isFocus=") + (isFocus ? "True" : "False"));
}

void SceneManager::PrepareData() {
    auto& configures = com::oru::manager::KWConfigures::Instance();
    if (ManagerHooks::configs) ManagerHooks::configs->registFightDataDefinition();
    configures.Regist<com::oru::data::RuleConfig>();

    const bool review = reviewMode();
    if (review) {
        // Review builds: the publisher number is the session id and request
        // frames carry the random padding.
        auto& queue = com::varn::io::QueueCache::instance();
        if (auto* sdk = com::varn::data::cache::CacheHooks::sdk.get()) queue.setSessionId(sdk->Publisher());
        queue.setAddRandData(true);
    } else {
        com::oru::data::URLSelector::Instance().LoadData();
    }
    if (auto* pay = ManagerHooks::payMethods.get()) {
        pay->loadPayMethodList();
        const auto& icm = com::oru::manager::ReviewProbe::IcmData();
        if (review && icm && !icm->payUrl.empty()) {
            pay->loadPayMethodList();
            pay->setPayCallbackUrl(icm->payUrl);
        }
    }

    // These settings are static and are written before Instance() is asked for, so a resource
    // manager created by that call finds them in place.
    ResMgr::maxTaskCount = 64;
    ResMgr::CacheRoot = cacheRoot;
    ResMgr::CacheRootActived = cacheRootActived;
    if (ResMgr* mgr = ResMgr::Instance()) mgr->cacheTaskCount = 0;

    if (platform::App* app = scene().app()) {
        com::oru::manager::TellInAdvanceManger::Instance().LoadData();
        com::oru::data::ConstDict::Instance().LoadData(false);
        ScenePrefabManager::Instance().LoadData();
        ComponentPrefabManager::Instance().LoadData();
        services().loadResponseTable(*app, true);
    }
}

void SceneManager::AddTips(const std::string& text) {
    // Without an installed dialog queue the text goes to the log and the player sees nothing.
    if (DialogQueueLink* queue = dialogQueue())
        queue->openMessage(text);
    else
        platform::Log::warning("SceneManager:::AddTips:::no dialog queue: " + text);
}

void SceneManager::UserCenter(int uiType) {
    if (com::oru::data::SDKInfo::instance().UserCenter()) com::oru::sdk::KWGameSdkPlugin::enterUI(uiType);
}

ResItem SceneManager::CreateUIResItem(int id) {
    // The offset gives UI resources an id range of their own and needs 64 bits. Id 7002 becomes
    // 1800000000000007002 with the path "Ui/7002".
    return ResMgr::CreateResItem(1800000000000000000LL + id, std::string(UIResourceRootPath) + std::to_string(id),
                                 ResourcePositionType::Resources);
}

void SceneManager::CallGC(bool) {
    // The argument has no effect. Unused resources are released on every 40th call; collectGc sets
    // the count back to 0, so a direct call to it also restarts the counting.
    if (++m_callGCCount >= MinCallGCCount) collectGc();
}

void SceneManager::collectGc() {
    m_callGCCount = 0;
    ++m_collections;
    if (platform::App* app = scene().app()) app->resources().releaseUnused();
}

void SceneManager::lockAllKey() {
    LockAllKey = true;
    // Cancelling first makes a repeated lock extend the time. With a duration of 0.5 s, calls at 0
    // s and 0.3 s unlock at 0.8 s, not at 0.5 s.
    cancelInvoke("unlockAll");
    invoke("unlockAll", lockAllKeyDuration, [this] { unlockAll(); });
}

void SceneManager::unlockAll() { LockAllKey = false; }

bool SceneManager::reviewMode() { return com::varn::data::cache::GameCache::IsIOSChkMode; }

int SceneManager::ConquerSceneId() const { return screens::inMode(screens::kConquerMap, reviewMode()); }

void SceneManager::prune() {
    std::erase_if(m_scenes, [](const platform::ComponentRef<SceneViewer>& r) { return !r || r->isDestroying(); });
}

// Returns a fresh list, so callers can open or close screens while walking it. The pointers are
// plain ones: do not use an entry after a call that may have destroyed that screen.
std::vector<SceneViewer*> SceneManager::scenes() const {
    std::vector<SceneViewer*> out;
    for (auto& r : m_scenes)
        if (SceneViewer* v = r.get(); v && !v->isDestroying()) out.push_back(v);
    return out;
}

// Loaded screens carry base ids, so a review id is mapped first and finds the same screen. Hidden
// screens are found too.
SceneViewer* SceneManager::getSceneViewer(int id) const {
    id = screens::baseId(id);
    for (SceneViewer* v : scenes())
        if (v->SceneId() == id) return v;
    return nullptr;
}

// Opens the screen or brings back the loaded one, and returns null when it could not be opened or
// was removed by its own start-up. A new screen gets its row, joins the list and the history, and
// is then layered. A loaded one is shown again if hidden, gets its data initialised anew and adds
// no history entry.
SceneViewer* SceneManager::loadScene(int id) {
    const int asked = id;
    id = screens::baseId(id);
    // Held as a reference instead of a plain pointer because setConfigure, setActive and _InitData
    // run screen code that may remove the screen; the repeated tests below depend on it.
    platform::ComponentRef<SceneViewer> opened = getSceneViewer(id);
    if (!opened) {
        auto& table = ScenePrefabManager::Instance();
        auto row = table.GetItem(id);
        if (!row) return nullptr;
        // A review id with a row of its own has a layout of its own: that row's template and
        // panels in the place of the base row's, under the base id that everything looks up.
        auto layout = asked != id ? table.GetItem(asked) : nullptr;
        auto tmpl = table.LoadPrefab(layout ? *layout : *row);
        if (layout) {
            // The row is copied before its id changes, since the table's own row must keep the
            // review id to be found again.
            auto own = std::make_shared<com::oru::data::ScenePrefabItem>(*layout);
            own->setId(id);
            row = std::move(own);
        }
        if (!tmpl) {
            platform::Log::error("SceneManager: no template for screen " + std::to_string(id));
            return nullptr;
        }
        // Runs only after the row and template are known to exist, so a failed lookup leaves the
        // open screens alone. From here on screens may be gone, which is why each failure below
        // calls getTopViewer to settle the stack again.
        closeByLevel(row->Level(), id);
        platform::Node* copy = Utils::getInst(tmpl, root ? &root->node() : nullptr);
        if (!copy) {
            platform::Log::error("SceneManager: screen " + std::to_string(id) + " could not be placed");
            getTopViewer();
            return nullptr;
        }
        copy->setActive(true);
        opened = copy->getComponent<SceneViewer>();
        if (!opened) {
            platform::Log::error("SceneManager: template of screen " + std::to_string(id) + " has no screen component");
            copy->destroy();
            getTopViewer();
            return nullptr;
        }
        opened->setConfigure(row);
        if (!opened) return getTopViewer(), nullptr;
        // The screen must be in the list before layoutLayers, which gives layers only to listed
        // screens.
        m_scenes.push_back(opened);
        judgeUnLockScene(id);
        recordHistory(*row);
        if (!row->Standalone()) layoutLayers();
    } else {
        if (!opened->node().activeSelf()) {
            // Showing a hidden screen obeys the same level rule as opening a new one. Closing
            // others runs their code, hence the new test of opened afterwards.
            closeByLevel(levelOf(*opened), id);
            if (opened) {
                opened->node().setActive(true);
                if (opened->Configure() && !opened->Configure()->Standalone()) layoutLayers();
            }
        }
        if (opened) opened->_InitData();
        if (opened) judgeUnLockScene(id);
    }
    getTopViewer();
    return opened.get();
}

// Closes every loaded screen at or above the level, except the one being opened and those that
// close by themselves. With levels 1, 2 and 3 open, opening another screen of level 2 closes the 3
// and then the 2 and keeps the 1.
void SceneManager::closeByLevel(int level, int id) {
    // Ids are gathered first and removed afterwards, because RemoveScene changes the list and may
    // destroy screens whose pointers are still in it.
    std::vector<int> ids;
    auto list = scenes();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        SceneViewer* v = *it;
        const auto& row = v->Configure();
        if (v->SceneId() == id || (row && row->CloseBySelf())) continue;
        if (levelOf(*v) >= level) ids.push_back(v->SceneId());
    }
    for (int sid : ids) RemoveScene(sid);
}

void SceneManager::RemoveScene(int id) {
    id = screens::baseId(id);
    SceneViewer* v = getSceneViewer(id);
    if (!v) return;
    const auto& row = v->Configure();
    // A screen is destroyed when it asks to close itself, has no row, or is not marked to stay in
    // memory. Any other is just hidden and keeps its history entry, so BackScene can still return
    // to it.
    if (v->isCloseSelf() || !row || !row->CacheInMemory()) {
        if (auto it = std::find(m_sceneIds.begin(), m_sceneIds.end(), id); it != m_sceneIds.end()) m_sceneIds.erase(it);
        // PrepareDestroy may invalidate the pointer, so the list entry is found by comparing
        // references afterwards.
        platform::ComponentRef<SceneViewer> ref = v;
        v->PrepareDestroy();
        std::erase_if(m_scenes, [&](const platform::ComponentRef<SceneViewer>& r) { return r == ref; });
        CallGC();
    } else {
        v->node().setActive(false);
    }
    getTopViewer();
}

void SceneManager::recordHistory(const com::oru::data::ScenePrefabItem& row) {
    // A base screen starts the history afresh before adding itself: with A and B recorded, opening
    // base screen C leaves just C. Ids below kLogin are not recorded.
    if (row.IsBase()) m_sceneIds.clear();
    if (row.Id() >= screens::kLogin) m_sceneIds.push_back(row.Id());
}

void SceneManager::layoutLayers() {
    std::vector<SceneViewer*> shown;
    for (SceneViewer* v : scenes())
        if (v->node().activeSelf()) shown.push_back(v);
    sortByLevel(shown);
    // With no layers, size() - 1 below would wrap round to a huge unsigned number and the index
    // would run past the end.
    if (m_dls.empty()) return;
    if (shown.size() > m_dls.size())
        platform::Log::warning("SceneManager: " + std::to_string(shown.size()) + " screens shown, more than the " +
                               std::to_string(m_dls.size()) + " stack layers; the top ones share the last layer");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // There are nine stack layers. A tenth screen has i = 9 and is held to index 8, sharing a
        // layer with the ninth; the second argument, 9 against 8, still tells them apart.
        int layer = m_dls[std::min(i, m_dls.size() - 1)];
        shown[i]->SetLayer(layer, static_cast<int>(i));
    }
}

// Settles the stack after a change: drops dead entries, makes sure something is shown, sends the
// foreground and background calls and records the top id. It is more than a getter, since it can
// activate hidden screens and run their code.
SceneViewer* SceneManager::getTopViewer() {
    prune();
    if (m_scenes.empty()) {
        mTopSceneId = 0;
        return nullptr;
    }
    if (m_scenes.size() == 1 && !m_scenes[0]->node().activeSelf() && m_scenes[0]->SceneId() == screens::kConquerMap)
        m_scenes[0]->node().setActive(true);

    std::vector<platform::ComponentRef<SceneViewer>> collected;
    for (auto& r : m_scenes)
        if (r && r->node().activeSelf()) collected.push_back(r);
    // Nothing is shown, so hidden screens are brought back from the highest level down, up to and
    // including the first full-screen one; what lies below that would be covered anyway.
    if (collected.empty()) {
        std::stable_sort(m_scenes.begin(), m_scenes.end(),
                         [](const auto& a, const auto& b) { return levelOf(*a) < levelOf(*b); });
        // Walks a copy because activating a screen can run code that changes m_scenes. The entry
        // is tested again after activation for the same reason.
        const auto all = m_scenes;
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (!*it) continue;
            (*it)->node().setActive(true);
            collected.push_back(*it);
            if (*it && (*it)->IsFullScreen()) break;
        }
    }
    std::erase_if(collected, [](const auto& r) { return !r; });
    if (collected.empty()) {
        mTopSceneId = 0;
        return nullptr;
    }
    std::stable_sort(collected.begin(), collected.end(), [](const auto& a, const auto& b) { return levelOf(*a) < levelOf(*b); });
    platform::ComponentRef<SceneViewer> top = collected.back();
    // Both values are read before OnForceground, which may remove the screen; they are still
    // needed for the screens below.
    const bool topFull = top->IsFullScreen();
    const int topId = top->SceneId();
    top->OnForceground(topFull);
    bool covered = topFull;
    // Starts just below the top and works down. covered turns true beneath the first full-screen
    // screen. With a small dialog over a full-screen page over a map, the page is told false and
    // the map true.
    for (std::size_t i = collected.size() - 1; i-- > 0;) {
        SceneViewer* v = collected[i].get();
        if (!v) continue;
        v->OnBackground(covered, topId);
        covered = covered || v->IsFullScreen();
    }
    mTopSceneId = topId;
    // May be null if one of the callbacks removed the top screen.
    return top.get();
}

bool SceneManager::IsSecondTopView(int sceneId) const {
    std::vector<SceneViewer*> shown;
    for (SceneViewer* v : scenes())
        if (v->node().activeSelf()) shown.push_back(v);
    // Compares by the same level order as the stack: with levels 1, 3 and 5 shown, the screen of
    // level 3 is the second. With fewer than two shown there is no second.
    if (shown.size() < 2) return false;
    sortByLevel(shown);
    return shown[shown.size() - 2]->SceneId() == sceneId;
}

void SceneManager::BackScene() {
    if (m_sceneIds.empty()) {
        loadScene(ConquerSceneId());
        return;
    }
    // Replays a copy, since loadScene can clear or extend m_sceneIds while the loop runs. Ids are
    // opened oldest first, so the latest comes last.
    const std::vector<int> history = m_sceneIds;
    for (int id : history) loadScene(id);
}

void SceneManager::ClearAllScene() {
    // Destroys kept-in-memory screens as well, unlike RemoveScene, and does not settle the stack
    // in between, so no hidden screen is brought back midway. mTopSceneId keeps its old value
    // until the next getTopViewer.
    for (SceneViewer* v : scenes()) {
        if (auto it = std::find(m_sceneIds.begin(), m_sceneIds.end(), v->SceneId()); it != m_sceneIds.end())
            m_sceneIds.erase(it);
        v->PrepareDestroy();
    }
    m_scenes.clear();
}

void SceneManager::LostFocus() {
    for (SceneViewer* v : scenes()) v->_setFocus(false);
}

// With true, just the loaded screen of the highest level gets the focus flag. With false, or with
// no screens, the whole stack is settled through getTopViewer.
void SceneManager::GetFocus(bool onlySetTopFocus) {
    auto list = scenes();
    if (onlySetTopFocus && !list.empty()) {
        sortByLevel(list);
        list.back()->_setFocus(true);
        return;
    }
    getTopViewer();
}

void SceneManager::loadSceneDelay(int id, float delay) { startRoutine(openAfter(this, id, delay)); }

void SceneManager::AddLockScene(const LockSceneItem& lsi) {
    // The style is recorded and passed to the dialog queue before any early return, so style 2
    // changes the loading type without opening an overlay here.
    loadType = lsi.Style();
    if (auto* link = dialogQueue()) link->setLoadingType(loadType);
    if (lsi.Style() == 2) return;
    // A plain network wait is held back for loadingDelay. If UnLockNetData comes after 0.3 s of a
    // 0.5 s delay, no overlay appears. A newer item replaces the waiting one and restarts the
    // delay.
    if (lsi.Style() == 1 && lsi.SceneId() == 0) {
        cacheLoadItem = lsi;
        cancelInvoke(kDeferredLoading);
        invoke(kDeferredLoading, loadingDelay, [this] { showCachedLoadItem(); });
        return;
    }
    showLoading(lsi);
}

void SceneManager::showCachedLoadItem() {
    if (!cacheLoadItem) return;
    // Copied out before the reset, which would destroy the item that showLoading still needs.
    const LockSceneItem item = *cacheLoadItem;
    cacheLoadItem.reset();
    showLoading(item);
}

void SceneManager::showLoading(const LockSceneItem& lsi) {
    auto* loading = loadScene<LoadingViewScript>(screens::inMode(screens::kLoading, reviewMode()));
    loadingViewer = loading;
    if (!loading) {
        platform::Log::error("SceneManager: the loading screen could not be opened; lock item of style " +
                             std::to_string(lsi.Style()) + " dropped");
        return;
    }
    loading->setLockSceneItem(lsi);
}

void SceneManager::AddLockScene(int id, std::uint8_t style) {
    // A screen already loaded needs no overlay: it is shown, and an overlay waiting for that id is
    // released.
    if (SceneViewer* loaded = getSceneViewer(id)) {
        if (!loaded->node().activeSelf()) loaded->node().setActive(true);
        judgeUnLockScene(id);
        return;
    }
    LockSceneItem item;
    item.setStyle(style);
    item.setSceneId(id);
    AddLockScene(item);
}

void SceneManager::AddLockScene(float lockTime) {
    LockSceneItem item;
    item.setStyle(2);
    item.setMinTime(lockTime);
    // Goes straight to showLoading because AddLockScene(item) returns without an overlay for style
    // 2.
    showLoading(item);
}

void SceneManager::openBehindLoading(int id) {
    LockSceneItem item;
    item.setSceneId(id);
    item.setStyle(kBehindLoadingStyle);
    AddLockScene(item);
}

void SceneManager::loadFightScene() {
    LockSceneItem item;
    item.setSceneId(screens::inMode(screens::kBattle, reviewMode()));
    item.setStyle(9);
    AddLockScene(item);
}

void SceneManager::AddNetLoadScene() {
    // An overlay that is already up, whatever its style, is enough. Otherwise this one appears at
    // once, without the delay AddLockScene applies to style 1.
    if (loadingViewer) return;
    LockSceneItem item;
    item.setStyle(1);
    item.setMinTime(0.5f);
    showLoading(item);
}

void SceneManager::RemoveNetLoadScene() {
    auto* loading = dynamic_cast<LoadingViewScript*>(loadingViewer.get());
    // Ends only an overlay of style 1, so one that is waiting for a screen stays up. UnLockNetData
    // and RemoveLoadingForce do not check the style.
    if (loading && loading->lockSceneItem() && loading->lockSceneItem()->Style() == 1) loading->UnLockNet();
}

void SceneManager::UnLockNetData() {
    if (auto* loading = dynamic_cast<LoadingViewScript*>(loadingViewer.get())) loading->UnLockNet();
    // The answer may arrive before the deferred overlay was shown; both the timer and the stored
    // item are dropped so it does not appear afterwards.
    if (cacheLoadItem) {
        cancelInvoke(kDeferredLoading);
        cacheLoadItem.reset();
    }
}

void SceneManager::judgeUnLockScene(int id) {
    auto* loading = dynamic_cast<LoadingViewScript*>(loadingViewer.get());
    if (!loading || !loading->lockSceneItem()) return;
    // Both sides are reduced to base ids: loadFightScene may store a review id, while loadScene
    // reports the base one, and the two would otherwise not match.
    if (screens::baseId(loading->lockSceneItem()->SceneId()) == screens::baseId(id)) loading->UnLockScene();
}

void SceneManager::RemoveLoadingForce() {
    if (auto* loading = dynamic_cast<LoadingViewScript*>(loadingViewer.get())) loading->UnLockNet();
}

// Just forgets the overlay and leaves the screen itself alone; DeleteLoading is the one that asks
// it to go back.
void SceneManager::RemoveLoading() { loadingViewer = nullptr; }

void SceneManager::DeleteLoading() {
    if (SceneViewer* loading = loadingViewer.get()) loading->OnBack();
}

void SceneManager::setLoadingState(bool state) {
    // Only the end of loading matters here: steps and dialogs put off during loading are then
    // played.
    if (state) return;
    // The guide engine sets the holder's flag when it puts a step off during loading.
    if (ISceneManager::Instance().IsCallBackFunctionManagerByLoaded)
        if (IManagerGuideHook* guide = ManagerHooks::guide) guide->processCachedFunctionGuide();
    auto* link = dialogQueue();
    if (link && link->callbackByLoaded()) {
        link->pop();
        link->popNotice();
    }
}

void SceneManager::setIsSkipDialog(bool value) {
    mIsSkipDialog = value;
    if (auto* link = dialogQueue()) {
        link->setSkipDialog(value);
        if (!value) link->pop();
    }
}

void ManagerLockHost::AddLockScene(const com::varn::data::cache::lockscene::LockSceneItem& item) {
    if (auto* sm = SceneManager::Instance()) sm->AddLockScene(item);
}

void ConnectionResetNotice::UpdateNetState(com::varn::io::NetState state) {
    if (state != com::varn::io::NetState::Reset) return;
    // Runs on the network thread: everything else happens on the main thread.
    m_app.dispatcher().post([] {
        // Tested when the task runs, not when it is posted, as the manager may be gone by then.
        // HasInstance comes first because Instance() could otherwise create a new manager.
        if (SceneManager::HasInstance()) SceneManager::Instance()->OnConnectionReset();
    });
}

void SceneManager::OnConnectionReset() {
    using com::varn::data::cache::GameCache;
    GameCache::server_id = 0;
    GameCache::sResponse = nullptr;
    // The dialog queue is emptied before the notice is queued, so the notice is not swept away
    // with the old dialogs. It travels through the response queue like an answer from the server.
    if (auto* link = dialogQueue()) link->clear();
    com::varn::io::QueueCache::instance().enqueueResponse(
        com::varn::io::ResponseWrapper(protocol::rules::account::kConfirmmationResponseId,
                                       protocol::rules::account::makeLostConnectionNotice(GameCache::message)));
}

// Returns to the login screen with the session's state dropped. The connection goes first and the
// login screen is opened last, after screens and caches have been cleared.
void SceneManager::ReLogin() {
    platform::Log::error("Relogin");
    services().resetQueue();
    services().disconnect();
    Release();
    if (INoticeView* notices = NoticeView()) notices->Clrear();
    // A deferred overlay still pending would otherwise open over the login screen.
    cancelInvoke(kDeferredLoading);
    cacheLoadItem.reset();
    ClearAllScene();
    loadingViewer = nullptr;
    com::varn::io::SocketClient::instance().setIsInGame(false);
    com::varn::data::cache::ClearSessionCaches();
    // The announcements kept for the session (the country notices are the account's own).
    targets::IAnnouncementViewer2::mResponse = nullptr;
    if (ILoginScreenRegistry* login = SessionHooks::loginScreen)
        if (SceneViewer* screen = login->Instance()) screen->OnBack();
    loadScene(screens::inMode(screens::kLogin, reviewMode()));
}

void SceneManager::Release() {
    if (IActivityCache* activities = SessionHooks::activities) activities->clear();
    // Ends the chat-log session as well as emptying the activity cache.
    if (IChatLogs* logs = SessionHooks::chatLogs) logs->EndSession();
}

INoticeView* SceneManager::NoticeView() const { return dynamic_cast<INoticeView*>(noticeView.get()); }

void SceneManager::ExitGame(const std::optional<std::vector<std::int32_t>>& awardIds) {
    com::varn::io::RequestFactory::sendExitGameRequest(awardIds, true);
    if (IChatLogs* logs = SessionHooks::chatLogs) logs->AllFriendChatLogSave();
    // The SDK ends the process: the exit request leaves first.
    services().flushRequests(kExitFlushSeconds);
    com::oru::sdk::KWGameSdkPlugin::exitGame();
}

void SceneManager::update() {
    platform::ui::UIRoot* uiRoot = root.get();
    const platform::ui::UISystem* ui = uiRoot ? uiRoot->system() : nullptr;
    if (ui) InputKeyDown(ui->keyDown(platform::ui::Key::Back), ui->keyDown(platform::ui::Key::Home));
}

void SceneManager::InputKeyDown(bool escape, bool home) {
    // update calls this every frame with a UI, mostly with neither key down; returning here keeps
    // such frames from setting IsUserOp.
    if (!escape && !home) return;
    IsUserOp = true;
    platform::Log::info(std::string("SceneMgr:::InputKeyDown::") + (escape ? "True" : "False") + "," +
                        (home ? "True" : "False"));
}

void SceneManager::ProcessBackKey() {
    const double now = clock().realtimeSinceStartup();
    const double previous = m_backTime;
    // Stored before the test, so ignored presses count too. After an accepted press at 10.0 s,
    // presses at 10.3 s and 10.7 s are both ignored, and one at 11.3 s is accepted.
    m_backTime = static_cast<float>(now);
    // Presses less than 0.5 s apart count once; each ignored press starts the interval again.
    if (now < previous + kBackKeyInterval) return;

    if (SceneViewer* top = getTopViewer()) {
        const int id = top->SceneId();
        const bool exitScreen = id == screens::kBoxGame || id == screens::kFingerGuessing || id == screens::kExit ||
                                id == screens::kExitNotice || id == screens::kExitAwards;
        // Ordinary game screens and the dialog host handle the key themselves. The exit screens
        // and the two listed games are left out, so on them, as on screens up to kGameScreenBase,
        // the key leads on to the exit step below.
        if ((id > screens::kGameScreenBase || id == screens::kDialogHost) && !exitScreen) {
            top->OnBack();
            return;
        }
    }
    if (!com::oru::data::SDKInfo::instance().UseSdkExitUI()) {
        LoadExitView(false);
        return;
    }
    if (com::varn::data::cache::GameCache::IsInGame()) com::varn::data::cache::PlayerManager::instance().SendLogData(4);
    com::oru::sdk::KWGameSdkPlugin::exitSdk();
}

void SceneManager::LoadExitView(bool isChangeUser) {
    using com::varn::data::cache::GameCache;
    if (!GameCache::IsInGame()) {
        loadScene(screens::kExit);
        return;
    }
    const int signIns = com::varn::data::cache::PropertyAsInt32(
        com::varn::data::cache::PlayerManager::instance().GetProperty(com::varn::data::cache::Property::qiao_dao_num));
    const std::optional<platform::lang::Json> exitConfig = readExitConfig();

    if (GameCache::MorrowAward) {
        auto* view = dynamic_cast<targets::IExitView*>(loadScene(screens::kExitAwards));
        if (!view) return;
        if (isChangeUser) view->setIsChangeUser(true);
        if (exitConfig) {
            // Taking the last row is valid because readExitConfig returns only tables whose last
            // row exists and is an object. That row's count is the limit: with 7 there, 3 sign-ins
            // pass the tips to the view and 7 do not. A missing or unreadable count passes none.
            const auto& lastRow = exitConfig->at("adviserTipConfigs").back();
            const auto count = lastRow.find("adviserQianDaoCount");
            const auto last = count != lastRow.end() ? platform::lang::jsonToInt(*count) : std::nullopt;
            if (last && signIns < *last) view->setExitConfig(*exitConfig, signIns);
        }
        view->setResponse(GameCache::MorrowAward);
        return;
    }
    auto* view = dynamic_cast<targets::IExitView*>(loadScene(screens::inMode(screens::kExit, reviewMode())));
    if (view && isChangeUser) view->setIsChangeUser(true);
}

std::optional<platform::lang::Json> SceneManager::readExitConfig() {
    const auto text = com::oru::data::VersionManager::Instance().GetResVersionText("ExitConfig", false);
    if (!text) return std::nullopt;
    auto json = platform::lang::parseJson(*text);
    // Only a table with at least one row of adviser tips is handed on.
    if (!json || !json->is_object() || !json->contains("adviserTipConfigs")) return std::nullopt;
    const auto& rows = json->at("adviserTipConfigs");
    // Checks just the last row's type, as that is the row LoadExitView reads; the emptiness test
    // must come before back().
    if (!rows.is_array() || rows.empty() || !rows.back().is_object()) {
        platform::Log::warning("SceneManager: ExitConfig has no adviser tip rows");
        return std::nullopt;
    }
    return json;
}

}  // namespace com::varn::manager
