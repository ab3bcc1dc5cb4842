#pragma once
// The framework test app with the main screen's classes, the built-in screen,
// component and text tables, a fixture function table, recording stand-ins for
// the scene manager's actions, the notice widgets and the stores, and the
// requests read back as the server reads them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/view/formation/FormationClasses.h"
#include "commerce/CommerceClasses.h"
#include "data/cache/CDTimeManager.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/cache/TaskManager.h"
#include "data/tables/ConstDict.h"
#include "framework/FrameworkFixture.h"
#include "framework/widgets/WidgetClasses.h"
#include "login/main/ConquerMapViewScript.h"
#include "game/FunctionManager.h"
#include "game/GameClasses.h"
#include "login/main/MainClasses.h"
#include "game/MainHooks.h"
#include "help/HelpClasses.h"
#include "login/main/MainUI.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "social/SocialClasses.h"
#include "support/SentRequests.h"
#include "testserver/TestServer.h"

namespace tk::test {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::data::function::FunctionManager;
using com::varn::manager::mainui::ConquerMapViewScript;
using com::varn::manager::mainui::MainUI;

// Turns each scene action into one short line, such as "load 60701", so that a test can compare
// both the actions and their order with a list of strings.
class RecordingScene : public com::varn::manager::mainui::IMainScene {
public:
    // Keeps a reference to the caller's log, which must therefore outlive this object.
    explicit RecordingScene(std::vector<std::string>& log) : m_log(log) {}
    void loadScene(int id) override { m_log.push_back("load " + std::to_string(id)); }
    void AddLockScene(int id, std::uint8_t style) override {
        // to_string() widens the byte to an integer, so style 0 is logged as the digit 0 and not
        // as a character.
        m_log.push_back("lock " + std::to_string(id) + " " + std::to_string(style));
    }
    void LockFunction() override { m_log.push_back("locked"); }
    void UserCenter(int uiType) override { m_log.push_back("center " + std::to_string(uiType)); }
    // Only the id and type are logged; the node and the remaining numbers are left out, so tests
    // cannot check them here.
    void createHighLight(int id, platform::Node*, int type, int, float) override {
        m_log.push_back("highlight " + std::to_string(id) + " " + std::to_string(type));
    }
    void closeHightLight(int id) override { m_log.push_back("close highlight " + std::to_string(id)); }
    void UpdateTellInAdvance() override { m_log.push_back("tell"); }

private:
    std::vector<std::string>& m_log;
};

// A notice widget that remembers what it was told; it stands in for the tutorial's hook on the
// HUD's template.
class FakeNotify : public platform::Component, public com::varn::manager::mainui::IFunctionNotify {
    TK_MESSAGES(FakeNotify, platform::Component) {}

public:
    // Filled by name from a template through the "receiver" field that SetUp() registers.
    platform::NodeRef receiver;
    int id = 0;
    // SetState() takes an unsigned byte, so -1 can only mean that it was never called.
    int state = -1;
    // The counters only grow; a test sets them to 0 before the step it wants to measure.
    int closes = 0;
    int highlights = 0;
    int highlightType = 0;

    int FunctionId() const override { return id; }
    void setFunctionId(int v) override { id = v; }
    void SetState(std::uint8_t s, float, bool) override { state = s; }
    void CloseHightLight() override { ++closes; }
    void createHightLight() override { ++highlights; }
    void setHightLightType(std::uint8_t t) override { highlightType = t; }
    platform::Node& notifyNode() override { return node(); }
};

// Writes straight to the player singleton, so the value is lost at the next resetState().
inline void set(Property p, com::varn::data::cache::PropertyValue v) {
    PlayerManager::instance().SetProperty(p, std::move(v));
}

using tk::test::SentRequest;

// Every entry type and event the tests use; icons are the event's last three digits.
constexpr const char* kFunctionTable = R"({"function": [
  {"type": 7, "eventId": 70001, "icon": 701, "notify": 7001, "scene": 60701, "description": "left 1"},
  {"type": 7, "eventId": 70002, "icon": 702, "notify": 0, "scene": 60702, "description": "left 2"},
  {"type": 1, "eventId": 90001, "icon": 101, "notify": 1001, "scene": 0, "description": "awards"},
  {"type": 1, "eventId": 60227, "icon": 102, "notify": 0, "scene": 60227, "description": "shop"},
  {"type": 1, "eventId": 90002, "icon": 103, "notify": 1003, "scene": 0, "description": "recharge"},
  {"type": 2, "eventId": 20001, "icon": 201, "notify": 0, "scene": 60201, "description": "bottom 1"},
  {"type": 2, "eventId": 60074, "icon": 202, "notify": 2002, "scene": 60074, "description": "wonderful"},
  {"type": 3, "eventId": 30001, "icon": 301, "notify": 3001, "scene": 60301, "description": "right 1"},
  {"type": 3, "eventId": 90005, "icon": 302, "notify": 3002, "scene": 0, "description": "collect all"},
  {"type": 3, "eventId": 30003, "icon": 303, "notify": 0, "scene": 60303, "description": "right 3"},
  {"type": 3, "eventId": 90201, "icon": 304, "notify": 0, "scene": 0, "description": "world and city"},
  {"type": 10, "eventId": 90001, "icon": 1001, "notify": 0, "scene": 0, "description": "award menu"},
  {"type": 4, "eventId": 60035, "icon": 435, "notify": 0, "scene": 60035, "description": "harem"},
  {"type": 4, "eventId": 40002, "icon": 402, "notify": 0, "scene": 60402, "description": "pool 2"}
]})";

