/*
 * Runs scripted server fights through the real loader, field and role components, with recorders
 * in place of the screen and the camera player. A test describes units and actions with unit and
 * act; play packs them into a server response, has the loader translate it, builds the field on
 * first use and hands the record over. The loader then asks TestBuilder for its roles, whose
 * motions come from the shape registered for their image. Stepping the app's clock moves the fight
 * on, and the recorders stamp results and camera plays with that same clock. The loader, field
 * handler and time scale are shared between tests, so TearDown has to put them back. Shapes and
 * path lengths must be set before the first play.
 */
#pragma once
// A battle field as the template makes it, on the real actors: entry paths for every cell of
// both teams, the wave's Stay and Enter cells, the field controller, and a role builder that
// gives every role real actor components from a small motion template. The screens' side is
// recorded: the battle screen (results, skill-part names, the bars it hands out) and the
// camera player.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/FightDataLoader.h"
#include "data/cache/PlayerManager.h"
#include "framework/targets/BattleTargets.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/world/Animation.h"
#include "platform/world/Renderer3D.h"
#include "support/TestApp.h"

namespace battle_view_test {

using namespace com::oru::ai;
using namespace com::oru::fight;
using namespace com::oru::message;
using com::varn::messages::AttackTarget;
using com::varn::messages::FightActionResponseL;
using com::varn::messages::FightFriendDataResponse;
using com::varn::messages::HarmTargetResponse;
using com::varn::messages::PlayerFightResponse;
using com::varn::messages::RpgFightResponse;
using platform::Vec3;

// Motion ids of the test template; clips are named after their motion.
enum MotionIds { kIdle = 1, kRun = 3, kHurt = 7, kAttack = 9, kSkill = 10, kDead = 12, kSupport = 20,
                 kInCity = 21, kFail = 23, kLordSkill = 50, kBuffIdle = 55, kTransit = 60 };

// Effects fire only when a test strikes, unless `prefab` names a template of the built-in data:
// then they launch it on the target `strikeAt` seconds into the motion and hit at once.
inline std::shared_ptr<RoleMotion> makeMotion(int id, BehaviorState state, double duration, int animations = 1,
                                              int effectsPerAnimation = 0, int prefab = 0, double strikeAt = 0) {
    // The nesting is motion, animations, one clip each, then events, each holding a skill with its
    // data. TestBuilder, effectsOf and strike walk the same nesting, so a change of shape here
    // must be followed there.
    auto m = std::make_shared<RoleMotion>();
    m->setMotionId(id);
    m->setBehaviorState(static_cast<uint8_t>(state));
    auto list = std::make_shared<std::vector<std::shared_ptr<RoleAnimation>>>();
    for (int a = 0; a < animations; ++a) {
        auto anim = std::make_shared<RoleAnimation>();
        auto clip = std::make_shared<RoleAnimationClip>();
        // Every animation of a motion gets the same clip name, so three animations of motion 9 all
        // name clip "9".
        clip->setAnimationName(id);
        clip->setAnimDuration(duration);
        clip->setAnimSpeed(1);
        if (effectsPerAnimation > 0) {
            // Skill effects the record's hits are handed to; they fire only when a test strikes.
            auto events = std::make_shared<std::vector<std::shared_ptr<RoleAnimationEvent>>>();
            for (int e = 0; e < effectsPerAnimation; ++e) {
                auto ev = std::make_shared<RoleAnimationEvent>();
                // Without a prefab the delay of 1000 seconds lies far beyond the motions built
                // here, the longest of which last one second by default, so the event does not
                // fire by itself.
                ev->setStartDelay(prefab ? strikeAt : 1000);
                auto skill = std::make_shared<SkillLite>();
                // Each event gets data of its own, so the hits handed to one effect can be told
                // from those of the next and struck separately.
                auto data = std::make_shared<SkillLiteData>();
                data->setIsValid(true);
                if (prefab) {
                    data->setPrefabId(prefab);
                    data->setTargetType(1);
                    data->setDuration(0.5);
                }
                skill->setCurrentSkillData(data);
                ev->setSkillData(skill);
                events->push_back(ev);
            }
            // With no effects the event list stays unset rather than empty, which is why effectsOf
            // checks it for null.
            clip->setEvents(events);
        }
        // An animation without effects still counts one harm: 0 effects give 1, and 3 effects give
        // 3.
        anim->setMultiHarmCount(std::max(1, effectsPerAnimation));
        anim->setClips(std::make_shared<std::vector<std::shared_ptr<RoleAnimationClip>>>(1, clip));
        list->push_back(anim);
    }
    m->setAnimtions(list);
    return m;
}

// The knobs of a role template that tests vary. The strike settings apply to all four attack and
// skill motions alike, while the idle, run, hurt and dead motions keep fixed lengths.
struct TemplateShape {
    double attack = 0.5;   // length of the attack and skill motions
    // Must be above zero in a test that calls strike, because a clip without effects has no event
    // list to index.
    int strikes = 0;       // skill effects per attack animation
    // Two flags give three cases: the mirror field left unset, set to false, or set to true. The
    // value in mirror counts only when hasMirror is true.
    bool hasMirror = false, mirror = false;
    // False leaves out the attack, skill, support and lord skill motions together, giving a role
    // that has nothing to strike with.
    bool withAttack = true;
    int effect = 0;         // a built-in effect template the strikes launch by themselves
    double strikeAt = 0.1;  // when they do, into the motion
};

// Builds a new template on each call. The eight basic motions are always in it, and the four
// attack motions follow unless the shape turns them off.
inline std::shared_ptr<Role> makeTemplate(int imageId, const TemplateShape& s = {}) {
    auto r = std::make_shared<Role>();
    r->setImageId(imageId);
    auto attr = std::make_shared<RoleModelAttribute>();
    attr->setRunSpeed(4);
    attr->setWalkSpeed(1);
    attr->setTurnSpeed(5);
    attr->setJumpSpeed(10);
    r->setModelAttribute(attr);
    if (s.hasMirror) r->setIsMirror(s.mirror);
    std::vector<std::shared_ptr<RoleMotion>> ms{
        makeMotion(kIdle, BehaviorState::Idle, 1.0),   makeMotion(kRun, BehaviorState::Run, 1.0),
        makeMotion(kHurt, BehaviorState::Hurt, 0.3),   makeMotion(kDead, BehaviorState::Dead, 0.6),
        makeMotion(kInCity, BehaviorState::Idle_InCity, 1.0), makeMotion(kFail, BehaviorState::Fail, 1.0),
        makeMotion(kBuffIdle, BehaviorState::Idle_Fun, 1.0), makeMotion(kTransit, BehaviorState::Buffer, 0.4)};
    if (s.withAttack) {
        // Only kAttack carries the Attack state; the support and lord skill motions are skills to
        // the state machine and differ from kSkill by id alone.
        for (auto [motion, state] : {std::pair{kAttack, BehaviorState::Attack}, std::pair{kSkill, BehaviorState::Skill},
                                     std::pair{kSupport, BehaviorState::Skill}, std::pair{kLordSkill, BehaviorState::Skill}})
            ms.push_back(makeMotion(motion, state, s.attack, 1, s.strikes, s.effect, s.strikeAt));
    }
    r->setMotionList(std::make_shared<std::vector<std::shared_ptr<RoleMotion>>>(std::move(ms)));
    return r;
}

// What the role builder of the client does, on a template of the test's choosing.
struct TestBuilder : IRoleBuilder {
    platform::Scene* scene = nullptr;
    std::map<int, TemplateShape> shapes;  // by image id; an image without one has no template
    std::vector<RolePlacement> placements;

