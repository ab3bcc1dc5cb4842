/*
 * Turns a role into the resource ids of its model, textures, motion effects and sounds, then
 * either queues them for loading, unpins them or lists them as tasks. The role template comes from
 * TempleteManager, and its model id and the texture index give the ids by fixed arithmetic. Cache
 * and ClearFixedCache take the same path through textures and motions, so equal arguments reach
 * the same ids. The GetCacheList functions load nothing: they return tasks without duplicates,
 * with the sounds of a role behind its effects.
 */
#include "battle/model/ModelManager.h"

#include "battle/model/TempleteManager.h"
#include "startup/ResMgr.h"

#include <algorithm>

namespace com::oru::manager {

using namespace com::oru::message;

namespace {

// Motions in this behavior state are taken even when the caller's motion list does not name them.
constexpr uint8_t kDead = 12;
// In the list built from fight data, the role with this id contributes all its motions, not just
// the listed ones.
constexpr int kLordRoleId = 40001;

// Null while the resource manager is not active; queue and unpin then do nothing.
ResMgr* resMgr() { return ResMgr::IsActive() ? ResMgr::Instance() : nullptr; }

// A model without a resource row counts as built in too, which makes textureIds return single
// pieces instead of a set.
bool isBuiltIn(std::int64_t modelResId) {
    auto row = ResMgr::GetItem(modelResId);
    return !row || row->positionType == ResourcePositionType::Resources;
}

// Loads with an empty callback, since only the cached result matters here. With fixedCache the id
// is pinned before the load is requested.
void queue(std::int64_t id, bool fixedCache, std::string key = {}, bool allAssets = false) {
    ResMgr* mgr = resMgr();
    if (mgr == nullptr) return;
    if (fixedCache) mgr->AddFixedCacheId(id);
    LoadOptions options;
    options.key = std::move(key);
    options.cache = true;
    options.priority = 5;
    options.loadAllAssets = allAssets;
    mgr->LoadAsync(id, ResCallback{}, std::move(options));
}

void unpin(std::int64_t id) {
    if (ResMgr* mgr = resMgr()) mgr->RemoveFixedCacheId(id, false);
}

// A null list names nothing, just like an empty one.
bool listed(const std::vector<int32_t>* ids, int32_t id) {
    return ids != nullptr && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// The first task for an id wins: a later one with another key or another allAssets value is
// dropped.
void addTask(std::vector<ResTaskItem>& tasks, std::int64_t id, std::string key, bool allAssets = false) {
    if (ModelManager::containResTaskItem(tasks, id)) return;
    tasks.push_back({id, ResMgr::GetItem(id), std::move(key), true, allAssets});
}

}  // namespace

ModelManager& ModelManager::Instance() {
    static ModelManager instance;
    return instance;
}

std::int64_t ModelManager::modelResId(int modelId) { return ResourceDef::RID_GeneralPrefab + modelId; }
// Model 12 with texture index 3 gives the base plus 123000, and its piece 2 the base plus 123002.
// Ids stay distinct as long as the texture index is below 10 and the piece below 1000. The cast
// comes before the multiplication because a model id above 214748 would overflow a 32-bit int.
std::int64_t ModelManager::textureSetResId(int modelId, int textureIndex) {
    return ResourceDef::RID_GeneralTexture + static_cast<std::int64_t>(modelId) * 10000 +
           static_cast<std::int64_t>(textureIndex) * 1000;
}
std::int64_t ModelManager::texturePieceResId(int modelId, int textureIndex, int piece) {
    return textureSetResId(modelId, textureIndex) + piece;
}
std::int64_t ModelManager::skillPrefabResId(int prefabId) { return ResourceDef::RID_SkillPrefab + prefabId; }
std::int64_t ModelManager::soundResId(int soundId) { return ResourceDef::RID_GeneralSound + soundId; }

// Without a response the role starts with 100 in each value; the maximum of dander is 100 in
// either case.
std::shared_ptr<RoleBaseAttribute> ModelManager::makeBaseAttribute(const FightFriendDataResponseL* response) {
    auto a = std::make_shared<RoleBaseAttribute>();
    a->setHealth(response ? response->Hp() : 100);
    a->setMaxHealth(response ? response->MaxHp() : 100);
    a->setDander(response ? response->Dander() : 100);
    a->setMaxDander(100);
    return a;
}

// A texture set is one id whose assets are all loaded together, which callers pass on through
// isSet. A built-in model has separate pieces instead, numbered from 1: a TextureSize of 2 gives
// pieces 1 and 2, and an unset one gives 1 to 3.
std::vector<std::int64_t> ModelManager::textureIds(const Role& role, int textureIndex, bool& isSet) {
    const int modelId = role.ModelId();
    isSet = !isBuiltIn(modelResId(modelId));
    if (isSet) return {textureSetResId(modelId, textureIndex)};
    const int pieces = role.__isset.textureSize ? role.TextureSize() : 3;
    std::vector<std::int64_t> ids;
    for (int k = 1; k <= pieces; ++k) ids.push_back(texturePieceResId(modelId, textureIndex, k));
    return ids;
}

void ModelManager::Cache(int imageId, std::uint8_t textureIndex, const std::vector<int32_t>* motionIds,
                         bool fixedCache) {
    auto role = TempleteManager::Instance().LoadRole(imageId, false, true);
    if (!role) return;
    const std::int64_t model = modelResId(role->ModelId());
    // The model is pinned here, apart from its load, because the pin is set even when no resource
    // row exists and the load below is then left out. That is why queue gets false for it.
    if (fixedCache) {
        if (ResMgr* mgr = resMgr()) mgr->AddFixedCacheId(model);
    }
    if (ResMgr::GetItem(model)) queue(model, false, std::to_string(role->ModelId()));
    bool isSet = false;
    for (std::int64_t id : textureIds(*role, textureIndex, isSet)) queue(id, fixedCache, {}, isSet);
    // A null list skips the motions altogether, while an empty one still brings in those of the
    // kDead state.
    if (motionIds == nullptr || !role->MotionList()) return;
    for (const auto& m : *role->MotionList())
        if (m && (listed(motionIds, m->MotionId()) || m->BehaviorState() == kDead)) CacheMotion(*m, fixedCache);
}

namespace {

// The skill prefabs a motion uses (its own and those of its buffers) and its sounds.
template <class Skill, class Audio>
void visitMotion(const RoleMotion& motion, Skill&& skill, Audio&& audio) {
    if (motion.CacheSkillPrefabId())
        for (int32_t id : *motion.CacheSkillPrefabId()) skill(id);
    if (motion.CacheBufferId()) {
        for (int32_t bufferId : *motion.CacheBufferId()) {
            auto buffer = TempleteManager::Instance().GetBuffer(bufferId);
            // A buffer id without a template is passed over, and the motion's other buffers still
            // count.
            if (!buffer) continue;
            // Effects shown when a buffer stops are needed as well as those of its run, so both
            // lists are visited.
            for (const auto* list : {&buffer->Prefabs(), &buffer->StopPrefabs()})
                if (*list)
                    for (const auto& p : **list)
                        if (p) skill(p->PrefabId());
        }
    }
    if (motion.CacheAudioId())
        for (int32_t id : *motion.CacheAudioId()) audio(id);
}

}  // namespace

// One walk serves caching and clearing, so both reach the same effects and sounds of a motion.
// When clearing, fixedCache has no effect.
void ModelManager::walkMotion(const RoleMotion& motion, bool fixedCache, bool clear) {
    visitMotion(
        motion, [&](int id) { clear ? ClearFixedCacheSkill(id) : CacheSkill(id, fixedCache); },
        [&](int id) { clear ? ClearFixedCacheAudio(id) : CacheAudio(id, fixedCache); });
}

void ModelManager::CacheMotion(const RoleMotion& motion, bool fixedCache) { walkMotion(motion, fixedCache, false); }

void ModelManager::CacheSkill(int prefabId, bool fixedCache) {
    queue(skillPrefabResId(prefabId), fixedCache, std::to_string(prefabId));
}

void ModelManager::CacheAudio(int audioId, bool fixedCache) {
    // Ids below 1 stand for no sound; ClearFixedCacheAudio applies the same limit.
    if (audioId < 1) return;
    queue(soundResId(audioId), fixedCache);
}

// Takes back the pins of a Cache call with fixedCache set. The arguments must match that call:
// another texture index or a shorter motion list leaves some of its ids pinned.
void ModelManager::ClearFixedCache(int imageId, std::uint8_t textureIndex, const std::vector<int32_t>* motionIds) {
    auto role = TempleteManager::Instance().LoadRole(imageId, false, true);
    if (!role) return;
    unpin(modelResId(role->ModelId()));
    bool isSet = false;
    for (std::int64_t id : textureIds(*role, textureIndex, isSet)) unpin(id);
    if (motionIds == nullptr || !role->MotionList()) return;
    for (const auto& m : *role->MotionList())
        if (m && (listed(motionIds, m->MotionId()) || m->BehaviorState() == kDead)) ClearFixedCacheMotion(*m);
}

void ModelManager::ClearFixedCacheMotion(const RoleMotion& motion) { walkMotion(motion, false, true); }
void ModelManager::ClearFixedCacheSkill(int prefabId) { unpin(skillPrefabResId(prefabId)); }
void ModelManager::ClearFixedCacheAudio(int audioId) {
    if (audioId >= 1) unpin(soundResId(audioId));
}

bool ModelManager::containResTaskItem(const std::vector<ResTaskItem>& tasks, std::int64_t id) {
    return std::any_of(tasks.begin(), tasks.end(), [id](const ResTaskItem& t) { return t.id == id; });
}

// Sounds go to a list of their own so that the caller can append them after the effects of all
// motions.
void ModelManager::addMotionTasks(std::vector<ResTaskItem>& tasks, const RoleMotion& motion,
                                  std::vector<ResTaskItem>& sounds) {
    visitMotion(
        motion, [&](int id) { addTask(tasks, skillPrefabResId(id), std::to_string(id)); },
        [&](int id) { addTask(sounds, soundResId(id), std::to_string(id)); });
}

// Covers the model and every motion of the role, but no textures, as no texture index is given.
std::vector<ResTaskItem> ModelManager::GetCacheList(int roleConfigId) {
    std::vector<ResTaskItem> tasks;
    auto role = TempleteManager::Instance().LoadRole(roleConfigId, false, false);
    if (!role) return tasks;
    addTask(tasks, modelResId(role->ModelId()), std::to_string(role->ModelId()));
    std::vector<ResTaskItem> sounds;
    if (role->MotionList())
        for (const auto& m : *role->MotionList())
            if (m) addMotionTasks(tasks, *m, sounds);
    for (auto& s : sounds)
        if (!containResTaskItem(tasks, s.id)) tasks.push_back(std::move(s));
    return tasks;
}

// Roles that share a model, texture or effect yield one task for it, at the place of the first. An
// entry without motion ids gives only its model and textures, and this holds for kLordRoleId too.
std::vector<ResTaskItem> ModelManager::GetCacheList(const std::vector<std::shared_ptr<FightRoleDataL>>& roleDataList) {
    std::vector<ResTaskItem> tasks;
    for (const auto& entry : roleDataList) {
        if (!entry) continue;
        auto role = TempleteManager::Instance().LoadRole(entry->ImageId(), false, false);
        if (!role) continue;
        addTask(tasks, modelResId(role->ModelId()), std::to_string(role->ModelId()));
        // textureIds sets this before the loop body first runs, so each task gets the right value.
        bool isSet = false;
        for (std::int64_t id : textureIds(*role, entry->TextureIndex(), isSet)) addTask(tasks, id, {}, isSet);
        if (!entry->MotionIds() || !role->MotionList()) continue;
        const bool all = role->RoleId() == kLordRoleId;
        std::vector<ResTaskItem> sounds;
        for (const auto& m : *role->MotionList()) {
            if (!m) continue;
            if (all || listed(entry->MotionIds().get(), m->MotionId()) || m->BehaviorState() == kDead)
                addMotionTasks(tasks, *m, sounds);
        }
        // The sound list is new for each role and free of duplicates only in itself; this check
        // drops sounds that an earlier role already added.
        for (auto& s : sounds)
            if (!containResTaskItem(tasks, s.id)) tasks.push_back(std::move(s));
    }
    return tasks;
}

}  // namespace com::oru::manager
