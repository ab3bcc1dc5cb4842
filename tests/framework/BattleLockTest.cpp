// The battle loading overlays (styles 9 and 10) on the real scene manager and lock screen:
// the battle screen is opened behind them, gets its fight record once, and the overlay
// closes; a battle screen that never shows, or is of another kind, does not keep the
// loading screen up. One put up by a fight request's lock row shows the fight that answers
// the request, and a refusal or no answer closes it without a battle.

#include <memory>
#include <string>
#include <vector>

#include "data/cache/GameCache.h"
#include "framework/Color_.h"
#include "framework/FrameworkFixture.h"
#include "framework/LoadingViews.h"
#include "framework/targets/BattleTargets.h"
#include "protocol/data/ConfigTables.h"
#include "protocol/pve/FightRecord.h"
#include "startup/ComponentPrefabManager.h"

namespace tk::test {
namespace {

using com::varn::data::cache::GameCache;
using com::varn::manager::targets::IFightQueueScript;
using com::varn::manager::targets::IFightView;
using com::varn::manager::LoadingFightBase;
using com::varn::manager::LoadingFightJunCheViewer;
using com::varn::manager::LoadingFightViewer;
using com::varn::manager::LoadingFightViewer2;
using com::varn::manager::LoadingViewScript;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::PlayerFightResponse;
using LockSceneItem = com::varn::data::cache::lockscene::LockSceneItem;

constexpr int kBattle = 50106;
constexpr int kOther = 60005;

// The battle screens as the overlays see them: what they were handed, and when.
struct BattleLog {
    std::vector<std::string> calls;
};

class FakeFightView : public SceneViewer, public IFightView {
    TK_MESSAGES(FakeFightView, SceneViewer) {}

public:
    static inline BattleLog* log = nullptr;
    void setResponse(std::shared_ptr<PlayerFightResponse> value) override {
        if (log) log->calls.push_back(value ? "response " + std::to_string(value->Id()) : "response none");
    }
    void OnBeginFight() override {
        if (log) log->calls.push_back("begin");
    }
    void ShowResult() override {
        if (log) log->calls.push_back("result");
    }
};

class FakeReplay : public SceneViewer, public IFightQueueScript {
    TK_MESSAGES(FakeReplay, SceneViewer) {}

public:
    static inline BattleLog* log = nullptr;
    void setResponse(std::shared_ptr<PlayerFightResponse> value) override {
        if (log) log->calls.push_back(value ? "response " + std::to_string(value->Id()) : "response none");
    }
    void OnBeginFight() override {
        if (log) log->calls.push_back("begin");
    }
};

class BattleLocks : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        app->app().setScreenSize(960, 640);
        com::varn::manager::registerLoadingClasses(app->classes());
        app->classes().add<FakeFightView>("FakeFightView");
        app->classes().add<FakeReplay>("FakeReplay");
        app->writeAsset("templates/test/FightView.json", R"({"name": "FightView", "components": [{"class": "FakeFightView"}]})");
        app->writeAsset("templates/test/Replay.json", R"({"name": "Replay", "components": [{"class": "FakeReplay"}]})");
        FakeFightView::log = &battle;
        FakeReplay::log = &battle;
        sm = wake(0);
        ASSERT_NE(sm, nullptr);
        setBattleScreen("test/FightView");
        std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>> templates;
        for (auto [id, path] : std::vector<std::pair<int, std::string>>{{8103, "Prefabs/lock/LoadingFight"},
                                                                         {8104, "Prefabs/lock/LoadingFight2"}}) {
            auto row = std::make_shared<com::oru::data::ComponentPrefabItem>();
            row->setId(id);
            row->setPath(path);
            templates.push_back(row);
        }
        com::oru::data::ComponentPrefabManager::Instance().setRows(std::move(templates));
        auto fight = std::make_shared<PlayerFightResponse>();
        fight->setId(4401);
        GameCache::fightResp = fight;
    }
    void TearDown() override {
        GameCache::fightResp = nullptr;
        GameCache::currentAdviserImageId = 0;
        FakeFightView::log = nullptr;
        FakeReplay::log = nullptr;
        FrameworkTest::TearDown();
    }
    void setBattleScreen(const std::string& path) {
        com::oru::data::ScenePrefabManager::Instance().setRows(
            {makeRow({50001, 20, false, false, true}, "Prefabs/lock/Loading"), makeRow({kBattle, 2, true}, path),
             makeRow({kOther, 2, true})});
    }
    void lock(std::uint8_t style, int sceneId = kBattle) {
        LockSceneItem item;
        item.setStyle(style);
        item.setSceneId(sceneId);
        sm->AddLockScene(item);
    }
    LoadingViewScript* loading() { return sm->getSceneViewer<LoadingViewScript>(50001); }
    template <class T>
    T* overlay() {
        auto* l = loading();
        return l ? dynamic_cast<T*>(l->Viewer()) : nullptr;
    }
    void advance(double seconds) { app->advance(seconds, 0.02); }

