/*
 * Follows skill effects from launch to removal: a role's launcher clones a template, the clone
 * flies to a target or stays where it is placed, reports its harm, may chain the record's next
 * data, and is destroyed. Targets are resolved by id through the fixture's battlefield handler, so
 * a role must be running a motion that carries target and harm ids before a launch can aim. The
 * prefab id list, the handler registration and the template manager are static, so the fixture
 * sets them up and clears them around each test.
 */
#include "ActorFixture.h"

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AISkillLite.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "framework/widgets/WidgetClasses.h"
#include "platform/render/Renderer.h"
#include "platform/world/Camera3D.h"
#include "platform/world/Particles.h"
#include "platform/world/WorldClasses.h"
#include "platform/world/WorldView.h"
#include "startup/ClientApp.h"
#include "startup/ResMgr.h"
#include "startup/ShaderHandler.h"
#include "support/ResRows.h"

using namespace actors_test;

namespace {

// Describes an aimed effect that collides and is removed 0.1 seconds after its hit. It has no
// duration, so without a hit nothing here ends it. A launch rewrites move type 2 when there is a
// speed, so a test that needs the effect to stand still sets another type.
std::shared_ptr<SkillLiteData> flying(int prefab, double speed) {
    auto d = std::make_shared<SkillLiteData>();
    d->setPrefabId(prefab);
    d->setFlySpeed(speed);
    d->setTargetType(1);
    d->setLaunchType(0);
    d->setMoveType(2);
    d->setIsCollider(true);
    d->setDestroyDelayTime(0.1);
    return d;
}

// The record shares the data with the caller, so a test can read back what a launch changed in it,
// such as the fly speed. Without a second argument the next data stays unset.
std::shared_ptr<SkillLite> record(std::shared_ptr<SkillLiteData> cur, std::shared_ptr<SkillLiteData> next = nullptr) {
    auto s = std::make_shared<SkillLite>();
    s->setCurrentSkillData(std::move(cur));
    if (next) s->setNextSkillData(std::move(next));
    return s;
}

// Resolves ids from a plain map that does not own the roles. An unknown id gives null, and the
// target list keeps one entry per id, nulls included, in the order of the ids.
struct SkillField : AIBattleFieldHandler {
    std::map<int, AIOrder*> roles;
    AIOrder* GetAIOrder(int id) override { return roles.count(id) ? roles[id] : nullptr; }
    std::vector<AIOrder*> GetTargetList(const std::vector<int32_t>& ids) override {
        std::vector<AIOrder*> out;
        for (int id : ids) out.push_back(GetAIOrder(id));
        return out;
    }
};

class SkillTest : public ActorTest {
protected:
    SkillField field;
    platform::Registration fieldHandler;
    platform::Node* fx = nullptr;  // the loaded effect template

    void SetUp() override {
        ActorTest::SetUp();
        fieldHandler = AIBattleFieldController::handler.add(field);
        AISkillLiteLanucher::prefabIds().clear();
        fx = &t.scene().createRoot("fx900");
        // The template stays inactive so that it does not run in the scene itself; the tests
        // launch clones of it.
        fx->setActive(false);
    }
    void TearDown() override {
        // The registration refers to a member of this fixture, so it is released before the
        // fixture goes away.
        fieldHandler.release();
        AISkillLiteLanucher::prefabIds().clear();
        // The scripted fight fills the buffer dictionary of this singleton; resetting it keeps
        // that data out of later tests.
        com::oru::manager::TempleteManager::Instance().reset();
        ActorTest::TearDown();
    }
    // A shooter at the origin aiming at a target `distance` along +x.
    std::pair<Role3D, Role3D> duel(float distance) {
        // The five-second attack outlasts the flights, so the shooter is still attacking, and its
        // target ids still hold, when an effect hits.
        auto aim = motion(9, BehaviorState::Attack, {{{1, 5.0}}});
        (*aim->Animtions())[0]->setTargetInstanceId(2);
        (*aim->Animtions())[0]->setHarmIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2}));
        auto a = makeRole("A", roleTemplate({aim, simple(1, BehaviorState::Idle)}), 1, 0);
        auto d = makeRole("D", roleTemplate({simple(1, BehaviorState::Idle), simple(7, BehaviorState::Hurt, 0.3),
                                             simple(12, BehaviorState::Dead, 1.0)}), 2, 0);
        d.root->setPosition({distance, 0, 0});
        // The target is registered before the attack starts, so that id 2 can be resolved from
        // then on.
        field.roles[2] = d.order;
        a.order->Active(9, nullptr, false, false);
        return {a, d};
    }
    // Searches below the skill root only, inactive effects included. Effects placed on a target
    // hang under that target's node and do not show up here.
    std::vector<AISkillLite*> effects() {
        return TGFC_SkillRoot::Root(t.scene())->getComponentsInChildren<AISkillLite>(true);
    }
};

}  // namespace

