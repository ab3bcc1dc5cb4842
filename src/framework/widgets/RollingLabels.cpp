/*
 * Steps, rolls and blinks labels when their values change. LabelTickUpdater turns a new value into
 * a run of texts for the LabelTick or LabelStopwatch on the label's node, or writes it straight to
 * the label. Both players handle one run at a time and queue runs that arrive meanwhile. LabelTick
 * goes through grow, slide and shrink, adding a phase's tween entries before it hands on to
 * iTweenGroup, and during the slide the label lives under a temporary clipping node. Blinking is
 * separate: an element creates a TickShineRoot beside itself, which switches the element's node
 * off and on.
 */
#include "framework/widgets/RollingLabels.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/lang/Text.h"
#include "platform/tween/Tweens.h"

namespace com::varn::manager {
namespace {

// The whole text must be a number: "12a", " 12", "+12" and an empty text all give nullopt, because
// from_chars skips no blanks, takes no plus sign and the end pointer is checked.
std::optional<long long> parseInt(const std::string& text) {
    long long v = 0;
    const auto* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, v);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return v;
}

// Also reads the exponent form that numberText can write. It accepts "inf" and "nan" too, so
// callers must check that the result is finite before turning it into an integer.
std::optional<double> parseFloat(const std::string& text) {
    double v = 0;
    const auto* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, v);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return v;
}

// Shortest general decimal form.
std::string numberText(double v) {
    // Narrowing to float first keeps the text short: 0.1f gives "0.1", where the same value
    // printed as a double would show a long tail of digits.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::general);
    return std::string(buf, res.ptr);
}

// The run from old to value in at most `max` texts: old, old + step, ...,
// then value; empty when they are less than one apart.
std::vector<std::string> intRun(long long old, long long value, long long d, int max) {
    // d is the distance between the two values, so small changes get fewer texts than max.
    const long long n = std::min<long long>(max, d);
    if (n < 1) return {};
    // Integer division drops the remainder, and the last jump makes up for it. From 0 to 50 with
    // max 20, n is 20 and step is 2, giving 0, 2, ... 36 and then 50. A falling run has a negative
    // step: 50 to 47 gives 50, 49, 47.
    const long long step = (value - old) / n;
    std::vector<std::string> run;
    for (long long i = 0; i + 1 < n; ++i) run.push_back(std::to_string(old + step * i));
    run.push_back(std::to_string(value));
    return run;
}

}  // namespace

// ---- LabelStopwatch -----------------------------------------------------------------------

void LabelStopwatch::setTexts(std::vector<std::string> run) {
    // A run that arrives during playback waits its turn; showOne() takes it up when the current
    // texts are used up.
    if (m_isPlaying) {
        cachedTexts.push_back(std::move(run));
        return;
    }
    index = 0;
    texts = std::move(run);
    m_isPlaying = true;
    IsLoopInvoke = true;
    // The first text appears without waiting. With an empty run showOne() ends the playback at
    // once and clears IsLoopInvoke, which is why the flag is tested again before the loop starts.
    showOne();
    if (IsLoopInvoke) startRoutine(loop());
}

platform::Routine LabelStopwatch::loop() {
    while (IsLoopInvoke) {
        co_await platform::wait::seconds(ts_duration);
        // The flag may have been cleared during the wait, and then no further text may be shown.
        if (!IsLoopInvoke) break;
        showOne();
    }
}

// One tick of the playback. Taking up a queued run or finishing uses a tick of its own, so the
// last text of a run stays for a full interval. With ts_duration 0.08, the run "5", "6" shows "5"
// at once, "6" after 0.08 s and finishes after about 0.16 s.
void LabelStopwatch::showOne() {
    if (index < texts.size()) {
        if (label) label->setText(texts[index]);
        ++index;
    } else if (!cachedTexts.empty()) {
        index = 0;
        texts = std::move(cachedTexts.front());
        cachedTexts.pop_front();
    } else {
        m_isPlaying = false;
        IsLoopInvoke = false;
        finish();
        cachedTexts.clear();
    }
}

// Tells the receiver that the playback is over, passing this component; without a receiver or a
// function name nothing is sent.
void LabelStopwatch::finish() {
    if (MParntEvent && !FunctionName.empty()) MParntEvent->sendMessage(FunctionName, this);
}

