/*
 * Plays tweens in numbered steps and chains whole groups into sequences. OnStart launches the
 * entries of step 0, a finished tween's message leads to OnNext, which launches the next step, and
 * when no entry has that step OnRevert clears the tweens and either loops or reports to Receiver.
 * iTweenSequence takes such reports in its own OnNext and does the same one level up, while
 * ActiveTweenGroup starts a single group, once or repeatedly. An entry's groupId is thus a step,
 * whereas the group's own groupId is its place in a sequence.
 */
#include "framework/widgets/iTweenGroup.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "platform/core/Message.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/world/Renderer3D.h"

namespace com::varn::manager {

namespace tw = platform::tween;

std::string iTweenGroup::TweenStyle::ToString() const {
    std::ostringstream s;
    const platform::Node* t = target.get();
    s << "target=" << (t ? t->name() : std::string("null")) << " style=" << style << " groupId=" << groupId
      << " method=" << method << " duration=" << duration << " delay=" << delay
      << " itClass=" << static_cast<int>(itClass) << " direction=" << static_cast<int>(direction);
    return s.str();
}

void iTweenGroup::Put(int step, platform::Node* target, ITDirection direction, ITClass itClass, int style, int method,
                      float delay, float duration, platform::Vec3 from, platform::Vec3 to) {
    // An empty function with callback on makes StartTween use the default message, which moves the
    // group to its next step.
    Put(step, target, direction, itClass, style, method, delay, duration, from, to, std::string(), true);
}

void iTweenGroup::Put(int step, platform::Node* target, ITDirection direction, ITClass itClass, int style, int method,
                      float delay, float duration, platform::Vec3 from, platform::Vec3 to, std::string function,
                      bool callback) {
    TweenStyle e;
    e.groupId = step;
    e.target = target;
    e.direction = direction;
    e.itClass = itClass;
    e.style = style;
    e.method = method;
    e.delay = delay;
    e.duration = duration;
    e.from = from;
    e.to = to;
    e.function = std::move(function);
    e.callback = callback;
    itStyles.push_back(std::move(e));
}

void iTweenGroup::AddEmptyTween() { itStyles.push_back(TweenStyle{}); }

// Changes only the place in the list, not groupId, so the entry still plays in the same step.
void iTweenGroup::move(bool isUp, int index) {
    const int count = static_cast<int>(itStyles.size());
    if (index < 0 || index >= count) return;
    if (isUp && index > 0) std::swap(itStyles[index], itStyles[index - 1]);
    else if (!isUp && index < count - 1) std::swap(itStyles[index], itStyles[index + 1]);
}

// Works from the first duration and delay seen, so calls don't add up: a 2 second tween takes 1
// second after Faster(0.5), and still 1 after a second Faster(0.5).
void iTweenGroup::Faster(float rate) {
    for (TweenStyle& e : itStyles) {
        if (!e.baseDuration) e.baseDuration = e.duration;
        if (!e.baseDelay) e.baseDelay = e.delay;
        e.duration = *e.baseDuration * rate;
        e.delay = *e.baseDelay * rate;
    }
}

void iTweenGroup::OnStart(bool ignoreTimeScale) {
    if (mStopImmediate) {
        StopImmediate(false, true);
        return;
    }
    _IgnoreTimeScale = ignoreTimeScale;
    if (itStyles.empty()) return;
    groupIndex = 0;
    const platform::ComponentHandle self = ref();
    for (std::size_t i = 0; i < itStyles.size() && self; ++i)
        if (itStyles[i].groupId == 0) StartTween(static_cast<int>(i));
    if (self) startGroup = true;
}

// With isClear false, running tweens play on and steps still advance, but OnRevert then neither
// loops nor reports.
void iTweenGroup::OnStop(bool isClear) {
    startGroup = false;
    if (!isClear) return;
    for (tw::Tweener* t : node().getComponentsInChildren<tw::Tweener>(false)) t->destroy();
}

// One message ends the step, however many tweens it has, so only one entry per step should have
// callback set; two in step 0 would take groupIndex to 2. Steps must also be consecutive: with
// only 0 and 2, step 1 isn't found and the group ends.
void iTweenGroup::OnNext() {
    ++groupIndex;
    const int step = groupIndex;
    bool started = false;
    const platform::ComponentHandle self = ref();
    for (std::size_t i = 0; i < itStyles.size() && self; ++i) {
        if (itStyles[i].groupId != step) continue;
        StartTween(static_cast<int>(i));
        started = true;
    }
    if (self && !started) OnRevert();
}

namespace {

// Removes the target's tween of kind T at once and adds a fresh one.
template <class T>
T& replaceTween(platform::Node& target) {
    // Only the same kind is replaced, so a scale and a position tween can share a target.
    if (T* old = target.getComponentExact<T>()) {
        old->setEnabled(false);
        old->destroyNow();
    }
    return target.addComponent<T>();
}

}  // namespace

void iTweenGroup::StartTween(int index) {
    if (index < 0 || index >= static_cast<int>(itStyles.size())) return;
    TweenStyle& e = itStyles[static_cast<std::size_t>(index)];
    platform::Node* target = e.target.get();
    if (!target) return;
    tw::Tweener* tween = nullptr;
    switch (e.itClass) {
        case ITClass::Scale: {
            // Both ends zero means "grow from the present size": a scale of 2 gives 2 to 3. The
            // result is stored in the entry, so later runs reuse it instead of growing further.
            if (e.from == platform::Vec3{} && e.to == platform::Vec3{}) {
                e.from = target->localScale();
                e.to = e.from * 1.5f;
            }
            auto& t = replaceTween<tw::TweenScale>(*target);
            t.from = e.from;
            t.to = e.to;
            tween = &t;
            break;
        }
        case ITClass::Position: {
            auto& t = replaceTween<tw::TweenPosition>(*target);
            t.from = e.from;
            t.to = e.to;
            tween = &t;
            break;
        }
        case ITClass::Rotation: {
            auto& t = replaceTween<tw::TweenRotation>(*target);
            t.from = e.from;
            t.to = e.to;
            tween = &t;
            break;
        }
        case ITClass::Alpha: {
            auto& t = replaceTween<tw::TweenAlpha>(*target);
            t.from = e.from.x;
            t.to = e.to.x;
            tween = &t;
            break;
        }
        case ITClass::Color: {
            auto& t = replaceTween<tw::TweenColor>(*target);
            t.from = platform::Color{e.from.x, e.from.y, e.from.z, 1};
            t.to = platform::Color{e.to.x, e.to.y, e.to.z, 1};
            tween = &t;
            break;
        }
        default:
            return;
    }
    tween->delay = e.delay;
    tween->duration = e.duration;
    tween->method = e.method;
    tween->style = e.style;
    tween->steeperCurves = true;
    tween->ignoreTimeScale = true;
    tween->setOnFinish = true;
    if (e.callback) {
        // The default message has to reach the node holding this group, or its steps won't
        // advance.
        if (!eventReceiver) eventReceiver = node().ref();
        tween->eventReceiver = eventReceiver;
        tween->callWhenFinished = e.function.empty() ? std::string(NextFunctionName) : e.function;
    }
    // Playing comes last so the tween starts with its settings in place.
    tween->play(e.direction == ITDirection::Forward);
}

void iTweenGroup::OnRevert() {
    // Takes every tween off the targets, even ones this group didn't start. Despite the method's
    // name, no pose is restored here; ResetToBegin does that.
    for (const TweenStyle& e : itStyles)
        if (platform::Node* target = e.target.get())
            for (tw::Tweener* t : target->getComponents<tw::Tweener>()) t->destroyNow();
    groupIndex = 0;
    if (!startGroup) return;
    // A looping group restarts instead of reporting, so a sequence waiting for it doesn't move on.
    if (loop) {
        OnStart(true);
        return;
    }
    startGroup = false;
    if (platform::Node* r = Receiver.get()) platform::sendMessage(*r, functionName, platform::Arg(groupId));
}

void iTweenGroup::ResetToBegin() {
    if (itStyles.empty()) return;
    std::vector<std::size_t> order(itStyles.size());
    std::iota(order.begin(), order.end(), 0);
    // Later steps are undone first, so the earliest step's from is written last. For a target
    // scaled 1 to 2 in step 0 and 2 to 3 in step 1, it writes 2, then 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return itStyles[a].groupId > itStyles[b].groupId; });
    for (std::size_t i : order) StopTweenImmediate(itStyles[i], true);
}

void iTweenGroup::StopImmediate(bool isRevert, bool sendMsg) {
    for (std::size_t i = itStyles.size(); i-- > 0;) StopTweenImmediate(itStyles[i], isRevert);
    if (!sendMsg || functionName.empty()) return;
    if (platform::Node* r = Receiver.get()) platform::sendMessage(*r, functionName);
}

void iTweenGroup::StopTweenImmediate(const TweenStyle& e, bool isRevert) {
    platform::Node* target = e.target.get();
    if (!target) return;
    const platform::Vec3 v = isRevert ? e.from : e.to;
    switch (e.itClass) {
        case ITClass::Scale:
            target->setLocalScale(v);
            break;
        case ITClass::Position:
            target->setLocalPosition(v);
            break;
        case ITClass::Rotation:
            target->setLocalRotation(platform::Quat::fromEuler(v));
            break;
        case ITClass::Alpha:
            // A panel takes precedence; only without one is the alpha set on a widget.
            if (auto* panel = target->getComponent<platform::ui::Panel>()) panel->alpha = v.x;
            else if (auto* w = target->getComponentInChildren<platform::ui::Widget>()) w->setAlpha(v.x);
            break;
        case ITClass::Color: {
            const platform::Color c{v.x, v.y, v.z, 1};
            if (auto* w = target->getComponentInChildren<platform::ui::Widget>()) w->setColor(c);
            if (auto* r = target->getComponent<platform::world::Renderer3D>()) r->material().setColor(c);
            break;
        }
        default:
            break;
    }
}

// ---- sequence ----

void iTweenSequence::start() {
    if (isBeginSelf) OnStart();
}

bool iTweenSequence::startGroups(int id) {
    bool started = false;
    const platform::ComponentHandle self = ref();
    for (std::size_t i = 0; i < groups.size() && self; ++i) {
        iTweenGroup* g = groups[i].get();
        if (!g || g->groupId != id) continue;
        // Points the group's final report at this sequence, replacing any receiver set before.
        g->Receiver = node().ref();
        g->functionName = iTweenGroup::NextFunctionName;
        started = true;
        g->OnStart(true);
    }
    return started;
}

void iTweenSequence::OnStart() {
    if (groups.empty()) return;
    currentGroupId = 0;
    groupIdList.clear();
    // Counts the groups per id, which tells OnNext how many reports to wait for.
    for (const auto& g : groups)
        if (g) ++groupIdList[g->groupId];
    isSend = false;
    callbackSeq = 0;
    startGroups(0);
}

void iTweenSequence::OnNext(int groudId) {
    const auto count = groupIdList.find(groudId);
    if (count == groupIdList.end()) return;
    ++callbackSeq;
    // With two groups under id 0, the first report stops here and the second starts id 1. isSend
    // then limits the closing message to one per OnStart.
    if (callbackSeq < count->second) return;
    callbackSeq = 0;
    currentGroupId = groudId + 1;
    if (startGroups(groudId + 1) || isSend || functionName.empty()) return;
    if (platform::Node* r = eventReceiver.get()) {
        isSend = true;
        platform::sendMessage(*r, functionName);
    }
}

// Runs from the node up to its root, each name followed by an arrow: "child<-parent<-".
std::string iTweenSequence::getTransformPath(const platform::Node* t) {
    std::string path;
    for (; t; t = t->parent()) path += t->name() + "<-";
    return path;
}

// ---- auto start ----

iTweenGroup* ActiveTweenGroup::group() {
    if (iTweenGroup* g = tg.get()) return g;
    return node().getComponent<iTweenGroup>();
}

void ActiveTweenGroup::OnStart() {
    iTweenGroup* g = group();
    if (!g) return;
    g->Receiver = eventReceiver;
    g->functionName = functionName;
    g->OnStart(true);
}

void ActiveTweenGroup::OnStop() {
    if (iTweenGroup* g = group()) g->OnStop(true);
}

void ActiveTweenGroup::start() {
    if (duration == 0) {
        OnStart();
        return;
    }
    // Must be set before the routine starts, since repeat tests it first. OnStart runs at once,
    // then again after each wait of duration seconds.
    IsLoopInvoke = true;
    OnStart();
    startRoutine(repeat());
}

platform::Routine ActiveTweenGroup::repeat() {
    while (IsLoopInvoke) {
        co_await platform::wait::seconds(duration);
        OnStart();
    }
}

}  // namespace com::varn::manager
