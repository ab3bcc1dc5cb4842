/*
 * Finds the points of a battlefield for the rest of the battle code. When a battlefield component
 * awakes, it builds one wave object per anchor and hands the list to a process-wide handler, which
 * starts at wave 0. Later queries go through that handler, which picks the wave, then the team's
 * set, then the cell, and mostly answers null when a link is missing. A separate dictionary holds
 * points registered by team and index, and the last part finds or creates the scene's root nodes.
 */
#include "battle/actors/BattleFieldPosition.h"

#include "framework/Logger.h"
#include "platform/core/App.h"
#include "platform/core/Scene.h"
#include "platform/res/Templates.h"

namespace com::oru::ai {

using platform::Node;

Node* TeamPosition::at(int index) const {
    if (index < 0 || index >= static_cast<int>(positions.size())) return nullptr;
    return positions[static_cast<std::size_t>(index)].get();
}

// ---- BattleFieldPosition

Node* BattleFieldPosition::GetFieldPosition(int id) const {
    // The two lists are read in parallel, id i belonging to point i. If their lengths differ the
    // pairing can't be relied on, so no id resolves at all. With duplicate ids the first one wins.
    if (fieldPositionIds.empty() || fieldPositions.empty() || fieldPositionIds.size() != fieldPositions.size())
        return nullptr;
    for (std::size_t i = 0; i < fieldPositionIds.size(); ++i)
        if (fieldPositionIds[i] == id) return fieldPositions[i].get();
    return nullptr;
}

void BattleFieldPosition::awake() {
    // Waves that are already filled in are used as they are, and no templates are created.
    if (waves.empty()) {
        // The list gets its full size before the loop, so that waves[i] belongs to wavePos[i] even
        // when an earlier anchor is missing or its template fails. Such a slot stays empty and
        // GetWave answers null for it.
        waves.assign(wavePos.size(), {});
        auto* app = scene().app();
        for (std::size_t i = 0; i < wavePos.size(); ++i) {
            Node* anchor = wavePos[i].get();
            if (!app || !anchor) continue;
            Node* copy = app->templates().instantiate(kWavePrefabPath, anchor,
                                                      platform::res::Placement{platform::Vec3{}, platform::Vec3{},
                                                                               platform::Vec3::one()});
            auto* wave = copy ? copy->getComponent<WavePosition>() : nullptr;
            if (!wave) {
                com::varn::manager::KWLogger::LogError("BattleFieldPosition: no wave template at " +
                                                        std::string(kWavePrefabPath));
                continue;
            }
            wave->waveIndex = static_cast<int>(i);
            waves[i] = wave;
        }
    }
    auto& handler = BattleFieldPositionHandler::Instance();
    // The list has to be handed over before WaveIndex(0), since that call looks up the current
    // wave in it.
    handler.Waves = waves;
    handler.WaveIndex(0);
    handler.FieldPosition = this;
}

// ---- BattleFieldPositionHandler

BattleFieldPositionHandler& BattleFieldPositionHandler::Instance() {
    static BattleFieldPositionHandler instance;
    return instance;
}

// Assigning a fresh handler clears the waves, the index, the cached wave and the cached
// reinforcement point together. Only the references are dropped; no node is destroyed here.
void BattleFieldPositionHandler::reset() { *this = BattleFieldPositionHandler(); }

void BattleFieldPositionHandler::WaveIndex(int index) {
    // The index is stored even when it is out of range, but the cached wave then stays as it was.
    // With three waves and wave 2 current, WaveIndex(5) makes WaveIndex() return 5 while Wave()
    // still gives wave 2.
    _waveIndex = index;
    if (index >= 0 && index < static_cast<int>(Waves.size())) _wave = Waves[static_cast<std::size_t>(index)];
}

// Uses the cached wave while it is alive and otherwise looks it up again by the stored index. This
// also covers a handler whose list was set without a call to WaveIndex.
WavePosition* BattleFieldPositionHandler::Wave() {
    if (auto* w = _wave.get()) return w;
    if (_waveIndex >= 0 && _waveIndex < static_cast<int>(Waves.size())) {
        _wave = Waves[static_cast<std::size_t>(_waveIndex)];
        return _wave.get();
    }
    return nullptr;
}

// Clamped at the first wave: from wave 3 it gives wave 2, from wave 0 it gives wave 0 itself.
WavePosition* BattleFieldPositionHandler::PrevWave() { return GetWave(std::max(_waveIndex - 1, 0)); }

WavePosition* BattleFieldPositionHandler::GetWave(int waveIndex) {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(Waves.size())) return nullptr;
    return Waves[static_cast<std::size_t>(waveIndex)].get();
}

