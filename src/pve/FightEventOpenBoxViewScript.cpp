/*
 * Lets one box be opened, by a press or by the countdown, and sends the dice that go with it.
 * setModeResponse() starts the one-second tick and the animation, which OnEndBoxAnim() restarts
 * each time it ends. Press and countdown both arrive in OnFunction(), where m_isOpen admits a
 * single opening and the tick and animation are shut down. The screen then waits for EndViewTips()
 * to close it.
 */
#include "pve/FightEventOpenBoxViewScript.h"

#include "framework/Utils.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "protocol/pve/Dungeon.h"
#include "pve/DungeonEvent.h"

namespace com::varn::pve {

namespace {
constexpr const char* kTick = "UpdateTime";
constexpr const char* kClose = "delayClose";
constexpr double kCloseDelay = 0.5;
constexpr int kBoxes = 3;
}  // namespace

void FightEventOpenBoxViewScript::setModeResponse(
    std::shared_ptr<com::varn::messages::DungeonGeneralModelResponse> value) {
    modeResponse = std::move(value);
    if (labelTime) labelTime->setText(std::to_string(kCountdown));
    // Without this, a second response would leave two ticks running and the countdown would go
    // twice as fast.
    cancelInvoke(kTick);
    invokeRepeating(kTick, 1, 1, [this] { updateTime(); });
    m_diceNum = diceIconCount();
    if (boxAnimation) {
        // The name must match the one registered in the message table, or the animation plays once
        // and isn't restarted.
        boxAnimation->eventReceiver = &node();
        boxAnimation->functionName = "OnEndBoxAnim";
        boxAnimation->OnStart(true);
    }
}

void FightEventOpenBoxViewScript::updateTime() {
    if (!m_updateTimeFlag) return;
    m_time = std::max(0, m_time - 1);
    if (labelTime) labelTime->setText(std::to_string(m_time));
    if (m_time > 0) return;
    cancelInvoke(kTick);
    OnFunction(manager::Utils::GetRand(1, kBoxes));
}

void FightEventOpenBoxViewScript::OnEndBoxAnim() {
    if (m_isPlayBoxAnim && boxAnimation) boxAnimation->OnStart(true);
}

void FightEventOpenBoxViewScript::markChosen() {
    for (std::size_t i = 0; i < spriteBoxes.size(); ++i) {
        auto& box = spriteBoxes[i];
        if (!box || !box->node().parent()) continue;
        const bool chosen = static_cast<int>(i) == m_cacheIdx;
        box->node().parent()->setLocalScale(chosen ? platform::Vec3{1.5f, 1.5f, 1} : platform::Vec3{1, 1, 1});
    }
}

void FightEventOpenBoxViewScript::OnFunction(int keyEvent) {
    if (m_isOpen || keyEvent < 1 || keyEvent > kBoxes) return;
    // Cleared before OnStop(), so that an end message arriving from here on can't start the
    // animation again.
    m_isPlayBoxAnim = false;
    m_updateTimeFlag = false;
    m_isOpen = true;
    cancelInvoke(kTick);
    if (boxAnimation) {
        boxAnimation->OnStop(true);
        boxAnimation->ResetToBegin();
    }
    m_cacheIdx = keyEvent - 1;
    if (static_cast<std::size_t>(m_cacheIdx) < spriteBoxes.size() && spriteBoxes[m_cacheIdx])
        spriteBoxes[m_cacheIdx]->setSpriteName(kOpenedBox);
    markChosen();
    // The idle animation's last step may still write the scales this frame.
    startRoutine([](FightEventOpenBoxViewScript* self) -> platform::Routine {
        // self is a parameter and not a capture: a coroutine copies its parameters into its own
        // frame, while captures would live in the lambda, a temporary already gone after the wait.
        co_await platform::wait::endOfFrame();
        self->markChosen();
    }(this));

    // The dice don't depend on which box was opened. Their range comes from setModeResponse(),
    // which therefore has to run first.
    const auto a = static_cast<std::uint8_t>(manager::Utils::GetRand(1, m_diceNum));
    const auto b = static_cast<std::uint8_t>(manager::Utils::GetRand(1, m_diceNum));
    const auto c = static_cast<std::uint8_t>(manager::Utils::GetRand(1, m_diceNum));
    sendDungeonEvent(modeResponse ? modeResponse->General_id() : 0, DungeonEventKind::Dice, a, b, c);
}

void FightEventOpenBoxViewScript::EndViewTips() {
    invoke(kClose, kCloseDelay, [this] {
        OnBack();
        openDungeonPoint();
    });
}

void FightEventOpenBoxViewScript::_OnDestroy() {
    cancelInvoke();
    SceneViewer::_OnDestroy();
}

}  // namespace com::varn::pve