TEST_F(SkillTest, FlightsTakeAtMostAFifthOfASecondAndHitInThePlane) {
    // A flight lasts at most 0.2 seconds, so a slow one is sped up to distance / 0.2. Over 5 units
    // a speed of 10 would need 0.5 seconds and becomes 25, while 50 needs only 0.1 and is kept.
    struct Case {
        double speed;
        double expected;
    } cases[] = {{10, 25}, {50, 50}};
    for (const auto& c : cases) {
        auto [a, d] = duel(5);
        auto data = flying(900, c.speed);
        a.root->getComponent<AIHost>()->_Lanucher()->_lanuchLite(*fx, record(data), false, -1);
        t.step(0.02);
        EXPECT_DOUBLE_EQ(data->FlySpeed(), c.expected);
        EXPECT_EQ(data->MoveType(), 1);  // an arc with a speed flies straight
        // Effects are destroyed at once, along with both roles, so that the next round's search
        // finds only its own.
        for (auto* e : effects()) e->node().destroyNow();
        a.root->destroyNow();
        d.root->destroyNow();
        t.step();
    }

    // The hit is taken in the horizontal plane: 0.99 away hits even far above, 1.0 does not.
    for (float gap : {0.99f, 1.0f}) {
        // With both roles at the origin, the x position given to the effect below is its whole
        // horizontal distance from the target.
        auto [a, d] = duel(0);
        auto data = flying(900, 0);
        data->setMoveType(3);  // stays where it is put
        a.root->getComponent<AIHost>()->_Lanucher()->_lanuchLite(*fx, record(data), false, -1);
        auto list = effects();
        ASSERT_EQ(list.size(), 1u);
        list[0]->node().setPosition({gap, 6, 0});
        t.step(0.02);
        EXPECT_EQ(list[0]->processed, gap < 1.0f) << gap;
        a.root->destroyNow();
        d.root->destroyNow();
        for (auto* e : effects()) e->node().destroyNow();
        t.step();
    }
}

