/*
 * Turns stored role bytes into battle-ready templates and keeps two tables that are read on first
 * use, the buffers and the fight colours. A role passes through LoadRole in one path: decode,
 * resetTime, pretreatment, then the cache, and a real use receives a copy built by cloneRole. The
 * scaling and cloning helpers look at the presence flags, so a field left out of the stored role
 * mostly stays left out. Cached roles hold times that are already scaled, so a changed fight scale
 * reaches them after reset() and a fresh load.
 */
#include "battle/model/TempleteManager.h"

#include <cmath>

#include "data/tables/DataSources.h"
#include "data/tables/KWConfigures.h"
#include "data/tables/TableLookup.h"
#include "platform/core/Log.h"
#include "protocol/Codec.h"
#include "protocol/battle/FightDefinition.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"

#include <fstream>
#include <iterator>
#include <string>

namespace com::oru::manager {

using namespace com::oru::message;

namespace {

// Behaviour states of a motion: kRun selects the faster scale in resetTime, and the other three
// select the motions whose hits pretreatment counts.
constexpr uint8_t kRun = 3;
constexpr uint8_t kAttack = 9;
constexpr uint8_t kSkill = 10;
constexpr uint8_t kAttackS = 31;

// A null list stays null. Elements are copied by value, which separates the id lists used here; a
// list of pointers would still share what they point to.
template <class T>
std::shared_ptr<std::vector<T>> copyList(const std::shared_ptr<std::vector<T>>& list) {
    return list ? std::make_shared<std::vector<T>>(*list) : nullptr;
}

// Divides a present duration by the scale.
#define TK_SCALE_DIV(obj, Field, field) \
    if ((obj).__isset.field) (obj).set##Field((obj).Field() / m)

// Works in place and leaves absent fields absent. At m = 1.5 a StayTime of 3 becomes 2.
void scaleCamera(CameraAnimation& cam, double m) {
    TK_SCALE_DIV(cam, ZoomInDuration, zoomInDuration);
    TK_SCALE_DIV(cam, StayTime, stayTime);
    TK_SCALE_DIV(cam, ZoomOutDuration, zoomOutDuration);
}

// The presence flag alone does not prove the camera pointer is filled, so both are tested before
// it is followed.
void scaleSkillData(SkillLiteData& data, double m) {
    TK_SCALE_DIV(data, Duration, duration);
    TK_SCALE_DIV(data, DestroyDelayTime, destroyDelayTime);
    TK_SCALE_DIV(data, ValidDelay, validDelay);
    if (data.__isset.cameraAnim && data.CameraAnim()) scaleCamera(*data.CameraAnim(), m);
}

void scaleEvent(RoleAnimationEvent& ev, double m) {
    TK_SCALE_DIV(ev, WrapTime, wrapTime);
    TK_SCALE_DIV(ev, StartTime, startTime);
    TK_SCALE_DIV(ev, StartDelay, startDelay);
    // A result of zero or below is replaced by MIN_SCALE_TIME, which is not scaled itself. A small
    // positive result is kept: at m = 1.5, 0.3 becomes 0.2, while 0 becomes 0.5.
    if (ev.__isset.timeScaleDuration) {
        const double scaled = ev.TimeScaleDuration() / m;
        ev.setTimeScaleDuration(scaled > 0 ? scaled : TempleteManager::MIN_SCALE_TIME);
    }
    TK_SCALE_DIV(ev, CancelBlockDelay, cancelBlockDelay);
    TK_SCALE_DIV(ev, ForceXFlyDuration, forceXFlyDuration);
    TK_SCALE_DIV(ev, ForceYDuration, forceYDuration);
    if (ev.__isset.cameraAnim && ev.CameraAnim()) scaleCamera(*ev.CameraAnim(), m);
    // Both the current and the next skill are scaled, since either may be present without the
    // other.
    if (ev.__isset.skillData && ev.SkillData()) {
        const auto& skill = *ev.SkillData();
        if (skill.__isset.currentSkillData && skill.CurrentSkillData()) scaleSkillData(*skill.CurrentSkillData(), m);
        if (skill.__isset.nextSkillData && skill.NextSkillData()) scaleSkillData(*skill.NextSkillData(), m);
    }
}

#undef TK_SCALE_DIV

// One valid skill, current or next, is enough, and an event carrying two valid ones still counts
// as a single hit in pretreatment.
bool launchesValidSkill(const RoleAnimationEvent& ev) {
    if (!ev.__isset.skillData || !ev.SkillData()) return false;
    const auto& skill = *ev.SkillData();
    if (skill.__isset.currentSkillData && skill.CurrentSkillData() && skill.CurrentSkillData()->IsValid()) return true;
    return skill.__isset.nextSkillData && skill.NextSkillData() && skill.NextSkillData()->IsValid();
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives nullopt, while an
// empty file gives an empty vector and goes on to the decoder.
std::optional<std::vector<uint8_t>> readLocalFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Logs a failed decode with the place it came from; LoadRole takes a null result as "no role" and
// stores nothing.
TempleteManager::RolePtr decodeRole(const std::vector<uint8_t>& bytes, const std::string& where) {
    auto decoded = protocol::decode<Role>(bytes);
    if (!decoded) platform::Log::error("TempleteManager: role template " + where + " does not read: " + decoded.error);
    return decoded.value;
}

}  // namespace

// The instance is built on the first call and lives until the program ends, so its caches are
// shared by all callers.
TempleteManager& TempleteManager::Instance() {
    static TempleteManager instance;
    return instance;
}

// Roles already handed out survive through their shared pointers, but the reference from
// BufferDict() and the pointer from Colors() end here and must not be held across this call.
void TempleteManager::reset() {
    cacheRoles.clear();
    _colors.reset();
    _bufferlDict.reset();
}

// Reads the definition on each call, so a value registered later affects roles loaded from then on
// and not those in cacheRoles. A stored 2.0 gives 2.0; a stored 1.0 or 0, or no value, gives 1.5.
float TempleteManager::fightTimeScale() {
    auto def = KWConfigures::Instance().Get<FightDataDefinition>();
    // Every template time is divided by the scale: one of 0 or below (or not a number) counts as
    // absent, as 1.0 does.
    if (def && def->__isset.timeScale && def->TimeScale() > 0 && std::isfinite(def->TimeScale()) &&
        def->TimeScale() != 1.0)
        return static_cast<float>(def->TimeScale());
    return 1.5f;
}

std::optional<float> TempleteManager::inFightMoveSpeed() {
    auto def = KWConfigures::Instance().Get<FightDataDefinition>();
    // Taken whenever the constants are there: an absent value reads as 0, and a run back at 0
    // goes at the role's walking speed.
    if (!def) return std::nullopt;
    return static_cast<float>(def->InFightMoveSpeed());
}

// Null means that no file was found or that it did not decode. Both ways of loading run the same
// two preparation steps exactly once on each decoded object.
TempleteManager::RolePtr TempleteManager::LoadRole(int imageId, bool isSimulate, bool isRealUse) {
    if (isSimulate) {
        // A simulated load decodes a new object each time, so the caller may change it without
        // touching the cache.
        const std::string path = "Configure/thrift/Role/" + std::to_string(imageId);
        auto bytes = DataSources::Instance().builtinBytes(path);
        if (!bytes) return nullptr;
        auto role = decodeRole(*bytes, path);
        if (!role) return nullptr;
        resetTime(*role);
        pretreatment(*role);
        return role;
    }
    auto it = cacheRoles.find(imageId);
    if (it == cacheRoles.end()) {
        // Role configurations occupy an id range that starts at RID_GeneralConfig, and the image
        // id is the offset into it.
        const std::int64_t resId = ResourceDef::RID_GeneralConfig + imageId;
        auto item = ResMgr::GetItem(resId);
        if (!item) return nullptr;
        // An item placed in an asset bundle is read from disk by its path; an item placed
        // elsewhere goes through the built-in data.
        auto bytes = item->positionType == ResourcePositionType::AssetBundle
                         ? readLocalFile(item->path)
                         : DataSources::Instance().builtinBytes(item->path);
        if (!bytes) return nullptr;
        auto role = decodeRole(*bytes, item->path);
        if (!role) return nullptr;
        // Prepared before caching, because resetTime is not repeatable: running it again on a
        // cache hit would take a run speed of 4 to 6 and then to 9.
        resetTime(*role);
        pretreatment(*role);
        // The entry is added after every step has succeeded, so a failed load leaves no null
        // behind and the next call tries again.
        it = cacheRoles.emplace(imageId, std::move(role)).first;
    }
    // Without isRealUse the caller gets the cached object itself, and a write to it would show in
    // every copy made later. Callers that play the role need the copy.
    return isRealUse ? cloneRole(*it->second) : it->second;
}

// Changes the role in place and must run once per decoded role. The run speed takes a fixed factor
// of 1.5, whatever the fight scale is; the motions take the scale.
void TempleteManager::resetTime(Role& role) {
    const float s = fightTimeScale();
    if (role.ModelAttribute() && role.ModelAttribute()->__isset.runSpeed)
        role.ModelAttribute()->setRunSpeed(role.ModelAttribute()->RunSpeed() * 1.5);
    if (!role.MotionList()) return;
    for (const auto& motion : *role.MotionList()) {
        if (!motion || !motion->Animtions()) continue;
        // Run motions are sped up by a further quarter: with s = 1.5 their m is 1.875, so a
        // duration of 3.75 becomes 2 instead of 2.5. fightTimeScale returns a value above zero,
        // which keeps the divisions below defined.
        const double m = static_cast<double>(motion->BehaviorState() == kRun ? s * 1.25f : s);
        for (const auto& anim : *motion->Animtions()) {
            if (!anim || !anim->Clips()) continue;
            for (const auto& clip : *anim->Clips()) {
                if (!clip) continue;
                // AnimSpeed is divided whether or not the clip names it, unlike the two fields
                // after it, which are touched when present.
                clip->setAnimSpeed(clip->AnimSpeed() / m);
                if (clip->__isset.animDuration) clip->setAnimDuration(clip->AnimDuration() / m);
                // A speed is multiplied where times are divided, so the jump covers the same
                // distance in less time: 6 for 3 seconds becomes 9 for 2 seconds, 18 either way.
                if (clip->__isset.jumpSpeed) clip->setJumpSpeed(clip->JumpSpeed() * m);
                if (!clip->Events()) continue;
                for (const auto& ev : *clip->Events())
                    if (ev) scaleEvent(*ev, m);
            }
        }
    }
}

// Counts, for each animation of the attack and skill motions, the events that launch a valid
// skill, over all its clips together. The count does not read the flags it clears, so a second run
// gives the same result.
void TempleteManager::pretreatment(Role& role) {
    if (!role.MotionList()) return;
    for (const auto& motion : *role.MotionList()) {
        if (!motion || !motion->Animtions()) continue;
        const uint8_t state = motion->BehaviorState();
        // Animations of other motions keep whatever hit count they were stored with.
        if (state != kAttackS && state != kSkill && state != kAttack) continue;
        for (const auto& anim : *motion->Animtions()) {
            if (!anim) continue;
            int count = 0;
            if (anim->Clips()) {
                for (const auto& clip : *anim->Clips()) {
                    if (!clip || !clip->Events()) continue;
                    for (const auto& ev : *clip->Events()) {
                        if (!ev || !launchesValidSkill(*ev)) continue;
                        // Clearing the flag leaves the number in place but makes the field count
                        // as absent, so cloneEvent does not carry maxWrapCount into the copies.
                        ev->__isset.wrapTime = false;
                        ev->__isset.maxWrapCount = false;
                        ++count;
                    }
                }
            }
            // An animation without a launching event still counts as one hit, so the value is at
            // least 1. Two clips with two and one such events give 3.
            anim->setMultiHarmCount(count == 0 ? 1 : count);
        }
    }
}

// Copies a field when the source has it; the setter marks it present in the copy.
#define TK_COPY_IF_SET(dst, src, Field, field) \
    if ((src).__isset.field) (dst).set##Field((src).Field())

// Shared by the event and skill copies. Just the fields listed here reach the copy, so a field
// added to the message needs its own line.
std::shared_ptr<CameraZYLAnimation> TempleteManager::CloneCameraZYLAnimation(const CameraZYLAnimation& a) {
    auto c = std::make_shared<CameraZYLAnimation>();
    // Set without a test, so the copy has a target type marked present even where the source left
    // it out.
    c->setTargetType(a.TargetType());
    TK_COPY_IF_SET(*c, a, EnablePosition, enablePosition);
    TK_COPY_IF_SET(*c, a, PositionIndex, positionIndex);
    TK_COPY_IF_SET(*c, a, Radius, radius);
    TK_COPY_IF_SET(*c, a, HorizontalAngle, horizontalAngle);
    TK_COPY_IF_SET(*c, a, VerticalAngle, verticalAngle);
    TK_COPY_IF_SET(*c, a, PositionDuration, positionDuration);
    TK_COPY_IF_SET(*c, a, EnableZoom, enableZoom);
    TK_COPY_IF_SET(*c, a, ZoomValue, zoomValue);
    TK_COPY_IF_SET(*c, a, ZoomDuration, zoomDuration);
    TK_COPY_IF_SET(*c, a, EnableFollow, enableFollow);
    TK_COPY_IF_SET(*c, a, EnableLookAt, enableLookAt);
    TK_COPY_IF_SET(*c, a, LookAtIndex, lookAtIndex);
    TK_COPY_IF_SET(*c, a, LookAtDuration, lookAtDuration);
    TK_COPY_IF_SET(*c, a, EnableBack, enableBack);
    TK_COPY_IF_SET(*c, a, BackDuration, backDuration);
    TK_COPY_IF_SET(*c, a, IgnoreTimeScale, ignoreTimeScale);
    TK_COPY_IF_SET(*c, a, LookAtImmediate, lookAtImmediate);
    TK_COPY_IF_SET(*c, a, OpTag, opTag);
    TK_COPY_IF_SET(*c, a, Delay, delay);
    return c;
}

// Builds a new skill with its own harm list and camera, so that changing a number in the copy
// leaves the cached template as it was.
std::shared_ptr<SkillLiteData> TempleteManager::CloneSkillLiteData(const SkillLiteData& s) {
    auto c = std::make_shared<SkillLiteData>();
    c->setPrefabId(s.PrefabId());
    c->setLaunchType(s.LaunchType());
    c->setTargetType(s.TargetType());
    c->setPositionIndex(s.PositionIndex());
    TK_COPY_IF_SET(*c, s, Duration, duration);
    TK_COPY_IF_SET(*c, s, FlySpeed, flySpeed);
    TK_COPY_IF_SET(*c, s, IsCollider, isCollider);
    TK_COPY_IF_SET(*c, s, MoveType, moveType);
    TK_COPY_IF_SET(*c, s, DestroyDelayTime, destroyDelayTime);
    TK_COPY_IF_SET(*c, s, IsValid, isValid);
    TK_COPY_IF_SET(*c, s, AudioId, audioId);
    TK_COPY_IF_SET(*c, s, ValidDelay, validDelay);
    TK_COPY_IF_SET(*c, s, IsWorld, isWorld);
    TK_COPY_IF_SET(*c, s, ValidDistance, validDistance);
    TK_COPY_IF_SET(*c, s, IsAllHurt, isAllHurt);
    TK_COPY_IF_SET(*c, s, TargetPositionIndex, targetPositionIndex);
    // An absent harm list stays absent, while an empty one is copied as an empty list that is
    // present.
    if (s.__isset.harms && s.Harms()) {
        auto harms = std::make_shared<std::vector<std::shared_ptr<SkillHarm>>>();
        for (const auto& h : *s.Harms()) {
            // Null harms are dropped here, so the copy can be shorter than its source and later
            // entries move up. The clip and event lists below keep their nulls.
            if (!h) continue;
            auto n = std::make_shared<SkillHarm>();
            n->setTargetObjectID(h->TargetObjectID());
            n->setDamageType(h->DamageType());
            n->setDamageHp(h->DamageHp());
            n->setBufferId(h->BufferId());
            TK_COPY_IF_SET(*n, *h, TargetDander, targetDander);
            TK_COPY_IF_SET(*n, *h, IsDead, isDead);
            TK_COPY_IF_SET(*n, *h, BufferList, bufferList);  // the same list object
            TK_COPY_IF_SET(*n, *h, ChangeDander, changeDander);
            TK_COPY_IF_SET(*n, *h, DefenseType, defenseType);
            TK_COPY_IF_SET(*n, *h, DefenseValue, defenseValue);
            TK_COPY_IF_SET(*n, *h, TempDamageHp, tempDamageHp);
            TK_COPY_IF_SET(*n, *h, IsLastHarm, isLastHarm);
            harms->push_back(std::move(n));
        }
        c->setHarms(std::move(harms));
    }
    if (s.CameraZYLAnim()) c->setCameraZYLAnim(CloneCameraZYLAnimation(*s.CameraZYLAnim()));
    return c;
}

namespace {

// Fields go over one by one under their presence flags, and the camera and skill objects are
// rebuilt instead of shared.
std::shared_ptr<RoleAnimationEvent> cloneEvent(const RoleAnimationEvent& e) {
    auto c = std::make_shared<RoleAnimationEvent>();
    c->setStartDelay(e.StartDelay());
    TK_COPY_IF_SET(*c, e, SkillParticlePrefabId, skillParticlePrefabId);
    TK_COPY_IF_SET(*c, e, Duration, duration);
    TK_COPY_IF_SET(*c, e, SendMessageReceiver, sendMessageReceiver);
    TK_COPY_IF_SET(*c, e, SendMessageMethod, sendMessageMethod);
    TK_COPY_IF_SET(*c, e, SendMessageValue, sendMessageValue);
    TK_COPY_IF_SET(*c, e, CameraAnimationType, cameraAnimationType);
    TK_COPY_IF_SET(*c, e, CameraAnimationDuration, cameraAnimationDuration);
    TK_COPY_IF_SET(*c, e, SkillId, skillId);
    TK_COPY_IF_SET(*c, e, WeaponTag, weaponTag);
    TK_COPY_IF_SET(*c, e, TimeScale, timeScale);
    TK_COPY_IF_SET(*c, e, TimeScaleDuration, timeScaleDuration);
    TK_COPY_IF_SET(*c, e, BlockType, blockType);
    TK_COPY_IF_SET(*c, e, BlockColorIndex, blockColorIndex);
    TK_COPY_IF_SET(*c, e, CancelBlockDelay, cancelBlockDelay);
    TK_COPY_IF_SET(*c, e, AudioId, audioId);
    TK_COPY_IF_SET(*c, e, MaxWrapCount, maxWrapCount);
    TK_COPY_IF_SET(*c, e, BlockParticleId, blockParticleId);
    TK_COPY_IF_SET(*c, e, BlockColorAlpha, blockColorAlpha);
    TK_COPY_IF_SET(*c, e, ForceX, forceX);
    TK_COPY_IF_SET(*c, e, ForceY, forceY);
    TK_COPY_IF_SET(*c, e, ForceXFlyDuration, forceXFlyDuration);
    TK_COPY_IF_SET(*c, e, ForceXMoveBackSpeed, forceXMoveBackSpeed);
    TK_COPY_IF_SET(*c, e, ForceYDuration, forceYDuration);
    TK_COPY_IF_SET(*c, e, ForceXDamping, forceXDamping);
    TK_COPY_IF_SET(*c, e, ForceXMoveBackAfterHarm, forceXMoveBackAfterHarm);
    TK_COPY_IF_SET(*c, e, Scale, scale);
    TK_COPY_IF_SET(*c, e, SkillPartName, skillPartName);
    TK_COPY_IF_SET(*c, e, SkillPartType, skillPartType);
    TK_COPY_IF_SET(*c, e, AciveBufferId, aciveBufferId);
    TK_COPY_IF_SET(*c, e, ActiveTargetBufferId, activeTargetBufferId);
    TK_COPY_IF_SET(*c, e, CancelTargetBufferId, cancelTargetBufferId);
    TK_COPY_IF_SET(*c, e, ActiveSelfBufferId, activeSelfBufferId);
    TK_COPY_IF_SET(*c, e, CancelSelfBufferId, cancelSelfBufferId);
    TK_COPY_IF_SET(*c, e, Disapper, disapper);
    TK_COPY_IF_SET(*c, e, DisapperDuration, disapperDuration);
    TK_COPY_IF_SET(*c, e, PlayerStartFight, playerStartFight);
    TK_COPY_IF_SET(*c, e, GuideOpType, guideOpType);
    TK_COPY_IF_SET(*c, e, OutageType, outageType);
    if (e.CameraZYLAnim()) c->setCameraZYLAnim(TempleteManager::CloneCameraZYLAnimation(*e.CameraZYLAnim()));
    if (e.SkillData()) {
        const auto& src = *e.SkillData();
        auto skill = std::make_shared<SkillLite>();
        // Set when true and otherwise left absent, so a stored false is not marked present in the
        // copy.
        if (src.IsNextSkill()) skill->setIsNextSkill(true);
        if (src.CurrentSkillData())
            skill->setCurrentSkillData(TempleteManager::CloneSkillLiteData(*src.CurrentSkillData()));
        if (src.NextSkillData()) skill->setNextSkillData(TempleteManager::CloneSkillLiteData(*src.NextSkillData()));
        c->setSkillData(std::move(skill));
    }
    return c;
}

// The values copied here are already scaled, so resetTime must not be run on a copy.
std::shared_ptr<RoleAnimationClip> cloneClip(const RoleAnimationClip& k) {
    auto c = std::make_shared<RoleAnimationClip>();
    c->setAnimationName(k.AnimationName());
    c->setAnimSpeed(k.AnimSpeed());
    // The duration is set without a test, so a clip that named none has it marked present in the
    // copy, with the value the getter gives.
    c->setAnimDuration(k.AnimDuration());
    TK_COPY_IF_SET(*c, k, AudioId, audioId);
    TK_COPY_IF_SET(*c, k, FadeLength, fadeLength);
    TK_COPY_IF_SET(*c, k, TimeScale, timeScale);
    TK_COPY_IF_SET(*c, k, JumpType, jumpType);
    TK_COPY_IF_SET(*c, k, JumpSpeed, jumpSpeed);
    if (k.Events()) {
        auto events = std::make_shared<std::vector<std::shared_ptr<RoleAnimationEvent>>>();
        // A null event is kept as null, so the copy has the same length and the same positions as
        // the source.
        for (const auto& ev : *k.Events()) events->push_back(ev ? cloneEvent(*ev) : nullptr);
        c->setEvents(std::move(events));
    }
    return c;
}

std::shared_ptr<RoleAnimation> cloneAnimation(const RoleAnimation& a) {
    auto c = std::make_shared<RoleAnimation>();
    // The hit index goes back to 0 together with the count, so each copy starts at its first hit
    // whatever state the source is in.
    if (a.__isset.multiHarmCount) {
        c->setMultiHarmCount(a.MultiHarmCount());
        c->setMultiHarmIndex(0);
    }
    if (a.Clips()) {
        auto clips = std::make_shared<std::vector<std::shared_ptr<RoleAnimationClip>>>();
        for (const auto& k : *a.Clips()) clips->push_back(k ? cloneClip(*k) : nullptr);
        c->setClips(std::move(clips));
    }
    return c;
}

// The three id lists are copied as new lists; one that is marked present but null stays null
// through copyList.
std::shared_ptr<RoleMotion> cloneMotion(const RoleMotion& m) {
    auto c = std::make_shared<RoleMotion>();
    c->setMotionId(m.MotionId());
    c->setBehaviorState(m.BehaviorState());
    if (m.__isset.cacheSkillPrefabId) c->setCacheSkillPrefabId(copyList(m.CacheSkillPrefabId()));
    if (m.__isset.cacheBufferId) c->setCacheBufferId(copyList(m.CacheBufferId()));
    if (m.__isset.cacheAudioId) c->setCacheAudioId(copyList(m.CacheAudioId()));
    TK_COPY_IF_SET(*c, m, JumpBackFlag, jumpBackFlag);
    if (m.Animtions()) {
        auto anims = std::make_shared<std::vector<std::shared_ptr<RoleAnimation>>>();
        for (const auto& a : *m.Animtions()) anims->push_back(a ? cloneAnimation(*a) : nullptr);
        c->setAnimtions(std::move(anims));
    }
    return c;
}

}  // namespace

// Builds the copy that a role in a scene plays and writes to. The fields are named one by one, so
// a new template field must be added here to reach the battle.
TempleteManager::RolePtr TempleteManager::cloneRole(const Role& r) const {
    auto c = std::make_shared<Role>();
    c->setRoleId(r.RoleId());
    c->setModelId(r.ModelId());
    c->setRoleName(r.RoleName());
    // The copy keeps the image id: the actors compare it when the role dies.
    TK_COPY_IF_SET(*c, r, ImageId, imageId);
    TK_COPY_IF_SET(*c, r, Scale, scale);
    TK_COPY_IF_SET(*c, r, IsMirror, isMirror);
    TK_COPY_IF_SET(*c, r, CancelForceX, cancelForceX);
    TK_COPY_IF_SET(*c, r, CancelForceY, cancelForceY);
    if (r.ParticleIds()) c->setParticleIds(copyList(r.ParticleIds()));
    // Vital values start blank: those of the template are not carried over.
    c->setBaseAttribute(std::make_shared<RoleBaseAttribute>());
    // The copy has a model attribute object even when the template has none, with no speed marked
    // present in that case.
    auto model = std::make_shared<RoleModelAttribute>();
    if (const auto& src = r.ModelAttribute()) {
        TK_COPY_IF_SET(*model, *src, RunSpeed, runSpeed);
        TK_COPY_IF_SET(*model, *src, WalkSpeed, walkSpeed);
        TK_COPY_IF_SET(*model, *src, JumpSpeed, jumpSpeed);
        TK_COPY_IF_SET(*model, *src, TurnSpeed, turnSpeed);
    }
    c->setModelAttribute(std::move(model));
    // The motion list of a copy is never null, and is empty when the template has none; single
    // null motions keep their place.
    auto motions = std::make_shared<std::vector<std::shared_ptr<RoleMotion>>>();
    if (r.MotionList())
        for (const auto& m : *r.MotionList()) motions->push_back(m ? cloneMotion(*m) : nullptr);
    c->setMotionList(std::move(motions));
    return c;
}

#undef TK_COPY_IF_SET

// The returned reference stays good until reset() or setBufferDict() replaces the table.
const TempleteManager::BufferMap& TempleteManager::BufferDict() {
    // Static, so that the reference returned after a failed load outlives the call.
    static const BufferMap kEmpty;
    if (!_bufferlDict) {
        auto loaded = UseBundle ? loadFixedFile<com::oru::message::BufferDict>("BufferDict")
                                : loadBuiltin<com::oru::message::BufferDict>(fixedBuiltinPath("BufferDict"));
        // Nothing is stored on failure, so each later lookup tries the load again and logs again
        // if it fails.
        if (!loaded) {
            platform::Log::error("TempleteManager: BufferDict does not read: " + loaded.error);
            return kEmpty;
        }
        // A table that reads well but has no list is stored as empty, which counts as loaded and
        // is not read again.
        _bufferlDict = loaded.data->Buffers() ? *loaded.data->Buffers() : BufferMap{};
    }
    return *_bufferlDict;
}

// An unknown id gives null. The entry is shared with the table, not copied, so a change made
// through it is seen by every later lookup.
std::shared_ptr<BufferData> TempleteManager::GetBuffer(int bufferId) {
    const auto* found = BufferDict().find(bufferId);
    return found ? *found : nullptr;
}

// Null means the definition or its list is not there yet; that result is not stored, so a later
// call looks again. An empty list is stored and returned as an empty vector.
const std::vector<platform::Color>* TempleteManager::Colors() {
    if (!_colors) {
        auto def = KWConfigures::Instance().Get<FightDataDefinition>();
        if (!def || !def->Colors()) return nullptr;
        std::vector<platform::Color> colors;
        for (const auto& c : *def->Colors()) {
            if (!c) {
                // A missing entry becomes opaque black instead of being skipped, which keeps the
                // indexes of the colours after it.
                colors.push_back({0, 0, 0, 1});
                continue;
            }
            // Channels go from a 0 to 255 scale to 0 to 1: a red of 51 becomes 0.2.
            colors.push_back({static_cast<float>(c->Red() / 255.0), static_cast<float>(c->Green() / 255.0),
                              static_cast<float>(c->Blue() / 255.0), static_cast<float>(c->Alpha() / 255.0)});
        }
        _colors = std::move(colors);
    }
    return &*_colors;
}

// With no colours at all the answer is opaque black. An index outside the list falls back to the
// first colour: with 8 colours, both -1 and 8 read entry 0.
platform::Color TempleteManager::GetDefColor(int index) {
    const auto* colors = Colors();
    if (colors == nullptr || colors->empty()) return {0, 0, 0, 1};
    if (index < 0 || index >= static_cast<int>(colors->size())) index = 0;
    return (*colors)[static_cast<std::size_t>(index)];
}

}  // namespace com::oru::manager
