/*
 * Finds a role's components through its host, applies the role template and health values, picks
 * motions, and fits colliders and render controllers to the model. Lookups go through
 * AIHost::cached, which searches again whenever its stored reference reads null. Storing a
 * template in AIData builds the index that the choice of a motion by state draws from, so that
 * choice gives null before then. Health and dander changes are written to the attribute record
 * first and then reported to the listener, if one is set.
 */
#include "battle/actors/AIRole.h"

#include <cstdint>
#include <limits>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/AIOrder.h"
#include "battle/actors/AISkillLite.h"
#include "framework/Logger.h"
#include "framework/sound/AudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/world/Physics.h"
#include "startup/ResMgr.h"
#include "battle/model/ModelManager.h"

namespace com::oru::ai {

using com::oru::message::RoleMotion;
using platform::world::Bounds;

// ---- AIFunc

AIHost* AIFunc::_Host() {
    // A host that has been destroyed reads null here, so the node is searched again and gets a new
    // host if it has none. The result is therefore never null.
    if (auto* h = _host.get()) return h;
    auto* host = node().getComponent<AIHost>();
    if (!host) host = &node().addComponent<AIHost>();
    _host = host;
    return host;
}

// A part on the model object needs the role's host set here first. Left alone, _Host() looks at
// the part's own node only and would add a second, separate host there.
void AIFunc::_Host(AIHost* host) { _host = host; }

// ---- AIHost

template <class T>
T* AIHost::cached(platform::ComponentRef<T>& cache, platform::Node* on, bool create) {
    if (auto* c = cache.get()) return c;
    // With no model object yet this returns null and caches nothing, so a later call can still
    // find the component. A failed search without create stores null, which also means a fresh
    // search next time.
    if (!on) return nullptr;
    T* c = on->getComponent<T>();
    if (!c && create) c = &on->addComponent<T>();
    cache = c;
    return c;
}

platform::Node* AIHost::modelObject() {
    auto* model = _Model();
    if (!model) return nullptr;
    auto* anim = model->characterAnimation.get();
    return anim ? &anim->node() : nullptr;
}

AIModel* AIHost::_Model() { return cached(_model, &node(), false); }
AIAnchor* AIHost::_Anchor() { return cached(_anchor, modelObject(), true); }
void AIHost::_Anchor(AIAnchor* anchor) { _anchor = anchor; }
AIModelSkin* AIHost::_Skin() { return cached(_skin, modelObject(), false); }
AIAudio* AIHost::_Audio() { return cached(_audio, &node(), true); }
AIData* AIHost::_Data() { return cached(_data, &node(), true); }
AITeam* AIHost::_Team() { return cached(_team, &node(), true); }
AIGrid* AIHost::_Grid() { return cached(_grid, &node(), true); }
AIAttribute* AIHost::_Attribute() { return cached(_attribute, &node(), true); }
// _Model(), _Skin() and this one do not create, so callers must expect null. _Anchor() does
// create, but still gives null while there is no model object.
AIOrder* AIHost::_Order() { return cached(_order, &node(), false); }
platform::tween::WaypointMover* AIHost::_MoveHandler() { return cached(_move, &node(), true); }
AIBufferContainer* AIHost::_BufferContainer() { return cached(_bufferContainer, &node(), true); }
AISkillLiteLanucher* AIHost::_Lanucher() { return cached(_lanucher, &node(), true); }

// ---- AIData

void AIData::_Data(RolePtr data) {
    _data = std::move(data);
    if (!_data) return;
    try {
        // This writes into the template's own record, so every holder of that record sees the
        // changed walk speed. A throw here skips the motion index as well.
        if (auto attr = _data->ModelAttribute()) attr->setWalkSpeed(attr->RunSpeed());
        collectBehaviorMotion();
    } catch (const std::exception& e) {
        com::varn::manager::KWLogger::LogError(e.what());
    }
}

// Both setters below call this, so attribute and listener may arrive in either order; the bar is
// filled once both are there.
void AIData::fillBar() {
    if (!_listener || !_baseAttribute) return;
    _listener->UpdateHp(_baseAttribute->Health(), _baseAttribute->MaxHealth(), 0, 0, false, 0, 0, false);
    _listener->UpdateDander(_baseAttribute->Dander(), _baseAttribute->MaxDander(), 0, false);
}

void AIData::BaseAttribute(std::shared_ptr<com::oru::message::RoleBaseAttribute> attribute) {
    _baseAttribute = std::move(attribute);
    if (_baseAttribute) {
        MaxHp = _baseAttribute->MaxHealth();
        Hp = CurrentHp = _baseAttribute->Health();
    }
    fillBar();
}

void AIData::UIListener(AIRoleUIListener* listener) {
    _listener = listener;
    fillBar();
}

void AIData::setChangeHp(int changeValue, std::uint8_t damageType, std::uint8_t defenseType, int defenseValue,
                         bool isLastHarm) {
    // Server values at the integer limits saturate instead of wrapping.
    auto saturated = [](int base, int change) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{base} + change, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    };
    DamageHp = saturated(DamageHp, changeValue);
    if (!_baseAttribute) return;
    auto& a = *_baseAttribute;
    if (changeValue != 0) {
        a.setHealth(saturated(a.Health(), changeValue));
        // CurrentHp is taken before the clamping and keeps the excess: health 30 with a change of
        // -50 leaves CurrentHp at -20 and the record at 0.
        CurrentHp = a.Health();
        if (a.Health() < 0) a.setHealth(0);
        if (a.Health() > a.MaxHealth()) a.setHealth(a.MaxHealth());
    }
    if (_listener)
        _listener->UpdateHp(a.Health(), a.MaxHealth(), changeValue, damageType, true, defenseType, defenseValue,
                            isLastHarm);
}