TEST_F(SkillTest, AHitChainsTheNextDataAndTheHarmGoesOutOnce) {
    auto [a, d] = duel(3);
    auto first = flying(900, 20);
    // Data that is not valid reports no harm, so whatever is counted must come from the second
    // data.
    first->setIsValid(false);
    auto second = flying(901, 20);
    second->setIsValid(true);
    auto harm = std::make_shared<SkillHarm>();
    harm->setDamageHp(-5);
    second->setHarms(std::make_shared<std::vector<std::shared_ptr<SkillHarm>>>(1, harm));
    int harms = 0;
    auto hook = AIEventDelegate::onProcessHarm.add([&](AIOrder* host, const std::vector<std::shared_ptr<SkillHarm>>& list) {
        ++harms;
        EXPECT_EQ(host, a.order);
        EXPECT_EQ(list.size(), 1u);
    });
    auto skill = record(first, second);
    auto* launcher = a.root->getComponent<AIHost>()->_Lanucher();
    // The id is put into the list by hand so that the check near the end can see the finished
    // effect take it out.
    AISkillLiteLanucher::AddPrefabId(900);
    launcher->_lanuchLite(*fx, skill, false, -1);
    EXPECT_EQ(harms, 0);
    // The chained launch loads its template through the resource manager; here it has none,
    // so the chain is seen in the record and the list.
    for (int i = 0; i < 20 && !skill->IsNextSkill(); ++i) t.step(0.02);
    // Three units at speed 20 take at most 0.15 seconds, about eight steps of 0.02, so the loop's
    // limit of twenty leaves ample room. The flag shows that the hit moved the record on to its
    // next data.
    EXPECT_TRUE(skill->IsNextSkill());
    EXPECT_TRUE(AISkillLiteLanucher::ContainPrefabId(901));
    // Longer than the 0.1 second destroy delay, so the effect that hit has left both the scene and
    // the launcher's list.
    t.advance(0.3, 0.02);
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(AISkillLiteLanucher::ContainPrefabId(900));  // the id added at launch went with it
    EXPECT_TRUE(launcher->particles.empty());
    // A valid data reports its harm when it starts.
    launcher->_lanuchLite(*fx, record(second), false, -1);
    t.step(0.02);
    EXPECT_EQ(harms, 1);
}

// An effect that neither has a duration nor hits anything still goes: a fight of many strikes
// does not pile them up.
TEST_F(SkillTest, AnEffectWithADurationGoesAndOneWithoutStays) {
    auto [a, d] = duel(3);
    auto* launcher = a.root->getComponent<AIHost>()->_Lanucher();
    auto placed = [](std::optional<double> duration) {
        auto strike = std::make_shared<SkillLiteData>();
        strike->setPrefabId(904);
        strike->setTargetType(0);
        strike->setDestroyDelayTime(0.5);
        // For nullopt the duration stays unset, which differs from zero. The destroy delay is set
        // in both cases, and on its own it does not end an effect.
        if (duration) strike->setDuration(*duration);
        return strike;
    };
    launcher->_lanuchLite(*fx, record(placed(0.5)), false, -1);
    launcher->_lanuchLite(*fx, record(placed(std::nullopt)), false, -1);
    ASSERT_EQ(launcher->particles.size(), 2u);
    t.advance(0.6, 0.1);
    ASSERT_EQ(launcher->particles.size(), 1u);  // the one with a duration has gone
    // One that never hits and has no duration lives on: nothing in its data ends it.
    t.advance(30, 0.5);
    EXPECT_EQ(launcher->particles.size(), 1u);
}

