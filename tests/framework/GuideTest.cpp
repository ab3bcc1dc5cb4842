// The tutorial side of the manager: step screens by kind, highlights kept by id and closed by
// time, the advance-notice row and its banner.

#include <memory>
#include <string>
#include <vector>

#include "data/cache/CacheHooks.h"
#include "data/cache/GameCache.h"
#include "data/cache/PlayerManager.h"
#include "data/tables/TellInAdvanceManger.h"
#include "framework/FrameworkFixture.h"
#include "framework/targets/GuideTargets.h"
#include "net/QueueCache.h"
#include "net/RequestFactory.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Sprite.h"
#include "protocol/Codec.h"
#include "protocol/data/ConfigTables.h"
#include "protocol/items/GuideOperation.h"
#include "testserver/TestServer.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::data::cache::PlayerManager;
using com::varn::data::cache::Property;
using com::varn::manager::guide::GuideItem;
namespace guide = com::varn::manager::guide;
namespace targets = com::varn::manager::targets;

// One screen class for every step screen: it records what it was given.
class StepScreen : public FixtureScreen, public targets::IGuideMovieView, public targets::ISixSecView,
                   public targets::IGuideMoneyView, public targets::IGuideBoxView, public targets::IGuideCityView,
                   public targets::IGuideIconView, public targets::IGuideSceneView {
    TK_MESSAGES(StepScreen, FixtureScreen) {}

    static inline std::vector<std::string>* log = nullptr;
    void setGuideItem(std::shared_ptr<GuideItem> item) override {
        note("step " + std::to_string(item->Id));
    }
    void setOnBackEventReceiver(platform::Node* r) override { note(std::string("back ") + (r ? r->name() : "none")); }
    void setFunctionName(const std::string& name) override { note("function " + name); }
    void setIsOut(bool isOut) override { note(isOut ? "out" : "in"); }

private:
    void note(const std::string& what) {
        if (log) log->push_back(std::to_string(SceneId()) + " " + what);
    }
};

// The advance-notice banner of the main screen's HUD.
class Banner : public platform::Component, public targets::ITellInAdvanceView {
    TK_MESSAGES(Banner, platform::Component) {}

    static inline std::vector<std::string>* log = nullptr;
    void HideSlef() override {
        if (log) log->push_back("hide");
    }
    void Response(std::shared_ptr<com::oru::data::TellInAdvanceItem> row) override {
        if (log) log->push_back("show " + std::to_string(row->ItemID()));
    }
};

class GuideViews : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        StepScreen::log = &steps;
        Banner::log = &steps;
        app->classes().add<StepScreen>("StepScreen");
        app->classes().add<Banner>("Banner");
        app->writeAsset("templates/test/StepScreen.json", R"({"name": "StepScreen", "components": [{"class": "StepScreen"}]})");
        app->writeAsset("templates/test/MainScreen.json",
                        R"({"name": "Main", "components": [{"class": "FixtureScreen"}],
                            "children": [{"name": "Hud", "children": [{"name": "Tell", "components": [{"class": "Banner"}]}]}]})");
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        std::vector<std::shared_ptr<ScenePrefabItem>> rows;
        for (int id : {50003, 59004, 50125, 60302, 60303, 60304, 60306}) rows.push_back(makeRow({id, 3}, "test/StepScreen"));
        for (int id : {50101, 50113, 60029}) rows.push_back(makeRow({id, id == 50101 ? 1 : 2}));
        rows.push_back(makeRow({50110, 0, true}, "test/MainScreen"));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        auto& components = com::oru::data::ComponentPrefabManager::Instance();
        ASSERT_TRUE(components.LoadBuiltIn()) << components.lastError();
        com::varn::io::RequestFactory::requestQueue.install(&queue);
        receiver = &app->scene().createRoot("Receiver");
    }
    void TearDown() override {
        com::varn::io::RequestFactory::requestQueue.reset();
        StepScreen::log = nullptr;
        Banner::log = nullptr;
        PlayerManager::resetInstance();
        GameCache::lastestGuideId = 0;
        GameCache::CacheTellInAdvanceId = 0;
        com::oru::manager::TellInAdvanceManger::Instance().reset();
        FrameworkTest::TearDown();
    }
    std::vector<std::int16_t> sentIds() {
        std::vector<std::int16_t> out;
        while (auto frame = queue.encode()) {
            auto parsed = testserver::parseRequestFrame(*frame, "", nullptr);
            if (!parsed) continue;
            for (const auto& m : parsed->messages) {
                out.push_back(m.id);
                lastBody = m.body;
            }
        }
        return out;
    }
    static std::shared_ptr<GuideItem> step(std::uint8_t type, int id = 7) {
        auto item = std::make_shared<GuideItem>();
        item->Type = type;
        item->Id = id;
        return item;
    }
    std::vector<int> open() const {
        std::vector<int> ids;
        for (auto* s : sm->scenes())
            if (s->node().activeSelf()) ids.push_back(s->SceneId());
        return ids;
    }

    SceneManager* sm = nullptr;
    com::varn::io::QueueCache queue;
    std::vector<std::uint8_t> lastBody;
    std::vector<std::string> steps;
    platform::Node* receiver = nullptr;
};

