/*
 * Brings the lasting states shown on a role in line with the ids asked for, and carries each one
 * from its start to its undoing. The container makes a child object per buffer, fills in the
 * component's fields and then starts it; the start writes motions, scale, shaders and part flags
 * onto the role and creates one item per effect prefab. Items load their templates asynchronously,
 * so they hold references that may have gone empty when the load ends. What a start replaced is
 * kept in the buffer until ClearBuffer puts it back and destroys the buffer's node.
 */
#include "battle/actors/AIBuffer.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/AIOrder.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/TGFC_Utils.h"
#include "battle/model/ModelManager.h"
#include "battle/model/TempleteManager.h"
#include "framework/Logger.h"
#include "platform/core/App.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/res/Templates.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"

namespace com::oru::ai {

using com::oru::message::BufferData;
using com::oru::message::BufferParticlePrefab;
using com::varn::manager::KWLogger;
using platform::Node;

namespace {
// The fade's shader; the materials a fade touched get their own shader back at its end.
const platform::render::Shader kAlphaShader{"Custom/UnlitAlphaAdv"};

// The tolerance is one millionth of the larger magnitude but at least 1e-5, so the relative part
// only counts above 10. Near 1, a scale of 1.000005 passes as equal and 1.0001 does not.
bool approximately(float a, float b) { return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f); }
}  // namespace

const char* bufferTypeName(AIBufferType type) {
    switch (type) {
    case AIBufferType::Self: return "Self";
    case AIBufferType::Grow: return "Grow";
    case AIBufferType::Outside: return "Outside";
    case AIBufferType::Other: return "Other";
    }
    // Reached by a value cast from a number outside the enumerators.
    return "Other";
}

// ---- container

bool AIBufferContainer::HandleBuffer(const std::optional<std::vector<int32_t>>& bufferIds, AIBufferType bufferType,
                                     int renderQueue, float delay, bool needCache, bool fixedCache) {
    // Only an exact 0 runs at once and gives the caller the real answer.
    if (delay == 0) return handleBuffer(bufferIds, bufferType, renderQueue, needCache, fixedCache);
    // Each delayed call keeps its own arguments.
    invoke("handleBufferDelay", delay, [this, bufferIds, bufferType, renderQueue, needCache, fixedCache] {
        handleBuffer(bufferIds, bufferType, renderQueue, needCache, fixedCache);
    });
    // Whether a transition motion starts is known only when the delayed call runs, and its result
    // is dropped there, so the caller is told false.
    return false;
}

// Ends the buffers of this type that the list lacks, then starts the listed ones not yet shown.
// With 3 and 5 shown and {5, 8} asked for, 3 ends, 5 runs on untouched and 8 starts. True means
// that at least one newly started record names a transition motion.
bool AIBufferContainer::handleBuffer(const std::optional<std::vector<int32_t>>& bufferIds, AIBufferType bufferType,
                                     int renderQueue, bool needCache, bool fixedCache) {
    if (_Debug) {
        std::string line = "HandleBuffer::::";
        if (!bufferIds || bufferIds->empty()) line += "Null";
        else
            for (int id : *bufferIds) line += std::to_string(id) + ",";
        KWLogger::Log(line + "/" + bufferTypeName(bufferType));
    }
    // A snapshot of plain pointers: endAndRemove erases from buffers, which would break a loop
    // running over that list itself.
    auto ofType = [&] {
        std::vector<AIBuffer*> out;
        for (const auto& b : buffers)
            if (auto* p = b.get(); p && p->BufferType == bufferType) out.push_back(p);
        return out;
    };
    // No list, an empty list and the single id 0 all ask for no buffer of this type. A 0 within a
    // longer list is looked up like any other id.
    if (!bufferIds || bufferIds->empty() || (bufferIds->size() == 1 && (*bufferIds)[0] == 0)) {
        for (auto* b : ofType()) endAndRemove(b);
        return false;
    }
    for (auto* b : ofType()) {
        const int id = b->_Data ? b->_Data->BufferId() : b->bid;
        if (std::find(bufferIds->begin(), bufferIds->end(), id) == bufferIds->end()) endAndRemove(b);
    }
    // ContainBuffer ignores the type, so an id already shown under another type is not started
    // again here. ActiveBuffer stands left of the "or" so that it still runs for the ids after the
    // first one that answered true.
    bool transit = false;
    for (int id : *bufferIds)
        if (!ContainBuffer(id)) transit = ActiveBuffer(id, bufferType, renderQueue, needCache, fixedCache) || transit;
    return transit;
}

