// The tutorial in the real client: the composition root's wiring, the real dispatcher handing
// the enter-game record and the server's feature states (135, 136) to the engine, and the
// hooks on the main HUD's feature buttons showing, hiding, greying and highlighting them. A
// returning player's HUD is a golden picture; the saved step id resumes the step after it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/CompositionRoot.h"
#include "battle/view/result/FightResultHooks.h"
#include "battle/view/screen/FightView.h"
#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "dispatch/ResponseParser.h"
#include "framework/SceneManager.h"
#include "framework/dialog/DialogManager.h"
#include "framework/guide/GuideManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "game/FunctionManager.h"
#include "game/FunctionNotify.h"
#include "net/QueueCache.h"
#include "net/RequestWrapper.h"
#include "platform/lang/Json.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "protocol/account/Session.h"
#include "protocol/items/Hint.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/sdk/SDKInfo.h"
#include "support/Golden.h"
#include "support/SentRequests.h"
#include "support/TestApp.h"
#include "testserver/TestServer.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::manager::SceneManager;
using com::varn::manager::guide::FunctionNotify;
using com::varn::manager::guide::GuideManager;
using platform::lang::Json;

constexpr const char* kHud = "Manager/UI Root/ConquerMap/MainUI/";

// The demo's enter-game record with another saved step id.
std::shared_ptr<com::varn::messages::EnterGameResponse> enterGame(int oprationId) {
    std::ifstream in(TK_DEMO_SCRIPT);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto json = platform::lang::parseJson(text);
    EXPECT_TRUE(json);
    auto response = std::make_shared<com::varn::messages::EnterGameResponse>();
    testserver::Script script;
    std::string error;
    if (!json || !testserver::parseScript(*json, script, &error)) {
        ADD_FAILURE() << error;
        return response;
    }
    // The fields as the demo server sends them: the script's starting values in place.
    for (const auto& rule : script.rules)
        if (rule.on == 6 && !rule.frames.empty() && !rule.frames[0].responses.empty() &&
            rule.frames[0].responses[0].className == "com.varn.messages.EnterGameResponse") {
            Json fields = testserver::withValues(rule.frames[0], script.values).responses[0].fields;
            fields["opration_id"] = oprationId;
            response->fromJson(fields);
        }
    return response;
}

std::shared_ptr<com::varn::messages::IconResponse> icon(int state, int functionId) {
    auto r = std::make_shared<com::varn::messages::IconResponse>();
    r->setState(static_cast<std::int8_t>(state));
    r->setOperation_id(functionId);
    return r;
}

class TutorialClient : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        app = std::make_unique<TestApp>();
        root = std::make_unique<app::CompositionRoot>(app->app());
        manager = SceneManager::Instance();
        ASSERT_NE(manager, nullptr);
        root->managerAwake(*manager);
        // What the update screen does once its sync is through: the tables and the resources.
        manager->PrepareData();
        app->stepFrames(2);
    }
    void TearDown() override {
        root.reset();
        app.reset();
        reset();
    }
    static void reset() {
        com::varn::manager::dialog::DialogManager::reset();
        com::varn::io::QueueCache::instance().reset();
        com::oru::data::SDKInfo::resetInstance();
        GuideManager::resetInstance();
        com::varn::data::cache::PlayerManager::resetInstance();
        com::varn::data::function::FunctionManager::resetInstance();
        GameCache::Reset();
    }
    void dispatch(std::int16_t id, std::shared_ptr<protocol::TBase> response) {
        com::varn::io::ResponseParser::queue().enqueueResponse(
            com::varn::io::ResponseWrapper(id, std::move(response)));
        app->advance(0.3);
    }
    // Enters the game with that saved step and waits for the HUD.
    void enter(int oprationId) {
        dispatch(6, enterGame(oprationId));
        for (int i = 0; i < 100 && !app->node(std::string(kHud) + "PlayerPanel/Name"); ++i) app->advance(0.1);
        std::string open;
        for (auto* sv : manager->scenes()) open += std::to_string(sv->SceneId()) + " " + sv->node().path() + "; ";
        ASSERT_NE(app->node(std::string(kHud) + "PlayerPanel/Name"), nullptr) << "the main screen came up: " << open;
        app->advance(0.5);
    }
    platform::Node* hud(const std::string& path) { return app->node(std::string(kHud) + path); }
    FunctionNotify* hookOf(const std::string& path) {
        platform::Node* n = hud(path);
        return n ? n->getComponent<FunctionNotify>() : nullptr;
    }
    // The progress reports among the requests sent since the last call.
    std::vector<nlohmann::json> saves() {
        std::vector<nlohmann::json> out;
        for (const auto& r : drainRequests(com::varn::io::QueueCache::instance()))
            if (r.id == 48) out.push_back(r.fields);
        return out;
    }

    std::unique_ptr<TestApp> app;
    std::unique_ptr<app::CompositionRoot> root;
    SceneManager* manager = nullptr;
};

