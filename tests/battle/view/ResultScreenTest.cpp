// The fight result screen opened through the real scene manager from the built-in screen and
// component tables, with the lord built from the real actors; requests read back as the
// server reads them.

#include "actors/ActorFixture.h"
#include "login/main/MainFixture.h"

#include "battle/actors/ActorClasses.h"
#include "battle/view/result/FightResultHooks.h"
#include "battle/view/result/FightResultOperationScript2.h"
#include "battle/view/result/FightResultPanels.h"
#include "battle/view/result/ResultClasses.h"
#include "data/cache/CacheHooks.h"
#include "framework/LoadingViews.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/ui/UISystem.h"
#include "platform/world/Animation.h"
#include "platform/world/WorldClasses.h"
#include "protocol/pve/HeroDungeon.h"

namespace tk::test {
namespace {

using namespace com::oru::ai;
using com::varn::messages::PlayerFightResponse;
using com::varn::messages::PlayerFightScoreResponse;
using com::varn::messages::ResourceResponse;
using platform::ui::Label;
using platform::ui::Sprite;

template <class T>
using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

template <class T>
List<T> listOf(std::vector<std::shared_ptr<T>> items) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

struct Loader : IFightDataLoader {
    std::uint8_t texture = 0;
    std::vector<bool> resets;
    std::uint8_t cacheTextureIndex() const override { return texture; }
    void OnReset(bool reload) override { resets.push_back(reload); }
};

struct Mask : ICameraMaskControl {
    int resets = 0;
    void ResetFocus() override { ++resets; }
};

struct Pvp : IPvpFightState {
    bool weedOutOpen = false;
    int cleared = 0;
    bool CrossServerWar6Exit() const override { return weedOutOpen; }
    void ClearPlunderFight() override { ++cleared; }
};

// Builds the lord as the role builder does: a real role with Win and Fail motions.
struct Models : IRoleModelLoader {
    struct Call {
        int image, texture;
        platform::Node* parent;
        bool shadow;
        int team;
    };
    std::vector<Call> calls;
    AIOrder* last = nullptr;
    void Load(int image, int texture, platform::Node* parent, bool shadow, int team,
              std::function<void(AIOrder*)> onLoaded) override {
        calls.push_back({image, texture, parent, shadow, team});
        auto tpl = actors_test::roleTemplate({actors_test::simple(900, BehaviorState::Idle),
                                              actors_test::simple(922, BehaviorState::Win),
                                              actors_test::simple(923, BehaviorState::Fail)});
        auto& root = parent->createChild("Lord");
        auto& model = root.createChild("Model");
        auto* anim = &model.addComponent<platform::world::Animation>();
        anim->playAutomatically = false;
        for (const char* clip : {"900", "922", "923"})
            anim->AddClip(std::make_shared<platform::world::AnimationClip>(clip, 1.0f));
        auto& host = root.addComponent<AIHost>();
        root.addComponent<AIModel>().characterAnimation = anim;
        host._Data()->_Data(tpl);
        host._Team()->teamId = static_cast<std::uint8_t>(team);
        last = &root.addComponent<AIOrder>();
        onLoaded(last);
    }
};

struct Guide : IGuideFromOutside {
    bool known = true;
    std::vector<int> steps;
    platform::NodeRef receiver;
    std::string method;
    bool activeGuideFromOutside(int step, platform::Node* r, const std::string& m) override {
        if (!known) return false;
        steps.push_back(step);
        receiver = r;
        method = m;
        return true;
    }
};

// What the victory panel's tween groups report, as "<handler> <group>".
class ChainRecorder : public platform::Component {
    TK_MESSAGES(ChainRecorder, platform::Component) {
        t.on("EndAnim0", &ChainRecorder::anim0);
        t.on("EndAnimStar0", &ChainRecorder::star0);
        t.on("EndAnimStar1", &ChainRecorder::star1);
        t.on("EndAnimStar2", &ChainRecorder::star2);
        t.on("EndAnim4", &ChainRecorder::anim4);
    }

public:
    std::vector<int> groups;
    void anim0(int g) { groups.push_back(g); }
    void star0(int g) { groups.push_back(g); }
    void star1(int g) { groups.push_back(g); }
    void star2(int g) { groups.push_back(g); }
    void anim4(int g) { groups.push_back(g); }
};

class ResultScreenTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        app->app().setScreenSize(960, 640);
        ui = std::make_unique<platform::ui::UISystem>(app->app(), renderer, measurer, atlases);
        app->useUi(*ui);
        registerResultClasses(app->classes());
        registerActorClasses(app->classes());
        platform::world::registerWorldClasses(app->classes());
        TavStudioTimeScale::bind(&app->clock());
        FightResultHooks::loader.install(&loader);
        FightResultHooks::cameraMask.install(&mask);
        FightResultHooks::pvp.install(&pvp);
        FightResultHooks::models.install(&models);
        FightResultHooks::guide.install(&guide);
        com::varn::data::cache::CacheHooks::store.install(&store);
        com::varn::manager::registerLoadingClasses(app->classes());
        // The battle screen that asks for the result, as a plain screen below it.
        auto rows = com::oru::data::ScenePrefabManager::Instance().rows();
        rows.push_back(makeRow({screens::kBattle, 2, true}));
        com::oru::data::ScenePrefabManager::Instance().setRows(std::move(rows));
        set(Property::userName, std::string("赵子龙"));
        FightResultOperationScript2::UnRegist(nullptr);
    }
    void TearDown() override {
        FightResultHooks::loader.reset();
        FightResultHooks::cameraMask.reset();
        FightResultHooks::pvp.reset();
        FightResultHooks::models.reset();
        FightResultHooks::guide.reset();
        com::varn::data::cache::CacheHooks::store.reset();
        FightResultOperationScript2::UnRegist(nullptr);
        FightResultOperationScript2::UnRegist(this);
        TavStudioTimeScale::bind(nullptr);
        ui.reset();
        MainTest::TearDown();
    }

