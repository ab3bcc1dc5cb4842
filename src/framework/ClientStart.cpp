#include "framework/ClientStart.h"

#include "data/tables/DataSources.h"
#include "framework/SceneManager.h"
#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "platform/core/App.h"
#include "platform/res/ComponentClasses.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/UIClasses.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/VersionManager.h"

namespace framework {

using namespace com::varn::manager;

void registerFrameworkClasses(platform::res::ComponentClasses& classes) {
    platform::ui::registerUIClasses(classes);
    platform::tween::registerTweenClasses(classes);
    classes.add<SceneManager>("SceneManager")
        .field("root", &SceneManager::root)
        .field("cachedComponentParent", &SceneManager::cachedComponentParent)
        .field("cacheRoot", &SceneManager::cacheRoot)
        .field("cacheRootActived", &SceneManager::cacheRootActived)
        .field("firstSceneId", &SceneManager::firstSceneId)
        .field("loadingDelay", &SceneManager::loadingDelay)
        .field("lockAllKeyDuration", &SceneManager::lockAllKeyDuration);
    classes.add<com::oru::core::SecondUpdater>("SecondUpdater").field("timeInterval", &com::oru::core::SecondUpdater::timeInterval);
    classes.add<SceneViewer>("SceneViewer")
        .field("ComponentParents", &SceneViewer::ComponentParents)
        .field("GameCam", &SceneViewer::GameCam);
    classes.add<BlackView>("BlackView")
        .field("ComponentParents", &BlackView::ComponentParents)
        .field("GameCam", &BlackView::GameCam)
        .field("duration", &BlackView::duration);
    classes.add<ComponentViewer>("ComponentViewer");
    classes.add<MoveUpAlphaTip>("MoveUpAlphaTip").field("label", &MoveUpAlphaTip::label);
}

bool startClient(platform::App& app) {
    // The shipped table entries answer until the client carries a version list of its own.
    static com::oru::manager::StaticVersionStore builtinTables = com::oru::manager::StaticVersionStore::builtin();
    registerFrameworkClasses(app.classes());
    com::oru::core::setClientApp(&app);
    auto& versions = com::oru::data::VersionManager::Instance();
    versions.attach(&app.files(), &app.resources());
    versions.setStandIn(&builtinTables);
    com::oru::manager::DataSources::Instance().install(app, &versions);
    return SceneManager::Instance() != nullptr;
}

void stopClient(platform::App& app) {
    if (com::oru::core::clientApp() != &app) return;
    com::oru::core::setClientApp(nullptr);
    com::oru::manager::DataSources::Instance().reset();
}

}  // namespace framework