// Starts one buffer unless the same id already runs under the same type; a direct call can
// therefore show one id once per type. An id without a record gives false and creates nothing.
bool AIBufferContainer::ActiveBuffer(int bufferId, AIBufferType bufferType, int renderQueue, bool needCache,
                                     bool fixedCache) {
    for (const auto& b : buffers)
        if (auto* p = b.get(); p && p->bid == bufferId && p->BufferType == bufferType) return false;
    if (_Debug) KWLogger::Log("GetBufferData::::bufferId=" + std::to_string(bufferId));
    auto data = manager::TempleteManager::Instance().GetBuffer(bufferId);
    if (!data) return false;
    if (_Debug) KWLogger::Log("GetBufferData::::data=" + protocol::textOf(data.get()));
    Node& obj = node().createChild("Buffer" + std::to_string(bufferId));
    obj.setLocalPosition({});
    obj.setLocalRotation(platform::Quat::identity());
    obj.setLocalScale(platform::Vec3::one());
    auto& buffer = obj.addComponent<AIBuffer>();
    // These fields must be set before the start below, which reads _Data without a check and finds
    // the role through _Container.
    buffer._Container = this;
    buffer._Data = data;
    buffer.BufferType = bufferType;
    buffer.needCache = needCache;
    buffer.fixedCache = fixedCache;
    // Listed before it starts, because a start can call out at once: a refused transition motion
    // reports its end from inside ActiveBuffer, and the listener already finds the buffer here.
    buffers.emplace_back(&buffer);
    buffer.ActiveBuffer(renderQueue);
    return data->__isset.transiteMotionId;
}

void AIBufferContainer::endAndRemove(AIBuffer* buffer) {
    // The buffer is still listed while it undoes itself, which is why the searches for a remaining
    // motion skip its own id. The erase afterwards also sweeps out references that have gone
    // empty.
    buffer->ClearBuffer();
    std::erase_if(buffers, [buffer](const auto& b) { return b.get() == buffer || !b; });
}

// Ends the first buffer with this id, whatever its type. The loop has to stop there, since the
// erase invalidates its iterator.
void AIBufferContainer::CancelBuffer(int bufferId) {
    for (const auto& b : buffers)
        if (auto* p = b.get(); p && p->_Data && p->_Data->BufferId() == bufferId) {
            endAndRemove(p);
            return;
        }
}

void AIBufferContainer::ClearBuffer(AIBufferType bufferType) {
    // Collected first, because ending a buffer erases from the list being searched.
    std::vector<AIBuffer*> of;
    for (const auto& b : buffers)
        if (auto* p = b.get(); p && p->BufferType == bufferType) of.push_back(p);
    for (auto* p : of) endAndRemove(p);
}

bool AIBufferContainer::ContainBuffer(int bufferId) const {
    return std::any_of(buffers.begin(), buffers.end(), [&](const auto& b) { return b && b->bid == bufferId; });
}

// Looks in BufferIds, not among the running buffers. AIOrder asks this before an animation event
// may start a buffer through aciveBufferId.
bool AIBufferContainer::ContainBufferId(int bufferId) const {
    return std::find(BufferIds.begin(), BufferIds.end(), bufferId) != BufferIds.end();
}

// Finds the idle motion to fall back on when buffer bid ends: that of the earliest started other
// buffer which sets one, or -1 for none.
int AIBufferContainer::GetIdleMotionId(int bid) const {
    for (const auto& b : buffers)
        if (auto* p = b.get(); p && p->_Data && p->_Data->__isset.motionId && p->bid != bid) return p->_Data->MotionId();
    return -1;
}

