/*
 * Keeps a set of named clip states and moves the enabled ones forward each frame, changing their
 * weights during fades and sending each clip event the play position passes to the node. Play and
 * CrossFade only set up a state; advance does the work, and calls fireEvents and sweep with the
 * times before and after the step. A state's time stays unfolded for looping clips: localTime
 * folds it for readers, while the event code needs the raw value to see how many rounds were
 * passed.
 */
#include "platform/world/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"

namespace platform::world {

void AnimationClip::AddEvent(AnimationEvent event) {
    // Inserting after equal times keeps the list sorted and lets simultaneous events fire in the
    // order they were added; sweep relies on this order.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

float AnimationState::localTime(WrapMode wrap) const {
    const float len = length();
    if (len <= 0) return 0;
    switch (wrap) {
        case WrapMode::Loop: {
            // The remainder takes the sign of the time, hence the shift for reversed play: with
            // length 2, time 5 gives 1 and -0.5 gives 1.5. Exactly 4 gives 0, not 2.
            float t = std::fmod(time, len);
            return t < 0 ? t + len : t;
        }
        case WrapMode::PingPong: {
            // One period is there and back, so with length 2 a time of 3 gives 1, on the way back.
            float t = std::fmod(time, 2 * len);
            if (t < 0) t += 2 * len;
            return t <= len ? t : 2 * len - t;
        }
        default:
            return std::clamp(time, 0.0f, len);
    }
}

// A null clip is ignored, so states made here have a clip to dereference. A name already in use
// swaps the clip but keeps the state's time, weight and address.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    for (auto& s : m_states) {
        if (s->m_name == name) {
            s->m_clip = std::move(clip);
            return;
        }
    }
    auto s = std::make_unique<AnimationState>();
    s->m_name = std::move(name);
    s->m_clip = std::move(clip);
    m_states.push_back(std::move(s));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& s : m_states)
        if (s->m_name == name) return s->m_clip;
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& s : m_states)
        if (s->m_name == name) return s.get();
    return nullptr;
}

// Cuts over at once: the other states go off with weight 0. A target that is already enabled keeps
// its time and is not restarted; use Rewind for that. An unknown name returns false and changes
// nothing.
bool Animation::Play(std::string_view name) {
    AnimationState* target = state(name.empty() ? std::string_view(defaultClip) : name);
    if (target == nullptr) return false;
    for (auto& s : m_states) {
        if (s.get() == target) continue;
        s->enabled = false;
        s->weight = 0;
        s->m_fadeSpeed = 0;
    }
    if (!target->enabled) {
        target->enabled = true;
        // Reversed play begins at the far end, and the fresh mark lets an event lying exactly on
        // the starting time fire.
        target->time = target->speed < 0 ? target->length() : 0;
        target->m_fresh = true;
    }
    target->weight = 1;
    target->m_fadeSpeed = 0;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = state(name);
    if (target == nullptr) return false;
    if (fadeLength <= 0) return Play(name);
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0;
        target->time = target->speed < 0 ? target->length() : 0;
        target->m_fresh = true;
    }
    // Every enabled state moves at the same rate, the target up to 1 and the rest down to 0. A
    // fade of 0.5 s gives a speed of 2, so a step of 0.1 s changes a weight by 0.2. A target that
    // was still fading out continues from its present weight and time.
    for (auto& s : m_states) {
        if (!s->enabled) continue;
        s->m_fadeTarget = s.get() == target ? 1.0f : 0.0f;
        s->m_fadeSpeed = 1.0f / fadeLength;
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : m_states) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        s->m_fadeSpeed = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        s->m_fadeSpeed = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : m_states)
        if (s->m_name == name) return s->enabled;
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->time = s->speed < 0 ? s->length() : 0;
        s->m_fresh = true;
    }
}

void Animation::Sample() { ++m_samples; }

// Highest weight wins; on a tie, as halfway through a cross-fade, the state that is fading in
// does. Empty when nothing is enabled.
std::string Animation::currentClip() const {
    const AnimationState* best = nullptr;
    for (const auto& s : m_states)
        if (s->enabled && (best == nullptr || s->weight > best->weight || (s->weight == best->weight && s->m_fadeTarget > best->m_fadeTarget)))
            best = s.get();
    return best ? best->m_name : std::string();
}

// The state's own mode comes first, then the clip's, then the component's; Once is the last
// resort, so Default is not returned.
WrapMode Animation::effectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    if (s.clip()->wrapMode() != WrapMode::Default) return s.clip()->wrapMode();
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

void Animation::awake() {
    for (const auto& clip : clips) AddClip(clip);
}

void Animation::start() {
    // A clip started before this point is left alone.
    if (playAutomatically && !defaultClip.empty() && !isPlaying()) Play(defaultClip);
}