    BattleLog battle;
    SceneManager* sm = nullptr;
};

TEST_F(BattleLocks, SlideHandsTheRecordOverWhenTheScreenOpensAndClosesAfterTheSlide) {
    lock(9);
    auto* slide = overlay<LoadingFightViewer>();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->unlockNet);  // given at once on the battle styles
    advance(0.32);                   // faded to black
    EXPECT_EQ(sm->getSceneViewer(kBattle), nullptr);
    advance(0.52);  // 0.5 s later the battle screen opens, while the panels still slide
    ASSERT_NE(sm->getSceneViewer(kBattle), nullptr);
    EXPECT_TRUE(slide->unlockScene);
    EXPECT_FALSE(slide->playEnd);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401"}));
    EXPECT_NE(loading(), nullptr);
    advance(0.5);  // the slide ends: closed without a second hand-over
    EXPECT_EQ(loading(), nullptr);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401"}));
}

TEST_F(BattleLocks, SlideOverAnotherKindOfScreenClosesInsteadOfStayingUp) {
    setBattleScreen("test/FixtureScreen");
    lock(9);
    advance(2);
    EXPECT_NE(sm->getSceneViewer(kBattle), nullptr);
    EXPECT_EQ(loading(), nullptr);
    EXPECT_TRUE(battle.calls.empty());
}

TEST_F(BattleLocks, WaitingForABattleScreenThatIsGoneEndsAfterTheBoundedPolls) {
    lock(9);
    advance(0.84);
    ASSERT_NE(sm->getSceneViewer(kBattle), nullptr);
    // The battle screen goes away before the slide ends: the overlay looks for it in vain.
    sm->RemoveScene(kBattle);
    app->stepFrames(1);
    advance(0.3);
    auto* slide = overlay<LoadingFightViewer>();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->playEnd);
    EXPECT_GT(slide->polls(), 0);
    advance(LoadingFightBase::kPollSeconds * LoadingFightBase::kMaxPolls - 0.4);
    EXPECT_NE(loading(), nullptr);
    advance(0.6);
    EXPECT_EQ(loading(), nullptr);
}