TeamPosition* BattleFieldPositionHandler::GetTeamPosition(WavePosition* wave, int teamId, TeamPositionType type) {
    if (!wave) return nullptr;
    // Team 1 is the attacker; any other id counts as the defender. The same test is used in
    // point() and in the dictionary below.
    const bool attacker = teamId == 1;
    switch (type) {
    case TeamPositionType::Enter: return (attacker ? wave->enterAttacker : wave->enterDefender).get();
    case TeamPositionType::Attack: return (attacker ? wave->attackerJumpToDefender : wave->defenderJumpToAttack).get();
    default: return (attacker ? wave->stayAttacker : wave->stayDefender).get();
    }
}

TeamPosition* BattleFieldPositionHandler::GetTeamPosition(int teamId, TeamPositionType type) {
    return GetTeamPosition(Wave(), teamId, type);
}

Node* BattleFieldPositionHandler::GetPosition(int teamId, TeamPositionType type, int waveIndex, int grid) {
    if (grid < 0) return nullptr;
    auto* set = GetTeamPosition(GetWave(waveIndex), teamId, type);
    return set ? set->at(grid) : nullptr;
}

// Gives the vector from the attackers' formation centre, cell 9 of their standing set, to the
// camera's aim. It is the zero vector when the wave or either point is missing, so callers can't
// tell that case from a true zero offset.
platform::Vec3 BattleFieldPositionHandler::GetTeamCenterOffset(bool prev) {
    auto* wave = prev ? PrevWave() : Wave();
    if (!wave || !wave->cameraLookAt) return {};
    auto* stay = wave->stayAttacker.get();
    Node* centre = stay ? stay->at(9) : nullptr;
    if (!centre) return {};
    return wave->cameraLookAt->position() - centre->position();
}

float BattleFieldPositionHandler::GetHorizontalAngleOffset() {
    auto* wave = Wave();
    const float a = wave ? wave->toCameraData.horizontalAngle : 0;
    // A horizontal angle of exactly 0 counts as not set and becomes 90, as does a missing wave.
    return a == 0 ? 90.0f : a;
}

TeamPosition* BattleFieldPositionHandler::Pose() {
    auto* wave = Wave();
    return wave ? wave->winPosePosition.get() : nullptr;
}

// The node is created once and reused while it lives. After a reset, or once the node is gone, the
// next call creates another.
Node* BattleFieldPositionHandler::ReinforcePostion(platform::Scene& scene) {
    if (auto* n = reinforcePosition.get()) return n;
    Node& point = TGFC_RoleRoot::Root(scene)->createChild("ReinforcePosition");
    point.setLocalPosition({0, 100000, 0});
    point.setLocalScale(platform::Vec3::one());
    point.setLocalRotation(platform::Quat::identity());
    point.setActive(false);
    reinforcePosition = &point;
    return &point;
}

