/*
 * Turns the server's fight into a battle record, steps a cursor over its actions, and makes, finds
 * and removes the roles that play it. Response() stores the record, enters wave 0 and asks the
 * controller to load. Load() then goes through the unit maps, where createRole() builds a role and
 * OnLoadedRoleHandler() equips it. Finished and failed roles are counted against a total taken
 * beforehand, and reaching it can start the fight. All of this state sits in one shared instance,
 * and clearRoles() rewinds the cursor along with dropping the roles, so a replay begins at action
 * 0.
 */
#include "battle/view/core/FightDataLoader.h"

#include <cmath>
#include <string>

#include "battle/actors/AIBuffer.h"
#include "battle/actors/BattleFieldPosition.h"
#include "battle/actors/BattleScene.h"
#include "battle/actors/TavStudioTimeScale.h"
#include "battle/view/core/BattleActions.h"
#include "battle/view/core/BattleFieldCoreController.h"
#include "battle/view/core/BattleScenery.h"
#include "battle/model/TempleteManager.h"
#include "battle/view/ui/RoleUIResources.h"
#include "data/cache/PlayerManager.h"
#include "platform/core/Log.h"
#include "platform/world/Renderer3D.h"
#include "startup/PoolManager.h"
#include "startup/ResMgr.h"
#include "startup/ResourceDef.h"