int AIBufferContainer::GetHurtMotionId(int bid) const {
    for (const auto& b : buffers)
        if (auto* p = b.get(); p && p->_Data && p->_Data->__isset.hurtMotionId && p->bid != bid)
            return p->_Data->HurtMotionId();
    return -1;
}

// Effects still loading are absent, as an item joins particles only after its load; the end
// effects of a buffer never join.
std::vector<Node*> AIBufferContainer::particleObjects() const {
    std::vector<Node*> out;
    for (const auto& b : buffers)
        if (auto* p = b.get())
            for (const auto& item : p->particles)
                if (auto* i = item.get())
                    if (auto* obj = i->particleObj.get()) out.push_back(obj);
    return out;
}

void AIBufferContainer::onDestroy() {
    // Walks a copy, so the list may change while the buffers undo their effects.
    auto all = buffers;
    for (const auto& b : all)
        if (auto* p = b.get()) p->ClearBuffer();
    buffers.clear();
}

// ---- buffer

AIHost* AIBuffer::roleHost() const {
    // Null once the container is gone; the callers here test for that before they touch the role.
    auto* c = _Container.get();
    return c ? c->_Host() : nullptr;
}

std::vector<platform::world::Renderer3D*> AIBuffer::skinRenderers() const {
    std::vector<platform::world::Renderer3D*> out;
    auto* host = roleHost();
    auto* skin = host ? host->_Skin() : nullptr;
    if (!skin) return out;
    for (const auto& r : skin->renders)
        if (auto* p = r.get()) out.push_back(p);
    // With no live entry in the skin's list, the renderers found under its node are used instead.
    if (out.empty()) out = skin->node().getComponentsInChildren<platform::world::Renderer3D>(true);
    return out;
}

void AIBuffer::setParts(bool visible) {
    auto* host = roleHost();
    auto* anchor = host ? host->_Anchor() : nullptr;
    if (!anchor || !_Data->VisiablePositionIndex()) return;
    for (auto index : *_Data->VisiablePositionIndex()) {
        if (index >= anchor->anchors.size()) continue;
        Node* a = anchor->anchors[index].get();
        if (!a) continue;
        for (auto* r : a->getComponentsInChildren<platform::world::Renderer3D>(true)) {
            // Stored before the change. A renderer reached through two indices is stored twice: if
            // it was on and gets hidden, the records read true, then false. ClearBuffer replays
            // them backwards, so the true is written last.
            partStates.emplace_back(r, r->enabled());
            r->setEnabled(visible);
        }
    }
}

// Applies only what the record marks as set; ClearBuffer tests the same marks, so a new effect
// needs its counterpart there.
void AIBuffer::ActiveBuffer(int renderQueue) {
    if (AIBufferContainer::_Debug) KWLogger::Log("AIBuffer::::ActiveBuffer:::_Data=" + protocol::textOf(_Data.get()));
    bid = _Data->BufferId();
    _renderQueue = renderQueue;
    auto* host = roleHost();
    auto* order = host ? host->_Order() : nullptr;
    if (_Data->Prefabs())
        for (const auto& p : *_Data->Prefabs())
            if (p) createParticle(p, false);
    if (_Data->__isset.motionId && order) {
        // The replacement idle is set even when a transition motion plays first, so a later Idle()
        // already leads to the buffer's motion.
        order->IdleMotionId(_Data->MotionId());
        if (_Data->__isset.transiteMotionId) {
            auto e = std::make_shared<AIOrderEvent>();
            // A reference instead of a plain pointer, since the buffer may end before the
            // transition motion does.
            platform::ComponentRef<AIBuffer> self(this);
            e->onStopMotion = [self](AIOrder* o, const Args& a) {
                if (auto* b = self.get()) b->OnBufferMotion(o, a);
            };
            // The keep argument makes the role drop other motion commands until the transition has
            // ended.
            order->Active(_Data->TransiteMotionId(), e, true, false);
        } else {
            order->Active(_Data->MotionId(), nullptr, false, false);
        }
    }
    if (_Data->__isset.hurtMotionId && order) order->HurtMotionId = _Data->HurtMotionId();
    if (_Data->__isset.stopBreath && host) {
        if (auto* m = host->_Model())
            if (auto* anim = m->characterAnimation.get()) {
                // The pose is sampled before the animation stops. The flag set below then keeps
                // _playAnimation from starting clips, including that of a motion commanded above,
                // which would only play on the role's next step.
                anim->Sample();
                anim->Stop();
            }
        host->_Attribute()->StopBreath = true;
    }
    if (_Data->__isset.scale && order) order->SetScale(static_cast<float>(_Data->Scale()));
    if (_Data->__isset.alpha) {
        // Maps 0 to 255 onto 0 to 1: 51 gives 0.2.
        const float a = _Data->Alpha() / 255.0f;
        for (auto* r : skinRenderers())
            for (auto& m : r->materials) {
                if (!m) continue;
                // A material already on the fade shader is not recorded, so this buffer does not
                // take the fade shader for the original when it ends.
                if (!m->shader() || m->shader()->name != kAlphaShader.name) {
                    fadedShaders.emplace_back(m, m->shader());
                    m->setShader(&kAlphaShader);
                }
                m->setFloat("_alpha", a);
            }
    }
    // 0 leaves the parts alone, 1 shows them and any other value hides them.
    if (_Data->Visiable() != 0) setParts(_Data->Visiable() == 1);
}

