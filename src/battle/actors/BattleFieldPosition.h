#pragma once
// The fixed points of a battlefield, wave by wave: where each team enters, stands, jumps to
// attack and poses, the three centre points, the camera's aim; and the lookup service that
// answers for them, including the numbered points that skill effects and timed events name.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace com::oru::ai {

enum class TeamPositionType : std::int32_t { Stay = 0, Enter = 1, Attack = 2 };

class TeamPosition : public platform::Component {
    TK_MESSAGES(TeamPosition, platform::Component) {}

public:
    // Cells 0-8 and, at 9, the formation's centre.
    std::vector<platform::NodeRef> positions;
    // The point at `index`, or null when there is none.
    platform::Node* at(int index) const;
};

struct SimpleCameraData {
    float postionDuration = 0, lookAtDuration = 0, fovDuration = 0, radius = 0, verticalAngle = 0,
          horizontalAngle = 0, fov = 0;
};

class WavePosition : public platform::Component {
    TK_MESSAGES(WavePosition, platform::Component) {}

public:
    int waveIndex = 0;
    platform::ComponentRef<TeamPosition> enterAttacker, enterDefender, stayAttacker, stayDefender;
    platform::ComponentRef<TeamPosition> attackerJumpToDefender, defenderJumpToAttack;
    platform::ComponentRef<TeamPosition> attackerJumpToDefenderFar, defenderJumpToAttackFar;
    platform::ComponentRef<TeamPosition> attackerAttackSelf, defenderAttackSelf;
    platform::NodeRef ceterUp, centerMiddlet, centerBottom;
    platform::NodeRef cameraLookAt;
    platform::ComponentRef<TeamPosition> winPosePosition;
    SimpleCameraData fromCameraData, toCameraData;
};

class BattleFieldPosition : public platform::Component {
    TK_MESSAGES(BattleFieldPosition, platform::Component) {}

public:
    static constexpr const char* kWavePrefabPath = "Role/Prefabs/UI/WavePosition";

    std::vector<platform::NodeRef> wavePos;
    std::vector<platform::ComponentRef<WavePosition>> waves;
    std::vector<int32_t> fieldPositionIds;
    std::vector<platform::NodeRef> fieldPositions;

    platform::Node* GetFieldPosition(int id) const;

protected:
    void awake() override;
};

class BattleFieldPositionHandler {
public:
    static BattleFieldPositionHandler& Instance();
    // Back to no battlefield.
    void reset();

    int WaveIndex() const { return _waveIndex; }
    void WaveIndex(int index);
    std::vector<platform::ComponentRef<WavePosition>> Waves;
    platform::ComponentRef<BattleFieldPosition> FieldPosition;

    WavePosition* Wave();
    WavePosition* PrevWave();
    WavePosition* GetWave(int waveIndex);
    TeamPosition* GetTeamPosition(WavePosition* wave, int teamId, TeamPositionType positionType);
    TeamPosition* GetTeamPosition(int teamId, TeamPositionType positionType);
    platform::Node* GetPosition(int teamId, TeamPositionType positionType, int waveIndex, int grid);
    platform::Vec3 GetTeamCenterOffset(bool prev);
    float GetHorizontalAngleOffset();
    TeamPosition* Pose();
    // The reinforcements' waiting point, inactive, far above the field under the role root.
    platform::Node* ReinforcePostion(platform::Scene& scene);
    platform::Node* GetTransform(int teamId, std::uint8_t index, int selfGridIndex, int targetGridIndex,
                                 int targetTeamId);

private:
    BattleFieldPositionHandler() = default;
    platform::Node* point(int teamId, int index, int s, int g, WavePosition& wave);

    platform::NodeRef reinforcePosition;
    int _waveIndex = 0;
    platform::ComponentRef<WavePosition> _wave;
};

class BattleFieldPositionDictX {
public:
    static BattleFieldPositionDictX& Instance();
    // False (and logged) when the index is already there.
    bool AddTransform(int teamId, std::uint8_t index, platform::Node* t);
    platform::Node* GetTransform(int teamId, std::uint8_t index) const;
    void Clear();

private:
    std::map<std::uint8_t, platform::NodeRef> attackerPositionDict, defenderPositionDict;
};

// The scene roots of the battle: the parent of every role, and of free effects.
class TGFC_RoleRoot : public platform::Component {
    TK_MESSAGES(TGFC_RoleRoot, platform::Component) {}

public:
    static constexpr const char* NAME = "_TGFC_RoleRoot";
    static platform::Node* Root(platform::Scene& scene);

private:
    static inline platform::NodeRef mRoot;
};

class TGFC_SkillRoot : public platform::Component {
    TK_MESSAGES(TGFC_SkillRoot, platform::Component) {}

public:
    static constexpr const char* NAME = "_TGFC_SkillRoot";
    static platform::Node* Root(platform::Scene& scene);

private:
    static inline platform::NodeRef mRoot;
};

}  // namespace com::oru::ai