    // Assembles a role in the order its parts depend on each other: template, nodes, clips, skin,
    // host data, and the order component at the end. The placement's parent must not be null.
    AIOrder* Load(const RolePlacement& p) override {
        // Recorded before the shape lookup, so a test also sees requests for images that yield no
        // role.
        placements.push_back(p);
        auto shape = shapes.find(p.imageId);
        // An image without a shape gives a null role, which lets a test try a fight with a missing
        // template; leaving an id out of shapes is enough.
        if (shape == shapes.end()) return nullptr;
        // Built afresh for each role, so two roles of one image share no motions or skill data,
        // and hits set on one do not show up on the other.
        auto tpl = makeTemplate(p.imageId, shape->second);
        auto& root = p.parent->createChild("Role" + std::to_string(p.instanceId));
        if (p.target) {
            root.setPosition(p.target->position());
            root.setRotation(p.target->rotation());
        }
        auto& model = root.createChild("Model");
        auto& anim = model.addComponent<platform::world::Animation>();
        // Keeps the component from starting a clip on its own; what plays is left to the role's
        // motions.
        anim.playAutomatically = false;
        for (const auto& m : *tpl->MotionList())
            for (const auto& a : *m->Animtions())
                for (const auto& c : *a->Clips()) {
                    const auto n = std::to_string(c->AnimationName());
                    // Animations of one motion share a clip name, so only the first is added. The
                    // clips of a motion have equal lengths, so nothing is lost.
                    if (!anim.GetClip(n))
                        anim.AddClip(std::make_shared<platform::world::AnimationClip>(n, c->AnimDuration()));
                }
        auto& body = model.addComponent<platform::world::SkinnedMeshRenderer>();
        auto& skin = model.addComponent<AIModelSkin>();
        skin.renders.emplace_back(&body);
        auto& host = root.addComponent<AIHost>();
        root.addComponent<AIModel>().characterAnimation = &anim;
        // The template and the server's unit go in before the order component exists. The base
        // attributes are computed from that same unit, so health and the like agree with the
        // response.
        auto* data = host._Data();
        data->_Data(tpl);
        data->InstanceId = p.instanceId;
        data->_Response = p.response;
        data->BaseAttribute(com::oru::manager::ModelManager::makeBaseAttribute(p.response.get()));
        data->TextureIndex = p.textureIndex;
        host._Team()->teamId = p.teamId;
        host._Grid()->gridIndex = p.grid;
        host._Grid()->IsGeneral(p.isGeneral);
        host._Grid()->EnterState(p.enterState);
        // Added last, when the host already has its data, team and grid.
        return &root.addComponent<AIOrder>();
    }
};

// Stands in for a role bar and logs what the role tells it. Of an HP update only the first
// argument is kept, and dander updates and SetDamageType leave no trace.
struct FakeBar : IRoleCoreUI {
    platform::Node* obj = nullptr;
    int pool = 0;
    std::vector<std::string> calls;
    std::vector<int> hp;
    std::vector<int> skillDander;
    std::vector<std::pair<int, int>> defence;  // (type, value)
    void UpdateHp(int h, int, int, uint8_t, bool, uint8_t, int, bool) override { hp.push_back(h); }
    void UpdateDander(int, int, int, bool) override {}
    void SetDamageType(uint8_t) override {}
    void UpdateSkillDander(int change) override { skillDander.push_back(change); }
    void UpdateDefense(uint8_t type, int value, uint8_t) override { defence.emplace_back(type, value); }
    void ShowHpMpBar() override { calls.push_back("show"); }
    void HideHpMpBar() override { calls.push_back("hide"); }
    void HideHpMpAllways() override { calls.push_back("hideForGood"); }
    void addDamageType(uint8_t t) override { calls.push_back("damageType" + std::to_string(t)); }
    // Only logged: the bar stays owned by FakeScreen, so a test can still read its calls after the
    // role has let it go.
    void DestroySelf() override { calls.push_back("destroySelf"); }
    platform::Node* BarObject() override { return obj; }
    // Matches whole entries, so "damageType1" is counted under that name and not under
    // "damageType".
    int count(const std::string& c) const { return static_cast<int>(std::count(calls.begin(), calls.end(), c)); }
};

// Plays the battle screen's part for the loader. It owns each bar it hands out until the fixture
// ends, and counts result openings so that runToResult can wait for the next one.
struct FakeScreen : IFightCoreUI, com::varn::manager::targets::IFightView {
    platform::Scene* scene = nullptr;
    std::vector<std::unique_ptr<FakeBar>> bars;
    // Holds the latest bar of a role; a second attach for the same id replaces the entry, while
    // the earlier bar stays in bars.
    std::map<int, FakeBar*> barOf;  // by instance id
    std::vector<std::string> partNames;
    int results = 0;
    // Clock time of the latest result, or -1 while none has opened.
    double resultAt = -1;
    const platform::Clock* clock = nullptr;

