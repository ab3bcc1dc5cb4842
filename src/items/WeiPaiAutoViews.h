#pragma once
// Automatic ordnance hunting: the waiting screen (screens::kWaiPaiItemScreen), which starts the
// server's run when it wakes and stops it with its button, and the result list
// (screens::kWaiPaiItemListScript) that the end of the run opens with its totals and lines.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/SceneViewer.h"
#include "framework/SecondUpdater.h"
#include "framework/targets/ItemsTargets.h"
#include "platform/core/Handle.h"
#include "platform/res/Resources.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"

namespace com::varn::items {

class WeiPaiWaitScript : public manager::SceneViewer, public com::oru::core::ISecondUpdate {
    TK_MESSAGES(WeiPaiWaitScript, manager::SceneViewer) { t.on("OnFunction", &WeiPaiWaitScript::OnFunction); }

    static constexpr int kTitleExtra = 1, kSecondsExtra = 2;

    // Template fields.
    platform::ComponentRef<platform::ui::Label> label1, label2, labelTip;

    void OnFunction();
    void OnUpdate() override;
    std::int32_t seconds() const { return time_; }

protected:
    void _OnAwake() override;
    void _OnDestroy() override;

private:
    void leaveTick();

    std::string S_Templete1, S_Templete2;
    std::int32_t time_ = 0;
    std::string strTip;
    platform::ComponentRef<com::oru::core::SecondUpdater> m_ticker;
};

class WaiPaiItemListScript : public manager::SceneViewer, public manager::targets::IWaiPaiItemListScript {
    TK_MESSAGES(WaiPaiItemListScript, manager::SceneViewer) {}

    static constexpr int kSoldExtra = 3, kSpentExtra = 4;
    static constexpr int kThreshold = 9999;

    // Template fields.
    platform::ComponentRef<platform::ui::Grid> grid;
    std::vector<platform::ComponentRef<platform::ui::Label>> labelInfos;
    std::string prefabObj;  // the row template

    void setResponse(std::shared_ptr<messages::PlayerOrdnanceBagResponse> value) override;
    void Init();

private:
    std::string S_Templete1, S_Templete2;
    std::shared_ptr<messages::PlayerOrdnanceBagResponse> response;
};

}  // namespace com::varn::items
