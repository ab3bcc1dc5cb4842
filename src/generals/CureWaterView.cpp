/*
 * Runs the timed study screen from the server's last answer plus a local countdown. Each answer
 * resets the time and experience counters in draw, and OnUpdate then moves them once per tick
 * until the next answer. The ticker is registered while the screen is enabled and released when it
 * is disabled. Both draw and OnUpdate use showRunning to tell whether the study is over, so the
 * counters must be set before it is called.
 */
#include "generals/CureWaterView.h"

#include <algorithm>

#include "data/tables/ConstDict.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "net/RequestFactory.h"
#include "platform/lang/Text.h"
#include "protocol/generals/Culture.h"
#include "protocol/rules/generals/RosterRules.h"

namespace com::varn::generals {

namespace {

using com::oru::data::constFormat;


constexpr std::int32_t kMinute = 60;

}  // namespace

// No gain means the cap is never reached, so the result is an empty string rather than a text with
// an empty time.
std::string CureWaterViewScript::timeToFull(const messages::CureWaterResponse& r) {
    if (r.Efficiency() <= 0) return {};
    // At the cap no time is left: the text shows with an empty time.
    const auto minutes = protocol::rules::generals::studyMinutesToCap(r);
    return constFormat(kTimeToFullTextId, {minutes ? protocol::rules::generals::studyDurationText(*minutes) : ""});
}

// Asks for the state with operation 0 and draws at once, so the labels are blank instead of
// showing template text until the answer comes.
void CureWaterViewScript::_OnStart() {
    send(0);
    draw();
}

void CureWaterViewScript::send(std::uint8_t type) { com::varn::io::RequestFactory::SendCureWaterReqeust(type); }

// The ticker follows every showing, so a screen shown again from memory counts on.
void CureWaterViewScript::_OnEable() {
    SceneViewer::_OnEable();
    tick(true);
}

void CureWaterViewScript::_OnDisable() {
    SceneViewer::_OnDisable();
    tick(false);
}

void CureWaterViewScript::tick(bool on) {
    // Keeps registration balanced: a repeated enable or disable changes nothing.
    if (on == m_ticking) return;
    if (on) {
        auto* sm = com::varn::manager::SceneManager::Instance();
        auto* ticker = sm ? sm->SecondUpdater() : nullptr;
        // Leaves m_ticking false, so the next enable tries again.
        if (!ticker) return;
        // The ticker is remembered so that the screen leaves the same one it joined, and skips
        // that step if it is gone by then.
        m_ticker = ticker;
        ticker->Regist(this);
    } else if (auto* ticker = m_ticker.get()) {
        ticker->Unregist(this);
    }
    m_ticking = on;
}

void CureWaterViewScript::setLabel(std::size_t index, const std::string& value) {
    platform::ui::Label* label = index < labels.size() ? labels[index].get() : nullptr;
    if (!label) return;
    label->markup = false;
    label->setText(value);
}

void CureWaterViewScript::setResponse(ResponsePtr value) {
    response = std::move(value);
    draw();
}

void CureWaterViewScript::draw() {
    using com::varn::manager::Utils;
    if (!response) {
        for (std::size_t i = 0; i < kLabelCount; ++i) setLabel(i, "");
        showRunning();
        return;
    }
    const auto& r = *response;
    setLabel(Studies, constFormat(kStudiesTextId, {std::to_string(r.Times()), std::to_string(r.MaxTimes())}));
    setLabel(Efficiency, std::to_string(r.Efficiency()));
    setLabel(SpeedExp, std::to_string(r.SpeedExp()));
    setLabel(Price, constFormat(kPriceTextId, {std::to_string(r.NeedGold())}));
    // The countdown starts again from the server's value, which discards any drift of the local
    // count.
    m_surplusTime = r.SurplusTime();
    setLabel(TimeLeft, Utils::GetDurationTimeString(m_surplusTime));
    // Once no study is left the button stays hidden while the screen lives.
    if (r.Times() < r.MaxTimes())
        setLabel(StudiesLeft, constFormat(kStudiesLeftTextId, {std::to_string(r.MaxTimes() - r.Times())}));
    else if (platform::Node* all = btnAll.get())
        all->setActive(false);
    m_exp = r.Exp();
    setLabel(Exp, std::to_string(m_exp));
    setLabel(TimeToFull, timeToFull(r));
    showRunning();
}

void CureWaterViewScript::showRunning() {
    // Full experience is tested first, so it is the reason shown when the time has run out as
    // well. Without a response there is no reason and the label stays hidden.
    const char* over = nullptr;
    if (response && response->Exp() >= response->MaxExp()) over = kExpFull;
    else if (response && m_surplusTime < 1) over = kTimeUsedUp;
    if (platform::ui::Label* label = labelOver.get()) {
        label->setText(over ? over : "");
        label->node().setActive(over != nullptr);
    }
    // Nothing is left to finish at once in a study that is over; the press that ended it must
    // not unlock the button afterwards.
    if (auto* button = btnAll ? btnAll->getComponent<com::varn::manager::UIButtonEventScript>() : nullptr) {
        if (over) button->cancelInvoke("unlock");
        button->setEnable(over == nullptr);
        button->setState(over == nullptr);
    }
}

// The key is sent as the operation itself, so it has to fit in 0 to 255.
void CureWaterViewScript::OnButton(int key) {
    send(static_cast<std::uint8_t>(key));
}

void CureWaterViewScript::OnUpdate() {
    // A finished study no longer counts, which also keeps the time from going below 0.
    if (!response || response->Exp() >= response->MaxExp() || m_surplusTime < 1) return;
    --m_surplusTime;
    setLabel(TimeLeft, com::varn::manager::Utils::GetDurationTimeString(m_surplusTime));
    // Run only on the tick that reaches 0, to show the reason and grey the button.
    if (m_surplusTime < 1) showRunning();
    // Minutes are counted on the time left, not from the last answer: with 125 seconds left the
    // first gain comes after 5 ticks, at 120, and the last at 0.
    if (m_surplusTime % kMinute == 0) {
        // The sum is made in 64 bits and held at INT32_MAX, so a large gain cannot overflow the
        // counter.
        m_exp = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{m_exp} + response->Efficiency(), INT32_MAX));
        setLabel(Exp, std::to_string(m_exp));
    }
}

}  // namespace com::varn::generals