    void ShowSkillPartName(const std::string& name, uint8_t type, bool team1) override {
        // One string holds name, type and side: name "Fire", type 2 and team1 true give
        // "Fire/2/1". The conversion makes the byte a number rather than a character.
        partNames.push_back(name + "/" + std::to_string(type) + "/" + (team1 ? "1" : "2"));
    }
    IRoleCoreUI* AttachRoleBar(AIOrder& role, int poolId, platform::world::Camera3D*) override {
        auto bar = std::make_unique<FakeBar>();
        bar->obj = &scene->createRoot("Bar");
        bar->obj->createChild("Inner").setActive(false);
        bar->pool = poolId;
        // The raw pointer is taken before the move empties the local one. It stays good as bars
        // grows, since the vector moves its owning pointers and not the bars themselves.
        barOf[role._Host()->_Data()->InstanceId] = bar.get();
        bars.push_back(std::move(bar));
        return bars.back().get();
    }
    // The playback stands in for the overlay here: the record is the loader's.
    void setResponse(std::shared_ptr<PlayerFightResponse>) override {}
    void OnBeginFight() override {}
    void ShowResult() override {
        ++results;
        resultAt = clock->time();
    }
};

// Logs which camera index was played and when, and ignores StartAnimation. The clock must be set
// before the first play, as SetUp does.
struct Camera : CameraAnimationHandler {
    std::vector<std::pair<int, double>> plays;
    const platform::Clock* clock = nullptr;
    void play(int index, float, const std::vector<AIOrder*>*) override { plays.emplace_back(index, clock->time()); }
    void StartAnimation(std::shared_ptr<CameraZYLAnimation>, platform::Node*, platform::Node*, AIOrder*) override {}
    std::vector<int> indices() const {
        std::vector<int> out;
        for (auto& p : plays) out.push_back(p.first);
        return out;
    }
    // Gives the time of the first play of the index; later plays are ignored, and -1 means it was
    // never played.
    double at(int index) const {
        for (auto& p : plays)
            if (p.first == index) return p.second;
        return -1;
    }
};

// Units and actions of a server fight, written in a line.
inline std::shared_ptr<FightFriendDataResponse> unit(int id, int image, int hp = 100, int maxHp = 100) {
    // The unit carries no cell of its own; its place in the team is the key it is paired with in
    // play.
    auto u = std::make_shared<FightFriendDataResponse>();
    u->setRole_instance_id(id);
    u->setImage(image);
    u->setHp(hp);
    u->setMaxHp(maxHp);
    u->setDander(10);
    return u;
}

// One target's share of an action. The damage goes into the response unchanged, and buffers lists
// buffer ids such as those of installBuffers.
struct Hit {
    int target;
    int damage;
    bool dead = false;
    std::vector<int> buffers{};
};

inline std::shared_ptr<com::varn::messages::FightActionResponse> act(int op, int attacker, int skill,
                                                                    std::vector<Hit> hits, int target = 0) {
    auto a = std::make_shared<com::varn::messages::FightActionResponse>();
    a->setOpType(static_cast<uint8_t>(op));
    a->setAttackerObjectID(attacker);
    a->setSkillID(skill);
    // An explicit target wins, then the first hit's target, then 0. Hits on 12 and 13 with no
    // target given aim the action at 12.
    a->setTargetObjectID(target ? target : (hits.empty() ? 0 : hits[0].target));
    auto list = std::make_shared<std::vector<std::shared_ptr<HarmTargetResponse>>>();
    for (auto& h : hits) {
        auto r = std::make_shared<HarmTargetResponse>();
        r->setTargetObjectID(h.target);
        r->setDamageHp(h.damage);
        r->setDamageType(1);
        // The dead flag and the buffer list are set only when there is something to say, so
        // otherwise the fields stay unset as opposed to false or empty.
        if (h.dead) r->setDead(true);
        if (!h.buffers.empty()) r->setBufferList(std::make_shared<std::vector<int32_t>>(h.buffers));
        list->push_back(r);
    }
    a->setHarmTargetList(list);
    return a;
}

// Holds the test's app and recorders, and references to loader and field singletons that outlive
// each test. SetUp lends them pointers to members of this fixture, and TearDown must take those
// back before the members die.
class BattleViewTest : public ::testing::Test {
protected:
    tk::test::TestApp t;
    FightDataLoader& loader = FightDataLoader::Instance();
    BattleFieldPositionHandler& field = BattleFieldPositionHandler::Instance();
    TestBuilder builder;
    FakeScreen screen;
    Camera camera;
    platform::Registration cameraHandler;
    BattleFieldController* controller = nullptr;
    platform::Node* fieldNode = nullptr;
    std::unique_ptr<platform::LogCapture> logs;

