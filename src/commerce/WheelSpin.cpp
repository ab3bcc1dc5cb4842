/*
 * Turns the pointer as a chain of short tweens: each finished step calls back into EnRotation,
 * which picks the next one, until a last step ends in EnRotation2. A result takes effect through
 * RewardIndex, which EnRotation reads when the pointer is at the top. The tweens and delayed calls
 * capture this object, so it has to outlive them.
 */
#include "commerce/WheelSpin.h"

#include <cmath>

#include "framework/Utils.h"
#include "platform/core/Clock.h"

namespace com::varn::commerce {

using platform::tween::TweenRotation;
using platform::tween::TweenScale;
using platform::tween::Tweener;

// Resting at -7, the remainder is -7 and the step 38, which lands on -45; fmod keeps the sign of
// its first argument.
float WheelSpin::firstStep(float pointAngleZ) {
    const float z = std::fmod(pointAngleZ, 360.0f);
    const float rest = std::fmod(z, 45.0f);
    return rest == 0 ? static_cast<float>(angle) : rest + 45.0f;
}

void WheelSpin::bind(platform::Component* host, platform::Node* pointer, std::function<platform::Node*(int)> winnerItem,
                     std::function<void()> stopped) {
    m_host = host;
    m_pointer = pointer ? pointer->ref() : platform::NodeRef{};
    m_winnerItem = std::move(winnerItem);
    m_stopped = std::move(stopped);
}

double WheelSpin::now() const { return m_host ? m_host->clock().time() : 0.0; }

void WheelSpin::Start() {
    if (isStartLottery) return;
    isStartLottery = true;
    m_stopNow = false;
    // Whole turns are dropped so the running angle does not grow from spin to spin.
    pointAngle_z = std::fmod(pointAngle_z, 360.0f);
    PointAddTweenRotation(duration, false, firstStep(pointAngle_z));
    stratLotteryTime = now();
}

void WheelSpin::PointAddTweenRotation(float stepDuration, bool last, float stepAngle) {
    platform::Node* pointer = m_pointer.get();
    if (!pointer) return;
    const platform::Vec3 from{pointAngle_x, pointAngle_y, pointAngle_z};
    pointAngle_z -= stepAngle;
    TweenRotation& t = platform::tween::beginTween<TweenRotation>(*pointer, stepDuration,
                                                                   {pointAngle_x, pointAngle_y, pointAngle_z});
    // The start comes from the tracked angle, which runs on below -360 during a spin, and not from
    // the node.
    t.from = from;
    if (last) t.onFinished = [this](Tweener& done) { EnRotation2(done); };
    else t.onFinished = [this](Tweener& done) { EnRotation(done); };
}

void WheelSpin::SetResult(int index) {
    if (!isStartLottery) return;
    if (index < 0 || index >= kSectors) {
        m_stopNow = true;
        return;
    }
    if (now() - stratLotteryTime >= maxTime) {
        RewardIndex = index;
        return;
    }
    saveRewardIndex = index;
    // A result that comes 0.3 s into the spin waits another 0.7 s, so it is not placed before
    // maxTime has passed.
    const double wait = stratLotteryTime + maxTime - now();
    if (m_host) m_host->invoke("SetRwardIndex", wait, [this] { SetRwardIndex(); });
}

void WheelSpin::SetRwardIndex() {
    if (isStartLottery) RewardIndex = saveRewardIndex;
    saveRewardIndex = -1;
}

void WheelSpin::EnRotation(Tweener& tween) {
    auto& rotation = static_cast<TweenRotation&>(tween);
    // The test needs an exact multiple of 360, which is why firstStep brings the pointer to a
    // sector boundary before the even steps begin.
    if (RewardIndex >= 0 && std::fmod(rotation.to.z, 360.0f) == 0) {
        if (platform::Node* item = m_winnerItem ? m_winnerItem(RewardIndex) : nullptr) {
            if (TweenScale* old = ts.get()) old->destroy();
            const platform::Vec3 scale = item->localScale();
            TweenScale& pulse = item->addComponent<TweenScale>();
            pulse.duration = kPulseDuration;
            pulse.from = scale;
            pulse.to = {scale.x * 1.3f, scale.y * 1.3f, 1};
            pulse.style = static_cast<int>(platform::tween::Style::PingPong);
            // Prepared here but switched off; EnRotation2 plays it once the pointer rests.
            pulse.setEnabled(false);
            ts = &pulse;
        }
        // Sector 2 gives 15 * 30 = 450 degrees, one full turn and 90 more, taken in 30 steps while
        // the duration climbs from 0.01 to 0.16 s.
        step = stepsForSector(RewardIndex);
        RewardIndex = -1;
    }
    // Without a result in time, or with one that names no sector, the pointer stops here.
    if (step < 0 && (m_stopNow || now() - stratLotteryTime >= kResultTimeout)) step = 0;
    if (step != 0) PointAddTweenRotation(duration, false, static_cast<float>(angle));
    else PointAddTweenRotation(duration, true, static_cast<float>(manager::Utils::GetRand(5, 10)));
    // Only a placed result counts down: -1 means still waiting, and 0 has just chosen the last
    // step above.
    if (step > 0) {
        step -= angle;
        duration += kDurationGrowth;
    }
}

void WheelSpin::EnRotation2(Tweener& tween) {
    tween.destroy();
    RewardIndex = -1;
    saveRewardIndex = -1;
    duration = kRestDuration;
    step = -1;
    // The state is back at rest before m_stopped runs, so a Start made from that callback is
    // accepted.
    isStartLottery = false;
    m_stopNow = false;
    if (TweenScale* pulse = ts.get()) {
        pulse->play(true);
        if (m_host) m_host->invoke("DelTweenScal", pulse->duration * 8, [this] { DelTweenScal(); });
    }
    if (m_stopped) m_stopped();
}

void WheelSpin::DelTweenScal() {
    if (TweenScale* pulse = ts.get()) {
        pulse->setEnabled(false);
        pulse->destroy();
    }
    ts = {};
}

}  // namespace com::varn::commerce
