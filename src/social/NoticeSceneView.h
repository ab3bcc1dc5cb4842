#pragma once
// The notice host: the long-lived component on a layer of its own, with its
// own camera, that shows the notices the dialog queue hands it (system
// notices, trumpets, level-up notices), one view per notice. Country trumpets
// on show rise as new notices arrive; when a view reports its end the host
// destroys it and asks the queue for the next notice.

#include <optional>
#include <vector>

#include "framework/SessionHooks.h"
#include "framework/dialog/DialogManager.h"
#include "framework/dialog/DialogViews.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UIRoot.h"

namespace platform {
class App;
}

namespace com::varn::social {

namespace dlg = com::varn::manager::dialog;

class NoticeButtonCountry;

class NoticeSceneView : public platform::Component,
                        public dlg::INoticeHost,
                        public com::varn::manager::INoticeView {
    TK_MESSAGES(NoticeSceneView, platform::Component) {
        t.on("OnNext", &NoticeSceneView::OnNext);
        t.on("OnEndLevelUp", &NoticeSceneView::OnEndLevelUp);
    }

    static constexpr const char* kTemplatePath = "Prefabs/social/NoticeHost";
    static constexpr const char* kLayerName = "Notice";
    static constexpr float kTrumpetLift = 45;
    static constexpr float kTrumpetLiftSeconds = 0.3f;

    // Template fields.
    platform::NodeRef root;   // parent of every view but those of system notices
    platform::NodeRef root2;  // parent of system notice views
    platform::ComponentRef<platform::ui::UICamera> mCamera;
    // The country notice button on the notice layer (template field "NCpuntry").
    platform::ComponentRef<NoticeButtonCountry> mNCpuntry;

    // The notice object placed last.
    platform::NodeRef child;

    void OpenDialog(const dlg::DialogItemPtr& item) override;
    bool IsPlay() const override { return mIsPlay; }
    bool IsFindDialogItemByType(dlg::DialogType type) const override;
    void OnNext(dlg::AbstractDialogView* view);
    void OnEndLevelUp(dlg::AbstractDialogView* view);
    // Removes the country notice button, when there is one.
    void Clrear() override;

    dlg::DialogType DialogType() const { return mDialogType; }
    bool IsAiTip() const { return mIsAiTip; }
    void setIsAiTip(bool value) { mIsAiTip = value; }
    NoticeButtonCountry* NCpuntry() const;
    void setNCpuntry(NoticeButtonCountry* button);

    // The open notice views in the order they were opened; none before the first notice.
    const std::optional<std::vector<platform::ComponentRef<dlg::AbstractDialogView>>>& aDLists() const {
        return m_aDLists;
    }

protected:
    // Fits the notice camera to the screen's aspect.
    void awake() override;

private:
    void dropView(dlg::AbstractDialogView* view);

    bool mIsPlay = false;
    dlg::DialogType mDialogType = dlg::DialogType::NULL_;
    bool mIsAiTip = false;
    std::optional<std::vector<platform::ComponentRef<dlg::AbstractDialogView>>> m_aDLists;
};

// Places the notice host under the scene manager's UI root, where the screens
// live, on the notice layer with its camera drawing only that layer. Null
// (logged) without a scene manager or when the template cannot be placed.
NoticeSceneView* createNoticeHost(platform::App& app);

}  // namespace com::varn::social