void AIBuffer::createParticle(const std::shared_ptr<BufferParticlePrefab>& p, bool isStop) {
    auto* host = roleHost();
    if (!host) return;
    auto* anchorComp = host->_Anchor();
    Node* anchor = anchorComp ? anchorComp->GetAnchorSafe(p->PositionIndex()) : nullptr;
    // Without a usable anchor the effect sits on the role's own node.
    if (!anchor) anchor = &host->node();
    if (AIBufferContainer::_Debug) KWLogger::Log("BufferParticlePrefab=" + protocol::textOf(p.get()) + "/" + anchor->name());
    Node* obj = nullptr;
    if (p->IsWorld()) {
        obj = &TGFC_SkillRoot::Root(scene())->createChild(std::to_string(p->PrefabId()));
        // A world effect takes the anchor's pose once and does not follow it afterwards, unlike
        // the child of an anchor below.
        obj->setPosition(anchor->position());
        obj->setRotation(anchor->rotation());
    } else {
        obj = &anchor->createChild(std::to_string(p->PrefabId()));
        obj->setLocalPosition({});
        obj->setLocalRotation(platform::Quat::identity());
    }
    obj->setLayer(host->node().layer());
    obj->setLocalScale(platform::Vec3::one());
    auto& item = obj->addComponent<AIBufferParticleItem>();
    item.StartLoad(this, p, isStop, _renderQueue, needCache, fixedCache);
}

void AIBuffer::Scale(float pScale) {
    for (const auto& item : particles)
        if (auto* i = item.get()) i->ScaleParticles(pScale);
}

void AIBuffer::OnBufferMotion(AIOrder* host, const Args&) {
    AIEventDelegate::onBufferMotion(host);
}

void AIBuffer::ClearBuffer() {
    auto* host = roleHost();
    auto* order = host ? host->_Order() : nullptr;
    if (_Data) {
        if (_Data->__isset.scale && order) order->ResetScale();
        // Breathing is allowed again before the idle below is commanded, as clips do not start
        // while the flag is up.
        if (_Data->__isset.stopBreath && host) host->_Attribute()->StopBreath = false;
        if ((_Data->__isset.stopBreath || _Data->__isset.motionId) && order) {
            // If another buffer still sets an idle motion, that one takes over; only with none
            // left is the role forced into its plain idle.
            const int other = _Container ? _Container->GetIdleMotionId(bid) : -1;
            order->IdleMotionId(other);
            if (other == -1) order->Idle(BehaviorState::Idle, true);
        }
        if (_Data->__isset.hurtMotionId && order) order->HurtMotionId = _Container ? _Container->GetHurtMotionId(bid) : -1;
        // These items carry isStop, so they are never listed in particles and the loop below does
        // not remove them with the rest.
        if (_Data->StopPrefabs())
            for (const auto& p : *_Data->StopPrefabs())
                if (p) createParticle(p, true);
        if (_Data->__isset.alpha) {
            for (auto* r : skinRenderers())
                for (auto& m : r->materials)
                    if (m) m->setFloat("_alpha", 1);
            // Each faded material gets back the shader it had.
            for (auto& [m, shader] : fadedShaders) m->setShader(shader);
            fadedShaders.clear();
        }
        // The parts take back the state they had before the buffer.
        for (auto it = partStates.rbegin(); it != partStates.rend(); ++it)
            if (auto* r = it->first.get()) r->setEnabled(it->second);
        partStates.clear();
    }
    for (const auto& item : particles)
        if (auto* i = item.get()) i->node().destroy();
    particles.clear();
    node().destroy();
}

