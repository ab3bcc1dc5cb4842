/*
 * Builds a complete tutorial environment around one app for each test and takes it down
 * afterwards. SetUp clears the shared managers, registers the component classes, installs the
 * stores and the request queue, creates the UI and the world view, and only then wakes the scene
 * manager and fills the screen tables. A test passes a step to openStep, which sends it through
 * the scene manager and returns the opened view; taps and advancing time drive it from there.
 * Finished steps collect in `completed`, while outgoing requests wait in `queue` until savedSteps
 * drains them.
 */
#pragma once
// The tutorial's animation and opening screens under test: the framework test app with the
// tutorial's classes, the built-in screen, component and text tables, the guide engine with a
// listener that writes down every completed step, the UI drawn by the software renderer (taps
// go through the UI driver), figures of the built-in roles and the requests read back as the
// server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/ActorClasses.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/GeneralManager.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/ConstDict.h"
#include "data/tables/DataSources.h"
#include "framework/FrameworkFixture.h"
#include "framework/guide/GuideManager.h"
#include "framework/widgets/WidgetClasses.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/world/WorldClasses.h"
#include "platform/world/WorldView.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/ComponentPrefabManager.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"
#include "startup/ScenePrefabManager.h"
#include "support/ResRows.h"
#include "support/SentRequests.h"
#include "tutorial/TutorialClasses.h"

