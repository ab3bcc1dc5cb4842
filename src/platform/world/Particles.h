#pragma once
// Particle systems: after a start delay a system emits `emissionRate` particles a second for
// `duration` seconds (again and again when looping), each living `startLifetime` seconds, at
// most `maxParticles` alive. Systems follow the scaled time unless `useUnscaledTime` is set;
// Simulate steps a system by a given time without restarting it.

#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"

namespace platform::world {

class ParticleSystem : public Component {
    TK_MESSAGES(ParticleSystem, Component) {}

    // Template fields.
    float startSize = 1;
    float startSpeed = 5;
    float startLifetime = 5;
    float startDelay = 0;
    float duration = 5;
    bool loop = true;
    int maxParticles = 1000;
    float emissionRate = 10;
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    void Play();
    // Stops emitting; particles alive die out as time goes on.
    void Stop();
    // Stops and removes every particle.
    void Clear();
    bool isPlaying() const { return m_playing; }
    bool isStopped() const { return !m_playing && m_births.empty(); }

    // Steps by t seconds; with restart the system starts again from time 0 first. Stepping
    // does not need the system to be playing (a paused system is moved on by hand).
    void Simulate(float t, bool restart = false);

    int particleCount() const { return static_cast<int>(m_births.size()); }
    // Time since the system started (after its delay), within the current loop.
    float time() const;

    // Every system under `root` (inactive ones with includeInactive): stopped when playing,
    // then played from the start.
    static void restartAll(Node& root, bool includeInactive = false);

protected:
    void awake() override;
    void update() override;

private:
    void step(float dt);

    bool m_playing = false;
    float m_elapsed = 0;  // since Play, delay included
    float m_emitted = 0;  // particles due so far (fractional)
    float m_clock = 0;
    std::vector<float> m_births;
};

// The old-style emitter: while `emit` is on it sends out between `minEmission` and
// `maxEmission` particles a second (their mean), each living between `minEnergy` and
// `maxEnergy` seconds (drawn from the emitter's own seeded source). It follows the scaled time;
// Simulate steps it by a given time.
class ParticleEmitter : public Component {
    TK_MESSAGES(ParticleEmitter, Component) {}

public:
    // Template fields.
    bool emit = true;
    float minEnergy = 3;
    float maxEnergy = 5;
    float minEmission = 50;
    float maxEmission = 50;

    void Simulate(float t);
    void ClearParticles();
    int particleCount() const { return static_cast<int>(m_deaths.size()); }
    // The source of the particles' energies (tests seed it).
    std::minstd_rand& random() { return m_random; }

protected:
    void update() override;

private:
    void step(float dt);

    float m_clock = 0;
    float m_due = 0;  // particles owed so far (fractional)
    std::vector<float> m_deaths;
    std::minstd_rand m_random{1};
};

}  // namespace platform::world
