/*
 * Shows how far the attack on each fort has come and sends the player's attack orders. While the
 * view is enabled, a repeating timer asks the server for activity data; a map handed to
 * setMapResponse replaces the held one and redraws the bars. Taps and the attack button both pass
 * a throttle and end in ClickFight, which sends the request and restarts the throttle. The chosen
 * fort lives in the shared request settings, not in the view, so it outlasts the screen.
 */
#include "country/CountryDungeon.h"

#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "platform/ui/UIRoot.h"
#include "net/RequestFactory.h"
#include "platform/core/App.h"
#include "protocol/pvp/CountryDungeon.h"
#include "protocol/rules/pvp/CountryDungeonRules.h"
#include "startup/ClientApp.h"

namespace com::varn::country {

namespace {

using com::varn::data::cache::GameCache;
using com::varn::io::RequestFactory;
using com::varn::manager::SceneManager;

constexpr std::uint8_t kAttack = 0;
constexpr std::uint8_t kLockStyle = 8;

// Without an app the time is 0, so time differences stay at 0 as well.
double now() {
    platform::App* app = com::oru::core::clientApp();
    return app ? app->clock().time() : 0;
}

}  // namespace

// ---- the chosen fort ----

void CountryPostion::SetPostion(int coordinate) {
    setIndex(coordinate / 10);
    setLine(coordinate % 10);
}
void CountryPostion::Reset() { SetPostion(0); }
std::int32_t CountryPostion::Index() { return RequestFactory::settings().CountryPositionIndex; }
void CountryPostion::setIndex(std::int32_t value) { RequestFactory::settings().CountryPositionIndex = value; }
std::int32_t CountryPostion::Line() { return RequestFactory::settings().CountryPositionLine; }
void CountryPostion::setLine(std::int32_t value) { RequestFactory::settings().CountryPositionLine = value; }

// ---- the map ----

void CountryDungeonView::_OnStart() {
    if (auto* camera = UICam()) camera->orthographicSize = kCameraSize;
    for (const auto& fort : tranCitys)
        if (platform::Node* n = fort.get())
            if (auto* button = n->getComponentInChildren<com::varn::manager::UIButtonEventScript>(true))
                button->setEnabled(true);
    // A cached map fills the bars at once instead of leaving them until the first poll is
    // answered.
    if (const auto& cached = GameCache::NationMap()) {
        m_map = cached;
        UpdateAttackProgress();
    }
}

void CountryDungeonView::_OnEable() {
    SceneViewer::_OnEable();
    UpdateAttackProgress();
    // Cancelling first keeps a repeated enable from leaving two timers running.
    cancelInvoke("poll");
    invokeRepeating("poll", kFirstPoll, kPollPeriod, [this] { poll(); });
}

void CountryDungeonView::_OnDisable() {
    cancelInvoke("poll");
    SceneViewer::_OnDisable();
}

void CountryDungeonView::poll() { RequestFactory::SendActivityRequest(kActivity); }

void CountryDungeonView::setMapResponse(std::shared_ptr<messages::NationMapResponse> value) {
    m_map = std::move(value);
    UpdateAttackProgress();
}

void CountryDungeonView::UpdateAttackProgress() {
    if (!m_map) return;
    // A bar number outside the lists is dropped by the bounds tests in GetPercent; a negative one
    // turns into a huge index and is dropped too.
    for (const auto& fort : ::protocol::rules::pvp::fortProgress(*m_map))
        GetPercent(static_cast<std::size_t>(fort.bar), fort.percent);
}

void CountryDungeonView::GetPercent(std::size_t index, std::int32_t percent) {
    if (index < progressText.size())
        if (auto* text = progressText[index].get()) text->setText(std::to_string(percent) + "%");
    // The fill runs from 0 to 1, so 45 percent becomes 0.45.
    if (index < progress.size())
        if (auto* bar = progress[index].get()) bar->setFillAmount(static_cast<float>(percent) * 0.01f);
}

// The negative start value lets the first attack through at once. With an interval of 1, an attack
// sent at 10.0 blocks one at 10.6 and allows one at 11.0.
bool CountryDungeonView::throttleAllows() const { return clickTime < 0 || now() - clickTime >= clickInterval; }

void CountryDungeonView::restartThrottle() { clickTime = now(); }

void CountryDungeonView::OnClick(int coordinate) {
    CountryPostion::SetPostion(coordinate);
    if (!throttleAllows()) return;
    ClickFight(kAttack, kActivity, CountryPostion::Index(), CountryPostion::Line());
}

void CountryDungeonView::OnStartFight() {
    if (!throttleAllows()) return;
    // Clears the fort left by an earlier tap, so the shared settings agree with the zeros sent
    // below.
    CountryPostion::Reset();
    ClickFight(kAttack, kActivity, 0, 0);
}

void CountryDungeonView::ClickFight(std::uint8_t type, std::uint8_t activityId, std::int32_t pos, std::int32_t line) {
    // The throttle is tested by the callers, not here; a new caller has to ask throttleAllows
    // itself.
    RequestFactory::SendCountryDuplicateRequest(type, activityId, pos, line);
    restartThrottle();
}

void CountryDungeonView::OnBack() {
    SceneViewer::OnBack();
    if (auto* sm = SceneManager::Instance()) sm->AddLockScene(sm->ConquerSceneId(), kLockStyle);
}

}  // namespace com::varn::country