// The built-in skill effects play as effects: the resource manager parks its copy of a template
// under an active root, where its components run too, and the launch clones that copy; each
// clone still fades from full alpha, spins and turns its ring from its own start.
TEST_F(SkillTest, TheBuiltInSkillEffectsFadeSpinAndTurnFromTheirOwnStart) {
    // Templates name their components by class, so the classes must be registered before the
    // resource manager builds one.
    platform::world::registerWorldClasses(t.app().classes());
    framework::registerWidgetClasses(t.app().classes());
    using com::oru::manager::ResMgr;
    com::oru::core::ClientApp::app.install(&t.app());
    ResMgr::CacheRootActived = &t.scene().createRoot("CacheRootActived");
    tk::test::ResRows effectRows([](std::int64_t id) -> std::optional<com::oru::manager::ResItem> {
        // Takes the base resource id off again to get the prefab number, so a request for prefab
        // 701 leads to "Role/Skills/701".
        const std::int64_t prefab = id - com::oru::manager::ModelManager::skillPrefabResId(0);
        return com::oru::manager::ResItem{id, com::oru::manager::ResourcePositionType::Resources,
                                          "Role/Skills/" + std::to_string(prefab)};
    });
    // Clears the global resource manager and app even when an ASSERT leaves the test early. Being
    // declared after the resource rows, it is destroyed before them.
    struct Undo {
        ~Undo() {
            ResMgr::reset();
            com::oru::core::ClientApp::app.reset();
        }
    } undo;
    auto [a, d] = duel(3);
    auto* launcher = a.root->getComponent<AIHost>()->_Lanucher();
    // Goes through LanuchLite, which loads the template by prefab id, where the other tests hand a
    // template to _lanuchLite. The newest entry of the launcher's list is the clone; null means
    // that nothing was launched.
    auto launch = [&](int prefab) -> platform::Node* {
        auto data = std::make_shared<SkillLiteData>();
        data->setPrefabId(prefab);
        data->setTargetType(0);
        data->setDuration(1.0);
        launcher->LanuchLite(record(data), false, -1);
        return launcher->particles.empty() ? nullptr : launcher->particles.back().get();
    };
    auto alpha = [](platform::Node& n) { return n.getComponent<platform::world::MeshRenderer>()->material().color().a; };
    auto turn = [](platform::Node& n) { return n.localRotation().toEuler().z; };

    // A strike long after the first still starts from its own beginning.
    ASSERT_NE(launch(701), nullptr);
    // Three seconds outlast the first strike's one-second duration, while the cached copy keeps
    // running. A second strike that took over the copy's state would start already faded.
    t.advance(3.0, 0.1);
    platform::Node* strike = launch(701);
    ASSERT_NE(strike, nullptr);
    t.step(0.05);
    EXPECT_NEAR(alpha(*strike), 1.0f, 0.1f) << "a fresh strike is seen at once";
    platform::Node* spark = strike->find("Spark");
    ASSERT_NE(spark, nullptr);
    const float before = turn(*spark);
    t.step(0.1);
    // 720 degrees a second for 0.1 seconds is 72. Adding 360 before fmod handles the wrap: from
    // 350 to 62 the difference is -288, which becomes 72.
    EXPECT_NEAR(std::fmod(turn(*spark) - before + 360.0f, 360.0f), 72.0f, 1.0f) << "its spark spins, 720 degrees a second";
    t.advance(0.35, 0.05);
    // 0.05 + 0.1 + 0.35 seconds is half of the one-second life, hence half the alpha.
    EXPECT_NEAR(alpha(*strike), 0.5f, 0.1f) << "and fades over its life";

    platform::Node* blast = launch(703);
    ASSERT_NE(blast, nullptr);
    t.step(0.05);
    platform::Node* ring = blast->find("Ring");
    ASSERT_NE(ring, nullptr);
    platform::render::Material& m = ring->getComponent<platform::world::MeshRenderer>()->material();
    EXPECT_EQ(m.name(), "Rotating Texture");
    const auto first = m.getMatrix("_Rotation");
    t.step(0.1);
    // Both matrices must exist before the next line dereferences them.
    ASSERT_TRUE(first && m.getMatrix("_Rotation"));
    EXPECT_NE(*first, *m.getMatrix("_Rotation")) << "the ring's texture turns";

    // Nothing of them stays once their time is up, nor the copies they were cloned from.
    t.advance(1.5, 0.1);
    EXPECT_TRUE(launcher->particles.empty());
    EXPECT_EQ(ResMgr::CacheRootActived->childCount(), 0u);
}

