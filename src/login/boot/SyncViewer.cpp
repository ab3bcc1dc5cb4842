/*
 * Runs the start-up sync from the update screen and displays its progress. doStart fills the
 * labels and leads to StartSync, on iOS and macOS by way of the review probe. StartSync hooks the
 * controller's callbacks and starts it; after that update polls the progress while the callbacks
 * report an application update or the end. m_isPause gates the polling: it is true until StartSync
 * and again while an application update awaits an answer.
 */
#include "login/boot/SyncViewer.h"

#include "data/cache/GameCache.h"
#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "startup/sdk/KWGameSdkPlugin.h"
#include "startup/sdk/SDKInfo.h"
#include "startup/sync/URLSelector.h"

#include <cmath>
#include <cstdio>

using com::oru::manager::VersionController;
using com::varn::data::cache::GameCache;

std::string SyncViewer::ProgressText(const std::string& message, float value) {
    char percent[32];
    // The value is a fraction, shown with two decimals between colour marks: "Load" and 0.5 give
    // "Load[ff0000](50.00%)[-]".
    std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(value) * 100.0);
    return message + "[ff0000](" + percent + "%)[-]";
}

void SyncViewer::_OnStart() {
    SceneViewer::_OnStart();
    doStart();
}

void SyncViewer::doStart() {
    auto& sdk = com::oru::data::SDKInfo::instance();
    if (labelVersion) {
        std::string version = "V";
        version += sdk.ClientVersion();
        labelVersion->setText(version);
    }
    platform::App* app = scene().app();
    // Without an app the screen counts as desktop and goes straight to StartSync.
    const platform::PlatformKind kind = app ? app->platform() : platform::PlatformKind::Desktop;
    if (labelSoftwareVersion) {
        // iOS gets no software version text. A missing or empty text hides the label's node
        // instead of leaving it blank.
        const auto text = kind == platform::PlatformKind::IOS ? std::nullopt
                                                                : com::varn::manager::Utils::GetSoftwareVersion(sdk.Publisher());
        if (text && !text->empty()) labelSoftwareVersion->setText(*text);
        labelSoftwareVersion->node().setActive(text && !text->empty());
    }
    if (progressRoot) progressRoot->setActive(true);
    if (sliderTotal) sliderTotal->setValue(0);
    if (kind == platform::PlatformKind::IOS || kind == platform::PlatformKind::MacOS)
        CheckIOSRes();
    else
        StartSync();
}

void SyncViewer::CheckIOSRes() {
    platform::App* app = scene().app();
    if (!app) {
        StartSync();
        return;
    }
    m_probe = std::make_unique<com::oru::manager::ReviewProbe>([this] { return clock().realtimeSinceStartup(); });
    const auto& services = VersionController::services();
    // The probe's callback may come when the screen is gone, so it tests this handle before it
    // uses the raw pointer. The sync hooks below do the same.
    const platform::ComponentHandle self = ref();
    m_probe->CheckIOSRes(app->resources(), services.http, services.store, [this, self] {
        if (self) StartSync();
    });
}

void SyncViewer::StartSync() {
    m_isPause = false;
    // Read before the flag may be cleared, as both values are needed. In review mode with
    // publisher 8000 the controller still gets IsPassHttp true, while the cleared flag makes
    // OnFinish open the ordinary login screen.
    const bool chk = GameCache::IsIOSChkMode;
    if (chk && com::oru::data::SDKInfo::instance().Publisher() == kPassHttpKeepScreensPublisher)
        GameCache::IsIOSChkMode = false;
    VersionController* controller = VersionController::Instance();
    if (!controller) {
        platform::Log::error("SyncViewer:::StartSync:::no version controller");
        // With no controller there is nothing to sync, so the screen goes on to the login.
        OnFinish();
        return;
    }
    const platform::ComponentHandle self = ref();
    // Drops the entries of an earlier run, so a repeated StartSync does not get each callback
    // twice.
    m_syncHooks.clear();
    m_syncHooks.push_back(controller->onApplicationUpdate.add(
        [this, self](VersionController::ApplicationUpdateType type, const com::oru::data::ApplicationUpdateData& data) {
            if (self) OnApplicationUpdate(type, data);
        }));
    m_syncHooks.push_back(controller->onFinish.add([this, self] {
        if (self) OnFinish();
    }));
    m_syncHooks.push_back(
        controller->onError.add([this, self](VersionController::ErrorType type, const std::string& text) {
            if (self) OnError(type, text);
        }));
    // Needs no handle test because it does not touch this screen.
    m_syncHooks.push_back(controller->onPreload.add([] {
        if (auto* sm = com::varn::manager::SceneManager::Instance()) sm->PrepareData();
    }));
    // The address item, the flag and the hooks above must be in place before OnStart, which can
    // then use them and call back at once.
    controller->setCurrentUrlItem(com::oru::data::URLSelector::Instance().Current());
    controller->IsPassHttp = chk;
    controller->OnStart();
}