TEST_F(BattleLocks, LineUpFillsBothSidesThenStartsTheBattle) {
    auto unit = [](int icon, int trait, int stars) {
        auto u = std::make_shared<FightFriendDataResponse>();
        u->setIcon(icon);
        u->setCategory_type(static_cast<uint8_t>(trait));
        u->setStar_lvl(stars);
        return u;
    };
    using Map = LoadingFightViewer2::FriendMap;
    auto attackers = std::make_shared<Map>();
    attackers->insert_or_assign(0, unit(1201, 1, 0));
    auto named = unit(1203, 1, 0);
    named->setRole_name("关云长");
    attackers->insert_or_assign(2, named);
    attackers->insert_or_assign(4, unit(0, 2, 0));
    attackers->insert_or_assign(10, unit(1777, 1, 0));
    attackers->insert_or_assign(13, unit(3301, 0, 0));
    auto defenders = std::make_shared<Map>();
    defenders->insert_or_assign(8, unit(1502, 3, 0));
    defenders->insert_or_assign(13, unit(3999, 0, 0));
    GameCache::fightResp->setAttackerFriend(attackers);
    GameCache::fightResp->setTargetFriend(defenders);
    GameCache::fightResp->setAttackerName("赵子龙");
    GameCache::fightResp->setTargetName("黄巾贼");
    GameCache::currentAdviserImageId = 77;

    lock(10);
    auto* lineUp = overlay<LoadingFightViewer2>();
    ASSERT_NE(lineUp, nullptr);
    EXPECT_FALSE(lineUp->IOSLoadingTexture->node().activeSelf());
    EXPECT_FALSE(lineUp->IOSLoadingLabel->activeSelf());
    // The slides' end points are scaled by the screen's shape (3:2 here: 100 / 0.41667).
    EXPECT_NEAR(lineUp->tweenPositionAttacker->to.x, -240, 0.1);
    EXPECT_NEAR(lineUp->tweenPositionDefender->to.x, 240, 0.1);
    advance(0.32);
    auto* a = lineUp->playerItem.get();
    auto* d = lineUp->monsterItem.get();
    EXPECT_EQ(a->labelName->text, "赵子龙");
    EXPECT_EQ(d->labelName->text, "黄巾贼");
    ASSERT_EQ(a->frontTextures.size(), 9u);
    EXPECT_EQ(a->frontTextures[0]->texturePath, "Look/1201");
    EXPECT_EQ(a->frontTextures[4]->texturePath, "Look/11600");  // icon 0
    EXPECT_EQ(a->frontTextures[1]->texturePath, "");
    EXPECT_EQ(d->frontTextures[8]->texturePath, "Look/1502");
    EXPECT_TRUE(a->spriteBackgrounds[0]->node().activeSelf());
    EXPECT_FALSE(a->spriteBackgrounds[1]->node().activeSelf());
    EXPECT_EQ(a->spriteBackgrounds[4]->color, com::varn::manager::Color_::GetTraitColor(2));
    EXPECT_EQ(GameCache::currentAdviserImageId, 3301);  // the attacker's 13; 10 and the defender's 13 ignored
    EXPECT_TRUE(a->spriteStars[0]->children().empty());  // star level 0 adds no star row
    EXPECT_EQ(a->frontTextures[2]->caption, "关云长") << "a portrait without its picture names its general";

    EXPECT_FALSE(lineUp->vsParent->activeSelf());
    advance(0.45);  // the slide has ended: the versus mark, then 0.4 s to the battle screen
    EXPECT_TRUE(lineUp->vsParent->activeSelf());
    EXPECT_EQ(sm->getSceneViewer(kBattle), nullptr);
    advance(0.45);
    EXPECT_NE(sm->getSceneViewer(kBattle), nullptr);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401", "begin"}));
    EXPECT_EQ(loading(), nullptr);
}

// A battle overlay put up by a fight request's lock row, before its answer.
class RequestLocks : public BattleLocks {
protected:
    void SetUp() override {
        BattleLocks::SetUp();
        kept = GameCache::fightResp;  // an earlier fight's record, still kept
        answer = std::make_shared<PlayerFightResponse>();
        answer->setId(4402);
        answer->setAttacker_strategy(31);
    }
    void overlayFor8103(const std::string& path) {
        std::vector<std::shared_ptr<com::oru::data::ComponentPrefabItem>> rows;
        for (auto [id, p] : std::vector<std::pair<int, std::string>>{{8103, path}, {8104, "Prefabs/lock/LoadingFight2"}}) {
            auto row = std::make_shared<com::oru::data::ComponentPrefabItem>();
            row->setId(id);
            row->setPath(p);
            rows.push_back(row);
        }
        com::oru::data::ComponentPrefabManager::Instance().setRows(std::move(rows));
    }
    void request(std::uint8_t style) {
        LockSceneItem item;
        item.setRequest(42);
        item.setRequestType(2);
        item.setStyle(style);
        item.setSceneId(kBattle);
        item.setMinTime(10);
        sm->AddLockScene(item);
    }
    std::shared_ptr<PlayerFightResponse> kept, answer;
};