void LabelStopwatch::setNumberTextByData(int value) {
    if (!label) return;
    const std::string shown = std::to_string(value);
    // The first value after the flag is set appears without stepping, so a freshly opened screen
    // does not count up from its template text. This path, the empty label and the unreadable
    // label do not call finish().
    if (isSkipOnce) {
        isSkipOnce = false;
        label->setText(shown);
        return;
    }
    if (label->text.empty()) {
        label->setText(shown);
        return;
    }
    const auto old = parseInt(label->text);
    if (!old) {
        platform::Log::error("LabelStopwatch: not a number: " + label->text);
        label->setText(shown);
        return;
    }
    // The absolute distance lets this label step downwards as well, unlike LabelTickUpdater, which
    // shows a lower number directly.
    const long long d = std::llabs(value - *old);
    if (d < 1) {
        label->setText(shown);
        // An unchanged number has nothing to play, but the receiver still gets its end message.
        finish();
        return;
    }
    setTexts(intRun(*old, value, d, max));
}

// ---- LabelTick ----------------------------------------------------------------------------

void LabelTick::setTexts(std::vector<std::string> run) {
    if (m_isPlaying) {
        cachedTexts.push_back(std::move(run));
        return;
    }
    play(std::move(run));
}

void LabelTick::play(std::vector<std::string> run) {
    // Without a label there is nothing to roll; staying "playing" would queue every later roll.
    if (!label || run.empty()) return;
    texts = std::move(run);
    index = 0;
    begin();
}

void LabelTick::setup() {
    if (!label || texts.empty() || m_isPlaying) return;
    begin();
}

// Starts the grow phase. m_state is 0 while growing, 1 while sliding and 2 while shrinking, and
// OnNext() relies on it to choose the following phase.
void LabelTick::begin() {
    m_state = 0;
    m_isPlaying = true;
    // Every roll uses the same four entries (grow, two slides, shrink).
    itStyles.clear();
    // When both scales are left at their default, the label's present scale is taken, with 1.5
    // times that as the peak: 30 grows to 45. The values stay in the fields, so later rolls use
    // the same pair.
    if (ts_from == platform::Vec3{} && ts_to == platform::Vec3{}) {
        ts_from = label->node().localScale();
        ts_to = ts_from * 1.5f;
    }
    Put(0, &label->node(), ITDirection::Forward, ITClass::Scale, 0, 0, ts_delay, ts_duration, ts_from, ts_to, "",
        true);
    OnStart(true);
}

// Runs when a phase is done. The entries of the next phase must be in place before
// iTweenGroup::OnNext() is called, since the slide depends on the label as it stands after growing
// and cannot be prepared earlier.
void LabelTick::OnNext() {
    switch (m_state) {
        case 0:
            buildSlide();
            iTweenGroup::OnNext();
            break;
        case 1:
            // The shrink is the grow entry played backwards, from ts_to to ts_from.
            m_state = 2;
            if (label)
                Put(2, &label->node(), ITDirection::Backward, ITClass::Scale, 0, 0, ts_delay, ts_duration, ts_from,
                    ts_to, "", true);
            iTweenGroup::OnNext();
            break;
        default:
            iTweenGroup::OnNext();
            break;
    }
}

void LabelTick::buildSlide() {
    if (!label) return;
    platform::Node& ln = label->node();
    // Parent and position are remembered because the label moves under the clip node; endSlide()
    // puts both back.
    mParent = ln.parent();
    mPosition = ln.localPosition();
    const platform::Vec3 s = ln.localScale();
    platform::Node& clip = mParent ? mParent->createChild("Panel - Clip") : node().scene().createRoot("Panel - Clip");
    clip.setLayer(ln.layer());
    clip.setLocalPosition(ln.localPosition());
    clip.setLocalRotation(ln.localRotation());
    clip.setLocalScale({1, 1, 1});
    m_clip = &clip;
    auto& panel = clip.addComponent<platform::ui::Panel>();
    panel.clipping = clipType;
    // A missing, short or all-zero clipRang means that the window is fitted to the text. The
    // label's scale serves as its character size, so a scale of 45 and 4 characters give a window
    // 180 wide and 45 high.
    const bool fit = clipRang.size() < 4 || (clipRang[0] == 0 && clipRang[1] == 0 && clipRang[2] == 0 && clipRang[3] == 0);
    if (fit)
        panel.setClipRange({0, 0, s.x * static_cast<float>(platform::lang::utf8Length(label->text)), s.y});
    else
        panel.setClipRange({clipRang[0], clipRang[1], clipRang[2], clipRang[3]});
    m_panelClip = &panel;
    ln.setParent(&clip, false);
    // The clip node already stands at the label's old position, so the label goes to its centre.
    ln.setLocalPosition({});

    platform::Node& next = clip.createChild("Label - temp");
    next.setLayer(ln.layer());
    next.setLocalScale(s);
    // The incoming label waits one line height below, outside a fitted window. Both labels then
    // travel up by s.y, so the new text arrives in the centre as the old one leaves.
    next.setLocalPosition({0, -s.y, 0});
    next.setLocalRotation(ln.localRotation());
    auto& nl = next.addComponent<platform::ui::Label>();
    nl.copyFontFrom(*label);
    nl.lineWidth = label->lineWidth;
    nl.pivot = label->pivot;
    nl.setColor(label->color);
    nl.setText(index < texts.size() ? texts[index] : std::string());
    m_labelNext = &nl;

    node().broadcastMessage("CheckParent");
    ln.setActive(false);
    ln.setActive(true);

    m_state = 1;
    // Both run once; with several texts each cycle restarts the pair (OnNextPositionAnimation).
    Put(1, &ln, ITDirection::Forward, ITClass::Position, 0, 0, tp_delay, tp_duration, {}, {0, s.y, 0},
        "OnNextPositionAnimation", true);
    Put(1, &next, ITDirection::Forward, ITClass::Position, 0, 0, tp_delay, tp_duration, {0, -s.y, 0}, {}, "",
        false);
}

