// A fight record from outside, as the client takes it: decoded from the wire bytes (or read
// from its JSON form under the same caps), cut to what the battlefield shows, translated by
// the fight data loader and played by the battlefield controller for a bounded number of
// steps on the recording backend. Every role the record names gets a small motion template,
// so grids, ids, hp, buffers and actions reach the actors as a server would send them.
//
// Input: form byte (even: wire bytes, odd: JSON text), then the record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIInterfaces.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/FightDataLoader.h"
#include "data/cache/PlayerManager.h"
#include "framework/targets/BattleTargets.h"
#include "net/FrameCodec.h"
#include "platform/core/Log.h"
#include "platform/lang/JsonDepth.h"
#include "platform/tween/Waypoints.h"
#include "platform/world/Animation.h"
#include "platform/world/Renderer3D.h"
#include "protocol/Codec.h"
#include "protocol/rules/battle/FightBounds.h"
#include "support/TestApp.h"

namespace {

using namespace com::oru::ai;
using namespace com::oru::fight;
using namespace com::oru::message;
using com::varn::messages::PlayerFightResponse;

// Game time one input may play, in steps of 50 ms.
constexpr int kSteps = 240;
// Together, 240 steps of 0.05 s come to at most 12 s of game time; a fight that shows its result
// earlier stops there.
constexpr double kStep = 0.05;

// Builds the smallest motion that has something to play: one animation with one clip. The clip's
// name is the motion id itself, and Builder::Load turns that number into the text key of the clip,
// so motion 9 is found as "9".
std::shared_ptr<RoleMotion> motion(int id, BehaviorState state, double duration) {
    auto m = std::make_shared<RoleMotion>();
    m->setMotionId(id);
    m->setBehaviorState(static_cast<uint8_t>(state));
    auto clip = std::make_shared<RoleAnimationClip>();
    clip->setAnimationName(id);
    clip->setAnimDuration(duration);
    clip->setAnimSpeed(1);
    auto anim = std::make_shared<RoleAnimation>();
    anim->setMultiHarmCount(1);
    anim->setClips(std::make_shared<std::vector<std::shared_ptr<RoleAnimationClip>>>(1, clip));
    m->setAnimtions(std::make_shared<std::vector<std::shared_ptr<RoleAnimation>>>(1, anim));
    return m;
}

// Each call builds a fresh template, so two roles with the same image share none of its objects.
std::shared_ptr<Role> roleTemplate(int imageId) {
    auto r = std::make_shared<Role>();
    r->setImageId(imageId);
    auto attr = std::make_shared<RoleModelAttribute>();
    attr->setRunSpeed(4);
    attr->setWalkSpeed(1);
    attr->setTurnSpeed(5);
    attr->setJumpSpeed(10);
    r->setModelAttribute(attr);
    // The ids must stay distinct: they double as clip names, and Load adds just the first clip of
    // a name, so a repeated id would lose its own duration.
    r->setMotionList(std::make_shared<std::vector<std::shared_ptr<RoleMotion>>>(std::vector<std::shared_ptr<RoleMotion>>{
        motion(1, BehaviorState::Idle, 1.0), motion(3, BehaviorState::Run, 1.0), motion(7, BehaviorState::Hurt, 0.3),
        motion(9, BehaviorState::Attack, 0.5), motion(10, BehaviorState::Skill, 0.5), motion(12, BehaviorState::Dead, 0.6),
        motion(21, BehaviorState::Idle_InCity, 1.0), motion(23, BehaviorState::Fail, 1.0),
        motion(55, BehaviorState::Idle_Fun, 1.0), motion(60, BehaviorState::Buffer, 0.4)}));
    return r;
}

// The client's role builder on the small template: every image has one.
struct Builder : IRoleBuilder {
    // Builds the node tree of one role under the given parent and returns its AIOrder. The root
    // node holds that component, so the caller gets a plain pointer and does not own it. Without a
    // parent there is nowhere to build, and the result is null.
    AIOrder* Load(const RolePlacement& p) override {
        if (!p.parent) return nullptr;
        auto tpl = roleTemplate(p.imageId);
        auto& root = p.parent->createChild("Role" + std::to_string(p.instanceId));
        // A placement without a target leaves the root at the transform it was created with.
        if (p.target) {
            root.setPosition(p.target->position());
            root.setRotation(p.target->rotation());
        }
        auto& model = root.createChild("Model");
        auto& anim = model.addComponent<platform::world::Animation>();
        anim.playAutomatically = false;
        for (const auto& m : *tpl->MotionList())
            for (const auto& a : *m->Animtions())
                for (const auto& c : *a->Clips()) {
                    const auto n = std::to_string(c->AnimationName());
                    if (!anim.GetClip(n)) anim.AddClip(std::make_shared<platform::world::AnimationClip>(n, c->AnimDuration()));
                }
        auto& body = model.addComponent<platform::world::SkinnedMeshRenderer>();
        auto& skin = model.addComponent<AIModelSkin>();
        skin.renders.emplace_back(&body);
        auto& host = root.addComponent<AIHost>();
        root.addComponent<AIModel>().characterAnimation = &anim;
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
        // Added last, so the host, model, skin, clips and role data are all in place when the
        // AIOrder is created.
        return &root.addComponent<AIOrder>();
    }
};

// Takes every update and draws nothing. Its one real part is a node, which Screen::AttachRoleBar
// creates and Harness::play destroys; DestroySelf leaves it alone.
struct Bar : IRoleCoreUI {
    platform::Node* obj = nullptr;
    void UpdateHp(int, int, int, uint8_t, bool, uint8_t, int, bool) override {}
    void UpdateDander(int, int, int, bool) override {}
    void SetDamageType(uint8_t) override {}
    void UpdateSkillDander(int) override {}
    void UpdateDefense(uint8_t, int, uint8_t) override {}
    void ShowHpMpBar() override {}
    void HideHpMpBar() override {}
    void HideHpMpAllways() override {}
    void addDamageType(uint8_t) override {}
    void DestroySelf() override {}
    platform::Node* BarObject() override { return obj; }
};

// Owns the Bar objects, while their nodes belong to the scene. The scene pointer must be set
// before a role bar is attached, because AttachRoleBar creates the bar's node in it.
struct Screen : IFightCoreUI, com::varn::manager::targets::IFightView {
    platform::Scene* scene = nullptr;
    std::vector<std::unique_ptr<Bar>> bars;
    bool resultShown = false;
    void ShowSkillPartName(const std::string&, uint8_t, bool) override {}
    IRoleCoreUI* AttachRoleBar(AIOrder&, int, platform::world::Camera3D*) override {
        auto bar = std::make_unique<Bar>();
        bar->obj = &scene->createRoot("Bar");
        // Held by unique_ptr, so the address returned below stays valid when the vector grows with
        // the next role.
        bars.push_back(std::move(bar));
        return bars.back().get();
    }
    void setResponse(std::shared_ptr<PlayerFightResponse>) override {}
    void OnBeginFight() override {}
    // The flag ends the stepping loop in play before its limit.
    void ShowResult() override { resultShown = true; }
};

struct Camera : CameraAnimationHandler {
    void play(int, float, const std::vector<AIOrder*>*) override {}
    void StartAnimation(std::shared_ptr<CameraZYLAnimation>, platform::Node*, platform::Node*, AIOrder*) override {}
};

// The constructor hands the addresses of its clock, builder and camera to hooks outside the
// object, so it must stay where it is and outlive every fight. The entry point makes one on the
// heap and keeps it for the whole process.
struct Harness {
    tk::test::TestApp t;
    Builder builder;
    Camera camera;
    platform::Registration cameraHandler;