TEST_F(RequestLocks, EachBattleOverlayOpensTheBattleOnlyWithTheFightThatAnswers) {
    struct Case {
        const char* overlay;
        std::uint8_t style;
        const char* template8103;
        const char* screen;
        std::vector<std::string> calls;
    } cases[] = {
        {"slide", 9, "Prefabs/lock/LoadingFight", "test/FightView", {"response 4402"}},
        {"line-up", 10, "Prefabs/lock/LoadingFight", "test/FightView", {"response 4402", "begin"}},
        {"strategy cards", 9, "Prefabs/lock/LoadingFightJunChe", "test/Replay", {"response 4402", "begin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlay);
        overlayFor8103(c.template8103);
        setBattleScreen(c.screen);
        battle.calls.clear();
        request(c.style);
        auto* shown = overlay<LoadingFightBase>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Fight(), nullptr) << "not the kept record";
        advance(3);  // its animation is over: the battle waits for its fight
        EXPECT_EQ(sm->getSceneViewer(kBattle), nullptr);
        EXPECT_NE(loading(), nullptr);
        // The answer's record reaches the overlay that is up, not a second one.
        sm->UnLockNetData();
        com::varn::data::cache::GameCache::fightResp = answer;
        sm->processFightResponse();
        EXPECT_EQ(sm->LoadingType(), c.style);
        EXPECT_EQ(overlay<LoadingFightBase>(), shown);
        advance(4);
        EXPECT_NE(sm->getSceneViewer(kBattle), nullptr);
        EXPECT_EQ(battle.calls, c.calls);
        EXPECT_EQ(loading(), nullptr);
        sm->RemoveScene(kBattle);
        app->stepFrames(1);
    }
}

TEST_F(RequestLocks, AnAnswerWithoutAFightOrNoAnswerClosesTheOverlayWithoutABattle) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "no answer");
        request(10);
        ASSERT_NE(overlay<LoadingFightViewer2>(), nullptr);
        advance(1);
        if (refused) {
            sm->UnLockNetData();  // a warning instead of the fight
            app->stepFrames(2);
            EXPECT_EQ(loading(), nullptr);
        } else {
            advance(8.5);  // short of the row's 10 s
            EXPECT_NE(loading(), nullptr);
            advance(0.6);
            EXPECT_EQ(loading(), nullptr);
        }
        EXPECT_EQ(sm->getSceneViewer(kBattle), nullptr);
        EXPECT_TRUE(battle.calls.empty());
    }
}

