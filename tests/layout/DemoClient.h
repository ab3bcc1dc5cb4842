#pragma once
// The real client, headless, drawn on a 960×640 screen with the built-in fonts, after the player
// entered the game as in the demo: every request it sends is answered as the demo server
// answers it (the first matching rule of tools/testserver/demo/demo.json, with its flags and
// values; no login comes first, so the values are those the script starts with).

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CompositionRoot.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "dispatch/ResponseParser.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "framework/guide/GuideManager.h"
#include "game/FunctionManager.h"
#include "net/QueueCache.h"
#include "net/RequestWrapper.h"
#include "platform/lang/Json.h"
#include "platform/render/Atlas.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/Registry.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/sdk/SDKInfo.h"
#include "support/SentRequests.h"
#include "support/TestApp.h"
#include "testserver/TestServer.h"

namespace tk::test::layout {

class DemoClient {
public:
    // Empty once the player is in the game, else why not.
    std::string start() {
        reset();
        std::string error;
        if (!fonts.open(&error)) return error;
        app = std::make_unique<TestApp>();
        root = std::make_unique<app::CompositionRoot>(app->app());
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), recorder, fonts, atlases);
        root->attachUi(*ui);
        app->useUi(*ui);
        manager = com::varn::manager::SceneManager::Instance();
        if (!manager) return "no scene manager";
        root->managerAwake(*manager);
        manager->PrepareData();
        app->scene().find("UI Root")->getComponent<platform::ui::UIRoot>()->manualHeight = 640;
        app->stepFrames(2);
        std::ifstream in(TK_DEMO_SCRIPT);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto json = platform::lang::parseJson(text);
        if (!json || !testserver::parseScript(*json, script, &error)) return "demo script: " + error;
        memory.values = script.values;
        answer(6);
        for (int i = 0; i < 10; ++i) serve();
        return com::varn::data::cache::GameCache::IsInGame() ? "" : "the player did not enter the game";
    }
    void stop() {
        root.reset();
        ui.reset();
        app.reset();
        reset();
    }

    // Answers one request as the demo server does.
    void answer(std::int16_t id, const nlohmann::json& fields = nlohmann::json::object()) {
        const platform::lang::Json asked = platform::lang::Json::parse(fields.dump());
        const testserver::Rule* rule = testserver::ruleFor(script, memory, id, asked);
        if (!rule) return;
        for (const testserver::ScriptFrame& frame : testserver::answerWith(*rule, asked, memory))
            for (const testserver::ScriptResponse& r : frame.responses) {
                if (r.raw) continue;
                auto value = protocol::createStruct(r.className);
                if (!value) continue;
                value->fromJson(nlohmann::json::parse(r.fields.dump()));
                dispatch(r.id, std::move(value));
            }
    }
    void dispatch(std::int16_t id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::ResponseParser::queue().enqueueResponse(
            com::varn::io::ResponseWrapper(id, std::move(response)));
    }
    // One round: the requests sent so far answered, then half a second.
    void serve() {
        for (const SentRequest& r : drainRequests(com::varn::io::QueueCache::instance())) answer(r.id, r.fields);
        app->advance(0.5);
    }

    platform::render::FontLibrary fonts;
    platform::render::RecordingRenderer recorder;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<app::CompositionRoot> root;
    std::unique_ptr<platform::ui::UISystem> ui;
    com::varn::manager::SceneManager* manager = nullptr;
    testserver::Script script;
    testserver::ScriptMemory memory;
    std::set<std::string>& flags = memory.flags;

private:
    static void reset() {
        com::varn::manager::dialog::DialogManager::reset();
        com::varn::io::QueueCache::instance().reset();
        com::oru::data::SDKInfo::resetInstance();
        com::varn::manager::guide::GuideManager::resetInstance();
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::data::function::FunctionManager::resetInstance();
        com::varn::data::cache::GameCache::Reset();
    }
};

// A test over the demo client: started before each case and stopped after it.
template <class Base = ::testing::Test>
class DemoClientTest : public Base {
protected:
    void SetUp() override { ASSERT_EQ(client.start(), ""); }
    void TearDown() override { client.stop(); }
    // The requests of the last steps answered, then time for the screens to settle.
    void settle() {
        for (int i = 0; i < 6; ++i) client.serve();
        client.app->advance(1.5);
    }
    // A screen opened by id and settled; null when it did not open.
    com::varn::manager::SceneViewer* openSettled(int id) {
        client.manager->loadScene(id);
        settle();
        return client.manager->getSceneViewer(id);
    }
    // A cross-server weed-out opponent's profile, opened from his row as the demo opens it (a
    // placed king war bet makes leaving the arena open the cross-server war); null when it did
    // not open.
    com::varn::manager::SceneViewer* openCrossOpponentProfile() {
        client.flags.insert("kingWarBet");
        openSettled(screens::kArenaViewScript);
        for (const char* path : {"UI Root/Arena/BtnBack", "UI Root/CrossServerWar1/BtnApply", "UI Root/CrossServerWar2/Rows/Row1"}) {
            EXPECT_EQ(client.app->tap(path), "") << path;
            settle();
        }
        return client.manager->getSceneViewer(screens::kPlayerViewer);
    }
    DemoClient client;
};

}  // namespace tk::test::layout