namespace tk::test {

namespace guide = com::varn::manager::guide;

// Where the figure tests find the built-in roles 10001, 10002 and 20001 and their models.
inline std::optional<com::oru::manager::ResItem> tutorialFigureItem(std::int64_t id) {
    using com::oru::manager::ModelManager;
    using com::oru::manager::ResItem;
    const auto place = com::oru::manager::ResourcePositionType::Resources;
    // The full id is the large base plus the role number, so 1100000000000010001 resolves to
    // Configure/thrift/Role/10001. An id that matches neither list ends as nullopt.
    for (int role : {10001, 10002, 20001})
        if (id == 1100000000000000000LL + role) return ResItem{id, place, "Configure/thrift/Role/" + std::to_string(role)};
    for (int model : {1201, 1202, 1301})
        if (id == ModelManager::modelResId(model)) return ResItem{id, place, "Role/Models/" + std::to_string(model)};
    return std::nullopt;
}

// Writes down the id of every step the engine completes.
class CompletedSteps : public guide::HandleGuideListener {
public:
    void handleGuide(int guideId) override { ids.push_back(guideId); }
    std::vector<int> ids;
};

// A screen a step's target opens.
inline constexpr int kTargetScreen = 61901;

class GuideAnimTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The managers are singletons that can carry state over from an earlier test in the same
        // process, so they are cleared before anything here registers with them.
        resetState();
        framework::registerWidgetClasses(app->classes());
        com::varn::tutorial::registerTutorialClasses(app->classes());
        com::oru::ai::registerActorClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        store = com::oru::manager::StaticVersionStore::builtin();
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        com::varn::data::cache::CacheHooks::store.install(&prefs);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        std::string error;
        // A fatal assertion ends SetUp at once; the test body is then skipped, but TearDown still
        // runs.
        ASSERT_TRUE(fonts.open(&error)) << error;
        app->app().setScreenSize(960, 640);
        app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
        ui = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        world = std::make_unique<platform::world::WorldView>(app->scene());
        // Adds the world's drawing as a pass of the UI, so figures and widgets reach the same draw
        // list. The lambda reads `world` at each call, which is why TearDown drops the UI before
        // the world view.
        ui->addScenePass([this](platform::render::DrawList& list) { world->fill(list); });
        app->useUi(*ui);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        auto& screens = com::oru::data::ScenePrefabManager::Instance();
        ASSERT_TRUE(screens.LoadBuiltIn());
        // The rows are copied, extended and set back after LoadBuiltIn, because the extra row
        // joins what that call loaded. The second value of the new row is its level.
        auto rows = screens.rows();
        rows.push_back(makeRow({kTargetScreen, 3}));
        screens.setRows(std::move(rows));
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
        com::oru::manager::TempleteManager::Instance().reset();
        com::oru::manager::ModelManager::Instance().shadowObj.reset();
        figureRows.emplace(&tutorialFigureItem);
        com::oru::manager::ResMgr::CacheRootActived = &app->scene().createRoot("CacheRootActived");
        guide::GuideManager::instance().registHandle(&completed);
    }
    void TearDown() override {
        // The engine was given the address of a fixture member, so the listener is withdrawn
        // before resetState replaces the engine instance.
        guide::GuideManager::instance().unregistHandle(&completed);
        figureRows.reset();
        ui.reset();
        world.reset();
        // The UI and the world view were built on the app and its scene, so both must be gone
        // before the app is destroyed.
        app.reset();
        com::oru::manager::ResMgr::reset();
        com::oru::manager::ModelManager::Instance().shadowObj.reset();
        com::oru::manager::TempleteManager::Instance().reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        com::varn::data::cache::CacheHooks::store.reset();
        resetState();
        FrameworkTest::TearDown();
    }
    static void resetState() {
        guide::GuideManager::resetInstance();
        com::varn::data::cache::general::GeneralManager::resetInstance();
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::data::cache::GameCache::Reset();
        com::oru::data::ConstDict::Instance().reset();
    }

    // A step of that kind; saved steps report their progress on the wire.
    static std::shared_ptr<guide::GuideItem> step(std::uint8_t type, int id, const std::string& uid = "") {
        auto item = std::make_shared<guide::GuideItem>();
        item->Type = type;
        item->Id = id;
        // The operation id is derived from the step id: step(30, 301) gets 9301, the number a
        // button's hook has to return to be found for that step.
        item->OperationId = 9000 + id;
        item->Uid = uid;
        item->IsSave = 1;
        return item;
    }
    // The step's screen, opened by the scene manager as the engine opens it, and its first frame.
    template <class View>
    View* openStep(const std::shared_ptr<guide::GuideItem>& item, int screenId, bool tableForm = false) {
        // The flag picks the overload that also takes a string and a bool; both forms are expected
        // to end with the same screen open.
        if (tableForm)
            sm->activeGuideView(item, nullptr, "", false);
        else
            sm->activeGuideView(item, nullptr);
        auto* view = sm->getSceneViewer<View>(screenId);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing view is only
        // recorded here and comes back as null. Callers check it before using it.
        EXPECT_NE(view, nullptr) << screenId;
        app->stepFrames(2);
        return view;
    }
    bool isOpen(int id) const { return sm->getSceneViewer(id) != nullptr; }
    platform::Node* uiNode(const std::string& path) { return app->node("Manager/UI Root/" + path); }
    std::string labelText(const std::string& path) {
        platform::Node* n = uiNode(path);
        auto* label = n ? n->getComponent<platform::ui::Label>() : nullptr;
        // The marker keeps a missing node or label apart from a label whose text is empty.
        return label ? label->text : "<none>";
    }
    bool shown(const std::string& path) {
        platform::Node* n = uiNode(path);
        // A node under an inactive parent counts as hidden, and so does a node that does not
        // exist.
        return n && n->activeInHierarchy();
    }
    // The progress reports sent since the last call: step id by step id.
    std::vector<int> savedSteps() {
        std::vector<int> ids;
        // Only requests with id 48 are kept. A report without an id field appears as -1, so it
        // spoils the comparison instead of vanishing.
        for (const auto& r : drainRequests(queue))
            if (r.id == 48) ids.push_back(r.fields.value("id", -1));
        return ids;
    }

    SceneManager* sm = nullptr;
    com::varn::io::QueueCache queue;
    com::oru::manager::StaticVersionStore store;
    platform::store::MemoryKeyValueStore prefs;
    platform::render::FontLibrary fonts;
    platform::render::RecordingRenderer recorder;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    std::unique_ptr<platform::world::WorldView> world;
    std::optional<ResRows> figureRows;
    CompletedSteps completed;
};

}  // namespace tk::test
