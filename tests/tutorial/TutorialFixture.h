#pragma once
// The tutorial's screens over the framework's test app: the built-in screen and component
// tables, the real guide engine on a step table of the test's own, the first generals of the
// opening sequence, a headless UI that taps nodes by path, and the requests read back as the
// server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/tween/TweenClasses.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISystem.h"
#include "support/SentRequests.h"
#include "tutorial/GuideSceneViewScript.h"
#include "tutorial/TutorialClasses.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::guide::GuideItem;
using com::varn::manager::guide::GuideManager;
using com::varn::tutorial::GuideSceneViewScript;

// The dialog queue as the guide screen holds it back and lets it go.
class HeldDialogs : public com::varn::manager::DialogQueueLink {
public:
    void setLoadingType(int) override {}
    void setSkipDialog(bool skip) override { held.push_back(skip); }
    bool callbackByLoaded() const override { return false; }
    void pop() override { ++pops; }
    void popNotice() override {}
    void clear() override {}
    void openMessage(const std::string&) override {}
    std::vector<bool> held;
    int pops = 0;
};

// The opening sequence's generals: 11 and 12, of which the player chose 12.
constexpr const char* kSixSecond = R"({"guideIdLast": 900, "generals": [
  {"generalId": 11, "generalName": "关羽", "generalIcon": "1101", "generalImage": "1102"},
  {"generalId": 12, "generalName": "赵云", "generalIcon": "1201", "generalImage": "1202"}]})";

// One line of the step table: id, function, -, quest state, type, level, vip, quest, general,
// pre-step, pre-operation, message, icon, position, finish id, target, -, save, general state, delay.
inline std::string stepLine(int id, int type, int preId, const std::string& message, int icon = 0, int postion = 4,
                            int finish = 0, int isSave = 0, int delay = 0, int function = 0) {
    return std::to_string(id) + "," + std::to_string(function) + ",0,0," + std::to_string(type) + ",0,0,0,0," +
           std::to_string(preId) + ",0," + message + "," + std::to_string(icon) + "," + std::to_string(postion) + "," +
           std::to_string(finish) + ",0,0," + std::to_string(isSave) + ",0," + std::to_string(delay);
}

class TutorialTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        platform::tween::registerTweenClasses(app->classes());
        com::varn::tutorial::registerTutorialClasses(app->classes());
        resetState();
        versions = com::oru::manager::StaticVersionStore::builtin();
        versions.add({"SixSecond", "json/SixSecond.json", "json/SixSecond"});
        app->writeAsset("json/SixSecond.json", kSixSecond);
        com::oru::manager::DataSources::Instance().install(app->app(), &versions);
        com::varn::data::cache::CacheHooks::store.install(&store);
        store.setInt(GameCache::PLAYER_PREFS_GENERAL_ID, 12);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        SceneManager::dialogQueueSeam.install(dialogs);
        GuideManager::instance().setTextSource([this] { return std::optional<std::string>(table); });
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, glyphs(), atlases);
        app->useUi(*ui);
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
        PlayerManager::instance().SetProperty(Property::userName, std::string("刘禅"));
        PlayerManager::instance().setIcon(1001);
    }
    void TearDown() override {
        SceneManager::dialogQueueSeam.reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        com::varn::data::cache::CacheHooks::store.reset();
        ui.reset();
        app.reset();
        resetState();
        com::oru::manager::DataSources::Instance().reset();
        FrameworkTest::TearDown();
    }
    static void resetState() {
        GuideManager::resetInstance();
        PlayerManager::resetInstance();
        com::varn::data::cache::general::GeneralManager::resetInstance();
        GameCache::Reset();
        com::oru::data::ConstDict::Instance().reset();
    }

    virtual const platform::render::GlyphMeasurer& glyphs() { return measurer; }

    // The game entry with no progress saved: the engine loads the table and resumes its first step.
    void enterGame(const std::vector<std::string>& lines) {
        table.clear();
        for (const auto& l : lines) table += l + "\n";
        GuideManager& engine = GuideManager::instance();
        engine.init();
        engine.initFunctionState(0);
        engine.loginSetPreId(0);
        app->stepFrames(2);
    }

    GuideSceneViewScript* guideScreen() const { return sm->getSceneViewer<GuideSceneViewScript>(screens::kGuideScene); }
    // The text a label under the UI root shows, or "(none)" when the node is missing or hidden.
    std::string shown(const std::string& path) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        if (!n || !n->activeInHierarchy()) return "(none)";
        auto* label = n->getComponent<platform::ui::Label>();
        return label ? label->text : "(no label)";
    }
    bool visible(const std::string& path) {
        platform::Node* n = app->node("Manager/UI Root/" + path);
        return n && n->activeInHierarchy();
    }
    void tap(const std::string& path) {
        ASSERT_EQ(app->tap("UI Root/" + path), "") << path;
        app->advance(0.6);
    }
    std::vector<SentRequest> sent() { return drainRequests(queue); }

    std::string table;
    std::shared_ptr<HeldDialogs> dialogs = std::make_shared<HeldDialogs>();
    com::oru::manager::StaticVersionStore versions;
    platform::store::MemoryKeyValueStore store;
    com::varn::io::QueueCache queue;
    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    SceneManager* sm = nullptr;
};

}  // namespace tk::test
