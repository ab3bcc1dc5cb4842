#pragma once
// Skill effects: the launcher of a role turns a skill record into effect objects, placed at
// anchors or battlefield points or flying to a target; each effect times its life, moves,
// detects its hit, reports the harm and can chain the record's follow-up.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actors/AIRole.h"
#include "protocol/battle/MotionSkill.h"

namespace com::oru::ai {

class AISkillLite;

class AISkillLiteLanucher : public AIFunc {
    TK_MESSAGES(AISkillLiteLanucher, AIFunc) {}

public:
    static inline bool LimitSkillSum = true;
    static inline bool mUseBundle = true;
    // New effects get their particle shaders re-bound by name while this is on.
    static bool UseBundle() { return mUseBundle; }
    static void UseBundle(bool on) { mUseBundle = on; }

    std::vector<platform::NodeRef> particles;

    void LanuchLite(const std::shared_ptr<com::oru::message::SkillLite>& skill, bool ignoreTimeScale, int layer);
    void _lanuchLite(platform::Node& obj, const std::shared_ptr<com::oru::message::SkillLite>& skill,
                     bool ignoreTimeScale, int layer);
    void createSkillPrefab(platform::Node& t, platform::Node* target, const std::shared_ptr<com::oru::message::SkillLite>& skill,
                           const com::oru::message::SkillLiteData& data, platform::Node& obj, bool ignoreTimeScale,
                           int layer, bool valid);
    void RemoveParticle(platform::Node* o);

    static void AddPrefabId(int pid);
    static void RemovePrefabId(int pid);
    static bool ContainPrefabId(int pid);
    static std::vector<int32_t>& prefabIds();
};

class AISkillLite : public AIFunc {
    TK_MESSAGES(AISkillLite, AIFunc) { t.on("processSkillEffect", &AISkillLite::processSkillEffect); }

public:
    static constexpr float _MinDistance = 1.0f;
    static constexpr float _MaxFlyTime = 0.2f;
    static constexpr float moveDistance = 0.001f;

    std::shared_ptr<com::oru::message::SkillLite> _Data;
    platform::ComponentRef<AISkillLiteLanucher> _Lanucher;
    platform::NodeRef _Shooter;
    platform::NodeRef _Target;
    bool IsValid = true;
    bool processed = false;
    // The template id this effect added to the shared list when it was launched.
    int launchedPrefabId = 0;

    std::shared_ptr<com::oru::message::SkillLiteData> _ValidData() const;
    void processSkillEffect();
    void processCollision();
    void lanuchLastSkill();
    void PlayAudio(int audioId);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void destroyAfter(float seconds);
};

}  // namespace com::oru::ai
