#pragma once
// The battle's playback speed: one global time scale made of the slow-motion scale of
// skills and the player's speed factor, with a freeze that keeps the slow-motion value for
// when it ends. It writes the time scale of the game clock installed in its seam (the
// composition root installs the client's); without one it only keeps the values.

#include "platform/core/Seam.h"

namespace platform {
class Clock;
}

class TavStudioTimeScale {
public:
    static inline platform::Seam<platform::Clock> clock{"TavStudioTimeScale.clock"};
    // Back to the first state (unfrozen, scale 1, factor 1), writing the clock.
    static void reset();

    static float Scale();
    static void Scale(float v);
    static float Factor() { return _factor; }
    static void Factor(float v);
    static bool Frozen() { return _frozen; }
    static void Frozen(bool v);
    static float CacheScale() { return _cacheScale; }
    static float RealScale() { return _realScale; }
    static void RealScale(float v);

private:
    static inline float _factor = 1;
    static inline bool _frozen = false;
    static inline float _cacheScale = 1;
    static inline float _scale = 1;
    static inline float _realScale = 1;
};

#include "platform/core/Component.h"

namespace platform::world {
class ParticleSystem;
class ParticleEmitter;
}

// Advances the particle system next to it on real time while the game's time stands still.
class UnpauseParticleSystem : public platform::Component {
    TK_MESSAGES(UnpauseParticleSystem, platform::Component) {}

public:
    float _timeAtLastFrame = 0;
    platform::world::ParticleSystem* _particleSystem = nullptr;
    float _deltaTime = 0;

protected:
    void awake() override;
    void update() override;
};

// Advances the old-style emitter next to it on real time while the game's time stands still,
// emission switched on.
class UnpauseParticleEmitter : public platform::Component {
    TK_MESSAGES(UnpauseParticleEmitter, platform::Component) {}

public:
    float _timeAtLastFrame = 0;
    platform::world::ParticleEmitter* _emitter = nullptr;
    float _deltaTime = 0;

protected:
    void awake() override;
    void update() override;
};