// Ends one slide cycle. The label takes over the text that has just arrived and the second label
// gets the following one. With "A", "B" and a label showing "O", the cycles are O to A and A to B;
// then index + 1 is 2 and the slide closes.
void LabelTick::OnNextPositionAnimation() {
    if (index + 1 < texts.size()) {
        if (label) label->setText(texts[index]);
        ++index;
        if (m_labelNext) m_labelNext->setText(texts[index]);
        // The next cycle slides that pair.
        for (std::size_t i = 0; i < itStyles.size(); ++i)
            if (itStyles[i].groupId == 1) StartTween(static_cast<int>(i));
        return;
    }
    endSlide();
    OnNext();
}

void LabelTick::endSlide() {
    if (!label) return;
    platform::Node& ln = label->node();
    // The real label still holds the text that slid out, so it gets the final one before the
    // second label disappears.
    label->setText(Text());
    // The label must leave the clip node before that node is destroyed, or it would go with it.
    ln.setParent(mParent.get(), false);
    if (platform::Node* clip = m_clip.get()) {
        clip->setActive(false);
        clip->destroy();
    }
    m_clip = nullptr;
    m_panelClip = nullptr;
    m_labelNext = nullptr;
    ln.sendMessage("CheckParent");
    // A position tween left on the label could move it again after its place is restored, so it is
    // removed first.
    if (auto* t = ln.getComponentExact<platform::tween::TweenPosition>()) t->destroyNow();
    ln.setLocalPosition(mPosition);
}

// Ends the whole roll. The playing flag is cleared before a queued run starts, because play() sets
// it again through begin().
void LabelTick::OnRevert() {
    if (label)
        if (auto* t = label->node().getComponentExact<platform::tween::TweenScale>()) t->destroyNow();
    iTweenGroup::OnRevert();
    m_isPlaying = false;
    if (!cachedTexts.empty()) {
        auto run = std::move(cachedTexts.front());
        cachedTexts.pop_front();
        play(std::move(run));
    }
}

// ---- LabelTickUpdater ---------------------------------------------------------------------

platform::ui::Label* LabelTickUpdater::targetLabel() {
    if (!target) target = node().getComponent<platform::ui::Label>();
    return target.get();
}

// A plain text rolls as a run of one when the label has a LabelTick, and is simply written when it
// has none.
void LabelTickUpdater::setText(const std::string& value) {
    platform::ui::Label* l = targetLabel();
    if (!l) return;
    if (isSkipOnce) {
        isSkipOnce = false;
        l->setText(value);
        return;
    }
    if (auto* tick = l->node().getComponent<LabelTick>())
        tick->setTexts({value});
    else
        l->setText(value);
}

void LabelTickUpdater::setTexts(std::vector<std::string> run) {
    platform::ui::Label* l = targetLabel();
    if (!l) return;
    if (auto* tick = l->node().getComponent<LabelTick>()) tick->setTexts(std::move(run));
}

// Returns true when the value has been written and no roll is needed. Either reason uses up the
// skip flag.
bool LabelTickUpdater::showsDirectly(platform::ui::Label& l, const std::string& shown) {
    if (!isSkipOnce && !l.text.empty()) return false;
    isSkipOnce = false;
    l.setText(shown);
    return true;
}