void AIData::Dander(int value) {
    if (!_baseAttribute) return;
    auto& a = *_baseAttribute;
    const int old = a.Dander();
    // value is the new total, not a step: 130 with a maximum of 100 is stored as 100. The inner
    // max keeps the upper bound from dropping below 0, where std::clamp would be undefined.
    a.setDander(std::clamp(value, 0, std::max(0, a.MaxDander())));
    if (_listener) _listener->UpdateDander(a.Dander(), a.MaxDander(), value - old, true);
}

void AIData::ChangeSkillDander(int value) {
    if (value != 0 && _listener) _listener->UpdateSkillDander(value);
}

void AIData::UpdateDefense(std::uint8_t defenseType, int defenseValue, std::uint8_t damageType) {
    if (_listener) _listener->UpdateDefense(defenseType, defenseValue, damageType);
}

void AIData::IsDead(bool dead) {
    _isDead = dead;
    if (dead && _baseAttribute) _baseAttribute->setHealth(0);
}

std::string AIData::RoleName() const { return _data && _data->RoleName() ? *_data->RoleName() : std::string(); }
void AIData::RoleName(std::string name) {
    if (_data) _data->setRoleName(std::move(name));
}
std::shared_ptr<com::oru::message::RoleModelAttribute> AIData::ModelAttribute() const {
    return _data ? _data->ModelAttribute() : nullptr;
}
std::shared_ptr<std::vector<RoleMotionPtr>> AIData::MotionList() const { return _data ? _data->MotionList() : nullptr; }

RoleMotionPtr AIData::GetMotion(int motionId) const {
    auto list = MotionList();
    if (!list) return nullptr;
    for (const auto& m : *list)
        if (m && m->MotionId() == motionId) return m;
    return nullptr;
}