TEST_F(GuideViews, StepKindsOpenTheirScreensInBothForms) {
    struct Case {
        std::uint8_t type;
        bool tableForm;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {9, false, {}},
        {9, true, {"59004 step 7"}},
        {21, false, {}},
        {22, true, {}},
        {25, false, {"60302 step 7"}},
        {26, true, {"60303 step 7"}},
        {27, false, {"60304 step 7"}},
        {30, true, {"60306 step 7"}},
        {3, false, {"50003 back Receiver", "50003 step 7"}},
        {3, true, {"50003 back Receiver", "50003 function OnGuide", "50003 out", "50003 step 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.tableForm ? " table" : " feature"));
        steps.clear();
        sm->ClearAllScene();
        app->step();
        if (c.tableForm)
            sm->activeGuideView(step(c.type), receiver, "OnGuide", true);
        else
            sm->activeGuideView(step(c.type), receiver);
        EXPECT_EQ(steps, c.expected);
    }
    // The table form sets only what it was given.
    steps.clear();
    sm->activeGuideView(step(4), nullptr, "", false);
    EXPECT_EQ(steps, (std::vector<std::string>{"50003 in", "50003 step 7"}));
}

TEST_F(GuideViews, ReportStepClosesTheScreenAndSendsTheGuideOperation) {
    sm->loadScene(60029);
    app->step();
    sm->activeGuideView(step(10), nullptr, "", false);
    app->step();
    EXPECT_EQ(sm->getSceneViewer(60029), nullptr);
    EXPECT_EQ(sentIds(), std::vector<std::int16_t>{48});
    auto got = protocol::decode("com.varn.messages.OprationRequest", lastBody);
    ASSERT_TRUE(got) << got.error;
    EXPECT_EQ(got.value->toJson(), nlohmann::json::parse(R"({"type":2,"opration_id":0,"id":200})"));
    // The feature form does the same.
    sm->activeGuideView(step(10), nullptr);
    EXPECT_EQ(sentIds(), std::vector<std::int16_t>{48});
}

TEST_F(GuideViews, FirstGeneralStepFromAFeatureAlsoClosesTheLoginScreen) {
    for (bool tableForm : {false, true}) {
        SCOPED_TRACE(tableForm ? "table" : "feature");
        sm->ClearAllScene();
        app->step();
        sm->loadScene(50101);
        sm->loadScene(50113);
        app->step();
        if (tableForm)
            sm->activeGuideView(step(20), nullptr, "", false);
        else
            sm->activeGuideView(step(20), nullptr);
        app->step();
        EXPECT_NE(sm->getSceneViewer(50125), nullptr);
        EXPECT_EQ(sm->getSceneViewer(50113), nullptr);
        EXPECT_EQ(sm->getSceneViewer(50101) != nullptr, tableForm);
    }
}

TEST_F(GuideViews, StepWhoseScreenDoesNotOpenIsDropped) {
    com::oru::data::ScenePrefabManager::Instance().setRows({makeRow({50110, 0, true}, "test/MainScreen")});
    sm->activeGuideView(step(25), receiver);
    sm->activeGuideView(step(3), receiver, "x", true);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(open().empty());
}

// A target of 80 x 40 UI units with a collider of 100 x 50.
platform::Node& makeTarget(platform::Node& parent) {
    auto& t = parent.createChild("Target");
    auto& child = t.createChild("Icon");
    child.setLocalScale({80, 40, 1});
    child.addComponent<platform::ui::Sprite>();
    auto& c = t.addComponent<platform::ui::BoxCollider>();
    c.size = {100, 50, 0};
    return t;
}

TEST_F(GuideViews, HighLightTypesPickTheirTemplatesAndFitTheTarget) {
    // Box lights start a corner apart around the measured size; circle points sit half its width
    // to each side.
    struct Case {
        int type;
        int bounds;
        const char* name;  // the copy's name, or null when none is made
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {0, 0, "HightLight1", 50, 25},
        {1, 1, "HightLight2", 40, 20},
        {2, 1, "HightLightCircle3", 40, 0},
        {3, 0, "HightLightCircleSmall4", 50, 0},
        {4, 0, nullptr, 0, 0},
    };
    platform::Node& root = sm->root->node();
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        platform::Node& t = makeTarget(root);
        sm->createHighLight(++id, &t, c.type, c.bounds, 0);
        platform::Node* light = t.findChild(c.name ? c.name : "");
        if (!c.name) {
            EXPECT_EQ(t.children().size(), 1u);
            continue;
        }
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->localScale(), (platform::Vec3{1, 1, 1}));
        EXPECT_TRUE(sm->hightLights()->contains(id));
        const float a = c.halfWidth, b = c.halfHeight;
        if (auto* box = light->getComponent<guide::GuideHightLight>()) {
            ASSERT_EQ(box->loops.size(), 4u);
            const std::vector<platform::Vec3> corners{{a, b, -1}, {a, -b, -1}, {-a, -b, -1}, {-a, b, -1}};
            for (std::size_t i = 0; i < 4; ++i) {
                const std::vector<platform::Vec3> lap{corners[i], corners[(i + 1) % 4], corners[(i + 2) % 4],
                                                      corners[(i + 3) % 4]};
                EXPECT_EQ(box->loops[i]->positions, lap) << i;
                EXPECT_FLOAT_EQ(box->loops[i]->duration, 0.4f);
            }
            // The frame the lights run on lies along the target's edges: top, right, bottom, left.
            ASSERT_EQ(box->edges.size(), 4u);
            const float w = box->edgeWidth;
            const platform::Vec3 places[] = {{0, b, -1}, {a, 0, -1}, {0, -b, -1}, {-a, 0, -1}};
            const platform::Vec3 sizes[] = {{2 * a + w, w, 1}, {w, 2 * b + w, 1}, {2 * a + w, w, 1}, {w, 2 * b + w, 1}};
            for (std::size_t k = 0; k < 4; ++k) {
                ASSERT_NE(box->edges[k].get(), nullptr) << k;
                EXPECT_EQ(box->edges[k]->localPosition(), places[k]) << k;
                EXPECT_EQ(box->edges[k]->localScale(), sizes[k]) << k;
            }
            continue;
        }
        auto* circle = light->getComponent<guide::GuideHightLightCircle>();
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(light->findChild("Point0")->localPosition(), (platform::Vec3{a, 0, -1}));
        EXPECT_EQ(light->findChild("Point1")->localPosition(), (platform::Vec3{-a, 0, -1}));
    }
}

