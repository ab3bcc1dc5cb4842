/*
 * Lets a test start the client, and start it again, over the same server, store and data folder.
 * startClient comes first: it brings up the app, installs the SDK bridge and shell and registers
 * the classes the screens need. wake comes next, writing the scene table and the manager's
 * template before it asks for the manager. From then on the test lets time pass until loginOpen
 * says that screen 50101 is there. The scene manager's services note what they are asked to do in
 * one shared list, which the tests read afterwards.
 */
#pragma once
// The start-up road with its screens: the sync fixture's server, HTTP and store, plus the
// manager object, the update screen's template and a fixture login screen (50101).

#include "startup/sync/SyncFixture.h"

#include "framework/FrameworkFixture.h"
#include "framework/dialog/DialogClasses.h"
#include "framework/dialog/DialogManager.h"
#include "framework/widgets/WidgetClasses.h"
#include "login/boot/BootClasses.h"
#include "platform/sdk/DesktopSdkBridge.h"
#include "platform/sdk/DesktopSystemShell.h"
#include "startup/sdk/DeviceInfo.h"
#include "startup/sdk/KWGameSdkCallback.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/TrakingIOMonitor.h"

namespace tk::test {

class BootFixture : public SyncFixture {
protected:
    void resetSingletons() override {
        // These objects are static and outlive a test, so whatever this fixture adds to the base
        // must be cleared here too.
        SyncFixture::resetSingletons();
        resetServices();
        com::varn::manager::ManagerHooks::ResetAll();
        com::varn::manager::dialog::DialogManager::reset();
        com::oru::sdk::KWGameSdkPlugin::Reset();
        com::oru::sdk::KWGameSdkCallback::Reset();
        com::oru::sdk::TrakingIOMonitor::Reset();
        com::oru::sdk::DeviceInfo::Reset();
    }
    void TearDown() override {
        SyncFixture::TearDown();
        // The installed services write into calls, a member of this fixture, so they must be let
        // go before it is destroyed.
        SceneManager::servicesSeam.reset();
        FixtureScreen::events = nullptr;
    }

    // A start of the client: the app, the SDK stand-ins, the classes and the tables.
    void startClient(const std::function<void(platform::AppSettings&)>& configure = {}) {
        // Must come first: the dispatcher, class registry and asset folder used below all belong
        // to the app.
        startApp(configure);
        com::oru::manager::DataSources::Instance().install(app->app(), nullptr);
        bridge = std::make_unique<platform::sdk::DesktopSdkBridge>(app->app().dispatcher());
        shell = std::make_unique<platform::sdk::DesktopSystemShell>(
            platform::sdk::DesktopShellSettings{{"store.example"}, false});
        // Only plain pointers are handed over. The fixture keeps ownership of the bridge and the
        // shell.
        com::oru::sdk::KWGameSdkPlugin::Services sdk;
        sdk.bridge = bridge.get();
        sdk.shell = shell.get();
        com::oru::sdk::KWGameSdkPlugin::Install(sdk);
        SceneManager::servicesSeam.install(std::make_shared<RecordingServices>(calls));
        framework::registerFrameworkClasses(app->classes());
        com::varn::manager::dialog::registerDialogClasses(app->classes());
        framework::registerWidgetClasses(app->classes());
        login::boot::registerBootClasses(app->classes());
        app->classes().add<FixtureScreen>("FixtureScreen");
        app->writeAsset("templates/test/FixtureScreen.json", kFixtureScreen);
    }
    // Wakes the manager, which opens the update screen 0.5 s later.
    SceneManager* wake() {
        com::oru::data::ScenePrefabItemList list;
        auto items = std::make_shared<std::vector<std::shared_ptr<ScenePrefabItem>>>();
        items->push_back(makeRow({50100, 1, true}, "Prefabs/boot/SyncView"));
        // No prefab path is given, so this row takes the default of makeRow.
        items->push_back(makeRow({50101, 1, true}));
        list.setItems(items);
        app->writeAsset("Configure/thrift/ScenePrefabItemList.bytes", encoded(list));
        app->writeAsset("templates/Prefabs/Manager.json", managerTemplate(50100));
        return SceneManager::Instance();
    }
    bool loginOpen() {
        auto* sm = SceneManager::Instance();
        return sm && sm->getSceneViewer(50101) != nullptr;
    }

    std::vector<std::string> calls;
    std::unique_ptr<platform::sdk::DesktopSdkBridge> bridge;
    std::unique_ptr<platform::sdk::DesktopSystemShell> shell;
};

}  // namespace tk::test
