/*
 * Places a dialog template in the host screen, hands it its item and turns button presses into
 * actions and a closing animation. The host creates the view, and storing the item in the view
 * runs its Init, which fills the widgets. An answer, a cancel or a timeout leads to
 * addMoveUpAlpha, whose tween calls OnClose by name, and that sends "OnBack" to the host. When the
 * host is destroyed it asks DialogManager for the next item, so the queue depends on each host
 * really closing.
 */
#include "framework/dialog/DialogViews.h"

#include "framework/SceneManager.h"
#include "framework/Utils.h"
#include "framework/dialog/DialogManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "protocol/rules/account/DialogRules.h"
#include "startup/ComponentPrefabManager.h"

namespace com::varn::manager::dialog {

namespace rules = ::protocol::rules::account;

// ---- host ----

void DialogManageView::OpenDialog(const DialogItemPtr& item) {
    // Stored before anything can fail, because _OnDestroy reads it to choose the queue to pump,
    // also when the template turns out to be unusable.
    _item = item;
    if (!item) return;
    auto tmpl = com::oru::data::ComponentPrefabManager::Instance().LoadPrefab(item->ComponentId());
    platform::Node* copy = tmpl ? Utils::getInst(tmpl, root ? root.get() : &node()) : nullptr;
    AbstractDialogView* view = copy ? copy->getComponent<AbstractDialogView>() : nullptr;
    // Covers a template that did not load, a copy that was not made and a copy without a dialog
    // view component.
    if (!view) {
        // Close at once so that the queue moves on.
        platform::Log::error("DialogManageView: no dialog view for template " + std::to_string(item->ComponentId()));
        if (copy) copy->destroy();
        onHandleBack();
        return;
    }
    copy->setLayerRecursiveForced(node().layer());
    m_view = view;
    // The host must be set first: setDialogItem runs Init at once, and a close started without a
    // host takes the path that destroys only the view.
    view->setParentViewer(&node());
    view->setDialogItem(item);
}

// An item whose view was never created or is already gone also gives null, so a broken template is
// not brought back.
DialogItemPtr DialogManageView::displacedItem() const {
    const AbstractDialogView* view = m_view.get();
    if (!_item || _item->IsSystemMessage || !view || view->isClosing()) return nullptr;
    return _item;
}

void DialogManageView::_OnDestroy() {
    // Pumping the queue may show another dialog, which needs the scene manager, so nothing is
    // pulled once that is gone or quitting.
    if (!SceneManager::HasInstance() || SceneManager::IsQuit()) return;
    if (!_item || _item->dialogType == DialogType::Notice)
        DialogManager::instance().popNotice();
    else
        DialogManager::instance().pop();
}

// ---- base ----

void AbstractDialogView::setDialogItem(DialogItemPtr item) {
    m_item = std::move(item);
    Init();
}

// A repeated call is harmless: tweens already present are found and not added again, so a close
// press during the automatic fade does not restart it.
void AbstractDialogView::addMoveUpAlpha() {
    using platform::tween::TweenAlpha;
    using platform::tween::TweenPosition;
    markClosing();
    platform::Node* host = ParentViewer();
    if (host && !host->getComponentExact<TweenAlpha>()) {
        auto& alpha = host->addComponent<TweenAlpha>();
        alpha.from = 1;
        alpha.to = 0;
        alpha.duration = kCloseSeconds;
        // The fade sits on the host, but "OnClose" is registered on the view, so the message has
        // to come back to this node.
        alpha.eventReceiver = &node();
        alpha.callWhenFinished = "OnClose";
        alpha.play(true);
    }
    if (!node().getComponentExact<TweenPosition>()) {
        auto& move = node().addComponent<TweenPosition>();
        move.from = platform::Vec3{};
        move.to = platform::Vec3{0, 150, 0};
        move.duration = kCloseSeconds;
        // Without a host the fade is missing: the move ends the dialog instead.
        if (!host) move.callWhenFinished = "OnClose";
        move.play(true);
    }
}

void AbstractDialogView::OnClose() {
    using platform::tween::TweenAlpha;
    using platform::tween::TweenPosition;
    platform::Node* host = ParentViewer();
    if (host) {
        if (auto* alpha = host->getComponentExact<TweenAlpha>()) {
            alpha->setEnabled(false);
            alpha->destroy();
        }
    }
    if (auto* move = node().getComponentExact<TweenPosition>()) {
        move->setEnabled(false);
        move->destroy();
    }
    if (host)
        platform::sendMessage(*host, "OnBack");
    else
        node().destroy();
}

// ---- confirm dialog ----

void DialogViewScript::Init() {
    const auto& item = DialogItem();
    if (!item) return;
    if (labelDesc) labelDesc->setText(item->content);
    // The item's isChecked says that the dialog uses its checkbox, not that the box is ticked; it
    // starts unticked.
    if (checkbox && item->isChecked) {
        checkbox->startsChecked = false;
        checkbox->setChecked(false);
    }
}

// The closing flag is set before any action runs, so a second press, or a cancel after an apply,
// returns early and nothing is sent twice.
void DialogViewScript::OnApply() {
    const auto& item = DialogItem();
    if (!item || isClosing()) return;
    markClosing();
    DialogEnvironment& env = DialogManager::instance().environment();
    const bool checked = checkbox && item->isChecked ? checkbox->isChecked() : false;

    // Only a carrier for the item's fields, so that the shared rules can choose the action; it is
    // not sent.
    com::varn::messages::ConfirmmationResponse asked;
    asked.setRequestType(item->requestType);
    asked.setType(item->confirmType);
    asked.setContent(item->content);
    asked.setUiID(item->uid);
    // The meaning of uid depends on the case: a screen id for OpenScreen, a user id for
    // FightReplay and a target id for AnswerWithTarget.
    switch (rules::confirmButton(asked)) {
    case rules::ConfirmButton::Answer: env.sendConfirmation(item->confirmType, checked); break;
    case rules::ConfirmButton::OpenScreen: env.loadScene(item->uid); break;
    case rules::ConfirmButton::FightReplay: env.sendInquiresFight(item->uid, 0); break;
    case rules::ConfirmButton::AnswerWithTarget:
        env.sendConfirmationWithTarget(item->confirmType, false, item->uid);
        break;
    case rules::ConfirmButton::ReLogin: env.reLogin(); break;
    case rules::ConfirmButton::RealName: env.openRealNameVerification(); break;
    case rules::ConfirmButton::Quit: env.quitApplication(); break;
    case rules::ConfirmButton::OpenWeb:
        // Content that yields no address opens nothing, and the dialog still closes.
        if (auto url = rules::confirmWebAddress(item->content)) env.openUrl(*url);
        break;
    case rules::ConfirmButton::Nothing: break;
    }

    // Runs in addition to the action above. CallbackSelection wins over eventValue: with both set
    // and the box ticked, the receiver gets true and not the stored value.
    if (platform::Node* receiver = item->eventReceiver.get(); receiver && !item->applyFunctionName.empty()) {
        platform::Arg arg;
        if (item->CallbackSelection)
            arg = platform::Arg(checked);
        else if (item->eventValue)
            arg = *item->eventValue;
        platform::sendMessage(*receiver, item->applyFunctionName, arg);
    }
    addMoveUpAlpha();
}

void DialogViewScript::OnCanel() {
    const auto& item = DialogItem();
    if (!item || isClosing()) return;
    markClosing();
    // The lost-connection notice: the connection is gone, so cancel also goes back to login.
    if (item->requestType == 253) DialogManager::instance().environment().reLogin();
    // Unlike apply, cancel passes no argument to the receiver.
    if (platform::Node* receiver = item->eventReceiver.get(); receiver && !item->cancelFunctionName.empty())
        platform::sendMessage(*receiver, item->cancelFunctionName);
    addMoveUpAlpha();
}

// ---- message ----

void MessageViewScript::Init() {
    const auto& item = DialogItem();
    if (!item) return;
    if (labelDesc) labelDesc->setText(item->content);
    if (spriteIcon) {
        spriteIcon->setSpriteName(item->icon);
        spriteIcon->makePixelPerfect();
        DialogManager::instance().environment().createHighLight(kIconHighLightId, &spriteIcon->node());
    }
    // Needs both the flag and the Message type. The view stays for 1 s and then fades for 0.3 s,
    // so it is gone after about 1.3 s.
    if (item->isAutoClose && item->dialogType == DialogType::Message) invoke("autoClose", kAutoCloseSeconds);
}

// Closes the highlight by the same id that Init used to open it, since it stays up until closed
// that way.
void MessageViewScript::OnBack() {
    addMoveUpAlpha();
    DialogManager::instance().environment().closeHightLight(kIconHighLightId);
}

}  // namespace com::varn::manager::dialog