    // Path lengths by (team, grid); 4 units unless a test says otherwise.
    std::map<std::pair<int, int>, float> pathLength;

    void SetUp() override {
        cameraHandler = CameraAnimationController::handler.add(camera);
        camera.clock = &t.clock();
        // The clock goes in before this reset and comes out after the one in TearDown, so the time
        // scale is reset with a clock installed both times.
        TavStudioTimeScale::clock.install(&t.clock());
        TavStudioTimeScale::reset();
        // A fixed seed makes the random choices of the roles the same on each run.
        AIData::random().seed(7);
        field.reset();
        com::varn::data::cache::PlayerManager::resetInstance();
        builder.scene = &t.scene();
        screen.scene = &t.scene();
        screen.clock = &t.clock();
        FightDataLoader::roleBuilder.install(&builder);
        // These images get the default shape. A test may replace an entry or add another id before
        // it calls play.
        for (int image : {1001, 1002, 1003, 10001, 10002, 20005}) builder.shapes[image] = {};
        logs = std::make_unique<platform::LogCapture>();
    }
    void TearDown() override {
        // The loader lets go of the fight while the field, the screen and the builder still exist;
        // only afterwards are those taken away.
        loader.ClearAll(false);
        loader.UI(nullptr);
        // Null when the test never called play or buildField.
        if (fieldNode) fieldNode->destroyNow();
        t.step();
        FightDataLoader::roleBuilder.reset();
        cameraHandler.release();
        field.reset();
        TavStudioTimeScale::reset();
        TavStudioTimeScale::clock.reset();
        com::oru::manager::TempleteManager::Instance().reset();
        // Set back in case a test turned it on, since the flag is static and would carry over to
        // the next one.
        BattleFieldCoreController::Debug = false;
    }
    // Buffer 3 passes into its look through a transit motion; 7 marks a supporter; 5 is plain.
    void installBuffers() {
        // Buffers 5 and 7 get nothing but their ids here; only 3 names motions, both of which
        // makeTemplate puts into every role. TearDown clears the dictionary again.
        com::oru::manager::TempleteManager::BufferMap dict;
        for (int id : {3, 5, 7}) {
            auto b = std::make_shared<BufferData>();
            b->setBufferId(id);
            if (id == 3) {
                b->setMotionId(kBuffIdle);
                b->setTransiteMotionId(kTransit);
            }
            dict.insert_or_assign(id, b);
        }
        com::oru::manager::TempleteManager::Instance().setBufferDict(std::move(dict));
    }