namespace com::oru::fight {

using namespace com::oru::ai;
using com::varn::messages::AttackTarget;
using com::varn::messages::FightActionResponseL;
using com::varn::messages::HarmTargetResponse;
using com::varn::messages::RpgFightResponse;
using com::oru::message::FightFriendDataResponseL;

namespace {

// The damage type of a hit that restores hit points.
constexpr std::uint8_t kHealDamageType = 8;
constexpr int kImageMale = 10001;
constexpr int kImageFemale = 10002;
// The built-in spearman: a role whose own template is missing is played by this one, in the
// colour of its side, so that its actions still show.
constexpr int kStandInImage = 20001;
// Index 0 is the attackers' colour, index 1 that of any other team.
const platform::Color kStandInColors[] = {{0.45f, 0.65f, 1.0f, 1}, {1.0f, 0.45f, 0.4f, 1}};
// In a fight of this type the images in kHiddenImages stay visible; in the others
// OnLoadedRoleHandler() hides them.
constexpr std::uint8_t kFightTypeShowAll = 2;
// For this response type and the next one, loadRoles() makes no attackers and
// onLoadedResourceCheck() does not call StartFight().
constexpr std::uint8_t kRespTypeNoAttacker1 = 2;
constexpr std::uint8_t kRespTypeNoAttacker2 = 6;
constexpr std::uint8_t kRespTypeCachedPlacement = 8;
constexpr int kHiddenImages[] = {40001, 10391};

// A true result also guarantees that the attacker map is not null, which loadRoles() relies on
// when it dereferences the map.
bool attackersCount(const RpgFightResponse& r) {
    return r.AttackerFriend() && r.Resp_type() != kRespTypeNoAttacker1 && r.Resp_type() != kRespTypeNoAttacker2;
}

// Tints the stand-in's body in its side's colour; its shadow stays as it is.
void paintStandIn(AIOrder& role, std::uint8_t team) {
    const platform::Color color = kStandInColors[team == AITeam::TEAM_ID_ATTACKER ? 0 : 1];
    for (auto* r : role.node().getComponentsInChildren<platform::world::Renderer3D>(true)) {
        if (r->kind() == platform::world::RendererKind::Particle || r->node().name() == "Shadow") continue;
        // The material's own alpha is kept, so a half transparent part stays so: alpha 0.5 on an
        // attacker gives (0.45, 0.65, 1.0, 0.5).
        for (const auto& m : r->materials)
            if (m) m->setColor({color.r, color.g, color.b, m->color().a});
    }
}

}  // namespace

// The loader is built on the first call, so it exists even when another static initialiser asks
// for it early.
FightDataLoader& FightDataLoader::Instance() {
    static FightDataLoader loader;
    return loader;
}

void FightDataLoader::CacheUIResource() { RoleUIResources::CacheUIResource(); }

platform::world::Camera3D* FightDataLoader::battleCamera() const {
    return Controller ? Controller->mCamera.get() : nullptr;
}

// ---------------------------------------------------------------- the record

RpgFightPtr FightDataLoader::translateResponse(const com::varn::messages::PlayerFightResponse& response) {
    // Each source action becomes one record action with exactly one AttackTarget, which holds all
    // of its hits. Null actions and null hits are dropped, so an index into the record can be
    // lower than the matching index in the response.
    auto record = std::make_shared<RpgFightResponse>();
    record->setResp_type(0);
    record->setFightType(0);
    record->setAttackerName(response.AttackerName());
    record->setTargetName(response.TargetName());
    // The unit maps are shared with the response, not copied.
    record->setAttackerFriend(response.AttackerFriend());
    record->setTargetFriend(response.TargetFriend());
    record->setId(response.Id());
    if (response.__isset.leader_id) record->setLeader_id(response.Leader_id());
    // A leader id of 0 stands for no leader here: the death check below is then skipped.
    const int leader = record->Leader_id();
    bool leaderDied = false;

    auto actions = std::make_shared<std::vector<ActionPtr>>();
    record->setFightActionList(actions);
    if (const auto& list = response.FightActionList()) {
        for (const auto& src : *list) {
            if (!src) continue;
            auto action = std::make_shared<FightActionResponseL>();
            action->setOpType(src->OpType());
            action->setAttackerObjectID(src->AttackerObjectID());
            // Always carried: an anger the server left out is 0.
            action->setAttackerDander(src->AttackerDander());
            action->setSkillID(src->SkillID());
            action->setRound(src->Round());
            auto target = std::make_shared<AttackTarget>();
            target->setTargetObjectID(src->TargetObjectID());
            target->setAttackerEffect(src->AttackerEffect());
            auto hits = std::make_shared<std::vector<std::shared_ptr<HarmTargetResponse>>>();
            if (const auto& harms = src->HarmTargetList()) {
                for (const auto& h : *harms) {
                    if (!h) continue;
                    auto hit = std::make_shared<HarmTargetResponse>();
                    hit->setTargetObjectID(h->TargetObjectID());
                    hit->setDamageHp(h->DamageHp());
                    // The sign of the damage decides the type. A value of 120 restores hit points
                    // and gets type 8 whatever the server sent, 0 keeps the server's type, and -50
                    // keeps it too and may also carry the death flag.
                    if (h->DamageHp() >= 1) {
                        hit->setDamageType(kHealDamageType);
                    } else {
                        hit->setDamageType(h->DamageType());
                        // Only a loss kills: a hit of 0 keeps its type and never carries a death.
                        if (h->DamageHp() < 0 && h->__isset.dead) hit->setDead(h->Dead());
                    }
                    // The test reads the rebuilt hit and not the source, so a death flag that was
                    // dropped above, on a heal or a hit of 0, does not count as the leader's
                    // death.
                    if (leader != 0 && hit->__isset.dead && hit->Dead() && hit->TargetObjectID() == leader)
                        leaderDied = true;
                    // Always carried: an anger the server left out is 0. The record carries no
                    // skill-anger change and no defence.
                    hit->setTargetDander(h->TargetDander());
                    // A list wins over a single id. Without a list, an id such as 7 becomes the
                    // list {7}, so readers of the record have one form to handle. The list itself
                    // is shared with the response.
                    if (h->__isset.bufferList && h->BufferList())
                        hit->setBufferList(h->BufferList());
                    else if (h->__isset.bufferId)
                        hit->setBufferList(std::make_shared<std::vector<int32_t>>(1, h->BufferId()));
                    hits->push_back(std::move(hit));
                }
            }
            // The hit list is set even when it is empty, so an action without harms still has a
            // list to walk.
            target->setHarmTargetList(hits);
            action->setAttackTargetList(std::make_shared<std::vector<std::shared_ptr<AttackTarget>>>(1, target));
            actions->push_back(std::move(action));
        }
    }
    // The exit comes after the whole loop, so it is the last action of the record even if the
    // leader falls in an earlier one, and it is added once however many hits carry the death.
    if (leaderDied) {
        auto exit = std::make_shared<FightActionResponseL>();
        exit->setOpType(kOpExitRun);
        exit->setAttackerObjectID(1);
        actions->push_back(std::move(exit));
    }
    record->setIsSucc(response.IsSucc());
    return record;
}

UnitCopyPtr FightDataLoader::translateResponse2(const com::varn::messages::FightFriendDataResponse& unit) {
    // Copies one unit into the form the role data uses. Hit points and star level are set only if
    // the server sent them, so their __isset flags still tell a missing value from a real one. A
    // missing chartlet index becomes 1.
    auto copy = std::make_shared<FightFriendDataResponseL>();
    copy->setRole_instance_id(unit.Role_instance_id());
    copy->setRole_name(unit.Role_name());
    copy->setMaxHp(unit.MaxHp());
    if (unit.__isset.hp) copy->setHp(unit.Hp());
    copy->setDander(unit.Dander());
    copy->setImage(unit.Image());
    copy->setIcon(unit.Icon());
    if (unit.__isset.star_lvl) copy->setStar_lvl(unit.Star_lvl());
    copy->setState(2);
    if (unit.__isset.equipment_buff && unit.Equipment_buff()) copy->setEquipment_buff(unit.Equipment_buff());
    copy->setDisappear(true);
    copy->setChartlet_index(unit.__isset.chartlet_index ? unit.Chartlet_index() : 1);
    return copy;
}

void FightDataLoader::Response(RpgFightPtr record) {
    // The record is stored before LoadResource() is called, because Load() returns at once without
    // one. A null record is accepted, and the wave and the controller are still set going.
    _response = std::move(record);
    if (BattleFieldCoreController::Debug && _response) {
        platform::Log::error("response=" + _response->ToString());
        auto side = [](const auto& map, const char* who) {
            if (!map) return;
            for (const auto& [key, unit] : *map)
                platform::Log::error(std::string(who) + " in position<" + std::to_string(key) +
                                     "> :" + (unit ? unit->ToString() : std::string("null")));
        };
        side(_response->AttackerFriend(), "attacker");
        side(_response->TargetFriend(), "defender");
        if (const auto& list = _response->FightActionList())
            for (const auto& a : *list) platform::Log::error("action=" + (a ? a->ToString() : std::string("null")));
        if (const auto& awards = _response->ListAward())
            for (const auto& a : *awards) platform::Log::error("Award=" + (a ? a->ToString() : std::string("null")));
    }
    // The wave has to be set before any role is made: createRole() uses the current wave index to
    // pick the entry path.
    startWave(0);
    if (Controller) Controller->LoadResource();
}

// Any index outside the list gives null, so the look-ahead methods can ask for cursor + 1 or
// cursor + 2 at the end of the record without checking first.
ActionPtr FightDataLoader::GetAction(int index) const {
    if (!_response || index < 0) return nullptr;
    const auto& list = _response->FightActionList();
    if (!list || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

bool FightDataLoader::Next() {
    if (IsPause) return false;
    // There is no upper limit here: one step past the last action, CurrentAction() returns null,
    // and that is how the end shows.
    ++cursor;
    return true;
}

void FightDataLoader::gotoNextAction() {
    // The pause is lifted first because Next() refuses to move the cursor while it is set.
    IsPause = false;
    if (Controller) Controller->CallNextAction();
}

// Looks past one buffer-only action to the one behind it. With the cursor at 4, action 5 is
// returned unless it is buffer-only, and then action 6 is, whatever its type. The plain pointer
// stays valid because the record's list still owns the action, so it must not be kept after the
// record is replaced.
const FightActionResponseL* FightDataLoader::lookedAtNextAction() const {
    auto next = NextAction();
    if (next && next->OpType() == kOpBufferOnly) next = GetAction(cursor + 2);
    return next.get();
}

bool FightDataLoader::NextActionIsOutage() const {
    const auto* a = lookedAtNextAction();
    return a && a->OpType() == kOpOutage;
}

AIOrder* FightDataLoader::GetNextActionOutageRole() const {
    const auto* a = lookedAtNextAction();
    return a && a->OpType() == kOpOutage ? GetRole(a->AttackerObjectID()) : nullptr;
}

AIOrder* FightDataLoader::GetNextActionFailOutageRole() const {
    const auto* a = lookedAtNextAction();
    return a && a->OpType() == kOpFailOutage ? GetRole(a->AttackerObjectID()) : nullptr;
}

// True only if the action looked at belongs to a role of this team that is still present and uses
// skill 0. A missing action or an unknown role gives false.
bool FightDataLoader::IsSameTeamNextAction(std::uint8_t team) const {
    const auto next = NextAction();
    if (!next || next->OpType() == kOpFailOutage) return false;
    const auto* a = lookedAtNextAction();
    if (!a) return false;
    auto* role = GetRole(a->AttackerObjectID());
    return role && role->_Host()->_Team()->teamId == team && a->SkillID() == 0;
}

// ---------------------------------------------------------------- roles

void FightDataLoader::Load() {
    if (!_response) return;
    // These flags are set before loadRoles(), which can start the fight before it returns.
    // createRole() turns IsRunToEnter back on as soon as it tries to build a role.
    hasRoleList = true;
    IsRunToEnter = false;
    loadRoles();
}

// Builds a new list on each call, leaving out roles that are gone or being destroyed. Callers can
// therefore destroy roles while they walk the result, as clearRoles() does.
std::vector<AIOrder*> FightDataLoader::Roles() const {
    std::vector<AIOrder*> out;
    out.reserve(roles.size());
    for (const auto& r : roles)
        if (auto* o = r.get(); o && !o->isDestroying() && !o->node().isDestroying()) out.push_back(o);
    return out;
}

AIOrder* FightDataLoader::GetRole(int instanceId) const {
    for (auto* r : Roles())
        if (r->_Host()->_Data()->InstanceId == instanceId) return r;
    return nullptr;
}

// Finds the attackers' role that is not a general, which createRole() marks by the lord key, and
// remembers it. The search runs again once that role is gone or clearRoles() has reset it; a
// search without a match returns null and is repeated on the next call.
AIOrder* FightDataLoader::GetPlayer() {
    if (auto* p = player.get(); p && !p->node().isDestroying()) return p;
    AIOrder* found = nullptr;
    for (auto* r : Roles())
        if (r->_Host()->_Team()->teamId == AITeam::TEAM_ID_ATTACKER && !r->_Host()->_Grid()->IsGeneral()) found = r;
    player = found;
    return found;
}

// Gives the standing place on the opposite side that has the same grid index as the role, in the
// current wave.
platform::Node* FightDataLoader::GetOrderTarget(AIOrder& role) const {
    auto& field = BattleFieldPositionHandler::Instance();
    const int other = role._Host()->_Team()->teamId == AITeam::TEAM_ID_ATTACKER ? AITeam::TEAM_ID_DEFENDER
                                                                               : AITeam::TEAM_ID_ATTACKER;
    return field.GetPosition(other, TeamPositionType::Stay, field.WaveIndex(),
                             role._Host()->_Grid()->gridIndex);
}

// The result alone does not tell a reinforcement: keys 8 and 12 both give grid 8, and keys 9 and
// 100 both give 9. createRole() therefore asks IsReinforceKey() with the key itself.
int FightDataLoader::GridOfKey(int key) {
    if (key == kLordKey) return kLordGrid;
    if (key >= 0 && key <= 9) return key;
    return kReinforceGrid;
}

// Paths are stored under their number as text. Team 2, grid 3, wave 1 gives 3 * 100 + 2 * 1000 + 1
// = 2301 from GetStartPathId(), so the path is looked up as "2301".
platform::tween::WaypointPath* FightDataLoader::GetPath(int id) const { return paths.find(std::to_string(id)); }

platform::Node* FightDataLoader::GetPathStartPoint(const platform::tween::WaypointPath* path) {
    return path ? path->first() : nullptr;
}

platform::Node* FightDataLoader::GetPathEndPoint(const platform::tween::WaypointPath* path) {
    return path ? path->last() : nullptr;
}

void FightDataLoader::loadRoles() {
    // The total for both sides must be complete before the first role is made. With 3 attackers
    // and 5 defenders it is 8; if the defenders were added later, the third attacker would already
    // reach the total and the fight could start without the other side.
    roleCountToLoad = 0;
    rolesLoaded = 0;
    IsLoadedRoles = false;
    const auto& r = *_response;
    const bool withAttackers = attackersCount(r);
    if (withAttackers) roleCountToLoad += static_cast<int>(r.AttackerFriend()->size());
    if (r.TargetFriend()) roleCountToLoad += static_cast<int>(r.TargetFriend()->size());
    if (roleCountToLoad == 0) {
        // Nothing to make: the fight starts (and, without actions, ends) at once.
        onLoadedResourceCheck();
        return;
    }
    if (withAttackers)
        for (const auto& [key, unit] : *r.AttackerFriend()) createRole(unit, AITeam::TEAM_ID_ATTACKER, key);
    if (r.TargetFriend())
        for (const auto& [key, unit] : *r.TargetFriend()) createRole(unit, AITeam::TEAM_ID_DEFENDER, key);
}

// Makes one unit's role, or gives it up with a warning. A unit that fails is still counted through
// onLoadedResource(), since otherwise the total would not be reached.
AIOrder* FightDataLoader::createRole(const UnitPtr& unit, std::uint8_t team, int key) {
    AIOrder* role = nullptr;
    platform::Scene* scene = Controller ? &Controller->scene() : nullptr;
    if (unit && scene && roleBuilder) {
        auto& field = BattleFieldPositionHandler::Instance();
        RolePlacement p;
        p.instanceId = unit->Role_instance_id();
        p.imageId = unit->Image();
        p.textureIndex = unit->__isset.chartlet_index ? unit->Chartlet_index() : 1;
        // The lord must have one of the two lord images. Any other is replaced by the one that
        // fits the player's sex, and this happens before the template is looked up.
        if (key == kLordKey && p.imageId != kImageMale && p.imageId != kImageFemale)
            p.imageId = com::varn::data::cache::PlayerManager::instance().Sex() == 1 ? kImageMale : kImageFemale;
        p.grid = GridOfKey(key);
        IsRunToEnter = true;
        platform::Node* lookAt = nullptr;
        // Reinforcements have a place of their own and no entry path, so lookAt stays null for
        // them and the turn toward a path's end is skipped.
        if (IsReinforceKey(key)) {
            p.target = field.ReinforcePostion(*scene);
        } else {
            const auto* path = GetPath(GetStartPathId(team, p.grid, field.WaveIndex()));
            p.target = GetPathStartPoint(path);
            lookAt = GetPathEndPoint(path);
        }
        p.response = translateResponse2(*unit);
        // Catches an index that was sent as 0; one that was not sent is already 1.
        if (p.textureIndex == 0) p.textureIndex = 1;
        if (key == kLordKey && team == AITeam::TEAM_ID_ATTACKER) cacheTextureIndex = p.textureIndex;
        p.parent = TGFC_RoleRoot::Root(*scene);
        p.teamId = team;
        p.isGeneral = key != kLordKey;
        p.enterState = kEnterWalkIn;
        role = roleBuilder->Load(p);
        const bool standIn = !role && p.imageId != kStandInImage &&
                             !com::oru::manager::TempleteManager::Instance().LoadRole(p.imageId, false, false);
        if (standIn) {
            const int missing = p.imageId;
            p.imageId = kStandInImage;
            role = roleBuilder->Load(p);
            if (role) {
                paintStandIn(*role, team);
                platform::Log::warning("battle: no role template for image " + std::to_string(missing) + "; role " +
                                       std::to_string(p.instanceId) + " of team " + std::to_string(team) +
                                       " plays as a stand-in figure of its side");
            }
        }
        if (role) {
            auto* data = role->_Host()->_Data();
            data->isReinforce = IsReinforceKey(key);
            data->isEnemyLeader = unit->Role_instance_id() == _response->Leader_id();
            auto& n = role->node();
            // The role turns about the vertical axis only, toward the end of its entry path, so a
            // height difference between the two points does not tilt it.
            if (lookAt) n.setEulerAngles({0, yawToward(n.position(), lookAt->position()), 0});
            if (showsMirrored(*role)) {
                // Negating all three axes and then turning 180 degrees about y and z flips x alone
                // if the x angle is 0: (1, 2, 3) becomes (-1, -2, -3) and then (-1, 2, 3). The
                // test on x keeps a scale that is already negative from being flipped back.
                if (n.localScale().x > 0) n.setLocalScale(n.localScale() * -1.0f);
                n.setLocalEulerAngles({n.localEulerAngles().x, 180, 180});
            }
            OnLoadedRoleHandler(*role);
            return role;
        }
    }
    // A role that cannot be made is left out, so that the others still fight.
    platform::Log::warning("battle: role " + std::to_string(unit ? unit->Role_instance_id() : 0) + " of image " +
                           std::to_string(unit ? unit->Image() : 0) + " at cell " + std::to_string(key) +
                           " could not be made; the fight goes on without it");
    onLoadedResource();
    return nullptr;
}

// Equips a new role and reports it. It reads the host's template and unit data, so it has to run
// after the builder has filled them in, and it needs _response to be set.
void FightDataLoader::OnLoadedRoleHandler(AIOrder& role) {
    role.Cache();
    role.autoClear = false;
    auto* host = role._Host();
    const std::uint8_t team = host->_Team()->teamId;
    if (team == AITeam::TEAM_ID_ATTACKER)
        if (auto attr = host->_Data()->ModelAttribute()) attr->setRunSpeed(4.0);
    // Without mirroring, a defender's rotation is reset here, which replaces the one createRole()
    // has just given it.
    if (!com::oru::manager::ResourceDef::_IsMirror && team == AITeam::TEAM_ID_DEFENDER)
        role.node().setRotation(platform::Quat::identity());
    // The template may be missing, so it is tested here and again before the hidden images are
    // compared.
    const auto& tpl = host->_Data()->_Data();
    if (tpl && tpl->__isset.particleIds && tpl->ParticleIds())
        host->_BufferContainer()->HandleBuffer(*tpl->ParticleIds(), AIBufferType::Self, 0, 0, false, false);
    const auto& unit = host->_Data()->_Response;
    if (unit && unit->__isset.equipment_buff && unit->Equipment_buff())
        host->_BufferContainer()->HandleBuffer(*unit->Equipment_buff(), AIBufferType::Grow, 0, 0, false, false);
    // The role joins the list before it is counted, because the last count can start the fight at
    // once and GetRole() must find the role by then.
    roles.emplace_back(&role);
    if (_response->FightType() != kFightTypeShowAll && tpl)
        for (int image : kHiddenImages)
            if (tpl->ImageId() == image) role.SetVisiable(false);
    // The lord stands on grid 9, above kReinforceGrid, and so gets no bar; grids 0 to 8 do.
    if (host->_Grid()->gridIndex >= 0 && host->_Grid()->gridIndex <= kReinforceGrid) CreateRoleUI(role);
    if (_response->Resp_type() == kRespTypeCachedPlacement)
        role.Cache();
    else
        onLoadedResource();
}

// Called for failed roles as well as finished ones, so rolesLoaded counts units dealt with, not
// actors on the field.
void FightDataLoader::onLoadedResource() {
    ++rolesLoaded;
    if (rolesLoaded < roleCountToLoad) return;
    onLoadedResourceCheck();
}

void FightDataLoader::onLoadedResourceCheck() {
    IsLoadedRoles = true;
    const auto& r = *_response;
    // Response types 2 and 6 do not start the fight from here. As no attackers were made for them,
    // fight type 11 marks the attackers' move as ended and lets the defenders move only if
    // IsAttackerHadMove is already set.
    if (r.Resp_type() != kRespTypeNoAttacker1 && r.Resp_type() != kRespTypeNoAttacker2) {
        if (Controller) Controller->StartFight();
    } else if (r.FightType() == 11 && Controller) {
        Controller->endMoveToBeforeFightAttacker = true;
        if (Controller->IsAttackerHadMove) Controller->MoveToBeforeFightDefender();
    }
}

// Gives null both when the role has no listener and when its listener is not a bar.
IRoleCoreUI* FightDataLoader::RoleUIOf(AIOrder& role) {
    return dynamic_cast<IRoleCoreUI*>(role._Host()->_Data()->UIListener());
}

int FightDataLoader::RoleBarPool(const AIOrder& role) {
    return const_cast<AIOrder&>(role)._Host()->_Team()->teamId == AITeam::TEAM_ID_ATTACKER ? kPoolRoleBarTeam1
                                                                                          : kPoolRoleBarOther;
}

void FightDataLoader::FreeRoleBar(AIOrder& role) {
    auto* data = role._Host()->_Data();
    // The bar must be fetched before the listener is cleared, because RoleUIOf() finds it through
    // that listener. Once cleared, a second call returns early, so hiding a role and later
    // removing it gives the bar back once.
    auto* bar = RoleUIOf(role);
    if (!data->UIListener()) return;
    data->UIListener(nullptr);
    if (!bar) return;
    bar->DestroySelf();
    if (auto* obj = bar->BarObject()) {
        // The pool is chosen by the role's team, so this has to run while the role and its host
        // still exist. Without a pool manager the object is destroyed instead.
        if (com::oru::manager::PoolManager::IsActive())
            com::oru::manager::PoolManager::Instance()->Free(RoleBarPool(role), obj);
        else
            obj->destroy();
    }
}

// Returns the bar only if this call made it. A role that already has a listener gives null, as
// does a missing screen or a grid above 8.
IRoleCoreUI* FightDataLoader::CreateRoleUI(AIOrder& role) {
    auto* host = role._Host();
    if (!ui || host->_Data()->UIListener() || host->_Grid()->gridIndex > kReinforceGrid) return nullptr;
    auto* bar = ui->AttachRoleBar(role, RoleBarPool(role), Controller ? Controller->mCamera.get() : nullptr);
    if (!bar) return nullptr;
    host->_Data()->UIListener(bar);
    if (const auto& unit = host->_Data()->_Response) host->_Data()->Dander(unit->Dander());
    if (_response && _response->Resp_type() == kRespTypeCachedPlacement) bar->ShowHpMpBar();
    return bar;
}

void FightDataLoader::RemoveRole(AIOrder& role) {
    // Empty references left by roles that were destroyed elsewhere are cleared out in the same
    // pass.
    for (auto it = roles.begin(); it != roles.end();) {
        if (it->get() == &role || !it->get())
            it = roles.erase(it);
        else
            ++it;
    }
    FreeRoleBar(role);
    role.node().destroy();
}

// The role stays in the list, so GetRole() and Roles() still return it while it is inactive; only
// its bar is given up.
void FightDataLoader::HideRole(AIOrder& role) {
    role.node().setActive(false);
    FreeRoleBar(role);
}

void FightDataLoader::SetRoleUIVisiable(bool visible) {
    // Roles without a bar, such as the lord, are passed over.
    for (auto* r : Roles())
        if (auto* bar = RoleUIOf(*r)) visible ? bar->ShowHpMpBar() : bar->HideHpMpBar();
}

void FightDataLoader::clearRoles() {
    for (auto* r : Roles()) {
        // The bar goes back before the node is destroyed, since FreeRoleBar() reads the role's
        // host and team.
        FreeRoleBar(*r);
        r->node().destroy();
    }
    roles.clear();
    cursor = 0;
    IsPause = false;
    TavStudioTimeScale::reset();
    player = nullptr;
}

void FightDataLoader::startWave(int wave) {
    BattleFieldPositionHandler::Instance().WaveIndex(wave);
    // The scenery is optional: without a scene cache, only the wave index changes.
    if (auto* scenery = com::oru::ai::ScenesCacheElements::Instance) showWaveScenery(*scenery, wave);
}

// Keeps the record, so the same fight can be loaded again. For a new fight the load is left out
// here; Response() starts it once the new record is stored.
void FightDataLoader::OnReset(bool isNew) {
    clearRoles();
    IsRunToEnter = true;
    startWave(0);
    if (Controller) {
        Controller->OnReset();
        if (!isNew) Controller->LoadResource();
    }
}

// Unlike OnReset(), this drops the record too, so Load() does nothing until Response() stores
// another. Controller and the screen pointer are left as they are.
void FightDataLoader::ClearAll(bool reset) {
    clearRoles();
    if (reset && com::oru::manager::ResMgr::IsActive()) com::oru::manager::ResMgr::Instance()->ClearCaches(true, true);
    _response.reset();
    hasRoleList = false;
    roleCountToLoad = 0;
    rolesLoaded = 0;
    IsLoadedRoles = false;
}

}  // namespace com::oru::fight

// This runs during static initialisation and creates the loader. Until then the pointer is null,
// so a static initialiser in another source file must not count on it.
com::oru::ai::IFightDataLoader* com::oru::ai::IFightDataLoader::Instance = &com::oru::fight::FightDataLoader::Instance();