TEST_F(SkillTest, VolleysPlacedEffectsAndLayers) {
    auto volley = std::make_shared<SkillLiteData>();
    volley->setPrefabId(902);
    volley->setTargetType(1);
    // This makes one launch place an effect on every harm id, here 2, 3 and 4, instead of on the
    // single target.
    volley->setIsAllHurt(true);
    volley->setIsValid(true);
    volley->setDuration(0.5);
    auto aim = motion(9, BehaviorState::Attack, {{{1, 5.0}}});
    (*aim->Animtions())[0]->setTargetInstanceId(2);
    (*aim->Animtions())[0]->setHarmIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2, 3, 4}));
    auto a = makeRole("A", roleTemplate({aim}), 1, 0);
    std::vector<Role3D> foes;
    for (int id : {2, 3, 4}) {
        foes.push_back(makeRole(std::string("F").append(std::to_string(id)), roleTemplate({}), 2, id - 2));
        foes.back().root->setLayer(11);
        // Each foe is registered under its id before the attack starts, because the harm list
        // holds ids only.
        field.roles[id] = foes.back().order;
    }
    a.order->Active(9, nullptr, false, false);
    int harms = 0;
    auto hook = AIEventDelegate::onProcessHarm.add([&](AIOrder*, const std::vector<std::shared_ptr<SkillHarm>>&) { ++harms; });
    a.root->getComponent<AIHost>()->_Lanucher()->_lanuchLite(*fx, record(volley), false, -1);
    t.step(0.02);
    // The effects of a volley hang under the foes' own nodes, so they are counted there and not
    // below the skill root.
    int placed = 0;
    for (auto& f : foes)
        for (auto* e : f.root->getComponentsInChildren<AISkillLite>(true)) {
            ++placed;
            EXPECT_EQ(e->node().layer(), 11);  // the target's layer
        }
    EXPECT_EQ(placed, 3);
    // The harm goes out once for the launch, not once for each of the three effects.
    EXPECT_EQ(harms, 1);
    t.advance(0.6, 0.1);
    for (auto& f : foes) EXPECT_TRUE(f.root->getComponentsInChildren<AISkillLite>(true).empty());

    // An empty volley creates nothing; a launch without any target has no flight target.
    a.order->Reset();
    // The flag claims a harm list although the reset left no ids behind it. Setting a target as
    // well shows that an empty volley does not fall back to hitting that one.
    a.root->getComponent<AIHost>()->_Attribute()->hasHarmList = true;
    a.root->getComponent<AIHost>()->_Attribute()->Target = foes[0].order;
    a.root->getComponent<AIHost>()->_Lanucher()->_lanuchLite(*fx, record(volley), false, -1);
    // This second reset drops the target set by hand, so the flight has nothing to aim at.
    a.order->Reset();
    auto flight = flying(903, 10);
    a.root->getComponent<AIHost>()->_Lanucher()->_lanuchLite(*fx, record(flight), false, -1);
    t.step();
    EXPECT_TRUE(effects().empty());
    // Still the one report of the first volley: neither of the later launches sent any harm.
    EXPECT_EQ(harms, 1);
}

