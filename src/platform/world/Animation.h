#pragma once
// Animation clips on a node: clips by name, each played through its own state (time, speed,
// weight, wrap mode). Play stops the others; a cross-fade moves the weights over a time and
// stops the clips it faded out. Events at clip times call a method by name on the node each
// time the play position passes them, forward or backward. The animator keeps booleans and
// triggers by name for controllers that choose a state from them.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"

namespace platform::world {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    Arg parameter;
};

// A clip asset, shared by every player of it: events added at run time stay for all.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Default)
        : m_name(std::move(name)), m_length(length), m_wrap(wrap) {}
    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    WrapMode wrapMode() const { return m_wrap; }
    void setWrapMode(WrapMode mode) { m_wrap = mode; }
    // Kept in time order; equal times in the order added.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return m_events; }

private:
    std::string m_name;
    float m_length;
    WrapMode m_wrap;
    std::vector<AnimationEvent> m_events;
};

class AnimationState {
public:
    const std::string& name() const { return m_name; }
    const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    float length() const { return m_clip->length(); }
    // Raw play time (it keeps growing in looping modes).
    float time = 0;
    float speed = 1;
    float weight = 0;
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Default;  // Default: the clip's, else the component's

    float normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void setNormalizedTime(float t) { time = t * length(); }
    // The position inside the clip that the wrap mode gives for the raw time.
    float localTime(WrapMode effective) const;

private:
    friend class Animation;
    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    float m_fadeTarget = 1;
    float m_fadeSpeed = 0;  // weight per second, 0: not fading
    bool m_fresh = false;   // just started: events at its start time fire
};

class Animation : public Component {
    TK_MESSAGES(Animation, Component) {}

    // Template fields.
    std::string defaultClip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Once;
    // Clips a template gives; added when the component wakes.
    std::vector<std::shared_ptr<AnimationClip>> clips;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    // None for a name without a clip.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    AnimationState* state(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }

    // Plays the clip (the default one for ""), stopping the others; a clip already playing
    // goes on from where it is. False when there is no such clip.
    bool Play(std::string_view name = {});
    // Fades the clip in over fadeLength seconds and the others out; they stop at the end.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Rewinds a clip to its start (events at 0 fire again when it next plays).
    void Rewind(std::string_view name);
    // Evaluates the playing clips at their current time without advancing them.
    void Sample();
    int sampleCount() const { return m_samples; }

    // Whole-component pause: time stands, events wait.
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool paused() const { return m_paused; }

    // The clip a viewer sees: the enabled clip with the highest weight ("" when none).
    std::string currentClip() const;

    // Advances every playing clip by dt (the frame does this with the scaled time).
    void advance(float dt);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    WrapMode effectiveWrap(const AnimationState& s) const;
    void fireEvents(AnimationState& s, float from, float to, WrapMode wrap);
    void sweep(const AnimationClip& clip, float a, float b, bool inclusiveStart);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    bool m_paused = false;
    int m_samples = 0;
};

// Booleans and triggers by name that a controller reads; a trigger stays set until a
// controller consumes it or it is reset.
class Animator : public Component {
    TK_MESSAGES(Animator, Component) {}

    void SetBool(const std::string& name, bool value) { m_bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { m_triggers[name] = true; }
    void ResetTrigger(const std::string& name) { m_triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return m_triggers.count(name) != 0; }
    // True once per SetTrigger.
    bool ConsumeTrigger(const std::string& name) { return m_triggers.erase(name) != 0; }

private:
    std::map<std::string, bool, std::less<>> m_bools;
    std::map<std::string, bool, std::less<>> m_triggers;
};

}  // namespace platform::world