// Turns a point number into a node. 10-18 are cells 0-8 of the team's own attack set and 20-28
// those of the other team's. Some numbers depend on the grid cell of the user (s) or the target
// (g) and are first reduced to a plain number, then resolved by a second call.
Node* BattleFieldPositionHandler::point(int teamId, int index, int s, int g, WavePosition& w) {
    const bool attacker = teamId == 1;
    TeamPosition* own = (attacker ? w.attackerJumpToDefender : w.defenderJumpToAttack).get();
    TeamPosition* other = (attacker ? w.defenderJumpToAttack : w.attackerJumpToDefender).get();
    auto cell = [](TeamPosition* set, int i) { return set ? set->at(i) : nullptr; };
    auto line = [&](int i) -> Node* {
        switch (i) {
        case 0: return w.ceterUp.get();
        case 1: return w.centerMiddlet.get();
        case 2: return w.centerBottom.get();
        default: return nullptr;
        }
    };
    switch (index) {
    case 1: case 5: return w.ceterUp.get();
    case 2: case 6: case 19: case 29: return w.centerMiddlet.get();
    case 3: case 7: return w.centerBottom.get();
    // The user's column picks one of the three centre points: s = 5 gives 5 % 3 + 1 = 3, the
    // bottom one.
    case 4: return s < 0 ? nullptr : point(teamId, s % 3 + 1, 0, 0, w);
    case 8: return g < 0 ? nullptr : line(g % 3);
    // Takes the middle cell of the target's row of three: g = 5 gives 11 + (5 - 2) = 14, cell 4 of
    // the own set.
    case 9: return g < 0 ? nullptr : point(teamId, 11 + (g - g % 3), 0, 0, w);
    // A negative cell needs no check here, because at() answers null for it.
    case 30: return cell((attacker ? w.stayAttacker : w.stayDefender).get(), s);
    // Target cell 4 becomes number 14, cell 4 of the own set.
    case 31: return g < 0 ? nullptr : point(teamId, g + 10, 0, 0, w);
    // Stays within cells 3-5 of the other team's set: g = 7 gives 23 + 1 = 24, cell 4.
    case 32: return g < 0 ? nullptr : point(teamId, 23 + g % 3, 0, 0, w);
    case 33: return cell((attacker ? w.attackerJumpToDefenderFar : w.defenderJumpToAttackFar).get(), g);
    case 34: return cell((attacker ? w.attackerAttackSelf : w.defenderAttackSelf).get(), g);
    default: break;
    }
    if (index >= 10 && index <= 18) return cell(own, index - 10);
    if (index >= 20 && index <= 28) return cell(other, index - 20);
    return nullptr;
}

Node* BattleFieldPositionHandler::GetTransform(int teamId, std::uint8_t index, int selfGridIndex, int targetGridIndex,
                                               int) {
    auto* wave = Wave();
    if (!wave) return nullptr;
    // An unknown number, a negative grid cell or an empty reference falls back to the wave's
    // middle centre point, so the result is null only without a wave or without that point. The
    // last parameter is not used.
    if (Node* n = point(teamId, index, selfGridIndex, targetGridIndex, *wave)) return n;
    return wave->centerMiddlet.get();
}

// ---- BattleFieldPositionDictX

BattleFieldPositionDictX& BattleFieldPositionDictX::Instance() {
    static BattleFieldPositionDictX instance;
    return instance;
}

bool BattleFieldPositionDictX::AddTransform(int teamId, std::uint8_t index, Node* t) {
    auto& dict = teamId == 1 ? attackerPositionDict : defenderPositionDict;
    // emplace doesn't overwrite, so the first node registered for an index stays until Clear.
    if (!dict.emplace(index, t).second) {
        com::varn::manager::KWLogger::LogError("BattleFieldPositionDictX: index " + std::to_string(index) +
                                                " is already there");
        return false;
    }
    return true;
}

Node* BattleFieldPositionDictX::GetTransform(int teamId, std::uint8_t index) const {
    const auto& dict = teamId == 1 ? attackerPositionDict : defenderPositionDict;
    auto it = dict.find(index);
    return it == dict.end() ? nullptr : it->second.get();
}

void BattleFieldPositionDictX::Clear() {
    attackerPositionDict.clear();
    defenderPositionDict.clear();
}

// ---- scene roots

namespace {
// Looks in the cache first, then for a node of that name in the scene, and creates a root only
// when both fail. The marker is added only if absent, so a root placed in the scene by hand is not
// marked twice. The cache is a static of the marker class, shared by all callers.
template <class Marker>
Node* findOrMake(platform::Scene& scene, platform::NodeRef& cache, const char* name) {
    if (auto* n = cache.get()) return n;
    Node* n = scene.find(name);
    if (!n) n = &scene.createRoot(name);
    if (!n->getComponent<Marker>()) n->addComponent<Marker>();
    cache = n;
    return n;
}
}  // namespace

Node* TGFC_RoleRoot::Root(platform::Scene& scene) { return findOrMake<TGFC_RoleRoot>(scene, mRoot, NAME); }
Node* TGFC_SkillRoot::Root(platform::Scene& scene) { return findOrMake<TGFC_SkillRoot>(scene, mRoot, NAME); }

}  // namespace com::oru::ai
