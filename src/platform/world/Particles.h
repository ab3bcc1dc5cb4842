#pragma once
// Particle systems: after a start delay a system emits `emissionRate` particles a second for
// `duration` seconds (again and again when looping), each living `startLifetime` seconds, at
// most `maxParticles` alive. Systems follow the scaled time unless `useUnscaledTime` is set;
// Simulate steps a system by a given time without restarting it.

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

}  // namespace platform::world