// Each test gets a fresh object with its own table, log and queue, but the caches it works on are
// process-wide singletons, which is why they are reset both before and after a test.
class MainTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        framework::registerWidgetClasses(app->classes());
        com::varn::manager::mainui::registerMainClasses(app->classes());
        // The hint button on the HUD's template.
        com::varn::commerce::registerCommerceClasses(app->classes());
        com::varn::social::registerSocialClasses(app->classes());
        // The advance-notice banner and the tip strip of the conquest map.
        com::varn::help::registerHelpClasses(app->classes());
        // The cities of the map and its attack arrow.
        com::varn::game::registerGameClasses(app->classes());
        com::oru::ai::registerFormationClasses(app->classes());
        // The fake is registered under the name "FunctionNotify", so a template asking for that
        // component gets the recorder.
        app->classes().add<FakeNotify>("FunctionNotify").field("receiver", &FakeNotify::receiver);
        // Has to come before setTextSource(), since it replaces the function manager that holds
        // the source.
        resetState();
        store = com::oru::manager::StaticVersionStore::builtin();
        com::oru::manager::DataSources::Instance().install(app->app(), &store);
        com::varn::manager::mainui::MainHooks::sceneSeam.install(&scene);
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        com::varn::data::cache::CacheHooks::guide.install(&guide);
        // The lambda reads the member when it is called, so a test can assign another table before
        // it opens the HUD.
        FunctionManager::instance().setTextSource([this] { return std::optional<std::string>(table); });
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        ASSERT_TRUE(com::oru::data::ScenePrefabManager::Instance().LoadBuiltIn());
        ASSERT_TRUE(com::oru::data::ComponentPrefabManager::Instance().LoadBuiltIn());
    }
    void TearDown() override {
        // The hooks hold pointers to members of this object and are cleared before those members
        // go. The chat and activity hooks are cleared too, although SetUp() does not install them,
        // so a test that sets one leaves nothing behind.
        com::varn::manager::mainui::MainHooks::sceneSeam.reset();
        com::varn::manager::mainui::MainHooks::chat.reset();
        com::varn::manager::mainui::MainHooks::activites.reset();
        com::varn::io::RequestFactory::requestQueue.reset();
        com::varn::data::cache::CacheHooks::guide.reset();
        // The app is destroyed before the caches are reset, so its nodes go while this test's data
        // is still there.
        app.reset();
        resetState();
        FrameworkTest::TearDown();
    }
    // Static and limited to the singletons: the table, log and queue of the fixture stay as they
    // are. A test that calls it between cases must set the function table's source again.
    static void resetState() {
        PlayerManager::resetInstance();
        com::varn::data::cache::task::TaskManager::resetInstance();
        com::varn::data::cache::CDTimeManager::resetInstance();
        GameCache::Reset();
        FunctionManager::resetInstance();
        com::oru::data::ConstDict::Instance().reset();
    }

    // Opens the conquest map and lets its first frames run; the HUD is its panel.
    MainUI* openMain(int id = 50110) {
        // An EXPECT is used because an ASSERT cannot return from a function with a result; the
        // null is passed on and callers must check it.
        auto* screen = sm->loadScene<ConquerMapViewScript>(id);
        EXPECT_NE(screen, nullptr);
        app->stepFrames(2);
        // Thrown away so that the first sent() in a test holds only requests the test caused.
        sent();  // the map's own opening question
        return screen ? screen->main_() : nullptr;
    }
    // Puts a recording notice on every feature button of the HUD.
    static void addNotices(MainUI& hud) {
        // Buttons that already have a notice are skipped, so a repeated call adds no second one.
        for (auto* row : {&hud.leftButtons, &hud.topButtons, &hud.bottomButtons, &hud.rightButtons})
            for (auto& b : *row)
                if (b && !b->node().getComponent<FakeNotify>()) b->node().addComponent<FakeNotify>();
    }
    // Null both for a missing button and for a button without a notice.
    static FakeNotify* notice(const MainUI::Button& b) { return b ? b->node().getComponent<FakeNotify>() : nullptr; }

    // The requests queued since the last call, decoded.
    std::vector<SentRequest> sent() { return tk::test::drainRequests(queue); }
    // Swapping leaves the log empty; calling it without using the result discards earlier entries.
    std::vector<std::string> takeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    // Records task changes as "id state" and ignores the level updates.
    class RecordingGuide : public com::varn::data::cache::ICacheGuide {
    public:
        void setTask(std::int32_t taskId, std::uint8_t state) override {
            calls.push_back(std::to_string(taskId) + " " + std::to_string(state));
        }
        void setPlayerLevel(std::int16_t) override {}
        void setVipLevel(std::uint8_t) override {}
        std::vector<std::string> calls;
    };

    std::string table = kFunctionTable;
    // Declared before the scene that refers to it, so it is built first and destroyed last.
    std::vector<std::string> log;
    RecordingScene scene{log};
    RecordingGuide guide;
    com::varn::io::QueueCache queue;
    com::oru::manager::StaticVersionStore store;
    // Set by wake() in SetUp() and not owned here; it must not be used once the app has been
    // reset.
    SceneManager* sm = nullptr;
};

}  // namespace tk::test