// The line-up overlay hands its fight only to the 3D battle screen, the strategy cards only to
// the 2D replay: over another kind of screen each closes instead of staying up.
TEST_F(RequestLocks, LineUpAndStrategyCardsOverAnotherKindOfScreenCloseInsteadOfStayingUp) {
    struct Case {
        const char* overlay;
        std::uint8_t style;
        const char* template8103;
        const char* screen;
    } cases[] = {
        {"line-up", 10, "Prefabs/lock/LoadingFight", "test/FixtureScreen"},
        {"strategy cards", 9, "Prefabs/lock/LoadingFightJunChe", "test/FightView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlay);
        overlayFor8103(c.template8103);
        setBattleScreen(c.screen);
        GameCache::fightResp = answer;
        lock(c.style);
        advance(4);
        EXPECT_NE(sm->getSceneViewer(kBattle), nullptr);
        EXPECT_EQ(loading(), nullptr);
        EXPECT_TRUE(battle.calls.empty());
        sm->RemoveScene(kBattle);
        app->stepFrames(1);
    }
}

// The strategy overlay built as its template would be: two cars, four cards, two frames a side.
class StrategyOverlay : public BattleLocks {
protected:
    LoadingFightJunCheViewer* build(int restrain, int attacker, int target) {
        GameCache::fightResp->setStrategy_restrain(static_cast<uint8_t>(restrain));
        GameCache::fightResp->setAttacker_strategy(attacker);
        GameCache::fightResp->setTarget_strategy(target);
        setBattleScreen("test/Replay");
        auto& root = app->scene().createRoot("Strategy");
        auto* v = &root.addComponent<LoadingFightJunCheViewer>();
        auto child = [&](const std::string& name, bool active) -> platform::Node& {
            auto& n = root.createChild(name);
            n.setActive(active);
            return n;
        };
        for (int i = 0; i < 2; ++i) {
            auto& car = child("Car" + std::to_string(i), false);
            auto& tw = car.addComponent<platform::tween::TweenPosition>();
            tw.setEnabled(false);
            tw.from = {-300, 0, 0};
            tw.to = {0, 0, 0};
            tw.duration = 0.3f;
            tw.eventReceiver = root.ref();
            tw.callWhenFinished = "PlayEnd";
            v->tweenPositionCar.emplace_back(&tw);
            for (auto* side : {&v->JunCeMeFrame, &v->JunCeEmenyFram})
                side->emplace_back(&child((side == &v->JunCeMeFrame ? "Me" : "Enemy") + std::to_string(i), false));
        }
        for (int i = 0; i < 4; ++i) v->spriteCards.emplace_back(&child("Card" + std::to_string(i), true).addComponent<platform::ui::Sprite>());
        v->spriteStrategy = &child("Mark", false).addComponent<platform::ui::Sprite>();
        LockSceneItem item;
        item.setStyle(10);
        item.setSceneId(kBattle);
        v->setItem(item);
        return v;
    }
    static bool on(const platform::NodeRef& f) { return f->activeSelf(); }
};

TEST_F(StrategyOverlay, CardsAndRestraintMarksByTheFightsStrategies) {
    struct Case {
        int restrain, attacker, target;
        int strategy, maxValue;
        bool car0, car1;
        const char* mark;  // "" when hidden
    } cases[] = {
        {2, 31, 32, 1, 1, true, true, "10671"},
        {0, 31, 0, 0, 1, true, false, ""},
        {0, 31, 32, 2, 2, true, true, "10670"},
        {0, 0, 32, 1, 1, false, true, ""},
        {1, 0, 0, 0, 1, true, true, "10669"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.restrain) + " " + std::to_string(c.attacker) + " " + std::to_string(c.target));
        auto* v = build(c.restrain, c.attacker, c.target);  // no background: black at once
        EXPECT_EQ(v->strategy, c.strategy);
        EXPECT_EQ(v->maxValue, c.maxValue);
        EXPECT_EQ(v->tweenPositionCar[0]->node().activeSelf(), c.car0);
        EXPECT_EQ(v->tweenPositionCar[1]->node().activeSelf(), c.car1);
        EXPECT_EQ(v->spriteCards[0]->spriteName, c.attacker ? std::to_string(c.attacker) : "");
        EXPECT_EQ(v->spriteCards[3]->spriteName, c.target ? std::to_string(c.target) : "");
        for (int i = 0; i < c.maxValue; ++i) v->PlayEnd();
        EXPECT_EQ(v->spriteStrategy->node().activeSelf(), *c.mark != 0);
        if (*c.mark) {
            EXPECT_EQ(v->spriteStrategy->spriteName, c.mark);
        }
        // The animated frames give way to the final ones of the counting sides.
        app->stepFrames(1);
        EXPECT_EQ(on(v->JunCeMeFrame[1]), c.strategy == 0 || c.strategy == 2);
        EXPECT_EQ(on(v->JunCeEmenyFram[1]), c.strategy == 1 || c.strategy == 2);
        EXPECT_FALSE(on(v->JunCeMeFrame[0]));
        advance(0.6);  // then the 2D replay opens and starts
        EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401", "begin"}));
        battle.calls.clear();
        sm->RemoveScene(kBattle);
        v->node().destroyNow();
        app->stepFrames(1);
    }
}

TEST_F(StrategyOverlay, AFightWithoutStrategiesStillReachesTheReplay) {
    auto* v = build(0, 0, 0);
    EXPECT_EQ(v->maxValue, 0);
    EXPECT_FALSE(v->tweenPositionCar[0]->node().activeSelf());
    advance(0.6);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401", "begin"}));
}

TEST_F(StrategyOverlay, TheReplayIsStartedOnceThoughTwoRoadsLeadToTheStart) {
    auto* v = build(0, 31, 0);
    sm->loadScene(kBattle);
    v->UnLockScene();
    v->UnLockNet();  // not all three yet: the card is still driving
    EXPECT_TRUE(battle.calls.empty());
    v->PlayEnd();  // the card arrived and both events are in: hand over now, start in 2 s
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401"}));
    advance(0.6);  // the frames' routine starts the replay first
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401", "begin"}));
    advance(2);  // and the delayed start does not start it again
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"response 4401", "begin"}));
}

}  // namespace
}  // namespace tk::test