void SyncViewer::OnApplicationUpdate(VersionController::ApplicationUpdateType type,
                                     const com::oru::data::ApplicationUpdateData& data) {
    // Kept because the dialog is answered later: confirming needs the address and cancelling needs
    // the type.
    appUpdateData = data;
    appUpdateType = type;
    if (type != VersionController::ApplicationUpdateType::NEED && type != VersionController::ApplicationUpdateType::MUST)
        return;
    m_isPause = true;
    // The dialog answers by sending one of these two names to this node, so they must match the
    // names registered in TK_MESSAGES.
    com::varn::manager::dialog::DialogManager::instance().OpenDialog(
        type == VersionController::ApplicationUpdateType::NEED ? "有新版本可用" : "有新版本更新", &node(),
        "OnDialogConfirm", "OnDialogCancel");
}

void SyncViewer::OnDialogConfirm() {
    // The pause stays on after the address is opened; confirming does not continue the sync.
    com::oru::sdk::KWGameSdkPlugin::OpenUrl(appUpdateData.Url().value_or(std::string()));
}

void SyncViewer::OnDialogCancel() {
    // Only a NEED update can be declined. After cancelling a MUST update the screen stays paused
    // and the controller is not told to continue.
    if (appUpdateType != VersionController::ApplicationUpdateType::NEED) return;
    m_isPause = false;
    if (VersionController* controller = VersionController::Live()) controller->OnContinue();
}

void SyncViewer::OnFinish() {
    OnBack();
    if (auto* sm = com::varn::manager::SceneManager::Instance())
        sm->loadScene(screens::inMode(screens::kLogin, GameCache::IsIOSChkMode));
}

void SyncViewer::_OnDestroy() {
    // The hooks go before the base class tears down, so the controller cannot call into a
    // half-destroyed screen.
    m_syncHooks.clear();
    SceneViewer::_OnDestroy();
}

void SyncViewer::showProgress(float value) {
    if (labelProgress) labelProgress->setText(ProgressText(currentTipMessage, value));
}

void SyncViewer::update() {
    // Must stay ahead of the pause test: m_isPause is still true while the probe runs, and the
    // probe's end is what leads to StartSync.
    if (m_probe) m_probe->Update();
    if (m_isPause) return;
    VersionController* controller = VersionController::Live();
    if (!controller) return;
    const double now = clock().unscaledTime();
    // Polls the controller about ten times a second. The pause test above also holds back the
    // unzip check in this block.
    if (now - checkTime > checkProgressDuration) {
        checkTime = now;
        if (sliderTotal) sliderTotal->setValue(controller->TotalProgress());
        currentTipMessage = controller->Message();
        const float polled = controller->CurrentProgress();
        // On a change the creeping value starts from the last polled one: going from 0.30 to 0.50
        // sets it to 0.30 with 0.50 as its goal.
        if (std::fabs(polled - currentProgress) > 1e-6f) {
            fakeCurrentProgress = currentProgress;
            currentProgress = polled;
        }
        // Progress can also drop, as from 1.0 to 0.1; the creeping value is then cut to 0.1 so
        // that it is never ahead.
        if (fakeCurrentProgress > currentProgress) fakeCurrentProgress = currentProgress;
        if (controller->UnzipState() == 1) controller->OnFinishUnzip();
        showProgress(currentProgress);
    }
    if (now - refreshTime > refreshDuration && fakeCurrentProgress < currentProgress) {
        refreshTime = now;
        // Each step adds 0.0001, or 0.01 on the percent display, and the minimum stops it exactly
        // at the polled value.
        fakeCurrentProgress = std::min(fakeCurrentProgress + fakeCurrentProgressAddition, currentProgress);
        showProgress(fakeCurrentProgress);
    }
}
