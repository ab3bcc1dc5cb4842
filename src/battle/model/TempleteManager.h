#pragma once
// The battle role templates: read once per role image, their times adapted to the battle's
// pace and their multi-hit counts derived, then cached; every role placed in a scene gets
// its own deep copy, since playback writes per-action state into the template it plays.
// The same manager holds the buffer table and the fight colour list.

#include "platform/core/Math.h"
#include "protocol/battle/BattleCamera.h"
#include "protocol/battle/BufferTable.h"
#include "protocol/battle/MotionSkill.h"
#include "protocol/battle/RoleTemplate.h"
#include "protocol/OrderedMap.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace com::oru::manager {

class TempleteManager {
public:
    using RolePtr = std::shared_ptr<com::oru::message::Role>;
    using BufferMap = protocol::OrderedMap<int32_t, std::shared_ptr<com::oru::message::BufferData>>;

    static constexpr float MIN_SCALE_TIME = 0.5f;
    static constexpr float JUMP_TIME = 0.15f;
    static inline bool UseBundle = true;

    static TempleteManager& Instance();
    // Back to the first state: no cached role, no buffer table, no colours.
    void reset();

    // The template of a role image. isSimulate reads the built-in file and neither caches
    // nor copies; otherwise the downloaded file is read once and cached, and isRealUse hands
    // out a copy of it. None when there is no file, or when it does not read (logged, nothing
    // cached, so the next call reads it again).
    RolePtr LoadRole(int imageId, bool isSimulate, bool isRealUse);

    // The buffer table, loaded on first use: the downloaded "Configure/thrift/BufferDict.bytes",
    // else the built-in copy. A table that cannot be read is logged and reads as empty until a
    // later lookup reads it.
    const BufferMap& BufferDict();
    std::shared_ptr<com::oru::message::BufferData> GetBuffer(int bufferId);
    // Replaces the buffer table (a table read elsewhere, or a test's own).
    void setBufferDict(BufferMap dict) { _bufferlDict = std::move(dict); }

    // The fight colours, built once from the fight definition; none while it has no list.
    const std::vector<platform::Color>* Colors();
    platform::Color GetDefColor(int index);

    static std::shared_ptr<com::oru::message::SkillLiteData> CloneSkillLiteData(
        const com::oru::message::SkillLiteData& data);
    static std::shared_ptr<com::oru::message::CameraZYLAnimation> CloneCameraZYLAnimation(
        const com::oru::message::CameraZYLAnimation& anim);

    void resetTime(com::oru::message::Role& role);
    void pretreatment(com::oru::message::Role& role);

    // The fight scale that resetTime divides by (1.5 unless the fight definition says otherwise).
    static float fightTimeScale();
    // The run-back speed after a knock-back that names none: the battle constants'
    // `inFightMoveSpeed` (0 when absent) when they are registered, else none.
    static std::optional<float> inFightMoveSpeed();

private:
    TempleteManager() = default;
    RolePtr cloneRole(const com::oru::message::Role& role) const;

    std::map<int, RolePtr> cacheRoles;
    std::optional<std::vector<platform::Color>> _colors;
    std::optional<BufferMap> _bufferlDict;
};

}  // namespace com::oru::manager