    // Cell i of team 1 stands at (i, 0, -5), of team 2 at (i, 0, 5); entry cells 10 further
    // out; a role's path runs toward its cell and ends pathLength short of the far end.
    TeamPosition* cells(platform::Node& wave, const std::string& name, float z) {
        auto& n = wave.createChild(name);
        auto& tp = n.addComponent<TeamPosition>();
        for (int i = 0; i < 10; ++i) {
            auto& c = n.createChild(name + std::to_string(i));
            c.setPosition({static_cast<float>(i), 0, z});
            // The position in this list is the grid number, so the cells must be added in order
            // from 0 to 9.
            tp.positions.emplace_back(&c);
        }
        return &tp;
    }

    // Lays out twenty entry paths and one wave. It runs once per test from play, so later changes
    // to pathLength have no effect.
    void buildField() {
        fieldNode = &t.scene().createRoot("BattleField");
        auto& paths = fieldNode->createChild("Paths");
        for (int team : {1, 2})
            for (int grid = 0; grid <= 9; ++grid) {
                // The id comes from the loader's own function, so the paths carry the numbers the
                // loader works out for the same team and grid.
                const int id = FightDataLoader::GetStartPathId(team, grid, 0);
                auto& p = paths.createChild(std::to_string(id));
                p.addComponent<platform::tween::WaypointPath>().id = id;
                const float side = team == 1 ? -1.0f : 1.0f;
                auto len = pathLength.find({team, grid});
                const float l = len == pathLength.end() ? 4.0f : len->second;
                // Team 1 in grid 3 with the default length runs from z = -9 to z = -5. A length of
                // 10 for team 2 would start its path at z = 15 and end it at z = 5.
                p.createChild("a").setPosition({static_cast<float>(grid), 0, side * (5 + l)});
                p.createChild("b").setPosition({static_cast<float>(grid), 0, side * 5});
            }
        auto& waveNode = fieldNode->createChild("Wave0");
        auto& wave = waveNode.addComponent<WavePosition>();
        wave.stayAttacker = cells(waveNode, "stayA", -5);
        wave.stayDefender = cells(waveNode, "stayD", 5);
        wave.enterAttacker = cells(waveNode, "enterA", -15);
        wave.enterDefender = cells(waveNode, "enterD", 15);
        // The wave has its cells before the field gets it, and the field has its wave before index
        // 0 is selected.
        field.Waves = {&wave};
        field.WaveIndex(0);
        controller = &fieldNode->addComponent<BattleFieldController>();
        loader.UI(&screen);
    }