TEST_F(GuideViews, BoxLightsRunAnEdgeAndCircleTurnsHalfATurnPerDuration) {
    platform::Node& root = sm->root->node();
    platform::Node& wide = root.createChild("Wide");
    wide.addComponent<platform::ui::BoxCollider>().size = {200, 80, 0};
    sm->createHighLight(1, &wide, 0, 0, 0);
    auto* box = wide.findChild("HightLight1")->getComponent<guide::GuideHightLight>();
    ASSERT_NE(box, nullptr);
    app->step(0.0);
    // Light 0 leaves (100, 40) for (100, -40): 0.4 s an edge, 1.6 s a lap.
    platform::Node& light0 = box->loops[0]->node();
    EXPECT_EQ(light0.localPosition(), (platform::Vec3{100, 40, -1}));
    app->advance(0.2, 0.05);
    EXPECT_NEAR(light0.localPosition().x, 100, 0.01);
    EXPECT_NEAR(light0.localPosition().y, 0, 4);
    app->advance(0.2, 0.05);
    EXPECT_NEAR(light0.localPosition().y, -40, 4);
    app->advance(1.2, 0.05);
    EXPECT_NEAR(light0.localPosition().x, 100, 8);
    EXPECT_NEAR(light0.localPosition().y, 40, 8);

    platform::Node& round = root.createChild("Round");
    round.addComponent<platform::ui::BoxCollider>().size = {120, 120, 0};
    sm->createHighLight(2, &round, 2, 0, 0);
    platform::Node* circle = round.findChild("HightLightCircle2");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->findChild("Point0")->localPosition(), (platform::Vec3{60, 0, -1}));
    std::vector<float> turns;
    app->advance(0.1, 0.05);
    for (int i = 0; i < 6; ++i) {
        turns.push_back(circle->localEulerAngles().z);
        app->advance(0.2, 0.05);
    }
    // 0 to 180, 180 to 360, then 0 to 180 again.
    const std::vector<float> expected{45, 135, 225, 315, 45, 135};
    for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], expected[i], 25) << i;
}

TEST_F(GuideViews, TimedHighLightClosesItselfAndEmptiesTheMap) {
    platform::Node& t = makeTarget(sm->root->node());
    sm->createHighLight(5, &t, 3, 0, 2.0f);
    ASSERT_NE(t.findChild("HightLightCircleSmall5"), nullptr);
    app->advance(1.9);
    EXPECT_NE(t.findChild("HightLightCircleSmall5"), nullptr);
    app->advance(0.2);
    EXPECT_EQ(t.findChild("HightLightCircleSmall5"), nullptr);
    EXPECT_FALSE(sm->hightLights().has_value());
}

