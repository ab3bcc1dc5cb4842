#pragma once
// Buffers: lasting states shown on a role. The container reconciles the lists of buffer ids
// its callers hand it, by type, with what is shown; each buffer lives on a child object of the
// role and shows particle effects at the role's anchors, replaces idle and hurt motions,
// scales, fades, shows or hides parts and stops breathing, and undoes all of it at its end.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/actors/AIRole.h"
#include "platform/world/Particles.h"
#include "protocol/battle/BufferTable.h"

namespace com::oru::ai {

enum class AIBufferType : std::int32_t { Self = 0, Grow = 1, Outside = 2, Other = 3 };
const char* bufferTypeName(AIBufferType type);

class AIBuffer;
class AIBufferContainer;

class AIBufferParticleItem : public platform::Component {
    TK_MESSAGES(AIBufferParticleItem, platform::Component) {}

public:
    struct KWParticleData {
        float startSize = 0, startSpeed = 0, lengthScale = 0, velocityScale = 0;
        int maxParticles = 0;
    };

    std::int64_t resId = 0;
    bool isStop = false;
    int renderQueue = 0;
    platform::ComponentRef<AIBuffer> host;
    std::shared_ptr<com::oru::message::BufferParticlePrefab> data;
    platform::NodeRef particleObj;
    bool loaded = false;
    std::optional<std::map<platform::world::ParticleSystem*, KWParticleData>> scaleData;
    bool toScale = false;
    float cachePScale = 0, cacheMagnitude = 0;

    void StartLoad(AIBuffer* host, std::shared_ptr<com::oru::message::BufferParticlePrefab> data, bool isStop,
                   int renderQueue, bool needCache, bool fixedCache);
    // The effect template has loaded (null: nothing to show).
    void OnLoadedResource(platform::Node* loadedTemplate);
    void ScaleParticles(float pScale);
    void GetParticleScaleBaseData();
    void setParticleHandle2(float pScale, float magnitude);
    void PlayAudio(int audioId);
    // At the end of the frame, the particle counts come back.
    platform::Routine resetMaxParticles(float delay);

    // The size factors of the particles of a role of world scale p (after the role's own
    // template scale): (p, s) as the effect is scaled.
    static std::pair<float, float> particleFactors(float p);

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void restoreMaxParticles();
};

class AIBuffer : public platform::Component {
    TK_MESSAGES(AIBuffer, platform::Component) {}

public:
    static inline float BufferSizeDuration = 0.5f;

    platform::ComponentRef<AIBufferContainer> _Container;
    std::shared_ptr<com::oru::message::BufferData> _Data;
    AIBufferType BufferType = AIBufferType::Outside;
    int bid = 0;
    std::vector<platform::ComponentRef<AIBufferParticleItem>> particles;
    bool needCache = false;
    bool fixedCache = false;
    int _renderQueue = 0;

    void ActiveBuffer(int renderQueue);
    void ClearBuffer();
    void createParticle(const std::shared_ptr<com::oru::message::BufferParticlePrefab>& p, bool isStop);
    void Scale(float pScale);
    void OnBufferMotion(AIOrder* host, const Args& args);

    AIHost* roleHost() const;

private:
    std::vector<platform::world::Renderer3D*> skinRenderers() const;
    void setParts(bool visible);

    // What the fade replaced, to put back at the end.
    std::vector<std::pair<std::shared_ptr<platform::render::Material>, const platform::render::Shader*>> fadedShaders;
    // The parts' enabled flags before the buffer changed them.
    std::vector<std::pair<platform::ComponentRef<platform::world::Renderer3D>, bool>> partStates;
};

class AIBufferContainer : public AIFunc {
    TK_MESSAGES(AIBufferContainer, AIFunc) {}

public:
    static inline bool _Debug = false;

    std::vector<int32_t> BufferIds;
    std::vector<platform::ComponentRef<AIBuffer>> buffers;

    bool HandleBuffer(const std::optional<std::vector<int32_t>>& bufferIds, AIBufferType bufferType, int renderQueue,
                      float delay, bool needCache, bool fixedCache);
    bool handleBuffer(const std::optional<std::vector<int32_t>>& bufferIds, AIBufferType bufferType, int renderQueue,
                      bool needCache, bool fixedCache);
    bool ActiveBuffer(int bufferId, AIBufferType bufferType, int renderQueue, bool needCache, bool fixedCache);
    void CancelBuffer(int bufferId);
    void ClearBuffer(AIBufferType bufferType);
    bool ContainBuffer(int bufferId) const;
    bool ContainBufferId(int bufferId) const;
    int GetIdleMotionId(int bid) const;
    int GetHurtMotionId(int bid) const;

    // Every particle object of every buffer.
    std::vector<platform::Node*> particleObjects() const;

protected:
    void onDestroy() override;

private:
    void endAndRemove(AIBuffer* buffer);
};

}  // namespace com::oru::ai
