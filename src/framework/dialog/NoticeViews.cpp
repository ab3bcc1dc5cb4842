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
    if (!node().isDestroying()) node().destroy();
}

void TweenSet::play(platform::Node* root, platform::Node* receiver, const std::string& method) {
    const int generation = ++m_generation;
    m_running = 0;
    platform::NodeRef to = receiver;
    auto report = [to, method] {
        if (to) platform::sendMessage(*to.get(), method);
    };
    std::vector<platform::tween::Tweener*> tweens;
    if (root)
        for (platform::Node* n : root->subtreeBreadthFirst())
            for (auto* t : n->getComponents<platform::tween::Tweener>()) tweens.push_back(t);
    for (auto* t : tweens)
        if (t->styleKind() == platform::tween::Style::Once) ++m_running;
    for (auto* t : tweens) {
        if (t->styleKind() == platform::tween::Style::Once)
            t->onFinished = [this, generation, report](platform::tween::Tweener&) {
                if (generation != m_generation || m_running <= 0) return;
                if (--m_running == 0) report();
            };
        t->setEnabled(true);
        t->resetToBeginning();
        t->playForward();
    }
    if (m_running == 0) report();
}

void TrumpetView::Init() {
    if (labelDesc && DialogItem()) labelDesc->setText(DialogItem()->content);
    StartOpen();
}

void TrumpetView::start() {
    AbstractDialogView::start();
    if (DialogItem()) StartOpen();
}

void TrumpetView::StartOpen() {
    cancelInvoke("StartClose");
    m_open.play(openAnimation.get(), &node(), "EndOpen");
}

void TrumpetView::EndOpen() {
    if (parentParticle) parentParticle->setActive(true);
    cancelInvoke("StartClose");
    invoke("StartClose", kShowSeconds);
}

void TrumpetView::StartClose() { m_close.play(closeAnimation.get(), &node(), "EndClose"); }

void TrumpetView::EndClose() {
    if (platform::Node* host = ParentViewer()) platform::sendMessage(*host, "OnNext", this);
}

}  // namespace com::varn::manager::dialog