TEST_F(GuideViews, UntimedHighLightIsMadeOnceAndStaysUntilClosedById) {
    platform::Node& t = makeTarget(sm->root->node());
    sm->createHighLight(5, &t, 0, 0, 0);
    sm->createHighLight(5, &t, 0, 0, 0);
    EXPECT_EQ(t.children().size(), 2u);  // the icon and one highlight
    app->advance(30);
    ASSERT_NE(t.findChild("HightLight5"), nullptr);
    SceneManager::closeHightLight(6);  // not open: nothing
    SceneManager::closeHightLight(5);
    app->step();
    EXPECT_EQ(t.findChild("HightLight5"), nullptr);
    EXPECT_TRUE(sm->hightLights()->empty());
}

TEST_F(GuideViews, ColliderOfATargetWithoutOneIsMeasuredAndRemovedAgain) {
    platform::Node& t = sm->root->node().createChild("Plain");
    auto& icon = t.createChild("Icon");
    icon.setLocalScale({30, 20, 1});
    icon.addComponent<platform::ui::Sprite>();
    const auto size = guide::AbstractHightLight::getColliderSize(t);
    EXPECT_EQ(size, (platform::ui::Vec2{30, 20}));
    app->step();
    EXPECT_EQ(t.getComponent<platform::ui::BoxCollider>(), nullptr);
    platform::Node& empty = sm->root->node().createChild("Empty");
    EXPECT_EQ(guide::AbstractHightLight::getColliderSize(empty), (platform::ui::Vec2{}));
    EXPECT_EQ(guide::AbstractHightLight::getBoundSize(empty), (platform::ui::Vec2{}));
}

std::shared_ptr<com::oru::data::TellInAdvanceItem> notice(int id, int level, int dungeon, int guideId, int lastLevel) {
    auto row = std::make_shared<com::oru::data::TellInAdvanceItem>();
    row->setItemID(id);
    row->setLevel(level);
    row->setDungeon(dungeon);
    row->setGuide(guideId);
    row->setLastLevel(lastLevel);
    return row;
}

void player(int level, int dungeon, int guideId) {
    PlayerManager::instance().setPlayerLevel(level);
    PlayerManager::instance().SetProperty(Property::dungeon_general_id, std::int32_t(dungeon));
    GameCache::lastestGuideId = guideId;
}

TEST_F(GuideViews, AdvanceNoticeRowFollowsLevelDungeonAndGuide) {
    com::oru::manager::TellInAdvanceManger::Instance().set_List(
        std::make_shared<std::vector<std::shared_ptr<com::oru::data::TellInAdvanceItem>>>(
            std::vector{notice(1, 5, 1, 1, 0), notice(2, 10, 3, 2, 20)}));
    struct Case {
        int level, dungeon, guideId, expected;  // 0: none
    };
    const Case cases[] = {{12, 2, 5, 1}, {12, 3, 5, 2}, {20, 3, 5, 0}, {10, 0, 5, 0}, {12, 3, 0, 0}, {4, 3, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.dungeon) + "/" + std::to_string(c.guideId));
        player(c.level, c.dungeon, c.guideId);
        auto row = SceneManager::getTellInAdvanceItem();
        EXPECT_EQ(row ? row->ItemID() : 0, c.expected);
    }
    com::oru::manager::TellInAdvanceManger::Instance().reset();
    player(12, 3, 5);
    EXPECT_EQ(SceneManager::getTellInAdvanceItem(), nullptr);
}

TEST_F(GuideViews, BannerGetsEachNewRowOnceAndHidesWhenNoneIsLeft) {
    com::oru::manager::TellInAdvanceManger::Instance().set_List(
        std::make_shared<std::vector<std::shared_ptr<com::oru::data::TellInAdvanceItem>>>(
            std::vector{notice(1, 5, 1, 1, 0), notice(2, 10, 3, 2, 20)}));
    player(12, 2, 5);
    sm->UpdateTellInAdvance();  // no main screen: nothing, and nothing remembered
    EXPECT_EQ(GameCache::CacheTellInAdvanceId, 0);
    sm->loadScene(50110);
    app->step();
    sm->handleGuide(6);
    EXPECT_EQ(GameCache::lastestGuideId, 6);
    sm->handleGuide(7);  // same row: the banner stays as it is
    player(12, 3, 7);
    sm->handleGuide(8);
    player(20, 3, 8);
    sm->UpdateTellInAdvance();
    EXPECT_EQ(steps, (std::vector<std::string>{"show 1", "show 2", "hide"}));
}

}  // namespace
}  // namespace tk::test
