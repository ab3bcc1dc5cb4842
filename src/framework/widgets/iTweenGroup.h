#pragma once
// The client's sequencer of the toolkit tweens. A group holds entries, each a
// target, the property to animate, start and end values, easing, style,
// delay, duration and a step number. Starting plays every entry of step 0;
// the finish of an entry marked `callback` advances to the next step; after
// the last step the group removes the tweens from its targets and reports its
// number to the receiver by method name, or starts again when it loops.
//
// iTweenSequence chains groups by their numbers and reports once at the end;
// ActiveTweenGroup starts the group of its object when the object starts,
// optionally again every `duration` seconds.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace com::varn::manager {

class iTweenGroup : public platform::Component {
    TK_MESSAGES(iTweenGroup, platform::Component) {
        t.on("OnNext", &iTweenGroup::OnNext);
        t.on("OnRevert", &iTweenGroup::OnRevert);
    }

    static constexpr const char* NextFunctionName = "OnNext";
    static constexpr const char* RevertFunctionName = "OnRevert";

    enum class ITClass : std::uint8_t { Scale = 1, Position = 2, Alpha = 3, Color = 4, Rotation = 5 };
    enum class ITDirection : std::uint8_t { Forward = 1, Backward = 2 };

    struct TweenStyle {
        int groupId = 0;
        platform::NodeRef target;
        ITDirection direction = ITDirection::Forward;
        ITClass itClass = ITClass::Scale;
        int style = 0;   // Once 0, Loop 1, PingPong 2
        int method = 0;  // Linear 0 ... BounceOut 5
        float delay = 0;
        float duration = 1;
        platform::Vec3 from;
        platform::Vec3 to;
        std::string function;
        bool callback = true;
        std::string description;

        // The delay and duration before the first speed-up, so that speed-ups
        // set a rate instead of multiplying on each call.
        std::optional<float> baseDelay;
        std::optional<float> baseDuration;

        std::string ToString() const;
    };

    // Template fields.
    int groupId = 0;
    platform::NodeRef Receiver;
    int groupIndex = 0;
    std::vector<TweenStyle> itStyles;
    bool loop = false;
    bool mStopImmediate = false;
    bool startGroup = false;
    bool _IgnoreTimeScale = false;
    platform::NodeRef eventReceiver;
    std::string functionName = NextFunctionName;

    void Put(int groupId, platform::Node* target, ITDirection direction, ITClass itClass, int style, int method,
             float delay, float duration, platform::Vec3 from, platform::Vec3 to);
    void Put(int groupId, platform::Node* target, ITDirection direction, ITClass itClass, int style, int method,
             float delay, float duration, platform::Vec3 from, platform::Vec3 to, std::string function,
             bool callback);
    void AddEmptyTween();
    void move(bool isUp, int index);
    // Durations and delays become `rate` times those the entries had before
    // the first speed-up; calling it again with the same rate changes nothing.
    void Faster(float rate);

    virtual void OnStart(bool ignoreTimeScale);
    virtual void OnStop(bool isClear);
    virtual void OnNext();
    virtual void StartTween(int index);
    virtual void OnRevert();

    void ResetToBegin();
    void StopImmediate(bool isRevert, bool sendMsg);
    static void StopTweenImmediate(const TweenStyle& entry, bool isRevert);
};

class iTweenSequence : public platform::Component {
    TK_MESSAGES(iTweenSequence, platform::Component) {
        t.on("OnNext", &iTweenSequence::OnNext);
    }

    std::vector<platform::ComponentRef<iTweenGroup>> groups;
    int currentGroupId = 0;
    std::map<int, int> groupIdList;
    platform::NodeRef eventReceiver;
    std::string functionName;
    bool isBeginSelf = true;
    int callbackSeq = 0;
    bool isSend = false;

    void OnStart();
    void OnNext(int groudId);
    static std::string getTransformPath(const platform::Node* t);

protected:
    void start() override;

private:
    bool startGroups(int id);
};

class ActiveTweenGroup : public platform::Component {
    TK_MESSAGES(ActiveTweenGroup, platform::Component) {}

    platform::ComponentRef<iTweenGroup> tg;
    platform::NodeRef eventReceiver;
    std::string functionName;
    float duration = 0;  // seconds between restarts; 0 starts once
    bool IsLoopInvoke = false;

    void OnStart();
    void OnStop();

protected:
    void start() override;

private:
    iTweenGroup* group();
    platform::Routine repeat();
};

}  // namespace com::varn::manager