void LabelTickUpdater::setNumberText(float value) {
    platform::ui::Label* l = targetLabel();
    if (!l) return;
    const std::string shown = numberText(value);
    if (showsDirectly(*l, shown)) return;
    const auto old = parseFloat(l->text);
    auto* tick = l->node().getComponent<LabelTick>();
    if (!old || !tick) {
        platform::Log::error("LabelTickUpdater: cannot roll \"" + l->text + "\" to " + shown);
        l->setText(shown);
        return;
    }
    const double diff = static_cast<double>(value) - *old;
    // The fraction is cut off, so a rise of less than one and any fall are written directly. A
    // difference that is not finite counts as 0, as converting it to an integer would be
    // undefined.
    const long long d = std::isfinite(diff) ? static_cast<long long>(diff) : 0;
    if (d < 1) {
        l->setText(shown);
        return;
    }
    const long long n = std::min<long long>(max, d);
    // Steps keep their fraction here. From 1 to 5.5 with max 20, d and n are 4 and step is 1.125,
    // giving 1, 2.125, 3.25 and then 5.5.
    const double step = diff / static_cast<double>(n);
    std::vector<std::string> run;
    for (long long i = 0; i + 1 < n; ++i) run.push_back(numberText(*old + step * static_cast<double>(i)));
    run.push_back(shown);
    tick->setTexts(std::move(run));
}

// Whole numbers go to the LabelStopwatch on the label's node, not to the LabelTick that
// setNumberText() uses.
void LabelTickUpdater::setNumberTextByData(int value) {
    platform::ui::Label* l = target.get();
    if (!l) return;
    const std::string shown = std::to_string(value);
    if (showsDirectly(*l, shown)) return;
    const auto old = parseInt(l->text);
    auto* watch = l->node().getComponent<LabelStopwatch>();
    if (!old || !watch) {
        platform::Log::error("LabelTickUpdater: cannot step \"" + l->text + "\" to " + shown);
        l->setText(shown);
        return;
    }
    const long long d = value - *old;
    if (d < 1) {
        l->setText(shown);
        return;
    }
    watch->setTexts(intRun(*old, value, d, max));
}

// ---- blink --------------------------------------------------------------------------------

void LabelUpdateShine::start() {
    if (!eventReceiver) eventReceiver = &node();
    if (!labelTarget) return;
    labelTarget->notifyReceiver = eventReceiver;
    labelTarget->notifyFunction = functionName;
}

void TickShineElement::start() {
    if (!target) target = &node();
    // The widget must be found before OnStart(), because TickShineLabelElement reads its colour
    // from it there.
    widget = target->getComponent<platform::ui::Widget>();
    OnStart();
}

// The skip flag holds back one blink for the first update; a direct OnShine() message ignores it.
void TickShineElement::OnWidgetUpdate(platform::ui::Widget*) {
    if (isSkipOnce) {
        isSkipOnce = false;
        return;
    }
    OnShine();
}

void TickShineElement::OnShine() {
    platform::Node* parent = node().parent();
    if (!parent) return;
    OnUpdate();
    // The timer sits on a sibling because the element's own node is switched off during the blink
    // and could not drive its own return. A node without a parent therefore does not blink.
    platform::Node& rootNode = parent->createChild("__TSR");
    auto& r = rootNode.addComponent<TickShineRoot>();
    r.MaxTick = maxTick;
    r.Duration = duration;
    r.Element = this;
}

// Leaves the node switched on whatever the last flip did.
void TickShineElement::OnEnd() { node().setActive(true); }

void TickShineLabelElement::OnStart() {
    auto* l = dynamic_cast<platform::ui::Label*>(widget.get());
    if (!l) return;
    if (!label) label = l;
    // This is the colour that OnEnd() restores, so it is read once at the start, before a blink
    // can replace it.
    cachedColor = l->color;
}

void TickShineLabelElement::OnUpdate() {
    if (label) label->setColor(shineColor);
}

void TickShineLabelElement::OnEnd() {
    TickShineElement::OnEnd();
    if (label) label->setColor(cachedColor);
}

// Flips the element at most once per Duration, off on even ticks and on on odd ones. The count is
// compared before it is raised, so MaxTick 8 gives nine flips, ticks 0 to 8; the last one switches
// the node off and OnEnd() turns it back on at once.
void TickShineRoot::update() {
    TickShineElement* e = Element.get();
    if (!e) return;
    const float now = static_cast<float>(clock().time());
    if (now <= time + Duration) return;
    time = now;
    e->node().setActive(tick % 2 == 1);
    const int old = tick++;
    if (old >= MaxTick) {
        e->OnEnd();
        node().destroy();
    }
}

}  // namespace com::varn::manager
