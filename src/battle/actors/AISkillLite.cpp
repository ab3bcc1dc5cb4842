/*
 * Launches skill effects and runs them until they hit, expire or are destroyed. The launcher reads
 * the active data of a skill record, picks a target and one or more start nodes, and clones the
 * loaded prefab at each start. Each clone carries an AISkillLite that flies to its target, reports
 * harm and, on a hit, can switch the shared record to its next data and launch again through the
 * host's launcher. The list of prefab ids is common to all launchers; an effect takes its id off
 * the list when it is destroyed.
 */
#include "battle/actors/AISkillLite.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/AIOrder.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/ModelManager.h"
#include "framework/Logger.h"
#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"
#include "protocol/rules/battle/SkillRules.h"
#include "startup/ResMgr.h"
#include "startup/ShaderHandler.h"

namespace com::oru::ai {

using com::oru::message::SkillLite;
using com::oru::message::SkillLiteData;
using com::varn::manager::KWLogger;
using platform::Node;
using platform::Vec3;

namespace {
AIOrder* targetOf(AIHost& host) { return host._Attribute()->Target.get(); }

// Does not return null: without an anchor component, or without that anchor, the actor's own node
// stands in.
Node* anchorOf(AIHost& host, int index) {
    auto* a = host._Anchor();
    Node* n = a ? a->GetAnchorSafe(index) : nullptr;
    return n ? n : &host.node();
}

// Yaw and pitch that turn the forward axis (+z) from one point to another, without roll. From the
// origin to (0,3,4) the unit vector is (0,0.6,0.8), giving yaw 0 and pitch about -36.9; a negative
// pitch looks up.
platform::Quat lookAt(Vec3 from, Vec3 to) {
    Vec3 f = to - from;
    const float l = f.length();
    // Points that coincide have no direction, and dividing by their distance would spoil the
    // result.
    if (l < 1e-6f) return platform::Quat::identity();
    f = f * (1.0f / l);
    const float yaw = std::atan2(f.x, f.z) * 57.29578f;
    // Rounding can push f.y a little past 1, where asin gives NaN; the clamp prevents that.
    const float pitch = -std::asin(std::clamp(f.y, -1.0f, 1.0f)) * 57.29578f;
    return platform::Quat::fromEuler({pitch, yaw, 0});
}
}  // namespace

// ---- launcher

std::vector<int32_t>& AISkillLiteLanucher::prefabIds() {
    // One list for the whole program, created on first use and shared by all launchers.
    static std::vector<int32_t> ids;
    return ids;
}

void AISkillLiteLanucher::AddPrefabId(int pid) {
    // An id stands in the list at most once, however many effects use it.
    if (!ContainPrefabId(pid)) prefabIds().push_back(pid);
}

void AISkillLiteLanucher::RemovePrefabId(int pid) { std::erase(prefabIds(), pid); }

bool AISkillLiteLanucher::ContainPrefabId(int pid) {
    return std::find(prefabIds().begin(), prefabIds().end(), pid) != prefabIds().end();
}

// Loads the prefab for the record's active data and passes it on as a pattern for the clones. It
// launches nothing if the record, its active data or the prefab is missing.
void AISkillLiteLanucher::LanuchLite(const std::shared_ptr<SkillLite>& skill, bool ignoreTimeScale, int layer) {
    if (!skill) return;
    auto data = protocol::rules::battle::activeSkillData(*skill);
    if (!data) return;
    if (LimitSkillSum) AddPrefabId(data->PrefabId());
    Node* loaded = nullptr;
    auto* res = manager::ResMgr::Instance();
    const auto resId = manager::ModelManager::skillPrefabResId(data->PrefabId());
    if (res) {
        auto result = res->Load(resId, platform::res::AssetType::Template, std::to_string(data->PrefabId()), false);
        loaded = result.copy.get();
    }
    if (!loaded) {
        if (AIOrder::_Debug) KWLogger::LogError("LanuchLite error not found prefab " + std::to_string(data->PrefabId()));
        return;
    }
    _lanuchLite(*loaded, skill, ignoreTimeScale, layer);
    // The effects are clones of the loaded copy; a copy the manager does not keep was made for
    // this launch alone and would otherwise stay in the cache root, live, for the rest of the run.
    if (!res->isCached(resId)) loaded->destroy();
}

// Target type and launch type use the same scheme: 0 is the host, 1 its current target, 2 a point
// on the battlefield. Effects with a fly speed choose start and target separately; the others
// start where they act, and TargetType alone decides.
void AISkillLiteLanucher::_lanuchLite(Node& obj, const std::shared_ptr<SkillLite>& skill, bool ignoreTimeScale,
                                      int layer) {
    auto data = protocol::rules::battle::activeSkillData(*skill);
    if (!data) return;
    AIHost& host = *_Host();
    AIOrder* target = targetOf(host);
    auto* attr = host._Attribute();
    // Stands in for the target wherever a type 1 launch has no current one; it may be null itself.
    Node* fallback = attr->enemy.get();
    // A launch without a current target reads its cell as 0.
    const int targetGrid = target ? target->_Host()->_Grid()->gridIndex : 0;
    auto fieldPoint = [&](int index) {
        return BattleFieldPositionHandler::Instance().GetTransform(host._Team()->teamId, static_cast<uint8_t>(index),
                                                                   host._Grid()->gridIndex, targetGrid, 2);
    };
    Node* flightTarget = nullptr;
    std::vector<Node*> starts;
    // The presence of the field decides, not its value, so a speed of 0 still counts as flying
    // here.
    const bool flying = data->__isset.flySpeed;
    if (flying) {
        switch (data->TargetType()) {
        case 0: flightTarget = &host.node(); break;
        case 1:
            if (target)
                flightTarget = data->__isset.targetPositionIndex ? anchorOf(*target->_Host(), data->TargetPositionIndex())
                                                                 : &target->node();
            else
                flightTarget = fallback;
            break;
        case 2: flightTarget = fieldPoint(data->TargetPositionIndex()); break;
        default: break;
        }
        Node* start = nullptr;
        switch (data->LaunchType()) {
        case 0: start = anchorOf(host, data->PositionIndex()); break;
        case 1: start = target ? anchorOf(*target->_Host(), data->PositionIndex()) : fallback; break;
        case 2: start = fieldPoint(data->PositionIndex()); break;
        default: break;
        }
        if (start) starts.push_back(start);
    } else {
        switch (data->TargetType()) {
        case 0:
            // This effect does not move, so the target serves other ends, such as supplying the
            // layer in createSkillPrefab.
            flightTarget = host.modelObject() ? host.modelObject() : &host.node();
            starts.push_back(anchorOf(host, data->PositionIndex()));
            break;
        case 1:
            // An effect on all hurt actors starts once at each living entry of HarmList, while
            // they share the current target as their target node.
            if (data->IsAllHurt()) {
                flightTarget = attr->hasHarmList && target ? &target->node() : nullptr;
                for (const auto& ref : attr->HarmList)
                    if (auto* o = ref.get()) starts.push_back(anchorOf(*o->_Host(), data->PositionIndex()));
                if (flightTarget && starts.empty()) return;  // an empty volley creates nothing
            } else if (target) {
                flightTarget = &target->node();
                starts.push_back(anchorOf(*target->_Host(), data->PositionIndex()));
            } else {
                flightTarget = fallback;
                if (fallback) starts.push_back(fallback);
            }
            break;
        case 2:
            flightTarget = fieldPoint(data->PositionIndex());
            if (flightTarget) starts.push_back(flightTarget);
            break;
        default: break;
        }
    }
    if (!flightTarget) {
        if (AIOrder::_Debug) KWLogger::LogError("LanuchLite error not found target position");
        return;
    }
    if (starts.empty()) {
        if (AIOrder::_Debug) KWLogger::LogError("LanuchLite error not found lanuch position ");
        return;
    }
    // Only the first effect is marked valid, so a volley reports its harm once: three hurt actors
    // get three effects with IsValid true, false, false.
    for (std::size_t i = 0; i < starts.size(); ++i)
        createSkillPrefab(*starts[i], flightTarget, skill, *data, obj, ignoreTimeScale, layer, i == 0);
}

void AISkillLiteLanucher::createSkillPrefab(Node& t, Node* target, const std::shared_ptr<SkillLite>& skill,
                                            const SkillLiteData& data, Node& obj, bool ignoreTimeScale, int layer,
                                            bool valid) {
    auto* app = scene().app();
    if (!app) return;
    Node* effect = nullptr;
    // Flying and world effects go under the skill root and copy the start pose once, so they do
    // not follow the start node. The others become its children, move with it, and have their
    // local pose reset.
    if (data.__isset.flySpeed || data.IsWorld()) {
        effect = app->templates().clone(obj, TGFC_SkillRoot::Root(scene()));
        if (!effect) return;
        effect->setPosition(t.position());
        effect->setRotation(t.rotation());
    } else {
        effect = app->templates().clone(obj, &t);
        if (!effect) return;
        effect->setLocalScale(Vec3::one());
        effect->setLocalPosition({});
        effect->setLocalRotation(platform::Quat::identity());
    }
    effect->setActive(true);
    if (UseBundle()) ShaderHandler::ReplaceParticleShader(*effect);
    // Layer -1 asks for the target's layer; another value is used as given.
    TGFC_Utils::SetLayer(*effect, layer == -1 && target ? target->layer() : layer);
    auto& lite = effect->addComponent<AISkillLite>();
    // start() and update() depend on these fields: without the record an effect does nothing, and
    // a missing target stops its flight.
    lite._Host(_Host());
    lite._Lanucher = this;
    lite._Shooter = &node();
    lite._Target = target;
    lite.IsValid = valid;
    lite._Data = skill;
    lite.launchedPrefabId = data.PrefabId();
    if (ignoreTimeScale) TGFC_Utils::IgnoreParticleTimeScale(*effect);
    TGFC_Utils::ReplayParticle(*effect);
    if (data.__isset.audioId) lite.PlayAudio(data.AudioId());
    CameraAnimationHandler* camera = CameraAnimationController::handler;
    if (data.__isset.cameraZYLAnim && data.CameraZYLAnim() && !CameraAnimationController::CloseAnimation && camera)
        camera->StartAnimation(data.CameraZYLAnim(), effect, effect, nullptr);
    particles.emplace_back(effect);
}

// Also drops references whose nodes are already gone, so the list is tidied with each removal.
void AISkillLiteLanucher::RemoveParticle(Node* o) {
    std::erase_if(particles, [o](const platform::NodeRef& r) { return !r || r.get() == o; });
}

// ---- effect

std::shared_ptr<SkillLiteData> AISkillLite::_ValidData() const {
    // Asked anew by each method, because the record can move on to its next data while the effect
    // lives.
    return _Data ? protocol::rules::battle::activeSkillData(*_Data) : nullptr;
}

void AISkillLite::destroyAfter(float seconds) { node().destroyAfter(seconds); }

void AISkillLite::start() {
    auto data = _ValidData();
    if (!data) return;
    // Without a duration only a hit, or its target's death, ends the effect.
    if (data->__isset.duration) destroyAfter(static_cast<float>(data->Duration()));
    if (data->__isset.flySpeed && data->FlySpeed() > 0) {
        Node* target = _Target.get();
        const float d = target ? (target->position() - node().position()).length() : 0;
        // Caps the flight time as measured at the start: 50 units at speed 10 would take 5 s, and
        // if that exceeds _MaxFlyTime the speed rises until the flight takes exactly that time. A
        // target that moves away afterwards can still lengthen it.
        if (d / data->FlySpeed() > _MaxFlyTime) data->setFlySpeed(d / _MaxFlyTime);
        if (data->MoveType() == 2) data->setMoveType(1);
    }
    // Valid data reports harm by time, at once or after the delay. Data that is not valid skips
    // this and may chain to a next skill on a hit instead.
    if (data->IsValid()) {
        if (data->__isset.validDelay) invoke("processSkillEffect", data->ValidDelay());
        else processSkillEffect();
    }
}

void AISkillLite::processSkillEffect() {
    auto data = _ValidData();
    // IsValid is this effect's own flag from the launcher, not data->IsValid(), and keeps the
    // other effects of a volley from reporting the same harm.
    if (!IsValid || !AIEventDelegate::onProcessHarm || !data) return;
    // A skill without harms still reports, with an empty list.
    std::vector<std::shared_ptr<com::oru::message::SkillHarm>> harms;
    if (data->Harms()) harms = *data->Harms();
    AIEventDelegate::onProcessHarm(_Host()->_Order(), harms);
}

// Turns toward the target's present position each frame, so a moving target is followed. Once the
// target is gone the effect stays where it is.
void AISkillLite::update() {
    auto data = _ValidData();
    if (!data || !data->__isset.flySpeed) return;
    Node* target = _Target.get();
    if (!target) return;
    const float dt = _Host()->_Attribute()->deltaTime();
    const Vec3 to = target->position();
    const float d = (to - node().position()).length();
    const float speed = static_cast<float>(data->FlySpeed());
    if (data->MoveType() == 1) {
        node().setRotation(lookAt(node().position(), to));
        // The step stops at the target, so a fast effect cannot pass it back and forth.
        const float step = std::min(speed * dt, d);
        node().setPosition(node().position() + node().rotation().rotate({0, 0, 1}) * step);
    } else if (data->MoveType() == 2) {
        node().setRotation(lookAt(node().position(), to));
        const float m = std::min(1.0f, d / moveDistance);
        // Raises the nose with distance and levels it out on approach: at half of moveDistance the
        // pitch is -22.5 degrees, at full distance -45 is clamped to -42.
        const float pitch = std::clamp(-(m * 45), -42.0f, 42.0f);
        node().setRotation(node().rotation() * platform::Quat::fromEuler({pitch, 0, 0}));
        node().setPosition(node().position() + node().rotation().rotate({0, 0, 1}) * std::min(speed * dt, d));
    }
    // Effects without a collider can reach the target but never count as a hit.
    if (!data->IsCollider()) return;
    // A target that died on the way ends the effect without a hit, so no next skill is launched.
    if (auto* order = target->getComponent<AIOrder>(); order && order->_Host()->_Data()->IsDead()) {
        destroyAfter(static_cast<float>(data->DestroyDelayTime()));
        return;
    }
    const Vec3 here = node().position();
    // Distance is taken after this frame's step and without height, so a raised target can be hit
    // from below. The flag makes the hit count once, as update() goes on running during the
    // destroy delay.
    if (TGFC_Utils::DistanceIgnoreY(here, to) < _MinDistance && !processed) {
        processed = true;
        processCollision();
    }
}

void AISkillLite::processCollision() {
    auto data = _ValidData();
    if (!_Target || !data || !data->__isset.flySpeed) return;
    // The delay is read before lanuchLastSkill() switches the record to other data.
    destroyAfter(static_cast<float>(data->DestroyDelayTime()));
    lanuchLastSkill();
}

// Reuses the same record: setting the next-skill flag makes it stand for the follow-up, which is
// then launched like any other skill. Layer -1 gives the new effects their target's layer.
void AISkillLite::lanuchLastSkill() {
    auto data = _ValidData();
    if (!data || data->IsValid() || !_Data->NextSkillData()) return;
    _Data->setIsNextSkill(true);
    if (auto* launcher = _Host()->_Lanucher())
        launcher->LanuchLite(_Data, _Host()->_Attribute()->_IgnoreTimeScale(), -1);
}

// Id 0 means no sound. The audio component is added on first use and reused afterwards.
void AISkillLite::PlayAudio(int audioId) {
    if (audioId == 0) return;
    auto* audio = node().getComponent<AIAudio>();
    if (!audio) audio = &node().addComponent<AIAudio>();
    audio->Play(audioId);
}

void AISkillLite::onDestroy() {
    // The id this effect put on the list goes, whatever data the record has moved on to.
    AISkillLiteLanucher::RemovePrefabId(launchedPrefabId);
    // The launcher may be gone before its effect, so the reference is checked first.
    if (auto* launcher = _Lanucher.get()) launcher->RemoveParticle(&node());
}

}  // namespace com::oru::ai