// ---- particle item

void AIBufferParticleItem::StartLoad(AIBuffer* h, std::shared_ptr<BufferParticlePrefab> d, bool stop, int queue,
                                     bool needCache, bool fixedCache) {
    host = h;
    data = std::move(d);
    isStop = stop;
    renderQueue = queue;
    // Everything the callback reads is stored before the request is made.
    resId = manager::ModelManager::skillPrefabResId(data->PrefabId());
    auto* res = manager::ResMgr::Instance();
    if (!res) return;
    // Registered up front, because onDestroy keeps a resource whose id is in the fixed cache.
    if (fixedCache) res->AddFixedCacheId(resId);
    manager::LoadOptions options;
    options.type = platform::res::AssetType::Template;
    options.key = std::to_string(data->PrefabId());
    options.cache = needCache;
    options.priority = 9;
    options.inst = true;
    platform::ComponentRef<AIBufferParticleItem> self(this);
    res->LoadAsync(resId, manager::ResCallback{&node(), [self](const manager::ResObject& result, const std::any&) {
                                                   if (auto* item = self.get()) item->OnLoadedResource(result.copy.get());
                                               }},
                   options);
}

void AIBufferParticleItem::OnLoadedResource(Node* loadedTemplate) {
    AIBuffer* buffer = host.get();
    // Nothing for a load that failed, or that arrived after its buffer ended.
    if (!loadedTemplate || !buffer) return;
    AIHost* role = buffer->roleHost();
    if (!role) return;
    loadedTemplate->setParent(&node(), false);
    loadedTemplate->setLocalRotation(platform::Quat::identity());
    loadedTemplate->setLocalPosition({});
    loadedTemplate->setLocalScale(platform::Vec3::one());
    loadedTemplate->setActive(true);
    particleObj = loadedTemplate;
    loaded = true;
    if (data->__isset.audioId) PlayAudio(data->AudioId());
    // A queue below 1 counts as not given and becomes 3000.
    TGFC_Utils::PrepareParticle(*loadedTemplate, role->node().layer(), renderQueue < 1 ? 3000 : renderQueue, true, true);
    auto* roleData = role->_Data();
    if (roleData->isNeedReduceResource) TGFC_Utils::ReduceParticle(*loadedTemplate, AIData::ReduceMaxParticles, true);
    // The absolute value is taken because a mirrored role has a negative scale. A world scale of
    // -1.2 with a template scale of 1.2 gives 1.44.
    float p = std::fabs(role->node().lossyScale().x);
    const auto& tpl = roleData->_Data();
    if (tpl && tpl->__isset.scale && tpl->Scale() != 0 && tpl->Scale() != 1) p *= static_cast<float>(tpl->Scale());
    if (!approximately(p, 1)) {
        // Hidden until scaled, so the effect is not seen at its original size; ScaleParticles
        // shows it again.
        loadedTemplate->setActive(false);
        ScaleParticles(p);
    }
    if (!isStop) buffer->particles.emplace_back(this);
    // Comes last, so that hiding wins over the activation done by the scaling.
    if (auto* order = role->_Order(); order && !order->IsVisiable()) loadedTemplate->setActive(false);
}

std::pair<float, float> AIBufferParticleItem::particleFactors(float p) {
    const float m = std::sqrt(3.0f) * std::fabs(p);
    float s;
    if (p < 1) s = m > 1 ? p + 0.2f : (m > p + 0.4f ? p + 0.2f : m);
    else s = m;
    if (s > 1.5f * p) {
        p *= 0.75f;
        s = std::sqrt(3.0f) * std::fabs(p);
    }
    return {p, s};
}