void Animation::update() { advance(static_cast<float>(clock().deltaTime())); }

void Animation::sweep(const AnimationClip& clip, float a, float b, bool inclusiveStart) {
    // Events between local times a and b, in the order the play position meets them.
    // Copied first: a handler may add events to the clip.
    const std::vector<AnimationEvent> events = clip.events();
    // A handler may destroy the node, so the reference is tested before each send and the
    // remaining events are dropped.
    const NodeRef self = node().ref();
    auto fire = [&](const AnimationEvent& e) {
        if (self) platform::sendMessage(*self.get(), e.functionName, e.parameter);
    };
    if (a <= b) {
        // The start is normally left out because the previous step ended there and has already
        // fired it.
        for (const auto& e : events)
            if ((inclusiveStart ? e.time >= a : e.time > a) && e.time <= b) fire(e);
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((inclusiveStart ? it->time <= a : it->time < a) && it->time >= b) fire(*it);
    }
}

void Animation::fireEvents(AnimationState& s, float from, float to, WrapMode wrap) {
    const AnimationClip& clip = *s.clip();
    const float len = clip.length();
    bool inclusive = s.m_fresh;
    s.m_fresh = false;
    if (clip.events().empty()) return;
    if (wrap != WrapMode::Loop && wrap != WrapMode::PingPong) {
        const float a = std::clamp(from, 0.0f, len), b = std::clamp(to, 0.0f, len);
        // Once the position rests at an end, both times clamp to the same value and its events do
        // not repeat. A fresh state is swept even without movement, so an event at time 0 fires.
        if (a != b || inclusive) sweep(clip, a, b, inclusive);
        return;
    }
    if (len <= 0) return;
    // Piece by piece of one clip length; in ping-pong every odd piece runs backwards.
    const bool forward = to >= from;
    // With length 2, going from 1.5 to 2.5 sweeps 1.5 to 2 and then 0 to 0.5 in a loop, but 2 back
    // to 1.5 in ping-pong. The guard limits one step to 1000 pieces; events beyond that are not
    // sent.
    float t = from;
    for (int guard = 0; guard < 1000 && (forward ? t < to : t > to); ++guard) {
        // On an exact boundary, backward movement belongs to the piece below: at time 0 this gives
        // -1, not 0.
        const float k = forward ? std::floor(t / len) : std::ceil(t / len) - 1;
        const float pieceStart = k * len, pieceEnd = pieceStart + len;
        const float end = forward ? std::min(to, pieceEnd) : std::max(to, pieceStart);
        const bool odd = wrap == WrapMode::PingPong && static_cast<long long>(std::fabs(k)) % 2 == 1;
        auto local = [&](float raw) { return odd ? pieceEnd - raw : raw - pieceStart; };
        sweep(clip, local(t), local(end), inclusive);
        if (end == t) break;
        t = end;
        // Crossing into a new piece starts at its edge, which the previous piece did not
        // include when it was its own end... except in a loop, where the end and the start
        // are distinct points in time.
        inclusive = wrap == WrapMode::Loop;
    }
}

void Animation::advance(float dt) {
    if (m_paused) return;
    for (auto& sp : m_states) {
        AnimationState& s = *sp;
        if (!s.enabled) continue;
        if (s.m_fadeSpeed > 0) {
            const float step = s.m_fadeSpeed * dt;
            s.weight = s.weight < s.m_fadeTarget ? std::min(s.m_fadeTarget, s.weight + step)
                                                 : std::max(s.m_fadeTarget, s.weight - step);
            // The clamping above lands exactly on the target, which makes this equality test
            // dependable.
            if (s.weight == s.m_fadeTarget) {
                s.m_fadeSpeed = 0;
                if (s.m_fadeTarget == 0) {
                    s.enabled = false;
                    s.time = 0;
                    // A state that has faded out sends no events for this step.
                    continue;
                }
            }
        }
        const WrapMode wrap = effectiveWrap(s);
        const float from = s.time;
        s.time += dt * s.speed;
        const float len = s.length();
        if (wrap == WrapMode::Once || wrap == WrapMode::Default) {
            // Decided before the events go out, and they go out before the reset, so an event at
            // the very end of the clip still fires.
            const bool ended = s.speed >= 0 ? s.time >= len : s.time <= 0;
            fireEvents(s, from, s.time, wrap);
            if (ended) {
                s.enabled = false;
                s.weight = 0;
                s.time = 0;
            }
            continue;
        }
        // The state stays enabled at the end, and keeping the time in range lets a later change of
        // direction take effect at once.
        if (wrap == WrapMode::ClampForever) s.time = std::clamp(s.time, 0.0f, len);
        fireEvents(s, from, s.time, wrap);
    }
}

bool Animator::GetBool(const std::string& name) const {
    // A name that was never set reads as false and is not added.
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

}  // namespace platform::world
