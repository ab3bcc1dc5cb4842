#pragma once
// The dialog host screen and the dialog views it shows: the base of every
// dialog and notice view, the confirm dialog and the short message.

#include <string>

#include "framework/SceneViewer.h"
#include "framework/dialog/DialogItem.h"
#include "platform/core/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace com::varn::manager::dialog {

class AbstractDialogView;

// The dialog host: places the template of one dialog item under `root`.
class DialogManageView : public SceneViewer {
    TK_MESSAGES(DialogManageView, SceneViewer) {}

    platform::NodeRef root;

    void OpenDialog(const DialogItemPtr& item);
    const DialogItemPtr& item() const { return _item; }
    // The item on show when a system message pushes it aside and it should come back
    // after: none when it is itself a system message or its view is already closing
    // (answered, cancelled or timed out).
    DialogItemPtr displacedItem() const;
    void OnBack() override { SceneViewer::OnBack(); }

protected:
    // Pulls the next item: a notice when the item shown was one, or none was shown.
    void _OnDestroy() override;

private:
    DialogItemPtr _item;
    platform::ComponentRef<AbstractDialogView> m_view;
};

// The base of every dialog and notice view: the host it reports to, the item
// it shows, and the closing fade.
class AbstractDialogView : public platform::Component {
    TK_MESSAGES(AbstractDialogView, platform::Component) {
        t.on("OnClose", &AbstractDialogView::onCloseByName);
    }

    static constexpr float kCloseSeconds = 0.3f;

    platform::Node* ParentViewer() const { return m_parent.get(); }
    void setParentViewer(platform::Node* host) { m_parent = host; }
    DialogType dialogType() const { return m_item ? m_item->dialogType : DialogType::NULL_; }
    const DialogItemPtr& DialogItem() const { return m_item; }
    // Keeps the item and runs Init().
    void setDialogItem(DialogItemPtr item);

    virtual void Init() {}
    // Drops the closing tweens and tells the host to close.
    virtual void OnClose();

    // Fades the host out and moves the dialog up over 0.3 s, then OnClose().
    void addMoveUpAlpha();
    // From the first answer or the start of the close on, the dialog is done.
    bool isClosing() const { return m_closing; }

protected:
    void markClosing() { m_closing = true; }

private:
    void onCloseByName() { OnClose(); }

    platform::NodeRef m_parent;
    DialogItemPtr m_item;
    bool m_closing = false;
};

// The confirm dialog (templates 7101 to 7103): buttons call "OnApply" and "OnCanel".
class DialogViewScript : public AbstractDialogView {
    TK_MESSAGES(DialogViewScript, AbstractDialogView) {
        t.on("OnApply", &DialogViewScript::OnApply);
        t.on("OnCanel", &DialogViewScript::OnCanel);
    }

    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Label> labelApply;
    platform::ComponentRef<platform::ui::Label> labelCancel;
    platform::ComponentRef<platform::ui::UICheckbox> checkbox;

    void Init() override;
    void OnApply();
    void OnCanel();
};

// The short message (templates 7104 and 7105); its close button calls "OnBack".
class MessageViewScript : public AbstractDialogView {
    TK_MESSAGES(MessageViewScript, AbstractDialogView) {
        t.on("OnBack", &MessageViewScript::OnBack);
        t.on("autoClose", &MessageViewScript::addMoveUpAlpha);
    }

    static constexpr int kIconHighLightId = 99;
    static constexpr float kAutoCloseSeconds = 1.0f;

    platform::ComponentRef<platform::ui::Label> labelDesc;
    platform::ComponentRef<platform::ui::Sprite> spriteIcon;

    void Init() override;
    void OnBack();
};

}  // namespace com::varn::manager::dialog
