/*
 * Tracks particles purely as times on a private clock, with no positions. Frame updates and
 * Simulate both go through step(), which first drops expired particles and then emits the whole
 * ones that have come due. ParticleSystem stores birth times and ages them by its lifetime, while
 * ParticleEmitter draws a life for each particle and stores its time of death.
 */
#include "platform/world/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"

namespace platform::world {

void ParticleSystem::awake() {
    if (playOnAwake) Play();
}

// Does nothing while already playing. Particles still alive from an earlier run stay, as only the
// emission counters restart.
void ParticleSystem::Play() {
    if (m_playing) return;
    m_playing = true;
    m_elapsed = 0;
    m_emitted = 0;
}

// Ends emission only; particles already born live out their time in step().
void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Clear() {
    m_playing = false;
    m_births.clear();
}

float ParticleSystem::time() const {
    const float t = std::max(0.0f, m_elapsed - startDelay);
    if (!loop || duration <= 0) return std::min(t, std::max(duration, 0.0f));
    // With a delay of 1 and a duration of 5, an elapsed 7.5 gives 6.5 and wraps to 1.5.
    return std::fmod(t, duration);
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        m_births.clear();
        m_playing = true;
        m_elapsed = 0;
        m_emitted = 0;
    }
    step(t);
}

void ParticleSystem::update() {
    const Clock& c = clock();
    step(static_cast<float>(useUnscaledTime ? c.unscaledDeltaTime() : c.deltaTime()));
}

void ParticleSystem::step(float dt) {
    if (dt <= 0) return;
    m_clock += dt;
    const float now = m_clock;
    // Runs before the playing check so that particles keep expiring after a stop. Ages are tested
    // against the current startLifetime, so changing it also affects living particles.
    std::erase_if(m_births, [&](float b) { return now - b >= startLifetime; });
    if (!m_playing) return;
    m_elapsed += dt;
    // Emission time so far, after the delay and (when not looping) within the duration.
    float to = std::max(0.0f, m_elapsed - startDelay);
    if (!loop) to = std::min(to, duration);
    // A hair of tolerance so that sums of frame times land on whole particles.
    const float due = emissionRate * to;
    // Emits the difference of two running totals, which carries fractions over: going from 1.6 to
    // 2.5 due emits 2 - 1 = 1.
    const int whole = static_cast<int>(std::floor(due + 1e-4f)) - static_cast<int>(std::floor(m_emitted + 1e-4f));
    // Births beyond maxParticles are lost rather than postponed, because m_emitted moves on to the
    // full amount below.
    for (int i = 0; i < whole && static_cast<int>(m_births.size()) < maxParticles; ++i) m_births.push_back(now);
    m_emitted = due;
    if (!loop && m_elapsed - startDelay >= duration) m_playing = false;
}

void ParticleSystem::restartAll(Node& root, bool includeInactive) {
    for (ParticleSystem* ps : root.getComponentsInChildren<ParticleSystem>(includeInactive)) {
        if (!ps->enabled()) continue;
        // Clear() must come first: it also resets the playing flag, without which Play() would
        // return at once.
        ps->Clear();
        ps->Play();
    }
}

void ParticleEmitter::update() { step(static_cast<float>(clock().deltaTime())); }

void ParticleEmitter::Simulate(float t) { step(t); }

void ParticleEmitter::ClearParticles() {
    m_deaths.clear();
    m_due = 0;
}

void ParticleEmitter::step(float dt) {
    if (dt <= 0) return;
    m_clock += dt;
    const float now = m_clock;
    std::erase_if(m_deaths, [&](float d) { return d <= now; });
    if (!emit) {
        // Drops the fraction, so emission starts from nothing when switched on again.
        m_due = 0;
        return;
    }
    const float rate = std::max(0.0f, (minEmission + maxEmission) / 2);
    m_due += rate * dt;
    const float lo = std::min(minEnergy, maxEnergy);
    const float hi = std::max(minEnergy, maxEnergy);
    std::uniform_real_distribution<float> energy(lo, hi);
    // A hair of tolerance so that sums of frame times land on whole particles.
    while (m_due >= 1 - 1e-4f) {
        m_due -= 1;
        const float life = hi > lo ? energy(m_random) : lo;
        // A life of zero or less uses up its share of the emission but is not stored.
        if (life > 0) m_deaths.push_back(now + life);
    }
}

}  // namespace platform::world