    Harness() {
        cameraHandler = CameraAnimationController::handler.add(camera);
        TavStudioTimeScale::clock.install(&t.clock());
        FightDataLoader::roleBuilder.install(&builder);
    }

    // Lays ten cells in a row at depth z; cell i stands at x = i and at index i of positions, so
    // the order of the pushes matters. The component belongs to the new child node, and the
    // returned pointer is good until that node is destroyed.
    TeamPosition* cells(platform::Node& wave, const std::string& name, float z) {
        auto& n = wave.createChild(name);
        auto& tp = n.addComponent<TeamPosition>();
        for (int i = 0; i < 10; ++i) {
            auto& c = n.createChild(name + std::to_string(i));
            c.setPosition({static_cast<float>(i), 0, z});
            tp.positions.emplace_back(&c);
        }
        return &tp;
    }

    // The field as the battle template makes it: entry paths for every cell of both teams and
    // one wave's cells; then the record played for a bounded time.
    void play(const PlayerFightResponse& fight) {
        // The time scale, random generator, field and player cache are shared by all inputs of the
        // process. Resetting them, with a fixed seed, keeps one record's leftovers and random
        // draws from changing how the next one plays.
        TavStudioTimeScale::reset();
        AIData::random().seed(7);
        auto& field = BattleFieldPositionHandler::Instance();
        field.reset();
        com::varn::data::cache::PlayerManager::resetInstance();
        Screen screen;
        screen.scene = &t.scene();
        auto& loader = FightDataLoader::Instance();
        auto& fieldNode = t.scene().createRoot("BattleField");
        auto& paths = fieldNode.createChild("Paths");
        for (int team : {1, 2})
            for (int grid = 0; grid <= 9; ++grid) {
                // The id comes from the loader's own function, so each path carries the number the
                // loader computes for that team and grid. Two teams with ten grids make twenty
                // paths.
                const int id = FightDataLoader::GetStartPathId(team, grid, 0);
                auto& p = paths.createChild(std::to_string(id));
                p.addComponent<platform::tween::WaypointPath>().id = id;
                // Team 1 comes in from negative z, team 2 from positive. For grid 3 of team 1 the
                // path runs from (3, 0, -9) to (3, 0, -5), which is where cell 3 of stayAttacker
                // stands.
                const float side = team == 1 ? -1.0f : 1.0f;
                p.createChild("a").setPosition({static_cast<float>(grid), 0, side * 9});
                p.createChild("b").setPosition({static_cast<float>(grid), 0, side * 5});
            }
        auto& waveNode = fieldNode.createChild("Wave0");
        auto& wave = waveNode.addComponent<WavePosition>();
        wave.stayAttacker = cells(waveNode, "stayA", -5);
        wave.stayDefender = cells(waveNode, "stayD", 5);
        wave.enterAttacker = cells(waveNode, "enterA", -15);
        wave.enterDefender = cells(waveNode, "enterD", 15);
        // The waves and the wave index are set before the controller is added below, so it meets a
        // complete field.
        field.Waves = {&wave};
        field.WaveIndex(0);
        fieldNode.addComponent<BattleFieldController>();
        // Set before the record goes in, so that roles the record brings up have a view to attach
        // their bars to.
        loader.UI(&screen);
        loader.Response(FightDataLoader::translateResponse(fight));
        for (int i = 0; i < kSteps && !screen.resultShown; ++i) t.step(kStep);
        // The loader lets go of the fight while the screen and field still exist. Then it must
        // lose its pointer to the screen, which is a local of this call and dies on return.
        loader.ClearAll(false);
        loader.UI(nullptr);
        fieldNode.destroyNow();
        // Bars are scene roots of their own, so destroying the field does not take them along;
        // left behind, they would pile up in the shared scene from input to input.
        for (auto& bar : screen.bars)
            if (bar->obj) bar->obj->destroyNow();
        // This step runs with the field and bars gone but the screen still alive, before the
        // shared state is reset.
        t.step();
        field.reset();
        TavStudioTimeScale::reset();
    }
};

// Returns null for refused input, which the entry point skips. A record is handed back only after
// its reader succeeded, so a half-filled one never gets out.
std::shared_ptr<PlayerFightResponse> decode(std::string_view bytes, bool json) {
    auto record = std::make_shared<PlayerFightResponse>();
    if (json) {
        const auto maxItems = static_cast<std::size_t>(com::varn::io::kResponseLimits.maxContainerCount);
        // Works on the raw text before a document is built, so an overlong list is turned away
        // without first costing the memory of its items.
        if (!platform::lang::jsonListsWithin(bytes, maxItems)) return nullptr;
        const auto doc = platform::lang::parseBoundedJson(bytes);
        if (doc.is_discarded()) return nullptr;
        try {
            // Only JsonError counts as a refusal; another kind of exception leaves decode and ends
            // the run.
            record->fromJson(doc);
        } catch (const protocol::JsonError&) {
            return nullptr;
        }
        return record;
    }
    const protocol::ByteView view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!protocol::decodeInto(*record, view, nullptr, com::varn::io::kResponseLimits)) return nullptr;
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setConsole(false);
    return 0;
}

// An empty input has no form byte and is skipped. One byte alone gives an empty body, which still
// goes through decode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness* harness = new Harness();
    if (size < 1) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto record = decode(bytes, (data[0] & 1) != 0);
    if (!record) return 0;
    // Cuts the record in place, so it must come before play. The loop after it checks that the hit
    // cap held and aborts if an action still has more.
    protocol::rules::battle::boundFightRecord(*record);
    if (const auto& actions = record->FightActionList())
        for (const auto& a : *actions)
            if (a && a->HarmTargetList() && a->HarmTargetList()->size() > protocol::rules::battle::kMaxHitsPerAction)
                std::abort();
    harness->play(*record);
    return 0;
}
