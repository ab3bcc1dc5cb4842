#pragma once
// The pointer of a prize wheel: eight sectors of 45 degrees, sector 0 starting at the top and
// the sectors following clockwise (the pointer's z angle falls as it turns). The server picks
// the sector; the pointer runs in 15-degree steps until the result may be placed and the
// pointer passes the top, then makes one more turn plus as many sectors as the result, each
// step 5 ms slower than the one before, and comes to rest 5 to 10 degrees into the sector.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace com::varn::commerce {

class WheelSpin {
public:
    static constexpr int kSectors = 8;
    static constexpr int angle = 15;
    static constexpr float kRestDuration = 0.01f;
    static constexpr float kDurationGrowth = 0.005f;
    static constexpr float maxTime = 1.0f;
    // A spin whose result has not come this long after the start stops where it is.
    static constexpr float kResultTimeout = 10.0f;
    static constexpr float kPulseDuration = 0.1f;

    // The first step of a spin from a resting angle in (-360, 0]: to the next sector boundary,
    // or one step when the pointer rests on one.
    static float firstStep(float pointAngleZ);
    // The degrees still to turn once the result is placed with the pointer at the top.
    static float stepsForSector(int index) { return static_cast<float>(angle * (3 * index + 24)); }

    // The screen that owns the pointer (its clock and delayed calls), the pointer, the item
    // of a sector that pulses when it wins, and what happens when the pointer stops.
    void bind(platform::Component* host, platform::Node* pointer, std::function<platform::Node*(int)> winnerItem,
              std::function<void()> stopped);

    bool IsStartLottery() const { return isStartLottery; }
    float pointAngleZ() const { return pointAngle_z; }
    float Step() const { return step; }

    // Starts the pointer unless it already turns.
    void Start();
    // The server's sector for the running spin; a sector outside the wheel stops the pointer
    // without a winner.
    void SetResult(int index);

private:
    void PointAddTweenRotation(float stepDuration, bool last, float stepAngle);
    void EnRotation(platform::tween::Tweener& tween);
    void EnRotation2(platform::tween::Tweener& tween);
    void SetRwardIndex();
    void DelTweenScal();
    double now() const;

    platform::Component* m_host = nullptr;
    platform::NodeRef m_pointer;
    std::function<platform::Node*(int)> m_winnerItem;
    std::function<void()> m_stopped;

    float pointAngle_x = 0, pointAngle_y = 0, pointAngle_z = 0;
    float duration = kRestDuration;
    float step = -1;
    int RewardIndex = -1;
    int saveRewardIndex = -1;
    double stratLotteryTime = 0;
    bool isStartLottery = false;
    bool m_stopNow = false;
    platform::ComponentRef<platform::tween::TweenScale> ts;
};

}  // namespace com::varn::commerce
