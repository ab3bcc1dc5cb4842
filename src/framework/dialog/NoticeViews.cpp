/*
 * Runs two timed notices through named messages. The level-up view schedules its effect and its
 * own end from Init, then destroys its node. The broadcast view goes through StartOpen, EndOpen,
 * StartClose and EndClose, each handing on to the next by a tween callback, a timer or a direct
 * message, until the host is told to move on.
 */
#include "framework/dialog/NoticeViews.h"

#include <memory>

#include "platform/core/Node.h"

namespace com::varn::manager::dialog {

void LevelUpView::Init() {
    if (mCamera) mCamera->setDepth(static_cast<float>(kCameraDepth));
    if (labelLevel && DialogItem()) labelLevel->setText(DialogItem()->content);
    if (effectRoot) invoke("activeEffect", kEffectSeconds);
    invoke("OnClose", kShowSeconds);
}

void LevelUpView::activeEffect() {
    if (effectRoot) effectRoot->setActive(true);
}

void LevelUpView::OnClose() {
    if (platform::Node* host = ParentViewer()) platform::sendMessage(*host, "OnEndLevelUp", this);
    node().setActive(false);
    // A node already being destroyed, for instance by the host's handler, must not be destroyed
    // again.
    if (!node().isDestroying()) node().destroy();
}

void TrumpetView::Init() {
    if (labelDesc && DialogItem()) labelDesc->setText(DialogItem()->content);
    StartOpen();
}

void TrumpetView::start() {
    AbstractDialogView::start();
    if (DialogItem()) StartOpen();
}

void TrumpetView::play(iTweenGroup* group, const char* method) {
    if (!group) {
        platform::sendMessage(node(), method);
        return;
    }
    group->Receiver = &node();
    group->functionName = method;
    group->OnStart(true);
}

void TrumpetView::StartOpen() {
    // Init and start can both lead here, so a close left pending by an earlier opening is dropped
    // first.
    cancelInvoke("StartClose");
    play(openAnimation.get(), "EndOpen");
}

void TrumpetView::EndOpen() {
    if (parentParticle) parentParticle->setActive(true);
    cancelInvoke("StartClose");
    invoke("StartClose", kShowSeconds);
}

void TrumpetView::StartClose() { play(closeAnimation.get(), "EndClose"); }

void TrumpetView::EndClose() {
    if (platform::Node* host = ParentViewer()) platform::sendMessage(*host, "OnNext", this);
}

}  // namespace com::varn::manager::dialog