// One attacker walks in, attacks with a projectile that kills its target, shows a buffer while
// it attacks; the frames show where each figure is and what it plays.
TEST_F(SkillTest, ScriptedFightFrameByFrame) {
    // The motion events name the buffer by id only, so its data must be in the template manager
    // first. The scale of 1.2 is what shows the buffer in the drawn figure later on.
    auto glow = std::make_shared<BufferData>();
    glow->setBufferId(30);
    glow->setScale(1.2);
    com::oru::manager::TempleteManager::BufferMap dict;
    dict.insert_or_assign(30, glow);
    com::oru::manager::TempleteManager::Instance().setBufferDict(dict);

    // Event times count from the start of the attack clip: buffer on at 0, launch at 0.2, buffer
    // off at 0.9 of a clip one second long.
    auto launch = event(0.2);
    // From x = -1 to 3 at speed 10 would take 0.4 seconds; the limit of 0.2 raises the speed to
    // 20.
    auto shot = flying(900, 10);
    shot->setIsValid(false);
    auto blast = std::make_shared<SkillLiteData>();
    blast->setPrefabId(900);
    launch->setSkillData(record(shot));
    auto buffOn = event(0);
    buffOn->setActiveSelfBufferId(30);
    auto buffOff = event(0.9);
    buffOff->setCancelSelfBufferId(30);
    auto aim = motion(9, BehaviorState::Attack, {{{101, 1.0, {buffOn, launch, buffOff}}}});
    (*aim->Animtions())[0]->setTargetInstanceId(2);
    (*aim->Animtions())[0]->setHarmIds(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{2}));
    auto a = makeRole("A", roleTemplate({aim, simple(1, BehaviorState::Idle, 1.0), simple(3, BehaviorState::Run, 1.0)}), 1, 0);
    auto d = makeRole("D", roleTemplate({simple(1, BehaviorState::Idle, 1.0), simple(12, BehaviorState::Dead, 0.6)}), 2, 0);
    // The figures are looked up by node path below, so both roles must sit under the role root.
    a.root->setParent(TGFC_RoleRoot::Root(t.scene()));
    d.root->setParent(TGFC_RoleRoot::Root(t.scene()));
    a.root->setPosition({-6, 0, 0});
    d.root->setPosition({3, 0, 0});
    d.data->BaseAttribute(vitals(10, 10));
    field.roles[2] = d.order;
    platform::world::registerWorldClasses(t.app().classes());
    // The effect template, a built-in resource.
    using com::oru::manager::ResMgr;
    com::oru::core::ClientApp::app.install(&t.app());
    ResMgr::CacheRoot = &t.scene().createRoot("CacheRoot");
    // Any id resolves to the same template, so the shot and the chained effect share one look.
    tk::test::ResRows effectRows([](std::int64_t id) -> std::optional<com::oru::manager::ResItem> {
        return com::oru::manager::ResItem{id, com::oru::manager::ResourcePositionType::Resources, "skill/900"};
    });
    // The mesh renderer gives the effect something to draw; without it the projectile would not
    // appear among the frame's figures.
    t.writeAsset("templates/skill/900.json", R"({"name": "fx900", "components": [{"class": "MeshRenderer"}]})");
    struct Undo {
        ~Undo() {
            ResMgr::reset();
            com::oru::core::ClientApp::app.reset();
        }
    } undo;

    // The screen's hooks: launch through the role's launcher, apply the hits to their targets.
    auto launchHook = AIEventDelegate::onLanuch.add([&](AIOrder* host, const Args& args) {
        auto skill = std::any_cast<std::shared_ptr<SkillLite>>(args[0]);
        // A hit marks the record as moved on to its next data. The record belongs to the motion
        // event and is used again, so the mark is cleared to launch from its current data.
        skill->setIsNextSkill(false);
        host->_Host()->_Lanucher()->LanuchLite(skill, false, -1);
    });
    auto hitHook = AIEventDelegate::onProcessHarm.add([&](AIOrder*, const std::vector<std::shared_ptr<SkillHarm>>&) {
        SkillHarm kill;
        // -10 takes the whole health of 10 set in the target's vitals.
        kill.setDamageHp(-10);
        kill.setIsDead(true);
        auto done = std::make_shared<AIOrderEvent>();
        // Hiding waits for the death motion to stop; started together with the harm, it would cut
        // that motion short.
        done->onStopMotion = [](AIOrder* o, const Args&) { o->Hide(0.2f, 0.2f); };
        d.order->Harm(kill, nullptr, done);
    });
    // The killing blow comes with the chained effect that carries the hits.
    shot->setIsValid(false);
    // The shot itself is not valid, so the harm hook runs only once the chained effect starts at
    // the target.
    blast->setIsValid(true);
    blast->setTargetType(1);
    launch->SkillData()->setNextSkillData(blast);

    auto& camNode = t.scene().createRoot("BattleCamera");
    auto& cam = camNode.addComponent<platform::world::Camera3D>();
    // The same 960 by 640 is given to the draw list in the frame function below; the two must
    // agree for the view to match.
    cam.setPixelSize(960, 640);
    camNode.setPosition({0, 7, -13});
    camNode.setEulerAngles({25, 0, 0});
    platform::world::WorldView view{t.scene()};
    platform::render::RecordingRenderer recorder;
    // Returns the recorded frame by value, so a figure pointer taken from one frame stays usable
    // while later frames are drawn, as long as that frame variable lives.
    auto frame = [&] {
        platform::render::DrawList list;
        list.width = 960;
        list.height = 640;
        view.fill(list);
        recorder.present(list);
        return recorder.last();
    };

    auto attack = std::make_shared<AIOrderEvent>();
    a.order->Run({-1, 0, 0}, [&] {
        auto arrive = std::make_shared<AIOrderEvent>();
        // Arriving starts the attack, so the attack begins about one second in, and the event
        // times above count from there.
        arrive->onStop = [&](AIOrder* o, const Args&) { o->Active(9, nullptr, false, false); };
        return arrive;
    }(), nullptr, 5);  // 5 units at 5: one second
    t.advance(0.5, 0.05);
    auto f1 = frame();
    const auto* fa = f1.findFigure("_TGFC_RoleRoot/A/Model");
    ASSERT_NE(fa, nullptr);
    // Half a second at speed 5 covers 2.5 of the 5 units: -6 + 2.5 = -3.5.
    EXPECT_NEAR(fa->position.x, -3.5f, 0.3f);
    EXPECT_EQ(fa->clip, "3");  // running

    t.advance(0.6, 0.05);  // arrived and attacking; the buffer is on
    auto f2 = frame();
    fa = f2.findFigure("_TGFC_RoleRoot/A/Model");
    // 1.1 seconds in, the run has ended and the attack is about 0.1 seconds old: the buffer event
    // has fired, the launch at 0.2 has not.
    EXPECT_NEAR(fa->position.x, -1, 1e-3);
    EXPECT_EQ(fa->clip, "101");
    EXPECT_NEAR(fa->scale.x, 1.2f, 1e-3);
    EXPECT_TRUE(a.root->getComponent<AIHost>()->_BufferContainer()->ContainBuffer(30));

    t.advance(0.25, 0.05);  // the projectile is in the air
    auto f3 = frame();
    // The attack is now about 0.35 seconds old, so the shot has been flying for some 0.15 seconds.
    // Clones have no fixed name to look up, so the figure is found by its path under the skill
    // root.
    const platform::render::FigureCommand* shotFigure = nullptr;
    for (const auto& fig : f3.figures)
        if (fig.node.find("_TGFC_SkillRoot/") == 0) shotFigure = &fig;
    ASSERT_NE(shotFigure, nullptr);
    EXPECT_GT(shotFigure->position.x, -1.5f);
    EXPECT_LT(shotFigure->position.x, 3.0f);

    t.advance(0.3, 0.05);  // hit: the target dies
    // At about 0.65 seconds of the attack, the flight of at most 0.2 seconds that began at 0.2 is
    // over, and the chained effect has delivered its harm.
    EXPECT_TRUE(d.data->IsDead());
    auto f4 = frame();
    const auto* fd = f4.findFigure("_TGFC_RoleRoot/D/Model");
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(fd->clip, "12");

    t.advance(0.6, 0.05);  // the buffer is off
    EXPECT_FALSE(a.root->getComponent<AIHost>()->_BufferContainer()->ContainBuffer(30));
    auto f5 = frame();
    fa = f5.findFigure("_TGFC_RoleRoot/A/Model");
    // The attack began about 1.25 seconds ago, past the event at 0.9, so the figure is back to its
    // normal scale.
    EXPECT_NEAR(fa->scale.x, 1.0f, 1e-3);

    t.advance(0.5, 0.05);  // death motion plus the delay: the target is hidden
    auto f6 = frame();
    // The hit falls no later than about 1.4 seconds in. The death clip of 0.6 and the two 0.2
    // values given to Hide end by about 2.4, and 2.75 seconds have passed. The attacker stays
    // visible.
    EXPECT_EQ(f6.findFigure("_TGFC_RoleRoot/D/Model"), nullptr);
    EXPECT_NE(f6.findFigure("_TGFC_RoleRoot/A/Model"), nullptr);
}