void AIBufferParticleItem::GetParticleScaleBaseData() {
    Node* obj = particleObj.get();
    if (!obj) return;
    std::map<platform::world::ParticleSystem*, KWParticleData> map;
    for (auto* ps : obj->getComponentsInChildren<platform::world::ParticleSystem>(true)) {
        auto* r = ps->node().getComponent<platform::world::ParticleSystemRenderer>();
        if (!r) continue;
        map[ps] = {ps->startSize, ps->startSpeed, r->lengthScale, r->velocityScale, ps->maxParticles};
        // With no particles allowed, none can appear at the old size before the new values are in;
        // restoreMaxParticles brings the counts back.
        ps->maxParticles = 0;
    }
    // An empty result leaves scaleData unset, which ScaleParticles reads as nothing to scale.
    if (!map.empty()) scaleData = std::move(map);
}

void AIBufferParticleItem::ScaleParticles(float pScale) {
    if (!loaded) return;
    if (!scaleData) GetParticleScaleBaseData();
    Node* obj = particleObj.get();
    if (approximately(pScale, 1)) {
        if (obj) obj->setActive(true);
        return;
    }
    // Nothing to scale: the effect is shown as it is.
    if (!scaleData) {
        if (obj) obj->setActive(true);
        return;
    }
    const auto [p, s] = particleFactors(pScale);
    if (!isActiveAndEnabled()) {
        // A disabled item cannot apply the scale now, so the finished factors wait for onEnable.
        toScale = true;
        cachePScale = p;
        cacheMagnitude = s;
        return;
    }
    setParticleHandle2(p, s);
}

void AIBufferParticleItem::onEnable() {
    if (!toScale) return;
    toScale = false;
    setParticleHandle2(cachePScale, cacheMagnitude);
}

// Computes from the captured values, not the current ones, so repeated scaling does not add up.
// With factors (0.9, 1.56), a size of 2 becomes 3.12 on a billboard and 1.8 on a mesh.
void AIBufferParticleItem::setParticleHandle2(float p, float s) {
    if (!scaleData) return;
    for (auto& [ps, base] : *scaleData) {
        auto* r = ps->node().getComponent<platform::world::ParticleSystemRenderer>();
        if (!r || !r->enabled()) continue;
        // A mesh particle grows with the role itself; a billboard by the effect's size factor.
        ps->startSize = base.startSize * (r->meshes ? p : s);
        ps->startSpeed = base.startSpeed * p;
        r->lengthScale = base.lengthScale * s;
        r->velocityScale = base.velocityScale * s;
    }
    Node* obj = particleObj.get();
    if (!obj) return;
    obj->setActive(true);
    if (auto* h = host.get())
        if (auto* role = h->roleHost()) TGFC_Utils::SetLayerForce(*obj, role->node().layer());
    startRoutine(resetMaxParticles(0));
}

platform::Routine AIBufferParticleItem::resetMaxParticles(float) {
    // The counts return only after this frame, when the new sizes and speeds are in place.
    co_await platform::wait::endOfFrame();
    restoreMaxParticles();
}

void AIBufferParticleItem::restoreMaxParticles() {
    if (!scaleData) return;
    // Every captured count comes back, disabled renderers included.
    for (auto& [ps, base] : *scaleData) ps->maxParticles = base.maxParticles;
}

void AIBufferParticleItem::PlayAudio(int audioId) {
    if (audioId == 0) return;
    auto* audio = node().getComponent<AIAudio>();
    if (!audio) audio = &node().addComponent<AIAudio>();
    audio->Play(audioId);
}

void AIBufferParticleItem::onDestroy() {
    // An id of 0 means that no load was requested. At shutdown the manager may already be
    // inactive, and then nothing is handed back.
    if (resId == 0 || !manager::ResMgr::IsActive()) return;
    if (auto* res = manager::ResMgr::Instance(); res && !res->IsFixedCacheId(resId)) res->Clear(resId);
}

}  // namespace com::oru::ai
