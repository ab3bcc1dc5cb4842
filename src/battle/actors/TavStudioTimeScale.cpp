/*
 * Keeps the product of scale and factor as the real scale and passes it to the clock only when it
 * changes. A freeze moves the scale into the cache and sets it to 0, so factor changes made
 * meanwhile still multiply to 0 and take effect at the thaw. The two components below measure real
 * time themselves and step their effect only while the time scale is exactly 0.
 */
#include "battle/actors/TavStudioTimeScale.h"

#include "platform/core/Clock.h"

void TavStudioTimeScale::reset() {
    _frozen = false;
    _factor = 1;
    _cacheScale = 1;
    _scale = 1;
    _realScale = 1;
    if (clock) clock->setTimeScale(1);
}

float TavStudioTimeScale::Scale() { return _frozen ? _cacheScale : _scale; }

// While frozen, a nonzero value only waits in the cache. Scale 0.5 with factor 2 gives 1; after a
// freeze, a change to factor 3 and a thaw, it gives 1.5.
void TavStudioTimeScale::Scale(float v) {
    if (v == 0 || !_frozen) {
        _scale = v;
        RealScale(_scale * _factor);
    } else {
        _cacheScale = v;
    }
}

void TavStudioTimeScale::Factor(float v) {
    if (v == _factor) return;
    _factor = v;
    RealScale(_scale * _factor);
}

void TavStudioTimeScale::Frozen(bool v) {
    if (v == _frozen) return;
    if (v) {
        _frozen = true;
        _cacheScale = _scale;
        _scale = 0;
        RealScale(0);
    } else {
        // The flag must fall first, or Scale would put the value back into the cache and time
        // would stay at 0.
        _frozen = false;
        Scale(_cacheScale);
    }
}

void TavStudioTimeScale::RealScale(float v) {
    if (v == _realScale) return;
    _realScale = v;
    if (clock) clock->setTimeScale(v);
}

#include "platform/core/Node.h"
#include "platform/world/Particles.h"

void UnpauseParticleSystem::awake() {
    _timeAtLastFrame = static_cast<float>(clock().realtimeSinceStartup());
    _particleSystem = node().getComponent<platform::world::ParticleSystem>();
}

void UnpauseParticleSystem::update() {
    const float now = static_cast<float>(clock().realtimeSinceStartup());
    // Measured in every frame, also while time runs, so the first frame of a standstill advances
    // by one frame and not by all the time since awake.
    _deltaTime = now - _timeAtLastFrame;
    _timeAtLastFrame = now;
    if (clock().timeScale() == 0 && _particleSystem) {
        _particleSystem->Simulate(_deltaTime, false);
        if (!_particleSystem->isPlaying()) _particleSystem->Play();
    }
}

void UnpauseParticleEmitter::awake() {
    _timeAtLastFrame = static_cast<float>(clock().realtimeSinceStartup());
    _emitter = node().getComponent<platform::world::ParticleEmitter>();
}

void UnpauseParticleEmitter::update() {
    const float now = static_cast<float>(clock().realtimeSinceStartup());
    _deltaTime = now - _timeAtLastFrame;
    _timeAtLastFrame = now;
    if (clock().timeScale() == 0 && _emitter) {
        _emitter->Simulate(_deltaTime);
        _emitter->emit = true;
    }
}
