/*
 * Moves a node along a smooth curve through a list of points, with a choice of easing curves for
 * the timing. Play() looks up the curve, builds the spline's control points, derives the duration
 * from length and speed, and resets the run. Each update() then places the node for the current
 * percentage before it advances that percentage, so the start is shown first and the end is
 * reached one update after the time has run out. The easing functions are stateless and share one
 * signature, which lets a table select them; punch() stands apart from that table.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Clock.h"

namespace platform::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

}  // namespace

float TGFC_nTween::linear(float start, float end, float value) { return start + (end - start) * value; }

float TGFC_nTween::spring(float start, float end, float value) {
    // Beyond 1 the base of the power below would be negative, and std::pow gives NaN for that with
    // a fractional exponent.
    value = std::clamp(value, 0.0f, 1.0f);
    // Overshoots on the way: at value 0.5, s is about 1.05. At value 1 the sine term is multiplied
    // by zero and s is 1.
    const float s = (value + std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) *
                                 std::pow(1.0f - value, 2.2f)) *
                    (1.0f + 1.2f * (1.0f - value));
    return start + (end - start) * s;
}

float TGFC_nTween::easeInQuad(float start, float end, float value) {
    // In this and the curves below, end becomes the change from start to end, so each formula
    // scales a 0 to 1 shape and adds start back.
    end -= start;
    return end * value * value + start;
}
float TGFC_nTween::easeOutQuad(float start, float end, float value) {
    end -= start;
    return -end * value * (value - 2) + start;
}
float TGFC_nTween::easeInOutQuad(float start, float end, float value) {
    // Doubling the value gives each half its own 0 to 1 run. From 0 to 10, value 0.75 becomes 1.5,
    // then 0.5 after the decrement, and yields 8.75.
    value /= 0.5f;
    end -= start;
    if (value < 1) return end / 2 * value * value + start;
    value--;
    return -end / 2 * (value * (value - 2) - 1) + start;
}
float TGFC_nTween::easeInCubic(float start, float end, float value) {
    end -= start;
    return end * value * value * value + start;
}
float TGFC_nTween::easeOutCubic(float start, float end, float value) {
    // Shifts the value to -1..0, so the cube climbs from -1 to 0 and adding 1 gives the shape.
    // From 0 to 10, value 0.5 yields 8.75.
    value--;
    end -= start;
    return end * (value * value * value + 1) + start;
}
float TGFC_nTween::easeInOutCubic(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end / 2 * value * value * value + start;
    value -= 2;
    return end / 2 * (value * value * value + 2) + start;
}
float TGFC_nTween::easeInQuart(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value + start;
}
float TGFC_nTween::easeOutQuart(float start, float end, float value) {
    value--;
    end -= start;
    // An even power loses the sign of the shifted value, so the bracket is negative and the
    // leading minus turns it back; the cubic and quintic forms add instead. From 0 to 10, value
    // 0.5 yields 9.375.
    return -end * (value * value * value * value - 1) + start;
}
float TGFC_nTween::easeInOutQuart(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end / 2 * value * value * value * value + start;
    value -= 2;
    return -end / 2 * (value * value * value * value - 2) + start;
}
float TGFC_nTween::easeInQuint(float start, float end, float value) {
    end -= start;
    return end * value * value * value * value * value + start;
}
float TGFC_nTween::easeOutQuint(float start, float end, float value) {
    value--;
    end -= start;
    return end * (value * value * value * value * value + 1) + start;
}
float TGFC_nTween::easeInOutQuint(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end / 2 * value * value * value * value * value + start;
    value -= 2;
    return end / 2 * (value * value * value * value * value + 2) + start;
}
float TGFC_nTween::easeInSine(float start, float end, float value) {
    end -= start;
    // One minus a cosine over a quarter turn: slow at first, with about 0.29 of the change done at
    // value 0.5.
    return -end * std::cos(value * (kPi / 2)) + end + start;
}
float TGFC_nTween::easeOutSine(float start, float end, float value) {
    end -= start;
    return end * std::sin(value * (kPi / 2)) + start;
}
float TGFC_nTween::easeInOutSine(float start, float end, float value) {
    end -= start;
    return -end / 2 * (std::cos(kPi * value) - 1) + start;
}
float TGFC_nTween::easeInExpo(float start, float end, float value) {
    end -= start;
    // The power never reaches zero: at value 0 the result is already 2^-10, about 0.001 of the
    // change, past start.
    return end * std::pow(2.0f, 10 * (value - 1)) + start;
}
float TGFC_nTween::easeOutExpo(float start, float end, float value) {
    end -= start;
    // Mirrors easeInExpo, so at value 1 about 0.001 of the change is still left.
    return end * (-std::pow(2.0f, -10 * value) + 1) + start;
}
float TGFC_nTween::easeInOutExpo(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return end / 2 * std::pow(2.0f, 10 * (value - 1)) + start;
    value--;
    return end / 2 * (-std::pow(2.0f, -10 * value) + 2) + start;
}
float TGFC_nTween::easeInCirc(float start, float end, float value) {
    end -= start;
    // Follows a quarter circle: value 0.6 gives 1 - 0.8, or 0.2 of the change.
    return -end * (std::sqrt(1 - value * value) - 1) + start;
}
float TGFC_nTween::easeOutCirc(float start, float end, float value) {
    value--;
    end -= start;
    return end * std::sqrt(1 - value * value) + start;
}
float TGFC_nTween::easeInOutCirc(float start, float end, float value) {
    value /= 0.5f;
    end -= start;
    if (value < 1) return -end / 2 * (std::sqrt(1 - value * value) - 1) + start;
    value -= 2;
    return end / 2 * (std::sqrt(1 - value * value) + 1) + start;
}
float TGFC_nTween::easeInBounce(float start, float end, float value) {
    end -= start;
    // The outgoing bounce played backwards and upside down. It is asked for with a start of 0, so
    // that start is added just once, here.
    return end - easeOutBounce(0, end, 1 - value) + start;
}
float TGFC_nTween::easeOutBounce(float start, float end, float value) {
    end -= start;
    // Each branch is one arc, recentred on its lowest point. From 0 to 10, value 0.8 falls in the
    // third arc, 0.05/2.75 from its centre, and yields 9.4.
    if (value < 1 / 2.75f) return end * (7.5625f * value * value) + start;
    if (value < 2 / 2.75f) {
        value -= 1.5f / 2.75f;
        return end * (7.5625f * value * value + 0.75f) + start;
    }
    if (value < 2.5f / 2.75f) {
        value -= 2.25f / 2.75f;
        return end * (7.5625f * value * value + 0.9375f) + start;
    }
    value -= 2.625f / 2.75f;
    return end * (7.5625f * value * value + 0.984375f) + start;
}
float TGFC_nTween::easeInOutBounce(float start, float end, float value) {
    end -= start;
    // Each half runs a whole bounce over half the change; the second is raised by the other half
    // so that they meet in the middle.
    if (value < 0.5f) return easeInBounce(0, end, value * 2) * 0.5f + start;
    return easeOutBounce(0, end, value * 2 - 1) * 0.5f + end * 0.5f + start;
}
float TGFC_nTween::easeInBack(float start, float end, float value) {
    end -= start;
    const float s = 1.70158f;
    // Goes backwards before it advances: the bracket is negative while value is below s / (s + 1),
    // about 0.63, and the dip is deepest near 0.42, at about a tenth of the change.
    return end * value * value * ((s + 1) * value - s) + start;
}
float TGFC_nTween::easeOutBack(float start, float end, float value) {
    const float s = 1.70158f;
    end -= start;
    value = value - 1;
    return end * (value * value * ((s + 1) * value + s) + 1) + start;
}
float TGFC_nTween::easeInOutBack(float start, float end, float value) {
    float s = 1.70158f;
    end -= start;
    value /= 0.5f;
    if (value < 1) {
        // Each half covers only half the change, so a larger s is needed to keep the dip near a
        // tenth of the whole.
        s *= 1.525f;
        return end / 2 * (value * value * ((s + 1) * value - s)) + start;
    }
    value -= 2;
    s *= 1.525f;
    return end / 2 * (value * value * ((s + 1) * value + s) + 2) + start;
}

// Elastic: period 0.3, amplitude the change.
float TGFC_nTween::easeInElastic(float start, float end, float value) {
    end -= start;
    const float p = 0.3f;
    // The formula would be slightly off start here, by about 0.0005 of the change, so the end
    // points are returned directly.
    if (value == 0) return start;
    if (value == 1) return start + end;
    // A shift of a quarter period puts the sine at -1 when the shifted value is 0, which is where
    // the swing has to equal the full change.
    const float s = p / 4;
    value -= 1;
    return -(end * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * kPi) / p)) + start;
}
float TGFC_nTween::easeOutElastic(float start, float end, float value) {
    end -= start;
    const float p = 0.3f;
    if (value == 0) return start;
    if (value == 1) return start + end;
    const float s = p / 4;
    return end * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / p) + end + start;
}
float TGFC_nTween::easeInOutElastic(float start, float end, float value) {
    end -= start;
    const float p = 0.3f;
    if (value == 0) return start;
    value /= 0.5f;
    // The value has been doubled, so 2 is the end of the run.
    if (value == 2) return start + end;
    const float s = p / 4;
    if (value < 1) {
        value -= 1;
        return -0.5f * (end * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * kPi) / p)) + start;
    }
    // Both halves are centred on the middle: at a shifted value of 0 each gives half the change,
    // so there is no jump between them.
    value -= 1;
    return end * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / p) * 0.5f + end + start;
}

// A fading swing around 0 rather than a move from one value to another. With amplitude 10, the
// first peak of the sine, at value 0.075, gives about 5.9.
float TGFC_nTween::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    const float period = 0.3f;
    return amplitude * std::pow(2.0f, -10 * value) * std::sin(value * (2 * kPi) / period);
}

TGFC_nTween::EasingFunction TGFC_nTween::easingOf(EaseType type) {
    // The position in this table is the enum's code, so the order here and in EaseType must change
    // together.
    static constexpr EasingFunction kTable[] = {
        easeInQuad,    easeOutQuad,    easeInOutQuad,    easeInCubic,   easeOutCubic,  easeInOutCubic,
        easeInQuart,   easeOutQuart,   easeInOutQuart,   easeInQuint,   easeOutQuint,  easeInOutQuint,
        easeInSine,    easeOutSine,    easeInOutSine,    easeInExpo,    easeOutExpo,   easeInOutExpo,
        easeInCirc,    easeOutCirc,    easeInOutCirc,    linear,        spring,        easeInBounce,
        easeOutBounce, easeInOutBounce, easeInBack,      easeOutBack,   easeInOutBack, easeInElastic,
        easeOutElastic, easeInOutElastic};
    const int code = static_cast<int>(type);
    // A code outside the table gives null, which Play() takes as a reason not to start.
    if (code < 0 || code >= static_cast<int>(std::size(kTable))) return nullptr;
    return kTable[code];
}

std::vector<Vec3> TGFC_nTween::PathControlPointGenerator(const std::vector<Vec3>& path) {
    if (path.size() < 2) return path;
    std::vector<Vec3> v(path.size() + 2);
    std::copy(path.begin(), path.end(), v.begin() + 1);
    const std::size_t n = v.size();
    // The spline needs a neighbour beyond each end, so the first and last segments are extended in
    // a straight line: x values 0 and 10 become -10, 0, 10, 20.
    v[0] = v[1] + (v[1] - v[2]);
    v[n - 1] = v[n - 2] + (v[n - 2] - v[n - 3]);
    // On a closed path the neighbours come from the other end instead, so the curve runs through
    // the seam without a kink.
    if (v[1] == v[n - 2]) {
        v[0] = v[n - 3];
        v[n - 1] = v[2];
    }
    return v;
}

Vec3 TGFC_nTween::Interp(const std::vector<Vec3>& pts, float t) {
    // Too few points for a section: the middle one stands in, or the zero-argument Vec3 when there
    // are none.
    if (pts.size() < 4) return pts.empty() ? Vec3{} : pts[pts.size() / 2];
    t = std::clamp(t, 0.0f, 1.0f);
    // A section runs between the two inner points of four successive ones, so n points make n - 3
    // sections.
    const int sections = static_cast<int>(pts.size()) - 3;
    // At t = 1 the floor equals the section count and would index past the last point; the limit
    // keeps the last section, with u = 1. With 3 sections, t = 0.5 gives k = 1 and u = 0.5.
    const int k = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    const float u = t * sections - k;
    const Vec3 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
    // Catmull-Rom polynomial: u = 0 gives b and u = 1 gives c, so the curve passes through its
    // points. Every section takes an equal share of t, whatever its length.
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u + b * 2) *
           0.5f;
}

Vec3 TGFC_nTween::CRSpline::Interp(float t) const { return TGFC_nTween::Interp(pts, t); }

float TGFC_nTween::PathLength(const std::vector<Vec3>& path) {
    if (path.size() < 2) return 0;
    const auto points = PathControlPointGenerator(path);
    Vec3 prev = Interp(points, 0);
    // The length is a sum of straight chords, 20 for each point passed in, so it comes out
    // slightly short on bends. Three points make 60 chords.
    const int smooth = static_cast<int>(path.size()) * 20;
    float length = 0;
    for (int i = 1; i <= smooth; ++i) {
        const Vec3 cur = Interp(points, static_cast<float>(i) / static_cast<float>(smooth));
        length += distance(prev, cur);
        prev = cur;
    }
    return length;
}

void TGFC_nTween::Play() {
    ease = easingOf(easeType);
    // Cleared first, so a Play() that returns early also halts a run in progress.
    m_playing = false;
    if (ease == nullptr || suppliedPath.empty()) return;
    const Vec3 p = IsLocal ? node().localPosition() : node().position();
    std::vector<Vec3> points;
    // The node's own position becomes the first point unless it is already there; a duplicate
    // would add a section in which the node stands still.
    if (p != suppliedPath[0]) points.push_back(p);
    points.insert(points.end(), suppliedPath.begin(), suppliedPath.end());
    // Happens when the single supplied point is where the node already is, so there is nothing to
    // travel.
    if (points.size() < 2) return;
    vector3s = PathControlPointGenerator(points);
    path = CRSpline(vector3s);
    // Without a positive speed the time is 0, and update() then goes from the start to the end in
    // a single step.
    time = speed > 0 ? PathLength(vector3s) / speed : 0;
    runningTime = 0;
    percentage = 0;
    sendMsg = false;
    lastRealTime = static_cast<float>(clock().realtimeSinceStartup());
    m_playing = true;
    setEnabled(true);
}

void TGFC_nTween::update() {
    if (!m_playing) return;
    // World positions just before and after the move, also when the path itself is local.
    preUpdate = node().position();
    // Curves that leave the 0 to 1 range are held at the path's ends by the clamp in Interp():
    // easeInBack at 0.3 gives about -0.08, which leaves the node at the start.
    const Vec3 at = path.Interp(ease(0, 1, percentage));
    if (IsLocal) node().setLocalPosition(at);
    else node().setPosition(at);
    postUpdate = node().position();
    if (percentage >= 1 && !sendMsg) {
        sendMsg = true;
        // The run is closed before the message goes out, and update() returns right after it, so a
        // receiver that calls Play() again keeps its fresh state.
        m_playing = false;
        setEnabled(false);
        if (Node* receiver = EventReceiver.get(); receiver && !CallFunctionName.empty())
            platform::sendMessage(*receiver, CallFunctionName, Arg(this));
        return;
    }
    const float now = static_cast<float>(clock().realtimeSinceStartup());
    // Real time is measured from the previous update, or from Play() on the first one; otherwise
    // the clock's own frame delta is used.
    const float dt = useRealTime ? now - lastRealTime : static_cast<float>(clock().deltaTime());
    runningTime += dt;
    percentage = time > 0 ? runningTime / time : 1;
    lastRealTime = now;
}

}  // namespace platform::tween