std::mt19937& AIData::random() {
    // One engine serves all roles, so seeding it fixes the shared sequence of draws. Only its
    // creation is guarded against threads; drawing from several at once is a data race.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

RoleMotionPtr AIData::GetMotion(BehaviorState behavior) {
    auto it = behaviorMotionDict.find(behavior);
    if (it == behaviorMotionDict.end() || it->second.empty()) return nullptr;
    auto& ids = it->second;
    if (ids.size() == 1) return GetMotion(ids[0]);
    std::sort(ids.begin(), ids.end());
    // Ids 7, 3 and 5 are sorted to 3, 5, 7 and give the draws 3, 3, 3, 3, 3, 5, 7: motion 3 comes
    // up 5 times in 7, the others once in 7 each. The sort must come first, since ids[0] has to be
    // the smallest.
    std::vector<int32_t> draws(5, ids[0]);
    draws.insert(draws.end(), ids.begin() + 1, ids.end());
    std::uniform_int_distribution<std::size_t> pick(0, draws.size() - 1);
    return GetMotion(draws[pick(random())]);
}

float AIData::GetMotionDuration(const RoleMotion& motion) {
    float total = 0;
    if (!motion.Animtions()) return 0;
    for (const auto& anim : *motion.Animtions()) {
        if (!anim || !anim->Clips()) continue;
        for (const auto& clip : *anim->Clips())
            if (clip) total += static_cast<float>(clip->AnimDuration());
    }
    return total;
}

void AIData::collectBehaviorMotion() {
    behaviorMotionDict.clear();
    auto list = MotionList();
    if (!list) return;
    for (const auto& m : *list) {
        if (!m) continue;
        const auto state = static_cast<BehaviorState>(m->BehaviorState());
        behaviorMotionDict[state].push_back(m->MotionId());
        // With several death motions the last in the list sets the duration; with none the earlier
        // value stays, which is 1 at first.
        if (state == BehaviorState::Dead) deathMotionDuration = GetMotionDuration(*m);
    }
}

// ---- AIAnchor

platform::Node* AIAnchor::GetAnchorSafe(int index) const {
    if (anchors.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(anchors.size()))
        if (auto* n = anchors[static_cast<std::size_t>(index)].get()) return n;
    // Slot 0 can be empty too, so callers still have to expect null.
    return anchors[0].get();
}

// ---- AIAttribute

float AIAttribute::deltaTime() const {
    const auto& c = clock();
    return static_cast<float>(_ignoreTimeScale ? c.fixedDeltaTime() : c.deltaTime());
}

// ---- AIAudio

void AIAudio::Play(int audioId) {
    if (audioId == 0) return;
    auto* controller = com::varn::manager::AudioController::Instance();
    if (!controller || !controller->Sound()) return;
    auto item = manager::ResMgr::GetItem(manager::ModelManager::soundResId(audioId));
    auto* system = platform::audio::AudioSystem::find(*this);
    if (!item || !system || !system->clips()) return;
    auto clip = system->clips()->get(item->path);
    if (!clip) return;
    controller->Play(clip, node(), com::varn::manager::AudioType::Sound, false, false);
}

// ---- AIModel

std::shared_ptr<platform::world::AnimationClip> AIModel::GetAnimationClip(int animationClipId) const {
    auto* anim = characterAnimation.get();
    return anim ? anim->GetClip(std::to_string(animationClipId)) : nullptr;
}

// ---- AIModelSkin

Bounds AIModelSkin::ModelBox(const Bounds& mesh) {
    Bounds box = mesh;
    if (mesh.size.z > mesh.size.y) {
        box.size = {mesh.size.x, mesh.size.z, mesh.size.y};
        box.center = {mesh.center.x, mesh.center.z, mesh.center.y};
    }
    // The test reads the mesh as it came, since after the swap box.size.z holds the old height.
    // Size (1, 0.5, 4) with center (0, 0, 2) is swapped to (1, 4, 0.5) and (0, 2, 0), then halved
    // to (0.5, 2, 0.25) and (0, 1, 0).
    if (mesh.size.z > 3.0f) {
        box.size = box.size * 0.5f;
        box.center = box.center * 0.5f;
    }
    return box;
}

void AIModelSkin::AddBoxCollide() {
    auto meshes = node().getComponentsInChildren<platform::world::SkinnedMeshRenderer>(true);
    if (meshes.empty()) return;
    // Only the last mesh found sets the box. An existing collider is reused, so repeated calls do
    // not stack colliders.
    const Bounds box = ModelBox(meshes.back()->meshBounds);
    auto* collider = node().getComponent<platform::world::BoxCollider3D>();
    if (!collider) collider = &node().addComponent<platform::world::BoxCollider3D>();
    collider->center = box.center;
    collider->size = box.size;
}

void AIModelSkin::RemoveBoxCollider() {
    if (auto* collider = node().getComponent<platform::world::BoxCollider3D>()) collider->destroyNow();
}

void AIModelSkin::CalculateBounds() {
    if (auto* collider = node().getComponent<platform::world::BoxCollider3D>()) {
        bounds.center = collider->center;
        bounds.size = collider->size;
    }
}

void AIModelSkin::TestBounds() {
    auto* collider = node().getComponent<platform::world::BoxCollider3D>();
    if (!collider) collider = &node().addComponent<platform::world::BoxCollider3D>();
    collider->center = bounds.center;
    collider->size = bounds.size;
}

void AIModelSkin::AddRenderController() {
    std::vector<platform::world::Renderer3D*> list;
    for (const auto& r : renders)
        if (auto* p = r.get()) list.push_back(p);
    // Listed renderers that are gone were skipped above; the renderers below the node are searched
    // only when none of the listed ones is left.
    if (list.empty()) list = node().getComponentsInChildren<platform::world::Renderer3D>(true);
    for (auto* r : list) {
        // A renderer that already has a controller keeps it, along with the skin set there, so
        // calling this again adds no second one.
        if (r->node().getComponent<AIRenderController>()) continue;
        auto& controller = r->node().addComponent<AIRenderController>();
        controller.Render(r);
        controller.mSkin = this;
    }
}

// ---- AIRenderController

void AIRenderController::OnBecameVisible() {
    if (auto* r = mRender.get()) r->setEnabled(true);
}

void AIRenderController::OnBecameInvisible() {
    if (auto* r = mRender.get()) r->setEnabled(false);
}

}  // namespace com::oru::ai