    static std::shared_ptr<PlayerFightResponse> won(int resultType) {
        auto f = std::make_shared<PlayerFightResponse>();
        f->setIsSucc(true);
        f->setResult_type(static_cast<uint8_t>(resultType));
        f->setAttackerLoss(120);
        f->setTargetLoss(3400);
        f->setAttackerName("赵子龙");
        f->setId(7781);
        f->setGeneral_id(1205);
        f->setFight_share_name("长坂坡");
        return f;
    }
    static std::shared_ptr<PlayerFightResponse> lost() {
        auto f = won(0);
        f->setIsSucc(false);
        return f;
    }

    // The battle screen asks for the result screen and hands it the fight.
    FightResultOperationScript2* open(std::shared_ptr<PlayerFightResponse> fight) {
        sm->loadScene(screens::kBattle);
        auto* screen = sm->loadScene<FightResultOperationScript2>(screens::kFightResult);
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->setResponse(std::move(fight));
        app->stepFrames(1);
        return screen;
    }
    platform::Node* at(FightResultOperationScript2* s, const std::string& path) { return s->node().find(path); }
    std::string text(FightResultOperationScript2* s, const std::string& path) {
        auto* n = at(s, path);
        auto* l = n ? n->getComponent<Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    bool shown(FightResultOperationScript2* s, const std::string& path) {
        auto* n = at(s, path);
        return n && n->activeInHierarchy();
    }
    struct Slot {
        std::string icon, name, num;
        bool numShown;
        std::string background;
    };
    std::vector<Slot> slots(FightResultOperationScript2* s) {
        std::vector<Slot> out;
        for (int i = 0; i < 5; ++i) {
            const std::string p = "Victory/Rewards/Reward" + std::to_string(i);
            if (!shown(s, p)) continue;
            out.push_back({at(s, p + "/Icon")->getComponent<Sprite>()->spriteName, text(s, p + "/Name"),
                           text(s, p + "/Num"), shown(s, p + "/Num"),
                           at(s, p + "/Background")->getComponent<Sprite>()->spriteName});
        }
        return out;
    }
    // Runs the animation chain to its end.
    void finishChain() { app->advance(3); }

    platform::render::RecordingRenderer renderer;
    platform::render::FixedMeasurer measurer;
    platform::render::AtlasLibrary atlases;
    std::unique_ptr<platform::ui::UISystem> ui;
    Loader loader;
    Mask mask;
    Pvp pvp;
    Models models;
    Guide guide;
    platform::store::MemoryKeyValueStore store;
};

TEST_F(ResultScreenTest, VictoryShowsLossesStarsAndTheButtonsOnlyAfterTheChain) {
    struct Case {
        int resultType, stars;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resultType);
        auto* s = open(won(c.resultType));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(shown(s, "Victory"));
        EXPECT_FALSE(shown(s, "Failure"));
        EXPECT_EQ(text(s, "Victory/Losses/LostNum"), "120");
        EXPECT_EQ(text(s, "Victory/Losses/KillNum"), "3400");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(s, "Victory/Stars/Star" + std::to_string(i)), i < c.stars) << i;
        for (const char* b : {"Victory/BtnShare", "Victory/BtnBack", "Victory/BtnReplay", "Victory/RoleRoot"})
            EXPECT_FALSE(shown(s, b)) << b;
        finishChain();
        for (const char* b : {"Victory/BtnShare", "Victory/BtnBack", "Victory/BtnReplay", "Victory/RoleRoot"})
            EXPECT_TRUE(shown(s, b)) << b;
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

TEST_F(ResultScreenTest, TheChainPlaysOneStarStepPerShownStarAndClosesByWhetherThereWereRewards) {
    // Which tween groups played, read from the tweens they left on their targets.
    auto groupsPlayed = [&](std::shared_ptr<PlayerFightResponse> f) {
        sm->loadScene(screens::kBattle);
        auto* s = sm->loadScene<FightResultOperationScript2>(screens::kFightResult);
        auto& rec = s->victoryComp->node().addComponent<ChainRecorder>();
        s->setResponse(std::move(f));
        finishChain();
        const auto played = rec.groups;
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
        return played;
    };
    auto rich = [](int type) {
        auto f = won(type);
        f->setMoney(10);
        return f;
    };
    EXPECT_EQ(groupsPlayed(rich(0)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(groupsPlayed(rich(4)), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(groupsPlayed(won(0)), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(groupsPlayed(won(7)), (std::vector<int>{0, 1, 5}));
}

TEST_F(ResultScreenTest, RewardSlotsFollowTheFixedOrderAndStopAtFive) {
    auto f = won(0);
    f->setMoney(250);
    f->setExploit(1);
    f->setPrestige(30);
    f->setFood(40);
    f->setTechnique(50);
    f->setExp(60);
    auto* s = open(f);
    const auto got = slots(s);
    ASSERT_EQ(got.size(), 5u);
    const std::pair<const char*, const char*> expected[] = {
        {"10084", "铜钱"}, {"10080", "军功"}, {"10087", "魂玉"}, {"10077", "粮草"}, {"10075", "知识"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i].icon, expected[i].first);
        EXPECT_EQ(got[i].name, expected[i].second);  // the trailing "+" goes
    }
    EXPECT_TRUE(got[0].numShown);
    EXPECT_EQ(got[0].num, "+250");
    EXPECT_FALSE(got[1].numShown);  // a single one shows no number
}

TEST_F(ResultScreenTest, AwardListTypesAndTheItem) {
    auto award = [](int type, const std::string& resource, int num, int icon) {
        auto a = std::make_shared<ResourceResponse>();
        a->setType(static_cast<uint8_t>(type));
        a->setResource(resource);
        a->setNum(num);
        a->setIcon(icon);
        return a;
    };
    auto f = won(0);
    f->setItemID(33);
    f->setItemImage(4410);
    f->setItemName("青釭剑");
    f->setListAward(listOf<ResourceResponse>({award(18, "碎片", 5, 0), award(20, "", 5, 0), award(2, "", 9, 0),
                                              award(15, "", 3, 0), award(7, "新粮", 2, 6001), award(99, "", 2, 0)}));
    auto* s = open(f);
    const auto got = slots(s);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].icon, "4410");
    EXPECT_EQ(got[0].name, "青釭剑");
    EXPECT_FALSE(got[0].numShown);
    EXPECT_EQ(got[1].icon, "10083");  // type 2 without icon or name of its own
    EXPECT_EQ(got[1].name, "元宝");
    EXPECT_EQ(got[1].num, "+9");
    EXPECT_EQ(got[2].icon, "10095");  // stars without an icon index
    EXPECT_EQ(got[2].name, "星星");
    EXPECT_EQ(got[2].background, "");
    EXPECT_EQ(got[3].icon, "6001");
    EXPECT_EQ(got[3].name, "新粮");
    EXPECT_EQ(got[4].icon, "");  // a type beyond the tables
    EXPECT_EQ(got[4].name, "");
}

TEST_F(ResultScreenTest, ShareButtonOnlyForTheOwnFightAndNotOverTheWeedOutResult) {
    struct Case {
        const char* attacker;
        bool weedOut, shareShown;
    } cases[] = {{"赵子龙", false, true}, {"曹孟德", false, false}, {"赵子龙", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attacker);
        pvp.weedOutOpen = c.weedOut;
        auto f = won(0);
        f->setAttackerName(c.attacker);
        auto* s = open(f);
        finishChain();
        EXPECT_EQ(shown(s, "Victory/BtnShare"), c.shareShown);
        EXPECT_TRUE(shown(s, "Victory/BtnBack"));
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

TEST_F(ResultScreenTest, TheLordStandsInItsPoseWithTheFightsGeneral) {
    struct Case {
        bool win;
        std::uint8_t sex, texture;
        int image, usedTexture;
    } cases[] = {{true, 1, 0, 10001, 1}, {false, 2, 12, 10002, 8}, {true, 0, 5, 10002, 5}};
    for (const auto& c : cases) {
        PlayerManager::instance().setSex(c.sex);
        loader.texture = c.texture;
        models.calls.clear();
        auto* s = open(c.win ? won(0) : lost());
        ASSERT_EQ(models.calls.size(), 1u);
        EXPECT_EQ(models.calls[0].image, c.image);
        EXPECT_EQ(models.calls[0].texture, c.usedTexture);
        EXPECT_EQ(models.calls[0].parent, at(s, c.win ? "Victory/RoleRoot" : "Failure/RoleRoot"));
        EXPECT_FALSE(models.calls[0].shadow);
        EXPECT_EQ(models.calls[0].team, 1);
        app->stepFrames(2);
        EXPECT_EQ(models.last->lastestBehaviorState, c.win ? BehaviorState::Win : BehaviorState::Fail);
        EXPECT_EQ(models.last->node().getComponent<AIHost>()->_Data()->InstanceId, 1205);
        sm->RemoveScene(screens::kFightResult);
        app->stepFrames(1);
    }
}

TEST_F(ResultScreenTest, FailureHighlightsTheLowestScoredSuggestions) {
    auto score = [](int index, int value, const std::string& icon) {
        auto p = std::make_shared<PlayerFightScoreResponse>();
        p->setIndex(static_cast<uint8_t>(index));
        p->setScore(static_cast<uint8_t>(value));
        p->setIcon(icon);
        return p;
    };
    auto f = lost();
    f->setDefeat_score(listOf<PlayerFightScoreResponse>(
        {score(0, 3, "s0"), score(1, 1, "s1"), score(2, 1, "s2"), score(3, 5, "s3"), score(9, 1, "s9")}));
    auto* s = open(f);
    EXPECT_TRUE(shown(s, "Failure"));
    EXPECT_FALSE(shown(s, "Victory"));
    EXPECT_EQ(text(s, "Failure/Losses/LostNum"), "120");
    for (int i = 0; i < 5; ++i) {
        const std::string slot = "Failure/Suggests/Suggest" + std::to_string(i);
        const bool lowest = i == 1 || i == 2;
        EXPECT_EQ(shown(s, slot + "/Tip"), lowest) << i;
        EXPECT_EQ(shown(s, slot + "/HighLight"), lowest) << i;
        EXPECT_EQ(at(s, slot + "/Icon")->getComponent<Sprite>()->spriteName, i < 4 ? "s" + std::to_string(i) : "")
            << i;
    }
    // Sorted in place: higher score first, equal scores by lower index.
    std::vector<int> order;
    for (const auto& e : *f->Defeat_score()) order.push_back(e->Index());
    EXPECT_EQ(order, (std::vector<int>{3, 0, 1, 2, 9}));
}

TEST_F(ResultScreenTest, BackRunsTheRegisteredCallbacksOnceAndClearsTheFightState) {
    int ran = 0;
    FightResultOperationScript2::Regist([&] { ++ran; }, this);
    GameCache::saveDugeon = std::make_shared<com::varn::messages::BossDungeonRequest>();
    GameCache::IsLockFightResult = false;
    auto* s = open(won(0));
    finishChain();
    ASSERT_NE(sm->getSceneViewer(screens::kBattle), nullptr);
    ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnBack"), "");  // no quiz, no garrison: OnBack
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(pvp.cleared, 1);
    EXPECT_EQ(GameCache::saveDugeon, nullptr);
    EXPECT_EQ(sm->getSceneViewer(screens::kBattle), nullptr);
    EXPECT_FALSE(FightResultOperationScript2::HasBackToDo());
    s->OnBack();
    EXPECT_EQ(ran, 1);
}

TEST_F(ResultScreenTest, ASuggestionDropsTheCallbacksAndOpensItsScreenUnlessAFightLogIsWatched) {
    int ran = 0;
    FightResultOperationScript2::Regist([&] { ++ran; }, this);
    auto f = lost();
    GameCache::IsLockFightResult = true;
    auto* s = open(f);
    s->OnFightFail(5);
    EXPECT_EQ(mask.resets, 0);
    EXPECT_TRUE(FightResultOperationScript2::HasBackToDo());
    EXPECT_NE(sm->getSceneViewer(screens::kBattle), nullptr);

    GameCache::IsLockFightResult = false;
    s->OnFightFail(3);  // opens nothing
    EXPECT_EQ(mask.resets, 1);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(FightResultOperationScript2::HasBackToDo());
    EXPECT_EQ(sm->getSceneViewer(screens::kBattle), nullptr);
}

TEST_F(ResultScreenTest, ReplayRemovesTheScreenAndRestartsThePlayback) {
    open(won(0));
    finishChain();
    ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnReplay"), "");
    app->stepFrames(1);
    EXPECT_EQ(sm->getSceneViewer(screens::kFightResult), nullptr);
    EXPECT_EQ(loader.resets, (std::vector<bool>{false}));
}

TEST_F(ResultScreenTest, ShareSendsTheFightOnTheWire) {
    open(won(0));
    finishChain();
    sent();
    ASSERT_EQ(app->tap("UI Root/FightResultView/Victory/BtnShare"), "");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 64);
    EXPECT_EQ(requests[0].fields.value("showOff_type", -1), 3);
    EXPECT_EQ(requests[0].fields.value("showOff_id", -1), 7781);
    EXPECT_EQ(requests[0].fields.value("show_name", std::string()), "长坂坡");
}

}  // namespace
}  // namespace tk::test