// Top1 is the sign-in, Bottom0 the generals, Bottom2 the bag, Right1 the hero dungeon, Left1
// the forge (rows of the built-in function table).
TEST_F(TutorialClient, ServerStatesShowHideAndGreyTheHudsButtons) {
    enter(219);
    for (const char* b : {"Top/Top1", "Bottom/Bottom0", "Bottom/Bottom2", "Right/Right1", "Left/Left1"}) {
        FunctionNotify* h = hookOf(b);
        ASSERT_NE(h, nullptr) << b;
        EXPECT_TRUE(h->Registed()) << b;
        EXPECT_EQ(h->State(), 2) << b << ": a finished tutorial leaves every feature enabled";
    }
    auto list = std::make_shared<com::varn::messages::IconListResponse>();
    list->setIconList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::IconResponse>>>(
        std::vector<std::shared_ptr<com::varn::messages::IconResponse>>{icon(0, 60045), icon(1, 60007), icon(0, 60022)}));
    dispatch(135, list);
    dispatch(136, icon(2, 60022));
    dispatch(136, icon(3, 60015));
    EXPECT_FALSE(hud("Top/Top1")->activeSelf()) << "hidden";
    ASSERT_TRUE(hud("Bottom/Bottom2")->activeSelf());
    EXPECT_FALSE(hud("Bottom/Bottom2")->getComponent<com::varn::manager::UIButtonEventScript>()->enabled()) << "greyed";
    EXPECT_TRUE(hud("Right/Right1")->activeSelf()) << "shown again";
    EXPECT_TRUE(manager->hightLights() && manager->hightLights()->contains(60015)) << "highlighted";
    EXPECT_EQ(GuideManager::instance().getFunctionState(60007), 1);
    EXPECT_TRUE(saves().empty()) << "a finished tutorial saves nothing";
}

TEST_F(TutorialClient, ReturningPlayersHudWithServerStates) {
    platform::render::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.open(&error)) << error;
    app->app().setScreenSize(960, 640);
    app->app().setClearColor({0.1f, 0.1f, 0.1f, 1});
    platform::render::RecordingRenderer recorder;
    platform::render::AtlasLibrary atlases;
    platform::ui::UISystem system(app->app(), recorder, fonts, atlases);
    manager->root->manualHeight = 640;
    enter(219);
    auto list = std::make_shared<com::varn::messages::IconListResponse>();
    list->setIconList(std::make_shared<std::vector<std::shared_ptr<com::varn::messages::IconResponse>>>(
        std::vector<std::shared_ptr<com::varn::messages::IconResponse>>{icon(0, 60045), icon(1, 60007)}));
    dispatch(135, list);
    dispatch(136, icon(3, 60015));
    // Only the main screen: the update screen that the manager opened first goes, and the
    // loading overlay that waits for the rest of the login answers.
    manager->RemoveScene(screens::kSync);
    manager->DeleteLoading();
    app->advance(1.0);
    std::string open;
    for (auto* sv : manager->scenes()) open += std::to_string(sv->SceneId()) + " ";
    EXPECT_EQ(open, "50110 ");
    EXPECT_EQ(compareWithGolden(app->app(), std::filesystem::path(TK_TUTORIAL_GOLDEN_DIR) / "returning_hud.png"), "");
}

TEST_F(TutorialClient, TheSavedStepResumesTheStepAfterItAcrossARestart) {
    // Saved when the hero dungeon was enabled (154): entering again resumes its pointer (156);
    // the features the tutorial opens later are still hidden, the earlier ones enabled.
    enter(154);
    FunctionNotify* dungeon = hookOf("Right/Right1");
    ASSERT_NE(dungeon, nullptr);
    ASSERT_TRUE(dungeon->guideItem());
    EXPECT_EQ(dungeon->guideItem()->Id, 156);
    EXPECT_NE(dungeon->notifyGameObject(), nullptr) << "the arrow";
    EXPECT_TRUE(hud("Bottom/Bottom0")->activeSelf()) << "the generals";
    for (const char* later : {"Bottom/Bottom2", "Left/Left1", "Right/Right0", "Top/Top1"})
        EXPECT_FALSE(hud(later)->activeSelf()) << later;
    EXPECT_TRUE(saves().empty());
}