// A launched effect comes out bound to the engine's particle shaders (its disabled particle
// renderers left alone) and, when the role ignores the time scale, its particles and old-style
// emitters keep running while the game stands still.
TEST_F(SkillTest, EffectsComeOutWithEngineShadersAndRealTimeParticles) {
    platform::world::registerWorldClasses(t.app().classes());
    // The launch takes the engine's shaders from this library, so it must be installed before the
    // first effect is launched.
    ShaderHandler::library.install(std::make_shared<ShaderHandler::Library>(t.app()));
    struct Undo {
        ~Undo() {
            ShaderHandler::library.reset();
            // The switch is static and is turned off at the end of this test, so it is put back
            // for the tests that follow.
            AISkillLiteLanucher::UseBundle(true);
        }
    } undo;
    auto& sparks = fx->createChild("Sparks");
    sparks.addComponent<platform::world::ParticleSystem>().maxParticles = 50;
    // Each call makes a new material, so binding the one on Sparks cannot change the one on the
    // disabled renderer.
    auto loaded = [] {
        auto m = std::make_shared<platform::render::Material>();
        m->setLoadedShader("Mobile/Particles/Additive");
        return m;
    };
    sparks.addComponent<platform::world::ParticleSystemRenderer>().materials = {loaded()};
    auto& off = fx->createChild("Off").addComponent<platform::world::ParticleSystemRenderer>();
    off.materials = {loaded()};
    off.setEnabled(false);
    // The emitter starts switched off, so particles show that the launch itself turned it on.
    fx->createChild("Smoke").addComponent<platform::world::ParticleEmitter>().emit = false;

    auto placed = std::make_shared<SkillLiteData>();
    placed->setPrefabId(904);
    placed->setTargetType(0);
    auto a = makeRole("A", roleTemplate({simple(1, BehaviorState::Idle)}), 1, 0);
    auto* launcher = a.root->getComponent<AIHost>()->_Lanucher();
    const auto* engineShader = t.app().shaders().find("Particles/Additive");
    auto shaderOf = [](platform::Node& effect, const char* child) {
        return effect.findChild(child)->getComponent<platform::world::Renderer3D>()->materials.at(0)->shader();
    };

    for (bool ignoreTimeScale : {true, false}) {
        t.clock().setTimeScale(1);
        launcher->_lanuchLite(*fx, record(placed), ignoreTimeScale, -1);
        auto* effect = launcher->particles.back().get();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(shaderOf(*effect, "Sparks"), engineShader);
        EXPECT_NE(shaderOf(*effect, "Off"), engineShader);
        EXPECT_EQ(shaderOf(*effect, "Off")->name, "Mobile/Particles/Additive");

        auto* smoke = effect->findChild("Smoke")->getComponent<platform::world::ParticleEmitter>();
        auto* system = effect->findChild("Sparks")->getComponent<platform::world::ParticleSystem>();
        // The launch happens at normal speed and the game is frozen only afterwards, so one second
        // of real time passes with no game time. Particles can then come only from the real-time
        // path.
        t.clock().setTimeScale(0);
        t.stepFrames(10, 0.1);
        // Compares the presence of particles with the flag, so the same line expects some in the
        // first round and none in the second.
        EXPECT_EQ(smoke->particleCount() > 0, ignoreTimeScale) << ignoreTimeScale;
        EXPECT_EQ(smoke->emit, ignoreTimeScale);
        EXPECT_EQ(system->particleCount() > 0, ignoreTimeScale) << ignoreTimeScale;
        effect->destroyNow();
        // Normal speed returns before the next round, so that only the flag differs between the
        // two launches.
        t.clock().setTimeScale(1);
        t.step();
    }

    // With the re-binding off the effect keeps the shaders its template brought.
    AISkillLiteLanucher::UseBundle(false);
    launcher->_lanuchLite(*fx, record(placed), false, -1);
    auto* plain = launcher->particles.back().get();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(shaderOf(*plain, "Sparks"), engineShader);
}
