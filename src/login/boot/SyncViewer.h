#pragma once
// The update screen: a progress bar and one line of text while the version
// controller works through the start-up sync; on Apple platforms it first runs the
// review-mode probe. It ends by opening the login screen (its review variant in review mode).

#include "framework/SceneViewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "protocol/data/VersionTables.h"
#include "protocol/rules/ScreenIds.h"
#include "startup/sync/ReviewProbe.h"
#include "startup/sync/VersionController.h"

#include <memory>
#include <string>
#include <vector>

class SyncViewer : public com::varn::manager::SceneViewer {
    TK_MESSAGES(SyncViewer, com::varn::manager::SceneViewer) {
        t.on("OnDialogConfirm", &SyncViewer::OnDialogConfirm);
        t.on("OnDialogCancel", &SyncViewer::OnDialogCancel);
    }

    using VersionController = com::oru::manager::VersionController;

    static constexpr int kPassHttpKeepScreensPublisher = 8000;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> labelProgress;
    platform::ComponentRef<platform::ui::Slider> sliderTotal;
    platform::ComponentRef<platform::ui::Label> labelVersion;
    platform::ComponentRef<platform::ui::Label> labelSoftwareVersion;
    platform::NodeRef progressRoot;

    float checkProgressDuration = 0.1f;
    float refreshDuration = 0.04f;
    float fakeCurrentProgressAddition = 0.0001f;

    void StartSync();
    void OnApplicationUpdate(VersionController::ApplicationUpdateType type,
                             const com::oru::data::ApplicationUpdateData& data);
    void OnDialogConfirm();
    void OnDialogCancel();

    bool isPause() const { return m_isPause; }
    const com::oru::manager::ReviewProbe* probe() const { return m_probe.get(); }
    // The text the progress label shows for a message and a value 0..1.
    static std::string ProgressText(const std::string& message, float value);

protected:
    void _OnStart() override;
    void _OnDestroy() override;
    void update() override;

private:
    void doStart();
    void CheckIOSRes();
    void OnFinish();
    void OnError(VersionController::ErrorType type, const std::string& message) {}
    void showProgress(float value);

    std::string currentTipMessage;
    float currentProgress = 0;
    float fakeCurrentProgress = 0;
    com::oru::data::ApplicationUpdateData appUpdateData;
    VersionController::ApplicationUpdateType appUpdateType = VersionController::ApplicationUpdateType::NONE;
    bool m_isPause = true;
    double checkTime = 0;
    double refreshTime = 0;
    std::unique_ptr<com::oru::manager::ReviewProbe> m_probe;
    // The screen's entries of the sync's callbacks, while it lives.
    std::vector<platform::Registration> m_syncHooks;
};