    // A record from a server fight, set on the loader as the battle screen does.
    RpgFightPtr play(std::vector<std::pair<int, std::shared_ptr<FightFriendDataResponse>>> attackers,
                     std::vector<std::pair<int, std::shared_ptr<FightFriendDataResponse>>> defenders,
                     std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>> actions, bool won = true,
                     int leader = 0) {
        // Units are keyed by a byte, so a key given twice keeps only the later unit.
        PlayerFightResponse r;
        auto a = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
        for (auto& [k, u] : attackers) a->insert_or_assign(static_cast<uint8_t>(k), u);
        auto d = std::make_shared<protocol::OrderedMap<uint8_t, std::shared_ptr<FightFriendDataResponse>>>();
        for (auto& [k, u] : defenders) d->insert_or_assign(static_cast<uint8_t>(k), u);
        r.setAttackerFriend(a);
        r.setTargetFriend(d);
        r.setFightActionList(
            std::make_shared<std::vector<std::shared_ptr<com::varn::messages::FightActionResponse>>>(actions));
        r.setIsSucc(won);
        // Leader 0 means none, and the field is then left unset.
        if (leader) r.setLeader_id(leader);
        auto record = FightDataLoader::translateResponse(r);
        // The field and the screen have to be in place before the loader receives the record. A
        // second play in the same test reuses both.
        if (!fieldNode) buildField();
        loader.Response(record);
        return record;
    }

    // Can be null, for instance before the role is loaded, so helpers that poll must check it as
    // untilPlaying does.
    AIOrder* role(int id) { return loader.GetRole(id); }
    bool logged(const std::string& s) const { return logs->contains(s); }
    // Steps until the result opens once more (or the time runs out).
    void runToResult(double limit = 60) {
        // Counting from the current number lets a second fight wait for its own result. Running
        // out of time is not reported, so the test has to check results itself.
        const int before = screen.results;
        for (double s = 0; s < limit && screen.results == before; s += 0.05) t.step(0.05);
    }
    // Steps until `done` holds; false when it never does within `limit` seconds.
    template <class F>
    bool advanceUntil(F done, double limit = 30, double dt = 0.02) {
        // The condition is checked before each step, so one that already holds costs no time, and
        // once more after the last step. The limit is in game seconds: 30 at 0.02 is about 1500
        // steps.
        for (double s = 0; s < limit; s += dt) {
            if (done()) return true;
            t.step(dt);
        }
        return done();
    }
    // Steps until the role plays the motion.
    bool untilPlaying(int id, int motion, double limit = 30) {
        return advanceUntil([&] {
            auto* r = role(id);
            return r && r->currentRoleMotion && r->currentRoleMotion->MotionId() == motion;
        }, limit);
    }
    // Lists the effects in playing order across all animations and clips. The pointers are the
    // live data, not copies, and the role must have a current motion.
    std::vector<std::shared_ptr<SkillLiteData>> effectsOf(AIOrder& host) {
        std::vector<std::shared_ptr<SkillLiteData>> out;
        for (auto& anim : *host.currentRoleMotion->Animtions())
            for (auto& clip : *anim->Clips())
                if (clip->Events())
                    for (auto& ev : *clip->Events()) out.push_back(ev->SkillData()->CurrentSkillData());
        return out;
    }
    // A skill effect of the attacker strikes: it hands over the hits it was given.
    void strike(AIOrder& host, int effect = 0) {
        // The index covers only the first clip of the first animation, unlike the list from
        // effectsOf, and must be below the shape's strikes.
        auto& anim = *(*host.currentRoleMotion->Animtions())[0];
        auto& ev = *(*(*anim.Clips())[0]->Events())[static_cast<std::size_t>(effect)];
        const auto& harms = ev.SkillData()->CurrentSkillData()->Harms();
        // An effect that was given no hits still reports, with an empty list, so the strike itself
        // reaches the listeners.
        AIEventDelegate::onProcessHarm(&host, harms ? *harms : HarmList{});
    }
};

}  // namespace battle_view_test