TEST_F(TutorialClient, AVipStepActsAtEntryAndItsPointerIsPressedOnTheHud) {
    // Saved at the hero dungeon's pointer (192): the next step needs VIP 1, which the player has
    // (3), so it is active at once; its dialog done and the way back from the dungeon taken, the
    // sign-in is highlighted (saved) and its pointer is on the button.
    enter(192);
    auto& engine = GuideManager::instance();
    ASSERT_EQ(engine.actives().size(), 1u);
    EXPECT_EQ(engine.actives()[0]->Id, 194);
    engine.handleGuide(194);
    EXPECT_TRUE(saves().empty());
    engine.handleGuide(196);
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{{{"type", 2}, {"opration_id", 60045}, {"id", 198}}}));
    FunctionNotify* signIn = hookOf("Top/Top1");
    ASSERT_NE(signIn, nullptr);
    ASSERT_TRUE(signIn->guideItem());
    EXPECT_EQ(signIn->guideItem()->Id, 218);
    EXPECT_NE(signIn->notifyGameObject(), nullptr) << "the arrow";
    EXPECT_TRUE(manager->hightLights() && manager->hightLights()->contains(60045));
    // The player presses it: the last step enables the sign-in and saves the end of the road.
    hud("Top/Top1")->getComponent<com::varn::manager::UIButtonEventScript>()->notifyMessage();
    app->advance(0.3);
    EXPECT_EQ(saves(), (std::vector<nlohmann::json>{{{"type", 2}, {"opration_id", 60045}, {"id", 219}}}));
    EXPECT_EQ(signIn->State(), 2);
    EXPECT_EQ(signIn->notifyGameObject(), nullptr);
    EXPECT_EQ(GameCache::lastestGuideId, 218) << "the manager heard of the handled step";
}

TEST_F(TutorialClient, TheSeamsReachTheEngine) {
    enter(0);
    auto& engine = GuideManager::instance();
    EXPECT_FALSE(engine.IsDebug());
    ASSERT_EQ(engine.actives().size(), 1u) << "a new player starts with the opening";
    EXPECT_EQ(engine.actives()[0]->Type, 20);
    auto step = [&engine](int id) {
        for (const auto& s : engine.items())
            if (s->Id == id) return s;
        return std::shared_ptr<com::varn::manager::guide::GuideItem>();
    };
    using com::varn::manager::guide::Condition;
    // The enter-game record's level (18) and VIP level (3) reached the waiting steps.
    EXPECT_TRUE(step(186)->condition.GetActive(Condition::CI_LEVEL));
    EXPECT_TRUE(step(194)->condition.GetActive(Condition::CI_VIP));
    // The fight screens' outcomes and the quest cache's states reach their requirements.
    com::oru::ai::FightView::guide->setGeneralId(2, 1);
    EXPECT_TRUE(step(160)->condition.GetActive(Condition::CI_GENERAL_PASS));
    com::varn::data::cache::CacheHooks::guide->setTask(100, 2);
    EXPECT_TRUE(step(176)->condition.GetActive(Condition::CI_TASK_STATE));
    EXPECT_TRUE(com::oru::ai::FightResultHooks::guide->activeGuideFromOutside(30030, nullptr, "OnShowResult"));
    EXPECT_FALSE(com::oru::ai::FightResultHooks::guide->activeGuideFromOutside(12345, nullptr, "OnShowResult"));
    // A level and a VIP level the server raises in the game reach the engine through the player
    // cache: here they show the generals' button (hidden before the tutorial), then hide it.
    EXPECT_FALSE(hud("Bottom/Bottom0")->activeSelf());
    engine.loadOperation("900,60012,0,0,2,0,5,0,0,0,0,,0,0,0,0,0,0,0,0\n901,60012,0,0,0,25,0,0,0,0,0,,0,0,0,0,0,0,0,0");
    using com::varn::data::cache::Property;
    using com::varn::data::cache::PropertyValue;
    auto& players = com::varn::data::cache::PlayerManager::instance();
    players.SetProperty(Property::vipLvl, PropertyValue(std::int32_t{5}));
    EXPECT_TRUE(hud("Bottom/Bottom0")->activeSelf());
    players.SetProperty(Property::playerLevel, PropertyValue(std::int32_t{25}));
    EXPECT_FALSE(hud("Bottom/Bottom0")->activeSelf());
}

}  // namespace
}  // namespace tk::test
